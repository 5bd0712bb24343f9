// The art lint: the table against the module, and every painted picture
// against the style's rules (captions from the table, legends of 7 px and up
// inside their element and clear of each other, lamps that read lit and
// unlit, no picture left empty, pictures shaped as their panel.cfg boxes).
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "tools/artwork/plan.h"

namespace qerolint::artwork {

struct LintReport {
    std::size_t elements = 0;
    std::vector<std::string> problems;
};

// Paints every element and checks it. `boxes` non-empty adds the aspect check.
LintReport lint_art(const std::vector<GaugePlan>& plans, const std::vector<PanelBox>& boxes);

// Mean relative luminance (linear light) of the opaque, non-key pixels.
double mean_luminance(cairo_surface_t* surface);

}  // namespace qerolint::artwork
