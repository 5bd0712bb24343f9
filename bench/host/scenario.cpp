#include "host/scenario.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <stdexcept>

#include "flight/flight.h"

namespace qerolint::bench {
namespace {

struct Word {
    std::string text;
    bool quoted = false;
};

struct LineError {
    std::string message;
};

[[noreturn]] void fail(std::string message) { throw LineError{std::move(message)}; }

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// Splits a line into words and quoted strings, dropping the comment;
// `code_end` is where the last word ends.
std::vector<Word> split_words(std::string_view line, std::size_t& code_end) {
    std::vector<Word> words;
    code_end = 0;
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (is_blank(c)) {
            ++i;
            continue;
        }
        if (c == '#') break;
        Word word;
        if (c == '"') {
            word.quoted = true;
            bool closed = false;
            for (++i; i < line.size(); ++i) {
                if (line[i] == '"') {
                    closed = true;
                    ++i;
                    break;
                }
                if (line[i] == '\\') {
                    if (i + 1 >= line.size()) break;
                    const char escaped = line[++i];
                    if (escaped != '"' && escaped != '\\')
                        fail(std::string("unknown escape \\") + escaped + " in a string (only \\\" and \\\\)");
                    word.text += escaped;
                    continue;
                }
                word.text += line[i];
            }
            if (!closed) fail("unterminated string");
            if (i < line.size() && !is_blank(line[i]) && line[i] != '#')
                fail("a string must be followed by a space");
        } else {
            while (i < line.size() && !is_blank(line[i]) && line[i] != '#') {
                if (line[i] == '"') fail("unexpected quote inside '" + word.text + "'");
                word.text += line[i++];
            }
        }
        words.push_back(std::move(word));
        code_end = i;
    }
    return words;
}

// Reads the words of one command in order.
class Words {
public:
    explicit Words(const std::vector<Word>& words) : words_(words) {}

    bool at_end() const { return next_ >= words_.size(); }
    const Word* peek() const { return at_end() ? nullptr : &words_[next_]; }
    bool peek_is(std::string_view text) const { return !at_end() && !words_[next_].quoted && words_[next_].text == text; }

    const Word& take(const std::string& what) {
        if (at_end()) fail("missing " + what);
        return words_[next_++];
    }

    std::string bare(const std::string& what) {
        const Word& word = take(what);
        if (word.quoted) fail("expected " + what + ", got a string");
        return word.text;
    }

    std::string string(const std::string& what) {
        const Word& word = take(what);
        if (!word.quoted) fail("expected " + what + " in double quotes, got '" + word.text + "'");
        return word.text;
    }

    void keyword(std::string_view expected) {
        std::string what = "'";
        what.append(expected).append("'");
        const Word& word = take(what);
        if (word.quoted || word.text != expected)
            fail("expected '" + std::string(expected) + "', got '" + word.text + "'");
    }

    Number number(const std::string& what) {
        const std::string text = bare(what);
        Number number;
        if (!parse_number(text, number)) fail("bad number '" + text + "' for " + what);
        return number;
    }

    int64_t integer(const std::string& what, int64_t low, int64_t high) {
        const std::string text = bare(what);
        Number number;
        if (!parse_number(text, number)) fail("bad number '" + text + "' for " + what);
        if (!number.is_integer) fail("expected an integer for " + what + ", got '" + text + "'");
        if (number.integer < low || number.integer > high)
            fail(what + " " + text + " is out of range (" + std::to_string(low) + " to " + std::to_string(high) + ")");
        return number.integer;
    }

    uint32_t code(const std::string& what) {
        return static_cast<uint32_t>(integer(what, 0, std::numeric_limits<uint32_t>::max()));
    }

    // A 32-bit value that may be written signed or unsigned.
    uint32_t parameter(const std::string& what) {
        return static_cast<uint32_t>(
            integer(what, std::numeric_limits<int32_t>::min(), std::numeric_limits<uint32_t>::max()));
    }

