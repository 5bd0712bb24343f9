// The emergency panel: L.G. EMERGENCY EXTENSION lever, FLAPS EMERGENCY
// OPERATION lever with its EMERGENCY/NORMAL T-handle, both worked by the red
// accumulator, and the flap hold that keeps the flap handle on the detent of
// the actual flaps whenever the flaps are not under normal hydraulic control.
#include "frame/gauge.h"
#include "hydraulics/hydraulic_circuits.h"
#include "hydraulics/hydraulics_state.h"

namespace qerolint {
namespace {

QEROLINT_ELEMENT_NAMES(background, gear_neutral, gear_pulled, flap_retraction, flap_hold, flap_extension,
                       t_handle_emergency, t_handle_normal);
QEROLINT_GAUGE_ELEMENTS(emerg_lev, background_image(),
                        icon(30, 20), icon(30, 70, Initially::hidden),
                        icon(240, 10, Initially::hidden), icon(240, 50), icon(240, 90, Initially::hidden),
                        icon(150, 20, Initially::hidden), icon(150, 70));

enum : uint8_t { gear_lever_neutral = 0, gear_lever_pulled = 1 };
enum : uint8_t { flap_lever_hold = 0, flap_lever_retraction = 1, flap_lever_extension = 2 };
enum : uint8_t { flap_selector_normal = 0, flap_selector_emergency = 1 };

constexpr uint32_t key_gear_down = 0x10220;
constexpr uint32_t key_flaps_up = 0x1003b;
constexpr uint32_t key_flaps_down = 0x10043;
constexpr uint32_t key_flaps_incr = 0x100de;
constexpr uint32_t key_flaps_decr = 0x100df;

// Flap angles and the handle detent each range is held at. The angles of the
// detents themselves (5, 10, 20, 32) belong to no range: there the handle is
// left where it is.
struct HoldBand {
    double from;
    bool from_included;
    double below;
    double detent_low;
    double detent_high;
};

constexpr HoldBand hold_bands[] = {
    {0.0, true, 3.0, 0.0, 0.0},
    {3.0, true, 5.0, 1820.0, 1821.0},
    {5.0, false, 8.0, 1820.0, 1821.0},
    {8.0, true, 10.0, 6553.0, 6554.0},
    {10.0, false, 15.0, 6553.0, 6554.0},
    {15.0, true, 20.0, 9830.0, 9831.0},
    {20.0, false, 26.0, 9830.0, 9831.0},
    {26.0, true, 32.0, 13107.0, 13108.0},
    {32.0, false, 39.0, 13107.0, 13108.0},
    {39.0, true, 45.0, 16384.0, 16384.0},
};

bool in_band(const HoldBand& band, double angle) {
    const bool above_from = band.from_included ? angle >= band.from : angle > band.from;
    return above_from && angle < band.below;
}

// The handle is moved toward its detent from whichever side it is on.
void hold_flaps() {
    const double angle = read_token<0x38b>();
    const double handle = read_token<0x148>();
    for (const HoldBand& band : hold_bands) {
        if (!in_band(band, angle)) continue;
        if (handle < band.detent_low) send_key_event(key_flaps_incr, 0);
        if (handle > band.detent_high) send_key_event(key_flaps_decr, 0);
        return;
    }
}

void update() {
    const bool flaps_off_normal_control =
        emerg_flap_selector == flap_selector_emergency || hyd_green_press < hyd_lost_at_or_below;
    if (emerg_flap_lever == flap_lever_hold && flaps_off_normal_control) hold_flaps();

    show_position(graphics, emerg_gear_lever, {gear_neutral, gear_pulled});
    show_position(graphics, emerg_flap_lever, {flap_hold, flap_retraction, flap_extension});
    show_position(graphics, emerg_flap_selector, {t_handle_normal, t_handle_emergency});
}

bool red_usable() { return hyd_red_press > hyd_red_usable_above; }

int32_t QEROLINT_HOST_CALL gear_lever_up(const Point*, uint32_t) {
    emerg_gear_lever = gear_lever_neutral;
    return 0;
}

int32_t QEROLINT_HOST_CALL gear_lever_pull(const Point*, uint32_t) {
    if (emerg_gear_lever == gear_lever_pulled) return 0;
    emerg_gear_lever = gear_lever_pulled;
    if (red_usable()) send_key_event(key_gear_down, 0);
    return 0;
}

int32_t QEROLINT_HOST_CALL toggle_t_handle(const Point*, uint32_t) {
    emerg_flap_selector = emerg_flap_selector == flap_selector_normal ? flap_selector_emergency : flap_selector_normal;
    return 0;
}

// The flap lever leaves HOLD only with the T-handle at EMERGENCY.
template <uint8_t Position, uint32_t Event>
int32_t QEROLINT_HOST_CALL flap_lever_move(const Point*, uint32_t) {
    if (emerg_flap_lever != flap_lever_hold || emerg_flap_selector != flap_selector_emergency) return 0;
    emerg_flap_lever = Position;
    if (red_usable()) send_key_event(Event, 0);
    return 0;
}

int32_t QEROLINT_HOST_CALL flap_lever_middle(const Point*, uint32_t) {
    if (emerg_flap_selector == flap_selector_normal) {
        emerg_flap_selector = flap_selector_emergency;
    } else {
        emerg_flap_lever = flap_lever_hold;
    }
    return 0;
}

constinit MouseArea areas[] = {
    areas_open(),
    hand_area(20, 0, 80, 50, gear_lever_up),
    hand_area(20, 50, 80, 50, gear_lever_pull),
    hand_area(140, 0, 60, 50, toggle_t_handle),
    hand_area(140, 50, 60, 50, toggle_t_handle),
    hand_area(230, 0, 90, 40, flap_lever_move<flap_lever_retraction, key_flaps_up>),
    hand_area(230, 40, 90, 40, flap_lever_middle),
    hand_area(230, 80, 90, 40, flap_lever_move<flap_lever_extension, key_flaps_down>),
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE(emerg_lev, on_update<update>, areas)

}  // namespace qerolint
