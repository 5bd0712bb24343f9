// Paints the panel windows' background bitmaps from the drawing list that
// tools/make_panel_cfg.py writes beside panel.cfg:
//
//   make_backgrounds resources/panel/backgrounds.txt resources/panel
//
// Each window is a plate with sub-plates for its sections (their edges the
// seams, screws in their corners), section titles and legends engraved, and the
// mimic lines between the gauges, and the unlit faces of warning lights whose
// gauge shows nothing while they are out. Everything is opaque, so no pixel is
// the host's transparent black.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/artwork/bmp.h"
#include "tools/artwork/paint.h"
#include "tools/artwork/paint_common.h"
#include "tools/artwork/table.h"

namespace {

// The style's palette is the artwork's; these are the backgrounds' own shades.
namespace rgb = qerolint::artwork::rgb;
constexpr uint32_t section_plate = 0x464C50, glareshield = 0x32363A, key_face = 0x4E5458, line_shadow = 0x1C1E20;

// Font sizes in pixels: legends use the first, section titles the second.
constexpr double legend_size = 9.0, title_size = 11.0;

// A rectangle in window pixels, x and y at its top left corner, with y growing downwards as in
// cairo.
struct Box {
    double x = 0, y = 0, w = 0, h = 0;
};

// One "window" line of the drawing list and the lines after it, up to the next "window". Items are
// kept by kind, so paint() decides which kind lies over which; the list's order counts only within
// one kind.
struct Window {
    std::string file;
    int width = 0, height = 0;
    std::vector<Box> gauges, bands, keys;
    std::vector<std::pair<Box, std::string>> sections;
    struct Legend {
        double x, y;
        // 'l' starts the text at x and 'r' ends it there; any other letter centres it on x.
        char align;
        std::string text;
    };
    std::vector<Legend> legends;
    struct Line {
        uint32_t colour;
        double width;
        std::vector<std::pair<double, double>> points;
    };
    std::vector<Line> lines;
    struct Lamp {
        Box box;
        std::string colour;   // an art table colour
        std::string text;
    };
    std::vector<Lamp> lamps;
};

void set(cairo_t* cr, uint32_t colour) { qerolint::artwork::set_colour(cr, colour); }

// Takes what is left of the line as one text, inner spaces included. An empty remainder gives an
// empty string but leaves the stream failed, so callers work out their ok before calling this.
std::string rest_of(std::istringstream& in) {
    std::string text;
    std::getline(in >> std::ws, text);
    return text;
}

// The drawing list; false with a one-line reason on the first bad line.
bool read_list(const std::string& path, std::vector<Window>& windows, std::string& error) {
    std::ifstream file(path);
    if (!file) {
        error = "cannot read " + path;
        return false;
    }
    std::string text;
    // The count steps on skipped lines too, so an error names the line as an editor numbers it.
    for (int number = 1; std::getline(file, text); ++number) {
        std::istringstream in(text);
        std::string word;
        if (!(in >> word) || word[0] == '#') continue;
        bool ok = true;
        if (word == "window") {
            Window w;
            // main() joins this name to the output directory, so a name with a slash is refused.
            // The size becomes the cairo surface's, hence the limits of 1 to 8192.
            ok = static_cast<bool>(in >> w.file >> w.width >> w.height) && w.width > 0 && w.height > 0 &&
                 w.width <= 8192 && w.height <= 8192 && w.file.find('/') == std::string::npos;
            windows.push_back(w);
        } else if (windows.empty()) {
            // An item before the first "window" line has no window to belong to, and
            // windows.back() needs one.
            ok = false;
        } else if (word == "gauge") {
            Box b;
            ok = static_cast<bool>(in >> b.x >> b.y >> b.w >> b.h);
            windows.back().gauges.push_back(b);
        } else if (word == "band" || word == "key") {
            Box b;
            ok = static_cast<bool>(in >> b.x >> b.y >> b.w >> b.h);
            (word == "band" ? windows.back().bands : windows.back().keys).push_back(b);
        } else if (word == "section") {
            Box b;
            ok = static_cast<bool>(in >> b.x >> b.y >> b.w >> b.h);
            windows.back().sections.push_back({b, rest_of(in)});
        } else if (word == "legend") {
            Window::Legend l{};
            // The alignment is a single character and the text follows it: "legend 40 12 c FUEL"
            // centres FUEL on x 40.
            ok = static_cast<bool>(in >> l.x >> l.y >> l.align);
            l.text = rest_of(in);
            windows.back().legends.push_back(l);
        } else if (word == "lamp") {
            Window::Lamp l{};
            ok = static_cast<bool>(in >> l.box.x >> l.box.y >> l.box.w >> l.box.h >> l.colour);
            const auto& colours = qerolint::artwork::art_colours();
            // The colour must be a name the art table knows, since it is handed to the artwork's
            // lamp painter, and each side must be over 4 pixels.
            ok = ok && std::find(colours.begin(), colours.end(), l.colour) != colours.end() && l.box.w > 4 &&
                 l.box.h > 4;
            l.text = rest_of(in);
            windows.back().lamps.push_back(l);
        } else if (word == "line") {
            Window::Line l{};
            double r = 0, g = 0, b = 0, x = 0, y = 0;
            // Settled before the points are read, because the loop below ends only when an
            // extraction fails.
            ok = static_cast<bool>(in >> r >> g >> b >> l.width);
            // Packs the components as 0xRRGGBB: 255 128 0 becomes 0xFF8000.
            l.colour = (static_cast<uint32_t>(r) << 16) | (static_cast<uint32_t>(g) << 8) | static_cast<uint32_t>(b);
            while (in >> x >> y) l.points.push_back({x, y});
            // polyline() reads points[0] unchecked and needs a second point to draw a stroke.
            ok = ok && l.points.size() >= 2;
            windows.back().lines.push_back(l);
        } else {
            ok = false;
        }
        if (!ok) {
            error = path + ":" + std::to_string(number) + ": cannot read '" + text + "'";
            return false;
        }
    }
    // A list that is empty or holds only comments counts as an error too.
    if (windows.empty()) error = path + " names no window";
    return !windows.empty();
}

// A raised plate: lighter top and left edge, darker bottom and right.
void raised(cairo_t* cr, Box b, uint32_t face) {
    set(cr, face);
    cairo_rectangle(cr, b.x, b.y, b.w, b.h);
    cairo_fill(cr);
    cairo_set_line_width(cr, 1);
    set(cr, rgb::plate_light);
    // The half pixels centre a 1-pixel stroke on a pixel row or column, so it stays sharp and
    // inside the box: with x 10 and w 20 the edges fill columns 10 and 29.
    cairo_move_to(cr, b.x + 0.5, b.y + b.h - 0.5);
    cairo_line_to(cr, b.x + 0.5, b.y + 0.5);
    cairo_line_to(cr, b.x + b.w - 0.5, b.y + 0.5);
    cairo_stroke(cr);
    set(cr, rgb::plate_dark);
    cairo_move_to(cr, b.x + b.w - 0.5, b.y + 0.5);
    cairo_line_to(cr, b.x + b.w - 0.5, b.y + b.h - 0.5);
    cairo_line_to(cr, b.x + 0.5, b.y + b.h - 0.5);
    cairo_stroke(cr);
}

// Tests the square of half side r round the point against each gauge box. Touching does not count:
// beside a gauge starting at x 100, r 4 overlaps from x 97 but not from x 96.
bool covers(const std::vector<Box>& gauges, double x, double y, double r) {
    return std::any_of(gauges.begin(), gauges.end(), [&](const Box& g) {
        return x + r > g.x && x - r < g.x + g.w && y + r > g.y && y - r < g.y + g.h;
    });
}

void screw(cairo_t* cr, double x, double y) {
    constexpr double r = 3.5;
    set(cr, rgb::screw);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    cairo_fill(cr);
    set(cr, rgb::plate_dark);
    cairo_set_line_width(cr, 1.2);
    cairo_move_to(cr, x - r * 0.7, y + r * 0.7);
    cairo_line_to(cr, x + r * 0.7, y - r * 0.7);
    cairo_stroke(cr);
}

// Screws in a plate's corners, where no gauge covers them.
void corner_screws(cairo_t* cr, Box b, const std::vector<Box>& gauges) {
    // Distance of a screw's centre from both edges. Plates of 28 pixels or less either way get no
    // screws, and each corner is tested by itself, with radius 4 for a screw drawn at 3.5.
    const double inset = 7;
    for (const double x : {b.x + inset, b.x + b.w - inset})
        for (const double y : {b.y + inset, b.y + b.h - inset})
            if (b.w > 4 * inset && b.h > 4 * inset && !covers(gauges, x, y, 4)) screw(cr, x, y);
}

void text(cairo_t* cr, double x, double y, char align, const std::string& words, double size) {
    cairo_select_font_face(cr, "B612", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, words.c_str(), &e);
    // Shifts the start by the text's advance: for an advance of 30 at x 100, 'r' starts at 70 and
    // centring at 85.
    const double left = align == 'l' ? x : align == 'r' ? x - e.x_advance : x - e.x_advance / 2;
    set(cr, rgb::legend);
    // cairo places text by its baseline, so this lowers it to bring the capitals' middle near y.
    // At size 11 and y 12 the baseline is 15.96, rounded to 16.
    cairo_move_to(cr, std::round(left), std::round(y + size * 0.36));
    cairo_show_text(cr, words.c_str());
}

// A lamp out, painted as its gauge's plate paints it unlit.
void unlit_lamp(cairo_t* cr, const Window::Lamp& lamp) {
    // Only the fields set here differ from a default plan, and the gauge plan passed along is
    // empty.
    qerolint::artwork::ElementPlan face;
    face.art_kind = "lamp";
    face.row.colour = lamp.colour;
    face.caption = lamp.text;
    face.width = static_cast<int32_t>(std::lround(lamp.box.w));
    face.height = static_cast<int32_t>(std::lround(lamp.box.h));
    cairo_surface_t* picture = qerolint::artwork::paint_unlit(qerolint::artwork::GaugePlan{}, face);
    cairo_set_source_surface(cr, picture, lamp.box.x, lamp.box.y);
    cairo_paint(cr);
    // Drops only this function's reference; the context keeps its own while the picture is its
    // source.
    cairo_surface_destroy(picture);
}

// Strokes the line widened by extra, half on each side: a 3-pixel line with extra 2 gives a
// 5-pixel stroke, which shows 1 pixel along both sides of the line later drawn over it. Butt caps
// add nothing at the ends.
void polyline(cairo_t* cr, const Window::Line& line, double extra, uint32_t colour) {
    set(cr, colour);
    cairo_set_line_width(cr, line.width + extra);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_move_to(cr, line.points[0].first, line.points[0].second);
    for (std::size_t i = 1; i < line.points.size(); ++i) cairo_line_to(cr, line.points[i].first, line.points[i].second);
    cairo_stroke(cr);
}

// Paints from back to front, so each step may cover the ones before it. The caller owns the
// returned surface and must destroy it.
cairo_surface_t* paint(const Window& w) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w.width, w.height);
    cairo_t* cr = cairo_create(surface);
    // A new ARGB32 surface is fully transparent; this plate covers the whole window and so makes
    // every pixel opaque.
    raised(cr, {0, 0, static_cast<double>(w.width), static_cast<double>(w.height)}, rgb::plate);
    corner_screws(cr, {0, 0, static_cast<double>(w.width), static_cast<double>(w.height)}, w.gauges);
    for (const Box& band : w.bands) raised(cr, band, glareshield);
    for (const auto& [box, title] : w.sections) {
        raised(cr, box, section_plate);
        corner_screws(cr, box, w.gauges);
        if (!title.empty()) text(cr, box.x + box.w / 2, box.y + 12, 'c', title, title_size);
    }
    for (const Box& key : w.keys) raised(cr, key, key_face);
    // Lines under the legends, each on a dark edge so it reads on the plate.
    for (const Window::Line& line : w.lines) polyline(cr, line, 2, line_shadow);
    // A second pass after all the shadows, so that where lines meet or cross, no shadow cuts
    // through a colour already drawn.
    for (const Window::Line& line : w.lines) polyline(cr, line, 0, line.colour);
    for (const Window::Lamp& lamp : w.lamps) unlit_lamp(cr, lamp);
    for (const Window::Legend& l : w.legends) text(cr, l.x, l.y, l.align, l.text, legend_size);
    cairo_destroy(cr);
    // Completes pending drawing before the pixels are read directly.
    cairo_surface_flush(surface);
    return surface;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_backgrounds DRAWING_LIST OUTPUT_DIRECTORY\n";
        return 2;
    }
    std::vector<Window> windows;
    std::string error;
    // The whole list is read before anything is painted, so a bad line leaves the existing bitmaps
    // untouched.
    if (!read_list(argv[1], windows, error)) {
        std::cerr << "make_backgrounds: " << error << "\n";
        return 1;
    }
    for (const Window& w : windows) {
        cairo_surface_t* surface = paint(w);
        const std::vector<uint8_t> bytes = qerolint::artwork::encode_bmp8(surface);
        cairo_surface_destroy(surface);
        const std::string path = std::string(argv[2]) + "/" + w.file;
        std::ofstream out(path, std::ios::binary);
        // Writing to a stream that failed to open fails as well, so this one test also reports a
        // missing output directory, which is not created here. Bitmaps of earlier windows stay
        // written.
        if (!out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
            std::cerr << "make_backgrounds: cannot write " << path << "\n";
            return 1;
        }
    }
    std::cout << "make_backgrounds: " << windows.size() << " window backgrounds in " << argv[2] << "\n";
    return 0;
}
