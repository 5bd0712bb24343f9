/*
 * Prints a text listing of one gauge, with its mouse areas first and its elements after them,
 * numbered for use in scenario commands. Handler addresses are turned into function names in one
 * call and shortened for reading. The published element names arrive as one comma-separated
 * string, which is split and matched to the elements by position. Both matches rest on index
 * alone, so the lists must keep their gaps and order.
 */
#include "host/gauge_listing.h"

#include <iomanip>
#include <sstream>

namespace qerolint::bench {
namespace {

// The search resumes at the same index, because the text after the match has moved down into its
// place. The pattern must not be empty, since an empty one matches without removing anything and
// the loop would not end.
void erase_all(std::string& text, std::string_view what) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at)) text.erase(at, what.size());
}

std::string buttons_text(uint32_t flags) {
    std::string text;
    auto add = [&](const char* what) {
        if (!text.empty()) text += '+';
        text += what;
    };
    // Compares against the full mask, so a flag word with only some of the repeat bits falls
    // through to the plain left test.
    if ((flags & mouse_left_repeat) == mouse_left_repeat) add("left repeating");
    else if (flags & mouse_left) add("left");
    if (flags & mouse_right) add("right");
    if (flags & mouse_move) add("move");
    return text.empty() ? "none" : text;
}

const char* cursor_text(int32_t cursor) {
    switch (cursor) {
        case cursor_none: return "none";
        case cursor_up: return "up";
        case cursor_down: return "down";
        case cursor_hand: return "hand";
        default: return "other";
    }
}

}  // namespace

// Works by successive cuts: qualifiers, enumeration casts, the parameter list, then the return
// type. "void qerolint::draw<int>(int, int)" loses its qualifier, then "(int, int)", then "void ",
// and ends as "draw<int>".
std::string short_function_name(std::string name) {
    erase_all(name, "(anonymous namespace)::");
    // The longer prefix must go first; removing "qerolint::" before it would leave "bench::"
    // behind.
    erase_all(name, "qerolint::bench::");
    erase_all(name, "qerolint::");
    // An unnamed enumeration's value reads "(._anon_1)2": the number is enough.
    for (std::size_t at = name.find("(._anon_"); at != std::string::npos; at = name.find("(._anon_", at)) {
        const std::size_t close = name.find(')', at);
        if (close == std::string::npos) break;
        name.erase(at, close - at + 1);
    }
    // The parameter list: the last bracket pair at depth 0.
    if (!name.empty() && name.back() == ')') {
        int depth = 0;
        // Scans from the end and counts depth, so brackets nested in the parameters do not end the
        // search early: "f(void (*)(int))" is cut to "f".
        for (std::size_t i = name.size(); i-- > 0;) {
            if (name[i] == ')') ++depth;
            else if (name[i] == '(' && --depth == 0) {
                // A lambda's own name ends in ")": keep "{lambda(...)#1}".
                if (i > 0) name.erase(i);
                break;
            }
        }
    }
    // A template's return type: a space outside every bracket.
    int depth = 0;
    // Runs after the parameter list is gone, and the depth count passes over spaces inside
    // template arguments or a lambda's braces.
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (c == '<' || c == '(' || c == '{' || c == '[') ++depth;
        else if (c == '>' || c == ')' || c == '}' || c == ']') --depth;
        else if (c == ' ' && depth == 0) {
            name.erase(0, i + 1);
            break;
        }
    }
    return name;
}

std::vector<std::string> split_element_names(std::string_view names) {
    std::vector<std::string> result;
    while (!names.empty()) {
        const std::size_t comma = names.find(',');
        std::string_view name = names.substr(0, comma);
        while (!name.empty() && (name.front() == ' ' || name.front() == '\t' || name.front() == '\n')) name.remove_prefix(1);
        while (!name.empty() && (name.back() == ' ' || name.back() == '\t' || name.back() == '\n')) name.remove_suffix(1);
        // An empty name between two commas is kept as a placeholder, so "a,,b" gives three entries
        // and b still belongs to element 2.
        if (!name.empty() || comma != std::string_view::npos) result.emplace_back(name);
        if (comma == std::string_view::npos) break;
        names.remove_prefix(comma + 1);
    }
    // A trailing comma leaves no name after it.
    if (!result.empty() && result.back().empty()) result.pop_back();
    return result;
}

// The gauge number indexes the module's list without a check, so the caller must pass a valid one.
void list_gauge(const Module& module, int gauge, std::ostream& out) {
    const GaugeInfo& info = module.gauges()[gauge];
    out << info.short_name << " (gauge " << gauge << ", \"" << info.descriptor->name << "\", " << info.descriptor->width_mm
        << " mm wide)\n";

    std::vector<const void*> handlers;
    // A tooltip contributes a null entry instead of being left out, so that names[i] belongs to
    // info.areas[i] in the loop below.
    for (const MouseArea* area : info.areas)
        handlers.push_back(area->kind == area_tooltip ? nullptr : reinterpret_cast<const void*>(area->handler));
    const std::vector<std::string> names = module.function_names(handlers);

    out << "\nmouse areas (click G X Y takes the first clickable area holding the point):\n";
    if (info.areas.empty()) out << "  none\n";
    // Counts clickable areas alone and so differs from i: with a tooltip before each of two
    // clickable areas, i is 1 and 3 but the printed numbers are 0 and 1.
    int number = 0;
    for (std::size_t i = 0; i < info.areas.size(); ++i) {
        const MouseArea& area = *info.areas[i];
        if (area.kind == area_tooltip) {
            out << "  tooltip \"" << (area.tooltip_text != nullptr ? area.tooltip_text : "") << "\"\n";
            continue;
        }
        // std::setw pads just the next item written, so the four figures are joined into one
        // string before they are put in a column.
        std::ostringstream box;
        box << area.x << ", " << area.y << ", " << area.width << " x " << area.height;
        out << "  " << std::setw(2) << number++ << "  " << std::left << std::setw(20) << box.str() << std::right
            << "  " << std::left << std::setw(20) << buttons_text(area.flags) << std::right << "  cursor "
            << std::left << std::setw(4) << cursor_text(area.cursor) << std::right;
        if (area.help_id != 0) out << "  help " << area.help_id;
        if (area.handler == nullptr) out << "  (no handler)";
        else if (!names[i].empty()) out << "  " << short_function_name(names[i]);
        out << "\n";
    }

    // A gauge without published names gives a null pointer here; its elements are then listed
    // without names.
    const char* published = module.element_names(static_cast<uint32_t>(gauge));
    const std::vector<std::string> element_names =
        published != nullptr ? split_element_names(published) : std::vector<std::string>{};
    out << "\nelements (expect shown G E, expect value G E ...):\n";
    for (std::size_t e = 0; e < info.elements.size(); ++e) {
        const Element& element = *info.elements[e];
        std::ostringstream position;
        position << element.header.x << ", " << element.header.y;
        out << "  " << std::setw(2) << e << "  " << std::left << std::setw(13) << element_kind_name(element.header.kind)
            << "  " << std::setw(10) << position.str() << std::right;
        // The two lists may differ in length: elements past the last name print without one, and
        // surplus names are ignored.
        if (e < element_names.size()) out << "  " << element_names[e];
        if (element.header.image_flags & image_hidden) out << "  (hidden at install)";
        out << "\n";
    }
}

}  // namespace qerolint::bench
