// The GPS window button, with the AUTO PILOT OFF light: a disconnection, or
// a glide approach flown without its signals, lights it for 77 ticks and
// raises master-warning alarm 9.
#include "electrical/electrical_state.h"
#include "flight/flight_state.h"
#include "frame/numeric.h"
#include "frame/panel_windows.h"
#include "hydraulics/hydraulics_state.h"
#include "warnings/warning_light.h"

namespace qerolint {
namespace {

QEROLINT_ELEMENT_NAMES(unused_background, ap_off_lamp, button);
QEROLINT_GAUGE_ELEMENTS(toggle_pan_gps, background_image(Initially::hidden), icon(0, 0, Initially::hidden),
                        icon(0, 12));

enum : uint8_t { ap_off_none = 0, ap_off_lost = 1, ap_off_glide = 2 };

constexpr double ap_off_ticks = 77.0;
constexpr uint16_t servo_pressure_lost = 1400;
constexpr int32_t throttle_below_approach = 12800;

bool glide_signals_lost() {
    const bool high = read_token<0x266>() * 3.281 > 100.0;
    const bool a_throttle_back = read_token<0x80>() < throttle_below_approach || read_token<0xA3>() < throttle_below_approach;
    const bool no_beam = read_token<0x31>() == 0.0 || read_token<0x2C>() != 1.0;
    return high && a_throttle_back && no_beam;
}

void detect() {
    const double host_ap = read_token<0x67>();
    if (ap_engage_memo == 1 && ap_glide_popup_state != 1) {
        if (host_ap == 0.0 || !bus_pp11_ess_powered || hyd_green_press <= servo_pressure_lost ||
            hyd_blue_press <= servo_pressure_lost) {
            ap_off_warn = ap_off_lost;
        } else if (ap_glide_memo == 1 && (ap_glide_path == 0 || glide_signals_lost())) {
            ap_off_warn = ap_off_glide;
        }
    } else if (ap_glide_popup_state == 1) {
        ap_off_warn = ap_off_lost;
    }
    if (host_ap == 1.0 && ap_glide_popup_state != 1) {
        ap_engage_memo = 1;
        ap_off_warn = ap_off_none;
    }
    if (ap_off_warn == ap_off_glide) ap_off_light = 1;
}

// Without PP.11 ESSENTIAL the timer waits, so the light comes on when power
// returns.
void time_light() {
    const double tick = read_token<0x1>();
    if (ap_off_warn == ap_off_none || !bus_pp11_ess_powered) return;
    if (!ap_off_timing) {
        ap_off_due_tick = truncate_to<uint32_t>(tick + ap_off_ticks);
        ap_off_timing = 1;
    }
    if (tick < ap_off_due_tick) {
        ap_off_light = 1;
        return;
    }
    ap_off_light = 0;
    ap_off_timing = 0;
    ap_off_warn = ap_off_none;
    ap_engage_memo = 0;
    ap_glide_memo = 0;
    ap_glide_popup_state = ap_glide_path == 1 ? 2 : 0;
}

void update() {
    show_window_button(graphics, button);
    detect();
    time_light();

    const bool lit = ap_off_light && bus_pp11_ess_powered;
    if (lit && ap_glide_popup_state == 0) raise_alarm(alarms::ap_off);
    show(graphics, ap_off_lamp, lit);
    if (!lit && alarm_ap_off == alarm_announced) alarm_ap_off = alarm_quiet;
    if (!lit) release_announcement(alarms::ap_off.number);
}

constinit MouseArea areas[] = {
    areas_open(),
    tooltip("display/hide gps panel"),
    hand_area(0, 12, 70, 70, toggle_window<window_gps>),
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE(toggle_pan_gps, on_update<update>, areas)

}  // namespace qerolint
