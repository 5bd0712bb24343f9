// Scenario files: the bench's script language, parsed into commands.
//
// Parsing is pure: it needs no module. Names of gauges, variables and sounds
// are checked later, against the loaded module (see runner.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qerolint::bench {

struct Number {
    double value = 0.0;
    bool is_integer = false;   // written as a decimal or hexadecimal integer
    int64_t integer = 0;       // exact value when is_integer
};

enum class Compare { equal, not_equal, less, less_equal, greater, greater_equal };

enum class SoundCheck { played, not_played, looping, silent, volume };

enum class CommandKind {
    // set-up
    place_all, place, place_panel, rate, aircraft, flight, start,
    // inputs
    token, calc, named, var,
    // steps
    frame, advance, click, move, hold, stop,
    // expectations
    expect_var, expect_named, expect_shown, expect_hidden, expect_value, expect_text,
    expect_key, expect_no_key, expect_sound, expect_no_sound, expect_window,
    // bench-only: narration for walk-throughs
    say,
};

enum class Button : uint32_t { left, right };

struct Command {
    CommandKind kind{};
    int line = 0;
    std::string name;                 // gauge, variable, named variable, expression, sound, narration,
                                      // the panel.cfg of `place panel FILE` (empty: the project's)
    std::vector<std::string> names;   // place
    std::string text;                 // expect text
    Number value;                     // the V of inputs and comparisons, rate, advance seconds
    Compare compare = Compare::equal;
    bool has_tolerance = false;
    double tolerance = 0.0;
    int64_t x = 0, y = 0;             // click, move, hold
    Button button = Button::left;
    int64_t count = 1;                // frame N, hold N, expect key ... count N
    bool has_count = false;
    uint32_t element = 0;             // element number along the chain
    uint32_t callback = 0;            // E.1, E.2
    uint32_t code = 0;                // token, key event, window
    bool has_code = true;             // false for a bare `expect no key`
    uint32_t param = 0;               // key parameter
    bool has_param = false;
    SoundCheck sound = SoundCheck::played;
    bool open = false;                // expect window W open
    std::string source;               // the line as written, for narration
};

struct ParseError {
    int line = 0;
    std::string message;
};

struct Scenario {
    std::vector<Command> commands;
    std::vector<ParseError> errors;
    bool not_text = false;   // a NUL byte, or most_parse_errors errors: no scenario at all, parsing stopped
};

// This many errors and a file is taken for no scenario at all.
constexpr std::size_t most_parse_errors = 10;
// The largest scenario or panel configuration the bench reads.
constexpr std::uintmax_t largest_text_file = std::uintmax_t{16} << 20;

// Reads a scenario or a panel configuration (`what` names it) whole. False,
// with one line in `error`, for a file that cannot be opened, that is no
// regular file (a directory, a device, a pipe), that is larger than
// largest_text_file or that holds a NUL byte: nothing of it is then used.
bool read_text_file(const std::string& path, const std::string& what, std::string& text, std::string& error);

Scenario parse_scenario(std::string_view text);

// Reads one number as the language writes them; false on anything else.
bool parse_number(std::string_view word, Number& number);

// Steps run the module; set-up commands must come before the first of them.
bool is_step(CommandKind kind);
// Commands that need the module loaded (every step, expectation and `var`).
bool needs_module(CommandKind kind);

const char* compare_symbol(Compare compare);
bool compare_holds(double actual, Compare compare, double expected, bool has_tolerance, double tolerance);

// A message cut in its middle when it runs long, so that a huge word of a bad
// line is not printed whole.
std::string shorten_message(std::string message);

// Shortest text that reads back as the same double.
std::string format_number(double value);
std::string format_hex(uint32_t value);

}  // namespace qerolint::bench
