// The Mach indicator: the host's Mach number on a dial from 0.3.
#include <cmath>

#include "flight/flight_state.h"
#include "frame/gauge.h"

namespace qerolint {
namespace {

// Nothing below 300 is marked: the needle rests at the stop there.
constexpr DialMark mach_scale[] = {{0, -150}, {300, -120}, {1000, 150}};

QEROLINT_ELEMENT_NAMES(background, needle_element);
QEROLINT_GAUGE_ELEMENTS(mach, background_image(), needle(61, 61, clamped_needle<mach_needle, 0, 1000>, mach_scale));

void update() {
    const double mach = read_token<0x40>();
    const double target = mach <= 3000.0 ? 0.0 : mach / 20.0 - 5.0;
    if (read_token_int<0x112>() == 1) {
        mach_needle = mach_needle > 10.0 ? mach_needle - 10.0 : 0.0;
        return;
    }
    if (std::isnan(target)) return;
    // Rises at most 10 a frame, falls at once.
    mach_needle = target > mach_needle + 10.0 ? mach_needle + 10.0 : target;
}

}  // namespace

QEROLINT_GAUGE(mach, on_update<update>, no_mouse_areas)

}  // namespace qerolint
