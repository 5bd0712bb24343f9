/*
 * Renders the elements of a gauge plan, each into an ARGB32 cairo surface of its own, choosing a
 * painter by the element's art kind. paint_element and paint_unlit both go through paint, which
 * builds a Canvas and then calls paint_kind or, for the unlit state, lamp_face. The Canvas carries
 * what the painters share: the cairo context, the night flag, the boxes already taken or blocked,
 * and an optional log. Painters work back to front, so the order of the draw calls decides what
 * stays visible. Font, colour, line width and current path live in the context between calls, so
 * text must be measured and drawn under the same use_font call.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include <fontconfig/fontconfig.h>

#include "tools/artwork/paint_common.h"

namespace qerolint::artwork {

// Takes 0xRRGGBB and ignores higher bits, so the source is opaque. The scale multiplies the
// channel values as they stand, and each result is capped at full, so a scale above 1 can shift
// the hue once one channel reaches the cap.
void set_colour(cairo_t* cr, uint32_t colour, double scale) {
    cairo_set_source_rgb(cr, std::min(1.0, ((colour >> 16) & 0xFF) / 255.0 * scale),
                         std::min(1.0, ((colour >> 8) & 0xFF) / 255.0 * scale), std::min(1.0, (colour & 0xFF) / 255.0 * scale));
}

// Clamping before the cast keeps a brightened channel from spilling into its neighbour, and
// fractions are cut off. 0xE6E6E0 at 0.55 gives 126, 126 and 123, that is 0x7E7E7B. The top byte
// of the result is zero.
uint32_t scaled(uint32_t colour, double scale) {
    uint32_t out = 0;
    for (const int shift : {16, 8, 0})
        out |= static_cast<uint32_t>(std::clamp(((colour >> shift) & 0xFF) * scale, 0.0, 255.0)) << shift;
    return out;
}

// Weights the raw channel bytes without converting to linear light, so the result runs from 0 to
// 255, with white at 255. It can't be compared with mean_luminance, which works in linear light.
double luminance(uint32_t colour) {
    return 0.2126 * ((colour >> 16) & 0xFF) + 0.7152 * ((colour >> 8) & 0xFF) + 0.0722 * (colour & 0xFF);
}

// Only adds to the path; the caller fills, strokes or clips it. The radius is held to half the
// shorter side so the corner arcs can't overlap: a 10 by 4 box asked for radius 3 gets 2 and
// becomes a pill. The new sub-path stops cairo from drawing a line from an earlier current point
// to the first arc.
void rounded(cairo_t* cr, double x, double y, double w, double h, double r) {
    r = std::max(0.0, std::min({r, w / 2, h / 2}));
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -pi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, pi / 2);
    cairo_arc(cr, x + r, y + h - r, r, pi / 2, pi);
    cairo_arc(cr, x + r, y + r, r, pi, 3 * pi / 2);
    cairo_close_path(cr);
}

// The font stays set on the context until the next call, and text_width, ink_box and centred_text
// all work with whatever is set. Sizes below min_font are raised to it, so a caller can't draw
// smaller text by asking for it.
void use_font(Canvas& c, double size, bool mono) {
    cairo_select_font_face(c.cr, mono ? "B612 Mono" : "B612", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(c.cr, std::max(size, min_font));
}

// Measures the advance, which includes the space around the glyphs, not just the ink. The answer
// holds only for the font set at this moment.
double text_width(Canvas& c, const std::string& text) {
    cairo_text_extents_t extents;
    cairo_text_extents(c.cr, text.c_str(), &extents);
    return extents.x_advance;
}

namespace {

// Where the pen starts, together with the measured extents, from which both the drawing and the
// ink box are derived.
struct Placed {
    double x, baseline;
    cairo_text_extents_t extents;
};

// Needs the font set beforehand. The pen position is rounded to whole units so glyphs don't start
// between pixels: an advance of 21 centred on 50 gives 39.5, which becomes 40. A centred text may
// therefore sit up to half a unit off its exact centre.
Placed place_text(Canvas& c, const std::string& text, double cx, double cy) {
    Placed p;
    cairo_text_extents(c.cr, text.c_str(), &p.extents);
    // Centred on the cap height, so every legend of a row shares a baseline.
    cairo_text_extents_t caps;
    cairo_text_extents(c.cr, "H", &caps);
    p.x = std::round(cx - p.extents.x_advance / 2);
    p.baseline = std::round(cy + caps.height / 2);
    return p;
}

}  // namespace

// The bearings lead from the pen to the ink, and the vertical one is normally negative because the
// ink rises above the baseline. With the baseline at 20, a bearing of -7 and a height of 7, the
// box runs from 13 to 20. It matches the drawn text only if the font hasn't changed since.
Box ink_box(Canvas& c, const std::string& text, double cx, double cy) {
    const Placed p = place_text(c, text, cx, cy);
    const double x0 = p.x + p.extents.x_bearing, y0 = p.baseline + p.extents.y_bearing;
    return {x0, y0, x0 + p.extents.width, y0 + p.extents.height};
}

// The one place in these painters that shows text, so each legend drawn through it is also
// recorded. Boxes in c.taken are in the user coordinates in force at the call, while those in the
// log are in device coordinates.
void centred_text(Canvas& c, const std::string& text, double cx, double cy, uint32_t colour) {
    if (text.empty()) return;
    const Placed p = place_text(c, text, cx, cy);
    set_colour(c.cr, colour);
    cairo_move_to(c.cr, p.x, p.baseline);
    cairo_show_text(c.cr, text.c_str());
    const Box box = ink_box(c, text, cx, cy);
    // Recorded before the check for a log, so the canvas holds the same boxes whether or not
    // anyone is collecting texts.
    c.taken.push_back(box);
    if (c.log == nullptr) return;
    // The log wants positions in the finished picture, and paint_plate draws under a translation.
    // On a plate starting at x 10, a text at user x 30 is logged at 20. Both corners are
    // converted, then ordered, so the width and height stay positive under any flip. The last
    // value stored is the font size in user units.
    double x0 = box.x0, y0 = box.y0, x1 = box.x1, y1 = box.y1;
    cairo_user_to_device(c.cr, &x0, &y0);
    cairo_user_to_device(c.cr, &x1, &y1);
    cairo_matrix_t m;
    cairo_get_font_matrix(c.cr, &m);
    c.log->texts.push_back({text, std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0), m.yy});
}

namespace {

// The text broken into `lines` lines at spaces, the widest line as narrow as can be.
std::vector<std::string> best_break(Canvas& c, const std::string& text, std::size_t lines) {
    // The added space flushes the last word without a special case after the loop. Repeated spaces
    // produce no empty words, because a word is stored only if it has letters.
    std::vector<std::string> words;
    std::string word;
    for (const char ch : text + " ") {
        if (ch != ' ') word += ch;
        else if (!word.empty()) words.push_back(word), word.clear();
    }
    // Every line needs at least one word. The empty result tells boxed_legend that this number of
    // lines is impossible at any size, so it stops shrinking and moves on.
    if (words.size() < lines) return {};
    std::vector<std::string> best;
    double best_width = 1e9;
    // Every way of cutting the words into `lines` runs (few words: a full search is cheap).
    std::vector<std::size_t> cuts(lines - 1);
    // Each entry of cuts is the index of the word that starts the next line. For four words on
    // three lines the search visits (1,2), (1,3) and (2,3). The lambda receives itself as an
    // argument because it can't name itself while being defined.
    const auto search = [&](auto&& self, std::size_t depth, std::size_t from) -> void {
        if (depth == cuts.size()) {
            std::vector<std::string> out;
            std::size_t begin = 0;
            double widest = 0;
            for (std::size_t i = 0; i <= cuts.size(); ++i) {
                const std::size_t stop = i < cuts.size() ? cuts[i] : words.size();
                std::string line;
                for (std::size_t w = begin; w < stop; ++w) line += (line.empty() ? "" : " ") + words[w];
                widest = std::max(widest, text_width(c, line));
                out.push_back(line);
                begin = stop;
            }
            // The strict comparison keeps the first of several equally wide breaks, which is the
            // one with the earliest cuts. Widths depend on the current font, so the caller has to
            // set it before each search.
            if (widest < best_width) best_width = widest, best = out;
            return;
        }
        // The bound leaves enough words for the cuts still to come and for the last line. With
        // four words and two cuts, the first cut stops at 2 and the second at 3, so no line can
        // end up empty.
        for (std::size_t cut = from + 1; cut + (cuts.size() - depth) <= words.size(); ++cut) {
            cuts[depth] = cut;
            self(self, depth + 1, cut);
        }
    };
    search(search, 0, 0);
    return best;
}

}  // namespace

// Tries one line first, then two, then three, going down in half steps from the largest size and
// taking the first that fits. It leaves the font at the size it settled on, so callers that draw
// more text must set their own again.
void boxed_legend(Canvas& c, const std::string& text, double x, double y, double w, double h, uint32_t colour,
                  double largest) {
    if (text.empty()) return;
    // The start is the smaller of the caller's limit and 0.62 of the height: a box 20 high with a
    // limit of 14 starts at 12.4. Raising the start to min_font guarantees one attempt even in a
    // very low box, since only the width is tested on a single line.
    for (double size = std::max(min_font, std::min(largest, h * 0.62)); size >= min_font; size -= 0.5) {
        use_font(c, size);
        if (text_width(c, text) <= w - 2) {
            centred_text(c, text, x + w / 2, y + h / 2, colour);
            return;
        }
    }
    // On two or three lines, as a lamp engraver would break it.
    for (std::size_t lines = 2; lines <= 3; ++lines) {
        // The height is shared among the lines here: 30 units and two lines give 29 / 2.16, about
        // 13.4. There's no raising to min_font, so a box too low for the lines skips the loop
        // altogether instead of stacking them outside it.
        for (double size = std::min(largest, (h - 1) / (lines * 1.08)); size >= min_font; size -= 0.5) {
            use_font(c, size);
            const std::vector<std::string> broken = best_break(c, text, lines);
            if (broken.empty()) break;
            double widest = 0;
            for (const std::string& line : broken) widest = std::max(widest, text_width(c, line));
            if (widest > w - 2) continue;
            // Lines are spread evenly about the middle of the box. Two lines sit half a pitch
            // above and below it, and three sit at -1, 0 and +1 pitches. Each is a separate
            // centred_text call, so the log gets one entry for each line rather than the whole
            // legend.
            const double pitch = size * 1.08;
            for (std::size_t i = 0; i < broken.size(); ++i)
                centred_text(c, broken[i], x + w / 2, y + h / 2 + (i - (broken.size() - 1) / 2.0) * pitch, colour);
            return;
        }
    }
    // Never shrunk: drawn at 7 px, overflowing, for the lint to report.
    use_font(c, min_font);
    centred_text(c, text, x + w / 2, y + h / 2, colour);
    if (c.log != nullptr) c.log->problems.push_back("\"" + text + "\" does not fit its element at 7 px");
}

// The slot runs from lower left to upper right. Only the head is dimmed at night; the slot keeps
// its dark colour, so the two come closer in tone.
void screw(Canvas& c, double x, double y, double r) {
    cairo_arc(c.cr, x, y, r, 0, 2 * pi);
    set_colour(c.cr, rgb::screw, c.night ? 0.35 : 1.0);
    cairo_fill(c.cr);
    cairo_move_to(c.cr, x - r * 0.7, y + r * 0.7);
    cairo_line_to(c.cr, x + r * 0.7, y - r * 0.7);
    cairo_set_line_width(c.cr, std::max(1.0, r * 0.35));
    set_colour(c.cr, 0x303030);
    cairo_stroke(c.cr);
}

// The light top and left edges go first and the dark bottom and right edges after them, so the
// dark ones own the two corners where they meet. paint_plate passes false for the screws and
// places them itself, once it knows whether a dial was drawn.
void plate_fill(Canvas& c, double x, double y, double w, double h, bool screws) {
    cairo_rectangle(c.cr, x, y, w, h);
    set_colour(c.cr, c.plate());
    cairo_fill(c.cr);
    const double scale = c.night ? 0.45 : 1.0;
    set_colour(c.cr, rgb::plate_light, scale);
    cairo_rectangle(c.cr, x, y, w, 1);
    cairo_rectangle(c.cr, x, y, 1, h);
    cairo_fill(c.cr);
    set_colour(c.cr, rgb::plate_dark, scale);
    cairo_rectangle(c.cr, x, y + h - 1, w, 1);
    cairo_rectangle(c.cr, x + w - 1, y, 1, h);
    cairo_fill(c.cr);
    if (screws && w >= 60 && h >= 60)
        for (const auto& [sx, sy] : {std::pair{5.0, 5.0}, {w - 5.0, 5.0}, {5.0, h - 5.0}, {w - 5.0, h - 5.0}})
            screw(c, x + sx, y + sy, 2.5);
}

namespace {

// A button counts as a lamp when its row names a colour other than black. That choice has to agree
// between paint_button and paint_plate, since both draw such an element through lamp_face, one as
// the picture and one as the unlit face beneath it.
bool is_lamp_like(const ElementPlan& e) {
    return e.art_kind == "lamp" || e.art_kind == "jewel" ||
           (e.art_kind == "button" && e.row.colour != "-" && e.row.colour != "black");
}

// The direction a bat or pointer points, radians clockwise from 12 o'clock.
double pointing(const ArtRow& row, double fallback_degrees) {
    // A centred position yields NaN, which survives the conversion to radians, so callers must
    // test for it before using sine or cosine. With y growing downward the direction is (sin,
    // -cos): "right" is 90 degrees and gives (1, 0), "up" gives (0, -1). Any other non-empty value
    // is read as a number of degrees.
    const std::string p = row.key("points");
    double degrees = fallback_degrees;
    if (p == "up") degrees = 0;
    else if (p == "right") degrees = 90;
    else if (p == "down") degrees = 180;
    else if (p == "left") degrees = 270;
    else if (p == "centre" || p == "center") degrees = std::nan("");
    else if (!p.empty()) degrees = row.number("points", fallback_degrees);
    return degrees * pi / 180.0;
}

uint32_t row_colour(const ElementPlan& e, uint32_t fallback) { return e.row.colour == "-" ? fallback : e.colour; }

void paint_lamp(Canvas& c, const ElementPlan& e, bool lit) { lamp_face(c, e, 0, 0, lit); }

// A legend a switch picture carries below its bat when it fits at 7 px.
bool legend_fits(Canvas& c, const std::string& text, double w) {
    // Leaves the font at min_font as a side effect. An empty caption counts as not fitting, so
    // callers reserve no room for it.
    use_font(c, min_font);
    return !text.empty() && text_width(c, text) <= w - 1;
}

// Fills the current path and draws its 1 px outline.
void fill_outlined(cairo_t* cr, uint32_t fill, uint32_t line) {
    set_colour(cr, fill);
    // The path has to survive the fill for the outline to follow it. The stroke straddles the
    // edge, so it reaches half a unit outside the shape.
    cairo_fill_preserve(cr);
    set_colour(cr, line);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void hex_nut(Canvas& c, double cx, double cy, double r) {
    // The corners lie at 30, 90, 150 degrees and so on, which puts a point at the top and bottom
    // and flat sides left and right.
    for (int i = 0; i < 6; ++i) {
        const double a = pi / 6 + i * pi / 3;
        if (i == 0) cairo_move_to(c.cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else cairo_line_to(c.cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(c.cr);
    fill_outlined(c.cr, 0x2A2A2C, 0x5A5A5E);
}

void paint_position(Canvas& c, const ElementPlan& e) {
    const double w = c.width, h = c.height;
    const std::string style = e.row.key("style", "toggle");
    // The caption gets the bottom 10 units, and the switch is centred in what remains: at height
    // 40 the body is 30 high with its centre at 15, and the caption sits at 35. In a lower
    // picture, or with a caption too wide, the caption is left out and the switch uses the full
    // height.
    const bool legend = legend_fits(c, e.caption, w) && h >= 30;
    const double body_h = legend ? h - 10 : h;
    const double cx = w / 2, cy = body_h / 2;
    const double angle = pointing(e.row, 0);
    const double reach = std::min(w, body_h) / 2 - 1;
    if (style == "wheel") {
        // The gear handle: a white wheel-shaped knob on its stem, in the slot.
        const double r = std::max(3.0, std::min(w, body_h) / 2 - 1);
        cairo_new_path(c.cr);
        cairo_arc(c.cr, cx, cy, r, 0, 2 * pi);
        fill_outlined(c.cr, c.night ? scaled(0xE6E6E0, 0.55) : 0xE6E6E0, 0x606064);
        cairo_arc(c.cr, cx, cy, r * 0.62, 0, 2 * pi);
        set_colour(c.cr, 0x8A8C8E);
        cairo_set_line_width(c.cr, std::max(1.0, r * 0.22));
        cairo_stroke(c.cr);
        cairo_arc(c.cr, cx, cy, std::max(1.0, r * 0.25), 0, 2 * pi);
        set_colour(c.cr, 0x3A3A3E);
        cairo_fill(c.cr);
    } else if (style == "rotary" || style == "lever") {
        const double r = std::max(3.0, reach * (style == "rotary" ? 0.8 : 0.55));
        cairo_arc(c.cr, cx, cy, r, 0, 2 * pi);
        fill_outlined(c.cr, 0x18181A, 0x505054);
        // The pointer bar of the knob, with its white index line.
        const double a = std::isnan(angle) ? 0 : angle;
        const double dx = std::sin(a), dy = -std::cos(a);
        cairo_set_line_cap(c.cr, CAIRO_LINE_CAP_ROUND);
        cairo_move_to(c.cr, cx - dx * reach * 0.9, cy - dy * reach * 0.9);
        cairo_line_to(c.cr, cx + dx * reach, cy + dy * reach);
        set_colour(c.cr, 0x2C2C30);
        cairo_set_line_width(c.cr, std::max(4.0, reach * 0.45));
        cairo_stroke(c.cr);
        cairo_move_to(c.cr, cx, cy);
        cairo_line_to(c.cr, cx + dx * reach * 0.95, cy + dy * reach * 0.95);
        set_colour(c.cr, c.ink());
        cairo_set_line_width(c.cr, std::max(1.5, reach * 0.12));
        cairo_stroke(c.cr);
    } else if (style == "push" || style == "rocker") {
        // Only "down" means pressed in; any other value, or none, draws the control out. A rocker
        // shows the same state by which half carries the lighter block: the lower one for "down",
        // otherwise the upper.
        const bool in = e.row.key("points") == "down";
        rounded(c.cr, 2, 2 + (in ? 1 : 0), w - 4, body_h - 4, 3);
        fill_outlined(c.cr, in ? 0x1A1A1C : 0x303034, 0x606064);
        if (style == "rocker") {
            const bool upper = !in;
            cairo_rectangle(c.cr, 3, upper ? 3 : body_h / 2, w - 6, body_h / 2 - 3);
            set_colour(c.cr, 0x4A4A50);
            cairo_fill(c.cr);
        }
    } else {
        // Toggle: the nut, and the chrome bat toward the selected position.
        const double nut = std::max(3.0, std::min(w, body_h) * 0.2);
        hex_nut(c, cx, cy, nut);
        // A centred bat is seen end on, so it's a disc over the nut. The branch also keeps NaN out
        // of the coordinates below.
        if (std::isnan(angle)) {
            cairo_arc(c.cr, cx, cy, nut * 0.75, 0, 2 * pi);
            set_colour(c.cr, rgb::chrome);
            cairo_fill(c.cr);
        } else {
            const double dx = std::sin(angle), dy = -std::cos(angle);
            // As far as the picture reaches that way.
            const double room = std::min(std::abs(dx) > 0.01 ? (w / 2 - 1) / std::abs(dx) : 1e9,
                                         std::abs(dy) > 0.01 ? (body_h / 2 - 1) / std::abs(dy) : 1e9);
            // The bat stops short by the radius of its rounded end, so the end just touches the
            // limit. In a body 24 by 40 pointing up, room is 19, the nut 4.8 and the end 3.12, so
            // the tip lies at 15.88. In a very small picture the tip still stands 3 units past the
            // nut, even if the edge then cuts it.
            const double end = std::max(2.5, nut * 0.65);
            const double tip = std::max(nut + 3, room - end);
            const double base = std::max(2.0, nut * 0.6);
            cairo_set_line_cap(c.cr, CAIRO_LINE_CAP_ROUND);
            cairo_move_to(c.cr, cx, cy);
            cairo_line_to(c.cr, cx + dx * tip, cy + dy * tip);
            set_colour(c.cr, 0x707274);
            cairo_set_line_width(c.cr, base * 2);
            cairo_stroke(c.cr);
            cairo_arc(c.cr, cx + dx * tip, cy + dy * tip, end, 0, 2 * pi);
            set_colour(c.cr, rgb::chrome);
            cairo_fill(c.cr);
            // The highlight is shifted sideways along (-dy, dx), the direction at right angles to
            // the bat. For a bat pointing up that is to the right, so the line runs beside the
            // axis rather than along it.
            cairo_move_to(c.cr, cx - dy * base * 0.4, cy + dx * base * 0.4);
            cairo_line_to(c.cr, cx + dx * tip - dy * base * 0.4, cy + dy * tip + dx * base * 0.4);
            set_colour(c.cr, 0xF4F4F4);
            cairo_set_line_width(c.cr, 1);
            cairo_stroke(c.cr);
        }
    }
    if (legend) {
        use_font(c, min_font);
        centred_text(c, e.caption, w / 2, h - 5, c.ink());
    }
}

void paint_guard(Canvas& c, bool closed) {
    // The closed cover fills the picture, while the open one paints just a bar along the top and
    // two posts. The rest stays transparent, so whatever lies beneath the open guard still shows.
    const double w = c.width, h = c.height;
    if (closed) {
        rounded(c.cr, 1, 1, w - 2, h - 2, 3);
        fill_outlined(c.cr, rgb::guard, 0xF0F0F0);
        cairo_rectangle(c.cr, 3, h * 0.45, w - 6, 2);
        set_colour(c.cr, 0x8A1410);
        cairo_fill(c.cr);
    } else {
        const double bar = std::max(4.0, h * 0.18);
        rounded(c.cr, 1, 1, w - 2, bar, 2);
        fill_outlined(c.cr, rgb::guard, 0xF0F0F0);
        // The hinge posts beside the open switch.
        set_colour(c.cr, 0x8A1410);
        cairo_rectangle(c.cr, 1, bar, 2, h * 0.3);
        cairo_rectangle(c.cr, w - 3, bar, 2, h * 0.3);
        cairo_fill(c.cr);
    }
}

void knob_at(Canvas& c, double cx, double cy, double r, double angle, bool dual);

// A square key cap in its recess, legend engraved on the cap: a window or
// panel push button a newcomer sees is there to be pressed.
void key_cap(Canvas& c, double x, double y, double w, double h, const std::string& text, bool pressed) {
    cairo_new_path(c.cr);
    rounded(c.cr, x, y, w, h, 4);
    set_colour(c.cr, 0x141416);
    cairo_fill(c.cr);
    // When pressed, the cap's top moves down one unit and its height shrinks by one, so the lower
    // edge stays put inside the recess. In a 40 by 40 key the inset is 2.8: the cap runs from 2.8
    // to 37.2 when out and from 3.8 to 37.2 when in.
    const double inset = std::clamp(std::min(w, h) * 0.07, 2.0, 4.0), down = pressed ? 1 : 0;
    const double cx0 = x + inset, cy0 = y + inset + down, cw = w - 2 * inset, ch = h - 2 * inset - down;
    rounded(c.cr, cx0, cy0, cw, ch, 3);
    // The gradient is tied to the cap's own top and bottom, so it moves with the pressed cap. The
    // context holds its own reference once the source is set, and the destroy after the fill gives
    // back only the one created here.
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, cy0, 0, cy0 + ch);
    const double top = pressed ? 0.16 : 0.25, bottom = pressed ? 0.11 : 0.15;
    const double scale = c.night ? 0.6 : 1.0;
    cairo_pattern_add_color_stop_rgb(shade, 0, top * scale, top * scale * 1.03, top * scale * 1.08);
    cairo_pattern_add_color_stop_rgb(shade, 1, bottom * scale, bottom * scale * 1.03, bottom * scale * 1.08);
    cairo_set_source(c.cr, shade);
    cairo_fill(c.cr);
    cairo_pattern_destroy(shade);
    // The cap's lit upper edge and shadowed lower edge.
    cairo_set_line_width(c.cr, 1);
    // Both edge lines start and stop 3 units in, where the rounded corners end, so they don't
    // stick out past the curve.
    set_colour(c.cr, 0x7A7E84, scale);
    cairo_move_to(c.cr, cx0 + 3, cy0 + 0.5);
    cairo_line_to(c.cr, cx0 + cw - 3, cy0 + 0.5);
    cairo_stroke(c.cr);
    set_colour(c.cr, 0x0A0A0C);
    cairo_move_to(c.cr, cx0 + 3, cy0 + ch - 0.5);
    cairo_line_to(c.cr, cx0 + cw - 3, cy0 + ch - 0.5);
    cairo_stroke(c.cr);
    // The last argument is an upper limit that boxed_legend may go below. A cap whose shorter side
    // is 50 gives 10, and the clamp keeps it from 8 to 12. The length test counts bytes, so a
    // single accented letter in UTF-8 already counts as two.
    boxed_legend(c, text, cx0 + 1, cy0 + 1, cw - 2, ch - 2, pressed ? scaled(c.ink(), 0.8) : c.ink(),
                 text.size() <= 2 ? 14.0 : std::clamp(std::min(cw, ch) * 0.2, 8.0, 12.0));   // + and - read big
}

// A round black push button with a white legend on it.
void round_button(Canvas& c, double x, double y, double w, double h, const std::string& text, bool pressed) {
    const double down = pressed ? 1 : 0;
    const double r = std::min(w, h) / 2 - 1;
    // Captions drawn just before leave a current point in the context. Without a fresh path, cairo
    // would join that point to the circle, and the outline stroke would show the line.
    cairo_new_path(c.cr);
    // Nearly square areas get a circle, longer ones a rounded box. At 30 by 20 the sides differ by
    // less than 1.6 times, so a circle of radius 9 is drawn; at 34 by 20 it's a box. The unit
    // taken off the radius leaves room for the pressed button to move down.
    if (w < h * 1.6 && h < w * 1.6) cairo_arc(c.cr, x + w / 2, y + h / 2 + down, r, 0, 2 * pi);
    else rounded(c.cr, x + 1, y + 1 + down, w - 2, h - 2 - down, 3);
    fill_outlined(c.cr, pressed ? 0x0C0C0E : 0x1E1E22, pressed ? 0x3A3A3E : 0x6A6A70);
    boxed_legend(c, text, x + 1, y + 1 + down, w - 2, h - 2, pressed ? scaled(c.ink(), 0.8) : c.ink(), 9);
}

void paint_button(Canvas& c, const ElementPlan& e, bool pressed) {
    if (is_lamp_like(e)) {   // a square push-light: its legend lit when pressed in
        lamp_face(c, e, 0, pressed ? 1 : 0, pressed);
        return;
    }
    if (e.row.key("style") == "key") key_cap(c, 0, 0, c.width, c.height, e.caption, pressed);
    else round_button(c, 0, 0, c.width, c.height, e.caption, pressed);
}

// The synoptic lines of a plate row: electrical white 3 px, hydraulic circuits 4 px, with a dark edge.
void plate_lines_draw(Canvas& c, const ArtRow& row) {
    if (!row.has("lines")) return;
    // Saved and restored so the join and cap set for the lines don't reach later strokes. The
    // square cap extends each end by half the width, which closes the notch where separate lines
    // meet at a corner.
    cairo_save(c.cr);
    cairo_new_path(c.cr);
    cairo_set_line_join(c.cr, CAIRO_LINE_JOIN_MITER);
    cairo_set_line_cap(c.cr, CAIRO_LINE_CAP_SQUARE);
    for (const PlateLine& line : plate_lines(row)) {
        const bool hydraulic = line.colour.rfind("hyd_", 0) == 0;
        const double width = hydraulic ? 4 : 3;
        // At night a white or unnamed line takes the night colour, while a coloured one keeps its
        // lit colour. Hydraulic lines are then dimmed to 0.75 when drawn, so a circuit can still
        // be told by its hue.
        const uint32_t colour = line.colour == "-" || line.colour == "white" ? (c.night ? rgb::night : rgb::legend)
                                                                             : lit_colour(line.colour);
        // The path is built twice because each stroke consumes it: first dark and 2 units wider,
        // then in colour on top. Each line completes both passes before the next begins, so where
        // two cross, the later one's dark edge separates them.
        for (int pass = 0; pass < 2; ++pass) {
            for (std::size_t i = 0; i < line.points.size(); ++i) {
                const auto& [x, y] = line.points[i];
                // Odd widths on pixel centres, even ones on pixel edges: crisp lines.
                const double off = width == 3 ? 0.5 : 0.0;
                if (i == 0) cairo_move_to(c.cr, std::floor(x) + off, std::floor(y) + off);
                else cairo_line_to(c.cr, std::floor(x) + off, std::floor(y) + off);
            }
            if (pass == 0) {
                set_colour(c.cr, 0x1A1C1E);
                cairo_set_line_width(c.cr, width + 2);
            } else {
                set_colour(c.cr, colour, c.night && hydraulic ? 0.75 : 1.0);
                cairo_set_line_width(c.cr, width);
            }
            cairo_stroke(c.cr);
        }
    }
    cairo_restore(c.cr);
}

// A fixed bank scale around an attitude sphere (plate key bank="CX,CY,R", R
// just outside the moving index): marks at 10, 20, 30, 45 and 60 degrees each
// side and a zero triangle, on a face ring where the plate has room for one.
void bank_scale(Canvas& c, const ArtRow& row) {
    if (!row.has("bank")) return;
    double cx = 0, cy = 0, r = 0;
    // All three numbers are required; a value that doesn't parse leaves the plate without a bank
    // scale.
    if (std::sscanf(row.key("bank").c_str(), "%lf,%lf,%lf", &cx, &cy, &r) != 3) return;
    const double ring = r + 11;
    cairo_new_path(c.cr);
    // The face is added only if the whole ring lies on the gauge. With R at 40 the ring is 51,
    // enough to hold the longest marks, which end at 49. Otherwise just the marks and the triangle
    // are drawn, straight on the plate.
    if (cx - ring >= 0 && cy - ring >= 0 && cx + ring <= c.gauge->width && cy + ring <= c.gauge->height) {
        cairo_arc(c.cr, cx, cy, ring + 3, 0, 2 * pi);
        set_colour(c.cr, rgb::bezel, c.night ? 0.6 : 1.0);
        cairo_fill(c.cr);
        cairo_arc(c.cr, cx, cy, ring, 0, 2 * pi);
        set_colour(c.cr, rgb::face);
        cairo_fill(c.cr);
        cairo_arc(c.cr, cx, cy, ring + 2.5, pi * 1.0, pi * 1.5);
        set_colour(c.cr, rgb::bezel_light, c.night ? 0.5 : 1.0);
        cairo_set_line_width(c.cr, 1);
        cairo_stroke(c.cr);
    }
    set_colour(c.cr, c.ink());
    cairo_set_line_cap(c.cr, CAIRO_LINE_CAP_BUTT);
    // Marks at 30 and 60 are longer and thicker. Both sides go into one path and one stroke: with
    // R at 40, the right-hand 30 degree mark runs from 20.5 right and 35.5 up of the centre to
    // 24.5 right and 42.4 up.
    for (const double degrees : {10.0, 20.0, 30.0, 45.0, 60.0}) {
        const bool long_mark = degrees == 30 || degrees == 60;
        cairo_set_line_width(c.cr, long_mark ? 2 : 1.5);
        for (const double side : {-1.0, 1.0}) {
            const double a = side * degrees * pi / 180;
            cairo_move_to(c.cr, cx + std::sin(a) * (r + 1), cy - std::cos(a) * (r + 1));
            cairo_line_to(c.cr, cx + std::sin(a) * (r + (long_mark ? 9 : 6)), cy - std::cos(a) * (r + (long_mark ? 9 : 6)));
        }
        cairo_stroke(c.cr);
    }
    // The zero triangle points inward: its tip is one unit outside R and its base 9 units out,
    // level with the ends of the long marks.
    cairo_move_to(c.cr, cx, cy - r - 1);
    cairo_line_to(c.cr, cx - 4.5, cy - r - 9);
    cairo_line_to(c.cr, cx + 4.5, cy - r - 9);
    cairo_close_path(c.cr);
    cairo_fill(c.cr);
}

// Where a control's legend goes: below it when the plate has room, else above.
double legend_y(const PlateControl& k, double plate_height) {
    // On a plate 100 high, a control ending at 90 has its legend at 96, because 97 still fits
    // within 99. One ending at 95 would need 102, so its legend goes 6 above the control's top
    // instead.
    return k.y + k.h + 7 <= plate_height - 1 ? k.y + k.h + 6 : k.y - 6;
}

// The controls of a plate row that the gauge has only click areas for.
void plate_controls_draw(Canvas& c, const ArtRow& row, double plate_height) {
    // Keys and stripes finish within their own branch and skip the shared caption at the end.
    // Buttons and selectors have branches too, and any kind not named here falls through to a
    // plain knob.
    for (const PlateControl& k : plate_controls(row)) {
        const double cx = k.x + k.w / 2, cy = k.y + k.h / 2, r = std::min(k.w, k.h) / 2 - 0.5;
        if (k.kind == "key") {
            key_cap(c, k.x, k.y, k.w, k.h, k.text, false);
            continue;
        }
        if (k.kind == "stripes") {   // the in-transit picture of a valve indicator
            cairo_save(c.cr);
            cairo_rectangle(c.cr, k.x, k.y, k.w, k.h);
            set_colour(c.cr, 0x141416);
            // One rectangle serves as both background and clip, so the path must survive the fill.
            // The restore afterwards lifts the clip; without it, everything drawn later on the
            // plate would be confined to this box.
            cairo_fill_preserve(c.cr);
            cairo_clip(c.cr);
            set_colour(c.cr, c.night ? rgb::night : rgb::legend, c.night ? 0.7 : 1.0);
            // Each band leans right by its full height, so the first must begin that far to the
            // left to cover the upper left corner. With a height of 20, the band starting at -20
            // reaches 0 to 4 at the top. Bands are 4 wide and repeat every 8.
            for (double s = -k.h; s < k.w + k.h; s += 8) {
                cairo_move_to(c.cr, k.x + s, k.y + k.h);
                cairo_line_to(c.cr, k.x + s + 4, k.y + k.h);
                cairo_line_to(c.cr, k.x + s + 4 + k.h, k.y);
                cairo_line_to(c.cr, k.x + s + k.h, k.y);
                cairo_close_path(c.cr);
            }
            cairo_fill(c.cr);
            cairo_restore(c.cr);
            continue;
        }
        bool inside = false;
        if (k.kind == "button") {
            use_font(c, min_font);
            // The caption goes on the button only if it fits on one line at min_font and the
            // button is at least 10 high. Otherwise the button is drawn blank and the caption is
            // placed outside it, so a long text is not broken over several lines.
            inside = !k.text.empty() && text_width(c, k.text) <= k.w - 4 && k.h >= 10;
            round_button(c, k.x, k.y, k.w, k.h, inside ? k.text : "", false);
        } else if (k.kind == "selector") {
            cairo_new_path(c.cr);
            cairo_arc(c.cr, cx, cy, r, 0, 2 * pi);
            fill_outlined(c.cr, 0x18181A, 0x505054);
            cairo_set_line_cap(c.cr, CAIRO_LINE_CAP_ROUND);
            cairo_move_to(c.cr, cx, cy + r * 0.9);
            cairo_line_to(c.cr, cx, cy - r);
            set_colour(c.cr, 0x2C2C30);
            cairo_set_line_width(c.cr, std::max(4.0, r * 0.45));
            cairo_stroke(c.cr);
            cairo_move_to(c.cr, cx, cy);
            cairo_line_to(c.cr, cx, cy - r * 0.95);
            set_colour(c.cr, c.ink());
            cairo_set_line_width(c.cr, std::max(1.5, r * 0.12));
            cairo_stroke(c.cr);
        } else {
            knob_at(c, cx, cy, r, 0, k.kind == "dualknob");
        }
        if (!inside && !k.text.empty()) {
            use_font(c, min_font);
            centred_text(c, k.text, cx, legend_y(k, plate_height), c.ink());
        }
    }
}

// A knurled knob centred on (cx, cy), its white index toward `angle`; a dual knob shows its inner ring.
void knob_at(Canvas& c, double cx, double cy, double r, double angle, bool dual) {
    // Knurled edge: a ring of short teeth.
    cairo_new_path(c.cr);
    set_colour(c.cr, 0x101012);
    cairo_arc(c.cr, cx, cy, r, 0, 2 * pi);
    cairo_fill(c.cr);
    set_colour(c.cr, 0x3A3A3E);
    cairo_set_line_width(c.cr, 1);
    // The number of teeth follows the size, 40 at radius 20, but never drops below 12, so a tiny
    // knob still looks knurled. The disc drawn next, at 0.78 of the radius, lies just inside the
    // teeth.
    const int teeth = std::max(12, static_cast<int>(r * 2));
    for (int i = 0; i < teeth; ++i) {
        const double a = 2 * pi * i / teeth;
        cairo_move_to(c.cr, cx + std::sin(a) * r * 0.82, cy - std::cos(a) * r * 0.82);
        cairo_line_to(c.cr, cx + std::sin(a) * r, cy - std::cos(a) * r);
    }
    cairo_stroke(c.cr);
    cairo_arc(c.cr, cx, cy, r * 0.78, 0, 2 * pi);
    set_colour(c.cr, 0x222226);
    cairo_fill(c.cr);
    if (dual) {
        cairo_arc(c.cr, cx, cy, r * 0.5, 0, 2 * pi);
        set_colour(c.cr, 0x18181A);
        cairo_fill_preserve(c.cr);
        set_colour(c.cr, 0x5A5A60);
        cairo_stroke(c.cr);
    }
    // On a dual knob the outer index starts at 0.55 of the radius, just clear of the inner ring at
    // 0.5. The inner index ends at 0.45 and reuses the colour and width set here, so these two
    // strokes must stay in this order.
    cairo_move_to(c.cr, cx + std::sin(angle) * r * (dual ? 0.55 : 0.3), cy - std::cos(angle) * r * (dual ? 0.55 : 0.3));
    cairo_line_to(c.cr, cx + std::sin(angle) * r * 0.95, cy - std::cos(angle) * r * 0.95);
    set_colour(c.cr, c.ink());
    cairo_set_line_width(c.cr, std::max(1.5, r * 0.14));
    cairo_stroke(c.cr);
    if (dual) {
        cairo_move_to(c.cr, cx, cy);
        cairo_line_to(c.cr, cx + std::sin(angle) * r * 0.45, cy - std::cos(angle) * r * 0.45);
        cairo_stroke(c.cr);
    }
}

void paint_knob(Canvas& c, const ElementPlan& e) {
    const double a = pointing(e.row, 0);
    const double r = std::min(c.width, c.height) / 2 - 0.5;
    // A centred position is drawn pointing up. The inner ring appears once the shorter side
    // reaches 19, which gives a radius of 9; it depends on size alone, not on the row.
    knob_at(c, c.width / 2, c.height / 2, r, std::isnan(a) ? 0 : a, r >= 9);
}

void paint_lever(Canvas& c, const ElementPlan& e) {
    const double w = c.width, h = c.height;
    const std::string colour = e.row.colour;
    // Here the caption chooses the drawing: a red lever whose caption contains the capitals PARK
    // gets the T-handle and returns before the stem and knob. Rewording such a caption therefore
    // changes the picture.
    if (colour == "red" && e.caption.find("PARK") != std::string::npos) {
        // Parking brake: a red T-handle.
        rounded(c.cr, 1, 1, w - 2, std::max(4.0, h * 0.35), 2);
        set_colour(c.cr, rgb::guard);
        cairo_fill(c.cr);
        cairo_rectangle(c.cr, w / 2 - std::max(1.5, w * 0.08), h * 0.35, std::max(3.0, w * 0.16), h * 0.65 - 1);
        set_colour(c.cr, 0x8A8C8E);
        cairo_fill(c.cr);
        return;
    }
    const double a = pointing(e.row, std::nan(""));
    const bool horizontal = w > h;
    // The stem, then the knob at its end.
    set_colour(c.cr, 0x8A8C8E);
    if (horizontal) cairo_rectangle(c.cr, 0, h / 2 - 1.5, w, 3);
    else cairo_rectangle(c.cr, w / 2 - 1.5, 0, 3, h);
    cairo_fill(c.cr);
    // The longer side gives the direction of travel, and the knob sits at 0.3 or 0.7 of it.
    // Without a direction, or with a centred one, it goes to the right on a horizontal lever and
    // to the top on a vertical one, where "down" moves it to 0.7.
    const double kx = horizontal ? (std::isnan(a) || std::sin(a) >= 0 ? w * 0.7 : w * 0.3) : w / 2;
    const double ky = horizontal ? h / 2 : (std::isnan(a) || std::cos(a) >= 0 ? h * 0.3 : h * 0.7);
    // The knob takes at most 0.45 of the travel and 1.2 times the width across it. A 60 by 20
    // lever gets a knob 24 by 18 centred at 42, so it spans 30 to 54 along the stem.
    const double kw = horizontal ? std::min(w * 0.45, h * 1.2) : w - 2, kh = horizontal ? h - 2 : std::min(h * 0.45, w * 1.2);
    rounded(c.cr, kx - kw / 2, ky - kh / 2, kw, kh, std::min(kw, kh) * 0.35);
    const bool striped = colour == "yellow";
    set_colour(c.cr, colour == "white" ? 0xE6E6E0 : colour == "red" ? rgb::guard : striped ? rgb::yellow : 0x141416);
    cairo_fill_preserve(c.cr);
    if (striped) {
        cairo_save(c.cr);
        cairo_clip_preserve(c.cr);
        set_colour(c.cr, rgb::guard);
        for (double s = -kh; s < kw + kh; s += 6) {
            cairo_move_to(c.cr, kx - kw / 2 + s, ky - kh / 2);
            cairo_line_to(c.cr, kx - kw / 2 + s + 3, ky - kh / 2);
            cairo_line_to(c.cr, kx - kw / 2 + s + 3 - kh, ky + kh / 2);
            cairo_line_to(c.cr, kx - kw / 2 + s - kh, ky + kh / 2);
            cairo_close_path(c.cr);
        }
        cairo_fill(c.cr);
        cairo_restore(c.cr);
    }
    cairo_new_path(c.cr);
    rounded(c.cr, kx - kw / 2, ky - kh / 2, kw, kh, std::min(kw, kh) * 0.35);
    set_colour(c.cr, 0x606064);
    cairo_set_line_width(c.cr, 1);
    cairo_stroke(c.cr);
    if (!e.caption.empty() && kh >= 9 && legend_fits(c, e.caption, kw))
        boxed_legend(c, e.caption, kx - kw / 2, ky - kh / 2, kw, kh,
                     colour == "white" || striped ? rgb::near_black : c.ink(), 8);
}

void paint_flag(Canvas& c, const ElementPlan& e) {
    const double w = c.width, h = c.height;
    const bool orange = e.row.colour == "orange" || e.row.colour == "amber";
    cairo_rectangle(c.cr, 0, 0, w, h);
    set_colour(c.cr, orange ? rgb::flag_orange : rgb::flag_red);
    cairo_fill(c.cr);
    if (!orange) {
        // The clip keeps the slanted stripes inside the flag, and the restore removes it before
        // the caption is drawn. Orange and amber flags skip this and stay plain.
        cairo_save(c.cr);
        cairo_rectangle(c.cr, 0, 0, w, h);
        cairo_clip(c.cr);
        set_colour(c.cr, 0xF5F5F0);
        for (double s = -h; s < w + h; s += 8) {
            cairo_move_to(c.cr, s, h);
            cairo_line_to(c.cr, s + 4, h);
            cairo_line_to(c.cr, s + 4 + h, 0);
            cairo_line_to(c.cr, s + h, 0);
            cairo_close_path(c.cr);
        }
        cairo_fill(c.cr);
        cairo_restore(c.cr);
    }
    if (!e.caption.empty()) {
        use_font(c, std::clamp(h * 0.6, min_font, 12.0));
        // The width is taken at the caption's approximate size so that the label drawn under it
        // has 2 units to spare on each side. The label's own width is capped at the flag's, and it
        // is drawn before the text so as to lie beneath it.
        const double tw = text_width(c, e.caption) + 4;
        if (!orange) {   // a white label, so the black text reads on the stripes
            cairo_rectangle(c.cr, std::max(0.0, w / 2 - tw / 2), h / 2 - std::max(min_font, h * 0.6) * 0.55, std::min(w, tw),
                            std::max(min_font, h * 0.6) * 1.1);
            set_colour(c.cr, 0xF5F5F0);
            cairo_fill(c.cr);
        }
        boxed_legend(c, e.caption, 0, 0, w, h, rgb::opaque_black, 12);
    }
}

void paint_glass(Canvas& c) {
    const double w = c.width, h = c.height, r = std::min(w, h) / 2;
    cairo_set_line_cap(c.cr, CAIRO_LINE_CAP_ROUND);
    // Angles grow clockwise from the right, so a span from 1.08 to 1.42 pi lies in the upper left.
    // Two thin arcs are all that is painted; the rest stays transparent so the instrument shows
    // through.
    cairo_arc(c.cr, w / 2, h / 2, r * 0.86, pi * 1.08, pi * 1.42);
    set_colour(c.cr, 0x8A9096);
    cairo_set_line_width(c.cr, std::max(1.0, r * 0.03));
    cairo_stroke(c.cr);
    cairo_arc(c.cr, w / 2, h / 2, r * 0.8, pi * 1.15, pi * 1.3);
    set_colour(c.cr, 0x5A6066);
    cairo_stroke(c.cr);
}

void paint_symbol(Canvas& c, const ElementPlan& e) {
    const double w = c.width, h = c.height, cx = w / 2, cy = h / 2;
    const uint32_t colour = row_colour(e, rgb::yellow);
    set_colour(c.cr, colour);
    const double t = std::max(3.0, h * 0.4);
    // Wings with a gap at the centre, the fuselage dot, the fin.
    cairo_rectangle(c.cr, 0.5, cy - t / 2, w * 0.38, t);
    cairo_rectangle(c.cr, w * 0.62 - 0.5, cy - t / 2, w * 0.38, t);
    cairo_fill(c.cr);
    cairo_arc(c.cr, cx, cy, std::max(2.0, t * 0.9), 0, 2 * pi);
    cairo_fill(c.cr);
    // The fin is skipped in a picture lower than 10, where it would merge with the dot.
    if (h >= 10) {
        cairo_rectangle(c.cr, cx - t / 4, cy - h * 0.45, t / 2, h * 0.3);
        cairo_fill(c.cr);
    }
    cairo_set_source_rgb(c.cr, 1 / 255.0, 1 / 255.0, 1 / 255.0);
    cairo_set_line_width(c.cr, 1);
    cairo_rectangle(c.cr, 0.5, cy - t / 2, w * 0.38, t);
    cairo_rectangle(c.cr, w * 0.62 - 0.5, cy - t / 2, w * 0.38, t);
    cairo_stroke(c.cr);
}

void paint_marker(Canvas& c, const ElementPlan& e) {
    const double w = c.width, h = c.height;
    const uint32_t colour = row_colour(e, e.night ? rgb::night : rgb::needle);
    set_colour(c.cr, colour);
    // Shape comes before style here: anything three times as long as it is wide becomes a bar,
    // even if its row asks for a frame or a round marker. The tests below are reached only by
    // squarer elements.
    if (e.row.key("style") == "bar" || w >= 3 * h || h >= 3 * w) {
        rounded(c.cr, 0.5, 0.5, w - 1, h - 1, std::min(w, h) / 3);
        cairo_fill_preserve(c.cr);
        cairo_set_source_rgb(c.cr, 1 / 255.0, 1 / 255.0, 1 / 255.0);
        cairo_set_line_width(c.cr, 1);
        cairo_stroke(c.cr);
        return;
    }
    if (e.row.key("style") == "frame") {   // a click area shown: its outline, open inside
        cairo_new_path(c.cr);
        rounded(c.cr, 1, 1, w - 2, h - 2, 3);
        cairo_set_line_width(c.cr, 2);
        cairo_stroke(c.cr);
        return;
    }
    if (e.row.key("style") == "round") {   // a slip ball: a shaded sphere with a dark rim
        const double r = std::min(w, h) / 2 - 0.5;
        cairo_new_path(c.cr);
        cairo_arc(c.cr, w / 2, h / 2, r, 0, 2 * pi);
        set_colour(c.cr, 0x2A2A2C);
        cairo_fill(c.cr);
        cairo_arc(c.cr, w / 2, h / 2, r - 1, 0, 2 * pi);
        set_colour(c.cr, colour);
        cairo_fill(c.cr);
        cairo_arc(c.cr, w / 2 - r * 0.3, h / 2 - r * 0.3, std::max(1.0, r * 0.25), 0, 2 * pi);
        // Brightening alone would leave a black ball without a glint. The OR sets bits in each
        // channel, so none falls below 0x30, and it can't push a channel past 0xFF.
        set_colour(c.cr, scaled(colour, 1.25) | 0x303030);
        cairo_fill(c.cr);
        return;
    }
    const double a = pointing(e.row, 0), angle = std::isnan(a) ? 0 : a;
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 - 0.5;
    // The two rear corners lie 2.4 radians, about 137 degrees, either side of the tip, which makes
    // the triangle narrower than an equal-sided one and its direction plain. At radius 10 pointing
    // up, the tip is 10 above the centre and the base 7.4 below it, 6.75 to each side.
    cairo_move_to(c.cr, cx + std::sin(angle) * r, cy - std::cos(angle) * r);
    cairo_line_to(c.cr, cx + std::sin(angle + 2.4) * r, cy - std::cos(angle + 2.4) * r);
    cairo_line_to(c.cr, cx + std::sin(angle - 2.4) * r, cy - std::cos(angle - 2.4) * r);
    cairo_close_path(c.cr);
    cairo_fill(c.cr);
}

void paint_mimic(Canvas& c, const ElementPlan& e) {
    const double w = c.width, h = c.height;
    const bool hydraulic = e.row.colour.rfind("hyd_", 0) == 0;
    const uint32_t colour = row_colour(e, rgb::legend);
    const double t = hydraulic ? 4 : 3;
    // At night each non-hydraulic piece takes the night colour, whatever its row says. Hydraulic
    // pieces keep their own colour in both pictures.
    set_colour(c.cr, c.night && !hydraulic ? rgb::night : colour);
    const std::string p = e.row.key("points");
    // Opposite directions mean the same thing here, since a line has no head. Without one of the
    // four words the longer side decides, and a square runs across. The start is rounded down to a
    // whole pixel to keep the edges sharp: a 3 unit line in a height of 10 starts at 3.
    const bool across = p == "left" || p == "right" ? true : p == "up" || p == "down" ? false : w >= h;
    if (across) cairo_rectangle(c.cr, 0, std::floor(h / 2 - t / 2), w, std::min(t, h));
    else cairo_rectangle(c.cr, std::floor(w / 2 - t / 2), 0, std::min(t, w), h);
    cairo_fill(c.cr);
}

void paint_display(Canvas& c) {
    rounded(c.cr, 0, 0, c.width, c.height, 1.5);
    fill_outlined(c.cr, 0x0C100E, 0x2A2E30);
}

void paint_legend(Canvas& c, const ElementPlan& e) {
    boxed_legend(c, e.caption, 0, 0, c.width, c.height, row_colour(e, c.ink()), 10);
}

// The engraved legends of a plate row.
void engrave(Canvas& c, const ArtRow& row) {
    // Set once for the whole row, since centred_text keeps the current font. A row asking for less
    // than min_font still gets min_font.
    use_font(c, row.number("font", 7));
    for (const Engraving& e : engravings(row)) centred_text(c, e.text, e.x, e.y, c.ink());
}

// Paints the whole gauge in gauge coordinates and lets the surface cut off what lies outside.
// Blocked areas are collected before the dials, faces go before labels, and synoptic lines before
// windows and lamps. Controls, title and engravings come last, so nothing covers their text.
void paint_plate(Canvas& c, const ElementPlan& plate) {
    const GaugePlan& g = *c.gauge;
    const double ox = -plate.x, oy = -plate.y;   // the picture may start away from the gauge's corner
    cairo_save(c.cr);
    cairo_translate(c.cr, ox, oy);
    plate_fill(c, 0, 0, g.width, g.height, false);
    // A night plate engraves and draws what the day plate does, unless its row says otherwise.
    const bool own = plate.index == 0 || g.elements.empty() || plate.row.has("engrave") || plate.row.has("title") ||
                     plate.row.has("lines") || plate.row.has("controls") || plate.row.has("bank");
    // The row is taken as a whole, not key by key. A night row that gives only a title therefore
    // loses the day plate's lines, controls, bank scale and engravings unless it repeats them.
    const ArtRow& legends = own ? plate.row : g.elements[0].row;
    bank_scale(c, legends);
    for (const PlateControl& k : plate_controls(legends))
        c.blocked.push_back({k.x - 2, k.y - 2, k.x + k.w + 2, k.y + k.h + 2});
    // The dials' texts keep clear of what stands on the plate: windows, lamps, legends.
    static const std::set<std::string> see_through = {"blank", "glass", "overlay", "plate", "mimic", "night",
                                                      "flag", "cover", "symbol", "marker"};
    for (const ElementPlan& e : g.elements) {
        if (e.index == 0 || e.night) continue;
        // An element with a window blocks the window plus 2 units, not the bounds of its own
        // picture. Other icons and strings block their full rectangle, unless their kind is one
        // that text may lie under or beside.
        if (e.window.width > 0) {
            c.blocked.push_back({e.window.x - 2.0, e.window.y - 2.0, e.window.x + e.window.width + 2.0,
                               e.window.y + e.window.height + 2.0});
        } else if ((e.kind == element_icon || e.kind == element_string) && see_through.count(e.art_kind) == 0) {
            c.blocked.push_back({double(e.x), double(e.y), double(e.x + e.width), double(e.y + e.height)});
        }
    }
    bool round = false;
    std::vector<std::array<double, 3>> dials;   // centre and radius of each face drawn
    int cases = 0;   // dials with a face of their own, not scales on another's
    for (const ElementPlan& e : g.elements)
        if (!((e.index == 0 && plate.index != 0) || e.night) && e.art_kind == "needle" && e.row.has("dial")) {
            // A dial is inner when its centre falls inside an earlier dial's radius. With a main
            // dial of radius 45, a second centred 20 away is inner and leaves the count at one;
            // two such dials 100 apart count as two, which turns the dial screws off. The flag has
            // to be settled before the first face is drawn.
            bool inner = false;
            for (const ElementPlan& o : g.elements)
                if (&o != &e && o.art_kind == "needle" && o.row.has("dial") && !o.night && o.index < e.index &&
                    std::hypot(e.x - o.x, e.y - o.y) < o.row.number("dial", 0))
                    inner = true;
            cases += inner ? 0 : 1;
        }
    c.dial_screws = cases <= 1;
    for (const ElementPlan& e : g.elements) {
        if ((e.index == 0 && plate.index != 0) || e.night) continue;
        if (e.art_kind == "needle" && e.row.has("dial")) {
            // A dial inside another (a second scale on one face) draws no face of its own.
            bool inner = false, offset = false;
            // Only faces already drawn are compared, so a main dial must come before its sub-dials
            // in the element list. A centre within 2 units counts as shared: such a scale is inner
            // but gets no recessed face of its own.
            for (const auto& [x, y, r] : dials)
                if (std::hypot(e.x - x, e.y - y) < r) inner = true, offset = std::hypot(e.x - x, e.y - y) > 2;
            if (offset) {   // a sub-dial off the main one's centre: a recessed face of its own
                const double r = e.row.number("dial", 0) + 2;
                cairo_new_path(c.cr);
                cairo_arc(c.cr, e.x, e.y, r, 0, 2 * pi);
                set_colour(c.cr, 0x1C1C20);
                cairo_fill_preserve(c.cr);
                set_colour(c.cr, rgb::bezel_light, c.night ? 0.6 : 1.0);
                cairo_set_line_width(c.cr, 1);
                cairo_stroke(c.cr);
            }
            dial_face(c, e, e.x, e.y, inner);
            // Its main dial's title and unit keep off it.
            if (offset) c.blocked.push_back({e.x - e.row.number("dial", 0) - 2, e.y - e.row.number("dial", 0) - 2,
                                             e.x + e.row.number("dial", 0) + 2, e.y + e.row.number("dial", 0) + 2});
            // Added after the test above, so a dial is never found to lie inside itself.
            dials.push_back({double(e.x), double(e.y), e.row.number("dial", 0)});
            round = true;
        }
    }
    // Labels wait until every face is down, otherwise a later sub-dial could paint over them. By
    // now the blocked list also holds the offset sub-dials, whichever order they came in.
    for (const ElementPlan& e : g.elements)
        if (!((e.index == 0 && plate.index != 0) || e.night) && e.art_kind == "needle" && e.row.has("dial"))
            dial_labels(c, e, e.x, e.y);
    // Synoptic lines over the faces, under the lamps and windows they run through.
    plate_lines_draw(c, legends);
    for (const ElementPlan& e : g.elements) {
        if (e.index == 0 || e.night) continue;
        if (e.art_kind == "mimic" && e.kind == element_icon) {
            // A contactor's place, open: a dark gap in the line the lit piece closes.
            cairo_rectangle(c.cr, e.x + 0.5, e.y + 0.5, e.width - 1, e.height - 1);
            set_colour(c.cr, 0x1A1C1E);
            cairo_fill_preserve(c.cr);
            set_colour(c.cr, c.ink(), 0.45);
            cairo_set_line_width(c.cr, 1);
            cairo_stroke(c.cr);
        }
        if (e.window.width > 0 && e.row.key("frame") != "no") {   // a drum or card window, its frame shadowed
            const Rect& r = e.window;
            cairo_rectangle(c.cr, r.x - 2, r.y - 2, r.width + 4, r.height + 4);
            set_colour(c.cr, 0x0A0A0C);
            cairo_fill(c.cr);
            cairo_rectangle(c.cr, r.x - 2, r.y + r.height + 1, r.width + 4, 1);
            set_colour(c.cr, 0x5A5E62, c.night ? 0.4 : 1.0);
            cairo_fill(c.cr);
        }
        // One unlit face per place: lamps that take turns at one spot share it.
        bool first_here = true;
        // Only the earliest lamp at a position draws its unlit face. Lamps match by exact corner,
        // so one shifted by a single unit counts as another place.
        for (const ElementPlan& o : g.elements)
            if (o.index > 0 && o.index < e.index && is_lamp_like(o) && !o.night && o.x == e.x && o.y == e.y) first_here = false;
        if (is_lamp_like(e) && e.kind == element_icon && first_here) lamp_face(c, e, e.x, e.y, false);
    }
    // Corner screws belong to plates without a dial, and to those at least 60 each way.
    if (!round && g.width >= 60 && g.height >= 60)
        for (const auto& [sx, sy] : {std::pair{5.0, 5.0}, {g.width - 5.0, 5.0}, {5.0, g.height - 5.0}, {g.width - 5.0, g.height - 5.0}})
            screw(c, sx, sy, 2.5);
    plate_controls_draw(c, legends, g.height);
    if (!legends.key("title").empty()) {
        // The title takes 6 percent of the gauge's width, held between 8 and 11: a gauge 150 wide
        // gets 9.
        use_font(c, std::clamp(g.width * 0.06, 8.0, 11.0));
        centred_text(c, legends.key("title"), g.width / 2.0, 7, c.ink());
    }
    engrave(c, legends);
    cairo_restore(c.cr);
}

// The night overlay: the plates darkened by a 50 % stipple, holes where the gauges are.
void paint_overlay(Canvas& c, cairo_surface_t* surface) {
    // Pixels are written straight to memory here, so cairo must finish pending drawing first and
    // be told of the change afterwards. This bypasses the context, its clip and its translation.
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    // Two close tints, row by row, so the stipple reads as cloth, not a grid.
    const uint32_t tints[2] = {0xFF0A0C12, 0xFF0D0F16};
    for (int y = 0; y < h; ++y) {
        // The stride counts bytes and may exceed the visible width, so the offset is added before
        // the cast to 32-bit pixels.
        auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) {
            bool hole = false;
            for (const Rect& r : c.gauge->holes)
                if (x >= r.x && y >= r.y && x < r.x + r.width && y < r.y + r.height) {
                    hole = true;
                    break;
                }
            // Pixels whose coordinates add up to an even number are painted opaque and the rest
            // left clear, as in (0,0) painted, (1,0) clear, (1,1) painted. The tint changes every
            // two rows: rows 0 and 1 share one, rows 2 and 3 the other. Inside a hole all pixels
            // are clear.
            row[x] = !hole && (x + y) % 2 == 0 ? tints[(y / 2) % 2] : 0;
        }
    }
    cairo_surface_mark_dirty(surface);
}

// A kind with no branch here, such as "blank", leaves the surface fully transparent and reports
// nothing. The surface is passed along for the overlay alone, which needs its pixels.
void paint_kind(Canvas& c, const ElementPlan& e, cairo_surface_t* surface) {
    const std::string& k = e.art_kind;
    if (k == "plate" || k == "dial") {
        if (k == "dial") {   // its own element: a face for the needle turning on its centre, else a scale
            // The first needle whose pivot lies within 2 units of this picture's centre supplies
            // the scale, provided its table has at least two points. With no such needle, a
            // deviation scale is drawn.
            for (const ElementPlan& n : c.gauge->elements)
                if (n.kind == element_needle && n.table.size() >= 2 && std::abs(n.x - (e.x + c.width / 2)) < 2 &&
                    std::abs(n.y - (e.y + c.height / 2)) < 2) {
                    ElementPlan face = n;
                    // Inserting doesn't replace keys already present, so the needle's own settings
                    // win over the dial element's. The radius is then overwritten on purpose to
                    // fit this picture: a 100 unit square gives 47. All this happens on a copy,
                    // and the plan stays unchanged.
                    face.row.keys.insert(e.row.keys.begin(), e.row.keys.end());
                    face.row.keys["dial"] = std::to_string(std::min(c.width, c.height) / 2 - 3);
                    dial_face(c, face, c.width / 2, c.height / 2, false);
                    dial_labels(c, face, c.width / 2, c.height / 2);
                    return;
                }
            deviation_scale(c);
            return;
        }
        paint_plate(c, e);
    } else if (k == "lamp" || k == "jewel") paint_lamp(c, e, true);
    else if (k == "legend") paint_legend(c, e);
    else if (k == "mimic") paint_mimic(c, e);
    else if (k == "position") paint_position(c, e);
    else if (k == "guard_closed" || k == "guard_open") paint_guard(c, k == "guard_closed");
    else if (k == "button" || k == "button_pressed") paint_button(c, e, k == "button_pressed");
    else if (k == "knob") paint_knob(c, e);
    else if (k == "lever") paint_lever(c, e);
    else if (k == "needle") paint_needle(c, e);
    else if (k == "bug") paint_bug(c, e);
    else if (k == "drum") paint_drum(c, e);
    else if (k == "card") paint_card(c, e);
    else if (k == "sphere") paint_sphere(c, e);
    else if (k == "tape") paint_tape(c, e);
    else if (k == "flag") paint_flag(c, e);
    else if (k == "cover") {
        cairo_rectangle(c.cr, 0, 0, c.width, c.height);
        set_colour(c.cr, 0x0E0E10);
        cairo_fill(c.cr);
    } else if (k == "glass") paint_glass(c);
    else if (k == "symbol") paint_symbol(c, e);
    else if (k == "marker") paint_marker(c, e);
    else if (k == "display") paint_display(c);
    else if (k == "overlay") paint_overlay(c, surface);
}

// The caller owns the returned surface and must release it with cairo_surface_destroy. A
// zero-sized element still gets a surface of at least 1 by 1, though the canvas keeps the planned
// size. With lit false the element is drawn as a lamp whatever its kind, so ask for that only
// where an unlit face makes sense.
cairo_surface_t* paint(const GaugePlan& gauge, const ElementPlan& e, PaintLog* log, bool lit) {
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(1, e.width), std::max(1, e.height));
    cairo_t* cr = cairo_create(surface);
    Canvas c{cr, &gauge, &e, log, e.night, static_cast<double>(e.width), static_cast<double>(e.height), {}, {}};
    if (!lit) lamp_face(c, e, 0, 0, false);
    else paint_kind(c, e, surface);
    // The context goes before the surface is returned, which drops its hold on it. The flush then
    // makes the pixels ready for direct reading.
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    return surface;
}

}  // namespace

namespace {

// Fills the current path with a radial glow: circles (x0, y0, r0) to (x1, y1, r1), colour stops.
void fill_glowing(cairo_t* cr, const std::array<double, 6>& circles,
                  std::initializer_list<std::pair<double, uint32_t>> stops) {
    // The pattern uses the coordinates in force at the call, so it follows lamp_face's
    // translation. Beyond the outer circle the last stop's colour continues, which covers the
    // corners of a rectangular lens. The fill consumes the path.
    cairo_pattern_t* glow = cairo_pattern_create_radial(circles[0], circles[1], circles[2], circles[3], circles[4], circles[5]);
    for (const auto& [at, colour] : stops)
        cairo_pattern_add_color_stop_rgb(glow, at, ((colour >> 16) & 0xFF) / 255.0, ((colour >> 8) & 0xFF) / 255.0,
                                         (colour & 0xFF) / 255.0);
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
}

}  // namespace

// Used both for a lamp's own picture and for the unlit face on a plate, so the two line up when
// one is shown over the other. The position is relative to the current coordinates, and the
// translation is undone before returning.
void lamp_face(Canvas& c, const ElementPlan& e, double x, double y, bool lit) {
    // The size comes from the element, not the canvas: on a plate the canvas has the plate's
    // dimensions.
    const double w = e.width, h = e.height;
    const std::string colour = e.row.colour == "-" ? "white" : e.row.colour;
    const uint32_t lens = lit ? lit_colour(colour) : unlit_colour(colour);
    const bool round = e.art_kind == "jewel" || e.row.key("style") == "round";
    cairo_t* cr = c.cr;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    set_colour(cr, rgb::opaque_black);
    if (round) {
        const double r = std::min(w, h) / 2;
        cairo_arc(cr, w / 2, h / 2, r - 0.2, 0, 2 * pi);
        cairo_fill(cr);
        // Smaller by 1.5 than the black disc beneath, which leaves a dark rim. The lit lens glows
        // from a white point at the upper left, while the unlit one gets a small glint at the same
        // spot. Round lamps return before the legend, so their caption isn't drawn.
        cairo_arc(cr, w / 2, h / 2, std::max(1.5, r - 1.5), 0, 2 * pi);
        if (lit) {
            fill_glowing(cr, {w / 2 - r * 0.3, h / 2 - r * 0.3, 0, w / 2, h / 2, r}, {{0, 0xFFFFFF}, {0.35, lens}, {1, scaled(lens, 0.8)}});
        } else {
            set_colour(cr, lens);
            cairo_fill(cr);
            cairo_arc(cr, w / 2 - r * 0.3, h / 2 - r * 0.3, std::max(1.0, r * 0.22), 0, 2 * pi);
            set_colour(cr, scaled(lens, 1.8));
            cairo_fill(cr);
        }
        cairo_restore(cr);
        return;
    }
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
    // Larger lamps, from 20 by 24, get a border of 2 units; smaller ones keep 1 so the legend has
    // room.
    const double frame = w >= 20 && h >= 24 ? 2 : 1;
    cairo_rectangle(cr, frame, frame, w - 2 * frame, h - 2 * frame);
    if (lit) {
        fill_glowing(cr, {w / 2, h / 2, 0, w / 2, h / 2, std::max(w, h) / 2}, {{0, scaled(lens, 1.12)}, {1, scaled(lens, 0.86)}});
    } else {
        set_colour(cr, lens);
        cairo_fill(cr);
    }
    // A lit legend is dark on a bright lens, except on red, where it is white. Unlit, it is the
    // lens colour raised 2.3 times, so it stays faintly readable and keeps the lamp's hue.
    const uint32_t text = lit ? (colour == "red" ? 0xFFFFFF : rgb::near_black) : scaled(lens, 2.3);
    // The largest size is 0.28 of the height, held between 11 and 22, so a lamp 50 high starts at
    // 14. boxed_legend shrinks or breaks the text from there, down to min_font.
    boxed_legend(c, e.caption, frame, frame, w - 2 * frame, h - 2 * frame, text, std::clamp(h * 0.28, 11.0, 22.0));
    cairo_restore(cr);
}

cairo_surface_t* paint_element(const GaugePlan& gauge, const ElementPlan& element, PaintLog* log) {
    return paint(gauge, element, log, true);
}

cairo_surface_t* paint_unlit(const GaugePlan& gauge, const ElementPlan& element) {
    // Passes no log, so texts and legends that don't fit are recorded only when the element is
    // painted through paint_element with a log.
    return paint(gauge, element, nullptr, false);
}

void release_font_caches() {
    // Order matters: cairo's font caches refer to fontconfig objects, so they have to go before
    // fontconfig shuts down. Call this only when no surface, context or other cairo object is
    // still alive.
    cairo_debug_reset_static_data();
    FcFini();
}

}  // namespace qerolint::artwork
