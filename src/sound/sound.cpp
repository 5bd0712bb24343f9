// Placeholder until the sound library lands: every sound fails to load.
#include "sound/sound.h"

namespace qerolint {

int32_t sound_init(uintptr_t) { return 1; }
Sound sound_load(const char*) { return nullptr; }
int32_t sound_play(Sound, int32_t) { return 1; }
int32_t sound_stop(Sound) { return 1; }
int32_t sound_set_volume(Sound, int32_t) { return 1; }
int32_t sound_release(Sound) { return 1; }
int32_t sound_shutdown() { return 1; }

}  // namespace qerolint
