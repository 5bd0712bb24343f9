// The brake pressure dials: what the green (normal) and red (emergency)
// circuits would deliver to the brakes, and the braking sound.
#include "electrical/electrical_state.h"
#include "frame/gauge.h"
#include "frame/numeric.h"
#include "hydraulics/hydraulics_state.h"
#include "hydraulics/landing_gauges.h"
#include "sound/looped_sound.h"

namespace qerolint {
namespace {

#define PRIVATE_STATE(X)                 \
    X(uint16_t, green_supply_psi, 0)     \
    X(uint16_t, green_left_psi, 0)       \
    X(uint16_t, green_right_psi, 0)      \
    X(uint16_t, red_supply_psi, 0)       \
    X(uint16_t, red_left_psi, 0)         \
    X(uint16_t, red_right_psi, 0)        \
    X(uint8_t, brake_sound_looping, 0)
QEROLINT_PRIVATE_STATE(PRIVATE_STATE)

QEROLINT_ELEMENT_NAMES(background, green_supply_needle, green_rh_needle, green_lh_needle, red_supply_needle,
                       red_rh_needle, red_lh_needle);

// Two rows of three dials: HYD SYS PRESS, HYD BRAKE PRESS RH., LH.; normal
// brakes on top, EMERG BRAKE PRESS below.
QEROLINT_GAUGE_ELEMENTS(hydrau_brakes, background_image(),
                        meter_needle<green_supply_psi, 0, 4000>(44, 44),
                        meter_needle<green_right_psi, 0, 2500>(132, 44),
                        meter_needle<green_left_psi, 0, 2500>(220, 44),
                        meter_needle<red_supply_psi, 0, 4000>(44, 132),
                        meter_needle<red_right_psi, 0, 2500>(132, 132),
                        meter_needle<red_left_psi, 0, 2500>(220, 132));

// Host brake units shown in psi.
uint16_t brake_psi(double application) { return truncate_to<uint16_t>(application / 20.0); }

void show_both(uint16_t& left, uint16_t& right, uint16_t psi) { left = right = psi; }

void update_green(bool airborne, bool on_ground, double parking, double left, double right) {
    green_supply_psi = hyd_green_press;
    if (airborne || brake_loss_latch == 1) {
        show_both(green_left_psi, green_right_psi, 0);
    } else if (on_ground && bus_pp11_ess_powered) {
        if (hyd_green_press <= 1400) {
            show_both(green_left_psi, green_right_psi, 0);
        } else if (parking > 0.1) {
            show_both(green_left_psi, green_right_psi, brake_psi(parking));
        } else {
            green_left_psi = brake_psi(left);
            green_right_psi = brake_psi(right);
        }
    }
}

// The parking brake works through the red circuit; the pedals only once
// green is gone and the accumulator still holds.
void update_red(bool airborne, bool on_ground, double parking, double left, double right) {
    red_supply_psi = hyd_red_press;
    if (airborne || brake_loss_latch == 1) {
        show_both(red_left_psi, red_right_psi, 0);
    } else if (on_ground && bus_stby_batt_powered) {
        if (parking > 0.1) {
            show_both(red_left_psi, red_right_psi, brake_psi(parking));
        } else if (hyd_green_press < 1400 && hyd_red_press > 1400) {
            red_left_psi = brake_psi(left);
            red_right_psi = brake_psi(right);
        } else {
            show_both(red_left_psi, red_right_psi, 0);
        }
    }
}

void update() {
    const double ground_flag = read_token<0x3c>();
    const bool airborne = airborne_flag(ground_flag);
    const bool on_ground = on_ground_flag(ground_flag);
    const double parking = read_token<0x143>();
    const double left = read_token<0x140>();
    const double right = read_token<0x141>();

    update_green(airborne, on_ground, parking, left, right);
    update_red(airborne, on_ground, parking, left, right);

    const bool braking =
        on_ground && parking == 0.0 && read_token<0x3d>() >= 30.0 && (left > 1000.0 || right > 1000.0);
    loop_while(snd_brakessnd, braking, brake_sound_looping);
}

void stop_brake_sound() { loop_while(snd_brakessnd, false, brake_sound_looping); }

}  // namespace

QEROLINT_GAUGE_WITH_STATE(hydrau_brakes, (on_update_and_kill<update, stop_brake_sound>), no_mouse_areas)

}  // namespace qerolint
