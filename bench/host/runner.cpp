#include "host/runner.h"

#include "flight/flight.h"
#include "host/panel_config.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace qerolint::bench {

struct ScenarioRun::Bound {
    int gauge = -1;
    std::vector<int> gauges;                       // place
    const QerolintStateEntry* variable = nullptr;  // var, expect var
};

namespace {

std::string describe_key(const KeyEvent& key) {
    return format_hex(key.event) + " " + std::to_string(static_cast<int32_t>(key.param));
}

std::string list_keys(const std::vector<KeyEvent>& keys) {
    if (keys.empty()) return "no key event";
    constexpr std::size_t shown = 8;
    std::string text;
    for (std::size_t i = 0; i < keys.size() && i < shown; ++i) text += (i ? ", " : "") + describe_key(keys[i]);
    if (keys.size() > shown) text += ", ... (" + std::to_string(keys.size()) + " in all)";
    return text;
}

std::vector<std::string> sounds_played(const StepLog& log) {
    std::vector<std::string> names;
    for (const SoundCall& call : log.sounds)
        if (call.op == qerolint_sound_play) names.push_back(call.sound.empty() ? "(unnamed buffer)" : call.sound);
    return names;
}

std::string join(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) text += (text.empty() ? "" : ", ") + item;
    return text;
}

std::string lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string comparison_text(const Command& command) {
    std::string text = std::string(compare_symbol(command.compare)) + " " + format_number(command.value.value);
    if (command.has_tolerance) text += " (within " + format_number(command.tolerance) + ")";
    return text;
}

std::string element_text(const Command& command, const std::string& gauge) {
    std::string text = gauge + " element " + std::to_string(command.element);
    // Appended piece by piece: GCC 12 warns wrongly (-Wrestrict) on "literal" + a temporary string.
    if (command.callback != 0) text.append(".").append(std::to_string(command.callback));
    return text;
}

std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

}  // namespace

ScenarioRun::ScenarioRun(std::string label, RunOptions options, std::ostream& out)
    : label_(std::move(label)), options_(std::move(options)), out_(out) {}

ScenarioRun::~ScenarioRun() = default;

void ScenarioRun::report(int line, const std::string& message) {
    out_ << label_ << ":" << line << ": " << shorten_message(message) << "\n";
}

FileResult ScenarioRun::run(std::string_view text) {
    FileResult result;
    const Scenario scenario = parse_scenario(text);
    if (scenario.not_text) {
        out_ << label_ << " is not a scenario\n";
        result.runnable = false;
        return result;
    }
    for (const ParseError& error : scenario.errors) report(error.line, error.message);
    if (!scenario.errors.empty()) {
        result.runnable = false;
        return result;
    }
    std::string error;
    std::unique_ptr<Module> module = Module::load(options_.module_path, error);
    if (module == nullptr) {
        out_ << label_ << ": " << error << "\n";
        result.runnable = false;
        return result;
    }
    host_ = std::make_unique<Host>(std::move(module));
    std::vector<Bound> bound(scenario.commands.size());
    if (!bind(scenario, bound)) {
        result.runnable = false;
        return result;
    }
    // A call the module should never make ends the scenario: what follows would build on it.
    auto run_one = [&](const Command& command, const Bound& b) {
        execute(command, b, result);
        if (host_->log().faults.empty()) return true;
        for (const std::string& fault : host_->log().faults) report(command.line, fault);
        report(command.line, "the scenario stops here");
        ++result.failed;
        return false;
    };
    for (std::size_t i = 0; i < scenario.commands.size(); ++i) {
        const Command& command = scenario.commands[i];
        if (needs_module(command.kind) && !host_->started() && command.kind != CommandKind::start) {
            Command start;
            start.kind = CommandKind::start;
            start.line = command.line;
            start.source = "start";
            if (!run_one(start, Bound{})) break;
        }
        if (!run_one(command, bound[i])) break;
    }
    return result;
}

