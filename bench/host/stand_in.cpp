#include "host/stand_in.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace qerolint::bench {
namespace {

// The host table's routines get no context: they reach the host of the
// current run through this pointer. One run at a time.
Host* active_host = nullptr;
PanelHost host_table{};

constexpr uint32_t sound_sample_rate = 44100;
constexpr double ticks_per_second = 18.2;
constexpr double longest_mix_samples = 86400.0 * sound_sample_rate;   // a day

// Tokens the module reads through the integer half of the record.
constexpr uint32_t integer_tokens[] = {
    0x2B,    // TO/FROM
    0x2E,    // NAV1 station flags
    0x37,    // NAV2 station flags
    0x112,   // airspeed instrument failure
    0x114,   // attitude instrument failure
    0x117,   // electrical failure
    0x11A,   // HSI failure
    0x11E,   // pitot failure
    0x11F,   // turn indicator failure
    0x120,   // attitude instrument failure
    0x133,   // engine 1 tank selector
    0x38A,   // engine 2 tank selector
};

constexpr uint32_t integer_token_limit = 0x400;
static_assert(std::all_of(std::begin(integer_tokens), std::end(integer_tokens),
                          [](uint32_t token) { return token < integer_token_limit; }));
static_assert(token_tick_counter < integer_token_limit && token_simulation_time < integer_token_limit);
constexpr std::array<bool, integer_token_limit> integer_token_flags = [] {
    std::array<bool, integer_token_limit> flags{};
    for (const uint32_t token : integer_tokens) flags[token] = true;
    return flags;
}();

template <std::size_t Position>
uintptr_t trap() {
    if (active_host != nullptr) active_host->unexpected_call(Position);
    return 0;
}

template <std::size_t... Position>
void fill_with_traps(std::index_sequence<Position...>) {
    ((host_table.routine[Position] = reinterpret_cast<HostRoutine>(&trap<Position>)), ...);
}

template <uint32_t Position>
void QEROLINT_HOST_CALL element_list(Element* root) {
    active_host->element_list_call(Position, root, 0);
}

template <uint32_t Position>
void QEROLINT_HOST_CALL element_list_with_value(Element* root, uint32_t value) {
    active_host->element_list_call(Position, root, value);
}

int32_t QEROLINT_HOST_CALL toggle_panel_window(uint32_t window) { return active_host->toggle_panel_window(window); }
void QEROLINT_HOST_CALL send_key_event(uint32_t event, uint32_t param) { active_host->send_key_event(event, param); }
// The module's 300 reads a frame come here; a call the flat table cannot
// answer, and every call while calls are recorded (read_token_var_recorded),
// take the host's full way.
void QEROLINT_HOST_CALL read_token_var(TokenVar* var) {
    if (var != nullptr && var->token < flat_token_count) [[likely]] active_host->read_flat_token(*var);
    else active_host->read_token_var(var);
}
void QEROLINT_HOST_CALL read_token_var_recorded(TokenVar* var) { active_host->read_token_var(var); }
int32_t QEROLINT_HOST_CALL named_var_id(const char* name) { return active_host->named_var_id(name); }
double QEROLINT_HOST_CALL get_named_var(int32_t id) { return active_host->get_named_var(id); }
void QEROLINT_HOST_CALL set_named_var(int32_t id, double value) { active_host->set_named_var(id, value); }
int32_t QEROLINT_HOST_CALL exec_calculator(const char* expression, double* result, int32_t* int_result, const void*) {
    return active_host->exec_calculator(expression, result, int_result);
}

template <typename Operation>
void put(PanelHostPosition position, Operation operation) {
    host_table.routine[position] = reinterpret_cast<HostRoutine>(operation);
}

// While calls are recorded every read takes the host's full way.
void route_token_reads(bool recorded) {
    if (recorded) put(host_read_token_var, &read_token_var_recorded);
    else put(host_read_token_var, &read_token_var);
}

void fill_host_table() {
    fill_with_traps(std::make_index_sequence<panel_host_size>());
    put(host_element_list_query, &element_list<host_element_list_query>);
    put(host_element_list_install, &element_list_with_value<host_element_list_install>);
    put(host_element_list_initialise, &element_list<host_element_list_initialise>);
    put(host_element_list_update, &element_list<host_element_list_update>);
    put(host_element_list_generate, &element_list_with_value<host_element_list_generate>);
    put(host_element_list_draw, &element_list<host_element_list_draw>);
    put(host_element_list_kill, &element_list<host_element_list_kill>);
    put(host_toggle_panel_window, &toggle_panel_window);
    put(host_send_key_event, &send_key_event);
    put(host_read_token_var, &read_token_var);
    put(host_named_var_id, &named_var_id);
    put(host_get_named_var, &get_named_var);
    put(host_set_named_var, &set_named_var);
    put(host_exec_calculator, &exec_calculator);
}

int32_t as_int32(double value) { return static_cast<int32_t>(saturating_int64(value)); }

// A token as the module's record takes it: a double, or for an integer token
// the integer in the low half, which the record's integer member overlays.
TokenValue token_value(uint32_t token, double value) {
    TokenValue made;
    if (!is_integer_token(token)) {
        made.as_double = value;
        return made;
    }
    unsigned char bytes[sizeof(TokenValue)] = {};
    const int32_t whole = as_int32(value);
    std::memcpy(bytes + offsetof(TokenValue, as_int32), &whole, sizeof whole);
    std::memcpy(&made, bytes, sizeof bytes);
    return made;
}

// A slot for a text the module hands over, from its address.
std::size_t text_place(const char* text) {
    return static_cast<std::size_t>((reinterpret_cast<uintptr_t>(text) * UINT64_C(0x9E3779B97F4A7C15)) >> 56);
}

// Stops at the first zero of either: `text` may be shorter than `known`.
bool same_text(const char* text, const std::string& known) {
    return std::strncmp(text, known.c_str(), known.size() + 1) == 0;
}

}  // namespace

