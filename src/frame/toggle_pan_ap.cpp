// The autopilot window button.
#include "frame/panel_windows.h"

namespace qerolint {

QEROLINT_WINDOW_BUTTON(toggle_pan_ap, "display/hide autopilot only", 0, 0, 70, 70, toggle_window<window_autopilot>)

}  // namespace qerolint
