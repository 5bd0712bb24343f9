// The art lint over the table, the module and the painted pictures.
//
//   art_lint [--table DIR] [--panel PANEL.CFG] MODULE
//
// Prints "art lint: N elements, M problems", then each problem; exits 1
// when there is any. --panel adds the check that every picture has the
// shape of its panel.cfg box (within 2 %).
#include <dlfcn.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tools/artwork/lint.h"
#include "tools/artwork/paint.h"

using namespace qerolint;

int main(int argc, char** argv) {
    std::string panel, table, module_path;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--panel") == 0 && i + 1 < argc) panel = argv[++i];
        else if (std::strcmp(argv[i], "--table") == 0 && i + 1 < argc) table = argv[++i];
        else if (module_path.empty() && argv[i][0] != '-') module_path = argv[i];
        else {
            std::fprintf(stderr, "usage: art_lint [--table DIR] [--panel PANEL.CFG] MODULE\n");
            return 2;
        }
    }
    if (module_path.empty()) {
        std::fprintf(stderr, "usage: art_lint [--table DIR] [--panel PANEL.CFG] MODULE\n");
        return 2;
    }
    void* module = dlopen(module_path.c_str(), RTLD_NOW | RTLD_LOCAL);
    const auto* linkage = module != nullptr ? static_cast<const Linkage*>(dlsym(module, "Linkage")) : nullptr;
    if (linkage == nullptr) {
        std::fprintf(stderr, "art_lint: %s\n", module == nullptr ? dlerror() : "the module exports no Linkage");
        return 1;
    }
    const auto names = reinterpret_cast<artwork::ElementNames>(dlsym(module, "qerolint_element_names"));
    std::vector<std::string> problems;
    artwork::PlanInputs inputs = artwork::project_inputs(problems, table);
    inputs.fallback = true;   // every missing row is reported below, and the rest still checked
    const auto plans = artwork::plan_gauges(*linkage, names, inputs, problems);
    const std::vector<artwork::PanelBox> boxes = panel.empty() ? std::vector<artwork::PanelBox>{} : artwork::read_panel_boxes(panel);
    if (!panel.empty() && boxes.empty()) problems.push_back(panel + ": no gauge boxes");
    artwork::LintReport report = artwork::lint_art(plans, boxes);
    problems.insert(problems.end(), report.problems.begin(), report.problems.end());
    std::printf("art lint: %zu elements, %zu problems\n", report.elements, problems.size());
    for (const std::string& p : problems) std::printf("  %s\n", p.c_str());
    artwork::release_font_caches();
    return problems.empty() ? 0 : 1;
}