bool ScenarioRun::bind(const Scenario& scenario, std::vector<Bound>& bound) {
    const Module& module = host_->module();
    bool ok = true;
    auto error = [&](int line, const std::string& message) {
        report(line, message);
        ok = false;
    };
    auto gauge = [&](const Command& command) {
        const int index = module.find_gauge(command.name);
        if (index < 0) error(command.line, "unknown gauge '" + command.name + "'");
        return index;
    };
    auto element = [&](const Command& command, int index) -> const Element* {
        const GaugeInfo& info = module.gauges()[index];
        if (command.element >= info.elements.size()) {
            error(command.line, "gauge " + info.short_name + " has " + std::to_string(info.elements.size()) +
                                    " elements (0 to " + std::to_string(info.elements.size() - 1) +
                                    "): there is no element " + std::to_string(command.element));
            return nullptr;
        }
        return info.elements[command.element];
    };

    std::vector<int> placement;
    std::vector<uint32_t> panel_windows;
    bool placed = false;
    double rate = default_frame_rate;   // every `rate` comes before the first `advance`
    for (std::size_t i = 0; i < scenario.commands.size(); ++i) {
        const Command& command = scenario.commands[i];
        Bound& b = bound[i];
        switch (command.kind) {
            case CommandKind::rate: rate = command.value.value; break;
            case CommandKind::flight: {
                flight::Setup setup;
                std::string problem;
                if (flight_ != nullptr) error(command.line, "one 'flight' set-up per scenario");
                else if (!flight::parse_setup(command.names, setup, problem) ||
                         (flight_ = flight::Flight::open(setup, problem)) == nullptr)
                    error(command.line, "flight: " + problem);
                break;
            }
            case CommandKind::advance:
                if (const double frames = frames_to_advance(command.value.value, rate); frames > max_step_frames)
                    error(command.line, "advance " + format_number(command.value.value) + " at " + format_number(rate) +
                                            " frames per second is more frames than a step may run (" +
                                            format_number(max_step_frames) + ")");
                break;
            case CommandKind::place_all:
            case CommandKind::place: {
                if (!placed) placement.clear();
                placed = true;
                if (command.kind == CommandKind::place_all) {
                    for (std::size_t g = 0; g < module.gauges().size(); ++g) placement.push_back(static_cast<int>(g));
                }
                for (const std::string& name : command.names) {
                    const int index = module.find_gauge(name);
                    if (index < 0) error(command.line, "unknown gauge '" + name + "'");
                    else placement.push_back(index);
                }
                b.gauges = placement;
                break;
            }
            case CommandKind::place_panel: {
                if (!placed) placement.clear();
                placed = true;
                std::string text;
                if (command.name.empty()) {
                    text = std::string(project_panel_config());
                } else if (std::string problem; !read_text_file(command.name, "panel configuration", text, problem)) {
                    error(command.line, problem);
                    break;
                }
                const std::string source = command.name.empty() ? "the project's panel.cfg" : command.name;
                const PanelConfig config = parse_panel_config(text);
                for (const std::string& problem : config.errors) error(command.line, source + ":" + problem);
                for (const PanelWindow& window : config.windows) {
                    if (const uint32_t number = window_number(window); number != 0) panel_windows.push_back(number);
                    for (const PanelGauge& gauge : window.gauges) {
                        const int index = module.find_gauge_by_name_string(gauge.name);
                        if (index < 0)
                            error(command.line, source + ":" + std::to_string(gauge.line) + ": the module has no gauge '" +
                                                    gauge.name + "'");
                        else placement.push_back(index);
                    }
                }
                b.gauges = placement;
                break;
            }
            case CommandKind::click:
            case CommandKind::move:
            case CommandKind::hold:
                b.gauge = gauge(command);
                if (b.gauge >= 0 && placed && std::find(placement.begin(), placement.end(), b.gauge) == placement.end())
                    error(command.line, "gauge " + command.name + " is not placed");
                break;
            case CommandKind::var:
            case CommandKind::expect_var:
                if (!module.has_state_table()) {
                    error(command.line, "the module has no state table: module variables cannot be used");
                    break;
                }
                b.variable = module.find_variable(command.name);
                if (b.variable == nullptr) error(command.line, "unknown module variable '" + command.name + "'");
                else if (command.kind == CommandKind::var && b.variable->type == qerolint_sound)
                    error(command.line, command.name + " is a sound handle: it cannot be set");
                break;
            case CommandKind::expect_shown:
            case CommandKind::expect_hidden:
                b.gauge = gauge(command);
                if (b.gauge >= 0) element(command, b.gauge);
                break;
            case CommandKind::expect_value:
                b.gauge = gauge(command);
                if (b.gauge >= 0) {
                    if (const Element* e = element(command, b.gauge)) {
                        const char* kind = element_kind_name(e->header.kind);
                        const std::size_t count = value_callback_count(e->header.kind);
                        if (count == 0 || e->header.kind == element_string)
                            error(command.line, element_text(command, command.name) + " is " +
                                                    (e->header.kind == element_icon ? "an " : "a ") + kind +
                                                    ": it has no value callback");
                        else if (command.callback >= count || value_callback(*e, command.callback) == nullptr)
                            error(command.line, "element " + std::to_string(command.element) + " of " + command.name +
                                                    " is a " + kind + " with no callback " +
                                                    std::to_string(command.element) + "." +
                                                    std::to_string(command.callback));
                    }
                }
                break;
            case CommandKind::expect_text:
                b.gauge = gauge(command);
                if (b.gauge >= 0) {
                    if (const Element* e = element(command, b.gauge); e != nullptr && e->header.kind != element_string)
                        error(command.line, element_text(command, command.name) + " is " +
                                                (e->header.kind == element_icon ? "an " : "a ") +
                                                element_kind_name(e->header.kind) + ", not a string");
                }
                break;
            case CommandKind::expect_sound:
                if (module.has_state_table()) {
                    const QerolintStateEntry* handle = module.find_variable("snd_" + lower(command.name));
                    if (handle == nullptr || handle->type != qerolint_sound)
                        error(command.line, "unknown sound '" + command.name + "'");
                }
                break;
            default: break;
        }
    }
    // With a panel configuration, a window expectation names one of its windows.
    if (!panel_windows.empty()) {
        for (const Command& command : scenario.commands)
            if (command.kind == CommandKind::expect_window &&
                std::find(panel_windows.begin(), panel_windows.end(), command.code) == panel_windows.end())
                error(command.line, "window " + std::to_string(command.code) + " is not a window of the panel configuration");
    }
    if (placed) host_->place(placement);
    host_->set_panel_windows(std::move(panel_windows));
    return ok;
}

