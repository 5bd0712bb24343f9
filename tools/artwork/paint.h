// Paints the artwork the plan describes, with cairo, in the cockpit style:
// one painter per kind of the art table.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "tools/artwork/plan.h"

namespace qerolint::artwork {

// A text a painter drew, in pixels of the picture: what the art lint checks.
struct TextMark {
    std::string text;
    double x = 0, y = 0, width = 0, height = 0;   // its ink box
    double font = 0;                              // font size, px
};

struct PaintLog {
    std::vector<TextMark> texts;
    std::vector<std::string> problems;            // what the painter could not draw as asked
};

// A new ARGB32 surface of the element's picture size holding its picture.
// Pixels left transparent are the ones the host does not draw. The caller
// destroys the surface.
cairo_surface_t* paint_element(const GaugePlan& gauge, const ElementPlan& element, PaintLog* log = nullptr);

// A lamp's, jewel's or push-light's face unlit, as its gauge's plate shows it.
cairo_surface_t* paint_unlit(const GaugePlan& gauge, const ElementPlan& element);

// Frees cairo's and fontconfig's font caches, once no cairo object is alive:
// at the end of a program that painted, so a leak checker sees only real leaks.
void release_font_caches();

}  // namespace qerolint::artwork
