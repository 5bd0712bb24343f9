#include "host/panel_host.h"

namespace qerolint {

int32_t toggle_panel_window(uint32_t window) {
    return host_operation<HostTogglePanelWindow>(host_toggle_panel_window)(window);
}

void send_key_event(uint32_t event, uint32_t param) {
    host_operation<HostSendKeyEvent>(host_send_key_event)(event, param);
}

void read_token_var(TokenVar& var) { host_operation<HostReadTokenVar>(host_read_token_var)(&var); }

int32_t named_var_id(const char* name) { return host_operation<HostNamedVarId>(host_named_var_id)(name); }

double get_named_var(int32_t id) { return host_operation<HostGetNamedVar>(host_get_named_var)(id); }

void set_named_var(int32_t id, double value) {
    host_operation<HostSetNamedVar>(host_set_named_var)(id, value);
}

int32_t exec_calculator(const char* expression, double* result, int32_t* int_result) {
    return host_operation<HostExecCalculator>(host_exec_calculator)(expression, result, int_result, nullptr);
}

double read_named_var(const char* name) { return get_named_var(named_var_id(name)); }

void write_named_var(const char* name, double value) { set_named_var(named_var_id(name), value); }

double calculate(const char* expression) {
    double result = 0.0;
    exec_calculator(expression, &result, nullptr);
    return result;
}

}  // namespace qerolint
