// Where the viewer shows things: the panel windows on one screen, the gauges
// inside them, and which gauge and mouse area lie under a point. No drawing
// and no SDL here, so that the mapping can be tested on its own.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/host.h"

namespace qerolint::bench {

class Module;

struct ViewRect {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;

    bool contains(double px, double py) const {
        return width > 0 && height > 0 && px >= x && py >= y && px < static_cast<double>(x) + width &&
               py < static_cast<double>(y) + height;
    }
};

// A gauge as a window places it: its box in the window's own units and the
// size of its background, which its mouse areas and elements are measured in.
struct ViewGauge {
    int gauge = -1;
    ViewRect box;
    int32_t natural_width = 0;
    int32_t natural_height = 0;
};

struct ViewWindow {
    std::string title;
    uint32_t number = 0;          // the host's window number; 0: always shown (the main panel)
    int32_t width = 0;            // its own units, as the panel configuration sizes it
    int32_t height = 0;
    int position = 4;             // 0..8, the host's 3 x 3 grid of the screen
    std::vector<ViewGauge> gauges;   // in drawing order
    std::string background;       // the picture under its gauges (an 8-bit BMP file); empty: none
    ViewRect screen;              // where it shows, in screen pixels
};

// A point of a window, in the gauge's own pixels.
struct GaugePoint {
    int gauge = -1;               // -1: no gauge there
    int32_t x = 0;
    int32_t y = 0;
};

struct ScreenLayout {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<ViewWindow> windows;   // the first is the main panel
};

// Puts each window on a screen the main window's size: the main window fills
// it; the others keep their aspect, fit inside it, and stand where their
// position puts them.
void arrange_windows(ScreenLayout& layout);

// The gauge of `window` under the screen point and the point in its pixels;
// the gauge drawn last wins where gauges overlap.
GaugePoint gauge_at(const ViewWindow& window, double screen_x, double screen_y);
// Every gauge of `window` under the screen point, the one drawn last first:
// the host offers the mouse to each in turn until one has an area there.
std::vector<GaugePoint> gauges_at(const ViewWindow& window, double screen_x, double screen_y);
// A gauge's box on the screen, in whole pixels.
ViewRect gauge_screen_box(const ViewWindow& window, const ViewGauge& gauge);

// The first clickable area of the gauge holding the point that takes all of
// `flags` (0: any clickable area), as the host picks one; null when none.
const MouseArea* area_at(const GaugeDescriptor& gauge, int32_t x, int32_t y, uint32_t flags);
// The gauge's tooltip text, or null.
const char* gauge_tooltip(const GaugeDescriptor& gauge);
// The text that tells what `area` does: the last tooltip listed before it,
// else the gauge's; null when the gauge has none.
const char* tooltip_of(const GaugeDescriptor& gauge, const MouseArea* area);

// The key that opens the window of tab `tab` (tabs: the windows with a
// number, in the panel configuration's order): 1-9, 0, F1-F12, then none.
std::string window_key_label(std::size_t tab);

// A window of every placed gauge, row after row, for a run with no panel
// configuration: each gauge at the size of its background.
ViewWindow grid_window(const std::vector<ViewGauge>& gauges, int32_t width);

}  // namespace qerolint::bench
