// Writes the module's artwork: one 8-bit palettised BMP per bitmap number
// that its elements draw, painted from the art table (tools/artwork/table)
// and the module's own records (see tools/artwork/plan.h), and removes the
// files no element draws any more.
//
//   make_artwork [--fallback] [--check] [--table DIR] MODULE DIRECTORY
//
// --check writes nothing and fails when a file of the directory is not what
// the table, the module and panel.cfg paint now (stale after a change).
// Fails, listing file:line for each, when the table does not match the
// module; --fallback paints stand-ins for elements without a row instead.
// Run it after changing the table, the elements or panel.cfg (the night
// overlays cut holes where panel.cfg places the gauges):
// cmake --build --preset linux --target bitmaps.
#include <dlfcn.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "tools/artwork/bmp.h"
#include "tools/artwork/paint.h"
#include "tools/artwork/plan.h"

using namespace qerolint;

int main(int argc, char** argv) {
    bool fallback = false, check = false;
    std::string table;
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--fallback") == 0) fallback = true;
        else if (std::strcmp(argv[i], "--check") == 0) check = true;
        else if (std::strcmp(argv[i], "--table") == 0 && i + 1 < argc) table = argv[++i];
        else args.emplace_back(argv[i]);
    }
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: make_artwork [--fallback] [--check] [--table DIR] MODULE DIRECTORY\n");
        return 2;
    }
    void* module = dlopen(args[0].c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        std::fprintf(stderr, "make_artwork: %s\n", dlerror());
        return 1;
    }
    const auto* linkage = static_cast<const Linkage*>(dlsym(module, "Linkage"));
    if (linkage == nullptr) {
        std::fprintf(stderr, "make_artwork: %s exports no Linkage\n", args[0].c_str());
        return 1;
    }
    const auto names = reinterpret_cast<artwork::ElementNames>(dlsym(module, "qerolint_element_names"));
    std::vector<std::string> problems;
    artwork::PlanInputs inputs = artwork::project_inputs(problems, table);
    inputs.fallback = fallback;
    const std::vector<artwork::GaugePlan> plans = artwork::plan_gauges(*linkage, names, inputs, problems);
    if (!problems.empty()) {
        const std::size_t shown = fallback ? std::min<std::size_t>(problems.size(), 10) : problems.size();
        for (std::size_t i = 0; i < shown; ++i)
            std::fprintf(stderr, "make_artwork: %s%s\n", fallback ? "warning: " : "", problems[i].c_str());
        if (!fallback) {
            std::fprintf(stderr, "make_artwork: %zu problems with the art table; nothing written\n", problems.size());
            return 1;
        }
        std::fprintf(stderr, "make_artwork: warning: %zu problems with the art table (stand-ins painted)\n",
                     problems.size());
    }

    std::map<int32_t, std::vector<uint8_t>> files;
    for (const artwork::GaugePlan& gauge : plans) {
        for (const artwork::ElementPlan& element : gauge.elements) {
            if (files.count(element.bitmap) != 0) continue;
            cairo_surface_t* picture = artwork::paint_element(gauge, element);
            files[element.bitmap] = artwork::encode_bmp8(picture);
            cairo_surface_destroy(picture);
        }
    }

    artwork::release_font_caches();
    const std::filesystem::path directory = args[1];
    if (check) {
        std::size_t stale = 0;
        for (const auto& [bitmap, bytes] : files) {
            const std::filesystem::path path = directory / (std::to_string(bitmap) + ".bmp");
            std::ifstream existing(path, std::ios::binary);
            if (existing && std::vector<uint8_t>(std::istreambuf_iterator<char>(existing), {}) == bytes) continue;
            if (++stale <= 10) std::fprintf(stderr, "make_artwork: %s is not what the art table paints now\n", path.c_str());
        }
        if (stale != 0) {
            std::fprintf(stderr, "make_artwork: %zu of %zu bitmaps stale: cmake --build --preset linux --target bitmaps\n",
                         stale, files.size());
            return 1;
        }
        std::printf("make_artwork: %zu bitmaps in %s are current\n", files.size(), args[1].c_str());
        return 0;
    }
    std::filesystem::create_directories(directory);
    std::vector<std::filesystem::path> stale;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        const std::filesystem::path& path = entry.path();
        if (path.extension() != ".bmp") continue;
        const std::string stem = path.stem().string();
        const bool drawn = !stem.empty() && stem.size() < 10 &&
                           stem.find_first_not_of("0123456789") == std::string::npos &&
                           files.count(std::stoi(stem)) != 0;
        if (!drawn) stale.push_back(path);
    }
    for (const std::filesystem::path& path : stale) std::filesystem::remove(path);

    int written = 0;
    std::size_t bytes_total = 0;
    for (const auto& [bitmap, bytes] : files) {
        bytes_total += bytes.size();
        const std::filesystem::path path = directory / (std::to_string(bitmap) + ".bmp");
        // Unchanged files keep their time stamps, so the resources are not rebuilt.
        std::ifstream existing(path, std::ios::binary);
        if (existing && std::vector<uint8_t>(std::istreambuf_iterator<char>(existing), {}) == bytes) continue;
        existing.close();
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            std::fprintf(stderr, "make_artwork: cannot write %s\n", path.c_str());
            return 1;
        }
        ++written;
    }
    std::printf("make_artwork: %zu bitmaps (%zu kB) in %s: %d written, %zu removed\n", files.size(),
                bytes_total / 1024, args[1].c_str(), written, stale.size());
    return 0;
}
