// The sound device under the sound library, shaped after DirectSound 8: one
// device, static buffers filled once through a lock that may hand back two
// regions, play once or looping, stop without rewinding, attenuation in
// hundredths of a decibel. sound_device_win32.cpp drives DirectSound;
// sound_device_posix.cpp is the Linux stand-in the bench observes.
//
// Each back end defines SoundDevice and SoundBuffer. Null means failure
// throughout; no function here is called with a null device or buffer.
#pragma once

#include <cstddef>
#include <cstdint>

#include "sound/sound.h"
#include "sound/wav.h"

namespace qerolint {

struct SoundDevice;

// Static buffer with volume, pan and frequency control and current-position
// reporting: the flags DirectSound is asked for.
inline constexpr uint32_t sound_buffer_flags = 0x000100E2;
inline constexpr uint32_t sound_play_looping = 1;   // play flags
// Buffers a device holds at once: the 23 cockpit sounds and room to spare.
inline constexpr std::size_t sound_buffer_slots = 32;

// The default output device, cooperative level normal on the active window.
SoundDevice* sound_device_open();
// Releases the device and every buffer still created on it.
void sound_device_close(SoundDevice* device);

// A buffer of `bytes` bytes of `format` samples, labelled with the name it
// was loaded under (the stand-in shows it; DirectSound ignores it).
SoundBuffer* sound_buffer_create(SoundDevice* device, const char* name, const WaveFormat& format,
                                 uint32_t bytes);

// Where a lock lets the caller write; the second region is empty unless the
// lock wrapped around the buffer's end.
struct LockedRegions {
    void* first;
    uint32_t first_bytes;
    void* second;
    uint32_t second_bytes;
};

bool sound_buffer_lock(SoundBuffer* buffer, uint32_t offset, uint32_t bytes, LockedRegions& regions);
// `written` holds the regions with the byte counts actually written.
void sound_buffer_unlock(SoundBuffer* buffer, const LockedRegions& written);
// Locks the whole buffer, copies `bytes` of `data` across the regions without
// overrunning either, and unlocks. False when the lock failed. Shared by both
// back ends (sound.cpp).
bool sound_buffer_fill(SoundBuffer* buffer, const uint8_t* data, uint32_t bytes);

// Plays from the current position; a playing buffer keeps its position.
void sound_buffer_play(SoundBuffer* buffer, uint32_t flags);
// Stops where it is: the next play resumes there.
void sound_buffer_stop(SoundBuffer* buffer);
// Hundredths of a decibel, -10000..0.
void sound_buffer_set_volume(SoundBuffer* buffer, int32_t attenuation);
void sound_buffer_release(SoundBuffer* buffer);

}  // namespace qerolint
