// Module-wide state, declared once.
//
// Each subsystem's state header lists its variables as an X-macro of
// X(type, name, initial value). From that one list come the declarations
// (QEROLINT_DECLARE_STATE, in the header), the definitions, the name table the
// bench reads and the restore of initial values (all in state_table.cpp).
//
// Gauge-private state lives in the gauge's own file as the same kind of list,
// expanded with QEROLINT_PRIVATE_STATE: it gets static storage and a
// restore_private_state() that QEROLINT_GAUGE_WITH_STATE calls.
#pragma once

#include <cstdint>

namespace qerolint {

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
