// Draws panel windows as the host draws them: each placed gauge at its
// position and size, its element chain in order, hidden elements left out,
// needles turned by their value callbacks, moving images and sliders offset,
// sprites turned, strings written. The pictures are the module's own BMP
// files; where each goes comes from the artwork plan (tools/artwork/plan.h).
#pragma once

#include <cairo.h>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/stand_in.h"
#include "tools/artwork/plan.h"

namespace qerolint::bench {

// One gauge on a window, in window pixels. A height of 0 keeps the gauge's
// own proportions.
struct Placement {
    int gauge = -1;
    double x = 0, y = 0, width = 0, height = 0;
};

class Renderer {
public:
    // The plan of the module at `module_path` and its pictures in
    // `bitmap_directory`; null with the reason in `error`.
    static std::unique_ptr<Renderer> create(const std::string& module_path, const std::string& bitmap_directory,
                                            std::string& error);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    const std::vector<artwork::GaugePlan>& plans() const { return plans_; }

    // A new ARGB32 surface of the window's size: its background bitmap (the
    // file at `background_path`, none when empty) and the gauges drawn on it,
    // in order. The caller destroys it.
    cairo_surface_t* draw_window(Host& host, int32_t width, int32_t height, const std::vector<Placement>& gauges,
                                 const std::string& background_path = {});
    void draw_gauge(cairo_t* cr, Host& host, const Placement& placement);

    // Pictures that could not be read, once each.
    const std::vector<std::string>& problems() const { return problems_; }

private:
    Renderer() = default;
    cairo_surface_t* picture(int32_t bitmap);
    cairo_surface_t* background(const std::string& path);

    std::vector<artwork::GaugePlan> plans_;
    std::string directory_;
    std::map<int32_t, cairo_surface_t*> pictures_;
    std::map<std::string, cairo_surface_t*> backgrounds_;
    std::vector<std::string> problems_;
};

// A string element's text as the host writes it, in the gauge's own pixels.
void draw_element_text(cairo_t* cr, const artwork::ElementPlan& element, const std::string& text);

// A value callback's result as a picture can be moved or turned by: NaN and
// the infinities as 0, the rest within a billion.
double drawable_value(double value);

// Sets the element's picture as the source where the host draws it, from its
// callbacks' values (horizontal, vertical, rotation; a needle's value first),
// on a gauge drawn kx, ky times its pictures' size with pictures already that
// size. `whole_pixels` puts unturned pictures on whole pixels. True when the
// picture is turned (needles and sprites), so that it wants filtering.
bool set_element_source(cairo_t* cr, const artwork::ElementPlan& e, cairo_surface_t* picture,
                        const std::array<double, 3>& values, double kx = 1.0, double ky = 1.0,
                        bool whole_pixels = false);

// Writes the surface as a PNG file; false when it cannot.
bool write_png(cairo_surface_t* surface, const std::string& path);

}  // namespace qerolint::bench
