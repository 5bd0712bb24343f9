#include "warnings/warning_light.h"

namespace qerolint {

void raise_alarm(const AlarmSlot& alarm) {
    if (alarm.slot == alarm_quiet) alarm.slot = alarm_raised;
}

void release_announcement(uint8_t number) {
    if (alarm_current_id == number) alarm_current_id = 0;
}

void clear_alarm(const AlarmSlot& alarm) {
    if (alarm.slot != alarm_announced) return;
    alarm.slot = alarm_quiet;
    release_announcement(alarm.number);
}

bool update_warning_light(const AlarmSlot& alarm, bool condition, bool powered) {
    const bool shows = condition && powered;
    if (shows) raise_alarm(alarm);
    if (!condition) clear_alarm(alarm);
    return shows;
}

bool update_warning_light(const AlarmSlot& alarm, uint8_t& light, bool condition, bool powered) {
    if (!(condition && powered)) {
        light = light_dark;
    } else if (light != light_acknowledged) {
        light = light_lit;
        raise_alarm(alarm);
    }
    if (light != light_lit) clear_alarm(alarm);
    return light == light_lit;
}

}  // namespace qerolint
