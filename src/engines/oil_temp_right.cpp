// The engine-2 oil temperature indicator.
#include "engines/oil_temp.h"
#include "host/panel_host.h"

namespace qerolint {
namespace {

#define PRIVATE_STATE(X) X(double, oil_temp_shown, -100.0)
QEROLINT_PRIVATE_STATE(PRIVATE_STATE)

QEROLINT_GAUGE_ELEMENTS_NAMED(oil_temp_right, oil_temp_element_names, background_image(),
                              meter_needle<oil_temp_shown, -100, 200, 270>(55, 55));

constexpr OilTemperatureIndicator indicator{oil_temp_shown, read_token<0x23b>};

void update() { update_oil_temperature(indicator); }

constinit MouseArea areas[] = {areas_open_with_help(0xAB4F), areas_close()};

}  // namespace

QEROLINT_GAUGE_WITH_STATE(oil_temp_right, on_update<update>, areas)

}  // namespace qerolint
