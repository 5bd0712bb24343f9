// What `qerolint-bench gauges G` tells about one gauge: where its mouse areas
// are and what each does, and which element of its chain is which picture.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "host/module.h"

namespace qerolint::bench {

void list_gauge(const Module& module, int gauge, std::ostream& out);

// A demangled function name as a reader wants it: no namespaces, no return
// type, no parameter list ("switch_click<master_sw_pos, 2>").
std::string short_function_name(std::string name);

// The element names the module publishes for a gauge ("a, b ,c,"), one per
// element, trimmed.
std::vector<std::string> split_element_names(std::string_view names);

}  // namespace qerolint::bench
