// The main HSI: card, course and bug pointers, deviation bar, glideslope,
// TO/FROM, DME window and readouts. Its callback computes the state both
// HSIs draw, and it owns the heading bug.
#include <cmath>

#include "flight/hsi_display.h"
#include "frame/numeric.h"

namespace qerolint {
namespace {

QEROLINT_GAUGE_ELEMENTS_NAMED(hsi, hsi_element_names, QEROLINT_HSI_ELEMENTS);

constexpr uint32_t localizer_bit = 0x80;
constexpr int32_t bug_readout_ticks = 30;

void update_glideslope_pointer(bool on_localizer, bool radio_up) {
    if (on_localizer && radio_up) {
        // The needle's own range is -120..120: a target outside the scale
        // would drive the pointer off it.
        const double target = (host_value(read_token<0x29>(), -120.0, 120.0) + 120.0) / 20.0;
        if (std::fabs(hsi_gs_pointer - target) > 0.6) {
            hsi_gs_pointer += hsi_gs_pointer < target ? 0.5 : -0.5;
        } else if (target <= 0.25) {
            hsi_gs_pointer = 0.0;
        } else if (target >= 11.75) {
            hsi_gs_pointer = 12.0;
        } else {
            hsi_gs_pointer = target;
        }
    } else if (hsi_gs_pointer > -1.0) {
        hsi_gs_pointer = hsi_gs_pointer - 1.0 < -1.0 ? -1.0 : hsi_gs_pointer - 1.0;
    }
}

void update_deviation_bar() {
    const double needle = host_value(read_token<0x28>(), -127.0, 127.0);
    const double apart = needle - hsi_deviation_bar;
    if (std::fabs(apart) > 4.0) {
        hsi_deviation_bar += apart > 0.0 ? 4.0 : -4.0;
    } else if (std::fabs(apart) > 0.1) {
        hsi_deviation_bar += apart / 2.0;
    } else {
        hsi_deviation_bar = needle;
    }
}

double dme_miles(double token_value, bool powered) {
    if (powered && std::isfinite(token_value) && token_value >= 0.0) {
        hsi_dme_cover_shown = 0;
        return token_value;
    }
    hsi_dme_cover_shown = 1;
    return 0.0;
}

void update_dme_window(bool gyro) {
    if (hsi_dme_mode == 1) {
        hsi_dme_distance = dme_miles(read_token<0x1F>(), bus_radionav1_powered == 1 && gyro);
    } else if (hsi_dme_mode == 2) {
        hsi_dme_distance = dme_miles(read_token<0x23>(), bus_radionav2_powered == 1 && gyro);
    }
}

void update_bug_readout() {
    const int32_t tick = truncate_to<int32_t>(read_token<0x1>());
    if (hsi_bug_readout_request) {
        hsi_bug_readout_shown = 1;
        hsi_bug_readout_start = tick;
        hsi_bug_readout_request = 0;
    } else if (hsi_bug_readout_shown && static_cast<int64_t>(tick) >= int64_t{hsi_bug_readout_start} + bug_readout_ticks) {
        hsi_bug_readout_shown = 0;
    }
    hsi_bug_copy = hsi_heading_bug;
    chase_degree_drums(hsi_bug_drum_hundreds, hsi_bug_drum_tens, hsi_bug_drum_units, hsi_bug_copy);
}

void update() {
    const bool gyro = gyro_supply();
    const bool radio_up = gyro && bus_radionav1_powered == 1;
    const double heading = host_angle(read_token<0x54>());
    const double course = host_angle(read_token<0x2D>());

    if (gyro) {
        hsi_course_pointer = truncate_to<int32_t>(360.0 - heading + course);
        hsi_bug_pointer = truncate_to<int32_t>(360.0 - heading + static_cast<double>(hsi_heading_bug));
    }
    hsi_course = truncate_to<uint32_t>(course);

    if (radio_up) {
        const int32_t to_from = read_token_int<0x2B>();
        hsi_to_shown = to_from == 1;
        hsi_from_shown = to_from == 2;
    }

    read_token_var(token_var<0x2E>);
    const bool on_localizer = token_flag_set(token_var<0x2E>, localizer_bit) != 0;
    const double glideslope_received = read_token<0x2C>();
    if (glideslope_received == 1.0 && radio_up) {
        hsi_gs_scale_shown = 1;
        hsi_gs_flag_shown = 0;
    } else if (glideslope_received == 0.0 && on_localizer && gyro) {
        hsi_gs_flag_shown = 1;
    } else {
        hsi_gs_scale_shown = 0;
        hsi_gs_flag_shown = 0;
    }
    hsi_nav_off_shown = !(read_token<0x31>() > 0.0) || !radio_up;

    update_glideslope_pointer(on_localizer, radio_up);

    if (bus_pp11_ess_powered == 1 && tadg_on == 1) {
        hsi_card_angle = heading;
        update_deviation_bar();
    }

    update_dme_window(gyro);

    const bool host_failed = read_token_int<0x117>() == 1;
    if (gyro) {
        set_distance_drums(hsi_dme_drum_hundreds, hsi_dme_drum_tens, hsi_dme_drum_units, hsi_dme_distance);
        chase_degree_drums(hsi_course_drum_hundreds, hsi_course_drum_tens, hsi_course_drum_units, hsi_course % 1000);
        update_bug_readout();
    }
    if (!gyro || host_failed) {
        hsi_bug_readout_shown = 0;
        hsi_to_shown = 0;
        hsi_from_shown = 0;
        hsi_gs_scale_shown = 0;
        hsi_gs_flag_shown = 1;
        hsi_nav_off_shown = 1;
        hsi_dme_cover_shown = 1;
    }
    hsi_off_flag_shown = read_token_int<0x11A>() == 1 || host_failed || !gyro;

    show_hsi(graphics);
}

constinit MouseArea areas[] = {QEROLINT_HSI_AREAS};

}  // namespace

QEROLINT_GAUGE(hsi, on_update<update>, areas)

}  // namespace qerolint
