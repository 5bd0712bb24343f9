/*
 * Paints each planned element once and turns whatever is wrong with the result into problem
 * strings, so one run reports everything instead of stopping at the first fault. For each gauge,
 * the texts its rows supply are gathered first; each element is then painted with a log, and the
 * logged text boxes and the finished pixels are both checked. Lamps and jewels are also painted
 * unlit and compared by mean luminance. Last, the gauge's proportions are compared with the panel
 * boxes of the same name.
 */
#include "tools/artwork/lint.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>

#include "tools/artwork/paint_common.h"

namespace qerolint::artwork {
namespace {

// Undoes the sRGB transfer curve for a channel of 0 to 255, so that averages and ratios are taken
// on light rather than on code values: 128 gives about 0.216, not 0.5.
double linear(double channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// What the host draws of the pixel: pure black (or mostly transparent) is its colour key.
bool keyed(uint32_t pixel) { return (pixel >> 24) < 128 || (pixel & 0xFFFFFF) == 0; }

bool all_transparent(cairo_surface_t* surface) {
    // Cairo may still hold pending drawing; the pixels may be read directly only after a flush.
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    // The stride is in bytes and may exceed four times the width, so rows are stepped on the byte
    // pointer before the cast to pixels.
    for (int y = 0; y < cairo_image_surface_get_height(surface); ++y)
        for (int x = 0; x < cairo_image_surface_get_width(surface); ++x)
            if (!keyed(reinterpret_cast<const uint32_t*>(data + y * stride)[x])) return false;
    return true;
}

std::string upper_words(const std::string& name) {
    std::string out;
    // "fuel_qty" becomes "FUEL QTY". The cast to unsigned char is needed because toupper is
    // undefined for negative char values.
    for (const char c : name) out += c == '_' ? ' ' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// A numeral, a heading letter or a drum digit: painted from the dial's keys, not captions.
bool is_numeral(const std::string& text) {
    if (text == "N" || text == "E" || text == "S" || text == "W") return true;
    // Accepts strings such as "-1.5" or "030"; an empty string is not a numeral.
    return !text.empty() && text.find_first_not_of("0123456789.-") == std::string::npos;
}

// Every text the table gives the gauge.
std::vector<std::string> table_texts(const GaugePlan& gauge) {
    std::vector<std::string> texts;
    for (const ElementPlan& e : gauge.elements) {
        const ArtRow& row = e.row;
        for (const std::string& t : {row.text, row.key("title"), row.key("unit")})
            if (!t.empty()) texts.push_back(t);
        if (e.art_kind == "drum")
            for (const std::string& face : drum_faces(row)) texts.push_back(face);
        for (const Engraving& engraving : engravings(row)) texts.push_back(engraving.text);
        for (const PlateControl& control : plate_controls(row)) texts.push_back(control.text);
    }
    return texts;
}

void check_row_text(const GaugePlan& gauge, const ElementPlan& e, std::vector<std::string>& problems) {
    const std::string& text = e.row.text;
    if (text.empty()) return;
    // The comparison is exact and case-sensitive: for an element fuel_qty, "FUEL QTY" is reported
    // but "Fuel qty" is not. Any underscore is enough by itself.
    const bool internal = text.find('_') != std::string::npos || text == upper_words(e.name) ||
                          text == upper_words(gauge.short_name);
    if (internal) problems.push_back(e.row.where() + ": " + gauge.short_name + " " + e.name + ": caption \"" + text +
                                     "\" is an internal name");
}

}  // namespace

double mean_luminance(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    double total = 0;
    long count = 0;
    for (int y = 0; y < cairo_image_surface_get_height(surface); ++y)
        for (int x = 0; x < cairo_image_surface_get_width(surface); ++x) {
            const uint32_t p = reinterpret_cast<const uint32_t*>(data + y * stride)[x];
            // Only alpha decides what is left out, unlike keyed(): an opaque black pixel counts
            // here as zero light and pulls the mean down.
            if ((p >> 24) < 128) continue;
            total += 0.2126 * linear((p >> 16) & 0xFF) + 0.7152 * linear((p >> 8) & 0xFF) + 0.0722 * linear(p & 0xFF);
            ++count;
        }
    // A picture with no pixel of at least half opacity yields 0 rather than a division by zero.
    return count > 0 ? total / count : 0;
}

LintReport lint_art(const std::vector<GaugePlan>& plans, const std::vector<PanelBox>& boxes) {
    LintReport report;
    auto& problems = report.problems;
    static const std::set<std::string> may_be_empty = {"overlay", "glass", "blank"};
    for (const GaugePlan& gauge : plans) {
        // Collected per gauge, so an element may show a text from a sibling's row, but not one
        // from another gauge.
        const std::vector<std::string> allowed = table_texts(gauge);
        for (const ElementPlan& e : gauge.elements) {
            ++report.elements;
            const std::string who = gauge.short_name + " " + e.name + ": ";
            check_row_text(gauge, e, problems);
            PaintLog log;
            cairo_surface_t* picture = paint_element(gauge, e, &log);
            for (const std::string& p : log.problems) problems.push_back(who + p);
            for (std::size_t i = 0; i < log.texts.size(); ++i) {
                const TextMark& t = log.texts[i];
                const bool from_table = is_numeral(t.text) || std::any_of(allowed.begin(), allowed.end(), [&](const std::string& a) {
                                            // A substring match, so a caption painted in pieces
                                            // passes: "FUEL" is found in "FUEL QTY".
                                            return a.find(t.text) != std::string::npos;
                                        });
                if (!from_table) problems.push_back(who + "caption \"" + t.text + "\" is not from the art table");
                if (t.font < min_font - 1e-6)
                    problems.push_back(who + "\"" + t.text + "\" at " + std::to_string(t.font) + " px, below 7 px");
                // Half a pixel of slack on each side: in an element 40 wide, a text ending at 40.4
                // passes and one ending at 40.6 is reported.
                if (t.x < -0.5 || t.y < -0.5 || t.x + t.width > e.width + 0.5 || t.y + t.height > e.height + 0.5)
                    problems.push_back(who + "\"" + t.text + "\" reaches outside its element");
                // Looking only at earlier marks reports each overlapping pair once.
                for (std::size_t j = 0; j < i; ++j) {
                    const TextMark& o = log.texts[j];
                    // The boxes must overlap by more than half a pixel on both axes: beside a text
                    // spanning 0 to 20, one starting at 19.6 passes and one at 19.4 does not, if
                    // they share a line.
                    if (t.x < o.x + o.width - 0.5 && o.x < t.x + t.width - 0.5 && t.y < o.y + o.height - 0.5 &&
                        o.y < t.y + t.height - 0.5)
                        problems.push_back(who + "\"" + t.text + "\" overlaps \"" + o.text + "\"");
                }
            }
            if (all_transparent(picture) && may_be_empty.count(e.art_kind) == 0)
                problems.push_back(who + "the picture is entirely transparent (kind " + e.art_kind + ")");
            if ((e.art_kind == "lamp" || e.art_kind == "jewel") && !e.night) {
                cairo_surface_t* unlit = paint_unlit(gauge, e);
                const double lit_level = mean_luminance(picture), unlit_level = mean_luminance(unlit);
                // Multiplying avoids dividing by a black unlit picture, which passes. With unlit
                // at 0.10, a lit mean of 0.30 passes and 0.20 is reported as a ratio of 2.
                if (lit_level < 2.5 * unlit_level)
                    problems.push_back(who + "lit/unlit mean luminance " + std::to_string(lit_level / std::max(unlit_level, 1e-9)) +
                                       ", below 2.5");
                cairo_surface_destroy(unlit);
            }
            cairo_surface_destroy(picture);
        }
        for (const PanelBox& box : boxes) {
            // Skipping sizes of zero or less keeps the divisions below valid; a gauge without a
            // matching box gets no shape check.
            if (box.name != gauge.name || box.width <= 0 || box.height <= 0 || gauge.height <= 0) continue;
            // A 200x100 picture in a 210x100 box gives 2 / 2.1 = 0.952, reported as 5 % off. Only
            // the proportions matter, so a uniformly scaled box passes.
            const double ratio = (static_cast<double>(gauge.width) / gauge.height) / (box.width / box.height);
            if (std::abs(ratio - 1) > 0.02)
                problems.push_back(gauge.short_name + ": picture " + std::to_string(gauge.width) + "x" +
                                   std::to_string(gauge.height) + " in a panel.cfg box of " +
                                   std::to_string(static_cast<int>(box.width)) + "x" +
                                   std::to_string(static_cast<int>(box.height)) + " (" + box.window + "): aspect off by " +
                                   std::to_string(static_cast<int>(std::round(std::abs(ratio - 1) * 100))) + " %");
        }
    }
    return report;
}

}  // namespace qerolint::artwork
