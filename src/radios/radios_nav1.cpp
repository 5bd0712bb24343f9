// The NAV 1 control panel.
#include "radios/frequency_panel.h"

namespace qerolint {
namespace {

#define PRIVATE_STATE(X) X(FrequencyWindow, window, {})
QEROLINT_PRIVATE_STATE(PRIVATE_STATE)

QEROLINT_GAUGE_ELEMENTS_NAMED(radios_nav1, frequency_element_names, background_image(),
                              QEROLINT_FREQUENCY_DRUMS(window, 10, 8));

void update() { decode_frequency(window, read_token<0x18>()); }

constinit MouseArea areas[] = {
    areas_open(),
    QEROLINT_DUAL_KNOB(8, 36, 0x10069, 0x10068),     // whole MHz
    QEROLINT_DUAL_KNOB(55, 36, 0x1006B, 0x1006A),   // fraction
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE_WITH_STATE(radios_nav1, on_update<update>, areas)

}  // namespace qerolint
