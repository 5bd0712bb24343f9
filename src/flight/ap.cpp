// The autopilot mode panel. Its callback runs the whole autopilot each frame:
// engagement take-over, the pitch channel, the lateral modes, the turn knob
// and rudder assistance, all as key events to the host autopilot.
#include <cmath>
#include <initializer_list>

#include "electrical/electrical_state.h"
#include "flight/ap_host.h"
#include "flight/ap_panel.h"
#include "frame/frame_state.h"

namespace qerolint {
namespace {

QEROLINT_GAUGE_ELEMENTS_NAMED(ap, ap_panel_element_names, QEROLINT_AP_PANEL_ELEMENTS);

constexpr WheelTimer wheel{ap_wheel_up_anim, ap_wheel_dn_anim, ap_wheel_anim_running, ap_wheel_anim_until};

enum : uint8_t { capture_idle = 0, capturing = 1, captured = 2 };
enum : uint8_t { rudder_active = 1, rudder_returning = 2, rudder_idle = 0 };

struct Lamps {
    bool engage = false;
    bool hdg_sel = false;
    bool loc_hold = false;
    bool loc_capt = false;
    bool glide = false;
    bool alt_hold = false;
    bool alt_soft = false;
};

bool available() { return ap_available == 1; }
bool airborne() { return last_token<0x3C>() == 0.0; }
double pitch_up() { return -host_value(last_token<0x4E>(), -90.0, 90.0); }
double altitude() { return host_value(read_token<0x4A>(), -1e6, 1e6); }
bool throttle_up() { return read_token<0x22E>() >= 0.8 || read_token<0x238>() >= 0.8; }

void housekeeping() {
    for (TokenVar* var : {&token_var<0x67>, &token_var<0x6C>, &token_var<0x6A>, &token_var<0x69>, &token_var<0x6F>,
                          &token_var<0x70>, &token_var<0x68>, &token_var<0x4F>, &token_var<0x6B>, &token_var<0x3C>,
                          &token_var<0x41>}) {
        read_token_var(*var);
    }
    if (last_token<0x6A>() == 0.0 && !ap_go_around) ap_hdg_sel = 0;
    if (ap_bank_command == 0) {
        ap_turn_mode = 0;
        ap_turn_knob_out = 0;
    }
}

void take_over(Lamps& lamps) {
    if (!(host_ap_on() && !ap_engaged_latch && available() && airborne() && !ap_glide_path)) return;
    lamps.engage = true;
    send_key(host_altitude_channel_hold);
    ap_vs_target = truncate_to<int32_t>(host_vs_fpm());
    ap_pitch_ref = pitch_up();
    ap_pitch_settled = 0;
    ap_engaged_latch = 1;
    ap_yaw_assist_enabled = 1;
}

// The vertical speed target follows the pitch error: the further the pitch
// strays from the reference, the harder the correction.
void hold_pitch() {
    const double e = pitch_up() - ap_pitch_ref;
    const double v = host_vs_fpm();
    const double size = std::fabs(e);
    if (size >= 0.1) {
        const double gain = size >= 1.5 ? 1500.0 : size >= 1.0 ? 1000.0 : size >= 0.5 ? 500.0 : 100.0;
        ap_vs_target = truncate_to<int32_t>(v - gain * e);
        ap_pitch_settled = 0;
        ap_pitch_error = e;
    } else if (!ap_pitch_settled) {
        ap_vs_target = truncate_to<int32_t>(v);
        ap_pitch_settled = 1;
    }
    if (v > 0.0) {
        send_key(host_altitude_target, 60000);
    } else if (v < 0.0) {
        send_key(host_altitude_target, 0);
    } else {
        ap_alt_target = truncate_to<int32_t>(altitude());
        send_key(host_altitude_target, ap_alt_target);
    }
    send_key(host_vertical_speed_target, ap_vs_target);
}

void capture_altitude(double band) {
    if (ap_alt_capture_state == capture_idle) {
        ap_alt_target = truncate_to<int32_t>(altitude());
        ap_vs_target = 0;
        send_key(host_vertical_speed_target, 0);
        ap_alt_capture_state = capturing;
    }
    ap_pitch_ref = pitch_up();
    ap_pitch_settled = 0;
    if (ap_alt_capture_state == capturing) {
        send_key(host_altitude_target, ap_alt_target);
        if (std::fabs(altitude() - ap_alt_target) < band) ap_alt_capture_state = captured;
    }
}

void pitch_channel(Lamps& lamps) {
    if (ap_engaged_latch && !ap_alt_soft && !ap_alt_hold && !ap_glide_path && available() && airborne()) {
        hold_pitch();
    } else if (ap_alt_soft && available()) {
        lamps.alt_soft = true;
        capture_altitude(1.5);
    } else if (ap_alt_hold && available()) {
        lamps.alt_hold = true;
        capture_altitude(0.5);
    }
    if (!ap_alt_soft) lamps.alt_soft = false;
    if (!ap_alt_hold) lamps.alt_hold = false;
    if (!ap_alt_soft && !ap_alt_hold) ap_alt_capture_state = capture_idle;
    if (last_token<0x6C>() == 0.0) lamps.alt_soft = lamps.alt_hold = false;
}

void heading_select(Lamps& lamps) {
    if (host_ap_on() && ap_hdg_sel && available()) {
        ap_nav_capture = 0;
        ap_nav_hold = 0;
        lamps.hdg_sel = true;
        send_key(host_heading_bug, hsi_heading_bug);
    }
}

// The pitch reference climbs to 10 degrees while the climb is weak.
void go_around() {
    if (!ap_go_around || !available()) return;
    read_token<0x4E>();
    read_token<0x6A>();
    if (!throttle_up()) {
        ap_go_around = 0;
        return;
    }
    cancel_active_host_modes(true);
    ap_nav_hold = 0;
    ap_glide_path = 0;
    ap_glide_memo = 0;
    if (host_vs_fpm() < 2000.0) {
        if (ap_pitch_ref < 2.0 || (ap_pitch_ref >= 7.5 && ap_pitch_ref < 10.0)) {
            ap_pitch_ref += 0.001;
        } else if (ap_pitch_ref < 7.5) {
            ap_pitch_ref += 0.01;
        } else {
            ap_pitch_ref = 10.0;
        }
    }
}

// Banked beyond 14.5 degrees while the heading command is still far, the
// hold flies a 15-degree turn of its own.
void hold_bank_latch() {
    if (ap_bank_angle > 14.5) ap_nav_bank_latch = 1;
    if (ap_bank_angle < -14.5) ap_nav_bank_latch = -1;
    if (ap_nav_bank_latch == 1) {
        if (fd_heading_error >= 15) {
            send_key(host_heading_hold_off);
            ap_turn_mode = 1;
            ap_bank_command = 15;
        } else if (ap_bank_angle <= 14.5) {
            ap_nav_bank_latch = 0;
        }
    } else if (ap_nav_bank_latch == -1) {
        if (fd_heading_error <= -15) {
            send_key(host_heading_hold_off);
            ap_turn_mode = 1;
            ap_bank_command = -15;
        } else if (ap_bank_angle >= -14.5) {
            ap_nav_bank_latch = 0;
        }
    }
}

void loc_vor_hold(Lamps& lamps) {
    if (ap_nav_hold == 0) {
        send_key(host_loc_hold_off);
        return;
    }
    lamps.loc_hold = true;
    ap_nav_capture = 0;
    if (read_token<0x350>() == 1.0) {
        send_key(host_nav_hold_on);
        ap_nav_hold = 2;
        return;
    }
    send_key(host_nav_hold_off);
    send_key(host_approach_hold_off);
    ap_nav_hold = 1;
    hold_bank_latch();
    if (token_flag_set(token_var<0x2E>, 0x80 | 0x40)) {
        send_key(host_loc_hold_on);
        const bool throttle = throttle_up();
        if (throttle && read_token<0x73>() == 0.0) {
            ap_go_around = 1;
            send_key(host_nav_hold_off);
            send_key(host_loc_hold_off);
            send_key(host_approach_hold_off);
            ap_nav_hold = 0;
            ap_hdg_sel = 1;
            send_key(host_heading_hold_on);
            send_key(host_wing_leveler_off);
            ap_glide_path = 0;
            ap_glide_memo = 0;
        } else {
            ap_hdg_sel = 0;
        }
    } else {
        ap_hdg_sel = 0;
        if (ap_nav_bank_latch == 0) {
            ap_bank_command = 0;
            ap_turn_mode = 0;
            send_key(host_loc_hold_off);
            send_key(host_heading_bug, fd_heading_cmd);
            send_key(host_heading_hold_on);
        }
    }
}

void loc_vor_capture(Lamps& lamps) {
    if (ap_nav_capture == 0) return;
    lamps.loc_capt = true;
    ap_nav_hold = 0;
    ap_turn_mode = 0;
    if (read_token<0x350>() == 1.0) {
        send_key(host_nav_hold_on);
        ap_nav_capture = 2;
        return;
    }
    send_key(host_nav_hold_off);
    send_key(host_loc_hold_off);
    send_key(host_approach_hold_off);
    ap_nav_capture = 1;
    send_key(host_heading_bug, fd_heading_cmd);
    send_key(host_heading_hold_on);
}

void glide_path(Lamps& lamps) {
    if (!(host_ap_on() && ap_glide_path && available())) return;
    lamps.glide = true;
    if (fd_gs_captured) {
        ap_alt_soft = 0;
        ap_alt_hold = 0;
    }
    read_token<0x41>();
    ap_vs_target = truncate_to<int32_t>(fd_vs_cmd / 1.30048);
    send_key(host_altitude_target, 0);
    send_key(host_vertical_speed_target, ap_vs_target);
    if (last_token<0x3C>() == 1.0) {
        const int32_t elevator = truncate_to<int32_t>(read_token<0x13D>());
        send_key(host_elevator, elevator <= 3000 ? 3000 : int64_t{elevator} + 100);
    }
}

void lateral_modes(Lamps& lamps) {
    heading_select(lamps);
    go_around();
    if (host_ap_on() && available() && (ap_nav_capture != 0 || ap_nav_hold != 0)) {
        loc_vor_hold(lamps);
        loc_vor_capture(lamps);
    }
    glide_path(lamps);
}

void autopilot_off(Lamps& lamps) {
    if (last_token<0x67>() != 0.0) return;
    ap_engaged_latch = 0;
    ap_alt_soft = 0;
    ap_alt_hold = 0;
    ap_hdg_sel = 0;
    ap_nav_hold = 0;
    ap_nav_capture = 0;
    ap_glide_path = 0;
    ap_turn_mode = 0;
    ap_bank_command = 0;
    stop_wheel_timer(wheel);
    if (ap_rudder_state == rudder_active) ap_rudder_state = rudder_returning;
    lamps = Lamps{};
    ap_yaw_assist_enabled = 0;
}

void update_bank_angle() {
    const double bank = last_token<0x4F>();
    if (bank >= 0.0 && bank < 180.0) {
        ap_bank_angle = -truncate_to<int32_t>(bank);
    } else if (bank >= 180.0 && bank <= 359.0) {
        ap_bank_angle = truncate_to<int32_t>(360.0 - bank);
    }
}

void wing_leveler() {
    if (!(host_ap_on() && !ap_turn_mode && available())) return;
    const double heading = last_token<0x6A>(), nav = last_token<0x69>(), glideslope = last_token<0x6F>();
    if (heading == 0.0 && nav == 0.0 && glideslope == 0.0) {
        if (ap_nav_hold == 0) send_key(host_wing_leveler_on);
        ap_bank_command = 0;
    } else if (heading == 1.0 || nav == 1.0 || glideslope == 1.0) {
        send_key(host_wing_leveler_off);
        ap_bank_command = 0;
    }
}

// The aileron held by bands of bank error around each band's base.
void turn_mode() {
    if (ap_bank_command < -30) ap_bank_command = -30;
    if (ap_bank_command > 30) ap_bank_command = 30;
    const int32_t size = ap_bank_command < 0 ? -ap_bank_command : ap_bank_command;
    if (size != 0) {
        const int32_t base = size <= 5 ? 180 : size <= 10 ? 200 : size <= 15 ? 280 : size <= 20 ? 310 : size <= 25 ? 340 : 370;
        ap_aileron_base = ap_bank_command < 0 ? -base : base;
    }
    if (!(ap_turn_mode && host_ap_on())) return;
    const int32_t a = ap_bank_angle, c = ap_bank_command, b = ap_aileron_base;
    int32_t aileron;
    if (a >= c + 15) aileron = 8000;
    else if (a <= c - 15) aileron = -8000;
    else if (a >= c + 10) aileron = b + 6000;
    else if (a <= c - 10) aileron = b - 6000;
    else if (a >= c + 5) aileron = b + 3000;
    else if (a <= c - 5) aileron = b - 3000;
    else if (a >= c + 1) aileron = b + 1000;
    else if (a <= c - 1) aileron = b - 1000;
    else aileron = b - 30;
    send_key(host_aileron, aileron);
}

void step_rudder_to_centre() {
    if (ap_rudder_command > 100) ap_rudder_command -= 100;
    else if (ap_rudder_command < -100) ap_rudder_command += 100;
    else ap_rudder_command = 0;
}

// Without the host's auto-coordination the rudder follows the ball in turns.
void rudder_assistance() {
    ap_auto_coordination = calculate("(A:AUTO COORDINATION,bool)");
    if (ap_yaw_assist_enabled && ap_auto_coordination != 1.0) {
        ap_rudder_state = rudder_active;
        const double bank = host_value(read_token<0x50>(), -180.0, 180.0);
        if (std::fabs(bank) >= 5.0) {
            const double ball = host_value(read_token<0x45>(), -1e6, 1e6);
            int32_t& rudder = ap_rudder_command;
            if (ball >= -20.0 && ball < -5.0) {
                if (rudder <= 5000) rudder += 100;
            } else if (ball < -20.0) {
                if (rudder <= 12000) rudder += 100;
            } else if (ball > 5.0 && ball <= 20.0) {
                if (rudder >= -5000) rudder -= 100;
            } else if (ball > 20.0) {
                if (rudder >= -12000) rudder -= 100;
            } else {
                step_rudder_to_centre();
            }
            send_key(host_rudder, rudder);
        } else {
            ap_rudder_state = rudder_returning;
        }
    }
    if (ap_rudder_state == rudder_returning) {
        if (ap_rudder_command > 100 || ap_rudder_command < -100) {
            step_rudder_to_centre();
            send_key(host_rudder, ap_rudder_command);
        } else {
            ap_rudder_command = 0;
            send_key(host_rudder, 0);
            ap_rudder_state = rudder_idle;
        }
    }
}

void show_lamps(const Lamps& lamps) {
    show(graphics, ap_lamp_engage, lamps.engage);
    show(graphics, ap_lamp_hdg_sel, lamps.hdg_sel);
    show(graphics, ap_lamp_loc_hold, lamps.loc_hold);
    show(graphics, ap_lamp_loc_capt, lamps.loc_capt);
    show(graphics, ap_lamp_glide, lamps.glide);
    show(graphics, ap_lamp_alt_hold, lamps.alt_hold);
    show(graphics, ap_lamp_alt_soft, lamps.alt_soft);
}

void update() {
    Lamps lamps;
    housekeeping();
    take_over(lamps);
    pitch_channel(lamps);
    lateral_modes(lamps);
    lamps.engage = host_ap_on() && available();
    if (!available()) {
        if (host_ap_on()) send_key(host_ap_disengage);
        cancel_active_host_modes(false);
    }
    autopilot_off(lamps);
    update_bank_angle();
    wing_leveler();
    turn_mode();
    roll_wheel_picture(graphics, wheel);
    rudder_assistance();
    ap_click_flag = 0;
    show_lamps(lamps);
    show(graphics, ap_labels, panel_night_lit != 0);
}

constinit MouseArea areas[] = {QEROLINT_AP_PANEL_AREAS(ap_wheel_dn_anim, ap_wheel_up_anim)};

}  // namespace

QEROLINT_GAUGE(ap, on_update<update>, areas)

}  // namespace qerolint
