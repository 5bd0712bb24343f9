// The upper LEADING EDGE ANTI-ICE CONT. panel: the L.H. DUCT and R.H. DUCT
// temperature dials, 0 to 400 C; models the two duct temperatures.
#include "air/air_controls.h"
#include "air/air_state.h"
#include "electrical/electrical_state.h"
#include "frame/gauge.h"

namespace qerolint {
namespace {

#define PRIVATE_STATE(X)                \
    X(float, left_shown, 0.0f)          \
    X(float, right_shown, 0.0f)
QEROLINT_PRIVATE_STATE(PRIVATE_STATE)

constexpr uint8_t valve_full = 100;

constexpr DialMark duct_scale[] = {{0, -120}, {100, -60}, {200, 0}, {300, 60}, {400, 120}};

QEROLINT_ELEMENT_NAMES( background, left_needle, right_needle );
QEROLINT_GAUGE_ELEMENTS(anticelead_up, background_image(),
                        needle(56, 60, (clamped_needle<left_shown, 0, 400>), duct_scale),
                        needle(170, 60, (clamped_needle<right_shown, 0, 400>), duct_scale));

// Hot bleed air through a fully open valve heats both ducts up to 200 C.
void heat_duct(float& temp) { temp = temp < 199.0f ? temp + 0.25f : 200.0f; }

void update() {
    const bool powered = bus_pp11_ess_powered != 0;
    left_shown = powered ? static_cast<float>(limited(duct_temp_left_c, 0, 400)) : 0.0f;
    right_shown = powered ? static_cast<float>(limited(duct_temp_right_c, 0, 400)) : 0.0f;

    const double outside = read_token<0x155>();
    const bool hot_air = powered && ((bleed_n2_high_left && lead_edge_valve_left == valve_full) ||
                                     (bleed_n2_high_right && lead_edge_valve_right == valve_full));
    if (hot_air) {
        heat_duct(duct_temp_left_c);
        heat_duct(duct_temp_right_c);
    } else {
        settle_toward(duct_temp_left_c, outside, 0.01, 0.1);
        settle_toward(duct_temp_right_c, outside, 0.01, 0.1);
    }
}

}  // namespace

QEROLINT_GAUGE_WITH_STATE(anticelead_up, on_update<update>, no_mouse_areas)

}  // namespace qerolint
