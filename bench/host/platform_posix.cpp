#include "host/platform.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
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

namespace {

struct FunctionSymbol {
    uint64_t start;
    uint64_t size;
    std::string name;
};

template <typename T>
bool read_at(const std::vector<char>& file, uint64_t offset, T& value) {
    if (offset > file.size() || file.size() - offset < sizeof value) return false;
    std::memcpy(&value, file.data() + offset, sizeof value);
    return true;
}

// The function symbols of the ELF file's .symtab (the static table, which
// keeps the names of hidden and local functions too).
template <typename Header, typename Section, typename Symbol>
std::vector<FunctionSymbol> read_function_symbols(const std::vector<char>& file) {
    std::vector<FunctionSymbol> symbols;
    Header header;
    if (!read_at(file, 0, header)) return symbols;
    for (uint32_t i = 0; i < header.e_shnum; ++i) {
        Section table;
        if (!read_at(file, header.e_shoff + uint64_t{i} * header.e_shentsize, table) || table.sh_type != SHT_SYMTAB)
            continue;
        Section strings;
        if (!read_at(file, header.e_shoff + uint64_t{table.sh_link} * header.e_shentsize, strings)) continue;
        const uint64_t count = table.sh_entsize != 0 ? table.sh_size / table.sh_entsize : 0;
        for (uint64_t s = 0; s < count; ++s) {
            Symbol symbol;
            if (!read_at(file, table.sh_offset + s * table.sh_entsize, symbol)) break;
            if ((symbol.st_info & 0xF) != STT_FUNC || symbol.st_value == 0) continue;
            const uint64_t name_at = strings.sh_offset + symbol.st_name;
            if (name_at >= file.size()) continue;
            const char* name = file.data() + name_at;
            const std::size_t length = strnlen(name, file.size() - name_at);
            symbols.push_back({symbol.st_value, symbol.st_size, std::string(name, length)});
        }
    }
    return symbols;
}

std::string demangled(const std::string& name) {
    int status = 0;
    char* text = abi::__cxa_demangle(name.c_str(), nullptr, nullptr, &status);
    if (status != 0 || text == nullptr) return name;
    std::string result(text);
    std::free(text);
    return result;
}

}  // namespace

std::vector<std::string> function_names(const LoadedLibrary& library, const std::vector<const void*>& addresses) {
    std::vector<std::string> names(addresses.size());
    if (library.handle == nullptr || addresses.empty()) return names;
    std::ifstream in(library.copy_path, std::ios::binary);
    const std::vector<char> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (file.size() < EI_NIDENT || std::memcmp(file.data(), ELFMAG, SELFMAG) != 0) return names;
    const std::vector<FunctionSymbol> symbols =
        file[EI_CLASS] == ELFCLASS64 ? read_function_symbols<Elf64_Ehdr, Elf64_Shdr, Elf64_Sym>(file)
                                     : read_function_symbols<Elf32_Ehdr, Elf32_Shdr, Elf32_Sym>(file);
    link_map* map = nullptr;
    if (dlinfo(library.handle, RTLD_DI_LINKMAP, &map) != 0 || map == nullptr) return names;
    for (std::size_t i = 0; i < addresses.size(); ++i) {
        if (addresses[i] == nullptr) continue;
        const uint64_t offset = reinterpret_cast<uintptr_t>(addresses[i]) - map->l_addr;
        for (const FunctionSymbol& symbol : symbols) {
            if (offset >= symbol.start && offset < symbol.start + std::max<uint64_t>(symbol.size, 1)) {
                names[i] = demangled(symbol.name);
                break;
            }
        }
    }
    return names;
}

void unload(LoadedLibrary& library) {
    if (library.handle != nullptr) dlclose(library.handle);
    if (!library.copy_path.empty()) unlink(library.copy_path.c_str());
    library = {};
}

}  // namespace qerolint::bench
