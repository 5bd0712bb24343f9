// One loaded copy of a gauge module and what it publishes: the two host
// records, the gauges with their element chains and mouse areas, and the
// Linux tooling exports (state table, stand-in sound device) when present.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/host.h"
#include "host/platform.h"
#include "host/tooling.h"

namespace qerolint::bench {

// One value callback of an element, as a frame calls it.
struct ValueCall {
    Element* element;
    ValueCallback function;   // never null: elements without one are not listed
    uint32_t index;           // the element's number along the chain
    uint32_t callback;        // 0, 1 or 2
};

struct GaugeInfo {
    GaugeDescriptor* descriptor = nullptr;
    std::string short_name;              // without "orvalden " and "_dl7w"
    std::vector<Element*> elements;      // along the chain, 0 is the root
    std::vector<MouseArea*> areas;       // between the list's open and close records
    std::size_t click_areas = 0;         // of kind clickable
    std::vector<ValueCall> value_calls;  // found once, at load, for every frame to come
};

// The stand-in sound device's observation exports; any may be missing.
struct SoundDevice {
    decltype(&qerolint_sound_set_frame) set_frame = nullptr;
    decltype(&qerolint_sound_events) events = nullptr;
    decltype(&qerolint_sound_clear_events) clear_events = nullptr;
    decltype(&qerolint_sound_buffers) buffers = nullptr;
    decltype(&qerolint_sound_mix) mix = nullptr;

    bool available() const { return set_frame && events && clear_events && buffers && mix; }
};

class Module {
public:
    // A fresh copy of the module at `path`, or null with the reason in `error`.
    static std::unique_ptr<Module> load(const std::string& path, std::string& error);
    ~Module();
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;

    ImportTable& imports() const { return *imports_; }
    Linkage& linkage() const { return *linkage_; }
    // The module instance a gauge callback receives with the install code.
    uintptr_t instance() const { return reinterpret_cast<uintptr_t>(library_.handle); }

    const std::vector<GaugeInfo>& gauges() const { return gauges_; }
    // Index in the gauge table, or -1.
    int find_gauge(std::string_view short_name) const;
    // By the name string a panel configuration places it by; -1 when none has it.
    int find_gauge_by_name_string(std::string_view name) const;
    int gauge_of(const GaugeDescriptor* descriptor) const;

    bool has_state_table() const { return state_ != nullptr; }
    const QerolintStateEntry* state_begin() const { return state_; }
    const QerolintStateEntry* state_end() const { return state_ + state_count_; }
    std::size_t state_count() const { return state_count_; }
    const QerolintStateEntry* find_variable(std::string_view name) const;

    const SoundDevice& sound() const { return sound_; }

    // The module's tooling export qerolint_element_names, when it has one.
    const char* element_names(uint32_t gauge) const {
        return element_names_ != nullptr ? element_names_(gauge) : nullptr;
    }
    // The names of the module's functions at these addresses (see platform.h).
    std::vector<std::string> function_names(const std::vector<const void*>& addresses) const {
        return bench::function_names(library_, addresses);
    }

private:
    Module() = default;
    bool read_exports(std::string& error);
    bool read_gauges(std::string& error);

    LoadedLibrary library_;
    ImportTable* imports_ = nullptr;
    Linkage* linkage_ = nullptr;
    std::vector<GaugeInfo> gauges_;
    std::unordered_map<std::string_view, int> gauge_index_;
    const QerolintStateEntry* state_ = nullptr;
    std::size_t state_count_ = 0;
    std::unordered_map<std::string_view, const QerolintStateEntry*> variables_;
    SoundDevice sound_;
    decltype(&qerolint_element_names) element_names_ = nullptr;
};

// The short name scenarios use for a gauge name string.
std::string short_gauge_name(std::string_view name_string);

// How many value callbacks an element of this kind has.
std::size_t value_callback_count(int32_t kind);
const char* element_kind_name(int32_t kind);

// A module variable read as a number (a sound handle reads 1 when loaded).
double read_variable(const QerolintStateEntry& entry);
// Converts as a C++ assignment to the variable's type would; false for a sound handle.
bool write_variable(const QerolintStateEntry& entry, double value, bool exact_integer, int64_t integer);
const char* variable_type_name(uint32_t type);

// Truncates toward zero into int64, saturating; NaN gives 0.
int64_t saturating_int64(double value);

}  // namespace qerolint::bench
