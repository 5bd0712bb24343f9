/*
 * Drives a loaded gauge module with randomly drawn clicks, host values, clock jumps and frames,
 * and collects what it does that breaks a rule. run_monkey loads the module, resolves the gauge
 * names and hands a Host to a Monkey, whose run() starts the host, repeats step() until the frame
 * budget or time limit is reached, and stops it. A step writes its scenario line to script_ before
 * acting on the host; then learn() picks up new things to set and check() turns the step's log
 * into findings. Replays are written from script_, so it has to match what was done, in order. The
 * crash handlers find the running Monkey through dying_monkey.
 */
#include "host/monkey.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <limits>
#include <map>
#include <random>
#include <set>
#include <string_view>

#include "host/runner.h"
#include "host/scenario.h"
#include "host/simulator_commands.h"
#include "host/stand_in.h"

#if defined(__SANITIZE_ADDRESS__)
// GCC announces AddressSanitizer with this macro, Clang through __has_feature. The feature test
// below has its own nested #if because a preprocessor without __has_feature could not parse the
// call.
#define QEROLINT_MONKEY_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QEROLINT_MONKEY_SANITIZED 1
#endif
#endif
#if defined(QEROLINT_MONKEY_SANITIZED)
#include <sanitizer/common_interface_defs.h>
#endif

