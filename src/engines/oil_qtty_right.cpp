// The engine-2 oil quantity indicator.
#include "engines/engines_state.h"
#include "engines/oil_qtty.h"

namespace qerolint {
namespace {

#define PRIVATE_STATE(X)                 \
    X(double, oil_shown, 0.0)            \
    X(uint8_t, oil_test_phase, oil_test_idle)
QEROLINT_PRIVATE_STATE(PRIVATE_STATE)

QEROLINT_GAUGE_ELEMENTS_NAMED(oil_qtty_right, oil_qtty_element_names, background_image(),
                              meter_needle<oil_shown, 0, 18000, 270>(55, 55));

constexpr OilQuantityIndicator indicator{oil_shown, oil_qty_test_right, oil_test_phase};

void update() { update_oil_quantity(indicator); }

constinit MouseArea areas[] = {areas_open_with_help(0xA41A), areas_close()};

}  // namespace

QEROLINT_GAUGE_WITH_STATE(oil_qtty_right, on_update<update>, areas)

}  // namespace qerolint