    void end() {
        if (!at_end()) {
            const Word& extra = words_[next_];
            fail("unexpected " + (extra.quoted ? "string \"" + extra.text + "\"" : "'" + extra.text + "'") +
                 " at the end of the command");
        }
    }

private:
    const std::vector<Word>& words_;
    std::size_t next_ = 0;
};

std::optional<Compare> compare_from(std::string_view text) {
    if (text == "==") return Compare::equal;
    if (text == "!=") return Compare::not_equal;
    if (text == "<") return Compare::less;
    if (text == "<=") return Compare::less_equal;
    if (text == ">") return Compare::greater;
    if (text == ">=") return Compare::greater_equal;
    return std::nullopt;
}

// OP V [TOL]
void parse_comparison(Words& words, Command& command) {
    const std::string op = words.bare("a comparison (==, !=, <, <=, >, >=)");
    const std::optional<Compare> compare = compare_from(op);
    if (!compare) fail("expected a comparison (==, !=, <, <=, >, >=), got '" + op + "'");
    command.compare = *compare;
    command.value = words.number("the expected value");
    if (words.at_end()) return;
    const Number tolerance = words.number("the tolerance");
    if (command.compare != Compare::equal && command.compare != Compare::not_equal)
        fail("a tolerance goes only with == or !=");
    if (!(tolerance.value >= 0.0)) fail("the tolerance must be zero or more");
    command.has_tolerance = true;
    command.tolerance = tolerance.value;
}

// `= V`
Number parse_assignment(Words& words) {
    words.keyword("=");
    return words.number("the value");
}

void parse_element(Words& words, Command& command, bool callbacks_allowed) {
    const std::string text = words.bare("an element number");
    std::string_view digits = text;
    uint32_t callback = 0;
    if (const std::size_t dot = text.find('.'); dot != std::string::npos && callbacks_allowed) {
        const std::string_view suffix = std::string_view(text).substr(dot + 1);
        if (suffix == "1") callback = 1;
        else if (suffix == "2") callback = 2;
        else fail("bad element '" + text + "': write E, E.1 or E.2");
        digits = digits.substr(0, dot);
    }
    uint32_t element = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), element);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        fail(callbacks_allowed ? "bad element '" + text + "': write E, E.1 or E.2"
                               : "bad element '" + text + "': write its number along the chain");
    command.element = element;
    command.callback = callback;
}

void parse_point(Words& words, Command& command) {
    command.name = words.bare("a gauge name");
    constexpr int64_t limit = std::numeric_limits<int32_t>::max();
    command.x = words.integer("the x pixel", -limit, limit);
    command.y = words.integer("the y pixel", -limit, limit);
}

