/*
 * Reads art table files into checked rows and gives typed access to what the rows hold.
 * load_art_table takes the .art files of a directory in sorted order, parse_art_text cuts each
 * line into tokens, and key_fault tests the value of each key. A row with a fault is reported with
 * its file and line and left out, while reading goes on with the next line. The row accessors and
 * the engrave, lines and controls readers parse the stored strings again on each call, with
 * lighter checks of their own, since rows can also be built in code.
 */
#include "tools/artwork/table.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace qerolint::artwork {
namespace {

// One field with its quotes removed and its escapes resolved. The field title="A B" becomes the
// single token title=A B, and quoted stays false because part of it was plain. parse_art_text uses
// the flag to insist on quotes round the text column.
struct Token {
    std::string text;
    bool quoted = false;   // the whole token was one quoted string
};

// Splits a line into fields; false with the reason on an unclosed quote.
bool tokenize(const std::string& line, std::vector<Token>& tokens, std::string& error) {
    Token current;
    bool in_token = false, in_quotes = false, had_quotes = false, had_plain = false;
    auto flush = [&] {
        // Tests in_token and not the text's length, so "" yields an empty token while a run of
        // blanks yields none.
        if (!in_token) return;
        current.quoted = had_quotes && !had_plain;
        tokens.push_back(current);
        current = {};
        in_token = had_quotes = had_plain = false;
    };
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (in_quotes) {
            // A backslash escapes a quote or another backslash; before other characters it stays
            // in the text as written.
            if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
                current.text += line[++i];
            } else if (c == '"') {
                // in_token stays set, so characters right after the closing quote join the same
                // token.
                in_quotes = false;
            } else {
                current.text += c;
            }
            continue;
        }
        // Outside quotes a # ends the line even within a token: ab#c gives ab. Inside quotes it is
        // ordinary text, handled above.
        if (c == '#') break;
        if (c == ' ' || c == '\t' || c == '\r') {
            flush();
        } else if (c == '"') {
            in_token = in_quotes = had_quotes = true;
        } else {
            in_token = had_plain = true;
            current.text += c;
        }
    }
    // A quoted string cannot run on to the next line. Tokens found before the fault are still in
    // the list, so the caller must drop them.
    if (in_quotes) {
        error = "unclosed quote";
        return false;
    }
    flush();
    return true;
}

// The whole text must be one finite number: "12px", "inf" and an empty string are refused. value
// may be overwritten even when the answer is false, as "12px" leaves 12 in it.
bool parse_number(const std::string& text, double& value) {
    if (text.empty()) return false;
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size() && std::isfinite(value);
}

// "LO-HI" with either end negative: "-120--60".
bool parse_range(const std::string& text, double& low, double& high) {
    // Starts at 1 so that a leading minus is taken as a sign. In "-120--60" the minus at index 4
    // follows a digit and separates, giving -120 and -60. In "1e-3-5" the minus after the e
    // belongs to the exponent, so the split falls at the next one. Whether LO lies below HI is not
    // tested.
    for (std::size_t i = 1; i < text.size(); ++i)
        if (text[i] == '-' && text[i - 1] != 'e' && text[i - 1] != '-')
            return parse_number(text.substr(0, i), low) && parse_number(text.substr(i + 1), high);
    return false;
}

// Keeps empty parts: "a,,b" gives three. An empty text gives no parts at all, which is why
// key_fault accepts an empty value for the list keys.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator)) parts.push_back(part);
    // getline yields no part after a final separator, so it is added here. The control
    // "button:5,5,30,12," needs this to count five parts, the last being an empty legend.
    if (!text.empty() && text.back() == separator) parts.emplace_back();
    return parts;
}

// key_fault accepts a style found in one of the three sets below and does not compare it with the
// row's kind, so a lamp with style=bar passes.
const std::set<std::string> needle_styles = {"pointer", "limit", "index", "bar", "triangle", "frame"};
const std::set<std::string> position_styles = {"toggle", "rotary", "lever", "push", "rocker", "wheel"};
const std::set<std::string> lamp_styles = {"square", "round", "key"};
const std::set<std::string> directions = {"up", "down", "left", "right", "centre"};