bool same_resource_name(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

bool is_integer_token(uint32_t token) { return token < integer_token_limit && integer_token_flags[token]; }

void StepLog::clear() {
    keys.clear();
    sounds.clear();
    windows.clear();
    named_writes.clear();
    host_calls.clear();
    host_call_counts.fill(0);
    faults.clear();
    bad_values.clear();
}

Host::Host(std::unique_ptr<Module> module) : module_(std::move(module)) {
    if (active_host != nullptr) throw std::logic_error("only one bench host may run at a time");
    active_host = this;
    fill_host_table();
    // Room for a busy frame from the start: the log does not grow while frames run.
    log_.keys.reserve(1024);
    log_.sounds.reserve(1024);
    log_.windows.reserve(256);
    log_.named_writes.reserve(1024);
    log_.host_calls.reserve(16384);
    log_.bad_values.reserve(256);
    for (std::size_t i = 0; i < module_->gauges().size(); ++i) placement_.push_back(static_cast<int>(i));
}

Host::~Host() {
    if (started_) {
        if (!killed_) call_every_placed(service_kill);
        if (module_->linkage().deinitialise != nullptr) module_->linkage().deinitialise();
    }
    active_host = nullptr;
}

bool Host::is_placed(int gauge) const {
    return std::find(placement_.begin(), placement_.end(), gauge) != placement_.end();
}

void Host::set_token(uint32_t token, double value) {
    TokenSlot& slot = token_slot(token);
    store_token(token, slot, value);
    slot.pinned = true;
}

void Host::store_token(uint32_t token, TokenSlot& slot, double value) {
    slot.value = value;
    if (token < flat_token_count) flat_reads_[token] = token_value(token, value);
}

void Host::record_host_calls(bool on) {
    record_host_calls_ = on;
    route_token_reads(on);
}

Host::TokenSlot& Host::token_slot(uint32_t token) {
    return token < flat_token_count ? flat_tokens_[token] : other_tokens_[token];
}



void Host::set_named(const std::string& name, double value) {
    named_values_[named_id(name) - 1] = value;
    pinned_named_.insert(name);
}

void Host::set_calculator(const std::string& expression, double value) {
    store_calculator(expression, value);
    pinned_calculator_.insert(expression);
}

void Host::enable_aircraft() {
    if (aircraft_ == nullptr) aircraft_ = std::make_unique<Aircraft>();
    aircraft_->rest(*this);
}

double Host::token(uint32_t token) const {
    return token < flat_token_count ? flat_tokens_[token].value : other_token(token);
}

void Host::store_calculator(const std::string& expression, double value) {
    const auto [entry, added] = calculator_.try_emplace(expression, value);
    if (!added) entry->second = value;
    // A place remembered as not set may be set now.
    else calculator_places_.fill({});
}

double Host::calculator(const std::string& expression) const {
    const auto found = calculator_.find(expression);
    return found == calculator_.end() ? 0.0 : found->second;
}

void Host::model_token(uint32_t token, double value) {
    if (token == token_tick_counter || token == token_simulation_time) return;
    TokenSlot& slot = token_slot(token);
    if (!slot.pinned) store_token(token, slot, value);
}

void Host::model_calculator(const std::string& expression, double value) {
    if (pinned_calculator_.count(expression) == 0) store_calculator(expression, value);
}

void Host::model_named(const std::string& name, double value) {
    if (pinned_named_.count(name) == 0) named_values_[named_id(name) - 1] = value;
}

double Host::named(const std::string& name) const {
    const auto found = named_ids_.find(std::string_view(name));
    return found == named_ids_.end() ? 0.0 : named_values_[found->second - 1];
}

bool Host::window_open(uint32_t window) const {
    return std::find(open_windows_.begin(), open_windows_.end(), window) != open_windows_.end();
}

void Host::begin_step() {
    collect_sound_calls();
    log_.clear();
}

void Host::end_step() { collect_sound_calls(); }

void Host::call_every_placed(int32_t service) {
    const uintptr_t extra = service == service_install ? module_->instance() : 0;
    for (const int index : placement_) {
        GaugeDescriptor* gauge = module_->gauges()[index].descriptor;
        if (gauge->callback != nullptr) gauge->callback(gauge, service, extra);
    }
}

void Host::start() {
    started_ = true;
    module_->imports().panel_services.table = &host_table;
    if (module_->linkage().initialise != nullptr) module_->linkage().initialise();
    if (sound_available()) module_->sound().set_frame(frame_number_);
    for (const int index : placement_) {
        const GaugeInfo& gauge = module_->gauges()[index];
        frame_gauges_.push_back({gauge.descriptor, gauge.descriptor->callback, gauge.value_calls.data(),
                                 gauge.value_calls.data() + gauge.value_calls.size(), index});
    }
    call_every_placed(service_install);
}

void Host::run_frame() {
    ++frame_number_;
    store_token(token_tick_counter, flat_tokens_[token_tick_counter],
                flat_tokens_[token_tick_counter].value + ticks_per_second / frame_rate_);
    store_token(token_simulation_time, flat_tokens_[token_simulation_time],
                flat_tokens_[token_simulation_time].value + 1.0 / frame_rate_);
    if (aircraft_ != nullptr) aircraft_->advance(*this, 1.0 / frame_rate_);
    if (sound_available()) {
        const SoundDevice& sound = module_->sound();
        sound.set_frame(frame_number_);
        sound_samples_due_ += sound_sample_rate / frame_rate_;
        // At a crawling rate one frame outlasts every sound: this many samples are as good as more.
        const double whole = std::min(std::floor(sound_samples_due_), longest_mix_samples);
        sound_samples_due_ = std::min(sound_samples_due_ - whole, 1.0);
        const std::size_t samples = static_cast<std::size_t>(whole);
        if (sound_output_ != nullptr && samples <= sound_sample_rate) {
            const std::size_t had = sound_output_->size();
            sound_output_->resize(had + samples);
            sound.mix(sound_output_->data() + had, samples, sound_sample_rate);
        } else {
            sound.mix(nullptr, samples, sound_sample_rate);
        }
    }
    if (check_values_ || value_sink_ != nullptr) [[unlikely]] call_gauges<true>();
    else call_gauges<false>();
    // Frame by frame, a long step cannot overflow the device's own call log.
    collect_sound_calls();
}

// Every placed gauge's update, then its value callbacks. Observed: each value
// is checked or kept when asked to; the plain loop does neither.
template <bool Observed>
void Host::call_gauges() {
    for (const FrameGauge& gauge : frame_gauges_) {
        if (gauge.callback != nullptr) gauge.callback(gauge.descriptor, service_update, 0);
        double* sink = nullptr;
        if constexpr (Observed) {
            if (value_sink_ != nullptr) {
                if (value_sink_->size() < module_->gauges().size()) value_sink_->resize(module_->gauges().size());
                std::vector<double>& values = (*value_sink_)[gauge.index];
                values.resize(static_cast<std::size_t>(gauge.end_call - gauge.first_call));
                sink = values.data();
            }
        }
        for (const ValueCall* call = gauge.first_call; call != gauge.end_call; ++call) {
            const double value = call->function(call->element);
            if constexpr (Observed) {
                if (sink != nullptr) sink[call - gauge.first_call] = value;
                if (check_values_) check_value(gauge.index, *call, value);
            }
        }
    }
}

double frames_to_advance(double seconds, double frames_per_second) {
    const double exact = seconds * frames_per_second;
    // A product such as 0.1 x 30 lands a hair above the whole number it means.
    const double frames = std::ceil(exact - 1e-9 * std::max(1.0, exact));
    return frames > 0.0 ? frames : 0.0;
}

std::size_t Host::frames_for(double seconds) const {
    return static_cast<std::size_t>(std::min(frames_to_advance(seconds, frame_rate_), max_step_frames));
}

bool Host::press(int gauge, int32_t x, int32_t y, uint32_t button, uint32_t flags) {
    for (const MouseArea* area : module_->gauges()[gauge].areas) {
        if (area->kind != area_clickable || (area->flags & button) != button) continue;
        if (x < area->x || y < area->y) continue;
        if (static_cast<int64_t>(x) > static_cast<int64_t>(area->x) + area->width - 1) continue;
        if (static_cast<int64_t>(y) > static_cast<int64_t>(area->y) + area->height - 1) continue;
        if (area->handler == nullptr) return false;
        const Point point{x, y};
        area->handler(&point, flags);
        return true;
    }
    return false;
}

void Host::stop() {
    call_every_placed(service_kill);
    killed_ = true;
}

bool Host::element_hidden(int gauge, uint32_t element) const {
    return (module_->gauges()[gauge].elements[element]->header.image_flags & image_hidden) != 0;
}

double Host::element_value(int gauge, uint32_t element, uint32_t callback) {
    Element* e = module_->gauges()[gauge].elements[element];
    const ValueCallback value = value_callback(*e, callback);
    return value != nullptr ? value(e) : 0.0;
}

std::string Host::element_text(int gauge, uint32_t element) {
    Element* e = module_->gauges()[gauge].elements[element];
    if (const ValueCallback format = value_callback(*e, 0)) format(e);
    if (e->string.text == nullptr) return {};
    std::size_t length = 0;
    while (length < text_buffer_size(*e) && e->string.text[length] != '\0') ++length;
    return std::string(e->string.text, length);
}

const QerolintSoundBuffer* Host::sound_buffer(const std::string& name) const {
    if (!sound_available()) return nullptr;
    const QerolintSoundBuffer* buffers = nullptr;
    const std::size_t count = module_->sound().buffers(&buffers);
    for (std::size_t i = 0; i < count; ++i)
        if (buffers[i].name != nullptr && same_resource_name(name, buffers[i].name)) return &buffers[i];
    return nullptr;
}

void Host::collect_sound_calls() {
    if (!sound_available()) return;
    const SoundDevice& sound = module_->sound();
    const QerolintSoundEvent* events = nullptr;
    const std::size_t count = sound.events(&events);
    if (count == 0) return;   // most frames
    const QerolintSoundBuffer* buffers = nullptr;
    const std::size_t buffer_count = sound.buffers(&buffers);
    for (std::size_t i = 0; i < count; ++i) {
        const QerolintSoundEvent& event = events[i];
        const bool named = event.buffer >= 0 && static_cast<std::size_t>(event.buffer) < buffer_count &&
                           buffers[event.buffer].name != nullptr;
        log_.sounds.push_back({named ? buffers[event.buffer].name : "", event.op, event.argument, event.frame});
    }
    sound.clear_events();
}

// ---------------------------------------------------------------- host operations

void Host::record_call(uint32_t position, uint32_t argument, uint32_t param, const void* pointer) {
    ++log_.host_call_counts[position];
    if (record_host_calls_) [[unlikely]] keep_call(position, argument, param, pointer);
}

void Host::keep_call(uint32_t position, uint32_t argument, uint32_t param, const void* pointer) {
    if (log_.host_calls.size() < StepLog::host_call_limit) log_.host_calls.push_back({position, argument, param, pointer});
}

void Host::check_value(int gauge, const ValueCall& call, double value) {
    const Element& element = *call.element;
    if (element.header.kind == element_string) {
        // The host reads the text up to its zero: it must lie inside the buffer.
        if (element.string.text != nullptr &&
            std::memchr(element.string.text, '\0', text_buffer_size(element)) != nullptr)
            return;
        if (element.string.text == nullptr && element.string.max_length == 0) return;
        log_.bad_values.push_back({gauge, call.index, call.callback, value, true});
        return;
    }
    if (std::isfinite(value)) return;
    log_.bad_values.push_back({gauge, call.index, call.callback, value, false});
}

void Host::fault(std::string message) { log_.faults.push_back(std::move(message)); }

void Host::unexpected_call(uint32_t position) {
    record_call(position, 0);
    fault("unexpected host call " + std::to_string(position));
}

void Host::element_list_call(uint32_t position, Element* root, uint32_t value) {
    const int gauge = root != nullptr ? module_->gauge_of(root->header.gauge) : -1;
    record_call(position, static_cast<uint32_t>(gauge), value, root);
}

void Host::set_window(uint32_t window, bool open) {
    const auto found = std::find(open_windows_.begin(), open_windows_.end(), window);
    if ((found != open_windows_.end()) == open) return;
    if (open) open_windows_.push_back(window);
    else open_windows_.erase(found);
    log_.windows.push_back({window, open});
}

int32_t Host::toggle_panel_window(uint32_t window) {
    record_call(host_toggle_panel_window, window);
    set_window(window, !window_open(window));
    return 1;
}

void Host::send_key_event(uint32_t event, uint32_t param) {
    record_call(host_send_key_event, event, param);
    log_.keys.push_back({event, param});
    if (event == key_window_toggle) set_window(param, !window_open(param));
    else if (event == key_window_open) set_window(param, true);
    else if (event == key_window_close) set_window(param, false);
    else if (aircraft_ != nullptr) aircraft_->key(*this, event, param);
}

void Host::read_token_var(TokenVar* var) {
    if (var == nullptr) {
        record_call(host_read_token_var, 0);
        fault("read_token_var called with a null record");
        return;
    }
    record_call(host_read_token_var, var->token, 0, var);
    var->previous = var->value;
    var->value = token_value(var->token, token(var->token));
}

double Host::other_token(uint32_t token) const {
    const auto found = other_tokens_.find(token);
    return found == other_tokens_.end() ? 0.0 : found->second.value;
}

int32_t Host::named_id(std::string_view name) {
    if (const auto found = named_ids_.find(name); found != named_ids_.end()) return found->second;
    const auto id = static_cast<int32_t>(named_names_.size() + 1);
    named_ids_.emplace(std::string(name), id);
    named_names_.emplace_back(name);
    named_values_.push_back(0.0);
    return id;
}

int32_t Host::named_var_id(const char* name) {
    if (name == nullptr) {
        record_call(host_named_var_id, 0);
        fault("named_var_id called with a null name");
        return 0;
    }
    // The module hands over the same name from the same place frame after
    // frame: known places skip the hashing, their text checked all the same.
    NamedPlace& place = named_places_[text_place(name)];
    if (place.name != name || !same_text(name, *place.known)) {
        const int32_t id = named_id(name);
        place = {name, &named_names_[id - 1], id};
    }
    record_call(host_named_var_id, static_cast<uint32_t>(place.id), 0, name);
    return place.id;
}

double Host::get_named_var(int32_t id) {
    record_call(host_get_named_var, static_cast<uint32_t>(id));
    if (id < 1 || static_cast<std::size_t>(id) > named_values_.size()) {
        fault("get_named_var with id " + std::to_string(id) + ", which named_var_id never returned");
        return 0.0;
    }
    return named_values_[id - 1];
}

void Host::set_named_var(int32_t id, double value) {
    record_call(host_set_named_var, static_cast<uint32_t>(id));
    if (id < 1 || static_cast<std::size_t>(id) > named_values_.size()) {
        fault("set_named_var with id " + std::to_string(id) + ", which named_var_id never returned");
        return;
    }
    named_values_[id - 1] = value;
    log_.named_writes.push_back({named_names_[id - 1], value});
}

int32_t Host::exec_calculator(const char* expression, double* result, int32_t* int_result) {
    record_call(host_exec_calculator, 0, 0, expression);
    if (expression == nullptr) {
        fault("exec_calculator called with a null expression");
        return 0;
    }
    // As with names, the module's expressions come from the same places.
    CalculatorPlace& place = calculator_places_[text_place(expression)];
    if (place.expression != expression || (place.entry != nullptr && !same_text(expression, place.entry->first))) {
        const auto found = calculator_.find(std::string_view(expression));
        place = {expression, found == calculator_.end() ? nullptr : &*found};
    }
    const double value = place.entry != nullptr ? place.entry->second : 0.0;
    if (result != nullptr) *result = value;
    if (int_result != nullptr) *int_result = as_int32(value);
    return 1;
}

}  // namespace qerolint::bench
