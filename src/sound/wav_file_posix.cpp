#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>

#include "sound/resources.h"

namespace qerolint {

WavBytes map_wav_file(const char* name) {
    const int fd = open(name, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {nullptr, 0};
    WavBytes mapped{nullptr, 0};
    struct stat info;
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0 &&
        static_cast<uintmax_t>(info.st_size) <= SIZE_MAX) {
        const size_t size = static_cast<size_t>(info.st_size);
        void* view = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
        if (view != MAP_FAILED) mapped = {static_cast<const uint8_t*>(view), size};
    }
    close(fd);   // the mapping outlives the descriptor
    return mapped;
}

void unmap_wav_file(WavBytes mapped) {
    if (mapped.data != nullptr) munmap(const_cast<uint8_t*>(mapped.data), mapped.size);
}

}  // namespace qerolint