// "NAME:REST" with NAME one of `names`: REST, or false.
bool named_item(const std::string& item, const std::vector<std::string>& names, std::string& rest) {
    // Splits at the first colon, so REST may hold more of them. rest is written only on success.
    const std::size_t colon = item.find(':');
    if (colon == std::string::npos || std::find(names.begin(), names.end(), item.substr(0, colon)) == names.end())
        return false;
    rest = item.substr(colon + 1);
    return true;
}

// Why the key's value is malformed, or empty.
std::string key_fault(const std::string& key, const std::string& value) {
    // Scratch values: the numbers are parsed to test them and then thrown away. The row keeps the
    // text, and readers convert it again.
    double a = 0, b = 0;
    if (key == "size") {
        const std::size_t x = value.find('x');
        // Both sides must be whole numbers from 1 to 4096, the same upper limit that place applies
        // to finished pictures. The floor comparison turns away sizes such as 20.5x30.
        if (x == std::string::npos || !parse_number(value.substr(0, x), a) || !parse_number(value.substr(x + 1), b) ||
            a < 1 || b < 1 || a > 4096 || b > 4096 || a != std::floor(a) || b != std::floor(b))
            return "size wants WxH in whole pixels";
        return {};
    }
    // Zero is allowed here, so code that divides by one of these or builds a strip from it needs
    // its own lower bound, as place has for step and faces. A font must also be at least 7.
    if (key == "length" || key == "tail" || key == "dial" || key == "step" || key == "faces" || key == "font") {
        if (!parse_number(value, a) || a < 0 || a > 4096) return key + " wants a number of pixels";
        if (key == "font" && a < 7) return "font below 7 px";
        return {};
    }
    // Zero is refused for these, unlike the pixel keys above.
    if (key == "major" || key == "minor" || key == "numeral_scale") {
        if (!parse_number(value, a) || a <= 0) return key + " wants a positive number";
        return {};
    }
    if (key == "style") {
        if (needle_styles.count(value) || position_styles.count(value) || lamp_styles.count(value)) return {};
        return "unknown style '" + value + "'";
    }
    if (key == "points") {
        if (directions.count(value) || value == "center" || parse_number(value, a)) return {};
        return "points wants up, down, left, right, centre or degrees";
    }
    if (key == "numerals") {
        for (const std::string& v : split(value, ','))
            if (!parse_number(v, a)) return "numerals wants numbers separated by commas";
        return {};
    }
    if (key == "range") return parse_range(value, a, b) ? "" : "range wants LO-HI";
    // An example that passes is green:0-50,red:90-100. The colour ends at the first colon, and the
    // rest goes to parse_range, so negative ends work here too.
    if (key == "arcs") {
        for (const std::string& arc : split(value, ',')) {
            const std::size_t colon = arc.find(':');
            const auto& colours = art_colours();
            if (colon == std::string::npos || std::find(colours.begin(), colours.end(), arc.substr(0, colon)) == colours.end() ||
                !parse_range(arc.substr(colon + 1), a, b))
                return "arcs wants COLOUR:LO-HI,...";
        }
        return {};
    }
    if (key == "engrave") {
        for (const std::string& item : split(value, '|')) {
            // At least three parts rather than exactly three, because a text may hold commas of
            // its own. A | cannot appear in it, since that ends the item.
            const std::vector<std::string> parts = split(item, ',');
            if (parts.size() < 3 || !parse_number(parts[0], a) || !parse_number(parts[1], b))
                return "engrave wants X,Y,TEXT|...";
        }
        return {};
    }
    if (key == "lines") {
        // Three separators are nested: | between lines, ; between points and a comma within a
        // point. So white:0,0;10,0|red:5,5;5,9 is two lines of two points each.
        for (const std::string& item : split(value, '|')) {
            std::string rest;
            if (!named_item(item, art_colours(), rest)) return "lines wants COLOUR:X,Y;X,Y;...|...";
            const std::vector<std::string> points = split(rest, ';');
            if (points.size() < 2) return "a line of lines= needs two points or more";
            for (const std::string& point : points) {
                const std::vector<std::string> xy = split(point, ',');
                if (xy.size() != 2 || !parse_number(xy[0], a) || !parse_number(xy[1], b))
                    return "lines wants COLOUR:X,Y;X,Y;...|...";
            }
        }
        return {};
    }
    if (key == "controls") {
        for (const std::string& item : split(value, '|')) {
            std::string rest;
            if (!named_item(item, control_kinds(), rest))
                return "controls wants KIND:X,Y,W,H,LEGEND|... (KIND button, key, knob, dualknob, selector or stripes)";
            // Five parts or more: position, size and legend, where the legend may be empty or hold
            // commas. plate_controls joins such a legend again.
            const std::vector<std::string> parts = split(rest, ',');
            double w = 0, h = 0;
            if (parts.size() < 5 || !parse_number(parts[0], a) || !parse_number(parts[1], b) ||
                !parse_number(parts[2], w) || !parse_number(parts[3], h) || w < 3 || h < 3)
                return "controls wants KIND:X,Y,W,H,LEGEND|... (W and H 3 px or more)";
        }
        return {};
    }
    if (key == "bank") {
        const std::vector<std::string> parts = split(value, ',');
        double r = 0;
        if (parts.size() != 3 || !parse_number(parts[0], a) || !parse_number(parts[1], b) || !parse_number(parts[2], r) || r < 4)
            return "bank wants CX,CY,RADIUS";
        return {};
    }
    if (key == "frame") return value == "yes" || value == "no" ? "" : "frame wants yes or no";
    if (key == "of") {
        const auto& kinds = art_kinds();
        // Night is refused although it is in art_kinds, because a night row takes its drawn kind
        // from this key, and night here would leave it without one.
        if (value == "night" || std::find(kinds.begin(), kinds.end(), value) == kinds.end())
            return "of names no kind: '" + value + "'";
        return {};
    }
    // Free text, so there is nothing to test.
    if (key == "title" || key == "unit" || key == "digits") return {};
    // An unknown key is a fault and not ignored, so a misspelt one costs the row and shows up in
    // the errors. A new key must be added above before rows can use it.
    return "unknown key '" + key + "'";
}

}  // namespace

