// qerolint-bench: runs the gauge module without the simulator.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <iomanip>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "host/demo.h"
#ifdef QEROLINT_BENCH_RENDER
#include "render/render_command.h"
#endif
#include "host/gauge_listing.h"
#include "host/monkey.h"
#include "host/narrator.h"
#include "host/runner.h"

#ifndef QEROLINT_LANGUAGE_PAGE
// Used only when the build doesn't define the page itself. The value is pasted into the help text
// by literal concatenation, so a replacement has to be a quoted string literal too.
#define QEROLINT_LANGUAGE_PAGE "docs/scenario-language.md"
#endif

namespace {

using namespace qerolint;
using namespace qerolint::bench;

// One literal joined from adjacent pieces at compile time, which is why macros and an #ifdef can
// stand in the middle of it. A macro used here must expand to string literals, or to nothing; a
// variable or function call would not compile.
constexpr const char* usage_text =
    "usage: qerolint-bench COMMAND [OPTIONS]\n"
    "\n"
    "Runs the gauge module as the simulator's panel host would, without the simulator.\n"
    "\n"
    "commands:\n"
    "  run [--verbose] FILE...      run scenario files; print failed expectations as FILE:LINE,\n"
    "                               'FILE: N passed, N failed' per file and 'N passed, N failed'\n"
    "                               at the end; exit 0 all passed, 1 a failure, 2 a file not run.\n"
    "                               --verbose tells each step and what changed, as demo does\n"
    "  demo                         the built-in walk-throughs, every gauge placed: a cold start by clicks\n"
    "                               with the stand-in aircraft, then the tour of the systems\n"
    "  gauges                       the gauge table: index, name string, short name, width (mm),\n"
    "                               elements, click areas\n"
    "  gauges G                     one gauge: each mouse area (box, buttons, cursor, tooltip, what its\n"
    "                               handler is called) and each element (number, kind, position, name)\n"
    "  vars [PATTERN] [--frames N]  module variables whose names match PATTERN (a glob with * and ?,\n"
    "                               or a part of the name), with their values after install and N frames\n"
    "  monkey [--seed N] [--frames N] [--place all|G...] [--replay-dir DIR] [--max-seconds S]\n"
    "                               random clicks, held presses, mouse moves, host values (NaN, infinities,\n"
    "                               type limits, ordinary values), clock jumps and frames, reproducible\n"
    "                               from the seed (drawn and printed when not given; default 100000\n"
    "                               frames, every gauge placed). Reports every finding with the step that\n"
    "                               caused it and writes a scenario replaying the run up to that step\n"
    "                               into DIR (default: the current directory); exit 1 on a finding.\n"
    "                               --max-seconds ends the run early, between steps, after S seconds\n"
#ifdef QEROLINT_BENCH_RENDER
    QEROLINT_RENDER_USAGE
#endif
    "\n"
    "options for every command:\n"
    "  --module PATH                the module to load (default: " QEROLINT_DEFAULT_MODULE ")\n"
    "  -h, --help                   this text\n"
    "\n"
    "The scenario language, with every command, examples and the exit codes:\n"
    "  " QEROLINT_LANGUAGE_PAGE "\n";

// Returns the exit code, so that callers can report and leave in one statement. The message goes
// to stderr and stays out of the results on stdout.
int usage_error(const std::string& message) {
    std::cerr << "qerolint-bench: " << message << "\n(qerolint-bench --help shows the commands)\n";
    return exit_not_run;
}

// A glob with * and ?; without either, any name that contains the pattern.
bool name_matches(std::string_view name, std::string_view pattern) {
    // An empty pattern is found in every name; `vars` without a pattern relies on this to list
    // everything.
    if (pattern.find_first_of("*?") == std::string_view::npos) return name.find(pattern) != std::string_view::npos;
    // Greedy matching with one fallback point: `star` is the last * passed and `resume` the name
    // position from which the text after it is being tried. Going back to the last star is enough,
    // as a longer match for an earlier one gains nothing.
    std::size_t n = 0, p = 0, star = std::string_view::npos, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++n, ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            // The star first takes no characters at all; the fallback branch lengthens it when
            // that fails.
            star = p++;
            resume = n;
        } else if (star != std::string_view::npos) {
            // Mismatch after a star: let it take one more character and retry what follows it.
            // With "*ab" on "aab", the first try matches the first a and fails on the second;
            // `resume` goes from 0 to 1, and then "ab" matches to the end.
            p = star + 1;
            n = ++resume;
        } else {
            // With no star passed yet, an earlier position can't be retried, so the glob is
            // anchored at the start: "fuel*" rejects "a_fuel", though plain "fuel" accepts it.
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // Stars left over match nothing and were skipped above; any other remaining pattern character
    // means the name was too short.
    return p == pattern.size();
}

// Null means the load failed and the reason is already on stderr, so callers only have to return
// exit_not_run.
std::unique_ptr<Module> load_module(const std::string& path) {
    std::string error;
    std::unique_ptr<Module> module = Module::load(path, error);
    if (module == nullptr) std::cerr << "qerolint-bench: " << error << "\n";
    return module;
}

// Goes through the gauges twice: first to find the column widths, then to print.
int list_gauges(const std::string& module_path) {
    const std::unique_ptr<Module> module = load_module(module_path);
    if (module == nullptr) return exit_not_run;
    // The lengths of the headings "name string" and "short name", so that a column is never
    // narrower than its title.
    std::size_t name_width = 11, short_width = 10;
    for (const GaugeInfo& gauge : module->gauges()) {
        name_width = std::max(name_width, std::strlen(gauge.descriptor->name));
        short_width = std::max(short_width, gauge.short_name.size());
    }
    // left and right stay in force until changed, while setw covers only the next item; that's why
    // each cell below sets its width again.
    std::cout << std::left << "index  " << std::setw(static_cast<int>(name_width)) << "name string" << "  "
              << std::setw(static_cast<int>(short_width)) << "short name" << std::right << "  width  elements  areas\n";
    for (std::size_t i = 0; i < module->gauges().size(); ++i) {
        const GaugeInfo& gauge = module->gauges()[i];
        std::cout << std::right << std::setw(5) << i << "  " << std::left << std::setw(static_cast<int>(name_width))
                  << gauge.descriptor->name << "  " << std::setw(static_cast<int>(short_width)) << gauge.short_name
                  << std::right << "  " << std::setw(5) << gauge.descriptor->width_mm << "  " << std::setw(8)
                  << gauge.elements.size() << "  " << std::setw(5) << gauge.click_areas << "\n";
    }
    return exit_passed;
}

int list_variables(const std::string& module_path, const std::string& pattern, long long frames) {
    std::unique_ptr<Module> module = load_module(module_path);
    if (module == nullptr) return exit_not_run;
    // Has to be checked before the host is built, while `module` still holds the pointer.
    if (!module->has_state_table()) {
        std::cerr << "qerolint-bench: the module has no state table\n";
        return exit_not_run;
    }
    // The host takes ownership and `module` is null from here on; the variables are reached
    // through host.module() below.
    Host host(std::move(module));
    // Start-up and all the frames count as a single step. begin_step clears the log, so calling it
    // for each frame would lose the faults of the earlier ones.
    host.begin_step();
    host.start();
    for (long long i = 0; i < frames; ++i) host.run_frame();
    host.end_step();
    for (const std::string& fault : host.log().faults) std::cerr << "qerolint-bench: " << fault << "\n";
    const Module& loaded = host.module();
    // Only matching names are measured, so a long name that isn't listed doesn't widen the column.
    std::size_t width = 4;
    for (const QerolintStateEntry* e = loaded.state_begin(); e != loaded.state_end(); ++e)
        if (name_matches(e->name, pattern)) width = std::max(width, std::strlen(e->name));
    int shown = 0;
    for (const QerolintStateEntry* e = loaded.state_begin(); e != loaded.state_end(); ++e) {
        if (!name_matches(e->name, pattern)) continue;
        std::cout << std::left << std::setw(static_cast<int>(width)) << e->name << "  " << std::setw(5)
                  << variable_type_name(e->type) << "  " << format_number(read_variable(*e)) << "\n";
        ++shown;
    }
    if (shown == 0) std::cerr << "qerolint-bench: no module variable matches '" << pattern << "'\n";
    // A fault during start-up or the frames fails the command even though the values were printed.
    return shown > 0 && host.log().faults.empty() ? exit_passed : exit_failed;
}

int describe_gauge(const std::string& module_path, const std::string& name) {
    const std::unique_ptr<Module> module = load_module(module_path);
    if (module == nullptr) return exit_not_run;
    const int index = module->find_gauge(name);
    // Index 0 is a valid gauge; only a negative result means the name is unknown.
    if (index < 0) {
        std::cerr << "qerolint-bench: unknown gauge '" << name << "' (qerolint-bench gauges lists them)\n";
        return exit_not_run;
    }
    list_gauge(*module, index, std::cout);
    return exit_passed;
}

// The cold start first, then the tour of the systems, each on a fresh module.
int run_demo(const std::string& module_path) {
    // Declared outside the loop because both runs hold its address.
    Narrator narrator(std::cout);
    FileResult total;
    const std::pair<std::string_view, std::string_view> parts[] = {
        {cold_start_scenario_name, cold_start_scenario()}, {demo_scenario_name, demo_scenario()}};
    for (const auto& [name, text] : parts) {
        ScenarioRun run(std::string(name), {module_path, &narrator}, std::cout);
        const FileResult result = run.run(text);
        // A part that can't run ends the demo at once, without the line of totals.
        if (!result.runnable) return exit_not_run;
        total.passed += result.passed;
        total.failed += result.failed;
    }
    std::cout << "\n" << total.passed << " passed, " << total.failed << " failed\n";
    return total.failed > 0 ? exit_failed : exit_passed;
}

// Reads all the arguments first, then checks that the options suit the command, and only then runs
// it. Options may therefore stand before or after the command: `--frames 5 vars` equals `vars
// --frames 5`.
int run_command(const std::vector<std::string>& args) {
#ifdef QEROLINT_BENCH_RENDER
    // render keeps its own options (render/render_command.h).
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--module") {
            // Steps over the option's value, so that in `--module M render` the first plain word
            // is render and not M.
            ++i;
        } else if (args[i].empty() || args[i][0] != '-') {
            // render gets the full argument list, including what was skipped here. Any other first
            // word ends the search and leaves the arguments to the parser below.
            if (args[i] == "render") return render_main(args, QEROLINT_DEFAULT_MODULE, std::cout, std::cerr);
            break;
        }
    }
