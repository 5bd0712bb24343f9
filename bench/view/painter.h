// Draws the viewer's windows with the bench's renderer, as the host shows them.
#pragma once

#include <cairo.h>

#include <memory>
#include <string>

#include "render/render.h"
#include "view/layout.h"

namespace qerolint::bench {

class Painter {
public:
    // Null with the reason in `error` when the pictures cannot be had.
    static std::unique_ptr<Painter> create(const std::string& module_path, std::string& error);

    // The size of a gauge's background, in its own pixels; false when unknown.
    bool gauge_size(int gauge, int32_t& width, int32_t& height) const;
    // `cr`'s user space is the window's own units; the window is clipped.
    void paint(cairo_t* cr, const ViewWindow& window, Host& host);

private:
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace qerolint::bench