// The kinds a row may name. A kind added here must come with size=WxH unless parse_art_text also
// lists it as sizeless. The list is built on the first call and lives to the end of the program,
// so the reference may be kept.
const std::vector<std::string>& art_kinds() {
    static const std::vector<std::string> kinds = {
        "plate", "lamp",   "jewel", "legend", "mimic", "position", "guard_closed", "guard_open", "button",
        "button_pressed", "knob", "lever", "needle", "bug", "dial", "drum", "card", "sphere", "tape", "flag",
        "cover", "glass", "symbol", "marker", "display", "overlay", "blank", "night"};
    return kinds;
}

// The dash stands for no colour and passes in a row, and in arcs and lines too, since they are
// tested against this same list. A new colour also needs entries in the two functions below, or it
// comes out in their default.
const std::vector<std::string>& art_colours() {
    static const std::vector<std::string> colours = {"red",      "amber",   "green",     "blue",       "white",
                                                     "hyd_green", "hyd_blue", "hyd_red", "hyd_yellow", "yellow",
                                                     "orange",   "black",   "-"};
    return colours;
}

// The dash and unknown names have no entry and get 0xF5F5EB, the same value as white, so a colour
// comes back whatever the name.
uint32_t lit_colour(const std::string& colour) {
    static const std::map<std::string, uint32_t> colours = {
        {"red", 0xEB2D23},       {"amber", 0xFFB000},    {"green", 0x3CDC5A},   {"blue", 0x4696FF},
        {"white", 0xF5F5EB},     {"hyd_green", 0x28AA46}, {"hyd_blue", 0x3278E6}, {"hyd_red", 0xD23228},
        {"hyd_yellow", 0xE6C828}, {"yellow", 0xF0D232},   {"orange", 0xFF7800},  {"black", 0x010101}};
    const auto found = colours.find(colour);
    return found != colours.end() ? found->second : 0xF5F5EB;
}

// The hyd_ colours share the dark shade of their plain namesakes, so the two look alike until lit.
// Black and the dash have no entry and get white's 0x3A3A38.
uint32_t unlit_colour(const std::string& colour) {
    static const std::map<std::string, uint32_t> colours = {
        {"red", 0x461614},   {"amber", 0x48340A}, {"green", 0x12381A}, {"blue", 0x122446},  {"white", 0x3A3A38},
        {"yellow", 0x48401A}, {"orange", 0x4A2808}, {"hyd_green", 0x12381A}, {"hyd_blue", 0x122446},
        {"hyd_red", 0x461614}, {"hyd_yellow", 0x48401A}};
    const auto found = colours.find(colour);
    return found != colours.end() ? found->second : 0x3A3A38;
}

