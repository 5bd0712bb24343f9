// qerolint-bench render: runs scenarios and draws the panel windows to PNG.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace qerolint::bench {

// Its lines of the bench's usage text.
#define QEROLINT_RENDER_USAGE \
    "  render [--panel FILE] [--window N|all] [--out DIR] [--at LINE] SCENARIO...\n" \
    "                               run each scenario, then draw every window of the panel\n" \
    "                               configuration (default: the project's resources/panel/panel.cfg)\n" \
    "                               as the host would and write one PNG per window into DIR\n" \
    "                               (default: the current directory), named SCENARIO-IDENT.png.\n" \
    "                               --window picks one window by ident or by its place in the file;\n" \
    "                               --at LINE draws the state after the scenario's line LINE instead\n" \
    "                               (SCENARIO-IDENT-atLINE.png)\n"

// The render command; `args` are the command line after the program name.
int render_main(const std::vector<std::string>& args, const std::string& default_module, std::ostream& out,
                std::ostream& err);

}  // namespace qerolint::bench
