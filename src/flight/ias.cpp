// The airspeed indicator: speed and maximum-speed needles, three bugs, the
// take-off and landing speed buttons with the VRF readout, and the take-off
// call-outs. The reference speeds follow the aircraft's weight and flaps.
#include <initializer_list>

#include "flight/airspeed.h"
#include "flight/instrument_helpers.h"
#include "frame/numeric.h"
#include "hydraulics/hydraulics_state.h"

namespace qerolint {
namespace {

QEROLINT_ELEMENT_NAMES(background, speed_needle, vmo_needle_element, low_bug_element, high_bug_element,
                       reference_bug_element, takeoff_legend, landing_legend, readout_hundreds, vrf_tens,
                       vrf_units, second_tens, second_units, legend_vr, legend_vapp);

// A readout digit is a strip of 0 to 9 that slides up by the digit.
double digit_value(double speed, bool units);
double QEROLINT_HOST_CALL vrf_tens_value(Element*) { return digit_value(ias_vrf, false); }
double QEROLINT_HOST_CALL vrf_units_value(Element*) { return digit_value(ias_vrf, true); }
double second_speed();
double QEROLINT_HOST_CALL second_tens_value(Element*) { return digit_value(second_speed(), false); }
double QEROLINT_HOST_CALL second_units_value(Element*) { return digit_value(second_speed(), true); }

QEROLINT_GAUGE_ELEMENTS(ias, background_image(), airspeed_needle(), vmo_needle(), low_bug(), high_bug(),
                        reference_bug(),
                        icon(70, 150, Initially::hidden),   // TAKE OFF SPEEDS
                        icon(70, 150, Initially::hidden),   // LANDING SPEEDS
                        icon(80, 120, Initially::hidden),   // the "1" of both lines
                        moving_image(92, 120, no_offset, vrf_tens_value),
                        moving_image(104, 120, no_offset, vrf_units_value),
                        moving_image(92, 134, no_offset, second_tens_value),
                        moving_image(104, 134, no_offset, second_units_value),
                        icon(118, 120, Initially::hidden),  // VRF / Vr
                        icon(118, 120, Initially::hidden)); // VRF / Vapp

bool on_ground() { return last_token<0x3c>() == 1.0; }

// Vr on the ground, Vapp in flight.
double second_speed() { return on_ground() ? static_cast<double>(ias_vr) : ias_vapp; }

// Hundreds digit always 1: tens = speed / 10 - 10, units what is left.
double digit_value(double speed, bool units) {
    const int32_t tens = truncate_to<int32_t>(speed / 10.0 - 10.0);
    const int32_t digit = units ? truncate_to<int32_t>(speed - (10.0 * tens + 100.0)) : tens;
    return limited(digit, 0, 9);
}

void follow_airspeed(double airspeed) {
    if (std::isnan(airspeed)) return;
    // Rises at most 10 kt a frame, falls at once.
    ias_needle_kt = airspeed - 10.0 <= ias_needle_kt ? airspeed : ias_needle_kt + 10.0;
}

void reference_speeds() {
    const double tonnes = calculate("(A:TOTAL WEIGHT,kilogram)") * 0.001;
    ias_vrf = interpolate(tonnes, 34, 52, 127, 152);
    const double d = interpolate(tonnes, 34, 52, 5, 1);
    const double flaps = read_token<0x38b>();
    const double vrf = ias_vrf;
    if (flaps <= 4) {
        ias_v2 = vrf;
        ias_vapp = vrf + 15;
    } else if (flaps <= 9) {
        ias_v2 = vrf - d;
        ias_vapp = vrf + 15;
    } else if (flaps <= 19) {
        ias_v2 = vrf - d - 3;
        ias_vapp = vrf + 10;
    } else if (flaps <= 29) {
        ias_v2 = vrf - d - 6;
        ias_vapp = vrf + 4;
    } else if (flaps <= 34) {
        ias_v2 = vrf - d - 8;
        ias_vapp = vrf + 2;
    } else if (flaps <= 39) {
        ias_v2 = vrf - d - 8;
        ias_vapp = read_token<0x146>() <= airbrake_ext_threshold ? vrf : vrf + 5;
    } else {
        ias_v2 = vrf + 5;
        ias_vapp = vrf - 5;
    }
    ias_v1 = 0.95 * ias_v2;
    ias_vr = truncate_to<uint32_t>(ias_v2 - 2);
}

// A speed button sets the bugs once, then shows its legend for 36 ticks.
template <typename SetBugs>
void speed_button(uint8_t& request, uint8_t& shown, uint32_t& due, double tick, SetBugs set_bugs) {
    if (!request) return;
    if (!shown) {
        set_bugs();
        due = due_after(tick, 36);
        shown = 1;
    } else if (tick_reached(tick, due)) {
        shown = 0;
        request = 0;
    }
}

void set_takeoff_bugs() {
    ias_bug_ref = truncate_to<uint32_t>(ias_v2);
    ias_bug_low = truncate_to<uint32_t>(ias_v2);
    ias_bug_high = ias_bug_low + 3 < 150 ? 150 : ias_bug_low + 3;
}

void set_landing_bugs() {
    ias_bug_ref = truncate_to<uint32_t>(ias_vapp);
    ias_bug_low = truncate_to<uint32_t>(ias_vrf);
    ias_bug_high = ias_vrf + 25 <= ias_bug_low + 3.0 ? ias_bug_low + 3 : truncate_to<uint32_t>(ias_vrf + 25);
}

void call_out(bool reached, uint8_t& done, Sound sound) {
    if (!reached || done) return;
    sound_play(sound, 0);
    done = 1;
}

void call_outs(double airspeed) {
    const bool take_off_power = read_token<0x22e>() >= 0.8 || read_token<0x238>() >= 0.8;
    if (!on_ground() || !take_off_power) {
        ias_call_80kt_done = ias_call_v1_done = ias_call_vr_done = 0;
        return;
    }
    call_out(airspeed >= 80, ias_call_80kt_done, snd_v80kts);
    call_out(airspeed >= ias_v1, ias_call_v1_done, snd_v1kts);
    call_out(airspeed >= ias_vr, ias_call_vr_done, snd_vrkts);
}

void update() {
    const double airspeed = read_token<0x3d>();
    read_token<0x3c>();
    follow_airspeed(airspeed);
    vmo_needle_kt = read_token<0x3f>() / 128.0;
    if (ias_bug_ref < 90) ias_bug_ref = 90;
    if (ias_bug_ref > 250) ias_bug_ref = 250;
    reference_speeds();

    const double tick = read_token<0x1>();
    speed_button(ias_takeoff_bugs_req, ias_takeoff_legend_shown, ias_takeoff_legend_due, tick, set_takeoff_bugs);
    speed_button(ias_landing_bugs_req, ias_landing_legend_shown, ias_landing_legend_due, tick, set_landing_bugs);
    show(graphics, takeoff_legend, ias_takeoff_legend_shown != 0);
    show(graphics, landing_legend, ias_landing_legend_shown != 0);

    const bool readout = ias_vspeed_display == 1;
    for (const std::size_t digit : {readout_hundreds, vrf_tens, vrf_units, second_tens, second_units}) {
        show(graphics, digit, readout);
    }
    show(graphics, legend_vr, readout && on_ground());
    show(graphics, legend_vapp, readout && !on_ground());

    call_outs(airspeed);
}

int32_t QEROLINT_HOST_CALL toggle_readout(const Point*, uint32_t) {
    ias_vspeed_display = ias_vspeed_display ? 0 : 1;
    return 0;
}

constinit MouseArea areas[] = {
    areas_open(),
    QEROLINT_AIRSPEED_AREAS,
    hand_area(78, 78, 50, 50, toggle_readout),
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE(ias, on_update<update>, areas)

}  // namespace qerolint
