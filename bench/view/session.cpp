#include "view/session.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include "host/panel_config.h"
#include "view/panel_layout.h"

namespace qerolint::bench {
namespace {

constexpr std::size_t recent_key_count = 10;

}  // namespace

ViewSession::ViewSession(ViewOptions options) : options_(std::move(options)) {}

ViewSession::~ViewSession() = default;

bool ViewSession::open(std::ostream& out) {
    std::string scenario;
    std::string label = options_.scenario_path;
    if (!options_.scenario_path.empty()) {
        std::string error;
        if (!read_text_file(options_.scenario_path, "scenario", scenario, error)) {
            out << "qerolint-bench: " << error << "\n";
            return false;
        }
    } else {
        label = "(view)";
        scenario = default_view_scenario(options_);
    }
    // A panel file that cannot be one is told in one line, before anything runs.
    if (options_.panel_given) {
        std::string text, error;
        if (!read_text_file(options_.panel_path, "panel configuration", text, error)) {
            out << "qerolint-bench: " << error << "\n";
            return false;
        }
        if (const PanelConfig config = parse_panel_config(text); !config.errors.empty()) {
            out << "qerolint-bench: " << options_.panel_path << ":" << config.errors.front() << "\n";
            return false;
        }
    }
    ViewStarter starter(options_, &frame_values_);
    run_ = std::make_unique<ScenarioRun>(label, RunOptions{options_.module_path, &starter}, out);
    result_ = run_->run(scenario);
    if (!result_.runnable || run_->host() == nullptr) return false;
    Host& host = *run_->host();
    host.set_value_sink(&frame_values_);
    if (!host.started()) {
        host.begin_step();
        host.start();
        host.end_step();
    }
    for (const std::string& fault : host.log().faults) out << label << ": " << fault << "\n";

    std::string error;
    if (!build_layout(host, options_, layout_, error)) {
        out << "qerolint-bench: " << error << "\n";
        return false;
    }
    arrange_windows(layout_);
    opened_at_.assign(layout_.windows.size(), 0);
    note_windows();
    return true;
}

std::vector<const ViewWindow*> ViewSession::shown_windows() const {
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < layout_.windows.size(); ++i)
        if (window_shown(i)) order.push_back(i);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return opened_at_[a] < opened_at_[b]; });
    std::vector<const ViewWindow*> shown;
    for (const std::size_t i : order) shown.push_back(&layout_.windows[i]);
    return shown;
}

bool ViewSession::window_shown(std::size_t window) const {
    if (window >= layout_.windows.size()) return false;
    const ViewWindow& w = layout_.windows[window];
    return w.number == 0 || run_->host()->window_open(w.number);
}

bool ViewSession::window_covered(std::size_t window) const {
    if (!window_shown(window)) return false;
    const ViewRect& r = layout_.windows[window].screen;
    for (std::size_t i = 0; i < layout_.windows.size(); ++i) {
        if (i == window || !window_shown(i) || opened_at_[i] < opened_at_[window]) continue;
        if (layout_.windows[i].number == 0) continue;   // the main panel is always at the bottom
        const ViewRect& a = layout_.windows[i].screen;
        if (a.x < r.x + r.width && r.x < a.x + a.width && a.y < r.y + r.height && r.y < a.y + a.height) return true;
    }
    return false;
}

void ViewSession::raise(std::size_t window) {
    opened_at_[window] = ++open_counter_;
    ++windows_changed_;
}

void ViewSession::press_window(std::size_t window) {
    if (window >= layout_.windows.size() || layout_.windows[window].number == 0) return;
    const uint32_t number = layout_.windows[window].number;
    Host& host = *run_->host();
    if (window_covered(window)) {
        raise(window);
        return;
    }
    host.set_window_open(number, !host.window_open(number));
    note_windows();
}

GaugePoint ViewSession::gauge_at_screen(double x, double y) const {
    const std::vector<const ViewWindow*> shown = shown_windows();
    for (auto w = shown.rbegin(); w != shown.rend(); ++w) {
        if (!(*w)->screen.contains(x, y)) continue;
        return gauge_at(**w, x, y);   // a window hides what lies under it, gauge or not
    }
    return {};
}

Hover ViewSession::hover_at(double x, double y) const {
    Hover hover;
    const std::vector<const ViewWindow*> shown = shown_windows();
    for (auto w = shown.rbegin(); w != shown.rend(); ++w) {
        if (!(*w)->screen.contains(x, y)) continue;
        hover.window = *w;
        const Host& host = *run_->host();
        for (const GaugePoint& point : gauges_at(**w, x, y)) {
            if (!host.is_placed(point.gauge)) continue;
            const MouseArea* area = area_at(*host.module().gauges()[point.gauge].descriptor, point.x, point.y, 0);
            if (area == nullptr) continue;
            hover.point = point;
            hover.area = area;
            for (const ViewGauge& g : (*w)->gauges)
                if (g.gauge == point.gauge) hover.placed = &g;   // the topmost placing, as gauges_at found it
            return hover;
        }
        return hover;   // a window hides what lies under it
    }
    return hover;
}

