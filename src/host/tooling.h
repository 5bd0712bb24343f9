// The Linux build's tooling interface, for the bench and the tests: the
// module's state table and the stand-in sound device. The Windows DLL exports
// none of this.
//
// All pointers returned stay valid while the module is loaded; the arrays
// they point to change as the module runs.
#pragma once

#include <cstddef>
#include <cstdint>

#include "host/host.h"

extern "C" {

// ---------------------------------------------------------------- state table

enum QerolintStateType : uint32_t {
    qerolint_u8, qerolint_i8, qerolint_u16, qerolint_i16,
    qerolint_u32, qerolint_i32, qerolint_f64,
    qerolint_sound,   // a sound handle: reads as 1 when loaded, 0 when null
    qerolint_f32,
};

struct QerolintStateEntry {
    const char* name;        // the variable's name in the module
    uint32_t type;           // QerolintStateType
    void* address;
};

// Every public module variable, subsystem by subsystem.
QEROLINT_EXPORT const QerolintStateEntry* qerolint_state_table(size_t* count);
// Puts every module variable (gauge-private ones and element pictures too)
// back to its initial value.
QEROLINT_EXPORT void qerolint_restore_initial_state();

// ---------------------------------------------------------------- element names

// The names of gauge `index`'s elements as its code calls them, in chain order,
// separated by commas (spaces may surround them); null for an index out of
// the table.
QEROLINT_EXPORT const char* qerolint_element_names(uint32_t index);

// ---------------------------------------------------------------- stand-in sound device
// Not thread-safe: call these from the thread that drives the gauges.

enum QerolintSoundOp : uint32_t {
    qerolint_sound_open = 1,      // device created
    qerolint_sound_create,        // buffer created (argument: data bytes; buffer -1 when it failed)
    qerolint_sound_play,          // argument: loop flag
    qerolint_sound_stop,
    qerolint_sound_volume,        // argument: attenuation after clamping
    qerolint_sound_release,
    qerolint_sound_close,         // device released, with every buffer still in it
    qerolint_sound_overflow,      // the log is full: the last entry counts the calls dropped (argument)
};

// One call the sound library made on the device.
struct QerolintSoundEvent {
    uint32_t op;          // QerolintSoundOp
    int32_t buffer;       // slot index, -1 for device-wide calls
    int32_t argument;
    uint32_t frame;       // as last set with qerolint_sound_set_frame
};

// One buffer slot of the device.
struct QerolintSoundBuffer {
    const char* name;           // resource name it was loaded from; null when free
    int32_t playing;
    int32_t looping;
    int32_t attenuation;        // hundredths of a decibel, -10000..0
    uint32_t position;          // play position, sample frames from the start
    uint32_t length;            // sample frames
    uint32_t sample_rate;
    uint16_t channels;
    uint16_t bits_per_sample;
};

// Stamps the calls that follow with this frame number.
QEROLINT_EXPORT void qerolint_sound_set_frame(uint32_t frame);
// The calls recorded since the last clear, oldest first. When more were made
// than the log holds, the last entry is a qerolint_sound_overflow marker.
QEROLINT_EXPORT size_t qerolint_sound_events(const QerolintSoundEvent** events);
QEROLINT_EXPORT void qerolint_sound_clear_events();
// The buffer slots, free ones included.
QEROLINT_EXPORT size_t qerolint_sound_buffers(const QerolintSoundBuffer** buffers);
// Plays the device forward by `frames` output frames at `sample_rate`,
// mixing into `out` (mono floats, -1..1, overwritten) when it is not null.
// Each playing buffer advances by frames / sample_rate seconds at its own
// rate. One-shot sounds that reach their end stop and go back to their
// start; looping ones wrap. Stereo is mixed down to mono; attenuation a
// scales by 10^(a / 2000).
QEROLINT_EXPORT void qerolint_sound_mix(float* out, size_t frames, uint32_t sample_rate);

}  // extern "C"
