// The viewer's host side: the scenario run that sets the cockpit up, then
// frames at the host's rate with the user's mouse and window choices fed in
// between them, as the simulator would. No SDL here.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "host/runner.h"
#include "view/layout.h"

namespace qerolint::bench {

struct ViewOptions {
    std::string module_path;
    std::string panel_path;      // empty: the project's panel configuration, when the bench carries one
    bool panel_given = false;
    bool aircraft = false;
    std::string flight;          // a `flight` set-up, flown by JSBSim
    std::string scenario_path;   // empty: place the panel and start
    long frames = -1;            // -1: run until the window closes
    // The size of a gauge's background as the pictures have it; false when unknown.
    std::function<bool(int gauge, int32_t& width, int32_t& height)> gauge_size;
};

enum class Press { left, right };

// A key event the module sent, for the overlay.
struct SentKey {
    KeyEvent key;
    uint32_t frame;
};

// One key event as the overlay sums it up: how often, how often in the last
// second of simulated time, and the parameter it came with last.
struct KeySummary {
    uint32_t event = 0;
    uint32_t last_param = 0;
    uint64_t total = 0;
    uint64_t last_second = 0;
    uint32_t last_frame = 0;
};

// What the mouse points at: the gauge that would take a click there and its area.
struct Hover {
    GaugePoint point;
    const MouseArea* area = nullptr;   // null: no gauge there takes the mouse
    const ViewWindow* window = nullptr;
    const ViewGauge* placed = nullptr;
};

class ViewSession {
public:
    explicit ViewSession(ViewOptions options);
    ~ViewSession();

    // Runs the scenario (or the default set-up) and lays the windows out;
    // false when it could not run, with the reason printed.
    bool open(std::ostream& out);
    int failed_expectations() const { return result_.failed; }

    Host& host() { return *run_->host(); }
    ScreenLayout& layout() { return layout_; }
    const ViewOptions& options() const { return options_; }

    // The windows showing now, bottom first: the main panel, then the
    // others in the order they opened.
    std::vector<const ViewWindow*> shown_windows() const;
    // The topmost shown window's gauge under a screen point.
    GaugePoint gauge_at_screen(double x, double y) const;
    // Where the host sends the mouse: in the topmost shown window holding the
    // point, the topmost gauge with an area there that takes `flags` (0: any
    // clickable area). Gauges without one, such as the night overlays, let it
    // through. Gauge -1 when none takes it.
    GaugePoint route(double x, double y, uint32_t flags) const;
    Hover hover_at(double x, double y) const;
    // The user's own window keys, tabs and buttons: a closed window opens, a
    // covered one comes to the front, one on top closes.
    void press_window(std::size_t window);
    void toggle_window(std::size_t window) { press_window(window); }
    bool window_shown(std::size_t window) const;
    // Another shown window lies over part of it.
    bool window_covered(std::size_t window) const;
    // Counts up when windows open, close or change places.
    uint64_t windows_changed() const { return windows_changed_; }

    // Mouse input, delivered with the next frame, in order.
    void mouse_down(double x, double y, Press button);
    void mouse_up();
    void mouse_move(double x, double y);

    // One host frame: the pending input, the held press repeated, the frame,
    // then the window changes noted. Mixed sound, when asked for, is appended
    // to `sound`.
    void frame(std::vector<float>* sound);

    const std::deque<SentKey>& recent_keys() const { return recent_keys_; }
    // Every key event sent so far, the latest first.
    std::vector<KeySummary> key_summary() const;
    // What the last frame's value callbacks returned (see Host::set_value_sink).
    const std::vector<std::vector<double>>& frame_values() const { return frame_values_; }
    uint64_t keys_sent() const { return keys_sent_; }
    uint64_t frames_run() const { return frames_run_; }

private:
    struct Input {
        enum Kind { down, up, move } kind;
        double x, y;
        Press button;
    };

    void note_windows();
    void raise(std::size_t window);
    void deliver(const Input& input);
    void count_keys();

    ViewOptions options_;
    std::unique_ptr<ScenarioRun> run_;
    FileResult result_;
    ScreenLayout layout_;
    std::vector<uint64_t> opened_at_;   // per window: when it last opened, 0 closed
    uint64_t open_counter_ = 0;
    std::vector<Input> pending_;
    GaugePoint held_;                   // the gauge point a left press holds, gauge -1 when none
    GaugePoint hover_;
    std::deque<SentKey> recent_keys_;
    std::vector<KeySummary> key_counts_;
    std::deque<std::pair<double, uint32_t>> last_second_keys_;   // simulation time, event
    std::vector<std::vector<double>> frame_values_;
    uint64_t windows_changed_ = 0;
    bool user_pressed_ = false;         // a press of the user's reaches the module this frame
    uint64_t keys_sent_ = 0;
    uint64_t frames_run_ = 0;
};

}  // namespace qerolint::bench
