// The bench's built-in walk-throughs: the cold start (bench/cold_start.scn)
// and the tour of the cockpit's systems (bench/demo.scn).
#pragma once

#include <string_view>

namespace qerolint::bench {

inline constexpr std::string_view demo_scenario_name = "demo.scn";
std::string_view demo_scenario();
inline constexpr std::string_view cold_start_scenario_name = "cold_start.scn";
std::string_view cold_start_scenario();

}  // namespace qerolint::bench
