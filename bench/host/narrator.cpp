#include "host/narrator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>

namespace qerolint::bench {
namespace {

constexpr const char* indent = "      ";

bool same(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

std::size_t sound_buffer_count(const Host& host, const QerolintSoundBuffer** buffers) {
    *buffers = nullptr;
    return host.sound_available() ? host.module().sound().buffers(buffers) : 0;
}

std::string element_list(const std::vector<uint32_t>& elements) {
    std::string text;
    for (const uint32_t e : elements) {
        if (!text.empty()) text += ' ';
        text += std::to_string(e);
    }
    return text;
}

}  // namespace

Narrator::Snapshot Narrator::take(const Host& host) {
    Snapshot snapshot;
    const Module& module = host.module();
    for (const QerolintStateEntry* entry = module.state_begin(); entry != module.state_end(); ++entry)
        snapshot.variables.push_back(read_variable(*entry));
    for (std::size_t g = 0; g < module.gauges().size(); ++g) {
        std::vector<bool>& hidden = snapshot.hidden.emplace_back();
        for (uint32_t e = 0; e < module.gauges()[g].elements.size(); ++e)
            hidden.push_back(host.element_hidden(static_cast<int>(g), e));
    }
    const QerolintSoundBuffer* buffers = nullptr;
    const std::size_t count = sound_buffer_count(host, &buffers);
    for (std::size_t i = 0; i < count; ++i) {
        snapshot.playing.push_back(buffers[i].name != nullptr && buffers[i].playing);
        snapshot.sound_names.emplace_back(buffers[i].name != nullptr ? buffers[i].name : "");
    }
    for (const std::string& name : host.named_variables()) snapshot.named[name] = host.named(name);
    if (host.aircraft() != nullptr) snapshot.aircraft = host.aircraft()->describe(host);
    return snapshot;
}

void Narrator::before(const Command& command, Host& host) {
    switch (command.kind) {
        case CommandKind::say: out_ << "\n" << command.name << "\n"; return;
        case CommandKind::expect_var:
        case CommandKind::expect_named:
        case CommandKind::expect_shown:
        case CommandKind::expect_hidden:
        case CommandKind::expect_value:
        case CommandKind::expect_text:
        case CommandKind::expect_key:
        case CommandKind::expect_no_key:
        case CommandKind::expect_sound:
        case CommandKind::expect_no_sound:
        case CommandKind::expect_window: return;
        default: break;
    }
    out_ << "  > " << command.source << "\n";
    before_ = take(host);
    frame_before_ = host.frame_number();
}

void Narrator::after(const Command& command, Host& host) {
    if (!is_step(command.kind) && command.kind != CommandKind::start && command.kind != CommandKind::var) return;
    if (command.kind == CommandKind::start) {
        const Module& module = host.module();
        int sounds = 0;
        for (const QerolintStateEntry* entry = module.state_begin(); entry != module.state_end(); ++entry)
            if (entry->type == qerolint_sound && read_variable(*entry) != 0.0) ++sounds;
        out_ << indent << host.placement().size() << " gauges placed and installed, " << sounds << " sounds loaded";
        if (!host.sound_available()) out_ << " (the module has no stand-in sound device)";
        out_ << "\n";
    }
    if (command.kind == CommandKind::stop) {
        const auto& sounds = host.log().sounds;
        const auto released = std::count_if(sounds.begin(), sounds.end(),
                                            [](const SoundCall& call) { return call.op == qerolint_sound_release; });
        out_ << indent << host.placement().size() << " gauges killed, " << released << " sounds released\n";
    }
    if (host.frame_number() != frame_before_) {
        char time[32];
        std::snprintf(time, sizeof time, "%.2f", host.simulation_time());
        out_ << indent << (frame_before_ + 1 == host.frame_number() ? "frame " : "frames ")
             << (frame_before_ + 1 == host.frame_number() ? "" : std::to_string(frame_before_ + 1) + " to ")
             << host.frame_number() << ", simulated time " << time << " s\n";
    }
    std::ostringstream changes;
    tell_changes(changes, host, take(host), command.kind != CommandKind::var);
    out_ << (changes.str().empty() ? std::string(indent) + "no change\n" : changes.str());
}

void Narrator::tell_changes(std::ostream& out, const Host& host, const Snapshot& now, bool after_step) const {
    static const StepLog no_step;
    const StepLog& log = after_step ? host.log() : no_step;
    const Module& module = host.module();
    // Calls repeated every frame are told once, with their count.
    std::vector<std::pair<std::string, int>> calls;
    auto tell = [&](std::string text) {
        const auto found = std::find_if(calls.begin(), calls.end(), [&](const auto& c) { return c.first == text; });
        if (found != calls.end()) ++found->second;
        else calls.emplace_back(std::move(text), 1);
    };
    for (const KeyEvent& key : log.keys)
        tell("key " + format_hex(key.event) + " " + std::to_string(static_cast<int32_t>(key.param)));
    for (const WindowChange& change : log.windows)
        tell("window " + std::to_string(change.window) + (change.open ? " opened" : " closed"));
    for (const SoundCall& call : log.sounds) {
        if (call.op == qerolint_sound_play) tell("sound " + call.sound + (call.argument ? " started looping" : " played"));
        else if (call.op == qerolint_sound_stop) tell("sound " + call.sound + " stopped");
    }
    for (const auto& [text, count] : calls)
        out << indent << text << (count > 1 ? " (" + std::to_string(count) + " times)" : "") << "\n";
    std::vector<std::string> named_written;
    for (const NamedWrite& write : log.named_writes)
        if (std::find(named_written.begin(), named_written.end(), write.name) == named_written.end())
            named_written.emplace_back(write.name);
    for (const std::string& name : named_written) {
        const auto found = before_.named.find(name);
        const double was = found == before_.named.end() ? 0.0 : found->second;
        if (!same(was, host.named(name)))
            out << indent << "named \"" << name << "\" " << format_number(was) << " -> " << format_number(host.named(name))
                << "\n";
    }
    // One-shot sounds that ran out by themselves (not stopped, not released).
    for (std::size_t i = 0; i < now.playing.size() && i < before_.playing.size(); ++i) {
        const std::string& name = before_.sound_names[i];
        if (now.sound_names[i] != name) continue;
        const bool stopped_here = std::any_of(log.sounds.begin(), log.sounds.end(), [&](const SoundCall& call) {
            return call.op == qerolint_sound_stop && call.sound == name;
        });
        if (before_.playing[i] && !now.playing[i] && !stopped_here) out << indent << "sound " << name << " ended\n";
    }
    if (now.aircraft != before_.aircraft) out << indent << "aircraft: " << now.aircraft << "\n";
    std::size_t v = 0;
    for (const QerolintStateEntry* entry = module.state_begin(); entry != module.state_end(); ++entry, ++v) {
        if (v >= before_.variables.size() || same(before_.variables[v], now.variables[v])) continue;
        // Loading and releasing the sounds is told as one line.
        if (entry->type == qerolint_sound) continue;
        out << indent << entry->name << " " << format_number(before_.variables[v]) << " -> "
             << format_number(now.variables[v]) << "\n";
    }
    for (std::size_t g = 0; g < now.hidden.size() && g < before_.hidden.size(); ++g) {
        std::vector<uint32_t> shown, hidden;
        for (uint32_t e = 0; e < now.hidden[g].size(); ++e) {
            if (now.hidden[g][e] == before_.hidden[g][e]) continue;
            (now.hidden[g][e] ? hidden : shown).push_back(e);
        }
        if (shown.empty() && hidden.empty()) continue;
        out << indent << module.gauges()[g].short_name << ":";
        if (!shown.empty()) out << " shown " << element_list(shown);
        if (!shown.empty() && !hidden.empty()) out << ";";
        if (!hidden.empty()) out << " hidden " << element_list(hidden);
        out << "\n";
    }
}

}  // namespace qerolint::bench
