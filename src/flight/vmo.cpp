// The overspeed warning: lamp and clacker above the maximum speed or Mach.
#include "electrical/electrical_state.h"
#include "flight/flight_state.h"
#include "frame/gauge.h"
#include "sound/looped_sound.h"

namespace qerolint {
namespace {

#define PRIVATE_STATE(X) X(uint8_t, clacker_looping, 0)
QEROLINT_PRIVATE_STATE(PRIVATE_STATE)

QEROLINT_ELEMENT_NAMES(background, lamp);
QEROLINT_GAUGE_ELEMENTS(vmo, background_image(), icon(2, 2, Initially::hidden));

void update() {
    const bool overspeed = read_token<0x3d>() >= 320.0 || read_token<0x40>() >= 15600.0;
    overspeed_warning = bus_pp11_ess_powered && overspeed ? 1 : 0;
    loop_while(snd_crecelle, overspeed_warning != 0, clacker_looping);
    show(graphics, lamp, overspeed_warning != 0);
}

void stop_clacker() { loop_while(snd_crecelle, false, clacker_looping); }

}  // namespace

QEROLINT_GAUGE_WITH_STATE(vmo, (on_update_and_kill<update, stop_clacker>), no_mouse_areas)

}  // namespace qerolint
