// What the two AIR BLEED panels share: one engine's bleed logic and the
// panel's pictures, switch, needles and TEST buttons.
#pragma once

#include <cstddef>
#include <cstdint>

#include "air/air_state.h"
#include "frame/gauge.h"

namespace qerolint {

struct BleedSide {
    uint8_t& switch_pos;
    uint8_t& valve_pos;
    uint8_t& avail;
    uint8_t& n2_high;
    uint8_t& start_vent;
    uint8_t& switch_valve;
    uint16_t& manifold;
    float& temp;
    const uint8_t& hp_cock_open;
    const uint8_t& starter_engaged;
    double (*read_n2_percent)();
};

// The panel's own state: its two test latches and what its needles show.
struct BleedPanel {
    uint8_t& press_relief_test;
    uint8_t& heat_exch_test;
    double& manifold_shown;
    double& temp_shown;
};

QEROLINT_ELEMENT_NAMES_AS(airbleed_element_names,
    airbleed_background,
    airbleed_switch_closed,
    airbleed_switch_open,
    airbleed_supply_open,
    airbleed_supply_shut,
    airbleed_switch_valve_open,
    airbleed_switch_valve_shut,
    airbleed_start_vent_open,
    airbleed_start_vent_shut,
    airbleed_valve_open,
    airbleed_valve_shut,
    airbleed_press_relief_light,
    airbleed_heat_exch_light,
    airbleed_manifold_needle,
    airbleed_temp_needle,
);

// Dials: manifold pressure 0 to 40 PSI (tenths), heat exchanger -50 to 250 C.
inline constexpr DialMark airbleed_manifold_scale[] = {{0, -120}, {400, 120}};
inline constexpr DialMark airbleed_temp_scale[] = {{-50, -120}, {250, 120}};

// The pictures' places: the switch and its two areas, the four flow
// indicators, the two lights with their TEST buttons under them, the dials.
inline constexpr int32_t airbleed_switch_x = 20;
inline constexpr int32_t airbleed_switch_y = 40;
inline constexpr int32_t airbleed_light_y = 4;
inline constexpr int32_t airbleed_test_y = 30;
inline constexpr int32_t airbleed_press_relief_x = 110;
inline constexpr int32_t airbleed_heat_exch_x = 170;

#define QEROLINT_AIRBLEED_ELEMENTS(gauge_name, panel_manifold_needle, panel_temp_needle)                  \
    QEROLINT_GAUGE_ELEMENTS_NAMED(gauge_name, airbleed_element_names, background_image(),                  \
        icon(airbleed_switch_x, airbleed_switch_y, Initially::hidden),                                     \
        icon(airbleed_switch_x, airbleed_switch_y + 40),                                                   \
        icon(90, 90, Initially::hidden), icon(90, 90, Initially::hidden),                                  \
        icon(120, 90, Initially::hidden), icon(120, 90, Initially::hidden),                                \
        icon(150, 90, Initially::hidden), icon(150, 90, Initially::hidden),                                \
        icon(180, 90, Initially::hidden), icon(180, 90, Initially::hidden),                                \
        icon(airbleed_press_relief_x, airbleed_light_y, Initially::hidden),                                \
        icon(airbleed_heat_exch_x, airbleed_light_y, Initially::hidden),                                   \
        needle(60, 170, panel_manifold_needle, airbleed_manifold_scale),                                   \
        needle(160, 170, panel_temp_needle, airbleed_temp_scale))

// The panel's private state: its two test latches and its needles' shown values.
#define QEROLINT_AIRBLEED_PRIVATE_STATE(X)  \
    X(uint8_t, press_relief_test, 0)        \
    X(uint8_t, heat_exch_test, 0)           \
    X(double, manifold_shown, 0.0)          \
    X(double, temp_shown, 0.0)

// The switch's OPEN (lower) and CLOSED (upper) halves and the two TEST buttons.
#define QEROLINT_AIRBLEED_AREAS(switch_var)                                                                  \
    constinit MouseArea areas[] = {                                                                          \
        areas_open(),                                                                                        \
        area(airbleed_switch_x, airbleed_switch_y + 40, 50, 40, cursor_down, mouse_left,                     \
             switch_click<switch_var, 1>),                                                                   \
        area(airbleed_switch_x, airbleed_switch_y, 50, 40, cursor_up, mouse_left, switch_click<switch_var, 0>), \
        hand_area(airbleed_press_relief_x, airbleed_test_y, 33, 33, powered_test_click<press_relief_test>),   \
        hand_area(airbleed_heat_exch_x, airbleed_test_y, 33, 33, powered_test_click<heat_exch_test>),         \
        areas_close(), areas_end(),                                                                          \
    }

// One frame of the engine's bleed logic and its panel; returns which of the
// pictures show, applied by the panel below.
struct BleedPictures {
    bool indicators_powered;
    bool press_relief_lit;
    bool heat_exch_lit;
};

BleedPictures update_bleed(const BleedSide& side, const BleedPanel& panel);

template <std::size_t N>
void update_airbleed_panel(GaugeGraphics<N>& graphics, const BleedSide& side, const BleedPanel& panel) {
    const BleedPictures pictures = update_bleed(side, panel);
    const bool on = pictures.indicators_powered;
    show_position(graphics, side.switch_pos, {airbleed_switch_closed, airbleed_switch_open});
    show(graphics, airbleed_supply_open, on && side.avail);
    show(graphics, airbleed_supply_shut, on && !side.avail);
    show(graphics, airbleed_switch_valve_open, on && side.switch_valve);
    show(graphics, airbleed_switch_valve_shut, on && !side.switch_valve);
    show(graphics, airbleed_start_vent_open, on && side.start_vent);
    show(graphics, airbleed_start_vent_shut, on && !side.start_vent);
    const bool fully_open = side.valve_pos == bleed_valve_fully_open;
    show(graphics, airbleed_valve_open, on && fully_open);
    show(graphics, airbleed_valve_shut, on && !fully_open);
    show(graphics, airbleed_press_relief_light, pictures.press_relief_lit);
    show(graphics, airbleed_heat_exch_light, pictures.heat_exch_lit);
}

}  // namespace qerolint
