// The fuel panel's night lighting: one overlay over the whole panel.
#include "frame/frame_state.h"
#include "frame/gauge.h"

namespace qerolint {
namespace {

QEROLINT_ELEMENT_NAMES(overlay);
QEROLINT_GAUGE_ELEMENTS(fuel_panlight, background_image(Initially::hidden));

void update() { show(graphics, overlay, panel_night_lit == 1); }

}  // namespace

QEROLINT_GAUGE(fuel_panlight, on_update<update>, no_mouse_areas)

}  // namespace qerolint
