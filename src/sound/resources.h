// Finding a sound's RIFF/WAVE bytes: a resource of the module by name, or a
// file of that name in the current directory.
#pragma once

#include <cstddef>
#include <cstdint>

namespace qerolint {

struct WavBytes {
    const uint8_t* data;   // null when not found
    size_t size;
};

// The resource's bytes, valid while the module is loaded.
WavBytes find_sound_resource(uintptr_t module_instance, const char* name);

// A file opened read-only and mapped read-only; every handle is closed again
// before map_wav_file returns, so unmap_wav_file is all that is left to do.
WavBytes map_wav_file(const char* name);
void unmap_wav_file(WavBytes mapped);

#if !defined(_WIN32)
// The Linux library's sounds, built in from resources/sounds by
// embed_resources; the list ends with a null name.
struct EmbeddedResource {
    const char* name;
    const char* data;
    size_t size;
};
extern const EmbeddedResource embedded_sounds[];
#endif

}  // namespace qerolint
