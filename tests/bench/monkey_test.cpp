// The monkey and its pieces: the generator, the table of simulator commands,
// the gauge listing's names, and whole runs on the fixture module, whose
// probe gauge sends a key event no simulator knows and whose rogue gauge
// calls a host operation that does not exist.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "host/gauge_listing.h"
#include "host/monkey.h"
#include "host/runner.h"
#include "host/simulator_commands.h"

namespace qerolint::bench {
namespace {

TEST(MonkeyRandom, TheSameSeedGivesTheSameDrawsWithinTheirBounds) {
    MonkeyRandom a(42), b(42), c(43);
    bool low_seen = false, high_seen = false, differs = false;
    for (int i = 0; i < 2000; ++i) {
        const int64_t x = a.between(-3, 3);
        EXPECT_EQ(x, b.between(-3, 3));
        differs |= c.between(-3, 3) != x;
        ASSERT_GE(x, -3);
        ASSERT_LE(x, 3);
        low_seen |= x == -3;
        high_seen |= x == 3;
        const double u = a.unit();
        b.unit();
        c.unit();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
    }
    EXPECT_TRUE(low_seen && high_seen);
    EXPECT_TRUE(differs);
}

TEST(SimulatorCommands, KnowsTheCockpitsEventsTheirParametersAndWindows) {
    const SimulatorCommand* throttle = find_simulator_command(0x1011C);
    ASSERT_NE(throttle, nullptr);
    EXPECT_EQ(throttle->low, 0);
    EXPECT_EQ(throttle->high, 16384);
    EXPECT_NE(find_simulator_command(0x10020), nullptr);
    EXPECT_NE(find_simulator_command(0x10413), nullptr);   // the last one
    EXPECT_NE(find_simulator_command(0x10002), nullptr);   // the first one
    EXPECT_EQ(find_simulator_command(0x10001), nullptr);
    EXPECT_EQ(find_simulator_command(0), nullptr);
    ASSERT_NE(find_simulator_command(0x103CB), nullptr);
    EXPECT_TRUE(find_simulator_command(0x103CB)->window);
    EXPECT_TRUE(is_module_window(10030));
    EXPECT_TRUE(is_module_window(10520));
    EXPECT_FALSE(is_module_window(10035));
    EXPECT_FALSE(is_module_window(0));
}

TEST(GaugeListing, FunctionNamesReadAsTheGaugeCodeWritesThem) {
    const std::pair<const char*, const char*> cases[] = {
        {"int qerolint::switch_click<qerolint::master_sw_pos, (qerolint::(anonymous namespace)::._anon_1)2>"
         "(qerolint::Point const*, unsigned int)",
         "switch_click<master_sw_pos, 2>"},
        {"qerolint::(anonymous namespace)::press_reset(qerolint::Point const*, unsigned int)", "press_reset"},
        {"int qerolint::lamp_test<qerolint::(anonymous namespace)::test_latch>(qerolint::Point const*, unsigned int)",
         "lamp_test<test_latch>"},
        {"plain_c_name", "plain_c_name"},
    };
    for (const auto& [demangled, expected] : cases) EXPECT_EQ(short_function_name(demangled), expected) << demangled;
}

TEST(GaugeListing, ElementNamesSplitAsTheMacroWritesThem) {
    EXPECT_EQ(split_element_names("background, switch_off ,lamp"),
              (std::vector<std::string>{"background", "switch_off", "lamp"}));
    EXPECT_EQ(split_element_names(" background, lamp, "), (std::vector<std::string>{"background", "lamp"}));
    EXPECT_EQ(split_element_names("background"), (std::vector<std::string>{"background"}));
    EXPECT_TRUE(split_element_names("").empty());
}

struct MonkeyRun {
    std::string output;
    int exit_code;
};

MonkeyRun monkey(uint64_t seed, const std::string& directory, std::vector<std::string> place,
                 const std::string& module = FIXTURE_MODULE_PATH, uint64_t frames = 3000) {
    MonkeyOptions options;
    options.module_path = module;
    options.seed = seed;
    options.frames = frames;
    options.place = std::move(place);
    options.replay_directory = directory;
    std::ostringstream out;
    const int code = run_monkey(options, out);
    return {out.str(), code};
}

// The run's report without its timing.
std::string without_time(const std::string& output) {
    return std::regex_replace(output, std::regex(R"( \([0-9.]+ s\))"), "");
}

class MonkeyOnFixture : public testing::Test {
protected:
    void SetUp() override {
        // Tests run in parallel processes, whose fixtures may share an address.
        directory = std::filesystem::temp_directory_path() / ("qerolint-monkey-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(directory);
    }
    void TearDown() override { std::filesystem::remove_all(directory); }
    std::filesystem::path directory;
};

// The replay file the report names after a finding's message.
std::string replay_of(const std::string& output, const std::string& message) {
    std::smatch m;
    const std::regex special(R"([.^$|()\[\]{}*+?\\])");
    const std::string literal = std::regex_replace(message, special, R"(\$&)");
    const std::regex pattern(literal + R"([^\n]*\n\s*replay: qerolint-bench run (\S+))");
    return std::regex_search(output, m, pattern) ? m[1].str() : std::string();
}

TEST_F(MonkeyOnFixture, ReportsAnUnknownKeyEventWithAScenarioThatReplaysIt) {
    const MonkeyRun run = monkey(7, directory.string(), {"probe"});
    EXPECT_EQ(run.exit_code, exit_failed);
    EXPECT_NE(run.output.find("monkey: seed 7, 1 gauges placed"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("key event 0x10001 (parameter 1) is not a simulator command the cockpit sends"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("0x10001  "), std::string::npos) << "key events by event";

    // The replay ends on the expectation that fails.
    const std::string replay = replay_of(run.output, "not a simulator command");
    ASSERT_FALSE(replay.empty()) << run.output;
    std::ostringstream out;
    EXPECT_EQ(run_files({replay}, {FIXTURE_MODULE_PATH, nullptr}, out), exit_failed);
    EXPECT_NE(out.str().find("expected no key 0x10001, got it sent 1 times"), std::string::npos) << out.str();
}

TEST_F(MonkeyOnFixture, ReportsAHostCallThatMustNotBeMadeWithAScenarioThatReplaysIt) {
    const MonkeyRun run = monkey(7, directory.string(), {"rogue"});
    EXPECT_EQ(run.exit_code, exit_failed);
    const std::string replay = replay_of(run.output, "the module made a host call it should not: unexpected host call 12");
    ASSERT_FALSE(replay.empty()) << run.output;
    std::ostringstream out;
    EXPECT_EQ(run_files({replay}, {FIXTURE_MODULE_PATH, nullptr}, out), exit_failed);
    EXPECT_NE(out.str().find("unexpected host call 12"), std::string::npos) << out.str();
}

TEST_F(MonkeyOnFixture, CatchesWhatACarelessGaugeHandsOnFromTheHost) {
    const MonkeyRun run = monkey(5, directory.string(), {"probe"}, FIXTURE_CARELESS_MODULE_PATH, 20000);
    EXPECT_EQ(run.exit_code, exit_failed);
    const char* findings[] = {
        "key event 0x1011C (set engine 1 throttle) sent with parameter",
        "window 10035 switched: not one of the module's windows",
        "named variable \"fixture_careless\" written with ",
        "value callback of probe element 4 (moving image) returned nan",
        "the text of probe element 6 is not terminated inside its buffer of 16 bytes",
    };
    for (const char* finding : findings) {
        EXPECT_NE(run.output.find(finding), std::string::npos) << finding << "\n" << run.output;
        EXPECT_FALSE(replay_of(run.output, finding).empty()) << finding;
    }
    // An out-of-range parameter replays to the expectation that fails.
    const std::string replay = replay_of(run.output, "key event 0x1011C");
    std::ostringstream out;
    EXPECT_EQ(run_files({replay}, {FIXTURE_CARELESS_MODULE_PATH, nullptr}, out), exit_failed);
    EXPECT_NE(out.str().find("expected key 0x1011C"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("sent 0 times, got"), std::string::npos) << out.str();
}

TEST_F(MonkeyOnFixture, TheSameSeedRunsTheSameSteps) {
    const MonkeyRun first = monkey(11, directory.string(), {"probe"});
    const MonkeyRun second = monkey(11, directory.string(), {"probe"});
    EXPECT_EQ(without_time(first.output), without_time(second.output));
    const MonkeyRun other = monkey(12, directory.string(), {"probe"});
    EXPECT_NE(without_time(first.output), without_time(other.output));
}

TEST_F(MonkeyOnFixture, AQuietGaugeHasNoFinding) {
    const MonkeyRun run = monkey(3, directory.string(), {"bare_gauge"});
    EXPECT_EQ(run.exit_code, exit_passed) << run.output;
    EXPECT_NE(run.output.find("findings       none"), std::string::npos) << run.output;
}

TEST_F(MonkeyOnFixture, AnUnknownGaugeIsNotRun) {
    EXPECT_EQ(monkey(1, directory.string(), {"no_such_gauge"}).exit_code, exit_not_run);
}

}  // namespace
}  // namespace qerolint::bench
