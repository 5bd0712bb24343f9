// The second HSI: the same knobs acting on the same state; it draws what the
// main HSI computed.
#include "flight/hsi_display.h"

namespace qerolint {
namespace {

QEROLINT_GAUGE_ELEMENTS_NAMED(hsimini, hsi_element_names, QEROLINT_HSI_ELEMENTS);

void update() { show_hsi(graphics); }

constinit MouseArea areas[] = {QEROLINT_HSI_AREAS};

}  // namespace

QEROLINT_GAUGE(hsimini, on_update<update>, areas)

}  // namespace qerolint