void parse_expectation(Words& words, Command& command) {
    if (words.peek_is("no")) {
        words.keyword("no");
        const std::string what = words.bare("'key' or 'sound' after 'expect no'");
        if (what == "key") {
            command.kind = CommandKind::expect_no_key;
            command.has_code = !words.at_end();
            if (command.has_code) command.code = words.code("the key event");
        } else if (what == "sound") {
            command.kind = CommandKind::expect_no_sound;
        } else {
            fail("expected 'key' or 'sound' after 'expect no', got '" + what + "'");
        }
        return;
    }
    const std::string what = words.bare("what to expect");
    if (what == "var") {
        command.kind = CommandKind::expect_var;
        command.name = words.bare("a module variable name");
        parse_comparison(words, command);
    } else if (what == "named") {
        command.kind = CommandKind::expect_named;
        command.name = words.string("the named variable");
        parse_comparison(words, command);
    } else if (what == "shown" || what == "hidden") {
        command.kind = what == "shown" ? CommandKind::expect_shown : CommandKind::expect_hidden;
        command.name = words.bare("a gauge name");
        parse_element(words, command, false);
    } else if (what == "value") {
        command.kind = CommandKind::expect_value;
        command.name = words.bare("a gauge name");
        parse_element(words, command, true);
        parse_comparison(words, command);
    } else if (what == "text") {
        command.kind = CommandKind::expect_text;
        command.name = words.bare("a gauge name");
        parse_element(words, command, false);
        command.text = words.string("the expected text");
    } else if (what == "key") {
        command.kind = CommandKind::expect_key;
        command.code = words.code("the key event");
        if (!words.at_end() && !words.peek_is("count")) {
            command.param = words.parameter("the key parameter");
            command.has_param = true;
        }
        if (words.peek_is("count")) {
            words.keyword("count");
            command.count = words.integer("the count", 0, std::numeric_limits<int32_t>::max());
            command.has_count = true;
        }
    } else if (what == "sound") {
        command.kind = CommandKind::expect_sound;
        const Word& name = words.take("a sound name");
        command.name = name.text;
        const std::string check = words.bare("played, not played, looping, silent or volume V");
        if (check == "played") command.sound = SoundCheck::played;
        else if (check == "looping") command.sound = SoundCheck::looping;
        else if (check == "silent") command.sound = SoundCheck::silent;
        else if (check == "not") {
            words.keyword("played");
            command.sound = SoundCheck::not_played;
        } else if (check == "volume") {
            command.sound = SoundCheck::volume;
            command.value = words.number("the attenuation");
        } else {
            fail("expected played, not played, looping, silent or volume V, got '" + check + "'");
        }
    } else if (what == "window") {
        command.kind = CommandKind::expect_window;
        command.code = words.code("the window number");
        const std::string state = words.bare("open or closed");
        if (state != "open" && state != "closed") fail("expected open or closed, got '" + state + "'");
        command.open = state == "open";
    } else {
        fail("unknown expectation '" + what +
             "' (var, named, shown, hidden, value, text, key, no key, sound, no sound, window)");
    }
}

Command parse_command(const std::vector<Word>& line_words) {
    Words words(line_words);
    Command command;
    const std::string verb = words.bare("a command");
    if (verb == "place") {
        if (words.peek_is("all")) {
            words.keyword("all");
            command.kind = CommandKind::place_all;
        } else if (words.peek_is("panel")) {
            words.keyword("panel");
            command.kind = CommandKind::place_panel;
            if (!words.at_end()) command.name = words.take("the panel configuration file").text;
        } else {
            command.kind = CommandKind::place;
            while (!words.at_end()) command.names.push_back(words.bare("a gauge name"));
            if (command.names.empty()) fail("missing gauge names after 'place' (or 'place all')");
        }
    } else if (verb == "rate") {
        command.kind = CommandKind::rate;
        command.value = words.number("the frame rate");
        if (!(command.value.value > 0.0) || !std::isfinite(command.value.value))
            fail("the frame rate must be a positive number of frames per second");
    } else if (verb == "start") {
        command.kind = CommandKind::start;
    } else if (verb == "aircraft") {
        command.kind = CommandKind::aircraft;
    } else if (verb == "flight") {
        command.kind = CommandKind::flight;
        while (!words.at_end()) command.names.push_back(words.bare("a word of the set-up"));
        if (flight::Setup setup; !flight::parse_setup(command.names, setup, command.text)) fail(command.text);
    } else if (verb == "token") {
        command.kind = CommandKind::token;
        command.code = words.code("the token number");
        command.value = parse_assignment(words);
    } else if (verb == "calc" || verb == "named") {
        const bool calc = verb == "calc";
        command.kind = calc ? CommandKind::calc : CommandKind::named;
        command.name = words.string(calc ? "the expression" : "the named variable");
        command.value = parse_assignment(words);
    } else if (verb == "var") {
        command.kind = CommandKind::var;
        command.name = words.bare("a module variable name");
        if (command.name == "=") fail("missing a module variable name before '='");
        command.value = parse_assignment(words);
    } else if (verb == "frame") {
        command.kind = CommandKind::frame;
        if (!words.at_end()) command.count = words.integer("the frame count", 1, std::numeric_limits<int32_t>::max());
    } else if (verb == "advance") {
        command.kind = CommandKind::advance;
        command.value = words.number("the seconds");
        if (!(command.value.value >= 0.0) || !std::isfinite(command.value.value))
            fail("the seconds to advance must be zero or more");
    } else if (verb == "click") {
        command.kind = CommandKind::click;
        parse_point(words, command);
        if (!words.at_end()) {
            words.keyword("right");
            command.button = Button::right;
        }
    } else if (verb == "move") {
        command.kind = CommandKind::move;
        parse_point(words, command);
    } else if (verb == "hold") {
        command.kind = CommandKind::hold;
        parse_point(words, command);
        command.count = words.integer("the number of frames held", 1, std::numeric_limits<int32_t>::max());
    } else if (verb == "stop") {
        command.kind = CommandKind::stop;
    } else if (verb == "expect") {
        parse_expectation(words, command);
    } else if (verb == "say") {
        command.kind = CommandKind::say;
        command.name = words.string("the text to say");
    } else {
        fail("unknown command '" + verb + "'");
    }
    words.end();
    return command;
}

}  // namespace

