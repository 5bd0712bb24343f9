// The Linux stand-in for DirectSound: a software mixer over a fixed pool of
// buffers, with every call the library makes recorded for the bench. No
// heap: buffers, samples and the call log live in static storage.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "frame/numeric.h"
#include "host/tooling.h"
#include "sound/sound_device.h"

namespace qerolint {

struct SoundDevice {
    bool open;
};

struct SoundBuffer {
    size_t offset;          // into the sample arena
    uint32_t bytes;
    uint32_t frame_bytes;
    double cursor;          // sample frames, with the fraction the mixer reached
    bool locked;
    char name[32];
};

namespace {

constexpr size_t slot_count = sound_buffer_slots;
constexpr size_t arena_bytes = size_t{8} << 20;   // the 23 cockpit sounds take under 1 MiB
constexpr size_t event_capacity = 16384;

// DirectSound's own limits, so that what fails there fails here.
constexpr uint32_t min_buffer_bytes = 4;
constexpr uint32_t max_buffer_bytes = 0x0FFFFFFF;
constexpr uint32_t min_sample_rate = 100;
constexpr uint32_t max_sample_rate = 200000;

SoundDevice device{};
SoundBuffer slots[slot_count];
QerolintSoundBuffer observed[slot_count];
alignas(16) uint8_t arena[arena_bytes];

QerolintSoundEvent events[event_capacity];
size_t events_seen = 0;   // keeps counting past the capacity
uint32_t current_frame = 0;

int32_t slot_of(const SoundBuffer* buffer) { return static_cast<int32_t>(buffer - slots); }
bool in_use(const SoundBuffer* buffer) { return observed[slot_of(buffer)].name != nullptr; }

// The last entry of a full log becomes a marker counting what was dropped.
void record(QerolintSoundOp op, int32_t buffer, int32_t argument) {
    if (events_seen < event_capacity - 1) {
        events[events_seen] = {op, buffer, argument, current_frame};
    } else {
        const size_t dropped = events_seen - (event_capacity - 1) + 1;
        events[event_capacity - 1] = {qerolint_sound_overflow, -1,
                                      dropped > INT32_MAX ? INT32_MAX : static_cast<int32_t>(dropped),
                                      current_frame};
    }
    ++events_seen;
}

void record(QerolintSoundOp op, const SoundBuffer* buffer, int32_t argument = 0) {
    record(op, slot_of(buffer), argument);
}

bool supported(const WaveFormat& format) {
    return format.format_tag == wave_format_pcm && (format.channels == 1 || format.channels == 2) &&
           (format.bits_per_sample == 8 || format.bits_per_sample == 16) &&
           format.block_align == format.channels * format.bits_per_sample / 8 &&
           format.sample_rate >= min_sample_rate && format.sample_rate <= max_sample_rate;
}

// The lowest arena offset where `bytes` fit between the buffers in use.
bool find_room(uint32_t bytes, size_t& offset) {
    for (size_t candidate = 0;;) {
        if (arena_bytes - candidate < bytes) return false;
        size_t blocked_until = candidate;
        for (size_t i = 0; i < slot_count; ++i) {
            if (observed[i].name == nullptr) continue;
            const size_t begin = slots[i].offset;
            const size_t end = begin + slots[i].bytes;
            if (begin < candidate + bytes && candidate < end && end > blocked_until) blocked_until = end;
        }
        if (blocked_until == candidate) {
            offset = candidate;
            return true;
        }
        candidate = blocked_until;
    }
}

void free_slot(SoundBuffer* buffer) {
    observed[slot_of(buffer)] = {};
    *buffer = {};
}

// One sample frame as a mono value in -1..1.
float frame_value(const SoundBuffer& buffer, const QerolintSoundBuffer& info, uint32_t index) {
    const uint8_t* frame = arena + buffer.offset + static_cast<size_t>(index) * buffer.frame_bytes;
    float sum = 0.0f;
    for (uint32_t channel = 0; channel < info.channels; ++channel) {
        if (info.bits_per_sample == 8) {
            sum += (static_cast<float>(frame[channel]) - 128.0f) / 128.0f;
        } else {
            const uint8_t* sample = frame + 2 * channel;
            const auto value = static_cast<int16_t>(static_cast<uint16_t>(sample[0] | sample[1] << 8));
            sum += static_cast<float>(value) / 32768.0f;
        }
    }
    return sum / static_cast<float>(info.channels);
}

// Linear interpolation; a looping sound interpolates across its wrap.
float sample_at(const SoundBuffer& buffer, const QerolintSoundBuffer& info, double position) {
    const uint32_t index = truncate_to<uint32_t>(position);
    uint32_t next = index + 1;
    if (next >= info.length) next = info.looping ? 0 : index;
    const float a = frame_value(buffer, info, index);
    const float b = frame_value(buffer, info, next);
    return a + (b - a) * static_cast<float>(position - index);
}

void mix_buffer(SoundBuffer& buffer, QerolintSoundBuffer& info, float* out, size_t frames, uint32_t rate) {
    const double step = static_cast<double>(info.sample_rate) / rate;
    const double length = info.length;
    if (out != nullptr) {
        const float gain = static_cast<float>(std::pow(10.0, info.attenuation / 2000.0));
        for (size_t i = 0; i < frames; ++i) {
            double position = buffer.cursor + static_cast<double>(i) * step;
            if (info.looping) {
                position = std::fmod(position, length);
            } else if (position >= length) {
                break;
            }
            out[i] += gain * sample_at(buffer, info, position);
        }
    }
    const double end = buffer.cursor + static_cast<double>(frames) * step;
    if (info.looping) {
        buffer.cursor = wrapped_within(end, length);
    } else if (end >= length) {
        info.playing = 0;   // a one-shot sound that ended is back at its start
        buffer.cursor = 0.0;
    } else {
        buffer.cursor = end;
    }
    info.position = truncate_to<uint32_t>(buffer.cursor);
}

}  // namespace

SoundDevice* sound_device_open() {
    if (device.open) return nullptr;
    device.open = true;
    record(qerolint_sound_open, -1, 0);
    return &device;
}

void sound_device_close(SoundDevice* closing) {
    record(qerolint_sound_close, -1, 0);
    for (SoundBuffer& buffer : slots) {
        if (in_use(&buffer)) free_slot(&buffer);
    }
    closing->open = false;
}

SoundBuffer* sound_buffer_create(SoundDevice* on, const char* name, const WaveFormat& format, uint32_t bytes) {
    const int32_t argument = static_cast<int32_t>(bytes > max_buffer_bytes ? max_buffer_bytes : bytes);
    size_t offset = 0;
    SoundBuffer* buffer = nullptr;
    if (on->open && supported(format) && bytes >= min_buffer_bytes && bytes <= max_buffer_bytes &&
        find_room(bytes, offset)) {
        for (SoundBuffer& candidate : slots) {
            if (!in_use(&candidate)) {
                buffer = &candidate;
                break;
            }
        }
    }
    if (buffer == nullptr) {
        record(qerolint_sound_create, -1, argument);
        return nullptr;
    }

    *buffer = {offset, bytes, format.block_align, 0.0, false, {}};
    for (size_t i = 0; i + 1 < sizeof buffer->name && name[i] != '\0'; ++i) buffer->name[i] = name[i];
    observed[slot_of(buffer)] = {buffer->name, 0, 0, 0, 0, bytes / format.block_align, format.sample_rate,
                                 format.channels, format.bits_per_sample};
    std::memset(arena + offset, 0, bytes);
    record(qerolint_sound_create, buffer, argument);
    return buffer;
}

bool sound_buffer_lock(SoundBuffer* buffer, uint32_t offset, uint32_t bytes, LockedRegions& regions) {
    regions = {};
    if (!in_use(buffer) || buffer->locked || offset >= buffer->bytes || bytes > buffer->bytes) return false;
    buffer->locked = true;
    uint8_t* base = arena + buffer->offset;
    const uint32_t to_end = buffer->bytes - offset;
    regions.first = base + offset;
    regions.first_bytes = bytes < to_end ? bytes : to_end;
    regions.second_bytes = bytes - regions.first_bytes;
    regions.second = regions.second_bytes != 0 ? base : nullptr;
    return true;
}

void sound_buffer_unlock(SoundBuffer* buffer, const LockedRegions&) { buffer->locked = false; }

void sound_buffer_play(SoundBuffer* buffer, uint32_t flags) {
    record(qerolint_sound_play, buffer, static_cast<int32_t>(flags));
    if (!in_use(buffer)) return;
    QerolintSoundBuffer& info = observed[slot_of(buffer)];
    info.playing = 1;
    info.looping = (flags & sound_play_looping) != 0;
}

void sound_buffer_stop(SoundBuffer* buffer) {
    record(qerolint_sound_stop, buffer);
    if (in_use(buffer)) observed[slot_of(buffer)].playing = 0;
}

void sound_buffer_set_volume(SoundBuffer* buffer, int32_t attenuation) {
    if (attenuation < sound_attenuation_min) attenuation = sound_attenuation_min;
    if (attenuation > sound_attenuation_max) attenuation = sound_attenuation_max;
    record(qerolint_sound_volume, buffer, attenuation);
    if (in_use(buffer)) observed[slot_of(buffer)].attenuation = attenuation;
}

void sound_buffer_release(SoundBuffer* buffer) {
    record(qerolint_sound_release, buffer);
    if (in_use(buffer)) free_slot(buffer);
}

}  // namespace qerolint