void ScenarioRun::execute(const Command& command, const Bound& bound, FileResult& result) {
    if (options_.observer != nullptr) options_.observer->before(command, *host_);
    switch (command.kind) {
        case CommandKind::place_all:
        case CommandKind::place:
        case CommandKind::place_panel:
        case CommandKind::say: break;   // placing was settled before the run
        case CommandKind::aircraft: host_->enable_aircraft(); break;
        case CommandKind::flight:
            host_->enable_aircraft();
            host_->aircraft()->fly(std::move(flight_), *host_);
            break;
        case CommandKind::rate: host_->set_rate(command.value.value); break;
        case CommandKind::token: host_->set_token(command.code, command.value.value); break;
        case CommandKind::calc: host_->set_calculator(command.name, command.value.value); break;
        case CommandKind::named: host_->set_named(command.name, command.value.value); break;
        case CommandKind::var:
            write_variable(*bound.variable, command.value.value, command.value.is_integer, command.value.integer);
            break;
        case CommandKind::start:
        case CommandKind::frame:
        case CommandKind::advance:
        case CommandKind::click:
        case CommandKind::move:
        case CommandKind::hold:
        case CommandKind::stop: step(command, bound); break;
        default: {
            const std::string failure = check(command, bound);
            if (failure.empty()) {
                ++result.passed;
            } else {
                ++result.failed;
                report(command.line, failure);
            }
        }
    }
    if (options_.observer != nullptr) options_.observer->after(command, *host_);
}

void ScenarioRun::step(const Command& command, const Bound& bound) {
    Host& host = *host_;
    host.begin_step();
    const int32_t x = static_cast<int32_t>(command.x);
    const int32_t y = static_cast<int32_t>(command.y);
    switch (command.kind) {
        case CommandKind::start: host.start(); break;
        case CommandKind::frame:
            for (int64_t i = 0; i < command.count; ++i) host.run_frame();
            break;
        case CommandKind::advance:
            for (std::size_t i = host.frames_for(command.value.value); i > 0; --i) host.run_frame();
            break;
        case CommandKind::click:
            if (command.button == Button::right) host.press(bound.gauge, x, y, mouse_right, mouse_right);
            else host.press(bound.gauge, x, y, mouse_left, mouse_left);
            break;
        case CommandKind::move: host.press(bound.gauge, x, y, mouse_move, mouse_move); break;
        case CommandKind::hold:
            for (int64_t i = 0; i < command.count; ++i) {
                host.press(bound.gauge, x, y, mouse_left, i == 0 ? mouse_left : mouse_left_repeat);
                host.run_frame();
            }
            break;
        case CommandKind::stop: host.stop(); break;
        default: break;
    }
    host.end_step();
}

