// The cockpit sound library: one static buffer per sound, played once or
// looping, stopped without rewinding, attenuated in hundredths of a decibel.
// Every operation skips a null handle, so a sound that failed to load is
// simply silent.
#pragma once

#include <cstdint>

namespace qerolint {

struct SoundBuffer;               // the sound device's buffer
using Sound = SoundBuffer*;       // null when loading failed

inline constexpr int32_t sound_attenuation_min = -10000;   // silent
inline constexpr int32_t sound_attenuation_max = 0;        // full volume

// Remembers where resources are found and opens the sound device.
int32_t sound_init(uintptr_t module_instance);
// Loads one RIFF/WAVE sound by resource name, or from a file of that name.
Sound sound_load(const char* name);
int32_t sound_play(Sound sound, int32_t loop);
int32_t sound_stop(Sound sound);
int32_t sound_set_volume(Sound sound, int32_t attenuation);
int32_t sound_release(Sound sound);
int32_t sound_shutdown();

}  // namespace qerolint
