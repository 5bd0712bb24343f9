// The autopilot mode panel's buttons, pitch wheel and turn knob: they ask
// the host autopilot for its modes and set the panel's own.
#include "flight/ap_host.h"
#include "flight/ap_panel.h"
#include "frame/frame_state.h"

namespace qerolint {

namespace {

// Every control first asks the host whether its autopilot is engaged.
bool refresh_ap() {
    read_token<0x67>();
    return host_ap_on();
}

bool available() { return ap_available == 1; }
bool knob_in_detent() { return ap_turn_knob_out == 0; }

void leave_lateral_hold_mode() {
    send_key(host_nav_hold_off);
    send_key(host_loc_hold_off);
    if (!ap_hdg_sel) send_key(host_heading_hold_off);
}

// The station flags: a VOR has neither a localizer nor a glideslope.
bool on_localizer_station() {
    read_token_var(token_var<0x2E>);
    return token_flag_set(token_var<0x2E>, 0x80 | 0x40) != 0;
}

// With GPS driving the NAV instruments a LOC-VOR mode is the host's NAV hold.
bool gps_nav_hold(uint8_t& mode) {
    if (read_token<0x350>() != 1.0) return false;
    mode = 2;
    send_key(host_nav_hold_on);
    send_key(host_wing_leveler_off);
    return true;
}

void heading_hold_on() {
    send_key(host_heading_hold_on);
    send_key(host_wing_leveler_off);
}

// The turn knob takes the bank from every lateral mode.
void knob_takes_bank() {
    send_key(host_heading_hold_off);
    ap_hdg_sel = 0;
    ap_nav_hold = 0;
    ap_glide_path = 0;
    send_key(host_nav_hold_off);
    send_key(host_approach_hold_off);
}

void turn_knob(int32_t step) {
    if (!refresh_ap() || !available()) return;
    ap_turn_knob_out = 1;
    send_key(host_wing_leveler_off);
    knob_takes_bank();
    ap_bank_command += step;
    ap_turn_mode = 1;
}

}  // namespace

double QEROLINT_HOST_CALL ap_turn_knob_value(Element*) {
    return ap_turn_knob_out == 1 ? host_value_int(ap_bank_command, -40, 40) : 0.0;
}

void ap_pitch_wheel(double change) {
    if (refresh_ap() && ap_engaged_latch == 1 && available()) {
        ap_alt_soft = 0;
        ap_alt_hold = 0;
        ap_alt_capture_state = 0;
        ap_pitch_ref += change;
        ap_glide_path = 0;
    }
    ap_click_flag = 1;
}

int32_t QEROLINT_HOST_CALL ap_turn_left(const Point*, uint32_t) {
    turn_knob(-5);
    return 0;
}

int32_t QEROLINT_HOST_CALL ap_turn_right(const Point*, uint32_t) {
    turn_knob(5);
    return 0;
}

int32_t QEROLINT_HOST_CALL ap_turn_centre(const Point*, uint32_t) {
    if (!refresh_ap() || !available()) return 0;
    ap_turn_knob_out = 0;
    knob_takes_bank();
    send_key(host_wing_leveler_on);
    ap_bank_command = 0;
    ap_turn_mode = 0;
    return 0;
}

int32_t QEROLINT_HOST_CALL ap_engage_button(const Point*, uint32_t) {
    const bool on = refresh_ap();
    if (host_ap_off() && available()) {
        send_key(host_ap_engage);
        ap_yaw_assist_enabled = 1;
        ap_engage_memo = 1;
    } else if (on) {
        send_key(host_ap_disengage);
        ap_yaw_assist_enabled = 0;
        send_key(host_heading_bug, hsi_heading_bug);
        ap_engage_memo = 0;
        ap_hdg_sel = 0;
        ap_nav_hold = 0;
        ap_nav_capture = 0;
        ap_alt_soft = 0;
        ap_alt_hold = 0;
        ap_glide_path = 0;
        ap_turn_mode = 0;
        ap_bank_command = 0;
        disengage_host_modes();
    }
    return 0;
}

int32_t QEROLINT_HOST_CALL ap_hdg_sel_button(const Point*, uint32_t) {
    if (!refresh_ap() || !available()) return 0;
    if (!ap_hdg_sel) {
        if (!knob_in_detent()) return 0;
        ap_hdg_sel = 1;
        ap_nav_hold = 0;
        ap_nav_capture = 0;
        ap_turn_mode = 0;
        ap_bank_command = 0;
        heading_hold_on();
        ap_glide_path = 0;
    } else {
        ap_hdg_sel = 0;
        send_key(host_wing_leveler_on);
    }
    return 0;
}

int32_t QEROLINT_HOST_CALL ap_loc_hold_button(const Point*, uint32_t) {
    if (!refresh_ap()) return 0;
    if (ap_nav_hold == 0) {
        if (!available() || !knob_in_detent()) return 0;
        ap_hdg_sel = 0;
        ap_nav_capture = 0;
        if (gps_nav_hold(ap_nav_hold)) return 0;
        ap_nav_hold = 1;
        send_key(host_heading_bug, fd_heading_cmd);
        if (!on_localizer_station()) {
            heading_hold_on();
        } else {
            send_key(host_loc_hold_on);
        }
    } else {
        ap_turn_mode = 0;
        ap_bank_command = 0;
        ap_nav_hold = 0;
        ap_glide_path = 0;
        leave_lateral_hold_mode();
    }
    return 0;
}

int32_t QEROLINT_HOST_CALL ap_loc_capt_button(const Point*, uint32_t) {
    if (!refresh_ap()) return 0;
    if (ap_nav_capture == 0) {
        if (!available() || !knob_in_detent()) return 0;
        ap_hdg_sel = 0;
        ap_nav_hold = 0;
        ap_bank_command = 0;
        ap_turn_mode = 0;
        if (!gps_nav_hold(ap_nav_capture)) {
            ap_nav_capture = 1;
            send_key(host_heading_bug, fd_heading_cmd);
            heading_hold_on();
        }
    } else {
        ap_nav_capture = 0;
        ap_glide_path = 0;
        leave_lateral_hold_mode();
    }
    return 0;
}

int32_t QEROLINT_HOST_CALL ap_glide_button(const Point*, uint32_t) {
    const bool on = refresh_ap();
    ap_alt_soft = 0;
    ap_alt_hold = 0;
    ap_glide_popup_state = 0;
    if (on && !ap_glide_path && available() && knob_in_detent()) {
        ap_glide_path = 1;
        send_key(host_wing_leveler_off);
        ap_glide_memo = 1;
        ap_nav_hold = 3;
    } else if (on && ap_glide_path) {
        ap_glide_path = 0;
        ap_glide_memo = 0;
    }
    return 0;
}

int32_t QEROLINT_HOST_CALL ap_alt_hold_button(const Point*, uint32_t) {
    if (!refresh_ap() || !available()) return 0;
    if (!ap_alt_hold) {
        ap_alt_soft = 0;
        ap_alt_hold = 1;
        ap_glide_path = 0;
    } else {
        ap_alt_capture_state = 0;
        ap_alt_hold = 0;
    }
    return 0;
}

int32_t QEROLINT_HOST_CALL ap_alt_soft_button(const Point*, uint32_t) {
    if (!refresh_ap() || !available()) return 0;
    if (!ap_alt_soft) {
        ap_alt_capture_state = 0;
        ap_alt_hold = 0;
        ap_alt_soft = 1;
        ap_glide_path = 0;
    } else {
        ap_alt_soft = 0;
    }
    return 0;
}

}  // namespace qerolint