std::string ScenarioRun::check(const Command& command, const Bound& bound) {
    Host& host = *host_;
    const StepLog& log = host.log();
    auto compared = [&](const std::string& what, double actual) -> std::string {
        if (compare_holds(actual, command.compare, command.value.value, command.has_tolerance, command.tolerance))
            return {};
        return "expected " + what + " " + comparison_text(command) + ", got " + format_number(actual);
    };
    switch (command.kind) {
        case CommandKind::expect_var: return compared(command.name, read_variable(*bound.variable));
        case CommandKind::expect_named: return compared("named " + quoted(command.name), host.named(command.name));
        case CommandKind::expect_shown:
        case CommandKind::expect_hidden: {
            const bool want_hidden = command.kind == CommandKind::expect_hidden;
            const bool hidden = host.element_hidden(bound.gauge, command.element);
            if (hidden == want_hidden) return {};
            return "expected " + element_text(command, command.name) + (want_hidden ? " hidden" : " shown") +
                   ", got " + (hidden ? "hidden" : "shown");
        }
        case CommandKind::expect_value:
            return compared("value of " + element_text(command, command.name),
                            host.element_value(bound.gauge, command.element, command.callback));
        case CommandKind::expect_text: {
            const std::string text = host.element_text(bound.gauge, command.element);
            if (text == command.text) return {};
            return "expected text of " + element_text(command, command.name) + " " + quoted(command.text) + ", got " +
                   quoted(text);
        }
        case CommandKind::expect_key:
        case CommandKind::expect_no_key: {
            if (command.kind == CommandKind::expect_no_key && !command.has_code) {
                if (log.keys.empty()) return {};
                return "expected no key event, got " + list_keys(log.keys);
            }
            const auto matches = std::count_if(log.keys.begin(), log.keys.end(), [&](const KeyEvent& key) {
                return key.event == command.code && (!command.has_param || key.param == command.param);
            });
            std::string key = format_hex(command.code);
            if (command.has_param) key += " " + std::to_string(static_cast<int32_t>(command.param));
            if (command.kind == CommandKind::expect_no_key) {
                if (matches == 0) return {};
                return "expected no key " + key + ", got it sent " + std::to_string(matches) + " times";
            }
            if (command.has_count) {
                if (matches == command.count) return {};
                return "expected key " + key + " sent " + std::to_string(command.count) + " times, got " +
                       std::to_string(matches) + " (" + list_keys(log.keys) + ")";
            }
            if (matches > 0) return {};
            return "expected key " + key + ", got " + list_keys(log.keys);
        }
        case CommandKind::expect_no_sound:
        case CommandKind::expect_sound: {
            const std::string what = command.kind == CommandKind::expect_no_sound
                                         ? std::string("no sound")
                                         : "sound " + command.name + " " +
                                               (command.sound == SoundCheck::played       ? "played"
                                                : command.sound == SoundCheck::not_played ? "not played"
                                                : command.sound == SoundCheck::looping    ? "looping"
                                                : command.sound == SoundCheck::silent     ? "silent"
                                                : "volume " + format_number(command.value.value));
            if (!host.sound_available())
                return "expected " + what + ", got no stand-in sound device in the module (its qerolint_sound_* "
                       "exports are missing)";
            host.collect_sound_calls();
            const std::vector<std::string> played = sounds_played(log);
            if (command.kind == CommandKind::expect_no_sound) {
                if (played.empty()) return {};
                return "expected no sound, got " + join(played) + " played";
            }
            const auto times = std::count_if(played.begin(), played.end(),
                                             [&](const std::string& name) { return same_resource_name(name, command.name); });
            const QerolintSoundBuffer* buffer = host.sound_buffer(command.name);
            const std::string now = buffer == nullptr ? "not loaded"
                                    : !buffer->playing ? "silent"
                                    : buffer->looping  ? "looping"
                                                       : "playing once";
            switch (command.sound) {
                case SoundCheck::played:
                    if (times > 0) return {};
                    return "expected " + what + ", got " + (played.empty() ? "no sound played" : join(played) + " played");
                case SoundCheck::not_played:
                    if (times == 0) return {};
                    return "expected " + what + ", got it played " + std::to_string(times) + " times";
                case SoundCheck::looping:
                    if (buffer != nullptr && buffer->playing && buffer->looping) return {};
                    return "expected " + what + ", got " + now;
                case SoundCheck::silent:
                    if (buffer == nullptr || !buffer->playing) return {};
                    return "expected " + what + ", got " + now;
                case SoundCheck::volume:
                    if (buffer != nullptr && buffer->attenuation == command.value.value) return {};
                    return "expected " + what + ", got " +
                           (buffer == nullptr ? now : "volume " + std::to_string(buffer->attenuation));
            }
            return {};
        }
        case CommandKind::expect_window: {
            const bool open = host.window_open(command.code);
            if (open == command.open) return {};
            return "expected window " + std::to_string(command.code) + (command.open ? " open" : " closed") +
                   ", got " + (open ? "open" : "closed");
        }
        default: return {};
    }
}

int run_files(const std::vector<std::string>& files, const RunOptions& options, std::ostream& out) {
    int passed = 0, failed = 0;
    bool all_runnable = true;
    for (const std::string& file : files) {
        std::string text, problem;
        FileResult result;
        if (!read_text_file(file, "scenario", text, problem)) {
            out << problem << "\n";
            result.runnable = false;
        } else {
            ScenarioRun run(file, options, out);
            result = run.run(text);
        }
        // Every file gets its count line; the error lines above it and the
        // exit code tell that it could not be run (to its end).
        if (!result.runnable) all_runnable = false;
        out << file << ": " << result.passed << " passed, " << result.failed << " failed\n";
        passed += result.passed;
        failed += result.failed;
    }
    out << passed << " passed, " << failed << " failed\n";
    if (!all_runnable) return exit_not_run;
    return failed > 0 ? exit_failed : exit_passed;
}

}  // namespace qerolint::bench
