// HYDRAULIC QUANTITY: green needle left, blue right. The green quantity moves
// with the gear (fluid stored in the jacks) and, with a leak, drains with
// each degree of flap travel.
#include "electrical/electrical_state.h"
#include "frame/gauge.h"
#include "frame/numeric.h"
#include "hydraulics/hydraulics_state.h"

namespace qerolint {
namespace {

#define PRIVATE_STATE(X)                 \
    X(uint32_t, reserve, 60)             \
    X(int32_t, flap_counter, 0)          \
    X(uint16_t, green_shown, 60)         \
    X(uint16_t, blue_shown, 60)
QEROLINT_PRIVATE_STATE(PRIVATE_STATE)

QEROLINT_ELEMENT_NAMES(background, needle_green, needle_blue);

inline constexpr DialMark quantity_dial[] = {{0.0, -60.0}, {70.0, 60.0}};

QEROLINT_GAUGE_ELEMENTS(hydrau_level, background_image(),
                        needle(30, 60, clamped_needle<green_shown, 0, 70>, quantity_dial),
                        needle(84, 60, clamped_needle<blue_shown, 0, 70>, quantity_dial));

constexpr uint16_t low_level = 15;
// The fluid a transiting gear gives back to the reservoir, per gear unit.
constexpr double transit_factor = 0.0001 * 83 * 0.1;

uint16_t level_in_transit(uint32_t base, double gear) {
    return static_cast<uint16_t>(base + truncate_to<uint32_t>(gear * transit_factor));
}

uint16_t level_without_leak(double gear) {
    if (hyd_green_level_fault) return low_level;
    if (gear < 3000.0) return 50;
    if (gear <= 12000.0) return level_in_transit(50, gear);
    return 60;
}

void drain_with_flaps() {
    const double flaps = read_token<0x38b>();
    if (flaps == 0.0) {
        flap_counter = 0;
    } else if (flap_counter + 1.0 < flaps) {
        reserve = reserve < 3 ? 0 : reserve - 3;
        flap_counter = truncate_to<int32_t>(flaps);
    }
}

uint16_t level_with_leak(double gear) {
    drain_with_flaps();
    if (read_token<0x146>() > 16000.0 || reserve < low_level) return low_level;
    if (gear < 3000.0) return static_cast<uint16_t>(reserve);
    if (reserve >= 50) return 60;
    // The same transit term as without the leak, on what is left.
    if (gear <= 12000.0) return level_in_transit(reserve, gear);
    return static_cast<uint16_t>(reserve + 10);
}

void update() {
    if (ac26_bus_powered) {
        green_shown = hyd_green_level;
        blue_shown = hyd_blue_level;
    }
    const double gear = read_token<0x14d>();
    if (hyd_green_leak) {
        hyd_green_level = level_with_leak(gear);
    } else {
        reserve = 60;
        hyd_green_level = level_without_leak(gear);
    }
}

}  // namespace

QEROLINT_GAUGE_WITH_STATE(hydrau_level, on_update<update>, no_mouse_areas)

}  // namespace qerolint