using namespace qerolint;

extern "C" {

QEROLINT_EXPORT void qerolint_sound_set_frame(uint32_t frame) { current_frame = frame; }

QEROLINT_EXPORT size_t qerolint_sound_events(const QerolintSoundEvent** recorded) {
    if (recorded != nullptr) *recorded = events;
    return events_seen < event_capacity ? events_seen : event_capacity;
}

QEROLINT_EXPORT void qerolint_sound_clear_events() { events_seen = 0; }

QEROLINT_EXPORT size_t qerolint_sound_buffers(const QerolintSoundBuffer** buffers) {
    if (buffers != nullptr) *buffers = observed;
    return slot_count;
}

QEROLINT_EXPORT void qerolint_sound_mix(float* out, size_t frames, uint32_t sample_rate) {
    if (out != nullptr) std::fill(out, out + frames, 0.0f);
    if (sample_rate == 0) return;
    for (size_t i = 0; i < slot_count; ++i) {
        if (observed[i].name != nullptr && observed[i].playing) mix_buffer(slots[i], observed[i], out, frames, sample_rate);
    }
    if (out == nullptr) return;
    for (size_t i = 0; i < frames; ++i) out[i] = out[i] < -1.0f ? -1.0f : out[i] > 1.0f ? 1.0f : out[i];
}

}  // extern "C"
