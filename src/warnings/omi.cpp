// Marker-beacon lamps. The same callback runs the master warning: it
// announces raised alarms one at a time with the gong, rings the fire bell
// and plays the air-conditioning flow sounds.
#include "air/air_state.h"
#include "electrical/electrical_state.h"
#include "engines/engines_state.h"
#include "frame/gauge.h"
#include "frame/numeric.h"
#include "sound/looped_sound.h"
#include "warnings/warning_light.h"
#include "warnings/warnings_state.h"

namespace qerolint {
namespace {

#define PRIVATE_STATE(X) X(uint8_t, fire_bell_looping, 0)
QEROLINT_PRIVATE_STATE(PRIVATE_STATE)

QEROLINT_ELEMENT_NAMES( background, outer_lamp, middle_lamp, inner_lamp );
QEROLINT_GAUGE_ELEMENTS(omi, background_image(), icon(8, 10, Initially::hidden), icon(36, 10, Initially::hidden),
                        icon(64, 10, Initially::hidden));

void show_marker_lamps() {
    const double marker = bus_pp41_powered ? read_token<0x162>() : 0.0;
    show(graphics, outer_lamp, marker == 1.0);
    show(graphics, middle_lamp, marker == 2.0);
    show(graphics, inner_lamp, marker == 3.0);
}

// At most one alarm per frame, the lowest number first, and none while
// another is being announced.
void announce_next_alarm() {
    if (!bus_pp11_ess_powered || alarm_current_id != 0) return;
    for (const AlarmSlot& alarm : alarms_in_number_order) {
        if (alarm.slot != alarm_raised) continue;
        sound_play(snd_gongmono, 0);
        alarm_current_id = alarm.number;
        // Slots sharing the number are announced by the same gong.
        for (const AlarmSlot& other : alarms_in_number_order) {
            if (other.number == alarm.number && other.slot == alarm_raised) other.slot = alarm_announced;
        }
        return;
    }
}

// Without the bus a raised fire alarm is dropped. The bell then follows the
// alarm with or without the bus: an alarm acknowledged just before the bus is
// lost must not leave it ringing unpowered.
void ring_fire_bell() {
    if (!bus_pp11_ess_powered && alarm_eng_fire == alarm_raised) alarm_eng_fire = alarm_quiet;
    loop_while(snd_sonnerie, alarm_eng_fire == alarm_raised, fire_bell_looping);
}

bool bleed_air_flows() {
    return (bleed_valve_left_pos == bleed_valve_fully_open && bleed_avail_left == 1) ||
           (bleed_valve_right_pos == bleed_valve_fully_open && bleed_avail_right == 1);
}

// Air that stops before the continuous sound is due leaves the sequence
// waiting: no closing sound, and the continuous sound at once when air flows
// again.
void play_air_conditioning_flow() {
    if (!bleed_air_flows()) {
        if (aircond_sound_state != aircond_running) return;
        sound_stop(snd_aircond);
        sound_play(snd_aircondsort, 0);
        aircond_sound_state = aircond_idle;
        return;
    }
    if (aircond_sound_state == aircond_idle) {
        aircond_sound_due = truncate_to<uint32_t>(read_token<0x1>() + 29);
        sound_play(snd_aircondent, 0);
        aircond_sound_state = aircond_waiting;
    } else if (aircond_sound_state == aircond_waiting && read_token<0x1>() >= aircond_sound_due) {
        sound_play(snd_aircond, 1);
        aircond_sound_state = aircond_running;
    }
}

void update() {
    show_marker_lamps();
    announce_next_alarm();
    ring_fire_bell();
    play_air_conditioning_flow();
}

void stop_fire_bell() { loop_while(snd_sonnerie, false, fire_bell_looping); }

}  // namespace

QEROLINT_GAUGE_WITH_STATE(omi, (on_update_and_kill<update, stop_fire_bell>), no_mouse_areas)

}  // namespace qerolint