std::string ArtRow::key(const std::string& name, const std::string& fallback) const {
    const auto found = keys.find(name);
    return found != keys.end() ? found->second : fallback;
}

double ArtRow::number(const std::string& name, double fallback) const {
    double value = 0;
    // A value that is not a whole number text, such as "12px", gives the fallback and not the 12
    // that parse_number may have left behind.
    return parse_number(key(name), value) ? value : fallback;
}

bool ArtRow::size(const std::string& name, int& width, int& height) const {
    const std::string value = key(name);
    const std::size_t x = value.find('x');
    // Without an x the two outputs are left untouched. With one they are written even if the
    // answer is false, as for 0x20, so callers must test the result before using them.
    if (x == std::string::npos) return false;
    width = std::atoi(value.substr(0, x).c_str());
    height = std::atoi(value.substr(x + 1).c_str());
    return width > 0 && height > 0;
}

// Cuts at the first two commas only, so "40,12,FUEL, L" gives 40, 12 and the text "FUEL, L". An
// item with fewer than two commas is left out.
std::vector<Engraving> engravings(const ArtRow& row) {
    std::vector<Engraving> out;
    for (const std::string& item : split(row.key("engrave"), '|')) {
        const std::size_t a = item.find(','), b = a == std::string::npos ? a : item.find(',', a + 1);
        if (b != std::string::npos)
            out.push_back({std::atof(item.substr(0, a).c_str()), std::atof(item.substr(a + 1, b - a - 1).c_str()),
                           item.substr(b + 1)});
    }
    return out;
}

// A point without a comma is dropped, and so is a line left with fewer than two points. A caller
// can therefore count on a start and an end in each line it gets.
std::vector<PlateLine> plate_lines(const ArtRow& row) {
    std::vector<PlateLine> out;
    if (!row.has("lines")) return out;
    for (const std::string& item : split(row.key("lines"), '|')) {
        const std::size_t colon = item.find(':');
        if (colon == std::string::npos) continue;
        PlateLine line{item.substr(0, colon), {}};
        for (const std::string& point : split(item.substr(colon + 1), ';')) {
            const std::size_t comma = point.find(',');
            if (comma != std::string::npos)
                line.points.push_back({std::atof(point.substr(0, comma).c_str()), std::atof(point.substr(comma + 1).c_str())});
        }
        if (line.points.size() >= 2) out.push_back(line);
    }
    return out;
}

// The names an item of controls= may begin with. The message in key_fault spells them out, so a
// new kind must be added there as well.
const std::vector<std::string>& control_kinds() {
    static const std::vector<std::string> kinds = {"button", "key", "knob", "dualknob", "selector", "stripes"};
    return kinds;
}

std::vector<PlateControl> plate_controls(const ArtRow& row) {
    std::vector<PlateControl> out;
    if (!row.has("controls")) return out;
    for (const std::string& item : split(row.key("controls"), '|')) {
        const std::size_t colon = item.find(':');
        if (colon == std::string::npos) continue;
        const std::vector<std::string> parts = split(item.substr(colon + 1), ',');
        // Guards the fixed indexes 0 to 4 used just below.
        if (parts.size() < 5) continue;
        PlateControl control{item.substr(0, colon), std::atof(parts[0].c_str()), std::atof(parts[1].c_str()),
                             std::atof(parts[2].c_str()), std::atof(parts[3].c_str()), parts[4]};
        // Puts back the commas that split removed: "button:5,5,30,12,A,B" has six parts and ends
        // with the legend "A,B".
        for (std::size_t i = 5; i < parts.size(); ++i) control.text += "," + parts[i];   // a legend may hold commas
        out.push_back(control);
    }
    return out;
}

