// The NAV 2 control panel.
#include "radios/frequency_panel.h"

namespace qerolint {
namespace {

#define PRIVATE_STATE(X) X(FrequencyWindow, window, {})
QEROLINT_PRIVATE_STATE(PRIVATE_STATE)

QEROLINT_GAUGE_ELEMENTS_NAMED(radios_nav2, frequency_element_names, background_image(),
                              QEROLINT_FREQUENCY_DRUMS(window, 10, 8));

void update() { decode_frequency(window, read_token<0x1B>()); }

constinit MouseArea areas[] = {
    areas_open(),
    QEROLINT_DUAL_KNOB(8, 36, 0x1006D, 0x1006C),     // whole MHz
    QEROLINT_DUAL_KNOB(44, 36, 0x1006F, 0x1006E),   // fraction
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE_WITH_STATE(radios_nav2, on_update<update>, areas)

}  // namespace qerolint