namespace qerolint::bench {

// The state moves on by an odd constant, so it passes through all 2^64 values before it repeats,
// and the shifts and multiplications scramble a copy of it. Changing any constant here changes
// what an old seed runs.
uint64_t MonkeyRandom::next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// A bound of 0 would divide by zero, so callers that pass a container's size test for empty first.
uint64_t MonkeyRandom::below(uint64_t bound) { return next() % bound; }

// Needs low <= high. between(-20, 600) has 621 possible results: below(621) gives 0 to 620, which
// is added to -20.
int64_t MonkeyRandom::between(int64_t low, int64_t high) {
    return low + static_cast<int64_t>(below(static_cast<uint64_t>(high - low) + 1));
}

// Keeps the top 53 bits, as many as a double holds exactly. The largest result is 1 - 2^-53, so
// chance(1.0) is true on every draw.
double MonkeyRandom::unit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

// The clock is mixed in so that the seed still varies where random_device yields a fixed sequence.
// run() prints the seed, which lets the run be repeated.
uint64_t draw_monkey_seed() {
    std::random_device device;
    const auto now = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    // Kept below 2^32 so that it is short to type back.
    return ((static_cast<uint64_t>(device()) << 7) ^ now) & 0xFFFFFFFFull;
}

namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// What a misbehaving host may hand over.
constexpr double extreme_values[] = {
    0.0, -0.0, 1.0, -1.0, nan, inf, -inf, 1e30, -1e30,
    2147483648.0, 4294967296.0, 2147483647.0, -2147483648.0, -2147483649.0, 4294967295.0,
    9223372036854775808.0, -9223372036854775808.0, 1.8446744073709552e19,
    127.0, 128.0, 255.0, 256.0, -128.0, -129.0, 32767.0, 32768.0, 65535.0, 65536.0, -32768.0, -32769.0,
    std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest(),
    std::numeric_limits<double>::denorm_min(),
};

// What a flying aircraft hands over: speeds, percentages, pressures, positions.
constexpr double ordinary_values[] = {0.5,  2.0,   5.0,   10.0,   12.0,   20.0,   25.0,    40.0,    50.0,
                                      60.0, 80.0,  90.0,  100.0,  150.0,  200.0,  250.0,   360.0,   950.0,
                                      1013, 1751,  2000,  3000.0, 5000.0, 8000.0, 16383.0, 16384.0, 35000.0};

// Both zeros compare equal to 0.0, so the sign bit has to tell them apart; extreme_values holds
// -0.0, so the case does come up.
std::string number_text(double value) {
    // "-0" would read back as the integer 0.
    if (value == 0.0 && std::signbit(value)) return "-0.0";
    return format_number(value);
}

// Quotes and backslashes get a backslash in front, so a"b becomes "a\"b" and the closing quote
// stays unambiguous in the scenario line.
std::string quoted_text(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

// One distinct problem. Step, line and replay belong to its first occurrence; later ones only
// raise the count.
struct Finding {
    std::string message;
    uint64_t step = 0;
    std::string line;
    std::string replay;
    uint64_t times = 0;
};

class Monkey;
// Signal and sanitizer callbacks take no context argument, so they reach the monkey through this
// pointer. It is set from just before the start step until the stop step has been checked, and
// null otherwise.
Monkey* dying_monkey = nullptr;

// Keeps references to the host, the options and the output stream, so all three must outlive it.
class Monkey {
public:
    Monkey(Host& host, const MonkeyOptions& options, std::ostream& out)
        : host_(host), options_(options), out_(out), random_(options.seed) {}

    int run();
    void write_replay_on_crash(const char* why);

private:
    // One step: the scenario line is kept before the step runs, so that a
    // crash inside it still leaves a replay.
    void step();
    void run_line(std::string line);
    void click_step();
    void point_on(int gauge, int32_t& x, int32_t& y);
    void token_step();
    void clock_step();
    void named_step();
    void calc_step();
    void frames_step();
    double host_value();
    void learn();
    void check();
    void found(const std::string& key, const std::string& message, const std::string& expectation = {});
    std::string write_replay(const std::string& what, const std::string& expectation);
    void report(double seconds);

    Host& host_;
    const MonkeyOptions& options_;
    std::ostream& out_;
    MonkeyRandom random_;

    // Opens with the seed comment and the place line, which are not counted as steps. It is kept
    // whole because a replay has to rebuild the state from the start.
    std::vector<std::string> script_;   // the scenario lines of the run so far
    uint64_t steps_ = 0;
    // Counts frames from frame steps and held presses. Clicks, moves and value changes add nothing
    // to it, so they do not use up the frame budget.
    uint64_t frames_ = 0;
    uint64_t left_clicks_ = 0, right_clicks_ = 0, holds_ = 0, moves_ = 0;
    uint64_t token_sets_ = 0, named_sets_ = 0, calc_sets_ = 0, clock_jumps_ = 0;
    std::map<uint32_t, uint64_t> keys_;

    // What the module asked the host for so far, in the order it first asked.
    std::vector<uint32_t> tokens_;
    // Tells whether a token is already in tokens_. The vector beside it allows drawing by index.
    std::set<uint32_t> token_set_;
    std::vector<std::string> expressions_;
    // The transparent comparison lets learn() look up a string_view without building a string for
    // each call in the log.
    std::set<std::string, std::less<>> expression_set_;

    // Maps a finding's key to its position in findings_, so entries there must not be removed or
    // reordered during the run.
    std::map<std::string, std::size_t> finding_index_;
    std::vector<Finding> findings_;
};

// Only records and counts the line; the caller performs the action right after.
void Monkey::run_line(std::string line) {
    script_.push_back(std::move(line));
    ++steps_;
}

// The budget is tested between steps, so a run can overshoot it: at 99999 of 100000 frames, a last
// step of 300 frames ends at 100299.
int Monkey::run() {
    const Module& module = host_.module();
    script_.push_back("# qerolint-bench monkey --seed " + std::to_string(options_.seed));
    // The replay has to place the same gauges as this run. With no names given, run_monkey leaves
    // the host's own placement alone, and "place all" stands for that.
    if (options_.place.empty()) {
        script_.emplace_back("place all");
    } else {
        std::string line = "place";
        for (const std::string& name : options_.place) line += " " + name;
        script_.push_back(line);
    }
    out_ << "monkey: seed " << options_.seed << ", " << host_.placement().size() << " gauges placed, "
         << options_.frames << " frames\n"
         << std::flush;

    host_.check_values(true);
    // Set before the start step so that a crash during start-up leaves a replay too.
    dying_monkey = this;
    const auto began = std::chrono::steady_clock::now();
    run_line("start");
    host_.begin_step();
    host_.start();
    host_.end_step();
    // The start step already shows which tokens and expressions the module reads; until some are
    // known, the steps that set them run frames instead.
    learn();
    check();

    // Progress is printed only for runs of 50000 frames or more, so a tenth is then at least 5000,
    // and a step of at most 300 frames cannot pass two marks at once.
    const uint64_t tenth = options_.frames / 10;
    uint64_t next_progress = tenth;
    bool out_of_time = false;
    while (frames_ < options_.frames) {
        // The clock is read once in 64 steps. A step adds exactly one to steps_, so no multiple of
        // 64 is skipped. The test draws no random number, so a time limit does not alter the
        // sequence of steps.
        if (options_.max_seconds > 0.0 && (steps_ & 63) == 0 &&
            std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count() > options_.max_seconds) {
            out_of_time = true;
            break;
        }
        step();
        if (options_.frames >= 50000 && frames_ >= next_progress && frames_ < options_.frames) {
            out_ << "monkey: " << frames_ << " of " << options_.frames << " frames, " << steps_ << " steps, "
                 << findings_.size() << " findings\n"
                 << std::flush;
            next_progress += tenth;
        }
    }
    if (out_of_time)
        out_ << "monkey: the time limit of " << format_number(options_.max_seconds) << " s ends the run after "
             << frames_ << " of " << options_.frames << " frames\n";
    // Stopping is recorded and checked like any other step, but learn() is left out because
    // nothing more will be drawn.
    run_line("stop");
    host_.begin_step();
    host_.stop();
    host_.end_step();
    check();
    // Cleared after the last module call of the run, so a later crash is not reported as a step of
    // it.
    dying_monkey = nullptr;
    (void)module;
    report(std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
    return findings_.empty() ? exit_passed : exit_failed;
}

// Out of 100 draws, 25 go to clicks, 20 to tokens, 5 to named variables, 3 to calculator results,
// 5 to the clocks and 42 to frames. A pick of 52, for example, reaches calc_step. begin_step and
// end_step bracket the action, and learn() and check() read the log afterwards.
void Monkey::step() {
    host_.begin_step();
    const uint64_t pick = random_.below(100);
    if (pick < 25) click_step();
    else if (pick < 45) token_step();
    else if (pick < 50) named_step();
    else if (pick < 53) calc_step();
    else if (pick < 58) clock_step();
    else frames_step();
    host_.end_step();
    learn();
    check();
}

// A point inside one of the gauge's clickable areas, or just outside it.
void Monkey::point_on(int gauge, int32_t& x, int32_t& y) {
    const std::vector<MouseArea*>& areas = host_.module().gauges()[gauge].areas;
    std::vector<const MouseArea*> clickable;
    for (const MouseArea* area : areas)
        if (area->kind == area_clickable) clickable.push_back(area);
    // A gauge with nothing clickable gets a point from -20 to 600 on both axes. The others get one
    // in about a twentieth of the draws, which also reaches the space between areas.
    if (clickable.empty() || random_.chance(0.05)) {
        x = static_cast<int32_t>(random_.between(-20, 600));
        y = static_cast<int32_t>(random_.between(-20, 600));
        return;
    }
    const MouseArea& area = *clickable[random_.below(clickable.size())];
    // A width or height of zero or less counts as 1, so that between(0, width - 1) has a valid
    // range. The 64-bit type keeps the edge sums below from overflowing.
    const int64_t width = std::max<int64_t>(area.width, 1), height = std::max<int64_t>(area.height, 1);
    int64_t px = area.x + random_.between(0, width - 1);
    int64_t py = area.y + random_.between(0, height - 1);
    // A quarter of these points move one coordinate just past an edge while the other stays
    // inside. An area at x 10 with width 30 covers 10 to 39, so the points beside it are 9 and 40.
    if (random_.chance(0.25)) {
        switch (random_.below(4)) {
            case 0: px = int64_t{area.x} - 1; break;
            case 1: px = int64_t{area.x} + width; break;
            case 2: py = int64_t{area.y} - 1; break;
            default: py = int64_t{area.y} + height; break;
        }
    }
    // Area positions come from the module and may be far out; the clamp keeps the cast to 32 bits
    // in range.
    x = static_cast<int32_t>(std::clamp<int64_t>(px, -100000, 100000));
    y = static_cast<int32_t>(std::clamp<int64_t>(py, -100000, 100000));
}

// Of 100 draws, 55 are left clicks, 15 right clicks, 15 mouse moves and 15 held presses. The name
// and coordinates in the scenario line are the ones passed to press().
void Monkey::click_step() {
    const std::vector<int>& placement = host_.placement();
    if (placement.empty()) return frames_step();
    const int gauge = placement[random_.below(placement.size())];
    const std::string& name = host_.module().gauges()[gauge].short_name;
    int32_t x = 0, y = 0;
    point_on(gauge, x, y);
    const std::string where = name + " " + std::to_string(x) + " " + std::to_string(y);
    const uint64_t kind = random_.below(100);
    if (kind < 55) {
        run_line("click " + where);
        ++left_clicks_;
        host_.press(gauge, x, y, mouse_left, mouse_left);
    } else if (kind < 70) {
        run_line("click " + where + " right");
        ++right_clicks_;
        host_.press(gauge, x, y, mouse_right, mouse_right);
    } else if (kind < 85) {
        run_line("move " + where);
        ++moves_;
        host_.press(gauge, x, y, mouse_move, mouse_move);
    } else {
        const int64_t frames = random_.between(2, 40);
        run_line("hold " + where + " " + std::to_string(frames));
        ++holds_;
        // The first press carries the left button code and later ones the repeat code, with a
        // frame after each. A hold of 3 frames sends left, repeat, repeat.
        for (int64_t i = 0; i < frames; ++i) {
            host_.press(gauge, x, y, mouse_left, i == 0 ? mouse_left : mouse_left_repeat);
            host_.run_frame();
        }
        frames_ += static_cast<uint64_t>(frames);
    }
}

// About 35% of values are extreme and 35% ordinary. The rest lie between -2000.00 and 40000.99 in
// steps of a hundredth, so fractions are covered as well.
double Monkey::host_value() {
    const double kind = random_.unit();
    if (kind < 0.35) return extreme_values[random_.below(std::size(extreme_values))];
    if (kind < 0.7) return ordinary_values[random_.below(std::size(ordinary_values))];
    // Any value of an ordinary size, with a fraction.
    return static_cast<double>(random_.between(-2000, 40000)) + static_cast<double>(random_.below(100)) / 100.0;
}

// Draws among the tokens the module has read so far, since setting one it does not ask for would
// test little.
void Monkey::token_step() {
    if (tokens_.empty()) return frames_step();
    const uint32_t token = tokens_[random_.below(tokens_.size())];
    const double value = host_value();
    run_line("token " + format_hex(token) + " = " + number_text(value));
    ++token_sets_;
    host_.set_token(token, value);
}

// The tick counter or the simulation time jumps, forwards or backwards; now
// and then it is handed something no clock reads.
void Monkey::clock_step() {
    const bool tick = random_.chance(0.5);
    const uint32_t token = tick ? token_tick_counter : token_simulation_time;
    double value = 0.0;
    if (random_.chance(0.1)) {
        value = extreme_values[random_.below(std::size(extreme_values))];
    } else {
        const double now = tick ? host_.tick_counter() : host_.simulation_time();
        // After an extreme value the clock may be NaN, infinite or so large that a jump is lost in
        // rounding: 1e30 + 100 is still 1e30. Counting from 0 again lets the clock move once more.
        const double base = std::isfinite(now) && std::fabs(now) < 1e12 ? now : 0.0;
        constexpr double scales[] = {1.0, 18.0, 100.0, 1000.0, 100000.0};
        // Jumps range from 1 up to 100000 * 100, or ten million. Six in ten go forwards; a
        // backward one may take the clock below zero.
        const double jump = scales[random_.below(std::size(scales))] * static_cast<double>(random_.between(1, 100));
        value = random_.chance(0.6) ? base + jump : base - jump;
    }
    run_line("token " + format_hex(token) + " = " + number_text(value));
    ++clock_jumps_;
    host_.set_token(token, value);
}

// The names come from the host's own list, not from learn().
void Monkey::named_step() {
    const std::deque<std::string>& names = host_.named_variables();
    if (names.empty()) return frames_step();
    const std::string name = names[random_.below(names.size())];
    const double value = host_value();
    run_line("named " + quoted_text(name) + " = " + number_text(value));
    ++named_sets_;
    host_.set_named(name, value);
}

void Monkey::calc_step() {
    if (expressions_.empty()) return frames_step();
    // The reference stays valid through the step, because expressions_ grows only in learn(),
    // which runs afterwards.
    const std::string& expression = expressions_[random_.below(expressions_.size())];
    const double value = host_value();
    run_line("calc " + quoted_text(expression) + " = " + number_text(value));
    ++calc_sets_;
    host_.set_calculator(expression, value);
}

// One step in ten runs a long stretch of 50 to 300 frames, the others 1 to 20, about 27 on
// average. Other steps fall back to this one when they have nothing to act on.
void Monkey::frames_step() {
    const int64_t frames = random_.chance(0.1) ? random_.between(50, 300) : random_.between(1, 20);
    run_line(frames == 1 ? std::string("frame") : "frame " + std::to_string(frames));
    for (int64_t i = 0; i < frames; ++i) host_.run_frame();
    frames_ += static_cast<uint64_t>(frames);
}

// The tokens and expressions the module reads become what the monkey sets.
void Monkey::learn() {
    // The log holds these calls because run_monkey turned on their recording; without that, the
    // token and calculator steps would run frames for the whole run.
    for (const HostCall& call : host_.log().host_calls) {
        if (call.position == host_read_token_var) {
            // The two clocks are left to clock_step, which jumps relative to their current
            // reading; token_step would overwrite them with unrelated values.
            if (call.argument == token_tick_counter || call.argument == token_simulation_time) continue;
            if (token_set_.insert(call.argument).second) tokens_.push_back(call.argument);
        } else if (call.position == host_exec_calculator && call.pointer != nullptr) {
            const std::string_view expression(static_cast<const char*>(call.pointer));
            if (expression_set_.find(expression) == expression_set_.end()) {
                // Both containers take their own copy of the text, so it no longer depends on the
                // module's pointer.
                expression_set_.emplace(expression);
                expressions_.emplace_back(expression);
            }
        }
    }
}

// Applies the rules to the log of the step just ended. The first argument of found() decides what
// counts as the same problem, and the optional third becomes the last line of the replay.
void Monkey::check() {
    const StepLog& log = host_.log();
    const Module& module = host_.module();
    for (const KeyEvent& key : log.keys) {
        ++keys_[key.event];
        const std::string event = format_hex(key.event);
        // Read as signed so that it compares with the command's limits: 4294967295 counts as -1.
        const auto param = static_cast<int32_t>(key.param);
        const SimulatorCommand* command = find_simulator_command(key.event);
        if (command == nullptr) {
            found("key " + event, "key event " + event + " (parameter " + std::to_string(param) +
                                      ") is not a simulator command the cockpit sends",
                  "expect no key " + event);
        } else if (command->window) {
            // For a window command the parameter is a window number, so it is looked up among the
            // module's windows and not compared with a range.
            if (!is_module_window(key.param))
                found("key window " + event, "key event " + event + " (" + command->meaning + ") names window " +
                                                 std::to_string(key.param) + ", not one of the module's windows",
                      "expect key " + event + " " + std::to_string(param) + " count 0");
        } else if (param < command->low || param > command->high) {
            // The key leaves the parameter out, so a second bad value for the same event counts as
            // a repeat, while the message keeps the first one.
            found("key parameter " + event,
                  "key event " + event + " (" + command->meaning + ") sent with parameter " + std::to_string(param) +
                      ", outside " + std::to_string(command->low) + ".." + std::to_string(command->high),
                  "expect key " + event + " " + std::to_string(param) + " count 0");
        }
    }
    for (const WindowChange& change : log.windows)
        if (!is_module_window(change.window))
            found("window " + std::to_string(change.window),
                  "window " + std::to_string(change.window) + " switched: not one of the module's windows");
    for (const NamedWrite& write : log.named_writes)
        if (!std::isfinite(write.value))
            found("named " + std::string(write.name), "named variable \"" + std::string(write.name) +
                                                          "\" written with " + format_number(write.value));
    for (const BadValue& bad : log.bad_values) {
        const GaugeInfo& gauge = module.gauges()[bad.gauge];
        // The callback number is added only when it is not 0: element 4 reads "element 4" for
        // callback 0 and "element 4.2" for callback 2.
        std::string element = gauge.short_name + " element " + std::to_string(bad.element);
        // Appended piece by piece: GCC 12 warns wrongly (-Wrestrict) on "literal" + a temporary string.
        if (bad.callback != 0) element.append(".").append(std::to_string(bad.callback));
        if (bad.unterminated_text)
            found("text " + element, "the text of " + element + " is not terminated inside its buffer of " +
                                         std::to_string(text_buffer_size(*gauge.elements[bad.element])) + " bytes");
        else
            found("value " + element, "value callback of " + element + " (" +
                                          element_kind_name(gauge.elements[bad.element]->header.kind) + ") returned " +
                                          format_number(bad.value));
    }
    // The fault text itself is the key, so faults with different wording are separate findings.
    for (const std::string& fault : log.faults) found("host " + fault, "the module made a host call it should not: " + fault);
}

// The index stored for a new key is the current size of findings_, which is where push_back puts
// the finding at the end. Nothing may be added to findings_ in between. A known key returns early,
// without a new replay or message.
void Monkey::found(const std::string& key, const std::string& message, const std::string& expectation) {
    const auto [at, added] = finding_index_.emplace(key, findings_.size());
    if (!added) {
        ++findings_[at->second].times;
        return;
    }
    Finding finding;
    finding.message = message;
    finding.step = steps_;
    // The line of the step being checked, since nothing is added to script_ between the action and
    // check().
    finding.line = script_.back();
    finding.times = 1;
    finding.replay = write_replay(message, expectation);
    out_ << "monkey: finding at step " << finding.step << " (" << finding.line << "): " << message << "\n"
         << "        replay: qerolint-bench run " << finding.replay << "\n"
         << std::flush;
    findings_.push_back(std::move(finding));
}

// With directory "out", seed 7 and step 12 the path is out/monkey-7-step12.scn; an empty directory
// gives a path relative to the working one.
std::string Monkey::write_replay(const std::string& what, const std::string& expectation) {
    std::string path = options_.replay_directory;
    if (!path.empty() && path.back() != '/') path += '/';
    path += "monkey-" + std::to_string(options_.seed) + "-step" + std::to_string(steps_) + ".scn";
    std::FILE* file = std::fopen(path.c_str(), "w");
    // A replay that cannot be opened does not stop the run; the note travels with the path into
    // the printed finding and the report.
    if (file == nullptr) return path + " (could not be written)";
    std::fprintf(file, "# Replays the monkey run up to step %llu, which found:\n# %s\n",
                 static_cast<unsigned long long>(steps_), what.c_str());
    for (const std::string& line : script_) std::fprintf(file, "%s\n", line.c_str());
    if (!expectation.empty()) std::fprintf(file, "%s\n", expectation.c_str());
    std::fclose(file);
    return path;
}

// Needs no expectation line, as the crash is what the replay is meant to repeat. The last script
// line is the step that was running, because lines are recorded before their action.
void Monkey::write_replay_on_crash(const char* why) {
    const std::string path = write_replay(why, {});
    std::fprintf(stderr, "monkey: %s at step %llu (%s)\n        replay: qerolint-bench run %s\n", why,
                 static_cast<unsigned long long>(steps_), script_.empty() ? "" : script_.back().c_str(), path.c_str());
    std::fflush(stderr);
}

// Time is rounded to a tenth of a second: 12.34 becomes 123.4, then 123, then 12.3.
void Monkey::report(double seconds) {
    out_ << "monkey: seed " << options_.seed << "\n"
         << "  frames run     " << frames_ << " in " << steps_ << " steps (" << format_number(std::round(seconds * 10) / 10)
         << " s)\n"
         << "  clicks         " << left_clicks_ << " left, " << right_clicks_ << " right, " << holds_
         << " held presses, " << moves_ << " mouse moves\n"
         << "  host values    " << token_sets_ << " tokens, " << named_sets_ << " named variables, " << calc_sets_
         << " calculator results, " << clock_jumps_ << " clock jumps\n";
    uint64_t sent = 0;
    for (const auto& [event, count] : keys_) sent += count;
    out_ << "  key events     " << sent << (keys_.empty() ? "\n" : ":\n");
    for (const auto& [event, count] : keys_) {
        // Null for an event outside the command table; check() counts those in keys_ too, so the
        // lookup has to be tested here.
        const SimulatorCommand* command = find_simulator_command(event);
        out_ << "    " << format_hex(event) << "  " << count << "  "
             << (command != nullptr ? command->meaning : "NOT A SIMULATOR COMMAND") << "\n";
    }
    if (findings_.empty()) {
        out_ << "  findings       none\n";
        return;
    }
    out_ << "  findings       " << findings_.size() << ":\n";
    for (const Finding& finding : findings_)
        out_ << "    step " << finding.step << " (" << finding.line << "): " << finding.message
             << (finding.times > 1 ? " (" + std::to_string(finding.times) + " times)" : "") << "\n"
             << "      replay: qerolint-bench run " << finding.replay << "\n";
}

// A sanitizer report or a crash ends the process: the replay is written first.
void on_sanitizer_death() {
    if (Monkey* monkey = dying_monkey) {
        // Cleared before writing, so that a second failure while the replay is written does not
        // start another one.
        dying_monkey = nullptr;
        monkey->write_replay_on_crash("the sanitizer stopped the run");
    }
}

void on_crash_signal(int signal) {
    // The default action is restored first, so that the same signal arriving again ends the
    // process and does not come back here.
    std::signal(signal, SIG_DFL);
    if (Monkey* monkey = dying_monkey) {
        dying_monkey = nullptr;
        monkey->write_replay_on_crash("the module crashed");
    }
    // Sent again under the default action, so the process still ends by the signal and its parent
    // sees a crash, not a normal exit.
    std::raise(signal);
}

void install_crash_handlers() {
#if defined(QEROLINT_MONKEY_SANITIZED)
    // The sanitizer's own handlers report crashes; it calls back before it ends the process.
    (void)on_crash_signal;
    // Signals are left alone in this build, since handlers of our own would replace the
    // sanitizer's and lose its report.
    __sanitizer_set_death_callback(on_sanitizer_death);
#else
    (void)on_sanitizer_death;
    // These stay installed after the run; with dying_monkey null they just pass the signal on.
    for (const int signal : {SIGSEGV, SIGFPE, SIGILL, SIGABRT}) std::signal(signal, on_crash_signal);
#endif
}

}  // namespace

int run_monkey(const MonkeyOptions& options, std::ostream& out) {
    std::string error;
    std::unique_ptr<Module> module = Module::load(options.module_path, error);
    if (module == nullptr) {
        out << "qerolint-bench: " << error << "\n";
        return exit_not_run;
    }
    std::vector<int> placement;
    // Names must be resolved before the module is moved into the Host below, which leaves this
    // pointer empty. The order given is kept, and one unknown name ends the call before anything
    // runs.
    for (const std::string& name : options.place) {
        const int index = module->find_gauge(name);
        if (index < 0) {
            out << "qerolint-bench: unknown gauge '" << name << "'\n";
            return exit_not_run;
        }
        placement.push_back(index);
    }
    Host host(std::move(module));
    // With no names the host keeps the placement it was built with.
    if (!placement.empty()) host.place(placement);
    host.record_host_calls(true);   // learn() reads them
    install_crash_handlers();
    Monkey monkey(host, options, out);
    return monkey.run();
}

}  // namespace qerolint::bench
