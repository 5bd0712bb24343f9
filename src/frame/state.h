// Module-wide state, declared once.
//
// Each subsystem's state header lists its variables as an X-macro of
// X(type, name, initial value). From that one list come the declarations
// (QEROLINT_DECLARE_STATE, in the header), the definitions, the name table the
// bench reads and the restore of initial values (all in state_table.cpp).
//
// Gauge-private state lives in the gauge's own file as the same kind of list,
// expanded with QEROLINT_PRIVATE_STATE: it gets static storage and a
// restore_private_state() that the gauge hands to QEROLINT_GAUGE.
#pragma once

#include <cstdint>

#include "sound/sound.h"

namespace qerolint {

enum class StateType : uint32_t { u8, i8, u16, i16, u32, i32, f64, sound, f32 };

template <typename T> constexpr StateType state_type_of();
template <> constexpr StateType state_type_of<uint8_t>() { return StateType::u8; }
template <> constexpr StateType state_type_of<int8_t>() { return StateType::i8; }
template <> constexpr StateType state_type_of<uint16_t>() { return StateType::u16; }
template <> constexpr StateType state_type_of<int16_t>() { return StateType::i16; }
template <> constexpr StateType state_type_of<uint32_t>() { return StateType::u32; }
template <> constexpr StateType state_type_of<int32_t>() { return StateType::i32; }
template <> constexpr StateType state_type_of<double>() { return StateType::f64; }
template <> constexpr StateType state_type_of<Sound>() { return StateType::sound; }
template <> constexpr StateType state_type_of<float>() { return StateType::f32; }

// Puts every module variable back to its initial value, element pictures too.
void restore_initial_state();

}  // namespace qerolint

#define QEROLINT_DECLARE_VAR(type, name, initial) extern type name;
#define QEROLINT_DECLARE_STATE(LIST) \
    namespace qerolint {             \
    LIST(QEROLINT_DECLARE_VAR)       \
    }

#define QEROLINT_DEFINE_PRIVATE_VAR(type, name, initial) type name = initial;
#define QEROLINT_RESTORE_VAR(type, name, initial) name = initial;
#define QEROLINT_PRIVATE_STATE(LIST)                                        \
    LIST(QEROLINT_DEFINE_PRIVATE_VAR)                                       \
    void restore_private_state() { LIST(QEROLINT_RESTORE_VAR) }
