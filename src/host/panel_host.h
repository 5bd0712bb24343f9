// The module's side of the host's panel services, and the simulator
// variables read through them.
#pragma once

#include <cstdint>

#include "host/exports.h"
#include "host/host.h"

namespace qerolint {

// The host's operation at `position`, as the type it has there. The host
// fills the table pointer before it calls anything; it is trusted.
template <typename Operation>
Operation host_operation(PanelHostPosition position) {
    return reinterpret_cast<Operation>(::ImportTable.panel_services.table->routine[position]);
}

// The element-list operations, on a gauge's root.
inline void host_element_list(PanelHostPosition operation, GaugeDescriptor& gauge) {
    host_operation<HostElementListOp>(operation)(gauge.elements[0]);
}

inline void host_element_list(PanelHostPosition operation, GaugeDescriptor& gauge, uint32_t value) {
    host_operation<HostElementListOpWithValue>(operation)(gauge.elements[0], value);
}

// Each a single call through the host's table, made where the gauge calls it.
[[gnu::always_inline]] inline int32_t toggle_panel_window(uint32_t window) {
    return host_operation<HostTogglePanelWindow>(host_toggle_panel_window)(window);
}

[[gnu::always_inline]] inline void send_key_event(uint32_t event, uint32_t param) {
    host_operation<HostSendKeyEvent>(host_send_key_event)(event, param);
}

[[gnu::always_inline]] inline void read_token_var(TokenVar& var) {
    host_operation<HostReadTokenVar>(host_read_token_var)(&var);
}

[[gnu::always_inline]] inline int32_t named_var_id(const char* name) {
    return host_operation<HostNamedVarId>(host_named_var_id)(name);
}

[[gnu::always_inline]] inline double get_named_var(int32_t id) {
    return host_operation<HostGetNamedVar>(host_get_named_var)(id);
}

[[gnu::always_inline]] inline void set_named_var(int32_t id, double value) {
    host_operation<HostSetNamedVar>(host_set_named_var)(id, value);
}

[[gnu::always_inline]] inline int32_t exec_calculator(const char* expression, double* result, int32_t* int_result) {
    return host_operation<HostExecCalculator>(host_exec_calculator)(expression, result, int_result, nullptr);
}

// One record per token, shared by every gauge that reads it: a gauge that
// reads without refreshing sees the last refresh by any gauge.
template <uint32_t Token>
inline constinit TokenVar token_var{Token, nullptr, 0, {0.0}, {0.0}};

template <uint32_t Token>
[[gnu::always_inline]] inline double read_token() {
    read_token_var(token_var<Token>);
    return token_var<Token>.value.as_double;
}

template <uint32_t Token>
[[gnu::always_inline]] inline int32_t read_token_int() {
    read_token_var(token_var<Token>);
    return token_var<Token>.value.as_int32;
}

// The value of the last refresh, without asking the host again.
template <uint32_t Token>
double last_token() {
    return token_var<Token>.value.as_double;
}

template <uint32_t Token>
int32_t last_token_int() {
    return token_var<Token>.value.as_int32;
}

// Named variables are looked up by name on every use.
double read_named_var(const char* name);
void write_named_var(const char* name, double value);

// The host's calculator, for the expressions whose result is a double.
double calculate(const char* expression);

}  // namespace qerolint
