// The start-up sequence: every window opens, the start choice is offered,
// then the chosen start is applied for eight frames and the windows close.
#pragma once

namespace qerolint {

// Once per frame, after the engine 2 fire logic.
void run_startup_sequence();

}  // namespace qerolint
