// The SPOILERS TEST button and its green light: on the ground with power the
// light comes on half a second after the press and goes out two seconds
// after it.
#include "electrical/electrical_state.h"
#include "frame/gauge.h"
#include "frame/numeric.h"
#include "hydraulics/landing_gauges.h"

namespace qerolint {
namespace {

#define PRIVATE_STATE(X)              \
    X(uint8_t, test_requested, 0)     \
    X(uint8_t, deadlines_taken, 0)    \
    X(int32_t, light_on_tick, 0)      \
    X(int32_t, test_end_tick, 0)
QEROLINT_PRIVATE_STATE(PRIVATE_STATE)

QEROLINT_ELEMENT_NAMES(background, light);
QEROLINT_GAUGE_ELEMENTS(testspoil, background_image(), icon(70, 8, Initially::hidden));

// An interrupted test keeps its deadlines and resumes with them.
bool test_light() {
    if (!test_requested || !bus_pp11_ess_powered || !on_ground_flag(read_token<0x3c>())) return false;
    const double tick = read_token<0x1>();
    if (!deadlines_taken) {
        light_on_tick = truncate_to<int32_t>(tick + 9.0);
        test_end_tick = truncate_to<int32_t>(tick + 36.0);
        deadlines_taken = 1;
    }
    if (tick >= test_end_tick) {
        test_requested = 0;
        deadlines_taken = 0;
        light_on_tick = test_end_tick = 0;
        return false;
    }
    return tick >= light_on_tick;
}

void update() { show(graphics, light, test_light()); }

constinit MouseArea areas[] = {
    areas_open(),
    hand_area(0, 0, 58, 40, lamp_test<test_requested>),
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE_WITH_STATE(testspoil, on_update<update>, areas)

}  // namespace qerolint