#endif
    std::string module_path = QEROLINT_DEFAULT_MODULE;
    std::string command;
    std::vector<std::string> operands;
    bool verbose = false;
    long long frames = 0;
    // Kept apart from the number, because `--frames 0` and no --frames at all both leave `frames`
    // at 0.
    bool frames_given = false;
    MonkeyOptions monkey;
    bool seed_given = false, place_given = false, replay_given = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A bare "help" counts only before a command is known; in `run help` it is a file name.
        if (arg == "-h" || arg == "--help" || (command.empty() && arg == "help")) {
            std::cout << usage_text;
            return exit_passed;
        }
        // Only a word starting with "--" ends the list, so the command can't directly follow the
        // names: `--place A monkey` would read monkey as a gauge. `monkey --place A B --seed 7`
        // places A and B.
        if (arg == "--place") {
            // Gauge names up to the next option.
            place_given = true;
            while (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) monkey.place.push_back(args[++i]);
            if (monkey.place.empty()) return usage_error("--place needs 'all' or gauge names");
            continue;
        }
        if (arg == "--module" || arg == "--frames" || arg == "--seed" || arg == "--replay-dir" ||
            arg == "--max-seconds") {
            // The next word is taken as the value whatever it looks like, so `--frames -5` is
            // reported as a bad number and not as an unknown option.
            if (i + 1 >= args.size()) return usage_error(arg + " needs a value");
            const std::string& value = args[++i];
            if (arg == "--module") {
                module_path = value;
                continue;
            }
            if (arg == "--replay-dir") {
                monkey.replay_directory = value;
                replay_given = true;
                continue;
            }
            char* end = nullptr;
            // strtoull reports overflow through errno but never resets it, so a leftover error
            // would make a good number look invalid.
            errno = 0;
            if (arg == "--max-seconds") {
                const double seconds = std::strtod(value.c_str(), &end);
                // Written as !(seconds > 0.0) because strtod accepts "nan", which a test for
                // seconds <= 0.0 would let through. The upper limit also stops infinity, and *end
                // rejects trailing text as in "5s".
                if (value.empty() || *end != '\0' || !(seconds > 0.0) || seconds > 1e7)
                    return usage_error("--max-seconds needs a positive number of seconds, got '" + value + "'");
                monkey.max_seconds = seconds;
                // Shares the flag of --replay-dir, which serves only to reject these options for
                // commands other than monkey.
                replay_given = true;
                continue;
            }
            const unsigned long long number = std::strtoull(value.c_str(), &end, 10);
            // strtoull accepts a minus sign and wraps, turning "-1" into the largest value without
            // an error, hence the look at the first character.
            const bool valid = !value.empty() && value[0] != '-' && *end == '\0' && errno == 0;
            if (arg == "--seed") {
                if (!valid) return usage_error("--seed needs a whole number, got '" + value + "'");
                monkey.seed = number;
                seed_given = true;
                continue;
            }
            // The limit shared by vars and monkey; the lower one for vars has to wait until the
            // command is known.
            if (!valid || number > 1000000000ull)
                return usage_error("--frames needs a number of frames up to 1000000000, got '" + value + "'");
            frames = static_cast<long long>(number);
            frames_given = true;
        } else if (arg == "--verbose" || arg == "-v") {
            verbose = true;
        } else if (arg.size() > 1 && arg[0] == '-' && arg != "-") {
            // A lone "-" doesn't come here; it is taken as a command or operand.
            return usage_error("unknown option '" + arg + "'");
        } else if (command.empty()) {
            command = arg;
        } else {
            operands.push_back(arg);
        }
    }
    if (command.empty()) return usage_error("missing command (run, demo, gauges, vars or monkey)");
    // An option that the command would ignore is an error. These checks come before the command
    // name is looked up, so an unknown command with --verbose gets this message first.
    if (verbose && command != "run") return usage_error("--verbose goes with run");
    if (frames_given && command != "vars" && command != "monkey") return usage_error("--frames goes with vars or monkey");
    if ((seed_given || place_given || replay_given) && command != "monkey")
        return usage_error("--seed, --place, --replay-dir and --max-seconds go with monkey");
    if (frames_given && command == "vars" && frames > 100000000)
        return usage_error("vars runs at most 100000000 frames");

    if (command == "run") {
        if (operands.empty()) return usage_error("run needs at least one scenario file");
        Narrator narrator(std::cout);
        // Without --verbose the runner gets a null narrator.
        return run_files(operands, {module_path, verbose ? &narrator : nullptr}, std::cout);
    }
    if (command == "demo") {
        if (!operands.empty()) return usage_error("demo takes no files");
        return run_demo(module_path);
    }
    if (command == "gauges") {
        if (operands.size() > 1) return usage_error("gauges takes one gauge name at most");
        return operands.empty() ? list_gauges(module_path) : describe_gauge(module_path, operands[0]);
    }
    if (command == "monkey") {
        if (!operands.empty()) return usage_error("monkey takes no files");
        // An empty list stands for every gauge, as when --place is not given. "all" has this
        // meaning only on its own; next to other names it is passed on as a name.
        if (monkey.place.size() == 1 && monkey.place[0] == "all") monkey.place.clear();
        monkey.module_path = module_path;
        // Assigned only when given, since `frames` is 0 otherwise and would replace the default
        // held in MonkeyOptions.
        if (frames_given) monkey.frames = static_cast<uint64_t>(frames);
        // The flag decides and not the value, so `--seed 0` is kept as a seed.
        if (!seed_given) monkey.seed = draw_monkey_seed();
        return run_monkey(monkey, std::cout);
    }
    if (command == "vars") {
        if (operands.size() > 1) return usage_error("vars takes one pattern at most");
        // Without --frames this passes 0, and the values shown are those right after start-up.
        return list_variables(module_path, operands.empty() ? "" : operands[0], frames);
    }
    return usage_error("unknown command '" + command + "'");
}

}  // namespace

int main(int argc, char** argv) {
    try {
        // The program name is dropped, so args[0] is the first real argument.
        return run_command(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& error) {
        std::cerr << "qerolint-bench: " << error.what() << "\n";
        return exit_not_run;
    }
}
