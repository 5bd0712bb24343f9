// The VHF COMM 1 control panel.
#include "radios/frequency_panel.h"

namespace qerolint {
namespace {

#define PRIVATE_STATE(X) X(FrequencyWindow, window, {})
QEROLINT_PRIVATE_STATE(PRIVATE_STATE)

QEROLINT_GAUGE_ELEMENTS_NAMED(radios_com1, frequency_element_names, background_image(),
                              QEROLINT_FREQUENCY_DRUMS(window, 10, 8));

void update() { decode_frequency(window, read_token<0x17>()); }

constinit MouseArea areas[] = {
    areas_open(),
    QEROLINT_DUAL_KNOB(8, 36, 0x10065, 0x10064),     // whole MHz
    QEROLINT_DUAL_KNOB(55, 36, 0x10067, 0x10066),   // fraction
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE_WITH_STATE(radios_com1, on_update<update>, areas)

}  // namespace qerolint
