// The standby compass: the card turns with the magnetic heading; a click on
// the face sends the host's two compass events in turn.
#include "flight/flight_state.h"
#include "frame/gauge.h"

namespace qerolint {
namespace {

// The card is a strip that slides by 360 less the heading; a heading off
// the card leaves it at 0.
double QEROLINT_HOST_CALL card_offset(Element*) {
    const double heading = read_token<0x53>();
    return heading >= 0.0 && heading <= 360.0 ? 360.0 - heading : 0.0;
}

QEROLINT_ELEMENT_NAMES(background, card);
QEROLINT_GAUGE_ELEMENTS(compass, background_image(), moving_image(10, 30, card_offset, no_offset));

int32_t QEROLINT_HOST_CALL click_face(const Point*, uint32_t) {
    if (compass_toggle != 1) {
        send_key_event(0x103d1, 0);
        compass_toggle = 1;
    } else {
        send_key_event(0x103d2, 0);
        compass_toggle = 0;
    }
    return 0;
}

constinit MouseArea areas[] = {areas_open(), hand_area(0, 0, 118, 118, click_face), areas_close(), areas_end()};

}  // namespace

QEROLINT_GAUGE(compass, idle_callback, areas)

}  // namespace qerolint
