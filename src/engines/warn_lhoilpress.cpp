// The engine-1 low oil pressure light of the master warning panel; pushed,
// it acknowledges.
#include "engines/engines_state.h"
#include "engines/warn_oil_press.h"
#include "frame/gauge.h"
#include "host/panel_host.h"

namespace qerolint {
namespace {

#define PRIVATE_STATE(X) X(uint8_t, light_state, light_dark)
QEROLINT_PRIVATE_STATE(PRIVATE_STATE)

// The light is the background and its lit picture together.
QEROLINT_GAUGE_ELEMENTS_NAMED(warn_lhoilpress, warn_oil_press_element_names,
                              background_image(Initially::hidden), icon(0, 0, Initially::hidden));

constexpr OilPressureWarning warning{alarms::lh_oil_press, light_state, hp_cock_left_open, read_token<0x232>};

void update() {
    const bool lit = update_oil_pressure_warning(warning);
    show(graphics, warn_oil_press_background, lit);
    show(graphics, warn_oil_press_light, lit);
}

int32_t acknowledge(const Point*, uint32_t) {
    acknowledge_warning(alarms::lh_oil_press, light_state);
    return 0;
}

constinit MouseArea areas[] = {areas_open(), hand_area(0, 0, 80, 30, acknowledge), areas_close()};

}  // namespace

QEROLINT_GAUGE_WITH_STATE(warn_lhoilpress, on_update<update>, areas)

}  // namespace qerolint
