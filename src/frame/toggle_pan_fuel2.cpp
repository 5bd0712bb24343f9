// The fuel panel's own close button.
#include "frame/panel_windows.h"

namespace qerolint {

QEROLINT_WINDOW_BUTTON(toggle_pan_fuel2, "close fuel panel", 0, 0, 70, 70, toggle_window<window_fuel>)

}  // namespace qerolint
