// A looped sound that follows a condition.
#pragma once

#include <cstdint>

#include "sound/sound.h"

namespace qerolint {

// Starts the loop once when the condition begins to hold and stops it once
// when it ends. `looping` remembers which; its owner ends the loop when the
// panels close (kill), so that reinstalled panels start it again.
inline void loop_while(Sound sound, bool condition, uint8_t& looping) {
    if (condition == (looping != 0)) return;
    looping = condition ? 1 : 0;
    if (condition) {
        sound_play(sound, 1);
    } else {
        sound_stop(sound);
    }
}

}  // namespace qerolint
