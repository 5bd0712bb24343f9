#include "host/platform.h"

#include <windows.h>

namespace qerolint::bench {
namespace {

std::string last_error_text() {
    const DWORD code = GetLastError();
    char text[256] = {};
    const DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0,
                                        text, sizeof text, nullptr);
    std::string message(text, length);
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' || message.back() == ' '))
        message.pop_back();
    return message.empty() ? "error " + std::to_string(code) : message;
}

}  // namespace

bool load_private_copy(const std::string& path, LoadedLibrary& library, std::string& error) {
    if (GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES) {
        error = "cannot open module " + path + ": " + last_error_text();
        return false;
    }
    char directory[MAX_PATH + 1] = {};
    char copy[MAX_PATH + 1] = {};
    const DWORD length = GetTempPathA(sizeof directory, directory);
    // Creates the file under a name of its own, so that concurrent benches do not collide.
    if (length == 0 || length > MAX_PATH || GetTempFileNameA(directory, "qer", 0, copy) == 0) {
        error = "cannot create a temporary copy of " + path + ": " + last_error_text();
        return false;
    }
    if (!CopyFileA(path.c_str(), copy, FALSE)) {
        error = "cannot copy module " + path + " to " + copy + ": " + last_error_text();
        DeleteFileA(copy);
        return false;
    }
    // Each copy is a distinct file, so the loader maps it afresh.
    HMODULE handle = LoadLibraryA(copy);
    if (handle == nullptr) {
        error = "cannot load module " + path + ": " + last_error_text();
        DeleteFileA(copy);
        return false;
    }
    library.handle = handle;
    library.copy_path = copy;
    return true;
}

void* find_export(const LoadedLibrary& library, const char* name) {
    if (library.handle == nullptr) return nullptr;
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library.handle), name));
}

void unload(LoadedLibrary& library) {
    if (library.handle != nullptr) FreeLibrary(static_cast<HMODULE>(library.handle));
    if (!library.copy_path.empty()) DeleteFileA(library.copy_path.c_str());
    library = {};
}

std::vector<std::string> function_names(const LoadedLibrary&, const std::vector<const void*>& addresses) {
    // The DLL is stripped: it carries no names.
    return std::vector<std::string>(addresses.size());
}

}  // namespace qerolint::bench
