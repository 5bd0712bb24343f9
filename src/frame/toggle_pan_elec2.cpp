// The electrical panel's own close button.
#include "frame/panel_windows.h"

namespace qerolint {

QEROLINT_WINDOW_BUTTON(toggle_pan_elec2, "close electrical panel", 0, 0, 51, 136, toggle_window<window_electrical>)

}  // namespace qerolint
