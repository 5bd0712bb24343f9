// The stand-in for the simulator's panel host: it fills the module's host
// table, supplies simulator variables, keeps the panel windows, runs frames,
// routes the mouse and records what the module did during each step.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "host/aircraft.h"
#include "host/module.h"

namespace qerolint::bench {

inline constexpr double default_frame_rate = 18.2;
inline constexpr uint32_t token_tick_counter = 0x1;
inline constexpr uint32_t token_simulation_time = 0x25C;
inline constexpr uint32_t key_window_toggle = 0x103CA;
inline constexpr uint32_t key_window_open = 0x103CB;
inline constexpr uint32_t key_window_close = 0x103CC;
// The most frames one step may run, as `frame N` and `hold` take them.
inline constexpr double max_step_frames = 2147483647.0;
// Every token the module reads has a small number: these sit in a flat table.
inline constexpr uint32_t flat_token_count = 0x400;

struct KeyEvent {
    uint32_t event;
    uint32_t param;
};

struct SoundCall {
    std::string sound;   // the resource name of the buffer, empty for device-wide calls
    uint32_t op;         // QerolintSoundOp
    int32_t argument;
    uint32_t frame;
};

struct WindowChange {
    uint32_t window;
    bool open;
};

struct NamedWrite {
    std::string_view name;   // the host's own copy of the name: no string is built per write
    double value;
};

// A value callback that returned what no host can draw (NaN, an infinity), or
// a text left without its terminating zero inside its buffer. Only looked for
// when the host is asked to (see Host::check_values).
struct BadValue {
    int gauge;
    uint32_t element;
    uint32_t callback;
    double value;
    bool unterminated_text;
};

struct HostCall {
    uint32_t position;
    uint32_t argument;        // token, event, window, named id or gauge index
    uint32_t param;           // key parameter, element-list value
    const void* pointer;      // the record, name or expression handed over
};

// Everything recorded during one step.
struct StepLog {
    static constexpr std::size_t host_call_limit = 1 << 16;   // the counts go on beyond it

    std::vector<KeyEvent> keys;
    std::vector<SoundCall> sounds;
    std::vector<WindowChange> windows;
    std::vector<NamedWrite> named_writes;
    std::vector<HostCall> host_calls;
    std::array<uint64_t, panel_host_size> host_call_counts{};
    std::vector<std::string> faults;   // calls the module should never make
    std::vector<BadValue> bad_values;

    void clear();
};

class Host {
public:
    explicit Host(std::unique_ptr<Module> module);
    ~Host();   // kills the gauges if the run did not, then unloads the module
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    const Module& module() const { return *module_; }

    // Set-up, before start.
    void place(const std::vector<int>& gauges) { placement_ = gauges; }
    const std::vector<int>& placement() const { return placement_; }
    bool is_placed(int gauge) const;
    void set_rate(double frames_per_second) { frame_rate_ = frames_per_second; }
    double rate() const { return frame_rate_; }
    // The stand-in aircraft answers key events from now on (see host/aircraft.h).
    void enable_aircraft();
    bool has_aircraft() const { return aircraft_ != nullptr; }
    const Aircraft* aircraft() const { return aircraft_.get(); }
    Aircraft* aircraft() { return aircraft_.get(); }
    // The panel windows that a panel configuration declares; empty: any window.
    void set_panel_windows(std::vector<uint32_t> windows) { panel_windows_ = std::move(windows); }
    const std::vector<uint32_t>& panel_windows() const { return panel_windows_; }

    // Inputs, at any time.
    void set_token(uint32_t token, double value);
    void set_calculator(const std::string& expression, double value);
    // Every value callback a frame calls is checked: see BadValue.
    void check_values(bool on) { check_values_ = on; }
    // Each host call goes into the step log's host_calls (its count is always kept).
    void record_host_calls(bool on);
    void set_named(const std::string& name, double value);
    double named(const std::string& name) const;
    // Every name looked up or set so far.
    const std::deque<std::string>& named_variables() const { return named_names_; }
    bool window_open(uint32_t window) const;
    // The user opens or closes a window himself, as with the host's own keys.
    void set_window_open(uint32_t window, bool open) { set_window(window, open); }
    // Frames write what each value callback returned here while set: by gauge,
    // in the order of its value calls (a viewer draws from them, calling none).
    void set_value_sink(std::vector<std::vector<double>>* values) { value_sink_ = values; }
    // Frames append the stand-in sound device's mix here (mono, 44100 Hz) while set.
    void set_sound_output(std::vector<float>* samples) { sound_output_ = samples; }
    double token(uint32_t token) const;
    double calculator(const std::string& expression) const;
    // The stand-in aircraft's writes: a value that the scenario set stays as it set it.
    void model_token(uint32_t token, double value);
    void model_calculator(const std::string& expression, double value);
    void model_named(const std::string& name, double value);

    // Steps: begin_step clears the log, end_step collects the sound calls.
    void begin_step();
    void end_step();
    bool started() const { return started_; }
    void start();
    void run_frame();
    std::size_t frames_for(double seconds) const;   // within max_step_frames
    // Calls the handler of the first clickable area of the gauge that holds the
    // point and takes `button`; false when none does.
    bool press(int gauge, int32_t x, int32_t y, uint32_t button, uint32_t flags);
    void stop();

