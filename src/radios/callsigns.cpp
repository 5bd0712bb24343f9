// The cabin signs: EMERG EXIT, FASTEN BELTS / AFT DOOR OPEN ALLOWED and NO
// SMOKING. The belts and no-smoking signs chime in the cabin while the
// batteries hold a charge.
#include "electrical/electrical_state.h"
#include "frame/gauge.h"
#include "radios/radios_state.h"

namespace qerolint {
namespace {

enum : uint8_t { emerg_disarm = 0, emerg_arm = 1, emerg_on = 2 };
enum : uint8_t { signs_off = 0, signs_fasten_belts = 1, signs_aft_door = 2 };

QEROLINT_ELEMENT_NAMES(background, emerg_lever_up, emerg_lever_centre, emerg_lever_down, belts_lever_up,
                       belts_lever_centre, belts_lever_down, no_smoking_lever_up, no_smoking_lever_down);

QEROLINT_GAUGE_ELEMENTS(callsigns, background_image(),
                        icon(16, 28, Initially::hidden), icon(16, 43), icon(16, 58, Initially::hidden),
                        icon(111, 28, Initially::hidden), icon(111, 43), icon(111, 58, Initially::hidden),
                        icon(148, 29), icon(148, 50, Initially::hidden));

void update() {
    show_position(graphics, emerg_exit_sw, {emerg_lever_up, emerg_lever_centre, emerg_lever_down});
    show_position(graphics, cabin_signs_sw, {belts_lever_centre, belts_lever_down, belts_lever_up});
    show_position(graphics, no_smoking_sw, {no_smoking_lever_up, no_smoking_lever_down});
}

void chime(Sound sound) {
    if (batt_charge > 0) sound_play(sound, 0);
}

template <uint8_t Position>
int32_t QEROLINT_HOST_CALL set_cabin_signs(const Point*, uint32_t) {
    const uint8_t was = cabin_signs_sw;
    if (was == Position) return 0;
    select_position(cabin_signs_sw, Position);
    // Belts on, and belts off again, chime; the aft-door position does not.
    if (Position == signs_fasten_belts || (Position == signs_off && was == signs_fasten_belts)) chime(snd_hi);
    return 0;
}

template <uint8_t Position>
int32_t QEROLINT_HOST_CALL set_no_smoking(const Point*, uint32_t) {
    if (no_smoking_sw == Position) return 0;
    select_position(no_smoking_sw, Position);
    chime(snd_lo);
    return 0;
}

constinit MouseArea areas[] = {
    areas_open(),
    area(16, 28, 32, 15, cursor_down, mouse_left, switch_click<emerg_exit_sw, emerg_disarm>),
    area(16, 43, 32, 15, cursor_hand, mouse_left, switch_click<emerg_exit_sw, emerg_arm>),
    area(16, 58, 32, 15, cursor_up, mouse_left, switch_click<emerg_exit_sw, emerg_on>),
    area(111, 28, 32, 15, cursor_up, mouse_left, set_cabin_signs<signs_aft_door>),
    area(111, 43, 32, 15, cursor_down, mouse_left, set_cabin_signs<signs_off>),
    area(111, 58, 32, 15, cursor_up, mouse_left, set_cabin_signs<signs_fasten_belts>),
    area(148, 29, 32, 21, cursor_hand, mouse_left, set_no_smoking<0>),
    area(148, 50, 32, 21, cursor_hand, mouse_left, set_no_smoking<1>),
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE(callsigns, on_update<update>, areas)

}  // namespace qerolint
