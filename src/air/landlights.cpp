// The LANDING LIGHTS switches: OFF/ON (both levers) and the springing
// RETRACT / OFF / EXTEND switch; extends and retracts the lights with PP.42
// power and keeps the host's landing lights in step.
#include "air/air_controls.h"
#include "air/air_state.h"
#include "electrical/electrical_state.h"
#include "frame/gauge.h"

namespace qerolint {
namespace {

constexpr int8_t extend_sw_retract = -100, extend_sw_off = 0, extend_sw_extend = 100;
constexpr uint32_t key_landing_lights_on = 0x1020B, key_landing_lights_off = 0x1020C;

QEROLINT_ELEMENT_NAMES( background, onoff_off, onoff_on, extend_retract, extend_off, extend_extend );
QEROLINT_GAUGE_ELEMENTS(landlights, background_image(),
                        icon(14, 6), icon(14, 27, Initially::hidden),
                        icon(119, 6, Initially::hidden), icon(119, 17), icon(119, 27, Initially::hidden));

void spring_back_extend_switch() {
    int8_t& sw = landlights_extend_sw;
    if (sw >= 2) {
        sw = static_cast<int8_t>(sw - 2);
    } else if (sw <= -2) {
        sw = static_cast<int8_t>(sw + 2);
    } else {
        sw = extend_sw_off;
    }
}

void update() {
    spring_back_extend_switch();
    const bool pp42 = bus_pp42_powered != 0;
    std::size_t position = 1;
    if (landlights_extend_sw < 0) {
        position = 0;
        if (landlights_extended == 1 && pp42) landlights_extended = 0;
    } else if (landlights_extend_sw > 0) {
        position = 2;
        if (landlights_extended == 0 && pp42) landlights_extended = 1;
    }
    show_position(graphics, position, {extend_retract, extend_off, extend_extend});

    keep_host_state<0xE>(landlights_sw == 1, pp42 && landlights_extended, key_landing_lights_on,
                         key_landing_lights_off);
    show_position(graphics, landlights_sw, {onoff_off, onoff_on});
}

void throw_switch(uint8_t onoff, int8_t extend) {
    sound_play(snd_click, 0);
    landlights_sw = onoff;
    landlights_extend_sw = extend;
}

int32_t QEROLINT_HOST_CALL click_off(const Point*, uint32_t) {
    if (landlights_sw == 1) throw_switch(0, extend_sw_retract);
    return 0;
}

int32_t QEROLINT_HOST_CALL click_on(const Point*, uint32_t) {
    if (landlights_sw == 0) throw_switch(1, extend_sw_extend);
    return 0;
}

int32_t QEROLINT_HOST_CALL click_retract(const Point*, uint32_t) {
    if (landlights_extend_sw != extend_sw_retract) throw_switch(0, extend_sw_retract);
    return 0;
}

int32_t QEROLINT_HOST_CALL click_extend(const Point*, uint32_t) {
    if (landlights_extend_sw != extend_sw_extend) throw_switch(landlights_sw, extend_sw_extend);
    return 0;
}

constinit MouseArea areas[] = {
    areas_open(),
    area(14, 6, 68, 21, cursor_down, mouse_left, click_off),
    area(14, 27, 68, 21, cursor_up, mouse_left, click_on),
    area(119, 6, 68, 21, cursor_down, mouse_left, click_retract),
    area(119, 27, 68, 21, cursor_up, mouse_left, click_extend),
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE(landlights, on_update<update>, areas)

}  // namespace qerolint
