// HYD. GREEN: the main circuit, fed by both engine-driven pumps behind their
// shut-off valves; the circuit holds the higher pump pressure.
#include "frame/gauge.h"
#include "hydraulics/hydraulic_circuits.h"

namespace qerolint {
namespace {

#define PRIVATE_STATE(X)                 \
    X(uint8_t, pump1_overshoot, 0)       \
    X(uint8_t, pump2_overshoot, 0)       \
    X(uint16_t, dial_psi, 0)
QEROLINT_PRIVATE_STATE(PRIVATE_STATE)

QEROLINT_PRESSURE_PANEL_ELEMENTS(hydrau_greenpress, dial_psi, 48, 6, 56, 14, 64, 8, 56);

// A green pump needs its valve open and fluid above the pump cut-off.
bool delivering(int pump, uint8_t valve, uint8_t failed) {
    return valve == valve_open && engine_turns_pump(pump) && hyd_green_level >= 21 && !failed;
}

void update() {
    update_valves(graphics, hyd_green_valve1, hyd_green_shut_sw1, hyd_green_valve2, hyd_green_shut_sw2);
    update_engine_pump(hyd_green_pump1_press, pump1_overshoot,
                       delivering(1, hyd_green_valve1, hyd_green_pump1_failed));
    update_engine_pump(hyd_green_pump2_press, pump2_overshoot,
                       delivering(2, hyd_green_valve2, hyd_green_pump2_failed));
    hyd_green_press = hyd_green_pump1_press > hyd_green_pump2_press ? hyd_green_pump1_press : hyd_green_pump2_press;
    show_pump_flow_lights(graphics, hyd_green_pump1_press, hyd_green_pump2_press);
    dial_psi = ac26_bus_powered ? hyd_green_press : 0;
}

constinit MouseArea areas[] = {QEROLINT_SHUT_SWITCH_AREAS(hyd_green_shut_sw1, 8, hyd_green_shut_sw2, 56)};

}  // namespace

QEROLINT_GAUGE_WITH_STATE(hydrau_greenpress, on_update<update>, areas)

}  // namespace qerolint
