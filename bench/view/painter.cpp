#include "view/painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "tools/artwork/bmp.h"

namespace qerolint::bench {
namespace {

constexpr double window_grey[] = {0.16, 0.17, 0.19};   // the renderer's own window colour

int scale_key(double scale) { return static_cast<int>(std::lround(scale * 1024.0)); }

bool overlap(const ViewRect& a, const ViewRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// A copy of `source` scaled once, with the good filter, to the size it shows at.
cairo_surface_t* scaled_copy(cairo_surface_t* source, double scale_x, double scale_y) {
    const int w = std::max(1, static_cast<int>(std::ceil(cairo_image_surface_get_width(source) * scale_x)));
    const int h = std::max(1, static_cast<int>(std::ceil(cairo_image_surface_get_height(source) * scale_y)));
    cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(copy);
    cairo_scale(cr, scale_x, scale_y);
    cairo_set_source_surface(cr, source, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(copy);
    return copy;
}

}  // namespace

std::unique_ptr<Painter> Painter::create(const std::string& module_path, std::string& error) {
    std::unique_ptr<Renderer> renderer = Renderer::create(module_path, QEROLINT_BITMAP_DIR, error);
    if (renderer == nullptr) return nullptr;
    auto painter = std::unique_ptr<Painter>(new Painter);
    painter->renderer_ = std::move(renderer);
    return painter;
}

Painter::~Painter() {
    for (auto& [key, surface] : pictures_)
        if (surface != nullptr) cairo_surface_destroy(surface);
    for (auto& [key, surface] : backgrounds_)
        if (surface != nullptr) cairo_surface_destroy(surface);
    for (auto& [key, gauge] : gauges_)
        if (gauge.surface != nullptr) cairo_surface_destroy(gauge.surface);
}

bool Painter::gauge_size(int gauge, int32_t& width, int32_t& height) const {
    const auto& plans = renderer_->plans();
    if (gauge < 0 || static_cast<std::size_t>(gauge) >= plans.size()) return false;
    if (plans[gauge].width <= 0 || plans[gauge].height <= 0) return false;
    width = plans[gauge].width;
    height = plans[gauge].height;
    return true;
}

cairo_surface_t* Painter::picture(int32_t bitmap, double scale_x, double scale_y) {
    const auto key = std::make_tuple(bitmap, scale_key(scale_x), scale_key(scale_y));
    if (const auto found = pictures_.find(key); found != pictures_.end()) return found->second;
    cairo_surface_t* surface = nullptr;
    if (std::get<1>(key) == 1024 && std::get<2>(key) == 1024) {
        std::string error;
        surface = artwork::load_bmp8(std::string(QEROLINT_BITMAP_DIR) + "/" + std::to_string(bitmap) + ".bmp", error);
        if (surface == nullptr) problems_.push_back(error);
    } else if (cairo_surface_t* own = picture(bitmap, 1.0, 1.0)) {
        surface = scaled_copy(own, scale_x, scale_y);
    }
    pictures_[key] = surface;
    return surface;
}

cairo_surface_t* Painter::background(const ViewWindow& window) {
    if (window.background.empty()) return nullptr;
    if (const auto found = backgrounds_.find(&window); found != backgrounds_.end()) return found->second;
    std::string error;
    cairo_surface_t* own = artwork::load_bmp8(window.background, error);
    cairo_surface_t* shown = nullptr;
    if (own == nullptr) {
        problems_.push_back(error);
    } else {
        shown = scaled_copy(own, static_cast<double>(window.screen.width) / cairo_image_surface_get_width(own),
                            static_cast<double>(window.screen.height) / cairo_image_surface_get_height(own));
        cairo_surface_destroy(own);
    }
    backgrounds_[&window] = shown;
    return shown;
}

void Painter::update(const std::vector<const ViewWindow*>& shown, const Host& host,
                     const std::vector<std::vector<double>>& values, std::vector<ViewRect>& changed) {
    const auto& gauges = host.module().gauges();
    for (const ViewWindow* window : shown) {
        for (std::size_t slot = 0; slot < window->gauges.size(); ++slot) {
            const ViewGauge& placed = window->gauges[slot];
            if (placed.gauge < 0 || static_cast<std::size_t>(placed.gauge) >= gauges.size() ||
                static_cast<std::size_t>(placed.gauge) >= renderer_->plans().size())
                continue;
            const GaugeInfo& info = gauges[placed.gauge];
            const std::vector<double>* frame =
                static_cast<std::size_t>(placed.gauge) < values.size() ? &values[placed.gauge] : nullptr;
            // What the gauge shows: each element's hidden bit, the values of
            // the shown ones, the texts of its strings.
            std::vector<double> state(info.elements.size(), 0.0);
            std::vector<std::string> texts;
            for (std::size_t e = 0; e < info.elements.size(); ++e)
                state[e] = host.element_hidden(placed.gauge, static_cast<uint32_t>(e)) ? 1.0 : 0.0;
            if (frame != nullptr)
                for (std::size_t k = 0; k < info.value_calls.size() && k < frame->size(); ++k)
                    if (state[info.value_calls[k].index] == 0.0) state.push_back(drawable_value((*frame)[k]));
            for (const Element* element : info.elements)
                if (element->header.kind == element_string && element->string.text != nullptr)
                    texts.emplace_back(element->string.text, strnlen(element->string.text, text_buffer_size(*element)));
            GaugePicture& picture = gauges_[{window, slot}];
            const ViewRect box = gauge_screen_box(*window, placed);
            const bool moved = box.x != picture.screen.x || box.y != picture.screen.y ||
                               box.width != picture.screen.width || box.height != picture.screen.height;
            if (picture.surface != nullptr && !moved && state == picture.state && texts == picture.texts) continue;
            picture.state = std::move(state);
            picture.texts = std::move(texts);
            if (moved && picture.surface != nullptr) changed.push_back(picture.screen);
            picture.screen = box;
            draw(picture, placed, host, frame);
            changed.push_back(box);
        }
    }
}

void Painter::draw(GaugePicture& out, const ViewGauge& placed, const Host& host, const std::vector<double>* frame) {
    const artwork::GaugePlan& plan = renderer_->plans()[placed.gauge];
    const GaugeInfo& info = host.module().gauges()[placed.gauge];
    if (out.surface == nullptr || cairo_image_surface_get_width(out.surface) != out.screen.width ||
        cairo_image_surface_get_height(out.surface) != out.screen.height) {
        if (out.surface != nullptr) cairo_surface_destroy(out.surface);
        out.surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, out.screen.width, out.screen.height);
    }
    // Each element's three values, as the frame left them.
    std::vector<std::array<double, 3>> value(info.elements.size(), {0.0, 0.0, 0.0});
    if (frame != nullptr)
        for (std::size_t k = 0; k < info.value_calls.size() && k < frame->size(); ++k)
            value[info.value_calls[k].index][info.value_calls[k].callback % 3] = (*frame)[k];

    const double kx = static_cast<double>(out.screen.width) / std::max(plan.width, 1);
    const double ky = static_cast<double>(out.screen.height) / std::max(plan.height, 1);
    cairo_t* cr = cairo_create(out.surface);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    out.blank = true;
    const std::size_t count = std::min(plan.elements.size(), info.elements.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (host.element_hidden(placed.gauge, static_cast<uint32_t>(i))) continue;
        out.blank = false;
        const artwork::ElementPlan& e = plan.elements[i];
        cairo_surface_t* surface = picture(info.elements[i]->header.bitmap, kx, ky);
        cairo_save(cr);
        const bool turned = set_element_source(cr, e, surface, value[i], kx, ky, true);
        if (surface != nullptr) {
            // Whole-pixel copies need no filtering; only turned pictures are resampled.
            cairo_pattern_set_filter(cairo_get_source(cr), turned ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
            cairo_paint(cr);
        }
        cairo_restore(cr);
        if (e.kind == element_string && info.elements[i]->string.text != nullptr) {
            const Element& element = *info.elements[i];
            cairo_save(cr);
            cairo_scale(cr, kx, ky);
            draw_element_text(cr, e, std::string(element.string.text, strnlen(element.string.text, text_buffer_size(element))));
            cairo_restore(cr);
        }
    }
    cairo_destroy(cr);
    cairo_surface_flush(out.surface);
}

void Painter::compose(cairo_surface_t* screen, int32_t top, const ViewRect& area,
                      const std::vector<const ViewWindow*>& shown) {
    cairo_t* cr = cairo_create(screen);
    cairo_translate(cr, 0, top);
    cairo_rectangle(cr, area.x, area.y, area.width, area.height);
    cairo_clip(cr);
    cairo_set_source_rgb(cr, 0.05, 0.05, 0.06);
    cairo_paint(cr);
    for (std::size_t w = 0; w < shown.size(); ++w) {
        const ViewWindow& window = *shown[w];
        const ViewRect& r = window.screen;
        if (!overlap(r, area)) continue;
        // A window that one above it hides whole is not drawn.
        const bool hidden = std::any_of(shown.begin() + w + 1, shown.end(), [&](const ViewWindow* above) {
            const ViewRect& a = above->screen;
            return a.x <= r.x && a.y <= r.y && a.x + a.width >= r.x + r.width && a.y + a.height >= r.y + r.height;
        });
        if (hidden) continue;
        cairo_save(cr);
        cairo_rectangle(cr, r.x, r.y, r.width, r.height);
        cairo_clip(cr);
        if (cairo_surface_t* picture = background(window)) {
            cairo_set_source_surface(cr, picture, r.x, r.y);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
        } else {
            cairo_set_source_rgb(cr, window_grey[0], window_grey[1], window_grey[2]);
        }
        cairo_paint(cr);
        for (std::size_t slot = 0; slot < window.gauges.size(); ++slot) {
            const auto found = gauges_.find({&window, slot});
            if (found == gauges_.end() || found->second.blank || found->second.surface == nullptr) continue;
            const GaugePicture& picture = found->second;
            if (!overlap(picture.screen, area)) continue;
            cairo_set_source_surface(cr, picture.surface, picture.screen.x, picture.screen.y);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
            cairo_paint(cr);
        }
        cairo_restore(cr);
        if (window.number != 0) {
            cairo_rectangle(cr, r.x + 0.5, r.y + 0.5, r.width - 1.0, r.height - 1.0);
            cairo_set_source_rgb(cr, 0.6, 0.6, 0.65);
            cairo_set_line_width(cr, 1.0);
            cairo_stroke(cr);
        }
    }
    cairo_destroy(cr);
    cairo_surface_flush(screen);
}

}  // namespace qerolint::bench
