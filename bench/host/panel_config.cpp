#include "host/panel_config.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>
#include <string>

namespace qerolint::bench {
namespace {

std::string_view trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool starts_with(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && text.substr(0, prefix.size()) == prefix;
}

bool all_digits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool read_int(std::string_view text, int32_t& value) {
    text = trim(text);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

std::vector<std::string_view> split_commas(std::string_view text) {
    std::vector<std::string_view> fields;
    for (;;) {
        const std::size_t comma = text.find(',');
        fields.push_back(trim(text.substr(0, comma)));
        if (comma == std::string_view::npos) return fields;
        text.remove_prefix(comma + 1);
    }
}

// gaugeNN numbers of any length, by their value: leading zeros stripped, the shorter first.
struct ByNumber {
    bool operator()(const std::string& a, const std::string& b) const {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    }
};

std::string number_part(std::string_view digits) {
    const std::size_t first = digits.find_first_not_of('0');
    return std::string(first == std::string_view::npos ? std::string_view("0") : digits.substr(first));
}

}  // namespace

PanelConfig parse_panel_config(std::string_view text) {
    PanelConfig config;
    // The gauges of the current window by their number, so that gauge03 before gauge01 still lands in order.
    std::map<std::string, PanelGauge, ByNumber> gauges;
    bool in_window = false;
    auto error = [&](int line, const std::string& message) {
        config.errors.push_back(std::to_string(line) + ": " + message);
    };
    int line_number = 0;
    auto close_window = [&] {
        if (in_window)
            for (auto& [number, gauge] : gauges) config.windows.back().gauges.push_back(std::move(gauge));
        gauges.clear();
        in_window = false;
    };

    // A file wrong on line after line is no panel configuration: one line says so.
    constexpr std::size_t most_errors = 10;
    while (!text.empty() && config.errors.size() < most_errors) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++line_number;
        if (const std::size_t comment = line.find("//"); comment != std::string_view::npos) line = line.substr(0, comment);
        line = trim(line);
        if (line.empty() || line.front() == ';') continue;

        if (line.front() == '[') {
            close_window();
            if (line.back() != ']') {
                error(line_number, "unterminated section header");
                continue;
            }
            const std::string_view section = trim(line.substr(1, line.size() - 2));
            const std::string name = lower(section);
            if (starts_with(name, "window") && all_digits(std::string_view(name).substr(6))) {
                for (const PanelWindow& window : config.windows)
                    if (lower(window.section) == name) error(line_number, "section [" + std::string(section) + "] given twice");
                PanelWindow window;
                window.section = std::string(section);
                window.line = line_number;
                config.windows.push_back(std::move(window));
                in_window = true;
            }
            continue;
        }
        if (!in_window) continue;   // other sections: titles, views, colours

        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            error(line_number, "expected KEY=VALUE");
            continue;
        }
        const std::string key = lower(trim(line.substr(0, equals)));
        const std::string_view value = trim(line.substr(equals + 1));
        PanelWindow& window = config.windows.back();
        if (key == "ident") {
            window.ident = std::string(value);
        } else if (key == "file") {
            window.background = std::string(value);
        } else if (key == "size_mm") {
            const auto fields = split_commas(value);
            if (fields.size() != 2 || !read_int(fields[0], window.width) || !read_int(fields[1], window.height) ||
                window.width <= 0 || window.height <= 0)
                error(line_number, "size_mm needs WIDTH,HEIGHT, two positive integers");
        } else if (starts_with(key, "gauge") && all_digits(std::string_view(key).substr(5))) {
            const std::string number = number_part(std::string_view(key).substr(5));
            const auto fields = split_commas(value);
            PanelGauge gauge;
            gauge.line = line_number;
            const std::string_view place = fields[0];
            if (const std::size_t bang = place.find('!'); bang != std::string_view::npos) {
                gauge.file = std::string(trim(place.substr(0, bang)));
                gauge.name = std::string(trim(place.substr(bang + 1)));
            } else {
                gauge.name = std::string(place);
            }
            bool ok = !gauge.name.empty() && fields.size() >= 3 && fields.size() <= 5 && read_int(fields[1], gauge.x) &&
                      read_int(fields[2], gauge.y);
            if (ok && fields.size() >= 4) ok = read_int(fields[3], gauge.width) && gauge.width > 0;
            if (ok && fields.size() == 5) ok = read_int(fields[4], gauge.height) && gauge.height > 0;
            if (!ok) {
                error(line_number, "a gauge entry is FILE!NAME, X, Y[, WIDTH[, HEIGHT]] with whole numbers");
                continue;
            }
            if (!gauges.emplace(number, std::move(gauge)).second)
                error(line_number, std::string(trim(line.substr(0, equals))) + " given twice in [" + window.section + "]");
        }
        // Other keys (position, visible, ...) are the host's business.
    }
    if (config.errors.size() >= most_errors) {
        config.errors.assign(1, "1: not a panel configuration (" + std::to_string(most_errors) +
                                    " lines that are none, the first: " + config.errors.front() + ")");
        config.windows.clear();
        return config;
    }
    close_window();
    for (const PanelWindow& window : config.windows)
        if (window.ident.empty()) error(window.line, "[" + window.section + "] has no ident");
    if (config.windows.empty()) error(std::max(line_number, 1), "no window section ([Window00] ...): nothing to place");
    return config;
}

uint32_t window_number(const PanelWindow& window) {
    uint32_t number = 0;
    const std::string& ident = window.ident;
    const auto [end, error] = std::from_chars(ident.data(), ident.data() + ident.size(), number);
    return error == std::errc() && end == ident.data() + ident.size() ? number : 0;
}

}  // namespace qerolint::bench
