// The second autopilot mode panel: the same controls on the same state; it
// draws the lamps from that state and rolls its own wheel picture.
#include <initializer_list>

#include "flight/ap_host.h"
#include "flight/ap_panel.h"
#include "frame/frame_state.h"

namespace qerolint {
namespace {

#define PRIVATE_STATE(X)                 \
    X(uint8_t, wheel_up_request, 0)      \
    X(uint8_t, wheel_dn_request, 0)      \
    X(uint8_t, wheel_running, 0)         \
    X(uint32_t, wheel_until, 0)
QEROLINT_PRIVATE_STATE(PRIVATE_STATE)

QEROLINT_GAUGE_ELEMENTS_NAMED(apseul, ap_panel_element_names, QEROLINT_AP_PANEL_ELEMENTS);

constexpr WheelTimer wheel{wheel_up_request, wheel_dn_request, wheel_running, wheel_until};

void update() {
    for (TokenVar* var : {&token_var<0x67>, &token_var<0x6C>, &token_var<0x6A>, &token_var<0x69>, &token_var<0x6F>,
                          &token_var<0x70>, &token_var<0x68>, &token_var<0x4F>, &token_var<0x6B>, &token_var<0x3C>,
                          &token_var<0x41>}) {
        read_token_var(*var);
    }
    const bool running = host_ap_on() && ap_available == 1;
    const bool altitude_channel = running && last_token<0x6C>() != 0.0;
    show(graphics, ap_lamp_engage, running);
    show(graphics, ap_lamp_hdg_sel, running && ap_hdg_sel != 0);
    show(graphics, ap_lamp_loc_hold, running && ap_nav_hold != 0);
    show(graphics, ap_lamp_loc_capt, running && ap_nav_capture != 0);
    show(graphics, ap_lamp_glide, running && ap_glide_path != 0);
    show(graphics, ap_lamp_alt_hold, altitude_channel && ap_alt_hold != 0);
    show(graphics, ap_lamp_alt_soft, altitude_channel && ap_alt_soft != 0);
    roll_wheel_picture(graphics, wheel);
    ap_click_flag = 0;
    show(graphics, ap_labels, panel_night_lit != 0);
}

constinit MouseArea areas[] = {QEROLINT_AP_PANEL_AREAS(wheel_dn_request, wheel_up_request)};

}  // namespace

QEROLINT_GAUGE_WITH_STATE(apseul, on_update<update>, areas)

}  // namespace qerolint
