/*
 * Paints the elements of a gauge plan as cairo pictures, one surface for an element. The entry
 * point at the end creates the surface, picks a helper by the element's style and tints night
 * pictures afterwards. Moving or switched parts are drawn in their own coordinates with the origin
 * at the top left, while what stays still, such as dial faces, knob marks, unlit lamps and drum
 * recesses, goes into the background in gauge coordinates. Scales and knob marks take their angles
 * from the element's own table through the same function. The helpers share one cairo context
 * whose colour, font and line width persist, so these are set before the drawing that relies on
 * them.
 */
#include "tools/artwork/paint.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace qerolint::artwork {
namespace {

constexpr double pi = 3.14159265358979323846;
constexpr uint32_t panel_grey = 0x59616B;
constexpr uint32_t panel_edge = 0x3A4048;
constexpr uint32_t panel_light = 0x7A838E;
constexpr uint32_t ink = 0xF2F2F2;

// Sets the source colour from 0xRRGGBB. A scale below 1 darkens it, and one above 1 brightens it
// until a channel reaches its cap of 1.0.
void colour(cairo_t* cr, uint32_t rgb, double scale = 1.0) {
    cairo_set_source_rgb(cr, std::min(1.0, ((rgb >> 16) & 0xFF) / 255.0 * scale),
                         std::min(1.0, ((rgb >> 8) & 0xFF) / 255.0 * scale), std::min(1.0, (rgb & 0xFF) / 255.0 * scale));
}

void rounded(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Limits the radius to half the shorter side, so that the corner arcs cannot overlap in small
    // boxes.
    r = std::min({r, w / 2, h / 2});
    // Starts a fresh subpath; otherwise the first arc would be joined by a line to wherever the
    // context's current point was. The function only builds the path, and the caller fills or
    // strokes it.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -pi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, pi / 2);
    cairo_arc(cr, x + r, y + h - r, r, pi / 2, pi);
    cairo_arc(cr, x + r, y + r, r, pi, 3 * pi / 2);
    cairo_close_path(cr);
}

void font(cairo_t* cr, double size, bool bold = true) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
}

// Measures in the context's current font, so the font must be set first. The advance, unlike the
// ink width, includes leading and trailing spaces.
double text_width(cairo_t* cr, const std::string& text) {
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    return extents.x_advance;
}

// Text centred on (cx, cy), in the current colour and font.
void centred_text(cairo_t* cr, const std::string& text, double cx, double cy) {
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    // Horizontally the advance is centred, vertically the ink. The bearing is negative for ink
    // above the baseline: with a bearing of -8 and a height of 8 the baseline lands 4 below cy.
    cairo_move_to(cr, cx - extents.x_advance / 2, cy - (extents.y_bearing + extents.height / 2));
    cairo_show_text(cr, text.c_str());
}

// A caption fitted in a box: one line when it fits, else two, shrinking the
// font down to 5 pixels.
void fitted_caption(cairo_t* cr, const std::string& text, double x, double y, double w, double h,
                    double largest = 11.0) {
    if (text.empty() || w < 4 || h < 4) return;
    std::string first = text, second;
    // The split is at the first space from a third of the text on, which avoids a very short first
    // line: "LOW OIL PRESS" has 13 characters, the search starts at 4 and breaks it into "LOW OIL"
    // and "PRESS".
    const std::size_t space = text.find(' ', text.size() / 3);
    double size = std::min(largest, h * 0.5);
    for (; size > 5.0; size -= 0.5) {
        font(cr, size);
        if (text_width(cr, text) <= w - 2) break;
        // Two lines are tried at a size just after one line has failed at it, so a larger font on
        // two lines wins over a smaller one on a single line. Their centres end up 1.16 sizes
        // apart, which is why the box must be 2.3 sizes high.
        if (space != std::string::npos && h >= size * 2.3) {
            const std::string a = text.substr(0, space), b = text.substr(space + 1);
            if (std::max(text_width(cr, a), text_width(cr, b)) <= w - 2) {
                first = a;
                second = b;
                break;
            }
        }
    }
    // Sets the final size again, as the loop may have ended by shrinking past the last size it
    // set. Without a fit, the first line still holds the whole text.
    font(cr, size);
    if (second.empty()) {
        centred_text(cr, first, x + w / 2, y + h / 2);
    } else {
        centred_text(cr, first, x + w / 2, y + h / 2 - size * 0.58);
        centred_text(cr, second, x + w / 2, y + h / 2 + size * 0.58);
    }
}

