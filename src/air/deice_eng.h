// What the two engine anti-ice panels share: the NACELLE and ENGINE switches,
// their valves, the host's engine anti-ice and the panel's pictures.
#pragma once

#include <cstddef>
#include <cstdint>

#include "frame/gauge.h"

namespace qerolint {

struct EngineAntiIce {
    uint8_t& engine_sw;
    uint8_t& nacelle_sw;
    uint8_t& engine_valve;
    uint8_t& nacelle_valve;
    const uint8_t& bleed_avail;
    const uint8_t& bleed_n2_high;
    const uint8_t& bleed_switch_valve;
    double (*read_host_state)();
};

struct EngineAntiIcePictures {
    bool engine_light;
    bool nacelle_lit;
    bool nacelle_unlit;
};

// One frame of one engine's anti-ice.
EngineAntiIcePictures update_engine_anti_ice(const EngineAntiIce& side);

QEROLINT_ELEMENT_NAMES_AS(deice_eng_element_names,
    deice_background,
    deice_nacelle_off,
    deice_nacelle_on,
    deice_engine_off,
    deice_engine_on,
    deice_nacelle_lit,
    deice_nacelle_unlit,
    deice_engine_light,
);

// The panels mirror each other: areas at x = 77 (left) or 7 (right), switch
// pictures 11 further right, lamps at x = 28 or 68.
inline constexpr int32_t deice_nacelle_y = 8, deice_engine_y = 53;

#define QEROLINT_DEICE_ENG_ELEMENTS(gauge_name, switch_x, lamp_x)                                  \
    QEROLINT_GAUGE_ELEMENTS_NAMED(gauge_name, deice_eng_element_names, background_image(),          \
        icon(switch_x, deice_nacelle_y), icon(switch_x, deice_nacelle_y + 21, Initially::hidden),   \
        icon(switch_x, deice_engine_y), icon(switch_x, deice_engine_y + 21, Initially::hidden),     \
        icon(lamp_x, 20, Initially::hidden), icon(lamp_x, 20, Initially::hidden),                   \
        icon(lamp_x, 70, Initially::hidden))

#define QEROLINT_DEICE_ENG_AREAS(area_x, engine_sw, nacelle_sw)                                            \
    area(area_x, deice_nacelle_y, 32, 21, cursor_down, mouse_left, switch_click<nacelle_sw, 0>),           \
    area(area_x, deice_nacelle_y + 21, 32, 21, cursor_up, mouse_left, switch_click<nacelle_sw, 1>),        \
    area(area_x, deice_engine_y, 32, 21, cursor_down, mouse_left, switch_click<engine_sw, 0>),             \
    area(area_x, deice_engine_y + 21, 32, 21, cursor_up, mouse_left, switch_click<engine_sw, 1>)

template <std::size_t N>
void update_deice_eng_panel(GaugeGraphics<N>& graphics, const EngineAntiIce& side) {
    const EngineAntiIcePictures pictures = update_engine_anti_ice(side);
    show_position(graphics, side.nacelle_sw, {deice_nacelle_off, deice_nacelle_on});
    show_position(graphics, side.engine_sw, {deice_engine_off, deice_engine_on});
    show(graphics, deice_nacelle_lit, pictures.nacelle_lit);
    show(graphics, deice_nacelle_unlit, pictures.nacelle_unlit);
    show(graphics, deice_engine_light, pictures.engine_light);
}

}  // namespace qerolint
