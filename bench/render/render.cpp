#include "render/render.h"

#include <algorithm>
#include <cmath>

#include "host/platform.h"
#include "tools/artwork/bmp.h"

namespace qerolint::bench {
namespace {

constexpr double pi = 3.14159265358979323846;
// No offset or angle of a host value may throw a picture further than this.
constexpr double offset_limit = 10000.0;

double offset(double value, double unit) { return std::clamp(drawable_value(value) * unit, -offset_limit, offset_limit); }

}  // namespace

double drawable_value(double value) { return std::isfinite(value) ? std::clamp(value, -1e9, 1e9) : 0.0; }

bool set_element_source(cairo_t* cr, const artwork::ElementPlan& e, cairo_surface_t* picture,
                        const std::array<double, 3>& values, double kx, double ky, bool whole_pixels) {
    const auto at = [whole_pixels](double v) { return whole_pixels ? std::round(v) : v; };
    const double dx = offset(values[0], e.unit_x), dy = offset(values[1], e.unit_y);
    switch (e.kind) {
        case element_needle:
            cairo_translate(cr, e.x * kx, e.y * ky);
            cairo_rotate(cr, artwork::needle_angle(e.table, drawable_value(values[0])) * pi / 180.0);
            if (picture != nullptr) cairo_set_source_surface(cr, picture, -e.pivot_x * kx, -e.pivot_y * ky);
            return true;
        case element_moving_image:
        case element_slider:
            if (e.window.width > 0) {
                cairo_rectangle(cr, e.window.x * kx, e.window.y * ky, e.window.width * kx, e.window.height * ky);
                cairo_clip(cr);
            }
            if (picture != nullptr) cairo_set_source_surface(cr, picture, at((e.x + dx) * kx), at((e.y + dy) * ky));
            return false;
        case element_sprite:
            cairo_translate(cr, (e.x + dx) * kx, (e.y + dy) * ky);
            cairo_rotate(cr, std::fmod(drawable_value(values[2]), 360.0) * pi / 180.0);
            if (picture != nullptr) cairo_set_source_surface(cr, picture, -e.pivot_x * kx, -e.pivot_y * ky);
            return true;
        default:
            if (picture != nullptr) cairo_set_source_surface(cr, picture, at(e.x * kx), at(e.y * ky));
            return false;
    }
}

std::unique_ptr<Renderer> Renderer::create(const std::string& module_path, const std::string& bitmap_directory,
                                           std::string& error) {
    // A private copy of its own: the plan reads only tables that never change.
    LoadedLibrary library;
    if (!load_private_copy(module_path, library, error)) return nullptr;
    const auto* linkage = static_cast<const Linkage*>(find_export(library, "Linkage"));
    if (linkage == nullptr) {
        error = module_path + " exports no Linkage";
        unload(library);
        return nullptr;
    }
    const auto names = reinterpret_cast<artwork::ElementNames>(find_export(library, "qerolint_element_names"));
    std::unique_ptr<Renderer> renderer(new Renderer());
    renderer->plans_ = artwork::plan_gauges(*linkage, names);
    renderer->directory_ = bitmap_directory;
    unload(library);
    return renderer;
}

Renderer::~Renderer() {
    for (auto& [bitmap, surface] : pictures_)
        if (surface != nullptr) cairo_surface_destroy(surface);
    for (auto& [path, surface] : backgrounds_)
        if (surface != nullptr) cairo_surface_destroy(surface);
}

cairo_surface_t* Renderer::picture(int32_t bitmap) {
    const auto found = pictures_.find(bitmap);
    if (found != pictures_.end()) return found->second;
    std::string error;
    cairo_surface_t* surface = artwork::load_bmp8(directory_ + "/" + std::to_string(bitmap) + ".bmp", error);
    if (surface == nullptr) problems_.push_back(error);
    pictures_[bitmap] = surface;
    return surface;
}

cairo_surface_t* Renderer::background(const std::string& path) {
    const auto found = backgrounds_.find(path);
    if (found != backgrounds_.end()) return found->second;
    std::string error;
    cairo_surface_t* surface = artwork::load_bmp8(path, error);
    if (surface == nullptr) problems_.push_back(error);
    backgrounds_[path] = surface;
    return surface;
}

void Renderer::draw_gauge(cairo_t* cr, Host& host, const Placement& placement) {
    if (placement.gauge < 0 || static_cast<std::size_t>(placement.gauge) >= plans_.size() ||
        static_cast<std::size_t>(placement.gauge) >= host.module().gauges().size())
        return;
    const artwork::GaugePlan& plan = plans_[placement.gauge];
    const GaugeInfo& info = host.module().gauges()[placement.gauge];
    const double sx = placement.width > 0 ? placement.width / plan.width : 1.0;
    const double sy = placement.height > 0 ? placement.height / plan.height : sx;
    cairo_save(cr);
    cairo_translate(cr, placement.x, placement.y);
    cairo_scale(cr, sx, sy);
    cairo_rectangle(cr, 0, 0, plan.width, plan.height);
    cairo_clip(cr);
    const std::size_t count = std::min(plan.elements.size(), info.elements.size());
    for (std::size_t i = 0; i < count; ++i) {
        const artwork::ElementPlan& e = plan.elements[i];
        if (host.element_hidden(placement.gauge, static_cast<uint32_t>(i))) continue;
        cairo_surface_t* surface = picture(info.elements[i]->header.bitmap);
        std::array<double, 3> values{};
        for (std::size_t k = 0; k < value_callback_count(e.kind) && e.kind != element_string; ++k)
            values[k] = host.element_value(placement.gauge, static_cast<uint32_t>(i), static_cast<uint32_t>(k));
        cairo_save(cr);
        set_element_source(cr, e, surface, values);
        if (surface != nullptr) {
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
            cairo_paint(cr);
        }
        cairo_restore(cr);
        if (e.kind == element_string) draw_element_text(cr, e, host.element_text(placement.gauge, static_cast<uint32_t>(i)));
    }
    cairo_restore(cr);
}

void draw_element_text(cairo_t* cr, const artwork::ElementPlan& element, const std::string& text) {
    cairo_save(cr);
    cairo_select_font_face(cr, "DejaVu Sans Mono", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 12);
    cairo_set_source_rgb(cr, 0.45, 1.0, 0.45);
    cairo_move_to(cr, element.x + 2, element.y + 12);
    cairo_show_text(cr, text.c_str());
    cairo_restore(cr);
}

cairo_surface_t* Renderer::draw_window(Host& host, int32_t width, int32_t height, const std::vector<Placement>& gauges,
                                       const std::string& background_path) {
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::clamp(width, 1, 8192), std::clamp(height, 1, 8192));
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0.16, 0.17, 0.19);
    cairo_paint(cr);
    // The host draws the bitmap at its own size from the window's corner.
    cairo_surface_t* plate = background_path.empty() ? nullptr : background(background_path);
    if (plate != nullptr) {
        cairo_set_source_surface(cr, plate, 0, 0);
        cairo_paint(cr);
    }
    for (const Placement& placement : gauges) draw_gauge(cr, host, placement);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    return surface;
}

bool write_png(cairo_surface_t* surface, const std::string& path) {
    return cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace qerolint::bench
