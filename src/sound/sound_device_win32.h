// The DirectSound back end's device and buffer: static slots holding
// DirectSound's interfaces. Shared with the Windows sound test, which asks
// the buffers what DirectSound made of the library's calls.
#pragma once

#include <windows.h>
#include <dsound.h>

namespace qerolint {

struct SoundDevice {
    IDirectSound8* direct_sound;
};

struct SoundBuffer {
    IDirectSoundBuffer* direct_sound_buffer;   // null while the slot is free
    bool stopped_part_way;                     // by a stop, not by reaching its end
};

}  // namespace qerolint
