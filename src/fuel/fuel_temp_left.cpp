// The left FUEL TEMP gauge, -80 to 150 C. The fuel temperature follows
// engine 1's oil temperature.
#include "electrical/electrical_state.h"
#include "frame/gauge.h"
#include "fuel/fuel_gauge.h"
#include "fuel/fuel_state.h"

namespace qerolint {
namespace {

#define PRIVATE_STATE(X) X(double, shown_c, -80.0)
QEROLINT_PRIVATE_STATE(PRIVATE_STATE)

constexpr NeedlePoint dial[] = {{-80.0, -135.0}, {-70.0, -90.0}, {-50.0, -45.0}, {0.0, 0.0},
                                {50.0, 45.0},    {100.0, 90.0},  {150.0, 135.0}};

QEROLINT_ELEMENT_NAMES(background, needle_temp);
QEROLINT_GAUGE_ELEMENTS(fuel_temp_left, background_image(), needle(55, 55, clamped_needle<shown_c, -80, 150>, dial));

void update() {
    // Degrees Rankine to Celsius, divided by 1.5. What the host cannot
    // measure leaves the last value.
    const double celsius = (read_token<0x231>() - 491.67) * 0.55556 / 1.5;
    if (celsius == celsius) fuel_temp_left_c = static_cast<float>(limited(celsius, -1e6, 1e6));

    if (bus_pp11_ess_powered) {
        shown_c = chase(shown_c, fuel_temp_left_c, 20.0, 20.0);
    } else {
        shown_c = shown_c > -100.0 ? shown_c - 20.0 : -100.0;
    }
}

}  // namespace

QEROLINT_GAUGE_WITH_STATE(fuel_temp_left, on_update<update>, no_mouse_areas)

}  // namespace qerolint
