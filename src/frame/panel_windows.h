// The host's panel windows as the module switches them, and what the window
// buttons share.
#pragma once

#include <cstdint>

#include "frame/frame_state.h"
#include "frame/gauge.h"
#include "warnings/warnings_state.h"

namespace qerolint {

enum : uint32_t {
    window_gear = 10030,
    window_clock = 10040,
    window_autopilot = 10045,
    window_pedestal = 10050,
    window_adf2_com2 = 10055,
    window_upper2 = 10060,
    window_upper3 = 10070,
    window_gps = 10080,
    window_tadg = 10090,
    window_electrical = 10100,
    window_hydraulic = 10110,
    window_servos = 10120,
    window_failures = 10140,
    window_battery = 10150,
    window_fuel = 10160,
    window_overview = 10510,
    window_start_choice = 10520,
};

// Key events taking the window's number as their parameter.
enum : uint32_t {
    key_window_toggle = 0x103CA,
    key_window_open = 0x103CB,
    key_window_close = 0x103CC,
};

enum : uint8_t { start_choice_none = 0, start_choice_cold = 1, start_choice_easy = 2 };

enum : uint8_t { overview_normal = 0, overview_first_hover = 2, overview_manual = 10 };

template <std::size_t N>
void send_window_keys(uint32_t key, const uint32_t (&windows)[N]) {
    for (const uint32_t window : windows) send_key_event(key, window);
}

// A window button's handler: the host's own toggle...
template <uint32_t Window>
int32_t QEROLINT_HOST_CALL toggle_window(const Point*, uint32_t) {
    toggle_panel_window(Window);
    return 0;
}

// ...or key events, one per window in order.
template <uint32_t Key, uint32_t... Windows>
int32_t QEROLINT_HOST_CALL window_keys(const Point*, uint32_t) {
    (send_key_event(Key, Windows), ...);
    return 0;
}

// Window buttons draw their picture only while the click areas are shown;
// they stay clickable either way.
template <std::size_t N>
void show_window_button(GaugeGraphics<N>& graphics, std::size_t button) {
    show(graphics, button, click_areas_visible == 1);
}

}  // namespace qerolint
