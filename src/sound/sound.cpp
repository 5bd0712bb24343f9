#include "sound/sound.h"

#include <cstring>

#include "sound/resources.h"
#include "sound/sound_device.h"
#include "sound/wav.h"

namespace qerolint {
namespace {

SoundDevice* device = nullptr;
uintptr_t resource_instance = 0;

uint32_t copy_into(void* region, uint32_t room, const uint8_t* data, uint32_t bytes) {
    const uint32_t count = bytes < room ? bytes : room;
    if (count != 0) std::memcpy(region, data, count);
    return count;
}

Sound load_image(const char* name, WavBytes image) {
    WavImage wav;
    if (!parse_wav(image.data, image.size, wav)) return nullptr;
    Sound sound = sound_buffer_create(device, name, wav.format, wav.data_bytes);
    if (sound == nullptr) return nullptr;
    if (!sound_buffer_fill(sound, wav.data, wav.data_bytes)) {
        sound_buffer_release(sound);
        return nullptr;
    }
    return sound;
}

}  // namespace

bool sound_buffer_fill(SoundBuffer* buffer, const uint8_t* data, uint32_t bytes) {
    LockedRegions regions{};
    if (!sound_buffer_lock(buffer, 0, bytes, regions)) return false;
    regions.first_bytes = copy_into(regions.first, regions.first_bytes, data, bytes);
    regions.second_bytes =
        copy_into(regions.second, regions.second_bytes, data + regions.first_bytes, bytes - regions.first_bytes);
    sound_buffer_unlock(buffer, regions);
    return true;
}

int32_t sound_init(uintptr_t module_instance) {
    resource_instance = module_instance;
    // A device left open (state restored without a kill) would otherwise leak.
    if (device != nullptr) sound_device_close(device);
    device = sound_device_open();
    return 1;
}

Sound sound_load(const char* name) {
    if (device == nullptr || name == nullptr) return nullptr;
    const WavBytes resource = find_sound_resource(resource_instance, name);
    if (resource.data != nullptr) return load_image(name, resource);

    const WavBytes file = map_wav_file(name);
    if (file.data == nullptr) return nullptr;
    Sound sound = load_image(name, file);
    unmap_wav_file(file);
    return sound;
}

int32_t sound_play(Sound sound, int32_t loop) {
    if (sound != nullptr) sound_buffer_play(sound, loop != 0 ? sound_play_looping : 0);
    return 1;
}

int32_t sound_stop(Sound sound) {
    if (sound != nullptr) sound_buffer_stop(sound);
    return 1;
}

int32_t sound_set_volume(Sound sound, int32_t attenuation) {
    if (sound == nullptr) return 1;
    if (attenuation < sound_attenuation_min) attenuation = sound_attenuation_min;
    if (attenuation > sound_attenuation_max) attenuation = sound_attenuation_max;
    sound_buffer_set_volume(sound, attenuation);
    return 1;
}

int32_t sound_release(Sound sound) {
    if (sound != nullptr) sound_buffer_release(sound);
    return 1;
}

int32_t sound_shutdown() {
    if (device != nullptr) sound_device_close(device);
    device = nullptr;
    return 1;
}

}  // namespace qerolint
