// Fuel flow and fuel used of engine 1. Its update counts the fuel used by
// both engines from the host's total fuel, one second at a time.
#include "electrical/electrical_state.h"
#include "engines/engines_state.h"
#include "frame/gauge.h"
#include "fuel/fuel_flow.h"
#include "fuel/fuel_gauge.h"
#include "fuel/fuel_state.h"

namespace qerolint {
namespace {

#define PRIVATE_STATE(X)                 \
    X(uint8_t, sampling, 0)              \
    X(double, window_end, 0.0)           \
    X(double, window_start_lb, 0.0)
QEROLINT_PRIVATE_STATE(PRIVATE_STATE)

double QEROLINT_HOST_CALL flow_needle(Element*) { return move_flow_needle(fuel_flow_left_shown, read_token<0x27E>()); }

QEROLINT_FLOW_ELEMENTS(fffu_1, flow_needle, fuel_used_left_kg);

constexpr double kg_per_lb = 0.453592;
constexpr double used_margin = 1.05;

void count_fuel_used() {
    const double flow1 = read_token<0x27E>();
    const double flow2 = read_token<0x291>();
    const double share1 = flow1 + flow2 > 0.0 ? limited(flow1 * 100.0 / (flow1 + flow2), 0.0, 100.0) : 0.0;

    const double now = read_token<0x25C>();
    const double total_lb = read_token<0x317>();
    if (!sampling) {
        window_end = std::trunc(limited(now + 1.0, -1e15, 1e15));
        window_start_lb = total_lb;
        sampling = 1;
        return;
    }
    if (!(now >= window_end)) return;
    sampling = 0;

    // A rise (refuelling) or a fall of more than 10 lb in a second (a new
    // load) is not burn; nor is anything the host could not measure.
    const double burn = window_start_lb - total_lb;
    if (!(burn >= 0.0 && burn <= 10.0)) return;
    const double burn1 = burn * share1 / 100.0;
    const double burn2 = burn - burn1;
    if (!(bus_dcgen_powered && ac26_bus_powered)) return;
    if (hp_cock_left_open) fuel_used_left_kg += burn1 * kg_per_lb * used_margin;
    if (hp_cock_right_open) fuel_used_right_kg += burn2 * kg_per_lb * used_margin;
}

void update() {
    count_fuel_used();
    if (bus_pp11_ess_powered && fuel_used_reset_left) fuel_used_left_kg = 0.0;
}

constinit MouseArea areas[] = {areas_open_with_help(flow_help_id), areas_close(), areas_end()};

}  // namespace

QEROLINT_GAUGE_WITH_STATE(fffu_1, on_update<update>, areas)

}  // namespace qerolint
