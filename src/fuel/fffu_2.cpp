// Fuel flow and fuel used of engine 2; fffu_1 counts the fuel used.
#include "electrical/electrical_state.h"
#include "frame/gauge.h"
#include "fuel/fuel_flow.h"
#include "fuel/fuel_gauge.h"
#include "fuel/fuel_state.h"

namespace qerolint {
namespace {

double QEROLINT_HOST_CALL flow_needle(Element*) {
    return move_flow_needle(fuel_flow_right_shown, read_token<0x291>());
}

QEROLINT_FLOW_ELEMENTS(fffu_2, flow_needle, fuel_used_right_kg);

void update() {
    if (bus_pp11_ess_powered && fuel_used_reset_right) {
        fuel_used_right_kg = 0.0;
        fuel_used_reset_right = 0;
    }
}

constinit MouseArea areas[] = {areas_open_with_help(flow_help_id), areas_close(), areas_end()};

}  // namespace

QEROLINT_GAUGE(fffu_2, on_update<update>, areas)

}  // namespace qerolint
