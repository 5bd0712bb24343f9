// The ICE detector light: detects icing from the aircraft's weight, a failed
// pitot system or a dead airspeed reading, and clears once anti-ice has run.
#include "air/air_state.h"
#include "electrical/electrical_state.h"
#include "frame/gauge.h"
#include "frame/numeric.h"

namespace qerolint {
namespace {

#define PRIVATE_STATE(X)                    \
    X(uint32_t, baseline_zero_fuel_lb, 0)   \
    X(uint32_t, baseline_fuel_lb, 0)        \
    X(uint32_t, latest_zero_fuel_lb, 0)     \
    X(uint8_t, baseline_taken, 0)           \
    X(uint8_t, accreting, 0)                \
    X(uint8_t, clearing, 0)                 \
    X(uint32_t, clearing_due_tick, 0)
QEROLINT_PRIVATE_STATE(PRIVATE_STATE)

constexpr uint32_t weight_margin_lb = 5;
constexpr double clearing_ticks = 400.0;

QEROLINT_ELEMENT_NAMES( background, ice_light );
QEROLINT_GAUGE_ELEMENTS(deice_eng_light, background_image(), icon(8, 61, Initially::hidden));

uint32_t weight_lb(const char* expression) {
    double unused = 0.0;
    int32_t pounds = 0;
    exec_calculator(expression, &unused, &pounds);
    return static_cast<uint32_t>(pounds);
}

// More than the margin above, without wrapping round.
bool above_by_margin(uint32_t value, uint32_t base) { return value > base && value - base > weight_margin_lb; }

// Ice shows as weight that is not fuel: the zero-fuel weight grows. Fuel taken
// on in the air takes a new baseline.
void watch_weight(uint32_t total, bool airborne) {
    if (!airborne) {
        accreting = 0;
        baseline_taken = 0;
        return;
    }
    const uint32_t fuel = weight_lb("(A:FUEL TOTAL QUANTITY WEIGHT,pounds)");
    if (!baseline_taken) {
        baseline_zero_fuel_lb = total - fuel;
        baseline_fuel_lb = fuel;
        baseline_taken = latest_zero_fuel_lb != 0 ? 1 : 0;
    }
    latest_zero_fuel_lb = total - fuel;
    accreting = above_by_margin(latest_zero_fuel_lb, baseline_zero_fuel_lb) ? 1 : 0;
    if (above_by_margin(fuel, baseline_fuel_lb)) baseline_taken = 0;
}

void update() {
    read_token<0xD>();
    const bool pitot_failed = read_token_int<0x11E>() == 1;
    const double tick = read_token<0x1>();
    const bool airborne = read_token<0x3C>() == 0.0;

    const uint32_t total = weight_lb("(A:TOTAL WEIGHT,pounds)");
    watch_weight(total, airborne);

    // Refreshed here rather than trusting another gauge to have done it: a
    // stale zero airspeed would read as ice.
    const bool airspeed_dead = read_token<0x3D>() == 0.0 && read_token<0x43>() != 1.0;
    ice_detected = (airborne && bus_pp31_powered && (accreting || pitot_failed || airspeed_dead)) ? 1 : 0;

    show(graphics, ice_light, bus_pp11_ess_powered && ice_detected);

    if (!clearing && ice_detected && (eng_antiice_valve_left == 100 || eng_antiice_valve_right == 100)) {
        clearing_due_tick = truncate_to<uint32_t>(tick + clearing_ticks);
        clearing = 1;
    }
    if (clearing && clearing_due_tick <= tick) {
        ice_detected = 0;
        clearing = 0;
    }
}

}  // namespace

QEROLINT_GAUGE_WITH_STATE(deice_eng_light, on_update<update>, no_mouse_areas)

}  // namespace qerolint
