/*
 * Turns a module's gauge records and the rows of the art table into picture plans with sizes,
 * pivots, drum windows and overlay holes. plan_gauges copies the records out, matches rows to
 * elements by gauge short name and element name, then sizes the pictures with place. That sizing
 * runs twice: the first pass measures how far down the elements reach, and the second fits the
 * background and whatever fills it to the settled height. A row that matches nothing, or an
 * element without a row, adds a line to the problem list and the work goes on.
 */
#include "tools/artwork/plan.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <map>
#include <sstream>

namespace qerolint::artwork {
namespace {

// Far beyond any real gauge: a longer chain or area list is a broken record.
constexpr std::size_t record_limit = 4096;
constexpr const char* sample_file = "samples.art";

// White space is dropped, inside a name too, so "a, b,,c" gives a, b, an empty name and c. The
// empty name has to stay, because a name's position is its element's index. Null gives no names,
// while an empty string gives one empty name.
std::vector<std::string> split_names(const char* text) {
    std::vector<std::string> names;
    std::string current;
    for (const char* c = text; c != nullptr && *c != '\0'; ++c) {
        if (*c == ',') {
            names.push_back(current);
            current.clear();
        } else if (!std::isspace(static_cast<unsigned char>(*c))) {
            current += *c;
        }
    }
    if (text != nullptr) names.push_back(current);
    return names;
}

std::string trim(const std::string& text) {
    // A line of nothing but blanks returns early here. Past that test find_last_not_of has a
    // character to find, so the length below cannot wrap around.
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// The only place that reads the module's records: a gauge's name, width,
// click areas, tooltip and its elements' kinds, positions, needle tables.
GaugePlan read_gauge(const GaugeDescriptor& descriptor, std::size_t index, ElementNames names) {
    GaugePlan gauge;
    gauge.index = index;
    gauge.name = descriptor.name != nullptr ? descriptor.name : "";
    gauge.short_name = short_name_of(gauge.name);
    // Clamped while still unsigned: 4294967295 becomes 2048, where casting first would make it -1
    // and then 1. A width of 0 becomes 1.
    gauge.width = static_cast<int32_t>(std::clamp<uint32_t>(descriptor.width_mm, 1, 2048));
    if (descriptor.mouse_areas != nullptr) {
        std::size_t n = 0;
        for (const MouseArea* a = descriptor.mouse_areas; a->kind != area_list_close && n < record_limit; ++a, ++n) {
            if (a->kind == area_clickable) gauge.areas.push_back({a->x, a->y, a->width, a->height});
            // The first tooltip with text becomes the title, and later ones are passed over.
            if (a->kind == area_tooltip && a->tooltip_text != nullptr && gauge.title.empty()) gauge.title = a->tooltip_text;
        }
    }
    const std::vector<std::string> element_names =
        split_names(names != nullptr ? names(static_cast<uint32_t>(index)) : nullptr);
    // The elements form a chain: the descriptor's array gives the first, and entry 0 of an
    // element's next array gives the one after it. A null array or a null entry ends the chain.
    // The count i becomes e.index, which pairs the element with its name here and with its row in
    // plan_gauges; index 0 is treated as the background.
    const Element* element = descriptor.elements != nullptr ? descriptor.elements[0] : nullptr;
    for (std::size_t i = 0; element != nullptr && i < record_limit; ++i) {
        ElementPlan e;
        e.index = i;
        e.name = i < element_names.size() && !element_names[i].empty() ? element_names[i] : "element" + std::to_string(i);
        e.kind = element->header.kind;
        e.bitmap = element->header.bitmap;
        e.x = element->header.x;
        e.y = element->header.y;
        // The needle part of a record is read for the needle kind alone. The points are copied,
        // and at most 64 of them, so a huge count cannot stretch the read.
        if (e.kind == element_needle && element->needle.table != nullptr)
            e.table.assign(element->needle.table, element->needle.table + std::min<uint32_t>(element->needle.points, 64));
        if (e.kind == element_string) e.text_capacity = std::min<uint32_t>(text_buffer_size(*element), 64);
        gauge.elements.push_back(e);
        element = element->header.next != nullptr ? element->header.next[0] : nullptr;
    }
    return gauge;
}

// The picture an element without a row gets while the table is incomplete.
ArtRow stand_in_row(const ElementPlan& e) {
    // No size key is set, so place falls back to its own sizes: the plate fills the gauge, the
    // needle is worked out from length 30 and a blank is 1 by 1. The caller adds the gauge name.
    ArtRow row;
    row.file = "(no row)";
    row.element = e.name;
    row.colour = "-";
    if (e.index == 0) {
        row.kind = "plate";
    } else if (e.kind == element_needle) {
        row.kind = "needle";
        row.keys["length"] = "30";
    } else if (e.kind == element_string) {
        row.kind = "display";
    } else {
        row.kind = "blank";
    }
    return row;
}

// Rounds halves away from zero, 2.5 to 3 and -2.5 to -3, where a plain cast would cut the fraction
// off.
int32_t whole(double value) { return static_cast<int32_t>(std::lround(value)); }

// Sizes, pivots and windows from the row and the module's element kind.
void place(ElementPlan& e, const GaugePlan& gauge) {
    const ArtRow& row = e.row;
    int w = 0, h = 0;
    // w and h hold a usable size only when sized is true, so the branches below test it before
    // they read them.
    const bool sized = row.size("size", w, h);
    e.width = sized ? w : 1;
    e.height = sized ? h : 1;
    e.caption = row.text;
    e.colour = lit_colour(row.colour == "-" ? (e.art_kind == "lamp" || e.art_kind == "jewel" ? "white" : "-") : row.colour);
    const std::string& k = e.art_kind;
    // Worked for a needle with length=90 and no size, tail or dial: the tail is 16.2, the width 10
    // / 2 * 2 + 2 = 12 and the height 106. Integer division keeps that width even, so pivot_x,
    // here 6, falls on a whole pixel. The pivot lies 90 below the top edge and the tail hangs
    // under it.
    if (k == "needle" || k == "bug") {
        const double length = std::max(2.0, row.number("length", 30));
        const double tail = row.number("tail", k == "needle" && row.key("style") != "triangle" ? length * 0.18 : 0);
        const int32_t width = k == "bug" ? 12 : std::max<int32_t>(6, whole(length / 9.0) / 2 * 2 + 2);
        e.width = sized ? w : width;
        e.height = sized ? h : whole(length + tail);
        e.pivot_x = e.width / 2.0;
        // When a given size is shorter than the length, the pivot is held at the picture's lower
        // edge.
        e.pivot_y = std::min<double>(e.height, length);
        e.radius = row.number("dial", length);
    } else if (k == "display") {
        // Eight pixels a character plus 4, so a capacity of 5 gives 44. The width is then cut to
        // the space left of the gauge's right edge, but not below 8.
        e.width = sized ? w : std::max<int32_t>(8, std::min<int32_t>(gauge.width - e.x, e.text_capacity * 8 + 4));
        e.height = sized ? h : 16;
    } else if (k == "blank") {
        e.width = e.height = 1;
    } else if (k == "overlay" || (!sized && (k == "plate" || e.index == 0))) {
        // An overlay always covers its whole gauge: the gauge takes its panel.cfg box's shape.
        e.width = std::max<int32_t>(1, gauge.width - e.x);
        e.height = std::max<int32_t>(1, gauge.height - e.y);
    }
    // The row's kind chose the size above; the module's kind now decides how the picture turns or
    // slides. An element can be touched by both, such as a knob picture on a needle element.
    switch (e.kind) {
        case element_needle:
            if (k != "needle" && k != "bug") {   // a flag or knob turning with a needle's value
                e.pivot_x = e.width / 2.0;
                // A length key puts the turning point that many pixels below the top edge; without
                // one the picture turns about its middle.
                e.pivot_y = row.has("length") ? row.number("length", 0) : e.height / 2.0;
                e.radius = std::max(e.width, e.height) / 2.0;
            }
            break;
        case element_sprite:
            e.pivot_x = e.width / 2.0;
            e.pivot_y = e.height / 2.0;
            e.radius = std::min(e.width, e.height) / 2.0;
            break;
        case element_moving_image:
        case element_slider:
            if (k == "drum") {
                // With size=20x30 alone the step falls back to 30, giving a window of 20 by 30, a
                // strip 300 high and unit_y -30. With size=20x300 step=30 the outcome is the same.
                // The lower bound of 1 matters because the table accepts 0 for both keys. The
                // window must be taken before e.height is replaced by the strip's height.
                e.faces = std::max(1, static_cast<int>(row.number("faces", 10)));
                e.step = std::max(1, static_cast<int>(row.number("step", e.height)));
                // The window shows one face: a size as tall as the whole strip is read as the strip's.
                e.window = {e.x, e.y, e.width, std::min(e.height, e.step)};
                e.height = e.step * e.faces;   // the row lists a roll-over face when the drum has one
                e.unit_x = 1.0;
                e.unit_y = -e.step;
            } else if (k == "card" || k == "tape") {
                const double step = row.number("step", 1.0);
                e.window = {e.x, e.y, e.width, e.height};
                if (k == "card") {
                    // One full turn plus one window width, so the window is still filled at the
                    // end of the turn: step=2 with a window 100 wide gives 720 + 100 = 820. The
                    // window was saved first because this line overwrites the width.
                    e.width = whole(360 * step) + e.window.width;
                    e.unit_x = -step;
                } else {
                    e.height = whole(e.height * 3);
                    e.unit_y = step;
                }
            }
            break;
        default: break;
    }
    // Done last because strips grow from the row's numbers: a card with step=20 asks for 7200 plus
    // its window and gets 4096. The window keeps its own size.
    e.width = std::clamp(e.width, 1, 4096);
    e.height = std::clamp(e.height, 1, 4096);
}

// Reads lines such as "fuel 200x150" into a map by short name. Blank lines, lines starting with #
// and sizes without an x are skipped, and a repeated name keeps its last size. A file that does
// not open gives an empty map.
std::map<std::string, std::pair<int32_t, int32_t>> read_plate_sizes(const std::string& path) {
    std::map<std::string, std::pair<int32_t, int32_t>> sizes;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string name, size;
        if (!(fields >> name >> size) || name[0] == '#') continue;
        const std::size_t x = size.find('x');
        if (x == std::string::npos) continue;
        sizes[name] = {std::atoi(size.substr(0, x).c_str()), std::atoi(size.substr(x + 1).c_str())};
    }
    return sizes;
}

// Where the overlay's window places the other gauges, in the overlay's pixels.
void find_holes(GaugePlan& gauge, const std::vector<PanelBox>& boxes) {
    for (const PanelBox& box : boxes) {
        // Boxes carry the full name string, so that is compared and not the short name. A box
        // without a positive width is passed over, since the width is the divisor of the scale.
        if (box.name != gauge.name || box.width <= 0) continue;
        // Pixels per panel.cfg unit: a picture 400 wide in a box 200 wide gives 2, so a gauge 30
        // units right of the overlay's edge gets a hole at x 60. The gauge's height must be final
        // before this runs.
        const double scale_x = gauge.width / box.width;
        const double scale_y = box.height > 0 ? gauge.height / box.height : scale_x;
        for (const PanelBox& other : boxes) {
            // Skipping the same name keeps the overlay from cutting itself out.
            if (other.window != box.window || other.name == box.name) continue;
            const double height = other.height > 0 ? other.height : other.width;   // unknown: assume square
            gauge.holes.push_back({whole((other.x - box.x) * scale_x), whole((other.y - box.y) * scale_y),
                                   whole(other.width * scale_x), whole(height * scale_y)});
        }
        return;
    }
}

}  // namespace

// A section line sets the window for the gauge lines that follow it, so line order matters. A
// gauge line has the form gauge00=module!name,x,y,width,height, where the height may be left out
// and the part before the bang is not kept. Lines that do not fit are skipped without a report,
// and a number that cannot be read counts as 0.
std::vector<PanelBox> parse_panel_boxes(const std::string& text) {
    std::vector<PanelBox> boxes;
    std::istringstream in(text);
    std::string line, window;
    while (std::getline(in, line)) {
        line = trim(line);
        if (line.size() > 2 && line.front() == '[' && line.back() == ']') {
            window = line.substr(1, line.size() - 2);
            continue;
        }
        if (line.rfind("gauge", 0) != 0) continue;
        const std::size_t equals = line.find('='), bang = line.find('!');
        if (equals == std::string::npos || bang == std::string::npos || bang < equals) continue;
        std::vector<std::string> fields;
        std::istringstream parts(line.substr(bang + 1));
        std::string field;
        while (std::getline(parts, field, ',')) fields.push_back(trim(field));
        if (fields.size() < 4) continue;
        PanelBox box;
        box.window = window;
        box.name = fields[0];
        box.x = std::atof(fields[1].c_str());
        box.y = std::atof(fields[2].c_str());
        box.width = std::atof(fields[3].c_str());
        box.height = fields.size() > 4 ? std::atof(fields[4].c_str()) : 0;
        boxes.push_back(box);
    }
    return boxes;
}

// A file that does not open reads as empty text and so gives no boxes, with no error raised.
std::vector<PanelBox> read_panel_boxes(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return parse_panel_boxes(text.str());
}

// Both cuts are optional and case counts. The suffix goes only when something stands before it, so
// a name made of the suffix alone stays whole. Rows and plate sizes find their gauge by this
// result, so a change here must be matched in those files.
std::string short_name_of(const std::string& name_string) {
    std::string name = name_string;
    const std::string prefix = "orvalden ";
    const std::string suffix = "_dl7w";
    if (name.rfind(prefix, 0) == 0) name = name.substr(prefix.size());
    if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
        name.resize(name.size() - suffix.size());
    return name;
}

double needle_angle(const std::vector<NeedlePoint>& table, double value) {
    // A NaN would pass both end tests below and come out as the angle, so it gets the first
    // point's angle instead. Infinity does too, rather than the nearer end.
    if (table.empty() || !std::isfinite(value)) return table.empty() ? 0.0 : table.front().angle_degrees;
    // Tables may run either way: walk the segments in order.
    if (table.size() == 1) return table[0].angle_degrees;
    const bool rising = table.back().value >= table.front().value;
    const NeedlePoint& low = rising ? table.front() : table.back();
    const NeedlePoint& high = rising ? table.back() : table.front();
    if (value <= low.value) return low.angle_degrees;
    if (value >= high.value) return high.angle_degrees;
    for (std::size_t i = 0; i + 1 < table.size(); ++i) {
        const NeedlePoint& a = table[i];
        const NeedlePoint& b = table[i + 1];
        const double lo = std::min(a.value, b.value), hi = std::max(a.value, b.value);
        if (value < lo || value > hi) continue;
        // Two points with the same value make a jump; the earlier one answers, and the division by
        // zero below is avoided.
        if (hi == lo) return a.angle_degrees;
        // With points (0, -120) and (100, 120), the value 25 gives -120 + 0.25 * 240 = -60. A
        // falling table gives the same, since both differences change sign together.
        return a.angle_degrees + (value - a.value) / (b.value - a.value) * (b.angle_degrees - a.angle_degrees);
    }
    // Neighbouring segments leave no gap between the two ends, so a table of finite values has
    // returned before this.
    return low.angle_degrees;
}

std::vector<GaugePlan> plan_gauges(const Linkage& linkage, ElementNames names, const PlanInputs& inputs,
                                   std::vector<std::string>& problems) {
    std::vector<GaugePlan> plans;
    std::map<std::string, std::size_t> gauge_of;
    // A null entry ends the list early. Because no gauge is skipped, g is also the position in
    // plans, which the row lookup below relies on.
    for (std::size_t g = 0; g < gauge_count && linkage.gauges[g] != nullptr; ++g) {
        plans.push_back(read_gauge(*linkage.gauges[g], g, names));
        gauge_of[plans.back().short_name] = g;
    }
    // Each row to its element, once. The sample rows a developer paints
    // against give way, gauge by gauge, to the row files.
    const auto is_sample = [](const ArtRow& row) {
        return std::filesystem::path(row.file).filename() == sample_file;
    };
    // Gathered over the whole table before a row is placed, so sample rows give way whichever file
    // was read first.
    std::set<std::string> covered;
    for (const ArtRow& row : inputs.table.rows)
        if (!is_sample(row)) covered.insert(row.gauge);
    // Points into inputs.table.rows, which must stay unchanged until the rows are copied into the
    // elements below.
    std::map<std::pair<std::size_t, std::size_t>, const ArtRow*> row_of;
    for (const ArtRow& row : inputs.table.rows) {
        if (is_sample(row) && covered.count(row.gauge) != 0) continue;
        const auto gauge = gauge_of.find(row.gauge);
        if (gauge == gauge_of.end()) {
            problems.push_back(row.where() + ": no gauge '" + row.gauge + "'");
            continue;
        }
        const std::vector<ElementPlan>& elements = plans[gauge->second].elements;
        const auto element = std::find_if(elements.begin(), elements.end(),
                                          [&](const ElementPlan& e) { return e.name == row.element; });
        if (element == elements.end()) {
            problems.push_back(row.where() + ": gauge '" + row.gauge + "' has no element '" + row.element + "'");
            continue;
        }
        const auto key = std::make_pair(gauge->second, element->index);
        // The first row read keeps the element; a later one is reported along with the place of
        // the first.
        if (row_of.count(key) != 0) {
            problems.push_back(row.where() + ": a second row for " + row.gauge + " " + row.element + " (first at " +
                               row_of[key]->where() + ")");
            continue;
        }
        row_of[key] = &row;
    }
    const auto plate_sizes = read_plate_sizes(inputs.plate_sizes_path);
    for (GaugePlan& gauge : plans) {
        for (ElementPlan& e : gauge.elements) {
            const auto found = row_of.find({gauge.index, e.index});
            if (found != row_of.end()) {
                e.row = *found->second;
            } else {
                problems.push_back(gauge.short_name + " " + e.name + ": no row" +
                                   (inputs.fallback ? " (drawn as a stand-in)" : ""));
                e.row = stand_in_row(e);
                e.row.gauge = gauge.short_name;
            }
            e.night = e.row.kind == "night";
            // A night row with of=needle is sized and placed as a needle.
            e.art_kind = e.night ? e.row.key("of") : e.row.kind;
            // A gauge's background is its plate even where a row calls it blank: the
            // host draws it under everything, and an empty one leaves a hole in the panel.
            if (e.index == 0 && e.art_kind == "blank") e.art_kind = "plate";
        }
        // The background's height: its row's size, else the layout's, else what holds the elements.
        int w = 0, h = 0;
        const auto listed = plate_sizes.find(gauge.short_name);
        if (!gauge.elements.empty() && gauge.elements[0].row.size("size", w, h)) {
            gauge.height = h;
        } else if (listed != plate_sizes.end()) {
            gauge.height = listed->second.second;
        }
        for (ElementPlan& e : gauge.elements)
            if (e.index != 0) place(e, gauge);
        // The height only grows here: a background 100 high with a display 16 high at y 90 becomes
        // 106. Drums, cards and tapes count by their window, since the strip behind it is longer
        // than what shows. Needles and sprites count by radius, at least 4, because their position
        // is their centre or pivot.
        int32_t bottom = gauge.height;
        for (const ElementPlan& e : gauge.elements) {
            if (e.index == 0 || e.art_kind == "blank") continue;
            if (e.window.width > 0) bottom = std::max(bottom, e.window.y + e.window.height);
            else if (e.kind == element_needle || e.kind == element_sprite)
                bottom = std::max(bottom, e.y + whole(std::max(e.radius, 4.0)));
            else bottom = std::max(bottom, e.y + e.height);
        }
        gauge.height = std::clamp(bottom, 1, 2048);
        const bool overlay = !gauge.elements.empty() && gauge.elements[0].art_kind == "overlay";
        if (overlay) {
            // An overlay covers its panel.cfg box exactly, so its holes fall on the gauges.
            for (const PanelBox& box : inputs.boxes)
                if (box.name == gauge.name && box.width > 0 && box.height > 0)
                    gauge.height = std::clamp(whole(box.height * gauge.width / box.width), 1, 2048);
            // Comes after the height is taken from the box, because the holes are scaled by it: a
            // box of 400 by 300 and a gauge 1024 wide give 768.
            find_holes(gauge, inputs.boxes);
        }
        // These pictures fill the gauge and need its final height, which the first pass did not
        // have. place works from the row again, so a second call replaces the first result.
        for (ElementPlan& e : gauge.elements)
            if (e.index == 0 || e.art_kind == "overlay" || (e.art_kind == "plate" && !e.row.has("size"))) place(e, gauge);
    }
    return plans;
}

PlanInputs project_inputs(std::vector<std::string>& problems, const std::string& table_directory) {
    PlanInputs inputs;
#ifdef QEROLINT_SOURCE_DIR
    // table_directory moves the rows alone; boxes and plate sizes still come from the source tree.
    // Without QEROLINT_SOURCE_DIR the inputs stay empty and no problem is added here, and planning
    // then reports each element as having no row.
    const std::string source = QEROLINT_SOURCE_DIR;
    load_art_table(table_directory.empty() ? source + "/tools/artwork/table" : table_directory, inputs.table, problems);
    inputs.boxes = read_panel_boxes(source + "/resources/panel/panel.cfg");
    inputs.plate_sizes_path = source + "/tools/artwork/plate_sizes.txt";
#endif
    return inputs;
}

std::vector<GaugePlan> plan_gauges(const Linkage& linkage, ElementNames names) {
    std::vector<std::string> problems;
    PlanInputs inputs = project_inputs(problems);
    inputs.fallback = true;
    return plan_gauges(linkage, names, inputs, problems);
}

}  // namespace qerolint::artwork
