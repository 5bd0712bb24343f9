// Host light toggles that more than one gauge may send in the same frame
// (the navigation panel, the panel lighting, a gauge placed twice): two
// toggles in one frame cancel, and the light would never go off. Each goes
// out at most once a frame, whichever gauge sends it.
#pragma once

#include <cstdint>

namespace qerolint {

inline constexpr uint32_t light_toggle_events[] = {
    0x1034B,   // navigation light
    0x10349,   // host light of token 0x26E
    0x10348,   // host light of token 0x26C
    0x10413,   // cabin light
    0x102BF,   // anticollision light
    0x102C0,   // taxi light
    0x1034A,   // wing light
    0x10321,   // structural de-ice, which toggles the same way
};

// Sends the toggle unless it already went out this frame; a toggle not in the
// list above is sent as is. Returns whether it was sent. Every gauge that
// turns these host lights off goes through here, as in
//   if (read_token<0x26E>() == 1.0) send_light_toggle(0x10349);
bool send_light_toggle(uint32_t event);

}  // namespace qerolint
