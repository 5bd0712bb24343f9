// The simulator's panel configuration (panel.cfg): its window sections, each
// placing gauges by name string at a position and size.
//
// Pure text handling: names are resolved against a module elsewhere.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qerolint::bench {

struct PanelGauge {
    std::string file;   // the module file before '!', empty when the entry names none
    std::string name;   // the gauge's name string
    int32_t x = 0, y = 0, width = 0, height = 0;   // height 0: not given (the host keeps the aspect)
    int line = 0;
};

struct PanelWindow {
    std::string section;   // "Window00"
    std::string ident;     // as written: a number such as 10030, or a name such as MAIN_PANEL
    int32_t width = 0, height = 0;   // size_mm
    std::string background;          // file=: the window's background bitmap, beside panel.cfg; empty for none
    std::vector<PanelGauge> gauges;  // in gaugeNN order
    int line = 0;
};

struct PanelConfig {
    std::vector<PanelWindow> windows;   // in the file's order
    std::vector<std::string> errors;    // "LINE: message"
};

PanelConfig parse_panel_config(std::string_view text);

// The window's number when its ident is one, else 0.
uint32_t window_number(const PanelWindow& window);

// The project's own panel configuration, carried inside the bench.
std::string_view project_panel_config();

}  // namespace qerolint::bench
