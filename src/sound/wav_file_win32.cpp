#include <windows.h>

#include <cstdint>

#include "sound/resources.h"

namespace qerolint {

WavBytes map_wav_file(const char* name) {
    HANDLE file = CreateFileA(name, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                              nullptr);
    if (file == INVALID_HANDLE_VALUE) return {nullptr, 0};
    WavBytes mapped{nullptr, 0};
    LARGE_INTEGER size{};
    // An empty file cannot be mapped, and a 32-bit module cannot map one past its address space.
    if (GetFileSizeEx(file, &size) && size.QuadPart > 0 && static_cast<uint64_t>(size.QuadPart) <= SIZE_MAX) {
        HANDLE mapping = CreateFileMappingA(file, nullptr, PAGE_READONLY, 0, 0, nullptr);
        if (mapping != nullptr) {
            const void* view = MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, 0);
            if (view != nullptr) mapped = {static_cast<const uint8_t*>(view), static_cast<size_t>(size.QuadPart)};
            CloseHandle(mapping);   // the view keeps the mapping alive
        }
    }
    CloseHandle(file);
    return mapped;
}

void unmap_wav_file(WavBytes mapped) {
    if (mapped.data != nullptr) UnmapViewOfFile(mapped.data);
}

}  // namespace qerolint
