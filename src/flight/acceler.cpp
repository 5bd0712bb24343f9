// The accelerometer: the host's vertical acceleration in g.
#include <cmath>

#include "flight/instrument_helpers.h"
#include "frame/gauge.h"

namespace qerolint {
namespace {

#define PRIVATE_STATE(X) X(double, load_factor, 0.0)
QEROLINT_PRIVATE_STATE(PRIVATE_STATE)

constexpr DialMark g_scale[] = {{-1, -150}, {4, 150}};

QEROLINT_ELEMENT_NAMES(background, needle_element);
QEROLINT_GAUGE_ELEMENTS(acceler, background_image(), needle(50, 50, clamped_needle<load_factor, -1, 4>, g_scale));

void update() { take_if_number(load_factor, read_token<0x15f>() * 0.0016026); }

}  // namespace

QEROLINT_GAUGE_WITH_STATE(acceler, on_update<update>, no_mouse_areas)

}  // namespace qerolint
