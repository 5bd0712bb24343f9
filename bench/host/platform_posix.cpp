#include "host/platform.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace qerolint::bench {
namespace {

bool copy_file_to(int from, int to) {
    std::vector<char> buffer(1 << 16);
    for (;;) {
        const ssize_t got = read(from, buffer.data(), buffer.size());
        if (got == 0) return true;
        if (got < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = write(to, buffer.data() + done, static_cast<size_t>(got - done));
            if (put < 0) {
                if (errno == EINTR) continue;
                return false;
            }
            done += put;
        }
    }
}

std::string temporary_directory() {
    const char* dir = std::getenv("TMPDIR");
    return dir != nullptr && *dir != '\0' ? dir : "/tmp";
}

}  // namespace

bool load_private_copy(const std::string& path, LoadedLibrary& library, std::string& error) {
    const int source = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (source < 0) {
        error = "cannot open module " + path + ": " + std::strerror(errno);
        return false;
    }
    std::string copy = temporary_directory() + "/qerolint-bench-XXXXXX.gau";
    const int target = mkstemps(copy.data(), 4);
    if (target < 0) {
        error = "cannot create a temporary copy of " + path + ": " + std::strerror(errno);
        close(source);
        return false;
    }
    const bool copied = copy_file_to(source, target);
    const int copy_errno = errno;
    close(source);
    if (close(target) != 0 || !copied) {
        error = "cannot copy module " + path + " to " + copy + ": " + std::strerror(copy_errno);
        unlink(copy.c_str());
        return false;
    }
    // Each copy is a distinct file, so the loader maps it afresh.
    void* handle = dlopen(copy.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* why = dlerror();
        error = "cannot load module " + path + ": " + (why != nullptr ? why : "unknown error");
        unlink(copy.c_str());
        return false;
    }
    library.handle = handle;
    library.copy_path = copy;
    return true;
}

void* find_export(const LoadedLibrary& library, const char* name) {
    return library.handle != nullptr ? dlsym(library.handle, name) : nullptr;
}

void unload(LoadedLibrary& library) {
    if (library.handle != nullptr) dlclose(library.handle);
    if (!library.copy_path.empty()) unlink(library.copy_path.c_str());
    library = {};
}

}  // namespace qerolint::bench
