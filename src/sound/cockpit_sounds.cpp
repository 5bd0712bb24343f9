#include "sound/sound_state.h"

namespace qerolint {

#define QEROLINT_SOUND_ENTRY(X, resource, suffix, attenuation) {resource, &snd_##suffix, &snd_vol_##suffix},
const CockpitSound cockpit_sounds[cockpit_sound_count] = {QEROLINT_COCKPIT_SOUNDS(QEROLINT_SOUND_ENTRY, _)};
#undef QEROLINT_SOUND_ENTRY

}  // namespace qerolint
