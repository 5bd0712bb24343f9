// HYD YELLOW: the two electric servo back-up pumps started from the servo
// controls panel. With green lost they run on a pressure switch, cycling
// between 2000 and about 2480 psi.
#include "electrical/electrical_state.h"
#include "frame/gauge.h"
#include "hydraulics/hydraulic_circuits.h"
#include "hydraulics/hydraulics_state.h"

namespace qerolint {
namespace {

enum : uint8_t { pump_idle = 0, pump_pumping = 1, pump_bleeding = 2 };

#define PRIVATE_STATE(X)                 \
    X(uint8_t, pump1_settled, 0)         \
    X(uint8_t, pump2_settled, 0)         \
    X(uint8_t, pump1_mode, 0)            \
    X(uint8_t, pump2_mode, 0)            \
    X(uint8_t, panel_selector, 1)        \
    X(uint16_t, dial_psi, 0)
QEROLINT_PRIVATE_STATE(PRIVATE_STATE)

QEROLINT_ELEMENT_NAMES(background, needle_pressure, pump_light, selector_left, selector_right);
QEROLINT_GAUGE_ELEMENTS(hydrau_yellowpress, background_image(),
                        needle(53, 44, pressure_needle<dial_psi>, pressure_dial),
                        icon(40, 88, Initially::hidden),
                        icon(24, 108), icon(60, 108, Initially::hidden));

struct YellowPump {
    const uint8_t& state;
    uint16_t& pressure;
    const uint16_t& level;
    const uint8_t& failed;
    uint8_t& settled;
    uint8_t& mode;
    uint8_t off_position;   // the YELLOW SELECTOR's OFF on this pump's side
};

constexpr uint8_t yellow_running = 1;

void run(const YellowPump& pump) {
    if (pump.pressure <= 2470 && !pump.settled) {
        pump.mode = pump_pumping;
        pump.pressure = static_cast<uint16_t>(pump.pressure + 30);
    } else if (hyd_green_press >= hyd_lost_at_or_below) {
        pump.pressure = 2500;
    } else if (pump.pressure < 2005) {
        pump.mode = pump_pumping;
        pump.pressure = 2000;
        pump.settled = 0;
    } else {
        pump.mode = pump_bleeding;
        pump.pressure = static_cast<uint16_t>(pump.pressure - 5);
        pump.settled = 1;
    }
}

// Stopped with green lost, the circuit bleeds down; with the selector at
// this side's OFF a check valve keeps 500 psi in it.
void stop(const YellowPump& pump) {
    pump.mode = pump_idle;
    if (hyd_green_press >= hyd_lost_at_or_below) return;
    if (yellow_selector == pump.off_position) {
        if (pump.pressure >= 515) {
            pump.pressure = static_cast<uint16_t>(pump.pressure - 15);
        } else {
            pump.pressure = pump.pressure >= 485 ? 500 : 0;
            pump.settled = 0;
        }
    } else if (pump.pressure < 15) {
        pump.pressure = 0;
        pump.settled = 0;
    } else {
        pump.pressure = static_cast<uint16_t>(pump.pressure - 15);
    }
}

void update_pump(const YellowPump& pump) {
    if (pump.state == yellow_running && pump.level > 19 && !pump.failed) {
        run(pump);
    } else {
        stop(pump);
    }
}

void update() {
    update_pump({yellow_pump1_state, hyd_yellow1_press, hyd_yellow1_level, hyd_yellow_pump1_failed, pump1_settled,
                 pump1_mode, 3});
    update_pump({yellow_pump2_state, hyd_yellow2_press, hyd_yellow2_level, hyd_yellow_pump2_failed, pump2_settled,
                 pump2_mode, 1});
    hyd_yellow_press = hyd_yellow2_press != 0 ? hyd_yellow2_press : hyd_yellow1_press;
    dial_psi = hyd_yellow_press;
    const bool pumping = pump1_mode == pump_pumping || pump2_mode == pump_pumping;
    show(graphics, pump_light, bus_stby_batt_powered && hyd_yellow_press < 2500 && pumping);
    show(graphics, selector_right, panel_selector == 2);
    show(graphics, selector_left, panel_selector != 2);
}

constinit MouseArea areas[] = {
    areas_open(),
    hand_area(14, 100, 39, 30, switch_click<panel_selector, 1>),
    hand_area(53, 100, 39, 30, switch_click<panel_selector, 2>),
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE_WITH_STATE(hydrau_yellowpress, on_update<update>, areas)

}  // namespace qerolint
