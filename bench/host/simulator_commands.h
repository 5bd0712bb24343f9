// What the simulator accepts from the module: the key events the cockpit's
// systems send, with the parameters each may carry, and the panel windows the
// module switches. The monkey reports anything else the module sends.
#pragma once

#include <cstdint>
#include <span>

namespace qerolint::bench {

struct SimulatorCommand {
    uint32_t event;
    int32_t low;           // the parameter, read as a signed 32-bit integer, from low to high
    int32_t high;
    bool window;           // the parameter is a panel window, one of module_windows()
    const char* meaning;
};

std::span<const SimulatorCommand> simulator_commands();
// Null for an event the module has no business sending.
const SimulatorCommand* find_simulator_command(uint32_t event);

// The panel windows the module opens, closes and toggles.
std::span<const uint32_t> module_windows();
bool is_module_window(uint32_t window);

}  // namespace qerolint::bench
