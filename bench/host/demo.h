// The bench's built-in walk-through of the cockpit (bench/demo.scn).
#pragma once

#include <string_view>

namespace qerolint::bench {

inline constexpr std::string_view demo_scenario_name = "demo.scn";
std::string_view demo_scenario();

}  // namespace qerolint::bench
