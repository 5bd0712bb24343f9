#include "host/panel_host.h"

namespace qerolint {

double read_named_var(const char* name) { return get_named_var(named_var_id(name)); }

void write_named_var(const char* name, double value) { set_named_var(named_var_id(name), value); }

double calculate(const char* expression) {
    double result = 0.0;
    exec_calculator(expression, &result, nullptr);
    return result;
}

}  // namespace qerolint
