// The second radio altimeter: the same controls; it shows what the first
// one's set decided.
#include "flight/radio_altimeter.h"

namespace qerolint {
namespace {

QEROLINT_GAUGE_ELEMENTS_NAMED(raltmini, radio_altimeter_element_names, QEROLINT_RADIO_ALTIMETER_ELEMENTS);

void update() { show_radio_altimeter_lamps(graphics); }

constinit MouseArea areas[] = {areas_open(), QEROLINT_RADIO_ALTIMETER_AREAS, areas_close(), areas_end()};

}  // namespace

QEROLINT_GAUGE(raltmini, on_update<update>, areas)

}  // namespace qerolint
