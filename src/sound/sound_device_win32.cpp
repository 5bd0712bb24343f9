// The sound device on DirectSound 8. The module allocates nothing itself:
// the device and its buffers sit in static slots.
#include "sound/sound_device_win32.h"

#include "sound/sound_device.h"

namespace qerolint {
namespace {

#if !defined(_WIN64)
static_assert(sizeof(DSBUFFERDESC) == 36, "the buffer description of the 32-bit interface");
#endif
static_assert(sizeof(WAVEFORMATEX) == 18);

SoundDevice device{};
SoundBuffer slots[sound_buffer_slots];

WAVEFORMATEX wave_format_of(const WaveFormat& format) {
    WAVEFORMATEX wave{};
    wave.wFormatTag = format.format_tag;
    wave.nChannels = format.channels;
    wave.nSamplesPerSec = format.sample_rate;
    wave.nAvgBytesPerSec = format.avg_bytes_per_second;
    wave.nBlockAlign = format.block_align;
    wave.wBitsPerSample = format.bits_per_sample;
    wave.cbSize = 0;
    return wave;
}

bool is_playing(IDirectSoundBuffer* buffer) {
    DWORD status = 0;
    return SUCCEEDED(buffer->GetStatus(&status)) && (status & DSBSTATUS_PLAYING) != 0;
}

}  // namespace

SoundDevice* sound_device_open() {
    if (device.direct_sound != nullptr) return nullptr;
    IDirectSound8* direct_sound = nullptr;
    if (FAILED(DirectSoundCreate8(nullptr, &direct_sound, nullptr)) || direct_sound == nullptr) return nullptr;
    // Without it buffers may still be created; if they cannot, each load
    // fails on its own and that sound stays silent.
    direct_sound->SetCooperativeLevel(GetActiveWindow(), DSSCL_NORMAL);
    device.direct_sound = direct_sound;
    return &device;
}

void sound_device_close(SoundDevice* closing) {
    for (SoundBuffer& slot : slots) {
        if (slot.direct_sound_buffer != nullptr) sound_buffer_release(&slot);
    }
    closing->direct_sound->Release();
    closing->direct_sound = nullptr;
}

SoundBuffer* sound_buffer_create(SoundDevice* on, const char*, const WaveFormat& format, uint32_t bytes) {
    SoundBuffer* slot = nullptr;
    for (SoundBuffer& candidate : slots) {
        if (candidate.direct_sound_buffer == nullptr) {
            slot = &candidate;
            break;
        }
    }
    if (slot == nullptr) return nullptr;

    WAVEFORMATEX wave = wave_format_of(format);
    DSBUFFERDESC description{};
    description.dwSize = sizeof description;
    description.dwFlags = sound_buffer_flags;
    description.dwBufferBytes = bytes;
    description.lpwfxFormat = &wave;
    IDirectSoundBuffer* created = nullptr;
    if (FAILED(on->direct_sound->CreateSoundBuffer(&description, &created, nullptr)) || created == nullptr) {
        return nullptr;
    }
    slot->direct_sound_buffer = created;
    slot->stopped_part_way = false;
    return slot;
}

bool sound_buffer_lock(SoundBuffer* buffer, uint32_t offset, uint32_t bytes, LockedRegions& regions) {
    regions = {};
    if (buffer->direct_sound_buffer == nullptr) return false;
    DWORD first_bytes = 0;
    DWORD second_bytes = 0;
    if (FAILED(buffer->direct_sound_buffer->Lock(offset, bytes, &regions.first, &first_bytes, &regions.second,
                                                 &second_bytes, 0))) {
        regions = {};
        return false;
    }
    regions.first_bytes = first_bytes;
    regions.second_bytes = regions.second != nullptr ? second_bytes : 0;
    return true;
}

void sound_buffer_unlock(SoundBuffer* buffer, const LockedRegions& written) {
    if (buffer->direct_sound_buffer == nullptr) return;
    buffer->direct_sound_buffer->Unlock(written.first, written.first_bytes, written.second, written.second_bytes);
}

// A sound that played to its end starts again from the beginning; only one
// stopped part-way resumes where it stopped.
void sound_buffer_play(SoundBuffer* buffer, uint32_t flags) {
    IDirectSoundBuffer* playing = buffer->direct_sound_buffer;
    if (playing == nullptr) return;
    if (!is_playing(playing) && !buffer->stopped_part_way) playing->SetCurrentPosition(0);
    buffer->stopped_part_way = false;
    playing->Play(0, 0, flags);
}

void sound_buffer_stop(SoundBuffer* buffer) {
    IDirectSoundBuffer* stopping = buffer->direct_sound_buffer;
    if (stopping == nullptr) return;
    if (is_playing(stopping)) buffer->stopped_part_way = true;
    stopping->Stop();
}

void sound_buffer_set_volume(SoundBuffer* buffer, int32_t attenuation) {
    if (buffer->direct_sound_buffer != nullptr) buffer->direct_sound_buffer->SetVolume(attenuation);
}

// A handle kept past the device's close finds its slot free and does nothing.
void sound_buffer_release(SoundBuffer* buffer) {
    if (buffer->direct_sound_buffer == nullptr) return;
    buffer->direct_sound_buffer->Release();
    buffer->direct_sound_buffer = nullptr;
}

}  // namespace qerolint
