// The night overlay of the wide panel: refreshes the autopilot window.
#include "frame/panel_lighting.h"

namespace qerolint {
namespace {

QEROLINT_ELEMENT_NAMES(night_overlay);
QEROLINT_GAUGE_ELEMENTS(panelnight_w, background_image(Initially::hidden));

void update() { show(graphics, night_overlay, step_panel_lights<window_autopilot>()); }

}  // namespace

QEROLINT_GAUGE(panelnight_w, on_update<update>, no_mouse_areas)

}  // namespace qerolint
