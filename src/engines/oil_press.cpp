// The oil pressure indicator: one dial, a needle per engine.
#include "electrical/electrical_state.h"
#include "engines/engine_gauges.h"
#include "host/panel_host.h"

namespace qerolint {
namespace {

#define PRIVATE_STATE(X)                  \
    X(double, oil_press1_shown, 0.0)      \
    X(double, oil_press2_shown, 0.0)
QEROLINT_PRIVATE_STATE(PRIVATE_STATE)

QEROLINT_ELEMENT_NAMES(background, engine1_needle, engine2_needle);
QEROLINT_GAUGE_ELEMENTS(oil_press, background_image(),
                        meter_needle<oil_press1_shown, 0, 10000, 270>(55, 55),
                        meter_needle<oil_press2_shown, 0, 10000, 270>(55, 55));

// The dial's scale: steep up to about 4037, flat above, the two pieces
// meeting there.
double dial_pressure(double host_pressure) {
    const double pressure = host_pressure <= 3670.0 ? host_pressure * 1.1 : host_pressure * 1.1 * 0.197 + 3241.94;
    return limited(pressure, 0.0, 10000.0);
}

// Unpowered, both needles stay where they stood.
void update() {
    if (!ac26_bus_powered) return;
    oil_press1_shown = dial_pressure(read_token<0x232>());
    oil_press2_shown = dial_pressure(read_token<0x23c>());
}

constinit MouseArea areas[] = {areas_open_with_help(0xAB4E), areas_close(), areas_end()};

}  // namespace

QEROLINT_GAUGE_WITH_STATE(oil_press, on_update<update>, areas)

}  // namespace qerolint
