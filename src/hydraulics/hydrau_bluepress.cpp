// HYD. BLUE: the second main circuit. Its pumps deliver whatever the valves
// say, so a pump pressing against a shut valve for half an hour fails.
#include "frame/gauge.h"
#include "hydraulics/hydraulic_circuits.h"

namespace qerolint {
namespace {

#define PRIVATE_STATE(X)                 \
    X(uint8_t, pump1_overshoot, 0)       \
    X(uint8_t, pump2_overshoot, 0)       \
    X(uint8_t, pump1_timer_armed, 0)     \
    X(uint8_t, pump2_timer_armed, 0)     \
    X(double, pump1_deadline, 0.0)       \
    X(double, pump2_deadline, 0.0)       \
    X(uint16_t, dial_psi, 0)
QEROLINT_PRIVATE_STATE(PRIVATE_STATE)

QEROLINT_PRESSURE_PANEL_ELEMENTS(hydrau_bluepress, dial_psi, 52, 8, 62, 16, 70, 10, 62);

// Thirty minutes of the host's 18 ticks a second.
constexpr double dead_heading_ticks = 32400.0;

bool delivering(int pump, uint8_t failed) {
    return engine_turns_pump(pump) && hyd_blue_level >= 20 && !failed;
}

void watch_dead_heading(uint16_t pressure, uint8_t valve, uint8_t& armed, double& deadline, uint8_t& failed,
                        double tick) {
    if (pressure == 0 || (valve == valve_open)) {
        armed = 0;
    } else if (valve == valve_shut && !armed) {
        deadline = tick + dead_heading_ticks;
        armed = 1;
    } else if (valve == valve_shut && tick >= deadline) {
        failed = 1;
        armed = 0;
    }
}

void update_circuit_pressure() {
    if (hyd_blue_pump1_press >= hyd_blue_pump2_press && hyd_blue_valve1 == valve_open) {
        hyd_blue_press = hyd_blue_pump1_press;
    } else if (hyd_blue_valve2 == valve_open) {
        hyd_blue_press = hyd_blue_pump2_press;
    } else {
        hyd_blue_press = hyd_blue_press < 15 ? 0 : static_cast<uint16_t>(hyd_blue_press - 15);
    }
}

void update() {
    update_valves(graphics, hyd_blue_valve1, hyd_blue_shut_sw1, hyd_blue_valve2, hyd_blue_shut_sw2);
    update_engine_pump(hyd_blue_pump1_press, pump1_overshoot, delivering(1, hyd_blue_pump1_failed));
    update_engine_pump(hyd_blue_pump2_press, pump2_overshoot, delivering(2, hyd_blue_pump2_failed));
    const double tick = read_token<0x1>();
    watch_dead_heading(hyd_blue_pump1_press, hyd_blue_valve1, pump1_timer_armed, pump1_deadline,
                       hyd_blue_pump1_failed, tick);
    watch_dead_heading(hyd_blue_pump2_press, hyd_blue_valve2, pump2_timer_armed, pump2_deadline,
                       hyd_blue_pump2_failed, tick);
    update_circuit_pressure();
    show_pump_flow_lights(graphics, hyd_blue_pump1_press, hyd_blue_pump2_press);
    dial_psi = ac26_bus_powered ? hyd_blue_press : 0;
}

constinit MouseArea areas[] = {QEROLINT_SHUT_SWITCH_AREAS(hyd_blue_shut_sw1, 10, hyd_blue_shut_sw2, 62)};

}  // namespace

QEROLINT_GAUGE_WITH_STATE(hydrau_bluepress, on_update<update>, areas)

}  // namespace qerolint
