// The ADF 2 control panel; its window area opens the second radio panel.
#include "radios/adf_panel.h"
#include "warnings/warnings_state.h"

namespace qerolint {
namespace {

// Each update refreshes the frequency window from the host, publishes its thousands face in
// adf2_thousands, then shows the tenths drum and switch positions. One more click area, below the
// knobs, toggles the second radio window.
#define PRIVATE_STATE(X) X(AdfWindow, window, {})
QEROLINT_PRIVATE_STATE(PRIVATE_STATE)

constexpr AdfPanel panel{"(A:Adf active frequency:2,Kilohertz)",
                         {0x103F0, 0x103F1, 0x103F2, 0x103FA},
                         {0x103F4, 0x103F5, 0x103F6, 0x103FB},
                         adf2_tenths_mode, adf2_on_sw, adf2_sharp_sw,
                         adf2_tenths_request, adf2_tenths_shown, adf2_tenths_time};

// The last icon is adf_window_marker, the extra name in adf2_element_names; the entries must keep
// the order of the element enum.
QEROLINT_GAUGE_ELEMENTS_NAMED(radios_adf2, adf2_element_names, background_image(), QEROLINT_ADF_DRUMS(window, 62, 6),
                              icon(162, 24), icon(162, 37, Initially::hidden), icon(162, 54),
                              icon(162, 67, Initially::hidden), icon(4, 60, Initially::hidden));

void update() {
    // This must precede the copy below, which takes the face the drum is heading for, not its
    // rolling position in shown[0].
    update_adf_panel(panel, window);
    // The small copy on the main panel shows the same thousands.
    adf2_thousands = window.target[0];
    show_adf_panel(graphics, panel);
    show(graphics, adf_window_marker, click_areas_visible != 0);
}

constinit MouseArea areas[] = {
    areas_open(),
    QEROLINT_ADF_AREAS(panel, adf2_on_sw, adf2_sharp_sw),
    hand_area(4, 60, 55, 55, toggle_second_radio_window),
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE_WITH_STATE(radios_adf2, on_update<update>, areas)

}  // namespace qerolint