std::string number_label(double value) {
    char text[32];
    const double magnitude = std::fabs(value);
    // Only whole thousands are shortened: 18000 becomes "18k" but 1500 stays "1500". Other values
    // are rounded to two decimals, so the small errors of repeated stepping do not show.
    if (magnitude >= 1000 && std::fmod(magnitude, 1000) == 0) {
        std::snprintf(text, sizeof text, "%gk", value / 1000);
    } else {
        std::snprintf(text, sizeof text, "%g", std::round(value * 100) / 100);
    }
    return text;
}

// A step of 1, 2 or 5 times a power of ten giving about `count` divisions.
double nice_step(double range, double count) {
    // Written as a negation so that NaN is caught along with zero and negative ranges, for which
    // the logarithm below has no use.
    if (!(range > 0)) return 1.0;
    // The raw step is rounded up to the next round value, so there are at most about `count`
    // divisions: a range of 100 in 8 gives 12.5, a power of 10 and a step of 20.
    const double raw = range / count;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double f : {1.0, 2.0, 5.0, 10.0})
        if (raw <= f * power) return f * power;
    return 10.0 * power;
}

// Angles clockwise from 12 o'clock, as the needle tables give them.
double cairo_angle(double degrees) { return (degrees - 90.0) * pi / 180.0; }

// Draws the fixed face under a needle: a dark disc with a rim, then ticks at round values, placed
// by the needle's own table so that the needle points at them.
void dial(cairo_t* cr, const ElementPlan& needle) {
    const double cx = needle.x, cy = needle.y, r = needle.radius;
    colour(cr, 0x15171A);
    cairo_arc(cr, cx, cy, r, 0, 2 * pi);
    cairo_fill_preserve(cr);
    colour(cr, panel_edge, 0.7);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // With fewer than two points there is no scale to draw, and the disc stays blank. This also
    // keeps front() below off an empty table.
    if (needle.table.size() < 2) return;
    double low = needle.table.front().value, high = needle.table.front().value;
    // The extremes are searched for, so the table need not be ordered by value.
    for (const NeedlePoint& p : needle.table) low = std::min(low, p.value), high = std::max(high, p.value);
    colour(cr, ink);
    // The absolute value lets a scale run in either direction.
    const double sweep = std::fabs(needle_angle(needle.table, high) - needle_angle(needle.table, low));
    // About one tick for 25 degrees and one label for 60, within limits. A range of 0 to 100 over
    // 300 degrees asks for 12 and 5 divisions, giving ticks at every 10 and labels at every 20.
    const double step = nice_step(high - low, std::clamp(sweep / 25.0, 4.0, 12.0));
    const double label_step = nice_step(high - low, std::clamp(sweep / 60.0, 2.0, 6.0));
    font(cr, std::clamp(r / 6.0, 6.0, 12.0));
    // Starts at the first multiple of the step that is not below the lowest value. The small
    // allowance at the end keeps the last tick when repeated addition has drifted slightly above
    // the highest.
    for (double v = std::ceil(low / step) * step; v <= high + step * 1e-6; v += step) {
        const double a = cairo_angle(needle_angle(needle.table, v));
        // The remainder is taken to the nearest multiple, so a value a hair below a label step
        // counts as well as one a hair above.
        const bool major = std::fabs(std::remainder(v, label_step)) < step * 1e-3;
        const double inner = r * (major ? 0.8 : 0.87);
        cairo_set_line_width(cr, major ? 2.0 : 1.0);
        cairo_move_to(cr, cx + inner * std::cos(a), cy + inner * std::sin(a));
        cairo_line_to(cr, cx + r * 0.95 * std::cos(a), cy + r * 0.95 * std::sin(a));
        cairo_stroke(cr);
        if (major && r >= 20) centred_text(cr, number_label(v), cx + r * 0.63 * std::cos(a), cy + r * 0.63 * std::sin(a));
    }
}

