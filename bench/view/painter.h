// Draws a panel window's gauges as the host shows them.
#pragma once

#include <cairo.h>

#include "view/layout.h"

namespace qerolint::bench {

class Host;

// `cr`'s user space is the window's own units; the window is clipped.
void paint_window(cairo_t* cr, const ViewWindow& window, Host& host);

}  // namespace qerolint::bench
