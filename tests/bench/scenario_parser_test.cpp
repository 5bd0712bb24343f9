// The scenario language's reading: numbers, strings, comments, every command
// form and every error with its line.
#include <gtest/gtest.h>

#include <cmath>

#include "host/scenario.h"

namespace qerolint::bench {
namespace {

// Feeds written text through parse_number and parse_scenario and compares what comes back field by
// field. A Scenario carries two lists, commands and errors, and parsing goes on after a bad line,
// so one text can fill both. The tests index into these lists only after asserting their size.
// Most inputs sit in tables with one text and its expected outcome per row, while compare_holds,
// which decides an expectation, is checked on plain numbers. The tests share no state and can run
// in any order.
TEST(ScenarioNumbers, ReadsEveryWrittenForm) {
    struct Case {
        const char* text;
        double value;
        // Follows the way the number is written, not its value: "1e3" is exactly 1000 and still a
        // real, while "0x271" and "-0" are integers.
        bool is_integer;
    } cases[] = {
        {"25", 25, true},          {"-2.5", -2.5, false},         {"1e3", 1000, false},
        {"0x271", 0x271, true},    {"0X1033B", 0x1033B, true},    {"+7", 7, true},
        {"-0x10", -16, true},      {".5", 0.5, false},            {"1e-3", 0.001, false},
        {"2.5E+2", 250, false},    {"0", 0, true},                {"-0", 0, true},
        {"0xFFFFFFFF", 4294967295.0, true},
        {"99999999999999999999", 1e20, false},   // beyond int64: read as a real
    };
    for (const Case& c : cases) {
        // Adds the row's text to any failure below, since the value alone would not tell which
        // spelling broke.
        SCOPED_TRACE(c.text);
        Number number;
        ASSERT_TRUE(parse_number(c.text, number));
        // This is an exact comparison, so "0.001" written as "1e-3" must round to the very same
        // double as the compiler's literal.
        EXPECT_EQ(number.value, c.value);
        EXPECT_EQ(number.is_integer, c.is_integer);
        // The integer field is checked only when the flag is set. The integers in the table are
        // far below 2^53, so the cast to double loses nothing.
        if (c.is_integer) {
            EXPECT_EQ(static_cast<double>(number.integer), c.value);
        }
    }
    Number number;
    ASSERT_TRUE(parse_number("nan", number));
    // NaN is unequal even to itself, so EXPECT_EQ could not check this one.
    EXPECT_TRUE(std::isnan(number.value));
    ASSERT_TRUE(parse_number("-inf", number));
    EXPECT_EQ(number.value, -INFINITY);
}

// The near misses of the accepted forms. 0x8000000000000000 is 2^63, one past the largest int64,
// and hexadecimal does not fall back to a real as a long decimal does. "1e999" overflows a double
// and is refused rather than read as infinity, although "-inf" is a valid spelling and "infinity"
// is not.
TEST(ScenarioNumbers, RejectsAnythingElse) {
    for (const char* text : {"", "-", "abc", "0x", "0xG1", "1e", "--1", "+-1", "1.2.3", "12abc", "1e+", "0x8000000000000000",
                             "1e999", "1,5", "0b101", "x10", "1_000", "infinity"}) {
        Number number;
        EXPECT_FALSE(parse_number(text, number)) << text;
    }
}

TEST(ScenarioText, StringsEscapesCommentsAndBlankLines) {
    const Scenario s = parse_scenario(
        "# a comment line\n"
        "\n"
        "   \t  \n"
        "say \"a \\\"quoted\\\" word and a \\\\ backslash\"\n"
        "say \"# not a comment\"   # but this is\n"
        "  frame# a comment right after a word\r\n"
        "calc \"(A:Light cabin,bool)\" = 1\n"
        "say \"\"\n"
        "frame 3");   // no newline at the end
    // The message after << is evaluated only when the assertion fails, and then errors[0] exists.
    ASSERT_TRUE(s.errors.empty()) << s.errors[0].message;
    ASSERT_EQ(s.commands.size(), 6u);
    EXPECT_EQ(s.commands[0].line, 4);
    // Two layers of escaping are undone here: the compiler turns \\\" into \", and the scenario
    // parser turns that into a bare quote.
    EXPECT_EQ(s.commands[0].name, "a \"quoted\" word and a \\ backslash");
    EXPECT_EQ(s.commands[1].name, "# not a comment");
    EXPECT_EQ(s.commands[2].kind, CommandKind::frame);
    EXPECT_EQ(s.commands[2].line, 6);
    // A frame command without a number means one frame.
    EXPECT_EQ(s.commands[2].count, 1);
    // The source keeps the command as written, quotes included, but without its indentation, the
    // comment, the blanks before it or the carriage return of a Windows line end.
    EXPECT_EQ(s.commands[1].source, "say \"# not a comment\"");
    EXPECT_EQ(s.commands[2].source, "frame");
    // Quotes keep an expression with spaces and commas together as one name; the "= 1" after it is
    // not part of it.
    EXPECT_EQ(s.commands[3].name, "(A:Light cabin,bool)");
    // An empty string is a valid text, different from a missing one, which is an error.
    EXPECT_EQ(s.commands[4].name, "");
    EXPECT_EQ(s.commands[5].count, 3);
    EXPECT_EQ(s.commands[5].line, 9);
}

// The number at the end of each input line is the command's index in the list, so its line in the
// scenario is that index plus one. The place and rate lines come first because var starts the
// module and set-up commands are refused after that.
TEST(ScenarioText, EveryCommandForm) {
    const Scenario s = parse_scenario(
        "place elec_mas_sw fffu_1 fffu_1\n"                       // 0
        "rate 30\n"                                              // 1
        "token 0x117 = 1\n"                                      // 2
        "named \"Turbine_N1_1\" = -2.5\n"                        // 3
        "var master_sw_pos = 2\n"                                // 4
        "advance 1.5\n"                                          // 5
        "click elec_mas_sw 10 20 right\n"                        // 6
        "move panel_overview -3 7\n"                             // 7
        "hold setalt 1 2 5\n"                                    // 8
        "stop\n"                                                 // 9
        "expect named \"X\" != 3 0.5\n"                          // 10
        "expect hidden fdadi 12\n"                               // 11
        "expect value hsi 4.2 >= -1\n"                           // 12
        "expect text radios_com1 5 \"118.50\"\n"                 // 13
        "expect key 0x103CA 10090 count 2\n"                     // 14
        "expect key 0x100b4 -5\n"                                // 15
        "expect key 0x10010 count 0\n"                           // 16
        "expect no key 0x10010\n"                                // 17
        "expect no key\n"                                        // 18
        "expect sound CLICK not played\n"                        // 19
        "expect sound \"HI\" volume -2600\n"                     // 20
        "expect no sound\n"                                      // 21
        "expect window 10520 closed\n");                         // 22
    ASSERT_TRUE(s.errors.empty()) << s.errors[0].line << ": " << s.errors[0].message;
    ASSERT_EQ(s.commands.size(), 23u);
    const auto& c = s.commands;
    // Names keep their order and repeats: fffu_1 is given twice and must appear twice.
    EXPECT_EQ(c[0].names, (std::vector<std::string>{"elec_mas_sw", "fffu_1", "fffu_1"}));
    EXPECT_EQ(c[1].value.value, 30);
    EXPECT_EQ(c[2].code, 0x117u);
    EXPECT_EQ(c[3].value.value, -2.5);
    EXPECT_EQ(c[4].kind, CommandKind::var);
    EXPECT_EQ(c[4].value.integer, 2);
    EXPECT_EQ(c[5].value.value, 1.5);
    EXPECT_EQ(c[6].button, Button::right);
    EXPECT_EQ(c[6].x, 10);
    // Pixels may be negative, so a move can point outside the gauge.
    EXPECT_EQ(c[7].x, -3);
    // The last of the three numbers is the frames held; the first two are the pixel.
    EXPECT_EQ(c[8].count, 5);
    // A second number after the compared value is the tolerance, here 3 with 0.5. The flag records
    // that one was written.
    EXPECT_TRUE(c[10].has_tolerance);
    EXPECT_EQ(c[10].compare, Compare::not_equal);
    EXPECT_EQ(c[11].element, 12u);
    // "4.2" is not read as a real here: the part before the dot is the element and the part after
    // it the callback.
    EXPECT_EQ(c[12].element, 4u);
    EXPECT_EQ(c[12].callback, 2u);
    EXPECT_EQ(c[12].compare, Compare::greater_equal);
    EXPECT_EQ(c[13].text, "118.50");
    // The parameter and the count are both optional, so each has its own flag. With "10090 count
    // 2" both are present.
    EXPECT_TRUE(c[14].has_param && c[14].has_count);
    EXPECT_EQ(c[14].count, 2);
    // Parameters are held as 32 unsigned bits, so -5 wraps to 0xFFFFFFFB, which is 4294967291.
    EXPECT_EQ(c[15].param, static_cast<uint32_t>(-5));
    // The word count straight after the key is not taken for a parameter, so "count 0" leaves the
    // parameter unset.
    EXPECT_FALSE(c[16].has_param);
    EXPECT_EQ(c[16].count, 0);
    EXPECT_EQ(c[17].kind, CommandKind::expect_no_key);
    EXPECT_TRUE(c[17].has_code);
    // Without a code the expectation covers no particular key, and has_code is what tells the two
    // forms apart.
    EXPECT_FALSE(c[18].has_code);
    // "not played" is two words in the text but a single check in the command.
    EXPECT_EQ(c[19].sound, SoundCheck::not_played);
    EXPECT_EQ(c[20].name, "HI");
    EXPECT_EQ(c[20].value.value, -2600);
    EXPECT_EQ(c[21].kind, CommandKind::expect_no_sound);
    EXPECT_FALSE(c[22].open);
}

TEST(ScenarioText, EveryErrorNamesItsLine) {
    struct Case {
        const char* line;
        // Compared in full, so changing the wording of an error in the parser means changing its
        // row here too.
        const char* message;
    } cases[] = {
        {"bogus 1", "unknown command 'bogus'"},
        {"say \"open", "unterminated string"},
        {"say \"a\\n\"", "unknown escape \\n in a string (only \\\" and \\\\)"},
        {"say \"a\"b", "a string must be followed by a space"},
        {"say a\"b\"", "unexpected quote inside 'a'"},
        {"say hello", "expected the text to say in double quotes, got 'hello'"},
        {"say", "missing the text to say"},
        {"frame 2 3", "unexpected '3' at the end of the command"},
        {"frame 0", "the frame count 0 is out of range (1 to 2147483647)"},
        {"frame 1.5", "expected an integer for the frame count, got '1.5'"},
        {"frame x", "bad number 'x' for the frame count"},
        {"rate 0", "the frame rate must be a positive number of frames per second"},
        {"advance -1", "the seconds to advance must be zero or more"},
        {"token 0x1 1", "expected '=', got '1'"},
        {"token -1 = 1", "the token number -1 is out of range (0 to 4294967295)"},
        {"token 0x117 = one", "bad number 'one' for the value"},
        {"var = 1", "missing a module variable name before '='"},
        {"var \"x\" = 1", "expected a module variable name, got a string"},
        {"named x = 1", "expected the named variable in double quotes, got 'x'"},
        {"calc \"E\" =", "missing the value"},
        {"place", "missing gauge names after 'place' (or 'place all')"},
        {"place all ias", "unexpected 'ias' at the end of the command"},
        {"click ias 1", "missing the y pixel"},
        {"click ias 1 2 left", "expected 'right', got 'left'"},
        {"hold ias 1 2", "missing the number of frames held"},
        {"expect", "missing what to expect"},
        {"expect thing", "unknown expectation 'thing' (var, named, shown, hidden, value, text, key, no key, sound, no sound, window)"},
        {"expect var x = 1", "expected a comparison (==, !=, <, <=, >, >=), got '='"},
        {"expect var x < 1 0.5", "a tolerance goes only with == or !="},
        {"expect var x == 1 -0.5", "the tolerance must be zero or more"},
        {"expect var x == 1 0.5 2", "unexpected '2' at the end of the command"},
        {"expect shown ias 1.1", "bad element '1.1': write its number along the chain"},
        {"expect value ias 1.3 == 0", "bad element '1.3': write E, E.1 or E.2"},
        {"expect value ias -1 == 0", "bad element '-1': write E, E.1 or E.2"},
        {"expect text ias 2 hello", "expected the expected text in double quotes, got 'hello'"},
        {"expect key", "missing the key event"},
        {"expect key 0x10001 1 count", "missing the count"},
        {"expect key 0x10001 count -1", "the count -1 is out of range (0 to 2147483647)"},
        {"expect no thing", "expected 'key' or 'sound' after 'expect no', got 'thing'"},
        {"expect sound CLICK", "missing played, not played, looping, silent or volume V"},
        {"expect sound CLICK loud", "expected played, not played, looping, silent or volume V, got 'loud'"},
        {"expect sound CLICK not looping", "expected 'played', got 'looping'"},
        {"expect window 10090 shut", "expected open or closed, got 'shut'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // The first piece is made a std::string because two character pointers cannot be added.
        const Scenario s = parse_scenario(std::string("# line 1\n\n") + c.line + "\nframe\n");
        // Stops the test at the first row with another number of errors, because the next lines
        // read errors[0].
        ASSERT_EQ(s.errors.size(), 1u);
        EXPECT_EQ(s.errors[0].line, 3);
        EXPECT_EQ(s.errors[0].message, c.message);
    }
}

// A bad line of megabytes is named, not printed whole.
TEST(ScenarioText, AHugeBadWordIsCutInItsMiddle) {
    // Long enough that a message quoting it whole would be useless.
    const std::string word(1'000'000, 'x');
    const Scenario s = parse_scenario("frame " + word + "9\nbogus" + word + "\n");
    ASSERT_EQ(s.errors.size(), 2u);
    // A long message keeps its first 160 bytes and its last 60. The opening "bad number '" is 12
    // bytes, leaving room for 148 x's; "9' for the frame count" is 22, leaving room for 38.
    EXPECT_EQ(s.errors[0].message, "bad number '" + std::string(148, 'x') + " ... " + std::string(38, 'x') +
                                       "9' for the frame count");
    // rfind with position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(s.errors[1].message.rfind("unknown command 'bogusxxx", 0), 0u);
    // 160 bytes, 5 for " ... " and 60 more.
    EXPECT_EQ(s.errors[1].message.size(), 225u);
    // Never inside a character: each "é" is two bytes, starting at odd offsets here.
    std::string text = "a";
    for (int i = 0; i < 200; ++i) text += "\xC3\xA9";
    text += "b";
    // The text is 402 bytes. A cut after 160 would split the character at 159, so the head ends at
    // 159; the last 60 bytes would begin at 342, inside the character at 341, so the tail begins
    // at 341 and has 61 bytes.
    EXPECT_EQ(shorten_message(text), text.substr(0, 159) + " ... " + text.substr(341));
}

TEST(ScenarioText, SetUpAfterTheModuleStartedIsAnError) {
    const Scenario s = parse_scenario(
        "rate 20\n"
        "token 0x1 = 5\n"        // inputs do not start the module
        "var x = 1\n"            // this does
        "place all\n"
        "rate 10\n"
        "start\n");
    ASSERT_EQ(s.errors.size(), 3u);
    EXPECT_EQ(s.errors[0].line, 4);
    EXPECT_EQ(s.errors[0].message, "'place' must come before the module starts (line 3 started it)");
    EXPECT_EQ(s.errors[1].line, 5);
    EXPECT_EQ(s.errors[2].message, "'start' must come before the module starts (line 3 started it)");
}

// Good lines between the bad ones neither stop the reading nor shift the reported numbers.
TEST(ScenarioText, ReportsEveryBadLineNotJustTheFirst) {
    const Scenario s = parse_scenario("frame\nbogus\nframe\nexpect var x ~ 1\n");
    ASSERT_EQ(s.errors.size(), 2u);
    EXPECT_EQ(s.errors[0].line, 2);
    EXPECT_EQ(s.errors[1].line, 4);
}

// Without a tolerance the comparison is exact, so 2.0001 is not equal to 2. With one, not_equal is
// the opposite of equal: 1.95 lies within 0.1 of 2, so "not equal" fails. The row with 2.1 fails
// as equal because in doubles 2.1 - 2 comes out slightly above 0.1. NaN is equal to nothing, not
// even with a tolerance of 1e9, and so not_equal holds for it.
TEST(ScenarioCompare, OperatorsAndTolerances) {
    struct Case {
        double actual;
        Compare compare;
        double expected;
        bool has_tolerance;
        double tolerance;
        bool holds;
    } cases[] = {
        {2, Compare::equal, 2, false, 0, true},          {2.0001, Compare::equal, 2, false, 0, false},
        {2.05, Compare::equal, 2, true, 0.1, true},      {2.1, Compare::equal, 2, true, 0.1, false},
        {1.95, Compare::not_equal, 2, true, 0.1, false}, {2.5, Compare::not_equal, 2, true, 0.1, true},
        {1, Compare::less, 2, false, 0, true},           {2, Compare::less, 2, false, 0, false},
        {2, Compare::less_equal, 2, false, 0, true},     {3, Compare::greater, 2, false, 0, true},
        {2, Compare::greater, 2, false, 0, false},       {2, Compare::greater_equal, 2, false, 0, true},
        {NAN, Compare::equal, 0, true, 1e9, false},      {NAN, Compare::not_equal, 0, false, 0, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(compare_holds(c.actual, c.compare, c.expected, c.has_tolerance, c.tolerance), c.holds)
            << c.actual << " " << compare_symbol(c.compare) << " " << c.expected;
}

TEST(ScenarioText, PanelPlacingAndTheAircraft) {
    const Scenario s = parse_scenario(
        "place panel\n"
        "place panel my/panel.cfg\n"
        "place panel \"with space/panel.cfg\"\n"
        "aircraft\n"
        "frame\n"
        "aircraft\n"
        "place panel other.cfg\n"
        "place panel a b\n");
    // Only a lower bound, so the test does not settle whether commands refused for their order
    // stay in the list.
    ASSERT_GE(s.commands.size(), 5u);
    EXPECT_EQ(s.commands[0].kind, CommandKind::place_panel);
    // An empty name marks a panel placed without a path.
    EXPECT_EQ(s.commands[0].name, "");
    EXPECT_EQ(s.commands[1].name, "my/panel.cfg");
    EXPECT_EQ(s.commands[2].name, "with space/panel.cfg");
    EXPECT_EQ(s.commands[3].kind, CommandKind::aircraft);
    ASSERT_EQ(s.errors.size(), 3u);
    EXPECT_EQ(s.errors[0].message, "'aircraft' must come before the module starts (line 5 started it)");
    EXPECT_EQ(s.errors[1].message, "'place' must come before the module starts (line 5 started it)");
    // The last line is both late and malformed, yet gives one error, the one about its form.
    EXPECT_EQ(s.errors[2].message, "unexpected 'b' at the end of the command");
}

}  // namespace
}  // namespace qerolint::bench