// Appends to table and errors without clearing them, so several files can be gathered by repeated
// calls. The file argument is used just for naming places in rows and messages.
void parse_art_text(const std::string& text, const std::string& file, ArtTable& table,
                    std::vector<std::string>& errors) {
    std::istringstream in(text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        const std::string where = file + ":" + std::to_string(number) + ": ";
        std::vector<Token> tokens;
        std::string error;
        if (!tokenize(line, tokens, error)) {
            errors.push_back(where + error);
            continue;
        }
        // Blank lines and lines holding nothing but a comment have no tokens and are no fault.
        if (tokens.empty()) continue;
        if (tokens.size() < 5) {
            errors.push_back(where + "a row is GAUGE ELEMENT KIND COLOUR \"TEXT\" [KEY=VALUE ...]");
            continue;
        }
        ArtRow row;
        row.file = file;
        row.line = number;
        row.gauge = tokens[0].text;
        row.element = tokens[1].text;
        row.kind = tokens[2].text;
        row.colour = tokens[3].text;
        row.text = tokens[4].text;
        const auto& kinds = art_kinds();
        const auto& colours = art_colours();
        bool good = true;
        // Notes the fault and lets the checks go on, so one pass reports everything found wrong
        // with the row; good then keeps it out of the table.
        auto fault = [&](const std::string& why) {
            errors.push_back(where + why);
            good = false;
        };
        if (std::find(kinds.begin(), kinds.end(), row.kind) == kinds.end()) fault("unknown kind '" + row.kind + "'");
        if (std::find(colours.begin(), colours.end(), row.colour) == colours.end())
            fault("unknown colour '" + row.colour + "'");
        if (!tokens[4].quoted) fault("the text must be in double quotes");
        for (std::size_t i = 5; i < tokens.size(); ++i) {
            // Splits at the first =, so a value may contain more of them. An = in first place
            // means an empty key and is a fault.
            const std::size_t equals = tokens[i].text.find('=');
            if (equals == std::string::npos || equals == 0) {
                fault("'" + tokens[i].text + "' is no KEY=VALUE");
                continue;
            }
            const std::string key = tokens[i].text.substr(0, equals), value = tokens[i].text.substr(equals + 1);
            if (row.keys.count(key) != 0) fault("key '" + key + "' given twice");
            const std::string why = key_fault(key, value);
            if (!why.empty()) fault(why);
            // Stored even when faulty: a row with a bad size= then gets the message about its
            // value but not a second one saying that size is missing.
            row.keys[key] = value;
        }
        if (row.kind == "night" && !row.has("of")) fault("a night row names its kind with of=KIND");
        // place in plan.cpp works out a size for these kinds by itself. Another kind without a
        // size would come out there as 1 by 1, so it is refused here.
        static const std::set<std::string> sizeless = {"plate", "needle", "bug", "display", "blank", "overlay"};
        // The checks follow the kind that is drawn: a night row with of=needle needs a length but
        // no size.
        const std::string drawn = row.kind == "night" ? row.key("of") : row.kind;
        if (sizeless.count(drawn) == 0 && !row.has("size")) fault(row.kind + " rows need size=WxH");
        if ((drawn == "needle" || drawn == "bug") && !row.has("length")) fault(drawn + " rows need length=PX");
        if (good) table.rows.push_back(std::move(row));
    }
}

void load_art_table(const std::string& directory, ArtTable& table, std::vector<std::string>& errors) {
    std::vector<std::filesystem::path> files;
    std::error_code failed;
    // With the error code a directory that cannot be opened yields an empty loop instead of an
    // exception, and the test after it reports the reason.
    for (const auto& entry : std::filesystem::directory_iterator(directory, failed))
        if (entry.path().extension() == ".art") files.push_back(entry.path());
    if (failed) {
        errors.push_back(directory + ": " + failed.message());
        return;
    }
    // Directory order is unspecified. Sorting makes it repeatable which of two rows for the same
    // element comes first, and plan_gauges keeps the first.
    std::sort(files.begin(), files.end());
    for (const std::filesystem::path& path : files) {
        std::ifstream in(path);
        std::ostringstream text;
        text << in.rdbuf();
        // Tests the input stream and not the text stream: an empty file sets the failure flag on
        // text alone and is still accepted as a file without rows.
        if (!in) {
            errors.push_back(path.string() + ": cannot read");
            continue;
        }
        table.files.push_back(path.string());
        std::error_code no_base;
        // Messages show the path relative to the working directory when the file lies below it. If
        // that path would climb out through "..", or cannot be formed, the path as found is shown.
        const std::filesystem::path shown = std::filesystem::proximate(path, no_base);
        const bool inside = !no_base && shown.string().rfind("..", 0) != 0;
        parse_art_text(text.str(), (inside ? shown : path).string(), table, errors);
    }
}

}  // namespace qerolint::artwork
