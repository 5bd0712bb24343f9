// The Upper3 window button.
#include "frame/panel_windows.h"

namespace qerolint {

QEROLINT_WINDOW_BUTTON(toggle_pan_up3, "display/hide Upper3 panel", 0, 0, 85, 70, toggle_window<window_upper3>)

}  // namespace qerolint
