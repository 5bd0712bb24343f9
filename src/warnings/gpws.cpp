// The ground proximity warning computer and its control panel: five alert
// modes from radio height, vertical speed, terrain closure, configuration
// and glideslope, announced with the pull-up or glideslope voice, and the
// guarded GPWS and G/S switches with the TEST button.
#include <cmath>

#include "electrical/electrical_state.h"
#include "flight/flight_state.h"
#include "flight/instrument_helpers.h"
#include "frame/gauge.h"
#include "warnings/warnings_state.h"

namespace qerolint {
namespace {

QEROLINT_ELEMENT_NAMES(background, gpws_guard, gpws_switch_on, gpws_switch_off, gs_guard, gs_switch_on,
                       gs_switch_off, test_lamp);
QEROLINT_GAUGE_ELEMENTS(gpws, background_image(),
                        icon(10, 10), icon(10, 10, Initially::hidden), icon(10, 10, Initially::hidden),
                        icon(50, 10), icon(50, 10, Initially::hidden), icon(50, 10, Initially::hidden),
                        icon(88, 50, Initially::hidden));

enum : int16_t {
    code_none = 0,
    code_sink_rate = 10,
    code_pull_up = 12,
    code_terrain = 20,
    code_terrain_pull_up = 22,
    code_altitude_loss = 30,
    code_too_low_gear = 410,
    code_too_low_terrain_gear_up = 412,
    code_too_low_flaps = 420,
    code_too_low_terrain_flaps_up = 422,
    code_terrain_after_takeoff = 43,
    code_glideslope = 50,
};

// The readings of one frame, in feet and knots.
struct Readings {
    double h;          // radio height
    double ias;
    double tick;
    bool flaps_up;
    bool gear_up;
    bool on_ground;
    double engine1;
    double engine2;
};

bool an_engine_below(const Readings& r, double percent) { return r.engine1 < percent || r.engine2 < percent; }

// A limit that is `low` up to speed `from`, rises on a straight line, and is
// `high` from speed `to` on.
double speed_limit(double ias, double from, double to, double low, double high, double slope) {
    if (!(ias > from)) return low;
    if (ias >= to) return high;
    return (ias - from) * slope + low;
}

void excessive_descent(const Readings& r) {
    const double v = vsi_fpm;
    if (!(r.h > 10 && r.h <= 2450 && v <= -1000)) {
        gpws_mode1 = 0;
        return;
    }
    const int32_t sink = truncate_to<int32_t>((-v - 1000) * 0.61 + 10);
    const int32_t pull_up = v > -1800 ? 0 : truncate_to<int32_t>((-v - 1800) * 0.377 + 350);
    gpws_mode1 = r.h <= pull_up ? 2 : (r.h <= sink ? 1 : 0);
}

// Every 18 ticks the radio height goes into one of two stores in turn; the
// closure rate is the change over that second, in ft/min.
void sample_closure(const Readings& r) {
    const int32_t now = truncate_to<int32_t>(r.h);
    if (gpws_closure_state == 0) {
        gpws_closure_sample1 = now;
        gpws_closure_due = due_after(r.tick, 18);
        gpws_closure_state = 1;
        return;
    }
    if (!tick_reached(r.tick, gpws_closure_due)) return;
    gpws_closure_due = due_after(r.tick, 18);
    int64_t change;
    if (gpws_closure_state == 1) {
        gpws_closure_sample2 = now;
        change = static_cast<int64_t>(now) - gpws_closure_sample1;
        gpws_closure_state = 2;
    } else {
        gpws_closure_sample1 = now;
        change = static_cast<int64_t>(now) - gpws_closure_sample2;
        gpws_closure_state = 1;
    }
    gpws_closure_rate = truncate_to<int32_t>(static_cast<double>(change) * 60.0);
}

int32_t closure_boundary(int32_t c) {
    double b = 0;
    if (c > -3500 && c <= -2000) {
        b = (-c - 2000) * 0.81 + 30;
    } else if (c > -8000 && c <= -3500) {
        b = (-c - 3500) * 0.122 + 1250;
    } else if (c > -9000 && c <= -8000) {
        b = (-c - 8000) * 0.2 + 1800;
    } else if (c <= -9000) {
        b = 2000;
    }
    return truncate_to<int32_t>(b);
}

// A PULL UP holds, whatever the boundary, until 300 ft have been regained.
void terrain_closure(const Readings& r, bool glideslope) {
    const double limit = speed_limit(r.ias, 230, 330, 1650, 2000, 3.5);
    if (!(r.h <= limit && r.h > 30 && r.flaps_up && !glideslope)) {
        gpws_mode2 = 0;
        return;
    }
    const int32_t boundary = closure_boundary(gpws_closure_rate);
    const int32_t altitude = truncate_to<int32_t>(read_token<0x4a>());
    if (r.h <= boundary / 2) {
        gpws_mode2 = 2;
        gpws_mode2_pullup_alt = altitude;
    } else if (gpws_mode2 == 2) {
        if (static_cast<int64_t>(altitude) > static_cast<int64_t>(gpws_mode2_pullup_alt) + 300) gpws_mode2 = 0;
    } else {
        gpws_mode2 = r.h <= boundary ? 1 : 0;
    }
}

// Another alert being announced keeps mode 3 as it is.
bool mode3_held() {
    switch (gpws_alert_code) {
        case code_sink_rate:
        case code_terrain_pull_up:
        case code_too_low_gear:
        case code_too_low_flaps:
        case code_terrain_after_takeoff:
        case code_glideslope: return true;
        default: return false;
    }
}

void clear_mode3() {
    if (!mode3_held()) gpws_mode3 = 0;
}

// The highest altitude is signed and starts at the first sample after
// take-off, so that an airfield below sea level starts from its own height.
void altitude_loss(const Readings& r) {
    const bool clean = r.flaps_up || r.gear_up;
    if (r.on_ground) {
        gpws_mode3_arm = 2;
        gpws_mode3_highest = 0;
        gpws_mode3_change = 0;
        gpws_mode3_seeded = 0;
    }
    if ((gpws_mode3_arm == 2 || ap_go_around) && r.h >= 30 && clean) gpws_mode3_arm = 1;
    if (r.h > 1333) {
        gpws_mode3_arm = 0;
        gpws_mode3_highest = 0;
        gpws_mode3_change = 0;
        gpws_mode3_seeded = 0;
    }
    const double upper = speed_limit(r.ias, 190, 250, 667, 1333, 11.1);
    if (r.h <= upper && r.h > 30) {
        const int32_t altitude = truncate_to<int32_t>(read_token<0x49>() * 3.281);
        if (!gpws_mode3_seeded || altitude > gpws_mode3_highest) gpws_mode3_highest = altitude;
        gpws_mode3_seeded = 1;
        gpws_mode3_change = truncate_to<int32_t>(static_cast<double>(altitude) - gpws_mode3_highest);
    }
    if (r.h <= upper && r.h >= 30 && clean && gpws_mode3_arm == 1 && r.h <= 6.665 * -gpws_mode3_change) {
        gpws_mode3 = 1;
    } else {
        clear_mode3();
    }
}

void too_low(const Readings& r, double gear) {
    gpws_mode4_gear = 0;
    gpws_mode4_flaps = 0;
    if (!(r.h > 30 && r.h <= 1000)) return;
    if (gear < 10) {
        const double limit = speed_limit(r.ias, 200, 270, 500, 1000, 7.143);
        if (r.h > limit) return;
        if (!(r.ias > 200)) {
            if (an_engine_below(r, 90)) gpws_mode4_gear = 1;
        } else if (an_engine_below(r, 80)) {
            gpws_mode4_gear = 2;
        }
    } else if (gear > 15000 && r.flaps_up) {
        const double limit = speed_limit(r.ias, 165, 270, 245, 1000, 7.19);
        if (r.h > limit || !an_engine_below(r, 90)) return;
        gpws_mode4_flaps = r.ias > 165 ? 2 : 1;
    }
}

void terrain_after_takeoff(const Readings& r) {
    if ((r.on_ground && (r.engine1 > 90 || r.engine2 > 90)) || ap_go_around) {
        gpws_mode4_takeoff_arm = 2;
        gpws_mode4_highest_rh = 0;
    }
    if (gpws_mode4_takeoff_arm == 2 && r.h >= 30) gpws_mode4_takeoff_arm = 1;
    if (r.h > 1000) gpws_mode4_takeoff_arm = 0;
    const uint32_t height = truncate_to<uint32_t>(r.h);
    if (gpws_mode4_takeoff_arm == 1 && height > gpws_mode4_highest_rh) gpws_mode4_highest_rh = height;
    const double limit = speed_limit(r.ias, 200, 270, 667, 1000, 9.51);
    const uint64_t three_quarters = static_cast<uint64_t>(gpws_mode4_highest_rh) * 75 / 100;
    gpws_mode4_takeoff =
        gpws_mode4_takeoff_arm == 1 && r.h > 30 && r.h <= limit && r.h <= static_cast<double>(three_quarters) ? 1 : 0;
}

void below_glideslope(const Readings& r, bool glideslope, double gear) {
    const bool configured = glideslope && gear >= 11700 && r.engine1 < 90 && r.engine2 < 90;
    const double deviation = read_token<0x29>();
    const bool low = (r.h > 150 && r.h <= 1000 && deviation < -80) || (r.h > 100 && r.h <= 150 && deviation < -100);
    gpws_mode5 = configured && low ? 1 : 0;
}

int16_t alert_code() {
    if (gpws_mode1 == 1) return code_sink_rate;
    if (gpws_mode1 == 2) return code_pull_up;
    if (gpws_mode2 == 1) return code_terrain;
    if (gpws_mode2 == 2) return code_terrain_pull_up;
    if (gpws_mode3) return code_altitude_loss;
    if (gpws_mode4_gear == 1) return code_too_low_gear;
    if (gpws_mode4_gear == 2) return code_too_low_terrain_gear_up;
    if (gpws_mode4_flaps == 1) return code_too_low_flaps;
    if (gpws_mode4_flaps == 2) return code_too_low_terrain_flaps_up;
    if (gpws_mode4_takeoff) return code_terrain_after_takeoff;
    if (gpws_mode5) return code_glideslope;
    return code_none;
}

void announce() {
    gpws_alert_code = alert_code();
    if (gpws_alert_code == code_none || !ralt_valid) return;
    if (gpws_alert_code == code_glideslope) {
        if (gpws_gs_sw_on) sound_play(snd_gpwsglideslope, 0);
    } else if (gpws_sw_on) {
        sound_play(snd_gpwspullup, 0);
    }
}

void end_test() {
    gpws_test = 0;
    gpws_test_step = 0;
}

// TEST: the glideslope voice, 36 ticks later the pull-up voice, 36 ticks
// later the end; only on the ground or high enough, with no alert.
void run_test(const Readings& r, bool powered) {
    const bool low_in_flight = !r.on_ground && r.h <= 1500;
    if (!gpws_test || low_in_flight || gpws_alert_code != code_none || !powered) {
        end_test();
        return;
    }
    if (!ralt_valid) {
        end_test();
        return;
    }
    if (gpws_test_step == 0) {
        sound_play(snd_gpwsglideslope, 0);
        gpws_test_due = due_after(r.tick, 36);
        gpws_test_step = 1;
    } else if (tick_reached(r.tick, gpws_test_due)) {
        if (gpws_test_step == 1) {
            sound_play(snd_gpwspullup, 0);
            gpws_test_due = due_after(r.tick, 36);
            gpws_test_step = 2;
        } else {
            end_test();
        }
    }
}

// The guard while it is closed; with it open, the switch as it stands.
void show_guarded(uint8_t guard_is_open, uint8_t on, std::size_t guard, std::size_t on_picture,
                  std::size_t off_picture) {
    show(graphics, guard, !guard_is_open);
    show(graphics, on_picture, guard_is_open && on);
    show(graphics, off_picture, guard_is_open && !on);
}

void update() {
    Readings r{};
    r.h = read_token<0x266>() * 3.281;
    r.ias = read_token<0x3d>();
    r.tick = read_token<0x1>();
    r.flaps_up = read_token<0x38b>() < 4;
    const double gear = read_token<0x14c>();
    r.gear_up = gear < 10;
    r.on_ground = read_token<0x3c>() == 1.0;
    r.engine1 = read_token<0x270>();
    r.engine2 = read_token<0x283>();
    const bool glideslope = read_token<0x2c>() == 1.0;
    const bool powered = bus_pp11_ess_powered != 0;

    if (!powered) {
        gpws_alert_code = code_none;
        end_test();
    } else {
        if (ralt_valid) {
            excessive_descent(r);
            sample_closure(r);
            terrain_closure(r, glideslope);
            altitude_loss(r);
            too_low(r, gear);
            terrain_after_takeoff(r);
            below_glideslope(r, glideslope, gear);
        }
        announce();
    }
    run_test(r, powered);

    show_guarded(gpws_guard_open, gpws_sw_on, gpws_guard, gpws_switch_on, gpws_switch_off);
    show_guarded(gpws_gs_guard_open, gpws_gs_sw_on, gs_guard, gs_switch_on, gs_switch_off);
    show(graphics, test_lamp, gpws_test == 1 && powered && ralt_valid);
}

// Lower half: ON, or closing the guard over an ON switch.
template <auto& Guard, auto& Switch>
int32_t QEROLINT_HOST_CALL switch_lower(const Point*, uint32_t) {
    if (Switch) {
        close_guard(Guard);
    } else {
        sound_play(snd_click, 0);
        Switch = 1;
    }
    return 0;
}

// Upper half: the first click lifts the guard, the next sets OFF.
template <auto& Guard, auto& Switch>
int32_t QEROLINT_HOST_CALL switch_upper(const Point*, uint32_t) {
    if (Guard == guard_closed) {
        Guard = guard_open;
    } else if (Switch) {
        sound_play(snd_click, 0);
        Switch = 0;
    }
    return 0;
}

int32_t QEROLINT_HOST_CALL toggle_test(const Point*, uint32_t) {
    gpws_test = gpws_test ? 0 : 1;
    return 0;
}

constinit MouseArea areas[] = {
    areas_open(),
    hand_area(10, 40, 30, 30, switch_lower<gpws_guard_open, gpws_sw_on>),
    hand_area(10, 10, 30, 30, switch_upper<gpws_guard_open, gpws_sw_on>),
    hand_area(50, 40, 30, 30, switch_lower<gpws_gs_guard_open, gpws_gs_sw_on>),
    hand_area(50, 10, 30, 30, switch_upper<gpws_gs_guard_open, gpws_gs_sw_on>),
    hand_area(85, 20, 22, 30, toggle_test),
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE(gpws, on_update<update>, areas)

}  // namespace qerolint
