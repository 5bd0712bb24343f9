// The gear indicator window button.
#include "frame/panel_windows.h"

namespace qerolint {

QEROLINT_WINDOW_BUTTON(toggle_pan_gear, "display/hide gear ind. panel", 0, 0, 80, 70, toggle_window<window_gear>)

}  // namespace qerolint
