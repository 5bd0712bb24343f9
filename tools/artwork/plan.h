// The artwork plan: what each element of each gauge looks like and how the
// host places it, worked out from the module's own tables (element kinds,
// positions, names and needle tables, click areas and tooltips, gauge
// widths). The artwork generator paints from it and the bench's renderer
// places the pictures with it, so both agree on sizes, pivots and drum
// windows. The plan holds no pointer into the module.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/host.h"

namespace qerolint::artwork {

// What an element's picture shows.
enum class Style {
    background,      // the gauge's panel: grey, with the unlit faces and dials of what lies on it
    lamp,            // a captioned lamp face, lit
    flag,            // a striped warning flag
    position,        // a switch, lever or selector drawn in one of its positions
    guard_closed,    // a striped guard over a switch
    guard_open,      // the guard lifted
    button_pressed,  // a push-button pressed in
    needle,          // a needle turning about its pivot
    knob,            // a knob turning about its pivot
    bug,             // a bug riding the rim of a dial
    drum,            // a strip of digits rolling in a window
    marker,          // a small marker, lever knob or moving symbol
    card,            // a horizontal heading card
    sphere,          // an attitude sphere
    ring,            // a graduated ring turning about its centre
    display,         // the dark window a text is written on
    overlay,         // a night or lighting picture over the whole gauge
};

struct Rect {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
};

struct ElementPlan {
    std::size_t index = 0;
    std::string name;             // as the gauge's code calls it
    int32_t kind = element_static_image;
    int32_t bitmap = 0;
    int32_t x = 0;                // the element's position on the background
    int32_t y = 0;
    Style style = Style::background;
    int32_t width = 0;            // of its picture
    int32_t height = 0;
    // The point of the picture that stands on the element's position: the
    // pivot of a needle, the centre of a sprite; (0, 0) for everything else.
    double pivot_x = 0.0;
    double pivot_y = 0.0;
    // Pixels a moving image, slider or sprite moves per unit of its values.
    double unit_x = 1.0;
    double unit_y = 1.0;
    // A drum shows only this part of the background (empty: no clipping).
    Rect window;
    int32_t faces = 0;            // digits on a drum's strip
    std::string caption;          // lamp, switch and flag text
    uint32_t colour = 0;          // a lamp's lit colour, 0xRRGGBB
    bool night = false;           // a night or lit picture
    double radius = 0.0;          // a needle's dial, a knob, a sphere
    std::vector<NeedlePoint> table;
    uint32_t text_capacity = 0;
};

struct GaugePlan {
    std::size_t index = 0;
    std::string name;             // the name string
    std::string short_name;
    std::string title;            // what the panel says about the gauge
    int32_t width = 0;            // the background's size, in pixels
    int32_t height = 0;
    std::vector<ElementPlan> elements;
    std::vector<Rect> areas;      // the clickable ones
};

using ElementNames = const char* (*)(uint32_t index);

// One plan per gauge of the table, in table order. `names` may be null: the
// elements are then named by their kind.
std::vector<GaugePlan> plan_gauges(const Linkage& linkage, ElementNames names);

// The short name scenarios use for a gauge name string.
std::string short_name_of(const std::string& name_string);

// The angle a needle table gives for a value, clamped to the table's ends.
double needle_angle(const std::vector<NeedlePoint>& table, double value);

}  // namespace qerolint::artwork
