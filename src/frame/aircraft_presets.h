// The aircraft states the start-up sequence and the failures panel preset:
// everything off, or everything ready with the engines starting.
#pragma once

namespace qerolint {

// What every cold preset shuts or sets.
void preset_cold_switches();

// The electrical, fuel and hydraulic switches of a ready aircraft, on ground
// power.
void preset_ready_switches();

// Starts engine 2, then engine 1 once engine 2 turns, on ground power.
// Returns true once both engines run (both N1 at 20 % or more).
bool start_engines();

}  // namespace qerolint
