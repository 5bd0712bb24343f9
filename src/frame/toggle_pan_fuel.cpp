// The fuel window button.
#include "frame/panel_windows.h"

namespace qerolint {

QEROLINT_WINDOW_BUTTON(toggle_pan_fuel, "display/hide fuel panel", 0, 0, 70, 70, toggle_window<window_fuel>)

}  // namespace qerolint
