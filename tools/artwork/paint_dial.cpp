// Round instruments: dial faces from the needle's own value/angle table,
// needles, bugs, drums, cards, the attitude sphere and tapes.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "tools/artwork/paint_common.h"

namespace qerolint::artwork {
namespace {

// A value within 1e-6 of a whole number prints without decimals, any other with one, so a sum such
// as 2.9999999999 reads "3" and 2.5 reads "2.5".
std::string numeral(double value) {
    char text[32];
    if (std::abs(value - std::round(value)) < 1e-6) std::snprintf(text, sizeof text, "%.0f", value);
    else std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// Gives the span of the scale: the least and greatest value in the table, in whatever order its
// points stand, unless the row's `range` key replaces them. An empty table without a usable range
// leaves both at 0.
void value_range(const ElementPlan& e, double& low, double& high) {
    low = high = 0;
    if (!e.table.empty()) {
        low = high = e.table.front().value;
        for (const NeedlePoint& p : e.table) {
            low = std::min(low, p.value);
            high = std::max(high, p.value);
        }
    }
    const std::string range = e.row.key("range");
    // The separator is the first dash past the first character that does not follow another dash,
    // so minus signs survive: "-20--5" splits at index 3 into -20 and -5. A text without such a
    // dash leaves the table's span in force.
    for (std::size_t i = 1; i < range.size(); ++i)
        if (range[i] == '-' && range[i - 1] != '-') {
            low = std::atof(range.substr(0, i).c_str());
            high = std::atof(range.substr(i + 1).c_str());
            break;
        }
}

// The point at `radius` from the centre in the direction the table gives the value.
std::pair<double, double> at(const ElementPlan& e, double cx, double cy, double value, double radius) {
    // The table's angle is in degrees, 0 pointing up and growing clockwise. As y grows downwards
    // in the picture, the cosine is subtracted: 90 degrees gives (cx + radius, cy).
    const double a = needle_angle(e.table, value) * pi / 180.0;
    return {cx + std::sin(a) * radius, cy - std::cos(a) * radius};
}

// Colours for the arcs of a scale. "amber" and "yellow" are one colour here, and a name not listed
// goes on to `lit_colour`.
uint32_t arc_colour(const std::string& name) {
    if (name == "green") return 0x28B43C;
    if (name == "amber" || name == "yellow") return 0xF0B400;
    if (name == "red") return 0xDC2820;
    if (name == "white") return 0xECECE4;
    if (name == "blue") return 0x3C8CF0;
    return lit_colour(name);
}

}  // namespace

// Declared ahead because dial_face calls it before its definition below. It draws on whatever is
// already there, so the face must be filled first.
void marks_and_numerals(Canvas& c, const ElementPlan& e, double cx, double cy, double r);

// Builds the labels from one of three sources: the numbers 0 to n-1 for a large `faces` count,
// comma-separated labels, or single characters. An explicit `digits` key wins over the count.
std::vector<std::string> drum_faces(const ArtRow& row) {
    std::vector<std::string> faces;
    // With faces=12 and no digits this gives "0" to "11". Ten faces or fewer fall through to the
    // default digits, which yield ten labels whatever the smaller count was.
    if (!row.has("digits") && row.number("faces", 10) > 10) {   // a counter of many faces: their numbers
        for (int i = 0; i < static_cast<int>(row.number("faces", 10)); ++i) faces.push_back(std::to_string(i));
        return faces;
    }
    const std::string digits = row.key("digits", "0123456789");
    // One comma anywhere makes the text a list. An empty label between two commas is kept as a
    // face, but a trailing comma adds none: "00,25," gives two faces.
    if (digits.find(',') != std::string::npos) {
        std::istringstream list(digits);
        std::string face;
        while (std::getline(list, face, ',')) faces.push_back(face);
    } else {
        for (const char d : digits) faces.emplace_back(1, d);
    }
    // Blank faces become empty strings here, after the split, so they still hold their place in
    // the order. A label with a space beside a digit keeps its space.
    for (std::string& f : faces)
        if (f.find_first_not_of(' ') == std::string::npos) f.clear();   // a blank face
    return faces;
}

// Works along the longer side of the picture, so one routine serves vertical and horizontal
// scales; a square counts as vertical.
void deviation_scale(Canvas& c) {
    // Five dots along the long side, the centre a bar.
    const bool vertical = c.height >= c.width;
    const double length = vertical ? c.height : c.width, across = vertical ? c.width : c.height;
    const double r = std::clamp(across * 0.2, 1.5, 4.0);
    set_colour(c.cr, c.ink());
    for (int i = -2; i <= 2; ++i) {
        // Spaces the marks so that the outer dots end 1 px inside the picture before their line
        // width is added. For 20 by 100 px, r is 4 and the centres stand at 5, 27.5, 50, 72.5 and
        // 95.
        const double along = length / 2 + i * (length / 2 - r - 1) / 2;
        const double x = vertical ? c.width / 2 : along, y = vertical ? along : c.height / 2;
        if (i == 0) {
            if (vertical) cairo_rectangle(c.cr, 1, y - 1, c.width - 2, 2);
            else cairo_rectangle(c.cr, x - 1, 1, 2, c.height - 2);
            cairo_fill(c.cr);
            continue;
        }
        cairo_arc(c.cr, x, y, r, 0, 2 * pi);
        cairo_set_line_width(c.cr, 1.2);
        cairo_stroke(c.cr);
    }
}

// The radius is the row's `dial` key, or else the needle's own radius; below 4 px nothing is
// drawn. The bezel lies outside that radius, so at r = 100 the instrument reaches 107 px from its
// centre.
void dial_face(Canvas& c, const ElementPlan& e, double cx, double cy, bool inner) {
    cairo_t* cr = c.cr;
    const double r = e.row.number("dial", e.radius);
    if (r < 4) return;
    const double bezel = std::max(2.0, r * 0.07);
    // A scale on another dial's face stops here: filling a disc would cover what that dial has
    // already drawn.
    if (inner) {
        marks_and_numerals(c, e, cx, cy, r);
        return;
    }
    // Bezel, its highlight, then the face.
    cairo_arc(cr, cx, cy, r + bezel, 0, 2 * pi);
    set_colour(cr, rgb::bezel, c.night ? 0.6 : 1.0);
    cairo_fill(cr);
    // Cairo's angles run clockwise from the right when y points down, so pi to 1.5 pi is the upper
    // left quarter of the rim.
    cairo_arc(cr, cx, cy, r + bezel - 0.5, pi * 1.0, pi * 1.5);
    set_colour(cr, rgb::bezel_light, c.night ? 0.5 : 1.0);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * pi);
    set_colour(cr, rgb::face);
    cairo_fill(cr);
    // Four screws on the case corners, where the plate has room.
    const double sr = std::max(1.5, r * 0.035), sd = (r + bezel) * 1.22;
    const GaugePlan& g = *c.gauge;
    // The screws stand on the diagonals, clear of the round bezel. At r = 100 they are about 130.5
    // px from the centre, which is 92.3 px along each axis. Each is tested against the plate by
    // itself, so one corner without room does not cost the others their screws.
    for (int i = 0; i < 4; ++i) {
        const double a = pi / 4 + i * pi / 2;
        const double sx = cx + std::cos(a) * sd, sy = cy + std::sin(a) * sd;
        if (c.dial_screws && sx - sr >= 0 && sy - sr >= 0 && sx + sr <= g.width && sy + sr <= g.height)
            screw(c, sx, sy, sr);
    }
    marks_and_numerals(c, e, cx, cy, r);
}

// Draws the arcs, then the minor marks, the major marks and the numerals, later ones over earlier
// ones. Positions come from the needle's table through `at`, so the scale and the pointer agree
// even where the table is not linear.
void marks_and_numerals(Canvas& c, const ElementPlan& e, double cx, double cy, double r) {
    cairo_t* cr = c.cr;
    // A single point gives no direction along which values could spread, so such a dial stays
    // without a scale.
    if (e.table.size() < 2) return;
    double low = 0, high = 0;
    value_range(e, low, high);
    const uint32_t ink = c.ink();
    // Coloured arcs just inside the rim.
    const std::string arcs = e.row.key("arcs");
    std::istringstream arc_list(arcs);
    std::string arc;
    const double band = std::max(2.0, r * 0.05);
    // Each entry reads name:from-to, as in "green:40-60". An entry without a colon or a separating
    // dash is skipped without a message, and the rest are still drawn.
    while (std::getline(arc_list, arc, ',')) {
        const std::size_t colon = arc.find(':');
        if (colon == std::string::npos) continue;
        const std::string span = arc.substr(colon + 1);
        // The same dash rule as in value_range, so "red:-20--5" runs from -20 to -5.
        std::size_t dash = std::string::npos;
        for (std::size_t i = 1; i < span.size() && dash == std::string::npos; ++i)
            if (span[i] == '-' && span[i - 1] != '-') dash = i;
        if (dash == std::string::npos) continue;
        const double from = std::atof(span.substr(0, dash).c_str()), to = std::atof(span.substr(dash + 1).c_str());
        set_colour(cr, arc_colour(arc.substr(0, colon)), c.night ? 0.7 : 1.0);
        cairo_set_line_width(cr, band);
        // The band is drawn as 48 short chords, each end looked up in the table, so that it
        // follows an uneven scale; one cairo arc would only fit if angle and value were
        // proportional. At r = 100 the band is 5 px wide and covers radii 94 to 99.
        const int steps = 48;
        for (int i = 0; i <= steps; ++i) {
            const auto [x, y] = at(e, cx, cy, from + (to - from) * i / steps, r - 1 - band / 2);
            if (i == 0) cairo_move_to(cr, x, y);
            else cairo_line_to(cr, x, y);
        }
        cairo_stroke(cr);
    }
    // Marks: majors long, minors short.
    const double major = e.row.number("major", (high - low) / 10), minor = e.row.number("minor", 0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    set_colour(cr, ink);
    // Minor marks need a positive `minor`, which also guards the division. The limit keeps a tiny
    // step from flooding the rim: a span of 100 at 0.1 would be 1000 intervals, so none are drawn.
    if (minor > 0 && (high - low) / minor < 400) {
        cairo_set_line_width(cr, 1);
        // Starts at the first multiple of the step inside the span, so marks fall on round values:
        // low 3 with minor 5 begins at 5. The 1e-9 margins keep an end mark that floating-point
        // rounding has pushed just outside.
        for (double v = std::ceil(low / minor - 1e-9) * minor; v <= high + 1e-9; v += minor) {
            const auto [x0, y0] = at(e, cx, cy, v, r - 1);
            const auto [x1, y1] = at(e, cx, cy, v, r - 1 - std::max(3.0, r * 0.07));
            cairo_move_to(cr, x0, y0);
            cairo_line_to(cr, x1, y1);
        }
        cairo_stroke(cr);
    }
    // Collects the values of the major marks, which are also the numerals unless the row lists its
    // own. Without a `major` key the step is a tenth of the span; a span of zero makes it 0, and
    // then neither marks nor default numerals appear.
    std::vector<double> majors;
    if (major > 0 && (high - low) / major < 200) {
        cairo_set_line_width(cr, std::max(1.5, r * 0.028));
        for (double v = std::ceil(low / major - 1e-9) * major; v <= high + 1e-9; v += major) {
            majors.push_back(v);
            const auto [x0, y0] = at(e, cx, cy, v, r - 1);
            const auto [x1, y1] = at(e, cx, cy, v, r - 1 - std::max(5.0, r * 0.15));
            cairo_move_to(cr, x0, y0);
            cairo_line_to(cr, x1, y1);
        }
        cairo_stroke(cr);
    }
    // Numerals, upright, at least 9 % of the diameter; none nearer another than its height.
    std::vector<double> values = majors;
    // A `numerals` list replaces the major values altogether, and its values need not fall on a
    // mark.
    if (e.row.has("numerals")) {
        values.clear();
        std::istringstream list(e.row.key("numerals"));
        std::string v;
        while (std::getline(list, v, ',')) values.push_back(std::atof(v.c_str()));
    }
    // Changes the printed number but not its place: at a scale of 0.01 the value 2000 reads "20"
    // and stands at the angle of 2000.
    const double scale = e.row.number("numeral_scale", 1.0);
    const double size = std::max(min_font, 0.09 * 2 * r);
    use_font(c, size);
    for (const double v : values) {
        const std::string text = numeral(v * scale);
        cairo_text_extents_t ext;
        cairo_text_extents(cr, text.c_str(), &ext);
        // Moves the centre of the numeral in past the major mark, a gap of 1.5 px and 0.8 of the
        // text's half diagonal, so wider numbers sit further in. At r = 100 and an advance of 24
        // px the centre lies about 71.6 px from the dial's centre.
        const double inset = std::max(5.0, r * 0.15) + 1.5 + std::hypot(ext.x_advance / 2, size * 0.36) * 0.8;
        const auto [x, y] = at(e, cx, cy, v, r - 1 - inset);
        const Box box = ink_box(c, text, x, y);
        // Values are placed in list order, so the earlier of two rivals stays; on a full circle
        // whose ends meet, the last numeral gives way to the first. The gap to other text is 0.6
        // of this numeral's ink height, and 1 px to blocked areas. `taken` may also hold texts of
        // other dials on the plate.
        bool crowded = false;
        for (const Box& other : c.taken) crowded = crowded || overlaps(box, other, (box.y1 - box.y0) * 0.6);
        for (const Box& other : c.blocked) crowded = crowded || overlaps(box, other, 1);
        if (crowded) {
            // Only numerals the row asked for by name are reported; those derived from the major
            // marks are thinned out silently.
            if (c.log != nullptr && e.row.has("numerals"))
                c.log->problems.push_back("numeral " + text + " of " + e.name + " left out: too close to another");
            continue;
        }
        centred_text(c, text, x, y, ink);
    }
}

// Depends on `taken` and `blocked` being filled already, so the scales of the dials sharing the
// plate must be drawn first. A label placed too early could not avoid numerals that come later.
void dial_labels(Canvas& c, const ElementPlan& e, double cx, double cy) {
    const double r = e.row.number("dial", e.radius);
    if (r < 4) return;
    const uint32_t ink = c.ink();
    // Title above the centre, unit below, each at the first place clear of the other texts.
    const auto engrave_clear = [&](const std::string& text, std::initializer_list<double> heights) {
        if (text.empty()) return;
        // Every height is tried at the larger size before the text shrinks to the smallest font,
        // so position gives way before legibility. Heights are fractions of the radius, negative
        // above the centre: at r = 100, -0.36 is 36 px up.
        for (const double label : {std::max(min_font, r * 0.13), min_font}) {
            use_font(c, label);
            for (const double k : heights) {
                const Box box = ink_box(c, text, cx, cy + k * r);
                // A text wider than 0.9 of the dial's diameter counts as crowded at any height, so
                // it can fit only at the smaller size or is reported.
                bool crowded = (box.x1 - box.x0) / 2 > r * 0.9;
                for (const Box& other : c.taken) crowded = crowded || overlaps(box, other, 1.5);
                for (const Box& other : c.blocked) crowded = crowded || overlaps(box, other, 1);
                if (crowded) continue;
                centred_text(c, text, cx, cy + k * r, ink);
                return;
            }
        }
        if (c.log != nullptr) c.log->problems.push_back("no room on the dial of " + e.name + " for \"" + text + "\"");
    };
    // The title goes first and so has first choice; the unit then avoids it, and may end up above
    // the centre if the places below are taken.
    engrave_clear(e.row.key("title"), {-0.36, -0.22, 0.62, -0.5, 0.5});
    engrave_clear(e.row.key("unit"), {0.4, 0.28, 0.55, -0.36, -0.22, 0.7});
}

// Draws the needle pointing straight up, its tip at the top edge and its pivot at (pivot_x,
// pivot_y); what lies below the pivot is the tail. A row colour of "-" means none was given, and
// the default for day or night applies.
void paint_needle(Canvas& c, const ElementPlan& e) {
    cairo_t* cr = c.cr;
    const double w = c.width, px = e.pivot_x, py = e.pivot_y, tail = c.height - py;
    const std::string style = e.row.key("style", "pointer");
    const uint32_t colour = e.row.colour != "-" ? e.colour : (c.night ? rgb::night : rgb::needle);
    // This style and the chevron return early, without shaft, counterweight or hub.
    if (style == "triangle") {
        cairo_move_to(cr, px, 0);
        cairo_line_to(cr, px + w / 2 - 0.5, std::min(py, w * 1.2));
        cairo_line_to(cr, px - w / 2 + 0.5, std::min(py, w * 1.2));
        cairo_close_path(cr);
        set_colour(cr, colour);
        cairo_fill(cr);
        return;
    }
    if (style == "index") {   // the command chevron
        // The V points down, towards the pivot: its inner notch is at 0.55 h and its outer point
        // at h. Without a row colour it is yellow by night as well as by day.
        const double h = std::min(py, w * 1.1);
        cairo_move_to(cr, px, h * 0.55);
        cairo_line_to(cr, px + w / 2 - 0.5, 0);
        cairo_line_to(cr, px + w / 2 - 0.5, h * 0.45);
        cairo_line_to(cr, px, h);
        cairo_line_to(cr, px - w / 2 + 0.5, h * 0.45);
        cairo_line_to(cr, px - w / 2 + 0.5, 0);
        cairo_close_path(cr);
        set_colour(cr, e.row.colour != "-" ? e.colour : rgb::yellow);
        cairo_fill(cr);
        return;
    }
    // A bar keeps one width from tip to pivot, while other styles widen from 1.2 px at the tip.
    // For a 10 px picture that is 5 px throughout for a bar and 8 px at the pivot for a pointer.
    const double base = style == "bar" ? w * 0.5 : w * 0.8;
    cairo_move_to(cr, px - (style == "bar" ? base / 2 : 0.6), 0.5);
    cairo_line_to(cr, px + (style == "bar" ? base / 2 : 0.6), 0.5);
    cairo_line_to(cr, px + base / 2, py);
    cairo_line_to(cr, px + base / 3, py + tail * 0.6);
    cairo_line_to(cr, px - base / 3, py + tail * 0.6);
    cairo_line_to(cr, px - base / 2, py);
    cairo_close_path(cr);
    set_colour(cr, colour);
    cairo_fill(cr);
    // The clip repeats the outline from tip to pivot, so the 4 px stripes, one every 8 px, end at
    // its slanted edges. The restore must come before the counterweight and hub, which lie partly
    // or wholly outside that outline.
    if (style == "limit") {   // red stripes across the white pointer
        cairo_save(cr);
        cairo_move_to(cr, px - 0.6, 0.5);
        cairo_line_to(cr, px + 0.6, 0.5);
        cairo_line_to(cr, px + base / 2, py);
        cairo_line_to(cr, px - base / 2, py);
        cairo_close_path(cr);
        cairo_clip(cr);
        cairo_rectangle(cr, 0, 0, w, py);
        set_colour(cr, rgb::needle);
        cairo_fill(cr);
        set_colour(cr, rgb::flag_red);
        for (double y = 0; y < py; y += 8) cairo_rectangle(cr, 0, y, w, 4);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    // Overlaps the end of the shaft so no gap shows: with a tail of 20 px the shaft ends 12 px
    // below the pivot and the weight starts at 9. It stops half a pixel above the bottom edge.
    if (tail > 1) {   // the counterweight
        rounded(cr, px - w / 2 + 0.5, py + tail * 0.45, w - 1, tail * 0.55 - 0.5, w * 0.25);
        set_colour(cr, colour, 0.85);
        cairo_fill(cr);
    }
    // Drawn last so that the hub hides the widest part of the shaft and the cap sits on top of the
    // hub.
    const double hub = std::max(2.0, w * 0.45);
    cairo_arc(cr, px, py, hub, 0, 2 * pi);
    set_colour(cr, rgb::opaque_black);
    cairo_fill(cr);
    cairo_arc(cr, px, py, std::max(1.0, hub * 0.45), 0, 2 * pi);
    set_colour(cr, rgb::needle);
    cairo_fill(cr);
}

// A triangle pointing down from the top edge. A 20 by 30 px picture puts its point at y = 18 and
// leaves the rest below empty.
void paint_bug(Canvas& c, const ElementPlan& e) {
    const double w = c.width;
    const double h = std::min(c.height, w * 0.9);
    cairo_move_to(c.cr, 0.5, 0.5);
    cairo_line_to(c.cr, w - 0.5, 0.5);
    cairo_line_to(c.cr, w / 2, h);
    cairo_close_path(c.cr);
    set_colour(c.cr, e.row.colour != "-" ? e.colour : rgb::bug);
    cairo_fill(c.cr);
}

// Paints a column of faces, each `step` high, on a dark ground; without labels the ground is all
// there is.
void paint_drum(Canvas& c, const ElementPlan& e) {
    cairo_rectangle(c.cr, 0, 0, c.width, c.height);
    set_colour(c.cr, 0x0A0A0B);
    cairo_fill(c.cr);
    const std::vector<std::string> faces = drum_faces(e.row);
    if (faces.empty()) return;
    const uint32_t ink = c.night ? rgb::night : rgb::legend;
    std::size_t widest = 1;
    for (const std::string& f : faces) widest = std::max(widest, f.size());
    if (e.window.width == 0) {   // a fixed drum face, shown or hidden: its first face
        use_font(c, std::max(min_font, std::min(c.height * 0.78, c.width * 1.25 / widest)), true);
        centred_text(c, faces[0], c.width / 2, c.height / 2, ink);
        return;
    }
    // The font must suit both the face height and the longest label, so that all faces share one
    // size: step 20, width 24 and two characters allow 15.6 and 15 px, and 15 is used.
    use_font(c, std::max(min_font, std::min(e.step * 0.78, c.width * 1.25 / widest)), true);
    // Labels repeat when the strip has more faces than labels: with ten digits and 11 faces the
    // last shows the first digit again. Face 3 at a step of 20 is centred at y = 70.
    for (int face = 0; face < e.faces; ++face)
        centred_text(c, faces[face % faces.size()], c.width / 2, face * e.step + e.step / 2.0, ink);
}

// Draws one of three things: a bank scale when a smaller sphere shares the card's position, a
// round compass card for other sprites and needles, or else a straight heading strip.
void paint_card(Canvas& c, const ElementPlan& e) {
    cairo_t* cr = c.cr;
    const uint32_t ink = c.night ? rgb::night : rgb::legend;
    static const char* const labels[] = {"N", "3", "6", "E", "12", "15", "S", "21", "24", "W", "30", "33"};
    double sphere = 0;   // a sphere the card rings: then it is the bank scale around it
    for (const ElementPlan& o : c.gauge->elements)
        if (o.art_kind == "sphere" && o.x == e.x && o.y == e.y && o.width < e.width) sphere = o.width / 2.0;
    if ((e.kind == element_sprite || e.kind == element_needle) && sphere > 0) {
        const double cx = c.width / 2, cy = c.height / 2, r = std::min(cx, cy) - 0.5;
        // The two arcs run in opposite directions, so under cairo's default winding rule the fill
        // leaves a hole of the sphere's radius and the sphere is not covered.
        cairo_arc(cr, cx, cy, r, 0, 2 * pi);
        cairo_arc_negative(cr, cx, cy, sphere, 2 * pi, 0);
        set_colour(cr, 0x141416);
        cairo_fill(cr);
        set_colour(cr, ink);
        for (const int bank : {-60, -45, -30, -20, -10, 0, 10, 20, 30, 45, 60}) {
            // Multiples of 30 degrees, 0 included, get long marks starting just outside the
            // sphere; the others take the outer 55 % of the ring. With a sphere radius of 40 and r
            // = 50 the short ones run from 44.5 to 49.
            const double a = bank * pi / 180, inner = bank % 30 == 0 ? sphere + 1 : r - (r - sphere) * 0.55;
            cairo_move_to(cr, cx + std::sin(a) * inner, cy - std::cos(a) * inner);
            cairo_line_to(cr, cx + std::sin(a) * (r - 1), cy - std::cos(a) * (r - 1));
            cairo_set_line_width(cr, bank % 30 == 0 ? 2 : 1.2);
            cairo_stroke(cr);
        }
        // Wings-level index: a white triangle pointing in at the top.
        cairo_move_to(cr, cx, cy - sphere - 1);
        cairo_line_to(cr, cx - (r - sphere) * 0.45, cy - r + 1);
        cairo_line_to(cr, cx + (r - sphere) * 0.45, cy - r + 1);
        cairo_close_path(cr);
        cairo_fill(cr);
        return;
    }
    if (e.kind == element_sprite || e.kind == element_needle) {
        // A round card turning about its centre, N up.
        const double cx = c.width / 2, cy = c.height / 2, r = std::min(cx, cy) - 0.5;
        cairo_arc(cr, cx, cy, r, 0, 2 * pi);
        set_colour(cr, 0x141416);
        cairo_fill(cr);
        set_colour(cr, ink);
        for (int d = 0; d < 360; d += 5) {
            const double a = d * pi / 180, len = d % 10 == 0 ? r * 0.12 : r * 0.06;
            cairo_move_to(cr, cx + std::sin(a) * r, cy - std::cos(a) * r);
            cairo_line_to(cr, cx + std::sin(a) * (r - len), cy - std::cos(a) * (r - len));
            cairo_set_line_width(cr, d % 10 == 0 ? 1.5 : 1);
            cairo_stroke(cr);
        }
        use_font(c, std::max(min_font, r * 0.18));
        for (int i = 0; i < 12; ++i) {
            // Each label is drawn in its own turned frame, so it stands upright when its heading
            // is at the top. The save and restore keep the turns from adding up. At r = 100 the
            // labels centre 74.5 px out.
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            cairo_rotate(cr, i * 30 * pi / 180);
            centred_text(c, labels[i], 0, -(r - r * 0.12 - std::max(min_font, r * 0.18) * 0.75), ink);
            cairo_restore(cr);
        }
        return;
    }
    // A strip: heading h stands at x = window/2 + h * step.
    const double step = e.row.number("step", 1.0), half = e.window.width / 2.0;
    cairo_rectangle(cr, 0, 0, c.width, c.height);
    set_colour(cr, 0x141416);
    cairo_fill(cr);
    const double size = std::max(min_font, std::min(c.height * 0.5, 11.0));
    use_font(c, size);
    // Runs half a turn before 0 and half a turn past 360, so a window near either end of the
    // circle still finds marks beside it. With step 2 and a window of 100, heading 90 stands at x
    // = 230.
    for (int d = -180; d <= 540; d += 5) {
        const double x = half + d * step;
        if (x < -20 || x > c.width + 20) continue;
        set_colour(cr, ink);
        cairo_rectangle(cr, std::round(x) - 0.5, 0, 1, d % 10 == 0 ? c.height * 0.35 : c.height * 0.2);
        cairo_fill(cr);
        // A label needs 8 px on both sides, or it would be cut at the strip's end. Adding 360
        // before the second remainder is needed because C++ keeps the sign: -30 becomes 330 and
        // reads "33", while 390 reads "3".
        if (d % 30 == 0 && x - 8 >= 0 && x + 8 <= c.width)
            centred_text(c, labels[((d % 360) + 360) % 360 / 30], x, c.height * 0.68, ink);
    }
}

// Everything is drawn inside a circular clip, so plain rectangles for sky, ground and horizon come
// out as a disc and the corners stay transparent.
void paint_sphere(Canvas& c, const ElementPlan& e) {
    cairo_t* cr = c.cr;
    const double cx = c.width / 2, cy = c.height / 2, r = std::min(cx, cy) - 0.5;
    const double per_degree = e.row.number("step", r / 30.0);
    cairo_save(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * pi);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 0, c.width, cy);
    set_colour(cr, rgb::sky, c.night ? 0.6 : 1.0);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, cy, c.width, c.height - cy);
    set_colour(cr, rgb::ground, c.night ? 0.6 : 1.0);
    cairo_fill(cr);
    const uint32_t ink = c.night ? rgb::night : 0xFFFFFF;
    set_colour(cr, ink);
    cairo_rectangle(cr, 0, cy - 1, c.width, 2);
    cairo_fill(cr);
    const double size = std::max(min_font, r * 0.1);
    for (int p = -30; p <= 30; p += 5) {
        if (p == 0) continue;
        const double y = cy - p * per_degree;
        // Leaves out pitch lines within 4 px of the rim at top or bottom. With the default step of
        // r / 30 the lines for 30 degrees would lie on the rim itself, so they drop out here.
        if (y < cy - r + 4 || y > cy + r - 4) continue;
        const double half = p % 10 == 0 ? r * 0.22 : r * 0.1;
        set_colour(cr, ink);
        cairo_rectangle(cr, cx - half, std::round(y) - 0.5, 2 * half, 1);
        cairo_fill(cr);
        // Numbers stand on both sides of the line without a sign, above and below the horizon
        // alike. At the 7 px font the test drops them on spheres with a radius under about 14.4
        // px.
        if ((std::abs(p) == 10 || std::abs(p) == 20) && half + size * 1.6 < r) {
            use_font(c, size);
            const std::string text = std::to_string(std::abs(p));
            centred_text(c, text, cx - half - size * 0.9, y, ink);
            centred_text(c, text, cx + half + size * 0.9, y, ink);
        }
    }
    cairo_restore(cr);
}

void paint_tape(Canvas& c, const ElementPlan& e) {
    cairo_t* cr = c.cr;
    cairo_rectangle(cr, 0, 0, c.width, c.height);
    set_colour(cr, 0x141416);
    cairo_fill(cr);
    // The lower limit of 4 px also keeps the loop finite, since a step of zero or less would not
    // advance y.
    const double step = std::max(4.0, e.row.number("step", 10.0));
    set_colour(cr, c.night ? rgb::night : rgb::legend);
    for (double y = 0; y < c.height; y += step) {
        // Ticks alternate between half and 0.3 of the width, starting long: at step 10 those at y
        // = 0 and 20 are long, those at 10 and 30 short.
        cairo_rectangle(cr, 0, std::round(y), c.width * (static_cast<int>(y / step) % 2 == 0 ? 0.5 : 0.3), 1);
        cairo_fill(cr);
    }
}

}  // namespace qerolint::artwork
