// The panel lights, stepped by panelnight and panelnight_w alike: whichever
// of them runs first in a frame does the window refresh, the other finds the
// level settled.
#pragma once

#include <cstdint>

#include "electrical/electrical_state.h"
#include "frame/panel_windows.h"

namespace qerolint {

enum : uint8_t {
    panel_lights_off = 0,
    panel_lights_switching_off = 1,
    panel_lights_switching_off_2 = 2,
    panel_lights_on = 3,
    panel_lights_lit = 4,
    panel_lights_lit_refreshed = 5,
};

// Each step of the level toggles Window, so the host closes and reopens it
// and redraws it with its lit or unlit pictures. Returns whether the night
// pictures show.
template <uint32_t Window>
bool step_panel_lights() {
    const bool lit = panel_light_level >= panel_lights_on && (bus_pp42_powered || bus_pp11_ess_powered);
    panel_night_lit = lit ? 1 : 0;
    const auto step_to = [](uint8_t level) {
        panel_light_level = level;
        send_key_event(key_window_toggle, Window);
    };
    if (lit) {
        if (panel_light_level == panel_lights_on) step_to(panel_lights_lit);
        if (panel_light_level == panel_lights_lit) step_to(panel_lights_lit_refreshed);
    } else {
        if (panel_light_level == panel_lights_switching_off) step_to(panel_lights_switching_off_2);
        if (panel_light_level == panel_lights_switching_off_2) step_to(panel_lights_off);
        if (panel_light_level == panel_lights_lit_refreshed) step_to(panel_lights_lit);
        if (panel_light_level == panel_lights_lit) step_to(panel_lights_on);
    }
    return lit;
}

}  // namespace qerolint
