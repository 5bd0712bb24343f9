// The artwork plan: what each element of each gauge looks like and how the
// host places it. What an element is (kind, text, colour, size, dial) comes
// from its row of the art table (tools/artwork/table/*.art); where it stands
// and how it moves comes from the module's own records. The artwork
// generator paints from the plan and the bench's renderer places the
// pictures with it, so both agree on sizes, pivots and drum windows. The
// plan holds no pointer into the module.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/host.h"
#include "tools/artwork/table.h"

namespace qerolint::artwork {

struct Rect {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
};

struct ElementPlan {
    std::size_t index = 0;
    std::string name;             // as the gauge's code calls it
    int32_t kind = element_static_image;   // the module's element kind
    int32_t bitmap = 0;
    int32_t x = 0;                // the element's position on the background
    int32_t y = 0;
    ArtRow row;                   // its art table row
    std::string art_kind;         // what is drawn: the row's kind, or for a night row its of= kind
    bool night = false;           // a night or lit picture
    int32_t width = 0;            // of its picture
    int32_t height = 0;
    // The point of the picture that stands on the element's position: the
    // pivot of a needle, the centre of a sprite; (0, 0) for everything else.
    double pivot_x = 0.0;
    double pivot_y = 0.0;
    // Pixels a moving image, slider or sprite moves per unit of its values.
    double unit_x = 1.0;
    double unit_y = 1.0;
    // A drum or card shows only this part of the background (empty: no clipping).
    Rect window;
    int32_t faces = 0;            // faces on a drum's strip
    int32_t step = 0;             // a drum's pixels per face
    std::string caption;          // the row's text
    uint32_t colour = 0;          // lit colour, 0xRRGGBB
    double radius = 0.0;          // a needle's dial, a knob, a sphere
    std::vector<NeedlePoint> table;
    uint32_t text_capacity = 0;
};

struct GaugePlan {
    std::size_t index = 0;
    std::string name;             // the name string
    std::string short_name;
    std::string title;            // what the panel says about the gauge (its tooltip)
    int32_t width = 0;            // the background's size, in pixels
    int32_t height = 0;
    std::vector<ElementPlan> elements;
    std::vector<Rect> areas;      // the clickable ones
    // An overlay's holes: the boxes of the window's other gauges, in pixels
    // of this gauge's picture.
    std::vector<Rect> holes;
};

// One gauge's box in a panel.cfg window.
struct PanelBox {
    std::string window;           // the section, "Window00"
    std::string name;             // the gauge's name string
    double x = 0, y = 0, width = 0, height = 0;   // height 0: as the picture
};

// The gauge boxes of a panel.cfg text.
std::vector<PanelBox> parse_panel_boxes(const std::string& text);
std::vector<PanelBox> read_panel_boxes(const std::string& path);

struct PlanInputs {
    ArtTable table;
    std::vector<PanelBox> boxes;  // may be empty: overlays then have no holes
    // Gauge background sizes the layout was built from ("short WxH" lines).
    std::string plate_sizes_path;
    // Elements without a row get a stand-in picture (with a problem) instead of failing.
    bool fallback = false;
};

using ElementNames = const char* (*)(uint32_t index);

// One plan per gauge of the table, in table order. Everything wrong with the
// table against the module ("file:line: why", or "gauge element: no row")
// goes to `problems`.
std::vector<GaugePlan> plan_gauges(const Linkage& linkage, ElementNames names, const PlanInputs& inputs,
                                   std::vector<std::string>& problems);

// The plan from the project's own table, panel.cfg and sizes, tolerant of
// missing rows: what the bench's renderer uses.
std::vector<GaugePlan> plan_gauges(const Linkage& linkage, ElementNames names);

// The project's inputs, from the folders the build was configured with;
// `table_directory` non-empty reads the rows from there instead.
PlanInputs project_inputs(std::vector<std::string>& problems, const std::string& table_directory = "");

// The short name scenarios use for a gauge name string.
std::string short_name_of(const std::string& name_string);

// The angle a needle table gives for a value, clamped to the table's ends.
double needle_angle(const std::vector<NeedlePoint>& table, double value);

}  // namespace qerolint::artwork
