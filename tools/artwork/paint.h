// Paints the artwork the plan describes, with cairo.
#pragma once

#include <cairo.h>

#include "tools/artwork/plan.h"

namespace qerolint::artwork {

// A new ARGB32 surface of the element's picture size holding its picture.
// Pixels left transparent are the ones the host does not draw. The caller
// destroys the surface.
cairo_surface_t* paint_element(const GaugePlan& gauge, const ElementPlan& element);

}  // namespace qerolint::artwork
