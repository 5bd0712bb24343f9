#include "view/panel_layout.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#if __has_include("host/panel_config.h")
#include "host/panel_config.h"
#define QEROLINT_VIEW_PANEL 1
#endif

namespace qerolint::bench {
namespace {

constexpr int32_t grid_width = 1280;

#ifdef QEROLINT_VIEW_PANEL
std::string lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// What the panel reader leaves to the host and the viewer wants: the
// windows' titles and their places on the screen, by section name.
struct WindowLook {
    std::string title;
    int position = 4;
};

std::map<std::string, WindowLook> window_looks(const std::string& text) {
    std::map<std::string, WindowLook> looks;
    std::istringstream in(text);
    std::string line, section;
    while (std::getline(in, line)) {
        if (const std::size_t comment = line.find("//"); comment != std::string::npos) line.resize(comment);
        line = trimmed(line);
        if (line.empty() || line[0] == ';') continue;
        if (line[0] == '[') {
            section = lower(trimmed(line.substr(1, line.find(']') == std::string::npos ? 0 : line.find(']') - 1)));
            continue;
        }
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        const std::string key = lower(trimmed(line.substr(0, equals)));
        const std::string value = trimmed(line.substr(equals + 1));
        if (section == "window titles") {
            looks[key].title = value;
        } else if (key == "position" && value.size() == 1 && value[0] >= '0' && value[0] <= '8') {
            looks[section].position = value[0] - '0';
        }
    }
    return looks;
}

#endif

ViewGauge placed_gauge(const ViewOptions& options, const Module& module, int index) {
    ViewGauge gauge;
    gauge.gauge = index;
    natural_size(options, module.gauges()[index], index, gauge.natural_width, gauge.natural_height);
    return gauge;
}

bool grid_layout(const Host& host, const ViewOptions& options, ScreenLayout& layout) {
    std::vector<ViewGauge> gauges;
    std::vector<int> seen;
    for (const int index : host.placement()) {
        if (std::find(seen.begin(), seen.end(), index) != seen.end()) continue;
        seen.push_back(index);
        gauges.push_back(placed_gauge(options, host.module(), index));
    }
    layout.windows = {grid_window(gauges, grid_width)};
    return true;
}

}  // namespace

void natural_size(const GaugeInfo& gauge, int32_t& width, int32_t& height) {
    // The module does not publish picture sizes: what its areas and elements
    // reach is the least the background covers.
    int32_t w = 16, h = 16;
    for (const MouseArea* area : gauge.areas) {
        if (area->kind != area_clickable) continue;
        w = std::max<int32_t>(w, std::min<int64_t>(int64_t{area->x} + area->width, 4096));
        h = std::max<int32_t>(h, std::min<int64_t>(int64_t{area->y} + area->height, 4096));
    }
    for (const Element* element : gauge.elements) {
        w = std::max<int32_t>(w, std::min(element->header.x + 8, 4096));
        h = std::max<int32_t>(h, std::min(element->header.y + 8, 4096));
    }
    width = w;
    height = h;
}

void natural_size(const ViewOptions& options, const GaugeInfo& gauge, int index, int32_t& width, int32_t& height) {
    if (options.gauge_size && options.gauge_size(index, width, height) && width > 0 && height > 0) return;
    natural_size(gauge, width, height);
}

std::string default_view_scenario(const ViewOptions& options) {
    std::string text;
#ifdef QEROLINT_VIEW_PANEL
    if (!options.panel_given) text += "place panel\n";
    else if (options.panel_path.find_first_of(" \t\"") == std::string::npos) text += "place panel " + options.panel_path + "\n";
    else text += "place panel \"" + options.panel_path + "\"\n";
    if (options.aircraft) text += "aircraft\n";
    if (!options.flight.empty()) text += "flight " + options.flight + "\n";
#else
    (void)options;
#endif
    return text + "start\n";
}

void ViewStarter::before(const Command& command, Host& host) {
    // A scenario given with --aircraft need not say `aircraft` itself.
    if (command.kind == CommandKind::start && options_.aircraft && !host.has_aircraft()) host.enable_aircraft();
    host.set_value_sink(values_);
}

bool build_layout(const Host& host, const ViewOptions& options, ScreenLayout& layout, std::string& error) {
#ifdef QEROLINT_VIEW_PANEL
    std::string text;
    if (options.panel_given) {
        if (!read_text_file(options.panel_path, "panel configuration", text, error)) return false;
    } else {
        text = std::string(project_panel_config());
    }
    const PanelConfig config = parse_panel_config(text);
    if (!config.errors.empty()) {
        error = (options.panel_given ? options.panel_path : std::string("panel.cfg")) + ":" + config.errors.front();
        return false;
    }
    // A scenario that places a few gauges of its own is best seen in a grid.
    std::size_t panel_gauges = 0;
    for (const PanelWindow& window : config.windows) panel_gauges += window.gauges.size();
    if (!options.panel_given && !options.scenario_path.empty() && host.placement().size() < panel_gauges)
        return grid_layout(host, options, layout);

    const std::map<std::string, WindowLook> looks = window_looks(text);
    std::string panel_directory = QEROLINT_PANEL_DIR;
    if (options.panel_given) {
        panel_directory = std::filesystem::path(options.panel_path).parent_path().string();
        if (panel_directory.empty()) panel_directory = ".";
    }
    const Module& module = host.module();
    layout.windows.clear();
    for (const PanelWindow& window : config.windows) {
        ViewWindow view;
        const auto look = looks.find(lower(window.section));
        view.title = look != looks.end() && !look->second.title.empty() ? look->second.title : window.ident;
        view.position = look != looks.end() ? look->second.position : 4;
        view.number = window_number(window);
        view.width = window.width;
        view.height = window.height;
        if (!window.background.empty()) view.background = panel_directory + "/" + window.background;
        for (const PanelGauge& placed : window.gauges) {
            if (!placed.file.empty() && lower(placed.file) != "qerolint") continue;
            const int index = module.find_gauge(short_gauge_name(placed.name));
            if (index < 0 || !host.is_placed(index)) continue;
            ViewGauge gauge = placed_gauge(options, module, index);
            gauge.box = {placed.x, placed.y, placed.width > 0 ? placed.width : gauge.natural_width, placed.height};
            if (gauge.box.height <= 0)
                gauge.box.height = std::max(1, gauge.box.width * gauge.natural_height / std::max(gauge.natural_width, 1));
            view.gauges.push_back(gauge);
        }
        if (view.width <= 0 || view.height <= 0) {
            for (const ViewGauge& g : view.gauges) {
                view.width = std::max(view.width, g.box.x + g.box.width);
                view.height = std::max(view.height, g.box.y + g.box.height);
            }
        }
        // The always-shown window comes first: it is the screen.
        if (view.number == 0 && !layout.windows.empty() && layout.windows.front().number != 0)
            layout.windows.insert(layout.windows.begin(), std::move(view));
        else
            layout.windows.push_back(std::move(view));
    }
    if (layout.windows.empty()) {
        error = "the panel configuration has no window";
        return false;
    }
    return true;
#else
    (void)options;
    (void)error;
    return grid_layout(host, options, layout);
#endif
}

}  // namespace qerolint::bench
