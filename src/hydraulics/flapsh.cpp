// The flap handle. With green it steps the host's flap handle; without, the
// handle only moves in its gate. It also keeps the host's own hydraulic
// failure in step with our circuits: with green lost but the red
// accumulator holding, the host's pressure is kept cycling near 0.1..0.2 of
// normal while the engines run, and restored once green returns.
#include "frame/gauge.h"
#include "hydraulics/hydraulics_state.h"
#include "hydraulics/landing_gauges.h"

namespace qerolint {
namespace {

#define PRIVATE_STATE(X)              \
    X(double, handle_position, 0.0)   \
    X(uint8_t, host_sync, 0)
QEROLINT_PRIVATE_STATE(PRIVATE_STATE)

QEROLINT_ELEMENT_NAMES(background, handle);

constexpr int handle_last_position = 5;

QEROLINT_GAUGE_ELEMENTS(flapsh, background_image(),
                        moving_image(20, 10, no_offset,
                                     clamped_needle<handle_position, 0, handle_last_position>));

// The host-hydraulics synchronisation: 0 host normal, 1 failure toggled on,
// 2 host pressure below 0.7, 3 failure toggled off near 0.1, 6 failure
// toggled off as green returned.
enum : uint8_t { sync_normal = 0, sync_failed = 1, sync_falling = 2, sync_relieved = 3, sync_restored = 6 };

constexpr uint32_t key_toggle_host_failure = 0x10305;

void toggle_host_failure(uint8_t next) {
    send_key_event(key_toggle_host_failure, 0);
    host_sync = next;
}

void sync_with_green(double host_pressure) {
    if (host_pressure < 0.09 && host_sync != sync_restored) toggle_host_failure(sync_restored);
    if (host_pressure > 0.7 && host_sync != sync_normal) host_sync = sync_normal;
}

void sync_on_red(double host_pressure) {
    const bool engines_running = read_token<0x270>() + read_token<0x283>() >= 20.0;
    if (!engines_running) {
        if (host_sync == sync_failed || host_sync == sync_falling) toggle_host_failure(sync_normal);
        return;
    }
    if (host_pressure >= 0.7 && host_sync == sync_normal) {
        toggle_host_failure(sync_failed);
        return;
    }
    if (host_pressure < 0.7 && host_sync == sync_failed) host_sync = sync_falling;
    if (host_pressure <= 0.1 && host_sync == sync_falling) {
        toggle_host_failure(sync_relieved);
    } else if (host_pressure >= 0.2 && host_sync == sync_relieved) {
        toggle_host_failure(sync_falling);
    }
}

void update() {
    const double host_pressure = read_token<0x338>();
    if (green_available()) {
        const double position = read_token<0x148>() * handle_last_position / 16000.0;
        if (position == position) handle_position = position;
        sync_with_green(host_pressure);
    } else if (hyd_red_press > red_usable_above) {
        sync_on_red(host_pressure);
    }
}

bool flaps_commanded() { return hyd_green_press >= 1751; }

int32_t QEROLINT_HOST_CALL extend(const Point*, uint32_t) {
    if (flaps_commanded()) {
        send_key_event(0x100de, 0);
    } else if (handle_position + 1.0 <= handle_last_position) {
        handle_position += 1.0;
    } else {
        handle_position = handle_last_position;
    }
    return 0;
}

int32_t QEROLINT_HOST_CALL retract(const Point*, uint32_t) {
    if (flaps_commanded()) {
        send_key_event(0x100df, 0);
    } else if (handle_position - 1.0 >= 0.0) {
        handle_position -= 1.0;
    } else {
        handle_position = 0.0;
    }
    return 0;
}

constinit MouseArea areas[] = {
    areas_open(),
    hand_area(0, 0, 72, 60, retract),
    hand_area(0, 60, 72, 60, extend),
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE_WITH_STATE(flapsh, on_update<update>, areas)

}  // namespace qerolint
