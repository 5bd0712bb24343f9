#include "tools/artwork/plan.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>

namespace qerolint::artwork {
namespace {

// Far beyond any real gauge: a longer chain or area list is a broken record.
constexpr std::size_t record_limit = 4096;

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

// The words of a name, lower case, digits at the end of a word dropped:
// "lever1_forward" gives lever, forward.
std::vector<std::string> words_of(const std::string& name) {
    std::vector<std::string> words;
    std::string word;
    auto flush = [&] {
        while (word.size() > 1 && std::isdigit(static_cast<unsigned char>(word.back()))) word.pop_back();
        if (!word.empty()) words.push_back(word);
        word.clear();
    };
    for (const char c : name) {
        if (c == '_' || c == ' ') flush();
        else word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    flush();
    return words;
}

bool has_any(const std::vector<std::string>& words, std::initializer_list<const char*> wanted) {
    for (const std::string& w : words)
        for (const char* x : wanted)
            if (w == x) return true;
    return false;
}

bool is_number(const std::string& word) {
    return !word.empty() && word.find_first_not_of("0123456789") == std::string::npos;
}

const std::set<std::string> position_words = {
    "up", "down", "left", "right", "centre", "center", "neutral", "norm", "normal", "on", "off", "open",
    "closed", "shut", "forward", "reverse", "auto", "hot", "cold", "top", "bottom", "pulled", "set",
    "released", "arm", "extension", "retraction", "hold", "emergency", "gnd", "batt", "alt", "syst"};

// Words that say what the picture is, not what it is labelled.
const std::set<std::string> silent_words = {"light", "lamp", "lit", "day", "night", "element", "switch",
                                            "selector", "lever", "knob", "handle", "picture", "image"};

std::string caption_of(const std::vector<std::string>& words) {
    std::string caption;
    for (const std::string& w : words) {
        if (silent_words.count(w) != 0) continue;
        if (!caption.empty()) caption += ' ';
        for (const char c : w) caption += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return caption;
}

uint32_t lamp_colour(const std::vector<std::string>& words) {
    if (has_any(words, {"blue"})) return 0x4AA8FF;
    if (has_any(words, {"green", "down", "contactor", "on", "norm", "normal", "marker", "outer", "middle", "inner"}))
        return has_any(words, {"amber", "red"}) ? 0xFFB020 : 0x3CE05A;
    if (has_any(words, {"red", "warn", "warning", "overheat", "fire", "tripped", "pull", "stall", "emerg", "fail",
                        "failure", "alarm", "lowlvl", "lowpress", "low", "level", "smoke", "high", "temp"}))
        return 0xFF3B2F;
    if (has_any(words, {"amber", "off", "transit", "dim", "caution", "test", "door", "open", "moving"})) return 0xFFB020;
    return 0xF4F0D8;
}

Style style_of(const Element& element, std::size_t index, const std::vector<std::string>& words) {
    const int32_t kind = element.header.kind;
    const bool background_word = has_any(words, {"background"});
    const bool night = has_any(words, {"night", "lit"});
    if (index == 0) {
        if (has_any(words, {"light", "lamp"})) return Style::lamp;
        if (has_any(words, {"overlay"})) return Style::overlay;
        return Style::background;
    }
    switch (kind) {
        case element_needle:
            if (has_any(words, {"bug"})) return Style::bug;
            if (has_any(words, {"flag", "triangle"})) return Style::flag;
            if (has_any(words, {"knob", "selector", "set"})) return Style::knob;
            return Style::needle;
        case element_sprite:
            if (has_any(words, {"sphere", "horizon"})) return Style::sphere;
            if (has_any(words, {"card", "ring", "rose", "dial"})) return Style::ring;
            if (has_any(words, {"knob"})) return Style::knob;
            return Style::marker;
        case element_moving_image:
        case element_slider: {
            if (has_any(words, {"card"})) return Style::card;
            if (has_any(words, {"drum", "thousands", "hundreds", "tens", "units", "tenths", "hundredths", "readout",
                                "digit", "counter", "mb", "inch"}))
                return Style::drum;
            // Counter drums named by their place: alt_1000, inch_10.
            if (!words.empty() && is_number(words.back())) return Style::drum;
            return Style::marker;
        }
        case element_string: return Style::display;
        default: break;
    }
    if (background_word || has_any(words, {"overlay", "dial"}) || (night && has_any(words, {"background"})))
        return Style::overlay;
    if (has_any(words, {"flag"})) return Style::flag;
    if (has_any(words, {"guard"})) return has_any(words, {"open"}) ? Style::guard_open : Style::guard_closed;
    if (has_any(words, {"pressed", "push"})) return Style::button_pressed;
    if (has_any(words, {"light", "lamp", "legend", "amber", "blue", "red", "green", "annunciator", "message"}))
        return Style::lamp;
    if (has_any(words, {"switch", "selector", "lever", "knob", "handle", "button"})) return Style::position;
    for (const std::string& w : words)
        if (position_words.count(w) != 0) return Style::position;
    return Style::lamp;
}

bool contains(const Rect& r, int32_t x, int32_t y) {
    return x >= r.x && y >= r.y && x < r.x + r.width && y < r.y + r.height;
}

// The clickable area an element sits in: one starting where it starts, or
// the smallest that holds its corner.
const Rect* area_of(const GaugePlan& gauge, int32_t x, int32_t y) {
    const Rect* best = nullptr;
    for (const Rect& r : gauge.areas)
        if (r.x == x && r.y == y && r.width > 0 && r.height > 0) return &r;
    for (const Rect& r : gauge.areas)
        if (contains(r, x + 1, y + 1) && (best == nullptr || r.width * r.height < best->width * best->height))
            best = &r;
    return best;
}

// The room to the right of (x, y) before the next element on about the same row.
int32_t room_right(const GaugePlan& gauge, const ElementPlan& self) {
    int32_t room = gauge.width - self.x;
    for (const ElementPlan& other : gauge.elements) {
        if (other.index == 0 || other.index == self.index || other.x <= self.x) continue;
        if (std::abs(other.y - self.y) > 8) continue;
        room = std::min(room, other.x - self.x);
    }
    return room;
}

int32_t clamp_size(double value, int32_t low, int32_t high) {
    return static_cast<int32_t>(std::clamp(std::lround(value), static_cast<long>(low), static_cast<long>(high)));
}

void size_needle_like(GaugePlan& gauge, ElementPlan& e) {
    // The dial reaches the nearer side of the gauge.
    double radius = std::min<double>(e.x, gauge.width - e.x) - 3.0;
    // ...and leaves room for the dials of the other pivots.
    for (const ElementPlan& other : gauge.elements) {
        if (other.kind != element_needle && other.kind != element_sprite) continue;
        if (other.x == e.x && other.y == e.y) continue;
        radius = std::min(radius, std::hypot(other.x - e.x, other.y - e.y) / 2.0 - 2.0);
    }
    radius = std::clamp(radius, 8.0, 110.0);
    const bool hour = e.name.find("hour") != std::string::npos;
    e.radius = radius;
    switch (e.style) {
        case Style::needle: {
            double length = radius * (hour ? 0.55 : 0.82);
            if (e.name.find("counter") != std::string::npos) length = radius * 0.3;
            const int32_t w = std::max<int32_t>(6, static_cast<int32_t>(length / 12.0) / 2 * 2);
            const int32_t tail = static_cast<int32_t>(length * 0.2);
            e.width = w;
            e.height = static_cast<int32_t>(length) + tail;
            e.pivot_x = w / 2.0;
            e.pivot_y = static_cast<int32_t>(length);
            break;
        }
        case Style::bug:
        case Style::flag: {
            e.width = e.style == Style::bug ? 12 : 16;
            e.height = static_cast<int32_t>(radius) + 2;
            e.pivot_x = e.width / 2.0;
            e.pivot_y = e.height;
            break;
        }
        case Style::knob: {
            const int32_t r = clamp_size(radius * 0.5, 6, 30);
            e.radius = r;
            e.width = e.height = 2 * r;
            e.pivot_x = e.pivot_y = r;
            break;
        }
        case Style::sphere:
        case Style::ring: {
            const int32_t r = clamp_size(radius * (e.style == Style::ring ? 0.95 : 0.8), 8, 110);
            e.radius = r;
            e.width = e.height = 2 * r;
            e.pivot_x = e.pivot_y = r;
            break;
        }
        default: {   // a sprite marker: a bar through its centre
            const int32_t half = clamp_size(radius * 0.6, 6, 60);
            e.width = 2 * half;
            e.height = 6;
            e.pivot_x = half;
            e.pivot_y = 3;
            break;
        }
    }
}

void size_element(GaugePlan& gauge, ElementPlan& e) {
    if (e.kind == element_needle || e.kind == element_sprite) {
        size_needle_like(gauge, e);
        return;
    }
    const int32_t right = std::max<int32_t>(4, gauge.width - e.x);
    switch (e.style) {
        case Style::drum: {
            int32_t pitch = room_right(gauge, e);
            if (pitch > 30 || pitch < 6) {
                pitch = 12;
                for (const ElementPlan& other : gauge.elements)
                    if (other.style == Style::drum && other.index != e.index && other.y == e.y && other.x < e.x)
                        pitch = std::min<int32_t>(pitch == 12 ? 30 : pitch, e.x - other.x);
                if (pitch > 30 || pitch < 6) pitch = 12;
            }
            e.width = pitch;
            const int32_t face = clamp_size(pitch * 1.45, 10, 36);
            e.faces = 10;
            e.height = face * (e.faces + 1);
            e.window = {e.x, e.y, e.width, face};
            e.unit_x = 1.0;
            e.unit_y = -face;
            return;
        }
        case Style::card: {
            const int32_t window = std::max<int32_t>(20, gauge.width - 2 * e.x);
            e.width = 360 + window;
            e.height = 22;
            e.window = {e.x, e.y, window, e.height};
            e.unit_x = -1.0;
            e.unit_y = 1.0;
            return;
        }
        case Style::marker: {
            const bool lever = e.name.find("lever") != std::string::npos || e.name.find("handle") != std::string::npos;
            const bool bar = e.name.find("bar") != std::string::npos;
            if (lever) {
                e.width = std::min<int32_t>(right, 40);
                e.height = 16;
            } else if (bar) {
                e.width = std::max<int32_t>(10, std::min<int32_t>(gauge.width - 2 * e.x, 120));
                e.height = 5;
            } else {
                e.width = e.height = std::min<int32_t>(right, 12);
            }
            return;
        }
        case Style::display:
            e.width = std::min<int32_t>(right, static_cast<int32_t>(e.text_capacity) * 8 + 4);
            e.height = 16;
            return;
        case Style::overlay:
            e.width = std::max<int32_t>(4, gauge.width - e.x);
            e.height = 0;   // the gauge's height, once known
            return;
        default: break;
    }
    if (const Rect* area = area_of(gauge, e.x, e.y)) {
        e.width = std::max<int32_t>(6, area->x + area->width - e.x);
        e.height = std::max<int32_t>(6, area->y + area->height - e.y);
        return;
    }
    const int32_t room = std::max<int32_t>(6, room_right(gauge, e) - 2);
    if (e.style == Style::position) {
        e.width = std::min<int32_t>(room, 30);
        e.height = 40;
    } else if (e.style == Style::flag) {
        e.width = std::min<int32_t>(room, 36);
        e.height = 14;
    } else {
        e.width = std::min<int32_t>(room, 60);
        e.height = e.width < 20 ? e.width : 22;
    }
}

int32_t content_bottom(const GaugePlan& gauge) {
    int32_t bottom = 0;
    for (const Rect& r : gauge.areas) bottom = std::max(bottom, r.y + r.height);
    for (const ElementPlan& e : gauge.elements) {
        if (e.index == 0 || e.style == Style::overlay) continue;
        if (e.kind == element_needle || e.kind == element_sprite) {
            bottom = std::max(bottom, e.y + static_cast<int32_t>(std::max(e.radius, 8.0)) + 3);
        } else if (e.style == Style::drum) {
            bottom = std::max(bottom, e.window.y + e.window.height + 3);
        } else if (e.style == Style::card) {
            bottom = std::max(bottom, e.y + e.height + 3);
        } else {
            bottom = std::max(bottom, e.y + e.height);
        }
    }
    return bottom;
}

std::vector<std::string> raw_words(const std::string& name) {
    std::vector<std::string> words;
    std::string word;
    for (const char c : name + "_") {
        if (c != '_') {
            word += c;
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    return words;
}

// A switch's pictures are captioned with what tells them apart: the words
// that every position picture of the gauge starts with are left out
// ("alternator_switch_on" reads ON).
void caption_positions(GaugePlan& gauge) {
    std::vector<std::vector<std::string>> names;
    for (const ElementPlan& e : gauge.elements)
        if (e.style == Style::position) names.push_back(raw_words(e.name));
    if (names.size() < 2) return;
    std::size_t common = 0;
    while (true) {
        bool same = common < names[0].size();
        for (const auto& words : names) same = same && common + 1 < words.size() && words[common] == names[0][common];
        if (!same) break;
        ++common;
    }
    for (ElementPlan& e : gauge.elements) {
        if (e.style != Style::position) continue;
        std::vector<std::string> words = raw_words(e.name);
        words.erase(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(std::min(common, words.size())));
        std::vector<std::string> lowered;
        for (const std::string& w : words) {
            std::string l;
            for (const char c : w) l += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            lowered.push_back(l);
        }
        const std::string caption = caption_of(lowered);
        if (!caption.empty()) e.caption = caption;
    }
}

std::string title_of(const GaugeDescriptor& gauge, const std::string& short_name) {
    if (gauge.mouse_areas != nullptr) {
        std::size_t n = 0;
        for (const MouseArea* a = gauge.mouse_areas; a->kind != area_list_close && n < record_limit; ++a, ++n)
            if (a->kind == area_tooltip && a->tooltip_text != nullptr) return a->tooltip_text;
    }
    std::string title;
    for (const std::string& w : words_of(short_name)) {
        if (w == "dl7w") continue;
        if (!title.empty()) title += ' ';
        for (const char c : w) title += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return title;
}

}  // namespace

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
        if (hi == lo) return a.angle_degrees;
        return a.angle_degrees + (value - a.value) / (b.value - a.value) * (b.angle_degrees - a.angle_degrees);
    }
    return low.angle_degrees;
}

std::vector<GaugePlan> plan_gauges(const Linkage& linkage, ElementNames names) {
    std::vector<GaugePlan> plans;
    for (std::size_t g = 0; g < gauge_count && linkage.gauges[g] != nullptr; ++g) {
        const GaugeDescriptor& descriptor = *linkage.gauges[g];
        GaugePlan gauge;
        gauge.index = g;
        gauge.name = descriptor.name != nullptr ? descriptor.name : "";
        gauge.short_name = short_name_of(gauge.name);
        gauge.title = title_of(descriptor, gauge.short_name);
        gauge.width = static_cast<int32_t>(std::clamp<uint32_t>(descriptor.width_mm, 1, 2048));
        if (descriptor.mouse_areas != nullptr) {
            std::size_t n = 0;
            for (const MouseArea* a = descriptor.mouse_areas; a->kind != area_list_close && n < record_limit; ++a, ++n)
                if (a->kind == area_clickable) gauge.areas.push_back({a->x, a->y, a->width, a->height});
        }
        const std::vector<std::string> element_names =
            split_names(names != nullptr ? names(static_cast<uint32_t>(g)) : nullptr);
        const Element* element = descriptor.elements != nullptr ? descriptor.elements[0] : nullptr;
        for (std::size_t i = 0; element != nullptr && i < record_limit; ++i) {
            ElementPlan e;
            e.index = i;
            e.name = i < element_names.size() && !element_names[i].empty() ? element_names[i]
                                                                            : "element" + std::to_string(i);
            e.kind = element->header.kind;
            e.bitmap = element->header.bitmap;
            e.x = element->header.x;
            e.y = element->header.y;
            if (e.kind == element_needle && element->needle.table != nullptr)
                e.table.assign(element->needle.table, element->needle.table + std::min<uint32_t>(element->needle.points, 64));
            if (e.kind == element_string) e.text_capacity = std::min<uint32_t>(text_buffer_size(*element), 64);
            std::vector<std::string> words = words_of(e.name);
            // Words the gauge's own name adds, for a lone "light".
            std::vector<std::string> with_gauge = words;
            for (const std::string& w : words_of(gauge.short_name)) with_gauge.push_back(w);
            e.style = style_of(*element, i, words);
            e.night = has_any(words, {"night", "lit"});
            e.caption = caption_of(words);
            if (e.caption.empty() || e.caption == "BACKGROUND" || e.style == Style::lamp) {
                if (e.caption.empty() || has_any(words, {"background"})) e.caption = caption_of(words_of(gauge.short_name));
            }
            e.colour = lamp_colour(e.caption == caption_of(words) ? words : with_gauge);
            gauge.elements.push_back(e);
            element = element->header.next != nullptr ? element->header.next[0] : nullptr;
        }
        caption_positions(gauge);
        for (ElementPlan& e : gauge.elements)
            if (e.index != 0) size_element(gauge, e);
        // A second pass: drums size from their neighbours, which are now placed.
        int32_t height = content_bottom(gauge);
        if (!gauge.elements.empty() && gauge.elements[0].style == Style::lamp) {
            height = std::max(height, std::clamp(gauge.width / 3, 15, 40));
        }
        if (height == 0) height = std::clamp(gauge.width * 3 / 5, 15, 160);
        gauge.height = std::clamp(height + 4, 15, 1024);
        for (ElementPlan& e : gauge.elements) {
            if (e.index == 0) {
                e.width = gauge.width - std::max<int32_t>(0, e.x);
                e.height = gauge.height - std::max<int32_t>(0, e.y);
            } else if (e.style == Style::overlay) {
                e.height = std::max<int32_t>(4, gauge.height - e.y);
            }
            e.width = std::max<int32_t>(1, e.width);
            e.height = std::max<int32_t>(1, e.height);
        }
        plans.push_back(std::move(gauge));
    }
    return plans;
}

}  // namespace qerolint::artwork
