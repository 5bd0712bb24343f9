// The pedestal window button.
#include "frame/panel_windows.h"

namespace qerolint {

QEROLINT_WINDOW_BUTTON(toggle_pan_ped, "display/hide pedestal panel", 0, 0, 70, 109, toggle_window<window_pedestal>)

}  // namespace qerolint
