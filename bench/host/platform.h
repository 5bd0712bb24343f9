// The few things the bench needs from the operating system: loading a private
// copy of a library and finding its exports. Everything else in the bench is
// portable C++.
#pragma once

#include <string>
#include <vector>

namespace qerolint::bench {

// A library loaded from a private copy of its file, so that every load starts
// from the library's initial data even when the same path is loaded again.
struct LoadedLibrary {
    void* handle = nullptr;
    std::string copy_path;   // the private copy, deleted on unload
};

// Returns false with a message in `error` when the file cannot be copied or loaded.
bool load_private_copy(const std::string& path, LoadedLibrary& library, std::string& error);
void* find_export(const LoadedLibrary& library, const char* name);
void unload(LoadedLibrary& library);

// The names of the library's functions at these addresses, demangled, as its
// symbol table gives them; an empty name where it cannot be told (a stripped
// library, a platform without symbol tables).
std::vector<std::string> function_names(const LoadedLibrary& library, const std::vector<const void*>& addresses);

}  // namespace qerolint::bench
