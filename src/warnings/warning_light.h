// What every warning light shares with the master warning: its alarm slot and
// alarm number, raising the slot, clearing it once announced and gone, and
// the acknowledge click.
//
// A warning gauge's update is then a few lines:
//
//   const bool condition = ...;
//   show(graphics, light, update_warning_light(alarms::ice, condition, bus_pp31_powered != 0));
//
// and a light with an acknowledge area keeps a light state (light_dark,
// light_lit, light_acknowledged):
//
//   show(graphics, light, update_warning_light(alarms::fuel_level, fuellevel_warn, condition, powered));
//   int32_t acknowledge(const Point*, uint32_t) { acknowledge_warning(alarms::fuel_level, fuellevel_warn); return 0; }
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <type_traits>

#include "frame/frame_state.h"
#include "warnings/warnings_state.h"

namespace qerolint {

enum : uint8_t { alarm_quiet = 0, alarm_raised = 1, alarm_announced = 2 };

// A warning's slot and the number by which the master warning announces it.
struct AlarmSlot {
    uint8_t& slot;
    uint8_t number;
};

namespace alarms {
#define QEROLINT_ALARM_CONSTANT(unused, name, number) inline constexpr AlarmSlot name{alarm_##name, number};
QEROLINT_ALARM_SLOTS(QEROLINT_ALARM_CONSTANT, QEROLINT_ALARM_CONSTANT, unused)
#undef QEROLINT_ALARM_CONSTANT
}  // namespace alarms

// In the order the master warning takes them.
#define QEROLINT_ALARM_ENTRY(unused, name, number) alarms::name,
inline constexpr AlarmSlot alarms_in_number_order[] = {
    QEROLINT_ALARM_SLOTS(QEROLINT_ALARM_ENTRY, QEROLINT_ALARM_ENTRY, unused)};
#undef QEROLINT_ALARM_ENTRY

constexpr bool alarm_numbers_ascend() {
    for (std::size_t i = 1; i < std::size(alarms_in_number_order); ++i) {
        if (alarms_in_number_order[i].number < alarms_in_number_order[i - 1].number) return false;
    }
    return true;
}
static_assert(alarm_numbers_ascend(), "the master warning takes the slots in this order");

// A quiet slot becomes raised, for the master warning to announce.
void raise_alarm(const AlarmSlot& alarm);

// Frees the master warning for the next alarm if it is announcing this number.
void release_announcement(uint8_t number);

// An announced slot becomes quiet again and frees the master warning.
void clear_alarm(const AlarmSlot& alarm);

// The conventions of a light without an acknowledge area, each frame: the
// condition with its bus raises the slot and shows the light; once the
// condition is gone an announced slot is cleared. Returns whether the light
// shows.
bool update_warning_light(const AlarmSlot& alarm, bool condition, bool powered);

// The states of a light that can be acknowledged.
enum : uint8_t { light_dark = 0, light_lit = 1, light_acknowledged = 2 };

// The same for a light with an acknowledge area and its light state: an
// acknowledged light stays out, and raises nothing, while its condition
// persists, and its announced slot is cleared as soon as the light is not lit.
bool update_warning_light(const AlarmSlot& alarm, uint8_t& light, bool condition, bool powered);

// The acknowledge click: each given state that is lit (1) becomes
// acknowledged (2), and the master warning is freed if it announces this
// alarm. Pass the light state, and test latches where the light has them.
inline void acknowledge_state(uint8_t& state) {
    if (state == light_lit) state = light_acknowledged;
}

template <typename... States>
void acknowledge_warning(const AlarmSlot& alarm, States&... states) {
    static_assert((std::is_same_v<States, uint8_t> && ...));
    (acknowledge_state(states), ...);
    release_announcement(alarm.number);
}

}  // namespace qerolint
