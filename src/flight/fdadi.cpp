// The main attitude indicator with the flight director: its callback turns
// course, deviations and the heading bug into roll and pitch commands, moves
// the command bars, and models the attitude gyro. Its trim knob biases the
// pitch command.
#include <cmath>
#include <initializer_list>

#include "flight/adi_display.h"
#include "frame/frame_state.h"
#include "frame/numeric.h"

namespace qerolint {
namespace {

QEROLINT_ELEMENT_NAMES( background, background_lit, sphere, bank_ring, roll_bar, pitch_bar, aircraft_symbol,
                        trim_pointer, trim_pointer_lit, fd_flag, gyro_flag );

QEROLINT_GAUGE_ELEMENTS(fdadi, background_image(), icon(0, 0, Initially::hidden),
                        sprite(94, 94, no_offset, adi_pitch_value, adi_bank_value),
                        sprite(94, 94, no_offset, no_offset, adi_bank_value),
                        moving_image(94, 40, roll_bar_value, no_offset),
                        moving_image(40, 94, no_offset, pitch_bar_value),
                        moving_image(60, 90, no_offset, aircraft_symbol_value),
                        needle(170, 94, trim_pointer_value, trim_scale),
                        needle(170, 94, trim_pointer_value, trim_scale),
                        icon(20, 20, Initially::hidden), icon(150, 20, Initially::hidden));

enum : uint8_t { mode_off = 0, mode_fi = 2, mode_vor_loc = 3, mode_app = 4 };
enum : uint8_t { lock_fast = 0, lock_on = 1, lock_slow = 2 };

constexpr uint32_t localizer_bit = 0x80;
constexpr uint32_t glideslope_bit = 0x40;
constexpr double host_vs_per_fpm = 1.30048;

// What one frame reads from the host, made safe.
struct Readings {
    double heading;
    double course;
    double deviation;     // course needle
    double glideslope;    // glideslope needle
    double bank;
    double pitch_down;    // nose-down positive
    bool on_localizer;    // localizer or glideslope station
    bool glideslope_received;
    bool on_ground;
};

bool nav_modes_off() { return ap_nav_capture == 0 && ap_nav_hold == 0; }

void update_drift_angle() {
    const double along = host_value(read_token<0x227>(), -1e6, 1e6);
    const double across = host_value(read_token<0x228>(), -1e6, 1e6);
    if (along == 0.0 || across == 0.0) {
        fd_drift_angle = 0.0;
        return;
    }
    const double ratio = along / across;
    const double inverse = rad_to_deg(std::atan(ratio));
    fd_drift_angle = ratio > 0.0 ? 90.0 - inverse : -90.0 - inverse;
}

void update_reference_course(const Readings& in) {
    if (ap_nav_capture == 1) {
        const double offset = fd_bug_course_offset;
        const double toward_bug = std::fmin(std::fabs(offset), 30.0);
        fd_ref_course = wrap360(offset < 0.0 ? in.course - toward_bug : offset > 0.0 ? in.course + toward_bug : in.course);
        return;
    }
    const double drift = std::round(std::fabs(fd_drift_angle));
    fd_ref_course = wrap360(fd_drift_angle < 0.0 ? in.course + drift
                            : fd_drift_angle > 0.0 ? in.course - drift : in.course);
}

void update_vertical_speed_command(const Readings& in) {
    const double ias = host_value(read_token<0x3D>(), 0.0, 2000.0);
    fd_vs_nominal = -(ias / 2.0 * 10.0 * host_vs_per_fpm);
    const double height_m = read_token<0x266>();
    if (!ralt_valid) return;
    const double height = host_value(height_m, -1e5, 1e5) * 3.281;
    if (height <= 50.0) {
        fd_vs_cmd = in.on_ground ? 0.0 : fd_vs_nominal;
    } else if (height < 660.0) {
        fd_vs_cmd = std::fmax(fd_vs_nominal - in.glideslope * (height * 0.03787878787878788), -1000.0);
    } else {
        fd_vs_cmd = host_value(fd_vs_nominal - in.glideslope * 25.0, -1500.0, 0.0);
    }
}

// The roll command and its target, as the bars take it: within 3 degrees the
// error itself; beyond, the bank is added while that stays within 25.
double roll_target(double error, double command, double bank) {
    if (std::fabs(error) <= 3.0) return error;
    if (std::fabs(bank) >= 3.0 && std::fabs(command + bank) <= 25.0) return command + bank;
    return command;
}

double banded_command(double error, double beyond_15, double dead_band) {
    if (error > 15.0) return beyond_15;
    if (error < -15.0) return -beyond_15;
    if (std::fabs(error) <= dead_band) return 0.0;
    return std::trunc(error);
}

void update_heading_bug_command(const Readings& in) {
    double error = wrap180(static_cast<double>(hsi_heading_bug % 360) - in.heading);
    if (std::fabs(error) <= 0.5) error = 0.0;
    fd_bug_error = error;
    fd_hdg_roll_target = roll_target(error, banded_command(error, 25.0, 2.0), in.bank);
}

double capture_gain(const Readings& in) {
    if (nav_modes_off()) return 0.413;
    return in.on_localizer ? 0.198 : 0.437;
}

void update_heading_timer(double time) {
    if (ap_nav_hold != 1) return;
    if (fd_hdg_timer_state == 0) {
        fd_hdg_timer_due = time + 8.0;
        fd_hdg_timer_state = 1;
    } else if (fd_hdg_timer_state == 1 && time >= fd_hdg_timer_due) {
        fd_hdg_timer_state = 2;
    }
}

int32_t full_scale_intercept(const Readings& in) {
    if (nav_modes_off()) return 52;
    if (!in.on_localizer) return 55;
    const bool still_closing = in.deviation > 0.0 ? fd_track_error > 4.0 : fd_track_error < -4.0;
    if (still_closing) return 55;
    return fd_intercept_angle > 25 ? fd_intercept_angle - 1 : 25;
}

void update_heading_command(const Readings& in, double gain) {
    const double n = in.deviation;
    if (n == 0.0) {
        fd_heading_cmd = truncate_to<uint32_t>(in.heading) % 360;
        return;
    }
    const double size = std::fabs(n);
    if (size <= 4.0) {
        fd_intercept_angle = truncate_to<int32_t>(size) + 1;
    } else if (size <= 10.0) {
        fd_intercept_angle = 4;
    } else if (size <= 126.0) {
        fd_intercept_angle = truncate_to<int32_t>(size * gain);
    } else {
        fd_intercept_angle = full_scale_intercept(in);
    }
    const double command = fd_ref_course + (n > 0.0 ? fd_intercept_angle : -fd_intercept_angle);
    if (ap_nav_hold == 1 && size < 1.5) {
        if (fd_hdg_timer_state != 2) return;
        fd_hdg_timer_state = 0;
    }
    fd_heading_cmd = truncate_to<uint32_t>(wrap360(command)) % 360;
}

void update_nav_command(const Readings& in) {
    double error = wrap180(static_cast<double>(fd_heading_cmd % 360) - in.heading);
    if (std::fabs(error) <= 0.2) error = 0.0;
    fd_nav_error = error;
    double command;
    if (!in.on_localizer) {
        command = banded_command(error, ap_nav_hold == 1 ? 15.0 : 25.0, 2.0);
    } else {
        fd_loc_gain = nav_modes_off() ? 3 : 1;
        command = banded_command(fd_loc_gain * error, 25.0, 4.0);
    }
    fd_nav_roll_target = roll_target(error, command, in.bank);
}

void update_glideslope(const Readings& in) {
    const bool inbound = std::fabs(wrap180(in.heading - in.course)) <= 90.0;
    if (inbound && in.glideslope_received) {
        fd_gs_armed = 1;
        fd_pitch_cmd_gs = fd_gs_pitch;
        if (in.glideslope >= -20.0) fd_gs_captured = 1;
        if (in.glideslope < -119.0) fd_gs_captured = 0;
    } else {
        fd_gs_armed = 0;
        fd_gs_captured = 0;
        fd_pitch_cmd_gs = 0.0;
    }
}

// ---------------------------------------------------------------- bars

struct RollRule {
    double beyond;
    uint8_t lock;
    double step;
};

template <std::size_t N>
void move_roll_bar(double target, uint8_t& lock, const RollRule (&rules)[N]) {
    const double apart = std::fabs(fd_roll_bar - target);
    for (const RollRule& rule : rules) {
        if (apart > rule.beyond && lock == rule.lock) {
            fd_roll_bar += fd_roll_bar < target ? rule.step : -rule.step;
            return;
        }
    }
    fd_roll_bar = target;
    lock = lock_on;
}

constexpr RollRule fi_rules[] = {{1.0, lock_fast, 1.0}, {0.05, lock_slow, 0.025}, {0.02, lock_on, 0.01}};
constexpr RollRule go_around_rules[] = {{1.0, lock_fast, 1.0}, {0.02, lock_slow, 0.01}, {0.05, lock_on, 0.025}};
constexpr RollRule nav_rules[] = {
    {1.0, lock_fast, 1.0}, {0.1, lock_fast, 0.05}, {0.02, lock_slow, 0.01}, {0.01, lock_on, 0.005}};

void move_pitch_bar(double target, uint8_t& lock) {
    const double apart = std::fabs(fd_pitch_bar - target);
    if (apart > 1.0 && lock == lock_fast) {
        fd_pitch_bar += fd_pitch_bar < target ? 1.0 : -1.0;
    } else if (apart > 0.2) {
        fd_pitch_bar += fd_pitch_bar < target ? 0.1 : -0.1;
    } else {
        fd_pitch_bar = target;
        lock = lock_on;
    }
}

// Commands of -120..120 span the bar scale 0..12, through the shared
// single-precision line as the instrument was tuned.
double bar_position(double command) { return interpolate(command, -120.0, 120.0, 0.0, 12.0); }

void bar_to_centre(double& bar) {
    if (bar < 7.0 && bar > 5.0) {
        bar = 6.0;
    } else if (bar <= 5.0) {
        bar += 1.0;
    } else {
        bar -= 1.0;
    }
}

void clear_locks() {
    fd_roll_lock_fi = fd_roll_lock_vor_loc = fd_roll_lock_app = fd_roll_lock_go_around = lock_fast;
}

// The roll locks of the modes not in use: a later return to them is slow.
void others_slow(const uint8_t& in_use) {
    for (uint8_t* lock : {&fd_roll_lock_fi, &fd_roll_lock_vor_loc, &fd_roll_lock_app, &fd_roll_lock_go_around}) {
        if (lock != &in_use) *lock = lock_slow;
    }
}

void update_bars() {
    if (!gyro_supply()) {
        clear_locks();
        adi_fd_flag = 1;
        adi_gyro_flag = 1;
        bar_to_centre(fd_roll_bar);
        bar_to_centre(fd_pitch_bar);
        return;
    }
    adi_gyro_flag = read_token_int<0x114>() == 1 || read_token_int<0x120>() == 1;
    adi_fd_flag = adi_gyro_flag || adi_bank_erecting || adi_pitch_erecting;

    switch (fd_mode) {
    case mode_fi:
        others_slow(fd_roll_lock_fi);
        fd_pitch_lock_app = lock_slow;
        move_roll_bar(bar_position(fd_hdg_roll_target), fd_roll_lock_fi, fi_rules);
        move_pitch_bar(bar_position(fd_pitch_cmd_att), fd_pitch_lock_fi);
        break;
    case mode_vor_loc:
        others_slow(fd_roll_lock_vor_loc);
        fd_pitch_lock_app = lock_slow;
        move_roll_bar(bar_position(fd_nav_roll_target), fd_roll_lock_vor_loc, nav_rules);
        move_pitch_bar(bar_position(fd_pitch_cmd_att), fd_pitch_lock_fi);
        break;
    case mode_app:
        fd_pitch_lock_fi = lock_slow;
        if (fd_go_around) {
            // The go-around shares the FI lock.
            others_slow(fd_roll_lock_fi);
            fd_roll_lock_go_around = fd_roll_lock_fi;
            move_roll_bar(bar_position(fd_hdg_roll_target), fd_roll_lock_fi, go_around_rules);
            move_pitch_bar(bar_position(fd_pitch_cmd_att), fd_pitch_lock_app);
        } else {
            others_slow(fd_roll_lock_app);
            move_roll_bar(bar_position(fd_nav_roll_target), fd_roll_lock_app, nav_rules);
            move_pitch_bar(bar_position(fd_pitch_cmd_gs), fd_pitch_lock_app);
        }
        break;
    default:
        clear_locks();
        fd_pitch_lock_fi = fd_pitch_lock_app = lock_fast;
        if (fd_roll_bar < 14.0) fd_roll_bar = std::fmin(fd_roll_bar + 1.0, 14.0);
        if (fd_pitch_bar > -4.0) fd_pitch_bar = std::fmax(fd_pitch_bar - 1.0, -4.0);
        return;
    }
    fd_roll_bar = host_value(fd_roll_bar, 1.0, 11.0, 6.0);
    fd_pitch_bar = host_value(fd_pitch_bar, 0.0, 11.0, 6.0);
}

// ---------------------------------------------------------------- gyro

// One degree a frame along the shorter way round the dial, through +-180.
void bank_degree_toward(double target) {
    const double way = wrap180(target - adi_bank);
    adi_bank += way >= 0.0 ? 1.0 : -1.0;
    if (adi_bank < -180.0) adi_bank = 179.9;
    if (adi_bank > 180.0) adi_bank = -179.9;
}

void update_gyro(const Readings& in) {
    if (!gyro_supply()) {
        adi_bank_erecting = 1;
        adi_pitch_erecting = 1;
        // The toppled gyro comes to rest at 60 degrees of bank, level pitch.
        if (adi_bank >= 58.0 && adi_bank <= 62.0) {
            adi_bank = 60.0;
        } else if (adi_bank >= -120.0 && adi_bank < 58.0) {
            adi_bank += 1.0;
        } else {
            adi_bank -= 1.0;
            if (adi_bank < -180.0) adi_bank = 179.9;
        }
        if (std::fabs(adi_pitch) <= 2.0) {
            adi_pitch = 0.0;
        } else {
            adi_pitch += adi_pitch < 0.0 ? 1.0 : -1.0;
        }
        return;
    }
    if (!adi_bank_erecting) {
        adi_bank = in.bank;
    } else if (std::fabs(wrap180(in.bank - adi_bank)) <= 2.0) {
        adi_bank = in.bank;
        adi_bank_erecting = 0;
    } else {
        bank_degree_toward(in.bank);
    }
    if (!adi_pitch_erecting) {
        adi_pitch = in.pitch_down;
    } else if (std::fabs(in.pitch_down - adi_pitch) <= 2.0) {
        adi_pitch = in.pitch_down;
        adi_pitch_erecting = 0;
    } else {
        adi_pitch += adi_pitch < in.pitch_down ? 1.0 : -1.0;
    }
}

// ---------------------------------------------------------------- frame

void update() {
    const bool throttle_up = read_token<0x22E>() >= 0.85 || read_token<0x238>() >= 0.85;
    fd_go_around = fd_mode == mode_app && throttle_up;

    read_token_var(token_var<0x2E>);
    const bool has_glideslope_signal = read_token<0x2C>() == 1.0;
    read_token<0x31>();
    const Readings in{
        host_angle(read_token<0x54>()),
        host_angle(read_token<0x2D>()),
        host_value(read_token<0x28>(), -127.0, 127.0),
        host_value(read_token<0x29>(), -127.0, 127.0),
        host_value(read_token<0x50>(), -180.0, 180.0),
        host_value(read_token<0x4E>(), -90.0, 90.0),
        token_flag_set(token_var<0x2E>, localizer_bit | glideslope_bit) != 0,
        has_glideslope_signal,
        read_token<0x3C>() == 1.0,
    };
    const double time = host_value(read_token<0x25C>(), -1e12, 1e12);

    update_drift_angle();
    update_reference_course(in);
    update_vertical_speed_command(in);

    fd_pitch_cmd_att = -4.0 * (in.pitch_down + (fd_go_around ? 10.0 : fd_pitch_trim));
    // The command is in host units: compared in ft/min, like the autopilot
    // flies it.
    const double vs_fpm = host_value(read_token<0x41>(), -1e6, 1e6) * 3.281 * 60.0 / 256.0;
    fd_gs_pitch = -((fd_vs_cmd / host_vs_per_fpm - vs_fpm) / 50.0);

    update_heading_bug_command(in);
    fd_heading_error = truncate_to<int32_t>(wrap180(static_cast<double>(fd_heading_cmd % 360) - in.heading));

    const double bearing = host_value(read_token<0x226>(), -720.0, 720.0);
    double track = in.heading + bearing - host_value(read_token<0x52>(), -720.0, 720.0);
    if (track > 360.0) track -= 360.0;
    fd_track_error = wrap180(track - in.course);
    while (fd_track_error > 180.0) fd_track_error -= 360.0;
    while (fd_track_error < -180.0) fd_track_error += 360.0;

    const double gain = capture_gain(in);
    update_heading_timer(time);
    update_heading_command(in, gain);
    update_nav_command(in);
    update_glideslope(in);
    update_bars();
    update_gyro(in);

    // For the next frame's reference course in LOC-VOR CAPT.
    fd_bug_course_offset = wrap180(static_cast<double>(hsi_bug_copy % 360) - in.course);

    const bool lit = panel_light_level >= 3 && bus_pp11_ess_powered == 1;
    show(graphics, background_lit, lit);
    show(graphics, trim_pointer, !lit);
    show(graphics, trim_pointer_lit, lit);
    show(graphics, fd_flag, adi_fd_flag != 0);
    show(graphics, gyro_flag, adi_gyro_flag != 0);
}

// The trim knob: half a degree per repeat, from -7 to 23.
int32_t QEROLINT_HOST_CALL trim_down(const Point*, uint32_t) {
    fd_pitch_trim = fd_pitch_trim < -6.5 ? -7.0 : fd_pitch_trim - 0.5;
    return 0;
}

int32_t QEROLINT_HOST_CALL trim_up(const Point*, uint32_t) {
    fd_pitch_trim = fd_pitch_trim >= 22.5 ? 23.0 : fd_pitch_trim + 0.5;
    return 0;
}

constinit MouseArea areas[] = {
    areas_open_with_help(0xAB0D),
    area(150, 160, 19, 28, cursor_down, mouse_left_repeat, trim_down),
    area(169, 160, 19, 28, cursor_up, mouse_left_repeat, trim_up),
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE(fdadi, on_update<update>, areas)

}  // namespace qerolint
