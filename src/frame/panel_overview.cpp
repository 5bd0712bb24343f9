// The overview map of the cockpit: hovering a zone highlights it, clicking it
// switches that zone's windows and, unless automatic opening is off, closes
// the map.
#include "flight/flight_state.h"
#include "frame/panel_windows.h"

namespace qerolint {
namespace {

QEROLINT_ELEMENT_NAMES(background, zone_1, zone_2, zone_3, zone_4, zone_5, zone_6, zone_7, zone_8);
QEROLINT_GAUGE_ELEMENTS(panel_overview, background_image(), icon(428, 71, Initially::hidden),
                        icon(349, 71, Initially::hidden), icon(208, 251, Initially::hidden),
                        icon(307, 251, Initially::hidden), icon(100, 251, Initially::hidden),
                        icon(184, 129, Initially::hidden), icon(184, 71, Initially::hidden),
                        icon(286, 220, Initially::hidden));

constexpr std::size_t zone_pictures[] = {zone_1, zone_2, zone_3, zone_4, zone_5, zone_6, zone_7, zone_8};

void update() {
    for (std::size_t zone = 1; zone <= 8; ++zone) show(graphics, zone_pictures[zone - 1], overview_hover == zone);
}

void close_overview_after_choice() {
    if (overview_state == overview_normal) send_key_event(key_window_close, window_overview);
    overview_hover = 0;
}

// Movement highlights the zone, a click toggles its windows.
template <uint8_t Zone, uint32_t... Windows>
int32_t QEROLINT_HOST_CALL zone(const Point*, uint32_t flags) {
    if (flags & mouse_left) {
        (send_key_event(key_window_toggle, Windows), ...);
        close_overview_after_choice();
    } else {
        overview_hover = Zone;
    }
    return 0;
}

int32_t QEROLINT_HOST_CALL elsewhere(const Point*, uint32_t) {
    overview_hover = 0;
    return 0;
}

template <uint32_t Window>
int32_t QEROLINT_HOST_CALL window_button(const Point*, uint32_t) {
    send_key_event(key_window_toggle, Window);
    close_overview_after_choice();
    return 0;
}

int32_t QEROLINT_HOST_CALL compass_button(const Point*, uint32_t) {
    if (compass_toggle != 1) {
        send_key_event(0x103D1, 0);
        compass_toggle = 1;
    } else {
        send_key_event(0x103D2, 0);
        compass_toggle = 0;
    }
    close_overview_after_choice();
    return 0;
}

int32_t QEROLINT_HOST_CALL close_button(const Point*, uint32_t) {
    send_key_event(key_window_close, window_overview);
    if (overview_state != overview_manual) overview_state = overview_normal;
    overview_hover = 0;
    return 0;
}

constexpr MouseArea zone_area(int32_t x, int32_t y, int32_t width, int32_t height, MouseHandler handler) {
    return area(x, y, width, height, cursor_hand, mouse_left_move, handler);
}

constexpr MouseArea plain_area(int32_t x, int32_t y, int32_t width, int32_t height) {
    return area(x, y, width, height, cursor_none, mouse_move, elsewhere);
}

constexpr MouseHandler zone_1_handler = zone<1, window_electrical>;
constexpr MouseHandler zone_2_handler = zone<2, window_hydraulic, window_servos>;
constexpr MouseHandler zone_3_handler = zone<3, window_pedestal>;
constexpr MouseHandler zone_5_handler = zone<5, window_tadg, window_battery>;

constinit MouseArea areas[] = {
    areas_open(),
    zone_area(428, 71, 111, 200, zone_1_handler),
    zone_area(349, 71, 79, 105, zone_2_handler),
    zone_area(353, 271, 94, 59, zone_2_handler),
    zone_area(214, 361, 93, 36, zone_2_handler),
    zone_area(208, 251, 45, 79, zone_3_handler),
    zone_area(253, 294, 33, 36, zone_3_handler),
    zone_area(286, 251, 21, 79, zone_3_handler),
    zone_area(253, 251, 33, 43, zone_3_handler),
    zone_area(307, 251, 46, 79, zone<4, window_fuel>),
    zone_area(100, 251, 108, 79, zone_5_handler),
    zone_area(184, 129, 165, 47, zone<6, window_upper2>),
    zone_area(184, 71, 165, 58, zone<7, window_upper3>),
    zone_area(286, 220, 67, 31, zone<8, window_gear>),
    plain_area(104, 0, 435, 71),
    plain_area(0, 53, 104, 198),
    plain_area(104, 71, 80, 180),
    plain_area(184, 176, 102, 75),
    plain_area(286, 176, 67, 44),
    plain_area(353, 330, 75, 95),
    plain_area(0, 251, 100, 199),
    plain_area(100, 330, 114, 67),
    plain_area(100, 397, 62, 53),
    plain_area(214, 330, 93, 31),
    plain_area(307, 330, 75, 67),
    plain_area(382, 330, 157, 120),
    plain_area(447, 271, 92, 59),
    hand_area(162, 397, 55, 53, window_button<window_clock>),
    hand_area(217, 397, 55, 53, compass_button),
    hand_area(272, 397, 55, 53, window_button<window_failures>),
    hand_area(327, 397, 55, 53, window_button<window_gps>),
    hand_area(0, 0, 52, 53, close_button),
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE(panel_overview, on_update<update>, areas)

}  // namespace qerolint
