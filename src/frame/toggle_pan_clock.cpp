// The clock window button.
#include "frame/panel_windows.h"

namespace qerolint {

QEROLINT_WINDOW_BUTTON(toggle_pan_clock, "display/hide clock", 0, 0, 70, 70, toggle_window<window_clock>)

}  // namespace qerolint
