// The engine-1 EPR indicator with its EPR index.
#include "engines/engines_state.h"
#include "engines/epr.h"

namespace qerolint {
namespace {

#define PRIVATE_STATE(X)                    \
    X(double, epr_target, 0.0)              \
    X(double, epr_index, 200.0)
QEROLINT_PRIVATE_STATE(PRIVATE_STATE)

// The drums start on the index's digits.
double drum_shown[3] = {2.0, 0.0, 0.0};

void restore_drums() {
    drum_shown[0] = 2.0;
    drum_shown[1] = 0.0;
    drum_shown[2] = 0.0;
}

QEROLINT_GAUGE_ELEMENTS_NAMED(epr1, epr_element_names, background_image(),
                              meter_needle<epr1_needle, 0, 250, 270>(54, 54),
                              meter_needle<epr_index, 100, 250, 270>(54, 54),
                              moving_image(34, 80, drum_column, drum_position<drum_shown, 0>),
                              moving_image(48, 80, drum_column, drum_position<drum_shown, 1>),
                              moving_image(62, 80, drum_column, drum_position<drum_shown, 2>));

constexpr EprIndicator indicator{epr1_needle, epr_target, epr_index, drum_shown, "Turbine_EPR_1"};

void update() { update_epr(indicator); }

constinit MouseArea areas[] = {
    areas_open(),
    area(34, 96, 20, 12, cursor_down, mouse_left_repeat, lower_index<epr_index>),
    area(56, 96, 20, 12, cursor_up, mouse_left_repeat, raise_index<epr_index>),
    areas_close(),
};

}  // namespace

QEROLINT_GAUGE_DESCRIPTOR(epr1, graphics, graphics_element_names, on_update<update>, areas)
void restore_epr1() {
    restore_elements(graphics);
    restore_private_state();
    restore_drums();
}

}  // namespace qerolint