GaugePoint ViewSession::route(double x, double y, uint32_t flags) const {
    const std::vector<const ViewWindow*> shown = shown_windows();
    const Host& host = *run_->host();
    for (auto w = shown.rbegin(); w != shown.rend(); ++w) {
        if (!(*w)->screen.contains(x, y)) continue;
        for (const GaugePoint& point : gauges_at(**w, x, y))
            if (host.is_placed(point.gauge) &&
                area_at(*host.module().gauges()[point.gauge].descriptor, point.x, point.y, flags) != nullptr)
                return point;
        return {};
    }
    return {};
}

void ViewSession::note_windows() {
    for (std::size_t i = 0; i < layout_.windows.size(); ++i) {
        const bool shown = window_shown(i);
        if (shown && opened_at_[i] == 0) {
            opened_at_[i] = ++open_counter_;
            ++windows_changed_;
        }
        if (!shown && opened_at_[i] != 0) {
            opened_at_[i] = 0;
            ++windows_changed_;
        }
    }
}

void ViewSession::mouse_down(double x, double y, Press button) { pending_.push_back({Input::down, x, y, button}); }
void ViewSession::mouse_up() { pending_.push_back({Input::up, 0, 0, Press::left}); }
void ViewSession::mouse_move(double x, double y) { pending_.push_back({Input::move, x, y, Press::left}); }

void ViewSession::deliver(const Input& input) {
    Host& host = *run_->host();
    switch (input.kind) {
        case Input::down: {
            const uint32_t button = input.button == Press::right ? mouse_right : mouse_left;
            const GaugePoint point = route(input.x, input.y, button);
            if (point.gauge < 0) return;
            user_pressed_ = true;
            host.press(point.gauge, point.x, point.y, button, button);
            if (input.button == Press::left) held_ = point;
            break;
        }
        case Input::up: held_ = {}; break;
        case Input::move: {
            // The host tells a gauge of movement over its movement areas only.
            const GaugePoint point = route(input.x, input.y, qerolint::mouse_move);
            if (point.gauge >= 0) host.press(point.gauge, point.x, point.y, qerolint::mouse_move, qerolint::mouse_move);
            hover_ = point;
            break;
        }
    }
}

void ViewSession::frame(std::vector<float>* sound) {
    Host& host = *run_->host();
    host.begin_step();
    // A window button pressed on a window that is open but covered brings it up instead of closing it.
    std::vector<bool> covered(layout_.windows.size());
    for (std::size_t i = 0; i < covered.size(); ++i) covered[i] = window_covered(i);
    user_pressed_ = false;
    const GaugePoint held_before = held_;
    for (const Input& input : pending_) deliver(input);
    pending_.clear();
    // A press held on an area that asks for it is repeated once a frame, from the frame after it began.
    const bool same_press = held_before.gauge == held_.gauge && held_before.x == held_.x && held_before.y == held_.y;
    if (held_.gauge >= 0 && same_press) {
        const MouseArea* area = area_at(*host.module().gauges()[held_.gauge].descriptor, held_.x, held_.y, mouse_left);
        if (area != nullptr && (area->flags & mouse_repeat_bit) != 0)
            host.press(held_.gauge, held_.x, held_.y, mouse_left, mouse_left_repeat);
    }
    const bool pressed = user_pressed_;
    host.set_sound_output(sound);
    host.run_frame();
    host.set_sound_output(nullptr);
    host.end_step();
    for (const std::string& fault : host.log().faults) std::cerr << "qerolint-bench: " << fault << "\n";
    ++frames_run_;
    count_keys();
    if (pressed) {
        for (const WindowChange& change : host.log().windows) {
            if (change.open) continue;
            for (std::size_t i = 0; i < covered.size(); ++i)
                if (covered[i] && layout_.windows[i].number == change.window && !host.window_open(change.window)) {
                    host.set_window_open(change.window, true);
                    raise(i);
                }
        }
    }
    note_windows();
}

void ViewSession::count_keys() {
    const Host& host = *run_->host();
    const double now = host.simulation_time();
    for (const KeyEvent& key : host.log().keys) {
        ++keys_sent_;
        recent_keys_.push_back({key, host.frame_number()});
        if (recent_keys_.size() > recent_key_count) recent_keys_.pop_front();
        auto found = std::find_if(key_counts_.begin(), key_counts_.end(),
                                  [&](const KeySummary& k) { return k.event == key.event; });
        if (found == key_counts_.end()) found = key_counts_.insert(key_counts_.end(), KeySummary{key.event});
        ++found->total;
        found->last_param = key.param;
        found->last_frame = host.frame_number();
        last_second_keys_.emplace_back(now, key.event);
    }
    while (!last_second_keys_.empty() && last_second_keys_.front().first <= now - 1.0) last_second_keys_.pop_front();
}

std::vector<KeySummary> ViewSession::key_summary() const {
    std::vector<KeySummary> summary = key_counts_;
    for (KeySummary& k : summary) k.last_second = 0;
    for (const auto& [time, event] : last_second_keys_)
        for (KeySummary& k : summary)
            if (k.event == event) ++k.last_second;
    std::stable_sort(summary.begin(), summary.end(),
                     [](const KeySummary& a, const KeySummary& b) { return a.last_frame > b.last_frame; });
    return summary;
}

}  // namespace qerolint::bench
