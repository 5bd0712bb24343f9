// The AIR CONDIT TEMP CTRL panel: the DUCT COCKPIT and DUCT CABIN switches
// (COLD, HOT, AUTO), TEMP REG MALF and REFRIG FAIL lights with their TEST
// buttons; runs the cockpit and cabin temperature model.
#include "air/air_controls.h"
#include "air/air_state.h"
#include "electrical/electrical_state.h"
#include "frame/gauge.h"

namespace qerolint {
namespace {

#define PRIVATE_STATE(X)                        \
    X(uint8_t, cockpit_temp_reg_test, 0)        \
    X(uint8_t, cockpit_refrig_test, 0)          \
    X(uint8_t, cabin_temp_reg_test, 0)          \
    X(uint8_t, cabin_refrig_test, 0)
QEROLINT_PRIVATE_STATE(PRIVATE_STATE)

enum : uint8_t { switch_centre = 0, switch_pushed = 12, switch_auto = 100 };
enum : uint8_t { cockpit_cold = 2, cockpit_hot = 3, cabin_cold = 4, cabin_hot = 5 };

QEROLINT_ELEMENT_NAMES( background,
                        cockpit_temp_reg_light, cockpit_refrig_light, cabin_temp_reg_light, cabin_refrig_light,
                        cockpit_auto, cockpit_centre, cockpit_cold_pic, cockpit_hot_pic,
                        cabin_auto, cabin_centre, cabin_cold_pic, cabin_hot_pic );

// Per switch: COLD left, centre, HOT right, AUTO below the centre; the
// cockpit switch above the cabin one.
constexpr int32_t switch_x = 48, cockpit_y = 57, cabin_y = 112;

#define SWITCH_PICTURES(y)                                                                              \
    icon(switch_x + 37, (y) + 23, Initially::hidden), icon(switch_x + 37, (y) + 3, Initially::hidden), \
    icon(switch_x, (y), Initially::hidden), icon(switch_x + 74, (y), Initially::hidden)

QEROLINT_GAUGE_ELEMENTS(aircondtemp_ctrl, background_image(),
                        icon(2, 2, Initially::hidden), icon(52, 2, Initially::hidden),
                        icon(106, 2, Initially::hidden), icon(156, 2, Initially::hidden),
                        SWITCH_PICTURES(cockpit_y), SWITCH_PICTURES(cabin_y));

struct Compartment {
    uint8_t& sw;
    uint8_t& knob;
    uint8_t& manual_dir;
    uint8_t cold_code;
    uint8_t hot_code;
    float& target;
    float& temp;
    float& duct;
};

constexpr Compartment cockpit{cockpit_temp_sw, cockpit_temp_sel, cockpit_manual_dir, cockpit_cold, cockpit_hot,
                              cockpit_temp_target_c, cockpit_temp_c, cockpit_duct_temp_c};
constexpr Compartment cabin{cabin_temp_sw, cabin_temp_sel, cabin_manual_dir, cabin_cold, cabin_hot,
                            cabin_temp_target_c, cabin_temp_c, cabin_duct_temp_c};

// The last HOT/COLD click is shared by both switches: each compartment takes
// its direction only from its own codes, so that a click on the other switch
// leaves it alone.
void follow_manual_direction(const Compartment& c) {
    if (temp_ctrl_last_dir == c.cold_code || temp_ctrl_last_dir == c.hot_code) c.manual_dir = temp_ctrl_last_dir;
}

void update_switch(const Compartment& c, const std::size_t (&pictures)[4]) {
    if (c.sw >= 1 && c.sw <= switch_pushed) --c.sw;
    std::size_t shown = 4;
    if (c.sw == switch_auto) {
        shown = 0;
    } else if (c.sw == switch_centre) {
        shown = 1;
    } else {
        follow_manual_direction(c);
        shown = c.manual_dir == c.cold_code ? 2 : 3;
    }
    for (std::size_t p = 0; p < 4; ++p) show(graphics, pictures[p], p == shown);
}

void run_compartment(const Compartment& c) {
    c.target = static_cast<float>(c.knob * 0.1 * 2 + 16);
    if (c.sw == switch_auto) {
        settle_toward(c.temp, c.target, 0.001, 0.1);
        settle_toward(c.duct, c.target - c.temp + 35.0, 0.5, 1.0);
    } else if (c.manual_dir == c.cold_code) {
        c.temp = c.temp - 0.0025f;
        settle_toward(c.duct, 15.0, 0.5, 1.0);
    } else {
        c.temp = c.temp + 0.0025f;
        settle_toward(c.duct, 55.0, 0.5, 1.0);
    }
}

void update() {
    update_switch(cockpit, {cockpit_auto, cockpit_centre, cockpit_cold_pic, cockpit_hot_pic});
    update_switch(cabin, {cabin_auto, cabin_centre, cabin_cold_pic, cabin_hot_pic});

    const bool powered = bus_pp11_ess_powered != 0;
    show(graphics, cockpit_temp_reg_light, powered && cockpit_temp_reg_test);
    show(graphics, cockpit_refrig_light, powered && cockpit_refrig_test);
    show(graphics, cabin_temp_reg_light, powered && cabin_temp_reg_test);
    show(graphics, cabin_refrig_light, powered && cabin_refrig_test);

    if (cabin_has_air_supply() && powered && ac26_bus_powered) {
        run_compartment(cockpit);
        run_compartment(cabin);
    } else {
        const double outside = read_token<0x155>();
        settle_toward(cockpit_temp_c, outside, 0.001, 0.1);
        settle_toward(cabin_temp_c, outside, 0.001, 0.1);
    }
}

// COLD or HOT: from centre or AUTO the lever goes to the end with a click;
// held, the host's repeats keep it there.
template <const Compartment& C, uint8_t Code>
int32_t QEROLINT_HOST_CALL push_lever(const Point*, uint32_t) {
    if (C.sw == switch_centre || C.sw == switch_auto) {
        select_position(C.sw, static_cast<uint8_t>(switch_pushed));
    } else if (C.sw <= 10) {
        C.sw = static_cast<uint8_t>(C.sw + 2);
    }
    temp_ctrl_last_dir = Code;
    return 0;
}

#define SWITCH_AREAS(y, c, sw)                                                                        \
    area(switch_x, (y), 37, 26, cursor_hand, mouse_left_repeat, push_lever<c, c##_cold>),            \
    area(switch_x + 37, (y) + 3, 37, 20, cursor_hand, mouse_left, switch_click<sw, switch_centre>),  \
    area(switch_x + 74, (y), 37, 26, cursor_hand, mouse_left_repeat, push_lever<c, c##_hot>),        \
    area(switch_x + 37, (y) + 23, 37, 26, cursor_hand, mouse_left, switch_click<sw, switch_auto>)

constinit MouseArea areas[] = {
    areas_open(),
    SWITCH_AREAS(cockpit_y, cockpit, cockpit_temp_sw),
    SWITCH_AREAS(cabin_y, cabin, cabin_temp_sw),
    hand_area(2, 22, 33, 33, test_toggle_click<cockpit_temp_reg_test>),
    hand_area(52, 22, 33, 33, test_toggle_click<cockpit_refrig_test>),
    hand_area(106, 22, 33, 33, test_toggle_click<cabin_temp_reg_test>),
    hand_area(156, 22, 33, 33, test_toggle_click<cabin_refrig_test>),
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE_WITH_STATE(aircondtemp_ctrl, on_update<update>, areas)

}  // namespace qerolint
