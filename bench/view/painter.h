// Draws the viewer's windows as the host shows them, from pictures converted
// once to the size they show at: each gauge keeps its own picture, drawn again
// only when what it shows changes, and the screen is put together again only
// where a gauge or a window changed.
#pragma once

#include <cairo.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "render/render.h"
#include "view/layout.h"

namespace qerolint::bench {

class Painter {
public:
    // Null with the reason in `error` when the pictures cannot be had.
    static std::unique_ptr<Painter> create(const std::string& module_path, std::string& error);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // The size of a gauge's background, in its own pixels; false when unknown.
    bool gauge_size(int gauge, int32_t& width, int32_t& height) const;

    // Brings the pictures of the shown windows' gauges up to what the last
    // frame left (`values`: see Host::set_value_sink; no value callback is
    // called) and adds the screen rectangles that changed to `changed`.
    void update(const std::vector<const ViewWindow*>& shown, const Host& host,
                const std::vector<std::vector<double>>& values, std::vector<ViewRect>& changed);
    // Puts the screen together inside `area` (screen pixels; the surface's
    // row `top` is the screen's first).
    void compose(cairo_surface_t* screen, int32_t top, const ViewRect& area, const std::vector<const ViewWindow*>& shown);
    // Pictures that could not be read, once each.
    const std::vector<std::string>& problems() const { return problems_; }

private:
    struct GaugePicture {
        cairo_surface_t* surface = nullptr;
        ViewRect screen;
        std::vector<double> state;       // hidden bits and values it was drawn with
        std::vector<std::string> texts;
        bool blank = true;               // every element hidden: nothing to draw
    };

    Painter() = default;
    cairo_surface_t* picture(int32_t bitmap, double scale_x, double scale_y);
    cairo_surface_t* background(const ViewWindow& window);
    void draw(GaugePicture& out, const ViewGauge& gauge, const Host& host, const std::vector<double>* values);

    std::unique_ptr<Renderer> renderer_;
    std::map<std::tuple<int32_t, int, int>, cairo_surface_t*> pictures_;   // bitmap, scale x and y in 1/1024
    std::map<const ViewWindow*, cairo_surface_t*> backgrounds_;
    std::map<std::pair<const ViewWindow*, std::size_t>, GaugePicture> gauges_;
    std::vector<std::string> problems_;
};

}  // namespace qerolint::bench
