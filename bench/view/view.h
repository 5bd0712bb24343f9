// `qerolint-bench view`: the cockpit in a desktop window, with its sounds.
#pragma once

#include <string>
#include <vector>

namespace qerolint::bench {

// Parses the command's own options (args after the bench's name) and runs
// the viewer; returns the exit code.
int view_command(const std::vector<std::string>& args, const std::string& default_module);

}  // namespace qerolint::bench
