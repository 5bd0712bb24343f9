// The small airspeed indicator: the same needles and bugs as the large one,
// acting on the same variables; its callback has nothing of its own to do.
#include "flight/airspeed.h"

namespace qerolint {
namespace {

QEROLINT_ELEMENT_NAMES(background, speed_needle, vmo_needle_element, low_bug_element, high_bug_element,
                       reference_bug_element);
QEROLINT_GAUGE_ELEMENTS(iasmini, background_image(), airspeed_needle(), vmo_needle(), low_bug(), high_bug(),
                        reference_bug());

constinit MouseArea areas[] = {areas_open(), QEROLINT_AIRSPEED_AREAS, areas_close(), areas_end()};

}  // namespace

QEROLINT_GAUGE(iasmini, idle_callback, areas)

}  // namespace qerolint
