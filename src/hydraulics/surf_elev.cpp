// Elevator position indicator with the pitch-trim indicator.
#include "frame/gauge.h"
#include "hydraulics/surface_indicator.h"

namespace qerolint {
namespace {

#define PRIVATE_STATE(X)                 \
    X(double, elevator_shown, 0.0)       \
    X(double, trim_shown, 8.0)
QEROLINT_PRIVATE_STATE(PRIVATE_STATE)

QEROLINT_ELEMENT_NAMES(background, needle_elevator, trim_mark);

inline constexpr DialMark elevator_dial[] = {{-12000.0, -48.0}, {0.0, 0.0}, {30000.0, 120.0}};

// The trim mark slides up and down its scale of 16 units, always at 1 across.
double QEROLINT_HOST_CALL trim_across(Element*) { return 1.0; }
double QEROLINT_HOST_CALL trim_along(Element*) { return trim_shown; }

QEROLINT_GAUGE_ELEMENTS(surf_elev, background_image(),
                        needle(56, 60, clamped_needle<elevator_shown, -12000, 30000>, elevator_dial),
                        moving_image(100, 12, trim_across, trim_along));

void update_trim() {
    const double trim = read_token<0x13e>();
    if (std::isnan(trim)) return;
    double shown = trim / 2000.0 + 8.0;
    if (read_named_var("TRIM_CORR") == 1.0) shown = std::fmin(shown + 1.5, 15.0);
    trim_shown = std::fmax(0.0, std::fmin(shown, 16.0));
}

void update() {
    const double elevator = read_token<0x13d>();
    follow_surface(elevator_shown, elevator, elevator >= 0.0 ? 1.875 : 0.75);
    update_trim();
}

constinit MouseArea areas[] = {surface_areas_open(), areas_close(), areas_end()};

}  // namespace

QEROLINT_GAUGE_WITH_STATE(surf_elev, on_update<update>, areas)

}  // namespace qerolint
