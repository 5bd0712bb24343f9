// Defines every module-wide variable from its subsystem's list, the name
// table the tools read, and the restore of initial values.
#include "air/air_state.h"
#include "electrical/electrical_state.h"
#include "engines/engines_state.h"
#include "flight/flight_state.h"
#include "frame/frame_state.h"
#include "frame/gauge_info.h"
#include "frame/state.h"
#include "fuel/fuel_state.h"
#include "host/tooling.h"
#include "hydraulics/hydraulics_state.h"
#include "radios/radios_state.h"
#include "sound/sound_state.h"
#include "warnings/warnings_state.h"

// Every subsystem's state list, in table order of the subsystems.
#define ALL_STATE(X)     \
    SOUND_STATE(X)       \
    FRAME_STATE(X)       \
    ELECTRICAL_STATE(X)  \
    HYDRAULICS_STATE(X)  \
    ENGINES_STATE(X)     \
    FUEL_STATE(X)        \
    AIR_STATE(X)         \
    FLIGHT_STATE(X)      \
    RADIOS_STATE(X)      \
    WARNINGS_STATE(X)

#include <type_traits>

namespace qerolint {

#define QEROLINT_DEFINE_VAR(type, name, initial) type name = initial;
ALL_STATE(QEROLINT_DEFINE_VAR)
#undef QEROLINT_DEFINE_VAR

namespace {

// One function, not a specialisation per type: clang warns about a
// specialisation that no variable uses yet.
template <typename T>
constexpr QerolintStateType state_type_of() {
    if constexpr (std::is_same_v<T, uint8_t>) return qerolint_u8;
    else if constexpr (std::is_same_v<T, int8_t>) return qerolint_i8;
    else if constexpr (std::is_same_v<T, uint16_t>) return qerolint_u16;
    else if constexpr (std::is_same_v<T, int16_t>) return qerolint_i16;
    else if constexpr (std::is_same_v<T, uint32_t>) return qerolint_u32;
    else if constexpr (std::is_same_v<T, int32_t>) return qerolint_i32;
    else if constexpr (std::is_same_v<T, double>) return qerolint_f64;
    else if constexpr (std::is_same_v<T, float>) return qerolint_f32;
    else if constexpr (std::is_same_v<T, Sound>) return qerolint_sound;
    else static_assert(sizeof(T) == 0, "a state variable of a type the state table cannot name");
}

#define QEROLINT_STATE_ENTRY(type, name, initial) \
    {#name, state_type_of<type>(), static_cast<void*>(&name)},
const QerolintStateEntry state_entries[] = {ALL_STATE(QEROLINT_STATE_ENTRY)};
#undef QEROLINT_STATE_ENTRY

}  // namespace

void restore_initial_state() {
    ALL_STATE(QEROLINT_RESTORE_VAR)
#define QEROLINT_RESTORE_GAUGE(index, name, style, width) restore_##name();
    QEROLINT_GAUGE_TABLE(QEROLINT_RESTORE_GAUGE)
#undef QEROLINT_RESTORE_GAUGE
}

}  // namespace qerolint

#if !defined(_WIN32)
extern "C" {

QEROLINT_EXPORT const QerolintStateEntry* qerolint_state_table(size_t* count) {
    *count = sizeof(qerolint::state_entries) / sizeof(qerolint::state_entries[0]);
    return qerolint::state_entries;
}

QEROLINT_EXPORT void qerolint_restore_initial_state() { qerolint::restore_initial_state(); }

QEROLINT_EXPORT const char* qerolint_element_names(uint32_t index) {
#define QEROLINT_NAMES_ENTRY(index, name, style, width) &qerolint::gauge_element_names_##name,
    static const char* const* const names[] = {QEROLINT_GAUGE_TABLE(QEROLINT_NAMES_ENTRY)};
#undef QEROLINT_NAMES_ENTRY
    return index < sizeof(names) / sizeof(names[0]) ? *names[index] : nullptr;
}

}  // extern "C"
#endif
