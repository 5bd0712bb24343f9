// Autopilot elevator servo indicator.
#include "frame/gauge.h"
#include "hydraulics/surface_indicator.h"

namespace qerolint {
namespace {

#define PRIVATE_STATE(X) X(double, shown, 0.0)
QEROLINT_PRIVATE_STATE(PRIVATE_STATE)

QEROLINT_ELEMENT_NAMES(background, needle_elevator);
inline constexpr DialMark elevator_servo_dial[] = {{-26.0, -19.0}, {0.0, 0.0}, {63.0, 45.0}};

QEROLINT_GAUGE_ELEMENTS(apsurf_elev, background_image(),
                        needle(18, 30, clamped_needle<shown, -26, 63>, elevator_servo_dial));

void update() { shown = autopilot_channel(read_token<0x67>(), read_token<0x30e>()); }

constinit MouseArea areas[] = {surface_areas_open(), areas_close(), areas_end()};

}  // namespace

QEROLINT_GAUGE_WITH_STATE(apsurf_elev, on_update<update>, areas)

}  // namespace qerolint