// A selector's positions: a mark and the value at each point of its table.
void knob_marks(cairo_t* cr, const ElementPlan& knob) {
    const double cx = knob.x, cy = knob.y, r = knob.radius;
    colour(cr, 0x202226);
    cairo_arc(cr, cx, cy, r + 2, 0, 2 * pi);
    cairo_fill(cr);
    colour(cr, ink);
    font(cr, std::clamp(r / 2.5, 6.0, 10.0));
    cairo_set_line_width(cr, 1.5);
    // With an empty table these starting values stay crossed, the stepwise loop below ends at once
    // and no marks are drawn.
    double low = 1e300, high = -1e300;
    for (const NeedlePoint& p : knob.table) low = std::min(low, p.value), high = std::max(high, p.value);
    // A short scale starting on a whole number is marked at each whole step, including those
    // between table points: points at 0 and 3 give marks at 0, 1, 2 and 3. Other scales are marked
    // just at their table points.
    const bool stepwise = high - low <= 12 && std::floor(low) == low;
    auto mark = [&](double value) {
        const double a = cairo_angle(needle_angle(knob.table, value));
        cairo_move_to(cr, cx + (r + 3) * std::cos(a), cy + (r + 3) * std::sin(a));
        cairo_line_to(cr, cx + (r + 7) * std::cos(a), cy + (r + 7) * std::sin(a));
        cairo_stroke(cr);
        centred_text(cr, number_label(value), cx + (r + 13) * std::cos(a), cy + (r + 13) * std::sin(a));
    };
    if (stepwise) {
        for (double v = low; v <= high; v += 1) mark(v);
    } else {
        for (const NeedlePoint& p : knob.table) mark(p.value);
    }
}

// Draws a lamp or flag window at (x, y). The background uses the unlit form, and a lamp's own
// picture is the lit form, with the same size and inset so that one lies exactly over the other.
void lamp_face(cairo_t* cr, const ElementPlan& e, double x, double y, bool lit) {
    const double w = e.width, h = e.height;
    // Tiny lamps get a thinner margin, which leaves more of their few pixels for the face.
    const double inset = w > 10 && h > 10 ? 1.5 : 0.5;
    rounded(cr, x + inset, y + inset, w - 2 * inset, h - 2 * inset, std::min(w, h) * 0.15);
    if (lit) {
        cairo_pattern_t* glow = cairo_pattern_create_radial(x + w / 2, y + h / 2, 0, x + w / 2, y + h / 2, std::max(w, h) * 0.7);
        const uint32_t c = e.colour;
        // The centre is brighter than the lamp's colour and the rim darker: a channel of 128 is
        // about 0.70 in the middle and 0.40 at the outer stop.
        cairo_pattern_add_color_stop_rgb(glow, 0, std::min(1.0, ((c >> 16) & 0xFF) / 255.0 * 1.1 + 0.15),
                                         std::min(1.0, ((c >> 8) & 0xFF) / 255.0 * 1.1 + 0.15),
                                         std::min(1.0, (c & 0xFF) / 255.0 * 1.1 + 0.15));
        cairo_pattern_add_color_stop_rgb(glow, 1, ((c >> 16) & 0xFF) / 255.0 * 0.8, ((c >> 8) & 0xFF) / 255.0 * 0.8,
                                         (c & 0xFF) / 255.0 * 0.8);
        cairo_set_source(cr, glow);
        // The path is kept so that the outline further down can be stroked around the same shape.
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(glow);
    } else {
        colour(cr, e.colour, 0.22);
        cairo_fill_preserve(cr);
    }
    colour(cr, 0x101214);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    if (lit) colour(cr, 0x141414);
    else colour(cr, e.colour, 0.55);
    fitted_caption(cr, e.caption, x + inset, y + inset, w - 2 * inset, h - 2 * inset);
}

// Where a position word points a lever: -1 up, +1 down, 0 centre; or sideways.
void lever_direction(const std::string& name, double& dx, double& dy) {
    // Matches whole words only, bounded by underscores, the ends of the name or, after the word, a
    // digit. So "gear_up2" contains "up", but "button" does not contain "on".
    auto has = [&](const char* w) {
        const std::string word = w;
        std::size_t at = 0;
        while ((at = name.find(word, at)) != std::string::npos) {
            const bool start = at == 0 || name[at - 1] == '_';
            const bool end = at + word.size() == name.size() || name[at + word.size()] == '_' ||
                             std::isdigit(static_cast<unsigned char>(name[at + word.size()]));
            if (start && end) return true;
            ++at;
        }
        return false;
    };
    // The first match decides: sideways words come before vertical ones, and up before down. A
    // name with none of the words leaves both at 0, a centred lever.
    dx = 0, dy = 0;
    if (has("left")) dx = -1;
    else if (has("right")) dx = 1;
    else if (has("up") || has("on") || has("forward") || has("top") || has("open") || has("pulled") ||
             has("extension") || has("set") || has("arm") || has("hot"))
        dy = -1;
    else if (has("down") || has("off") || has("reverse") || has("bottom") || has("shut") || has("closed") ||
             has("retraction") || has("released") || has("cold"))
        dy = 1;
}

