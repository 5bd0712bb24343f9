#include <windows.h>

#include "sound/resources.h"

namespace qerolint {

// Resource data stays mapped with the module: nothing to free.
WavBytes find_sound_resource(uintptr_t module_instance, const char* name) {
    const auto module = reinterpret_cast<HMODULE>(module_instance);
    HRSRC found = FindResourceA(module, name, RT_RCDATA);
    if (found == nullptr) return {nullptr, 0};
    HGLOBAL loaded = LoadResource(module, found);
    if (loaded == nullptr) return {nullptr, 0};
    const void* data = LockResource(loaded);
    const DWORD size = SizeofResource(module, found);
    if (data == nullptr || size == 0) return {nullptr, 0};
    return {static_cast<const uint8_t*>(data), size};
}

}  // namespace qerolint