bool parse_number(std::string_view word, Number& number) {
    std::string_view rest = word;
    bool negative = false;
    if (!rest.empty() && (rest[0] == '-' || rest[0] == '+')) {
        negative = rest[0] == '-';
        rest.remove_prefix(1);
    }
    if (rest.empty()) return false;
    if (rest == "nan" || rest == "inf") {
        number = {rest == "nan" ? std::numeric_limits<double>::quiet_NaN() : std::numeric_limits<double>::infinity(),
                  false, 0};
        if (negative) number.value = -number.value;
        return true;
    }
    if (rest.size() > 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X')) {
        rest.remove_prefix(2);
        uint64_t magnitude = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), magnitude, 16);
        if (error != std::errc() || end != rest.data() + rest.size()) return false;
        if (magnitude > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return false;
        const int64_t value = negative ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude);
        number = {static_cast<double>(value), true, value};
        return true;
    }
    // Decimal: digits, an optional fraction and exponent; nothing else.
    for (const char c : rest) {
        const bool allowed = (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-';
        if (!allowed) return false;
    }
    if (rest[0] == '+' || rest[0] == '-') return false;
    const bool integral = rest.find_first_of(".eE") == std::string_view::npos;
    if (integral) {
        uint64_t magnitude = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), magnitude);
        if (error == std::errc() && end == rest.data() + rest.size() &&
            magnitude <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
            const int64_t value = negative ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude);
            number = {static_cast<double>(value), true, value};
            return true;
        }
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    if (end != rest.data() + rest.size()) return false;
    if (error != std::errc()) return false;   // out of a double's range too
    number = {negative ? -value : value, false, 0};
    return true;
}

bool is_step(CommandKind kind) {
    switch (kind) {
        case CommandKind::frame:
        case CommandKind::advance:
        case CommandKind::click:
        case CommandKind::move:
        case CommandKind::hold:
        case CommandKind::stop: return true;
        default: return false;
    }
}

bool needs_module(CommandKind kind) {
    switch (kind) {
        case CommandKind::place_all:
        case CommandKind::place:
        case CommandKind::place_panel:
        case CommandKind::aircraft:
        case CommandKind::flight:
        case CommandKind::rate:
        case CommandKind::token:
        case CommandKind::calc:
        case CommandKind::named:
        case CommandKind::say: return false;
        default: return true;
    }
}

bool read_text_file(const std::string& path, const std::string& what, std::string& text, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code failed;
    const fs::file_status status = fs::status(path, failed);
    if (failed || !fs::exists(status)) {
        error = path + ": cannot read the file";
        return false;
    }
    const char* kind = fs::is_directory(status)                                      ? "a directory"
                       : fs::is_character_file(status) || fs::is_block_file(status) ? "a device"
                       : fs::is_fifo(status)                                          ? "a pipe"
                       : fs::is_socket(status)                                        ? "a socket"
                       : !fs::is_regular_file(status)                                 ? "no regular file"
                                                                                      : nullptr;
    if (kind != nullptr) {
        error = path + " is " + kind + ", not a " + what;
        return false;
    }
    const std::uintmax_t size = fs::file_size(path, failed);
    if (!failed && size > largest_text_file) {
        error = path + " is too large for a " + what + " (more than " + std::to_string(largest_text_file >> 20) + " MiB)";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot read the file";
        return false;
    }
    // Bounded, should the file grow while it is read.
    text.assign(static_cast<std::size_t>(std::min<std::uintmax_t>(failed ? 0 : size, largest_text_file)), '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (in.bad()) {
        error = path + ": cannot read the file";
        return false;
    }
    if (text.find('\0') != std::string::npos) {
        error = path + " is not a " + what;
        return false;
    }
    return true;
}