// Draws a lever seen from the front, leaning the way the element's name says, with a caption strip
// below it when the picture is large enough.
void position_picture(cairo_t* cr, const ElementPlan& e) {
    const double w = e.width, h = e.height;
    const bool room_for_caption = h >= 26 && w >= 16;
    // The caption strip takes the lowest 11 pixels, and the lever is centred in what remains.
    const double lever_h = room_for_caption ? h - 11 : h;
    // The base the lever stands on.
    const double cx = w / 2, cy = lever_h / 2;
    const double base = std::min(w, lever_h) * 0.32;
    colour(cr, 0x2A2D31);
    cairo_arc(cr, cx, cy, base, 0, 2 * pi);
    cairo_fill_preserve(cr);
    colour(cr, 0xB9C0C8);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    double dx = 0, dy = 0;
    lever_direction(e.name, dx, dy);
    // The reach follows the axis of movement, so a sideways lever uses the width and a vertical
    // one the height above the caption.
    const double reach = (dx != 0 ? w : lever_h) * 0.42;
    const double tip_x = cx + dx * reach, tip_y = cy + dy * reach;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    colour(cr, 0xE6E9EC);
    cairo_set_line_width(cr, std::max(3.0, std::min(w, lever_h) * 0.16));
    cairo_move_to(cr, cx, cy);
    // A centred lever gets a sliver of length, so the stroke keeps a direction and its round caps
    // form a dot.
    cairo_line_to(cr, tip_x + (dx == 0 && dy == 0 ? 0.01 : 0), tip_y);
    cairo_stroke(cr);
    colour(cr, 0xFFFFFF);
    cairo_arc(cr, tip_x, tip_y, std::max(2.5, std::min(w, lever_h) * 0.13), 0, 2 * pi);
    cairo_fill(cr);
    if (room_for_caption) {
        rounded(cr, 1, h - 11, w - 2, 10, 2);
        colour(cr, 0xFFD23C);
        cairo_fill(cr);
        colour(cr, 0x141414);
        fitted_caption(cr, e.caption, 1, h - 11, w - 2, 10, 8);
    }
}

