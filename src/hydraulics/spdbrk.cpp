// The speed-brake lever: it drives the host's spoilers in or out while green
// pressure holds, and notes when the spoilers have been fully out on the
// ground and stowed again (which disarms the ground spoilers).
#include "electrical/electrical_state.h"
#include "frame/gauge.h"
#include "frame/numeric.h"
#include "hydraulics/hydraulics_state.h"
#include "hydraulics/landing_gauges.h"

namespace qerolint {
namespace {

#define PRIVATE_STATE(X) X(uint8_t, lever_step, 0)
QEROLINT_PRIVATE_STATE(PRIVATE_STATE)

QEROLINT_ELEMENT_NAMES(background, stowed_mark, lever);

constexpr int lever_last_step = 13;

QEROLINT_GAUGE_ELEMENTS(spdbrk, background_image(), icon(4, 2), 
                        moving_image(8, 10, no_offset, clamped_needle<lever_step, 0, lever_last_step>));

enum : uint8_t { cycle_none = 0, cycle_stowed_after = 1, cycle_fully_out = 2 };

void update_cycle() {
    const double ground_flag = read_token<0x3c>();
    const double left = read_token<0x146>();
    if (on_ground_flag(ground_flag) && bus_pp11_ess_powered && green_available()) {
        if (left >= 16000.0) gnd_spoiler_cycle = cycle_fully_out;
        if (gnd_spoiler_cycle == cycle_fully_out && left == 0.0) gnd_spoiler_cycle = cycle_stowed_after;
    }
    if (airborne_flag(ground_flag)) gnd_spoiler_cycle = cycle_none;
}

void update() {
    const uint8_t step = truncate_to<uint8_t>(read_token<0x145>() / 1260.0);
    lever_step = step > lever_last_step ? lever_last_step : step;
    show(graphics, stowed_mark, lever_step == 0);
    update_cycle();
}

template <uint32_t Event>
int32_t QEROLINT_HOST_CALL command_spoilers(const Point*, uint32_t) {
    if (green_available()) send_key_event(Event, 0);
    return 0;
}

constinit MouseArea areas[] = {
    areas_open(),
    hand_area(0, 0, 48, 60, command_spoilers<0x10211>),    // in
    hand_area(0, 60, 48, 60, command_spoilers<0x10210>),   // fully out
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE_WITH_STATE(spdbrk, on_update<update>, areas)

}  // namespace qerolint
