// The ADF 1 control panel, which also switches the host's ADF identifier
// audio.
#include "electrical/electrical_state.h"
#include "radios/adf_panel.h"

namespace qerolint {
namespace {

#define PRIVATE_STATE(X) X(AdfWindow, window, {})
QEROLINT_PRIVATE_STATE(PRIVATE_STATE)

constexpr AdfPanel panel{"(A:Adf active frequency:1,Kilohertz)",
                         {0x10070, 0x10071, 0x10072, 0x1039E},
                         {0x10082, 0x10083, 0x10084, 0x1039D},
                         adf1_tenths_mode, adf1_on_sw, adf1_sharp_sw,
                         adf1_tenths_request, adf1_tenths_shown, adf1_tenths_time};

QEROLINT_GAUGE_ELEMENTS_NAMED(radios_adf1, adf1_element_names, background_image(), QEROLINT_ADF_DRUMS(window, 62, 6),
                              icon(162, 24), icon(162, 37, Initially::hidden), icon(162, 54),
                              icon(162, 67, Initially::hidden));

void update_identifier_audio() {
    constexpr uint32_t audio_on = 0x10131;
    constexpr uint32_t audio_off = 0x1012C;
    const bool heard = read_token<0x370>() == 1.0;
    if (adf1_on_sw && bus_radionav1_powered) {
        if (!heard) send_key_event(audio_on, 0);
    } else if (heard) {
        send_key_event(audio_off, 0);
    }
}

void update() {
    update_adf_panel(panel, window);
    update_identifier_audio();
    show_adf_panel(graphics, panel);
}

constinit MouseArea areas[] = {
    areas_open(),
    QEROLINT_ADF_AREAS(panel, adf1_on_sw, adf1_sharp_sw),
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE_WITH_STATE(radios_adf1, on_update<update>, areas)

}  // namespace qerolint
