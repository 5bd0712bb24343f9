#include "view/session.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include "view/panel_layout.h"

namespace qerolint::bench {
namespace {

constexpr std::size_t recent_key_count = 10;

std::string read_text(const std::string& path, bool& ok) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    ok = static_cast<bool>(in);
    if (ok) text << in.rdbuf();
    return text.str();
}

}  // namespace

ViewSession::ViewSession(ViewOptions options) : options_(std::move(options)) {}

ViewSession::~ViewSession() = default;

bool ViewSession::open(std::ostream& out) {
    std::string scenario;
    std::string label = options_.scenario_path;
    if (!options_.scenario_path.empty()) {
        bool ok = false;
        scenario = read_text(options_.scenario_path, ok);
        if (!ok) {
            out << "qerolint-bench: cannot read " << options_.scenario_path << "\n";
            return false;
        }
    } else {
        label = "(view)";
        scenario = default_view_scenario(options_);
    }
    ViewStarter starter(options_);
    run_ = std::make_unique<ScenarioRun>(label, RunOptions{options_.module_path, &starter}, out);
    result_ = run_->run(scenario);
    if (!result_.runnable || run_->host() == nullptr) return false;
    Host& host = *run_->host();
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

void ViewSession::toggle_window(std::size_t window) {
    if (window >= layout_.windows.size() || layout_.windows[window].number == 0) return;
    const uint32_t number = layout_.windows[window].number;
    Host& host = *run_->host();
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

void ViewSession::note_windows() {
    for (std::size_t i = 0; i < layout_.windows.size(); ++i) {
        const bool shown = window_shown(i);
        if (shown && opened_at_[i] == 0) opened_at_[i] = ++open_counter_;
        if (!shown) opened_at_[i] = 0;
    }
}

void ViewSession::mouse_down(double x, double y, Press button) { pending_.push_back({Input::down, x, y, button}); }
void ViewSession::mouse_up() { pending_.push_back({Input::up, 0, 0, Press::left}); }
void ViewSession::mouse_move(double x, double y) { pending_.push_back({Input::move, x, y, Press::left}); }

void ViewSession::deliver(const Input& input) {
    Host& host = *run_->host();
    switch (input.kind) {
        case Input::down: {
            const GaugePoint point = gauge_at_screen(input.x, input.y);
            if (point.gauge < 0 || !host.is_placed(point.gauge)) return;
            if (input.button == Press::right) {
                host.press(point.gauge, point.x, point.y, mouse_right, mouse_right);
            } else {
                host.press(point.gauge, point.x, point.y, mouse_left, mouse_left);
                held_ = point;
            }
            break;
        }
        case Input::up: held_ = {}; break;
        case Input::move: {
            const GaugePoint point = gauge_at_screen(input.x, input.y);
            // The host tells a gauge of movement over its movement areas only.
            if (point.gauge >= 0 && host.is_placed(point.gauge)) host.press(point.gauge, point.x, point.y, qerolint::mouse_move, qerolint::mouse_move);
            hover_ = point;
            break;
        }
    }
}

void ViewSession::frame(std::vector<float>* sound) {
    Host& host = *run_->host();
    host.begin_step();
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
    host.set_sound_output(sound);
    host.run_frame();
    host.set_sound_output(nullptr);
    host.end_step();
    for (const std::string& fault : host.log().faults) std::cerr << "qerolint-bench: " << fault << "\n";
    ++frames_run_;
    for (const KeyEvent& key : host.log().keys) {
        ++keys_sent_;
        recent_keys_.push_back({key, host.frame_number()});
        if (recent_keys_.size() > recent_key_count) recent_keys_.pop_front();
    }
    note_windows();
}

}  // namespace qerolint::bench