void stripes(cairo_t* cr, double x, double y, double w, double h, uint32_t a, uint32_t b) {
    // The clip cuts the slanted bands off at the box and would hide all later drawing outside it,
    // hence the save here and the restore at the end.
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    colour(cr, a);
    cairo_paint(cr);
    colour(cr, b);
    const double band = std::max(4.0, std::min(w, h) / 3);
    // Bands lean right by the full height, so they start at -h to cover the top left corner. In a
    // 30 by 30 box the band is 10 wide and they start at -30, -10, 10, 30 and 50.
    for (double s = -h; s < w + h; s += 2 * band) {
        cairo_move_to(cr, x + s, y + h);
        cairo_line_to(cr, x + s + band, y + h);
        cairo_line_to(cr, x + s + band + h, y);
        cairo_line_to(cr, x + s + h, y);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
    cairo_restore(cr);
}

// The needle is drawn pointing straight up with its hub at the pivot, tapering to a tip at the top
// and to a blunter tail below.
void needle_picture(cairo_t* cr, const ElementPlan& e) {
    const double px = e.pivot_x, py = e.pivot_y;
    const double half = e.width / 2.0;
    colour(cr, 0xF5F5F0);
    cairo_move_to(cr, px, 0.5);
    cairo_line_to(cr, px + half * 0.7, py);
    cairo_line_to(cr, px + half * 0.5, e.height - 0.5);
    cairo_line_to(cr, px - half * 0.5, e.height - 0.5);
    cairo_line_to(cr, px - half * 0.7, py);
    cairo_close_path(cr);
    cairo_fill(cr);
    colour(cr, 0x2A2A2A);
    cairo_arc(cr, px, py, half * 0.9, 0, 2 * pi);
    cairo_fill(cr);
}

void ring_picture(cairo_t* cr, const ElementPlan& e) {
    const double c = e.radius, r = e.radius;
    colour(cr, 0x1B1D20);
    cairo_arc(cr, c, c, r - 0.5, 0, 2 * pi);
    // The inner circle runs the other way, so under cairo's default winding rule the middle stays
    // unfilled and transparent, leaving a ring.
    cairo_arc_negative(cr, c, c, r * 0.72, 2 * pi, 0);
    cairo_fill(cr);
    colour(cr, ink);
    font(cr, std::clamp(r / 8, 6.0, 11.0));
    const char* cardinal[] = {"N", "3", "6", "E", "12", "15", "S", "21", "24", "W", "30", "33"};
    for (int d = 0; d < 360; d += 5) {
        const double a = cairo_angle(d);
        const double inner = r * (d % 30 == 0 ? 0.86 : d % 10 == 0 ? 0.9 : 0.94);
        cairo_set_line_width(cr, d % 30 == 0 ? 1.6 : 1.0);
        cairo_move_to(cr, c + inner * std::cos(a), c + inner * std::sin(a));
        cairo_line_to(cr, c + (r - 1) * std::cos(a), c + (r - 1) * std::sin(a));
        cairo_stroke(cr);
        if (d % 30 == 0 && r >= 30) {
            // Each label is turned with its tick so that its top faces outwards. The restore
            // undoes the move and the turn before the next tick. Index d / 30 picks the text: 90
            // degrees gives 3, "E".
            cairo_save(cr);
            cairo_translate(cr, c + r * 0.79 * std::cos(a), c + r * 0.79 * std::sin(a));
            cairo_rotate(cr, d * pi / 180);
            centred_text(cr, cardinal[d / 30], 0, 0);
            cairo_restore(cr);
        }
    }
}

void sphere_picture(cairo_t* cr, const ElementPlan& e) {
    const double c = e.radius, r = e.radius;
    cairo_save(cr);
    // Everything up to the restore is confined to this circle, so the two plain rectangles below
    // become a sky half and a ground half.
    cairo_arc(cr, c, c, r - 0.5, 0, 2 * pi);
    cairo_clip(cr);
    colour(cr, 0x2F7FD0);
    cairo_rectangle(cr, 0, 0, 2 * r, c);
    cairo_fill(cr);
    colour(cr, 0x8A5A2B);
    cairo_rectangle(cr, 0, c, 2 * r, r);
    cairo_fill(cr);
    colour(cr, 0xFFFFFF);
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, 0, c);
    cairo_line_to(cr, 2 * r, c);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 1);
    font(cr, std::clamp(r / 10, 6.0, 9.0));
    for (int p = -40; p <= 40; p += 10) {
        if (p == 0) continue;
        // The radius spans 50 degrees of pitch: with a radius of 50, the mark for 20 lies 20
        // pixels above the centre and the one for -20 as far below.
        const double y = c - p * r / 50.0;
        const double half = r * (p % 20 == 0 ? 0.3 : 0.15);
        cairo_move_to(cr, c - half, y);
        cairo_line_to(cr, c + half, y);
        cairo_stroke(cr);
        if (p % 20 == 0) centred_text(cr, std::to_string(std::abs(p)), c + half + 8, y);
    }
    cairo_restore(cr);
}

void drum_picture(cairo_t* cr, const ElementPlan& e) {
    const double face = e.window.height;
    colour(cr, 0x111111);
    cairo_paint(cr);
    colour(cr, ink);
    font(cr, std::min(face * 0.72, e.width * 1.2));
    // One face more than the count is drawn at the bottom. With 10 faces it repeats the 0, so the
    // strip can run on from 9 to 0 without a gap. Each face is as high as the window, which shows
    // one digit at rest.
    for (int32_t f = 0; f <= e.faces; ++f)
        centred_text(cr, std::to_string(f % 10), e.width / 2.0, face * (f + 0.5));
}

