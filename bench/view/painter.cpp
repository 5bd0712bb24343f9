#include "view/painter.h"

namespace qerolint::bench {

std::unique_ptr<Painter> Painter::create(const std::string& module_path, std::string& error) {
    std::unique_ptr<Renderer> renderer = Renderer::create(module_path, QEROLINT_BITMAP_DIR, error);
    if (renderer == nullptr) return nullptr;
    auto painter = std::unique_ptr<Painter>(new Painter);
    painter->renderer_ = std::move(renderer);
    return painter;
}

bool Painter::gauge_size(int gauge, int32_t& width, int32_t& height) const {
    const auto& plans = renderer_->plans();
    if (gauge < 0 || static_cast<std::size_t>(gauge) >= plans.size()) return false;
    if (plans[gauge].width <= 0 || plans[gauge].height <= 0) return false;
    width = plans[gauge].width;
    height = plans[gauge].height;
    return true;
}

void Painter::paint(cairo_t* cr, const ViewWindow& window, Host& host) {
    cairo_set_source_rgb(cr, 0.16, 0.17, 0.19);   // the renderer's own window colour
    cairo_paint(cr);
    for (const ViewGauge& g : window.gauges)
        renderer_->draw_gauge(cr, host, {g.gauge, static_cast<double>(g.box.x), static_cast<double>(g.box.y),
                                         static_cast<double>(g.box.width), static_cast<double>(g.box.height)});
}

}  // namespace qerolint::bench
