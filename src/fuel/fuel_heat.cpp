// The FUEL HEATERS panel: the L.H. and R.H. heater switches (AUTO, centre,
// and HOT and COLD springing back) with each side's HIGH TEMP and LOW TEMP
// lights and their TEST buttons.
#include "electrical/electrical_state.h"
#include "frame/gauge.h"
#include "fuel/fuel_state.h"

namespace qerolint {
namespace {

constexpr int8_t heater_auto = 100;
constexpr int8_t heater_centre = 0;

QEROLINT_ELEMENT_NAMES(background,
                       left_auto, left_hot, left_cold, left_centre,
                       right_auto, right_hot, right_cold, right_centre,
                       left_high_temp, left_low_temp, right_high_temp, right_low_temp);

constexpr int32_t left_x = 10;
constexpr int32_t right_x = 155;

#define SWITCH_PICTURES(x) icon(x + 37, 40, Initially::hidden), icon(x + 37, 40, Initially::hidden), \
    icon(x + 37, 40, Initially::hidden), icon(x + 37, 40)

QEROLINT_GAUGE_ELEMENTS(fuel_heat, background_image(), SWITCH_PICTURES(left_x), SWITCH_PICTURES(right_x),
                        icon(left_x + 10, 110, Initially::hidden), icon(left_x + 60, 110, Initially::hidden),
                        icon(right_x + 10, 110, Initially::hidden), icon(right_x + 60, 110, Initially::hidden));

#undef SWITCH_PICTURES

// HOT from AUTO or centre jumps to 12 with a click; held, each repeat pushes
// it 2 further; it springs back 1 a frame. COLD mirrors it.
template <auto& Switch, int Side>
int32_t QEROLINT_HOST_CALL push_heater(const Point*, uint32_t) {
    const int reach = Switch * Side;
    if (Switch == heater_centre || Switch == heater_auto) {
        sound_play(snd_click, 0);
        Switch = static_cast<int8_t>(12 * Side);
    } else if (reach >= 1 && reach <= 10) {
        Switch = static_cast<int8_t>(Switch + 2 * Side);
    }
    return 0;
}

void spring_heater(int8_t& heater) {
    if (heater >= 1 && heater <= 12) --heater;
    if (heater >= -12 && heater <= -1) ++heater;
}

// AUTO, HOT, COLD, centre.
std::size_t heater_picture(int8_t heater) {
    if (heater == heater_auto) return 0;
    if (heater > 0) return 1;
    if (heater < 0) return 2;
    return 3;
}

template <auto& Latch>
int32_t QEROLINT_HOST_CALL toggle_test(const Point*, uint32_t) {
    Latch = Latch == 0 ? 1 : 0;
    return 0;
}

void update() {
    spring_heater(fuel_heater_left_sw);
    spring_heater(fuel_heater_right_sw);
    show_position(graphics, heater_picture(fuel_heater_left_sw), {left_auto, left_hot, left_cold, left_centre});
    show_position(graphics, heater_picture(fuel_heater_right_sw),
                  {right_auto, right_hot, right_cold, right_centre});

    const bool powered = bus_pp11_ess_powered != 0;
    show(graphics, left_high_temp, powered && (fuel_temp_left_c >= 53.0f || hightemp_left_test != 0));
    show(graphics, left_low_temp, powered && (fuel_temp_left_c <= 3.0f || lowtemp_left_test != 0));
    show(graphics, right_high_temp, powered && (fuel_temp_right_c >= 53.0f || hightemp_right_test != 0));
    show(graphics, right_low_temp, powered && (fuel_temp_right_c <= 3.0f || lowtemp_right_test != 0));
}

#define HEATER_AREAS(x, heater)                                                           \
    area(x, 40, 37, 26, cursor_hand, mouse_left_repeat, push_heater<heater, -1>),         \
    hand_area(x + 37, 41, 37, 23, switch_click<heater, heater_centre>),                   \
    area(x + 74, 40, 37, 26, cursor_hand, mouse_left_repeat, push_heater<heater, +1>),    \
    hand_area(x + 37, 66, 37, 26, switch_click<heater, heater_auto>)

constinit MouseArea areas[] = {
    areas_open(),
    HEATER_AREAS(left_x, fuel_heater_left_sw),
    HEATER_AREAS(right_x, fuel_heater_right_sw),
    hand_area(left_x + 10, 140, 33, 33, toggle_test<hightemp_left_test>),
    hand_area(left_x + 60, 140, 33, 33, toggle_test<lowtemp_left_test>),
    hand_area(right_x + 10, 140, 33, 33, toggle_test<hightemp_right_test>),
    hand_area(right_x + 60, 140, 33, 33, toggle_test<lowtemp_right_test>),
    areas_close(), areas_end(),
};

#undef HEATER_AREAS

}  // namespace

QEROLINT_GAUGE(fuel_heat, on_update<update>, areas)

}  // namespace qerolint
