// The cold start a newcomer follows by mouse, read from the scenario that
// clicks it (tests/scenarios/cold_start_by_mouse.scn): each `#: TEXT` line
// is a step, told with the window (and its key) that places the gauge the
// step clicks first. The README's list and the viewer's overlay both come
// from here.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qerolint::bench {

struct ColdStartStep {
    std::string window;   // "**Fuel panel** (key F5)", "**Main panel**"; empty when the step clicks nothing
    std::string text;     // as the scenario's comment says it
};

std::vector<ColdStartStep> cold_start_steps(std::string_view scenario, std::string_view panel);
// "1. **Start choice** (key F7): COLD START", one line each.
std::string cold_start_list(const std::vector<ColdStartStep>& steps);

}  // namespace qerolint::bench
