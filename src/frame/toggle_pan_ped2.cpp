// The pedestal's own close button: it closes the ADF2 and COM2 window too.
#include "frame/panel_windows.h"

namespace qerolint {

QEROLINT_WINDOW_BUTTON(toggle_pan_ped2, "close pedestal panel", 0, 0, 115, 115, (window_keys<key_window_close, window_pedestal, window_adf2_com2>))

}  // namespace qerolint
