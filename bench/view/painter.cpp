#include "view/painter.h"

#include "host/stand_in.h"

namespace qerolint::bench {

void paint_window(cairo_t* cr, const ViewWindow& window, Host& host) {
    cairo_set_source_rgb(cr, 0.16, 0.18, 0.20);
    cairo_paint(cr);
    const Module& module = host.module();
    for (const ViewGauge& placed : window.gauges) {
        const GaugeInfo& gauge = module.gauges()[placed.gauge];
        cairo_save(cr);
        cairo_translate(cr, placed.box.x, placed.box.y);
        cairo_scale(cr, static_cast<double>(placed.box.width) / std::max(placed.natural_width, 1),
                    static_cast<double>(placed.box.height) / std::max(placed.natural_height, 1));
        cairo_rectangle(cr, 0, 0, placed.natural_width, placed.natural_height);
        cairo_set_source_rgb(cr, 0.30, 0.32, 0.34);
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, 0.55, 0.57, 0.60);
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
        for (const MouseArea* area : gauge.areas) {
            if (area->kind != area_clickable) continue;
            cairo_rectangle(cr, area->x + 0.5, area->y + 0.5, area->width - 1.0, area->height - 1.0);
            cairo_set_source_rgba(cr, 0.9, 0.8, 0.3, 0.5);
            cairo_stroke(cr);
        }
        cairo_set_source_rgb(cr, 0.85, 0.87, 0.9);
        cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, 9.0);
        cairo_move_to(cr, 2, 10);
        cairo_show_text(cr, gauge.short_name.c_str());
        cairo_restore(cr);
    }
}

}  // namespace qerolint::bench
