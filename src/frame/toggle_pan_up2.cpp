// The Upper2 window button.
#include "frame/panel_windows.h"

namespace qerolint {

QEROLINT_WINDOW_BUTTON(toggle_pan_up2, "display/hide Upper2 panel", 0, 0, 70, 70, toggle_window<window_upper2>)

}  // namespace qerolint