Scenario parse_scenario(std::string_view text) {
    Scenario scenario;
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
        scenario.not_text = true;
        scenario.errors.push_back({1 + static_cast<int>(std::count(text.begin(), text.begin() + nul, '\n')), "a NUL byte"});
        return scenario;
    }
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    int started_on = 0;   // the line that loaded the module, once one has
    int line_number = 0;
    while (!text.empty() || line_number == 0) {
        ++line_number;
        const std::size_t newline = text.find('\n');
        std::string_view line = text.substr(0, newline);
        text = newline == std::string_view::npos ? std::string_view() : text.substr(newline + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        try {
            std::size_t code_end = 0;
            const std::vector<Word> words = split_words(line, code_end);
            if (words.empty()) continue;
            Command command = parse_command(words);
            command.line = line_number;
            const std::size_t code_begin = line.find_first_not_of(" \t");
            command.source = std::string(line.substr(code_begin, code_end - code_begin));
            const bool setup = command.kind == CommandKind::place || command.kind == CommandKind::place_all ||
                               command.kind == CommandKind::place_panel || command.kind == CommandKind::aircraft ||
                               command.kind == CommandKind::flight ||
                               command.kind == CommandKind::rate || command.kind == CommandKind::start;
            if (setup && started_on != 0)
                fail("'" + words[0].text + "' must come before the module starts (line " +
                     std::to_string(started_on) + " started it)");
            if (needs_module(command.kind) && started_on == 0) started_on = line_number;
            scenario.commands.push_back(std::move(command));
        } catch (const LineError& error) {
            scenario.errors.push_back({line_number, shorten_message(error.message)});
            if (scenario.errors.size() >= most_parse_errors) {
                scenario.not_text = true;
                break;
            }
        }
        if (text.empty()) break;
    }
    return scenario;
}

const char* compare_symbol(Compare compare) {
    switch (compare) {
        case Compare::equal: return "==";
        case Compare::not_equal: return "!=";
        case Compare::less: return "<";
        case Compare::less_equal: return "<=";
        case Compare::greater: return ">";
        case Compare::greater_equal: return ">=";
    }
    return "?";
}

bool compare_holds(double actual, Compare compare, double expected, bool has_tolerance, double tolerance) {
    switch (compare) {
        case Compare::equal: return has_tolerance ? std::fabs(actual - expected) <= tolerance : actual == expected;
        case Compare::not_equal:
            return has_tolerance ? !(std::fabs(actual - expected) <= tolerance) : actual != expected;
        case Compare::less: return actual < expected;
        case Compare::less_equal: return actual <= expected;
        case Compare::greater: return actual > expected;
        case Compare::greater_equal: return actual >= expected;
    }
    return false;
}

std::string shorten_message(std::string message) {
    constexpr std::size_t head = 160, tail = 60;
    if (message.size() <= head + tail + 5) return message;
    // Cut between UTF-8 characters, not inside one.
    auto character_start = [&](std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(message[at]) & 0xC0) == 0x80) --at;
        return at;
    };
    const std::size_t head_end = character_start(head);
    const std::size_t tail_begin = character_start(message.size() - tail);
    return message.substr(0, head_end) + " ... " + message.substr(tail_begin);
}

std::string format_number(double value) {
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string("?");
}

std::string format_hex(uint32_t value) {
    char buffer[16];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, 16);
    std::string digits(buffer, error == std::errc() ? end : buffer);
    for (char& c : digits) c = static_cast<char>(c >= 'a' && c <= 'f' ? c - 'a' + 'A' : c);
    return "0x" + digits;
}

}  // namespace qerolint::bench
