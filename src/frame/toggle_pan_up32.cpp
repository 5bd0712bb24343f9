// The Upper3 panel's own close button.
#include "frame/panel_windows.h"

namespace qerolint {

QEROLINT_WINDOW_BUTTON(toggle_pan_up32, "close Upper3 panel", 0, 0, 108, 108, toggle_window<window_upper3>)

}  // namespace qerolint
