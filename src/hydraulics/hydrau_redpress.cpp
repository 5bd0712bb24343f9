// HYD RED: the emergency accumulator and its electric pump. The charge is
// held with the pump stopped and spent by brake applications with green
// lost, emergency gear extension and emergency flap operation.
#include <cmath>

#include "electrical/electrical_state.h"
#include "frame/gauge.h"
#include "hydraulics/hydraulic_circuits.h"
#include "hydraulics/hydraulics_state.h"

namespace qerolint {
namespace {

enum : uint8_t { pump_idle = 0, pump_pumping = 1, pump_bleeding = 2 };
enum : uint8_t { brake_released = 0, brake_applied = 1, brake_counted = 2 };

#define PRIVATE_STATE(X)                 \
    X(uint8_t, fill_done, 0)             \
    X(uint8_t, mode, 0)                  \
    X(uint8_t, brake_latch, 0)           \
    X(uint8_t, flap_sample_pending, 0)   \
    X(double, flap_sample_due, 0.0)      \
    X(double, flap_sample, 0.0)          \
    X(uint16_t, dial_psi, 2500)
QEROLINT_PRIVATE_STATE(PRIVATE_STATE)

QEROLINT_ELEMENT_NAMES(background, needle_pressure, pump_light, selector_off, selector_1, selector_2);
QEROLINT_GAUGE_ELEMENTS(hydrau_redpress, background_image(),
                        needle(53, 44, pressure_needle<dial_psi>, pressure_dial),
                        icon(40, 88, Initially::hidden),
                        icon(38, 108), icon(20, 108, Initially::hidden), icon(70, 108, Initially::hidden));

constexpr uint8_t full_runup = 30;

// The pump runs once run up, and only while its bus feeds it.
bool pump_runs() {
    return hyd_red_pump_sel != 0 && hyd_red_pump_runup >= full_runup && bus_pp11_ess_powered &&
           hyd_red_level >= 20 && !hyd_red_pump_failed;
}

void spend(uint16_t psi) { hyd_red_press = hyd_red_press < psi ? 0 : static_cast<uint16_t>(hyd_red_press - psi); }

void run_up() {
    if (hyd_red_pump_sel == 0) {
        if (hyd_red_pump_runup > 0) --hyd_red_pump_runup;
    } else if (bus_pp11_ess_powered && hyd_red_pump_runup < full_runup) {
        ++hyd_red_pump_runup;
    }
}

// One brake application (pedals past 8000 with the parking brake off) is
// counted once, until the pedals are released.
void watch_brakes() {
    const double brakes = read_token<0x140>();
    if (read_token<0x3c>() == 1.0 && brakes > 8000.0 && brake_latch == brake_released &&
        read_token<0x143>() == 0.0) {
        brake_latch = brake_applied;
    }
    if (brakes <= 8000.0) brake_latch = brake_released;
}

// Emergency flap operation: are the flaps moving? Sampled every 30 ticks.
void watch_flaps() {
    if (emerg_flap_lever == 0) {
        hyd_red_flaps_moving = 0;
        flap_sample_pending = 0;
        return;
    }
    const double tick = read_token<0x1>();
    const double angle = read_token<0x38b>();
    if (!flap_sample_pending) {
        flap_sample_due = tick + 30.0;
        flap_sample = angle;
        flap_sample_pending = 1;
    } else if (tick > flap_sample_due) {
        hyd_red_flaps_moving = std::fabs(angle - flap_sample) > 0.1;
        flap_sample_pending = 0;
    }
}

// The pressure switch: pump up below the band, bleed above it.
void regulate(uint16_t target, uint16_t bleed_from, uint16_t pump_to, uint16_t bleed_step) {
    if (hyd_red_press >= bleed_from) {
        mode = pump_bleeding;
        spend(bleed_step);
    } else if (hyd_red_press <= pump_to) {
        mode = pump_pumping;
        hyd_red_press = static_cast<uint16_t>(hyd_red_press + 15);
    } else {
        hyd_red_press = target;
    }
}

void pump() {
    watch_flaps();
    if (brake_latch == brake_applied) {
        spend(50);
        brake_latch = brake_counted;
        return;
    }
    if (hyd_red_press <= 2470 && !fill_done && brake_latch == brake_released) {
        mode = pump_pumping;
        hyd_red_press = static_cast<uint16_t>(hyd_red_press + 30);
        return;
    }
    fill_done = 1;
    const double gear = read_token<0x14d>();
    if (gear > 10.0 && gear <= 16100.0 && emerg_gear_lever == 1) {
        regulate(1500, 1550, 1470, 50);
    } else if (hyd_red_flaps_moving == 1) {
        regulate(1000, 1050, 985, 50);
    } else if (hyd_red_press <= 2485) {
        mode = pump_pumping;
        hyd_red_press = static_cast<uint16_t>(hyd_red_press + 15);
    } else {
        mode = pump_idle;
        if (hyd_red_press >= 2515) {
            spend(15);
        } else {
            hyd_red_press = 2500;
        }
    }
}

void update() {
    if (ac26_bus_powered) dial_psi = hyd_red_press;
    run_up();
    show_position(graphics, hyd_red_pump_sel, {selector_off, selector_1, selector_2});
    watch_brakes();
    if (pump_runs()) {
        pump();
    } else {
        mode = pump_idle;
        fill_done = 0;
        // Without green the brakes draw on the accumulator.
        if (brake_latch == brake_applied && hyd_green_press < hyd_lost_at_or_below) {
            spend(50);
            brake_latch = brake_counted;
        }
    }
    const bool lit = (mode == pump_bleeding && hyd_red_press < 2000) || (mode == pump_pumping && hyd_red_press < 2500);
    show(graphics, pump_light, bus_pp11_ess_powered && lit);
}

constinit MouseArea areas[] = {
    areas_open(),
    area(14, 100, 26, 30, cursor_up, mouse_left, switch_click<hyd_red_pump_sel, 1>),
    hand_area(40, 100, 26, 30, switch_click<hyd_red_pump_sel, 0>),
    area(66, 100, 26, 30, cursor_down, mouse_left, switch_click<hyd_red_pump_sel, 2>),
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE_WITH_STATE(hydrau_redpress, on_update<update>, areas)

}  // namespace qerolint
