// The failures window button.
#include "frame/panel_windows.h"

namespace qerolint {

QEROLINT_WINDOW_BUTTON(toggle_pan_fail, "display/hide failures panel", 0, 0, 70, 61, (window_keys<key_window_toggle, window_failures>))

}  // namespace qerolint