    // What the module shows now.
    bool element_hidden(int gauge, uint32_t element) const;
    double element_value(int gauge, uint32_t element, uint32_t callback);
    std::string element_text(int gauge, uint32_t element);

    // The stand-in sound device, when the module has one.
    bool sound_available() const { return module_->sound().available(); }
    const QerolintSoundBuffer* sound_buffer(const std::string& name) const;
    void collect_sound_calls();

    const StepLog& log() const { return log_; }
    uint32_t frame_number() const { return frame_number_; }
    double tick_counter() const { return flat_tokens_[token_tick_counter].value; }
    double simulation_time() const { return flat_tokens_[token_simulation_time].value; }
    // The everyday read of a token the flat table holds, nothing recorded but the count.
    void read_flat_token(TokenVar& var) {
        ++log_.host_call_counts[host_read_token_var];
        var.previous = var.value;
        var.value = flat_reads_[var.token];
    }

    // The host table's operations land here.
    void element_list_call(uint32_t position, Element* root, uint32_t value);
    int32_t toggle_panel_window(uint32_t window);
    void send_key_event(uint32_t event, uint32_t param);
    void read_token_var(TokenVar* var);
    int32_t named_var_id(const char* name);
    double get_named_var(int32_t id);
    void set_named_var(int32_t id, double value);
    int32_t exec_calculator(const char* expression, double* result, int32_t* int_result);
    void unexpected_call(uint32_t position);

private:
    void record_call(uint32_t position, uint32_t argument, uint32_t param = 0, const void* pointer = nullptr);
    void set_window(uint32_t window, bool open);
    void call_every_placed(int32_t service);
    void fault(std::string message);
    void check_value(int gauge, const ValueCall& call, double value);
    int32_t named_id(std::string_view name);

    std::unique_ptr<Module> module_;
    std::vector<int> placement_;
    double frame_rate_ = default_frame_rate;
    bool started_ = false;
    bool killed_ = false;

    uint32_t frame_number_ = 0;
    double sound_samples_due_ = 0.0;
    std::vector<float>* sound_output_ = nullptr;
    std::vector<std::vector<double>>* value_sink_ = nullptr;
    // Names the module hands over are looked up without building a string.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    template <typename Value>
    using NameMap = std::unordered_map<std::string, Value, NameHash, std::equal_to<>>;

    // Tokens by number, the two clocks among them: every token the module
    // reads has a small number, so those sit in a flat table; any other a
    // scenario sets goes to the map.
    struct TokenSlot {
        double value = 0.0;
        bool pinned = false;   // set by the scenario: the stand-in aircraft leaves it
    };
    TokenSlot& token_slot(uint32_t token);
    // Sets the value and, for a flat token, what the module reads of it.
    void store_token(uint32_t token, TokenSlot& slot, double value);
    void store_calculator(const std::string& expression, double value);
    // Off the path of the module's everyday reads, so that it needs no stack frame.
    template <bool Observed>
    void call_gauges();
    [[gnu::noinline]] void keep_call(uint32_t position, uint32_t argument, uint32_t param, const void* pointer);
    double other_token(uint32_t token) const;

    // What a frame calls, in order, laid out at start.
    struct FrameGauge {
        GaugeDescriptor* descriptor;
        GaugeCallback callback;
        const ValueCall* first_call;
        const ValueCall* end_call;
        int index;
    };
    std::vector<FrameGauge> frame_gauges_;

    bool check_values_ = false;
    bool record_host_calls_ = false;
    std::array<TokenSlot, flat_token_count> flat_tokens_{};
    // Each flat token as the module's record takes it: a double, or an
    // integer in the low half, converted when the token is set.
    std::array<TokenValue, flat_token_count> flat_reads_{};
    std::unordered_map<uint32_t, TokenSlot> other_tokens_;
    NameMap<double> calculator_;
    NameMap<int32_t> named_ids_;
    struct NamedPlace {
        const char* name = nullptr;
        const std::string* known = nullptr;   // the host's copy of the name
        int32_t id = 0;
    };
    struct CalculatorPlace {
        const char* expression = nullptr;
        const std::pair<const std::string, double>* entry = nullptr;   // null: not set, reads 0
    };
    // By the text's address.
    std::array<NamedPlace, 256> named_places_{};
    std::array<CalculatorPlace, 256> calculator_places_{};
    std::deque<std::string> named_names_;   // by id - 1; a deque, so that NamedWrite's views stay valid
    std::vector<double> named_values_;
    std::vector<uint32_t> open_windows_;   // a few at a time
    std::unique_ptr<Aircraft> aircraft_;
    std::unordered_set<std::string> pinned_named_;
    std::unordered_set<std::string> pinned_calculator_;
    std::vector<uint32_t> panel_windows_;

    StepLog log_;
};

// Resource names match without regard to case, as the module finds them.
bool same_resource_name(std::string_view a, std::string_view b);

// ceil(seconds x rate): the frames `advance` runs, as a whole number.
double frames_to_advance(double seconds, double frames_per_second);

// Tokens the module reads as a 32-bit integer in the low half of the value.
bool is_integer_token(uint32_t token);

}  // namespace qerolint::bench
