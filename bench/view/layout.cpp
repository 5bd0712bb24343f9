#include "view/layout.h"

#include <algorithm>
#include <cmath>

namespace qerolint::bench {

void arrange_windows(ScreenLayout& layout) {
    if (layout.windows.empty()) return;
    ViewWindow& main = layout.windows.front();
    layout.width = std::max(main.width, 1);
    layout.height = std::max(main.height, 1);
    main.screen = {0, 0, layout.width, layout.height};
    for (std::size_t i = 1; i < layout.windows.size(); ++i) {
        ViewWindow& window = layout.windows[i];
        const double w = std::max(window.width, 1);
        const double h = std::max(window.height, 1);
        const double scale = std::min({1.0, layout.width / w, layout.height / h});
        const int32_t sw = std::max(1, static_cast<int32_t>(std::lround(w * scale)));
        const int32_t sh = std::max(1, static_cast<int32_t>(std::lround(h * scale)));
        const int position = window.position >= 0 && window.position <= 8 ? window.position : 4;
        const int column = position % 3, row = position / 3;
        window.screen = {(layout.width - sw) * column / 2, (layout.height - sh) * row / 2, sw, sh};
    }
}

std::vector<GaugePoint> gauges_at(const ViewWindow& window, double screen_x, double screen_y) {
    std::vector<GaugePoint> found;
    if (!window.screen.contains(screen_x, screen_y) || window.width <= 0 || window.height <= 0) return found;
    // Screen pixels to the window's own units.
    const double wx = (screen_x - window.screen.x) * window.width / window.screen.width;
    const double wy = (screen_y - window.screen.y) * window.height / window.screen.height;
    for (auto g = window.gauges.rbegin(); g != window.gauges.rend(); ++g) {
        if (!g->box.contains(wx, wy)) continue;
        const double nw = g->natural_width > 0 ? g->natural_width : g->box.width;
        const double nh = g->natural_height > 0 ? g->natural_height : g->box.height;
        GaugePoint point;
        point.gauge = g->gauge;
        point.x = static_cast<int32_t>(std::floor((wx - g->box.x) * nw / g->box.width));
        point.y = static_cast<int32_t>(std::floor((wy - g->box.y) * nh / g->box.height));
        found.push_back(point);
    }
    return found;
}

GaugePoint gauge_at(const ViewWindow& window, double screen_x, double screen_y) {
    const std::vector<GaugePoint> found = gauges_at(window, screen_x, screen_y);
    return found.empty() ? GaugePoint{} : found.front();
}

ViewRect gauge_screen_box(const ViewWindow& window, const ViewGauge& gauge) {
    const double sx = static_cast<double>(window.screen.width) / std::max(window.width, 1);
    const double sy = static_cast<double>(window.screen.height) / std::max(window.height, 1);
    const auto x0 = static_cast<int32_t>(std::lround(window.screen.x + gauge.box.x * sx));
    const auto y0 = static_cast<int32_t>(std::lround(window.screen.y + gauge.box.y * sy));
    const auto x1 = static_cast<int32_t>(std::lround(window.screen.x + (double(gauge.box.x) + gauge.box.width) * sx));
    const auto y1 = static_cast<int32_t>(std::lround(window.screen.y + (double(gauge.box.y) + gauge.box.height) * sy));
    return {x0, y0, std::max(x1 - x0, 1), std::max(y1 - y0, 1)};
}

namespace {

// The areas between the list's opening and closing records.
template <typename Visit>
void for_each_area(const GaugeDescriptor& gauge, Visit visit) {
    const MouseArea* area = gauge.mouse_areas;
    if (area == nullptr) return;
    if (area->kind == area_list_open) ++area;
    // A list that never closes is the module's fault; a bound keeps the viewer out of it.
    for (int n = 0; n < 4096 && area->kind != area_list_close; ++n, ++area)
        if (!visit(*area)) return;
}

}  // namespace

const MouseArea* area_at(const GaugeDescriptor& gauge, int32_t x, int32_t y, uint32_t flags) {
    const MouseArea* found = nullptr;
    for_each_area(gauge, [&](const MouseArea& area) {
        if (area.kind != area_clickable || (area.flags & flags) != flags) return true;
        if (x < area.x || y < area.y) return true;
        if (static_cast<int64_t>(x) > static_cast<int64_t>(area.x) + area.width - 1) return true;
        if (static_cast<int64_t>(y) > static_cast<int64_t>(area.y) + area.height - 1) return true;
        found = &area;
        return false;
    });
    return found;
}

const char* gauge_tooltip(const GaugeDescriptor& gauge) {
    const char* text = nullptr;
    for_each_area(gauge, [&](const MouseArea& area) {
        if (area.kind != area_tooltip || area.tooltip_text == nullptr) return true;
        text = area.tooltip_text;
        return false;
    });
    return text;
}

const char* tooltip_of(const GaugeDescriptor& gauge, const MouseArea* area) {
    const char* text = nullptr;
    bool reached = false;
    for_each_area(gauge, [&](const MouseArea& a) {
        if (&a == area) reached = true;
        else if (a.kind == area_tooltip && a.tooltip_text != nullptr) text = a.tooltip_text;
        return !reached;
    });
    return reached && text != nullptr ? text : gauge_tooltip(gauge);
}

std::string window_key_label(std::size_t tab) {
    if (tab < 10) return std::string(1, "1234567890"[tab]);
    if (tab < 22) return "F" + std::to_string(tab - 9);
    return "";
}

ViewWindow grid_window(const std::vector<ViewGauge>& gauges, int32_t width) {
    constexpr int32_t gap = 6;
    ViewWindow window;
    window.title = "Placed gauges";
    window.width = std::max(width, 1);
    int32_t x = gap, y = gap, row_height = 0;
    for (ViewGauge gauge : gauges) {
        gauge.box.width = std::clamp(gauge.natural_width, 8, window.width - 2 * gap);
        gauge.box.height = std::max(gauge.natural_height, 8);
        if (x + gauge.box.width + gap > window.width && x > gap) {
            x = gap;
            y += row_height + gap;
            row_height = 0;
        }
        gauge.box.x = x;
        gauge.box.y = y;
        x += gauge.box.width + gap;
        row_height = std::max(row_height, gauge.box.height);
        window.gauges.push_back(gauge);
    }
    window.height = y + row_height + gap;
    return window;
}

}  // namespace qerolint::bench