void card_picture(cairo_t* cr, const ElementPlan& e) {
    colour(cr, 0x16181B);
    cairo_paint(cr);
    colour(cr, ink);
    font(cr, 9);
    cairo_set_line_width(cr, 1);
    const double middle = e.window.width / 2.0;
    // Strip position p shows in the window's middle when the card reads 360 + middle - p.
    for (int32_t p = 0; p < e.width; ++p) {
        // One pixel is one degree, and headings fall as p grows. With a window 60 wide, p = 30
        // gives 360, marked "N", and p = 60 gives 330, marked "33".
        const double heading = 360.0 + middle - p;
        const int32_t h = static_cast<int32_t>(std::lround(heading)) % 360;
        if (h % 5 != 0 || std::fabs(heading - std::round(heading)) > 1e-9) continue;
        cairo_move_to(cr, p + 0.5, 0);
        cairo_line_to(cr, p + 0.5, h % 10 == 0 ? 7 : 4);
        cairo_stroke(cr);
        if (h % 30 == 0) {
            const char* names[] = {"N", "3", "6", "E", "12", "15", "S", "21", "24", "W", "30", "33"};
            centred_text(cr, names[h / 30], p, 15);
        }
    }
}

void marker_picture(cairo_t* cr, const ElementPlan& e) {
    const double w = e.width, h = e.height;
    // The shape is chosen by parts of the name, tested in order, so a name with both "lever" and
    // "ball" gets the ridged grip.
    if (e.name.find("lever") != std::string::npos || e.name.find("handle") != std::string::npos) {
        rounded(cr, 0.5, 0.5, w - 1, h - 1, 3);
        colour(cr, 0xD8DCE0);
        cairo_fill_preserve(cr);
        colour(cr, 0x30343A);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        // Grip ridges are gathered in one path and stroked together after the loop; a width of 20
        // gives them at 5, 9 and 13.
        for (double gx = 5; gx < w - 4; gx += 4) {
            cairo_move_to(cr, gx, 3);
            cairo_line_to(cr, gx, h - 3);
        }
        cairo_stroke(cr);
    } else if (e.name.find("ball") != std::string::npos) {
        colour(cr, 0x101010);
        cairo_arc(cr, w / 2, h / 2, std::min(w, h) / 2 - 0.5, 0, 2 * pi);
        cairo_fill_preserve(cr);
        colour(cr, 0xE0E0E0);
        cairo_stroke(cr);
    } else if (e.kind == element_sprite || e.name.find("bar") != std::string::npos) {
        colour(cr, 0xFFD23C);
        rounded(cr, 0.5, 0.5, w - 1, h - 1, 2);
        cairo_fill(cr);
    } else {
        // Markers that match nothing above become a triangle pointing right.
        colour(cr, 0xFFD23C);
        cairo_move_to(cr, 0.5, 0.5);
        cairo_line_to(cr, w - 0.5, h / 2);
        cairo_line_to(cr, 0.5, h - 0.5);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
}

// The comparisons are strict, so rectangles that merely share an edge do not overlap, and
// neighbours may touch.
bool overlaps(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

Rect rect_of(const ElementPlan& e) {
    // For these kinds x and y are the centre, and the square around the full radius covers the
    // element at any angle. A strip seen through a window counts as the window alone, since the
    // strip itself is larger than what shows.
    if (e.kind == element_needle || e.kind == element_sprite) {
        const int32_t r = static_cast<int32_t>(e.radius);
        return {e.x - r, e.y - r, 2 * r, 2 * r};
    }
    if (e.window.width > 0) return e.window;
    return {e.x, e.y, e.width, e.height};
}

void background_picture(cairo_t* cr, const GaugePlan& gauge, const ElementPlan& self) {
    const double w = gauge.width, h = gauge.height;
    cairo_save(cr);
    // Shifts the drawing so that gauge coordinates hold on this surface. An overlay thus repeats
    // the part of the panel at its own position, and it lines up with the background.
    cairo_translate(cr, -self.x, -self.y);
    colour(cr, self.night ? 0x2B2A33 : panel_grey);
    cairo_paint(cr);
    colour(cr, self.night ? 0x4A4550 : panel_light);
    cairo_set_line_width(cr, 1);
    cairo_rectangle(cr, 0.5, 0.5, w - 1, h - 1);
    cairo_stroke(cr);
    // The darker line goes over the right and bottom of the light frame, which makes the panel
    // look raised.
    colour(cr, panel_edge);
    cairo_move_to(cr, w - 0.5, 0.5);
    cairo_line_to(cr, w - 0.5, h - 0.5);
    cairo_line_to(cr, 0.5, h - 0.5);
    cairo_stroke(cr);

    std::vector<Rect> occupied;
    // Click areas that no picture covers: a button face.
    for (const Rect& area : gauge.areas) {
        bool covered = false;
        for (const ElementPlan& e : gauge.elements)
            if (e.index != 0 && e.style != Style::overlay && overlaps(rect_of(e), area)) covered = true;
        // Recorded before the test below, so covered and tiny areas also keep the title away.
        occupied.push_back(area);
        if (covered || area.width < 3 || area.height < 3) continue;
        rounded(cr, area.x + 1.5, area.y + 1.5, area.width - 3, area.height - 3, 3);
        colour(cr, 0x454C55);
        cairo_fill_preserve(cr);
        colour(cr, 0x8C95A0);
        cairo_stroke(cr);
    }
    // Pivots whose face is already drawn. Several needles on one pivot share a single face, scaled
    // by the table of the first of them; a second face would paint over it.
    std::vector<std::pair<int32_t, int32_t>> dials;
    for (const ElementPlan& e : gauge.elements) {
        if (e.index == 0 || e.style == Style::overlay) continue;
        occupied.push_back(rect_of(e));
        cairo_save(cr);
        // Draws what stays visible when the element's own picture is absent or has moved away.
        switch (e.style) {
            case Style::lamp:
            case Style::flag:
                cairo_translate(cr, e.x, e.y);
                // The context was moved to the element, so the lamp is drawn at its origin.
                lamp_face(cr, e, 0, 0, false);
                break;
            case Style::position:
            case Style::guard_closed:
            case Style::guard_open:
            case Style::button_pressed:
                rounded(cr, e.x + 1.5, e.y + 1.5, e.width - 3, e.height - 3, 3);
                colour(cr, 0x30353B);
                cairo_set_line_width(cr, 1);
                cairo_stroke(cr);
                break;
            case Style::needle:
            case Style::knob:
            case Style::bug:
            case Style::sphere:
            case Style::ring: {
                const std::pair<int32_t, int32_t> pivot{e.x, e.y};
                if (std::find(dials.begin(), dials.end(), pivot) != dials.end()) break;
                // Leaves before the pivot is recorded, so a bug listed ahead of its needle or ring
                // does not stop that one from drawing the face.
                if (e.style == Style::bug) break;
                dials.push_back(pivot);
                if (e.style == Style::knob) knob_marks(cr, e);
                else if (e.style == Style::needle) dial(cr, e);
                else {
                    colour(cr, 0x15171A);
                    cairo_arc(cr, e.x, e.y, e.radius + 2, 0, 2 * pi);
                    cairo_fill(cr);
                }
                break;
            }
            case Style::drum:
            case Style::card:
                colour(cr, 0x0A0A0A);
                // The recess reaches one pixel beyond the window on all sides and leaves a dark
                // frame around the strip.
                cairo_rectangle(cr, e.window.x - 1, e.window.y - 1, e.window.width + 2, e.window.height + 2);
                cairo_fill(cr);
                break;
            default: break;
        }
        cairo_restore(cr);
    }
    // The gauge's name in a free band along its bottom or top.
    if (h >= 24 && w >= 30) {
        // The bottom band is preferred, then the top; when areas or elements reach into both, the
        // title is left out rather than drawn over them.
        const Rect bottom{0, gauge.height - 10, gauge.width, 10}, top{0, 0, gauge.width, 10};
        bool bottom_free = true, top_free = true;
        for (const Rect& r : occupied) {
            if (overlaps(r, bottom)) bottom_free = false;
            if (overlaps(r, top)) top_free = false;
        }
        colour(cr, 0xD8DDE2);
        if (bottom_free) fitted_caption(cr, gauge.title, 2, h - 10, w - 4, 9, 8);
        else if (top_free) fitted_caption(cr, gauge.title, 2, 1, w - 4, 9, 8);
    }
    cairo_restore(cr);
}

}  // namespace

// Returns a new surface of the element's size, which the caller has to destroy. Pixels that no
// helper paints stay transparent.
cairo_surface_t* paint_element(const GaugePlan& gauge, const ElementPlan& e) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, e.width, e.height);
    cairo_t* cr = cairo_create(surface);
    cairo_font_options_t* options = cairo_font_options_create();
    // Grey antialiasing avoids the coloured fringes of subpixel text.
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
    switch (e.style) {
        case Style::background:
        case Style::overlay: background_picture(cr, gauge, e); break;
        case Style::lamp: lamp_face(cr, e, 0, 0, true); break;
        case Style::flag:
            if (e.kind == element_needle) {
                // A flag that swings like a needle is striped just at its tip, the top 12 pixels
                // at most, and carries no caption.
                stripes(cr, 0, 0, e.width, std::min<double>(e.height, 12), 0xE02020, 0xF0F0F0);
            } else {
                stripes(cr, 0, 0, e.width, e.height, 0xE02020, 0xF0F0F0);
                colour(cr, 0x101010);
                fitted_caption(cr, e.caption.empty() ? "OFF" : e.caption, 0, 0, e.width, e.height);
            }
            break;
        case Style::position: position_picture(cr, e); break;
        case Style::guard_closed:
            stripes(cr, 1, 1, e.width - 2, e.height - 2, 0xC81E1E, 0x1A1A1A);
            break;
        case Style::guard_open:
            // An open guard is a strip along the top, 22 percent of the height but at least 4
            // pixels; the rest stays transparent so that what is underneath shows.
            stripes(cr, 1, 0, e.width - 2, std::max(4.0, e.height * 0.22), 0xC81E1E, 0x1A1A1A);
            break;
        case Style::button_pressed:
            rounded(cr, 1, 1, e.width - 2, e.height - 2, 3);
            colour(cr, 0x1E2024);
            cairo_fill_preserve(cr);
            colour(cr, 0x9AA3AD);
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
            break;
        case Style::needle: needle_picture(cr, e); break;
        // The cap and its pointer, drawn pointing up. The marks around it belong to the background
        // and do not turn.
        case Style::knob: {
            const double r = e.radius;
            colour(cr, 0x2B2E33);
            cairo_arc(cr, r, r, r - 0.5, 0, 2 * pi);
            cairo_fill_preserve(cr);
            colour(cr, 0xA7AFB8);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
            colour(cr, 0xFFFFFF);
            cairo_set_line_width(cr, std::max(2.0, r / 5));
            cairo_move_to(cr, r, r);
            cairo_line_to(cr, r, 2);
            cairo_stroke(cr);
            break;
        }
        case Style::bug:
            colour(cr, 0xFF8C1A);
            cairo_move_to(cr, 0, 0);
            cairo_line_to(cr, e.width, 0);
            // The tip points down and is at most 9 pixels deep, however tall the picture is.
            cairo_line_to(cr, e.width / 2.0, std::min<double>(e.height, 9));
            cairo_close_path(cr);
            cairo_fill(cr);
            break;
        case Style::drum: drum_picture(cr, e); break;
        case Style::card: card_picture(cr, e); break;
        case Style::sphere: sphere_picture(cr, e); break;
        case Style::ring: ring_picture(cr, e); break;
        case Style::marker: marker_picture(cr, e); break;
        case Style::display:
            colour(cr, 0x0C120C);
            cairo_paint(cr);
            colour(cr, 0x3A4A3A);
            cairo_rectangle(cr, 0.5, 0.5, e.width - 1, e.height - 1);
            cairo_stroke(cr);
            break;
    }
    // Drawing has to be finished and flushed before the pixels are changed directly below.
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    // Night pictures are the day ones under a warm panel light.
    if (e.night && e.style != Style::background && e.style != Style::overlay) {
        unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        for (int32_t y = 0; y < e.height; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
            for (int32_t x = 0; x < e.width; ++x) {
                const uint32_t p = row[x];
                const uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
                // The channels are scaled while still premultiplied. All factors are below 1, so
                // no channel can exceed its alpha, which is left alone. White becomes 229, 178,
                // 102. Backgrounds and overlays skip this step, having chosen night colours while
                // being painted.
                row[x] = (p & 0xFF000000u) | (r * 9 / 10) << 16 | (g * 7 / 10) << 8 | (b * 4 / 10);
            }
        }
        cairo_surface_mark_dirty(surface);
    }
    return surface;
}

}  // namespace qerolint::artwork
