/*
 * Loads a gauge module as a private copy and turns its exported tables into lists and lookups by
 * name. Loading runs in a fixed order: the library first, then its exports, then the gauges, which
 * are reached through the linkage table the exports gave. What is kept are mostly pointers into
 * the library's own memory, so gauges, elements, areas and state entries are usable only while the
 * Module lives. Free functions at the end move values between the module's typed variables and
 * double.
 */
#include "host/module.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace qerolint::bench {
namespace {

// Far beyond any real gauge: a longer chain or area list is a broken record.
constexpr std::size_t record_limit = 4096;

// The cast is unchecked: T must match what the module really exports under that name. A missing
// export comes back as null, which callers test for.
template <typename T>
T typed_export(const LoadedLibrary& library, const char* name) {
    return reinterpret_cast<T>(find_export(library, name));
}

// Copying bytes keeps the access valid whatever the address's alignment or declared type.
template <typename T>
void store_as(void* address, T value) {
    std::memcpy(address, &value, sizeof value);
}

template <typename T>
double load_as(const void* address) {
    T value;
    std::memcpy(&value, address, sizeof value);
    return static_cast<double>(value);
}

}  // namespace

// Returns null with `error` set on failure. The partly built Module is then destroyed on the way
// out, which also unloads a library that had already been loaded.
std::unique_ptr<Module> Module::load(const std::string& path, std::string& error) {
    std::unique_ptr<Module> module(new Module());
    if (!load_private_copy(path, module->library_, error)) return nullptr;
    if (!module->read_exports(error) || !module->read_gauges(error)) return nullptr;
    return module;
}

// Also runs when load_private_copy failed, so unload has to accept a library_ in that state.
Module::~Module() { unload(library_); }

// ImportTable and Linkage are required; the state table, element names and sound functions are
// optional and stay null when not exported.
bool Module::read_exports(std::string& error) {
    imports_ = typed_export<ImportTable*>(library_, "ImportTable");
    linkage_ = typed_export<Linkage*>(library_, "Linkage");
    if (imports_ == nullptr || linkage_ == nullptr) {
        error = std::string("the module does not export ") + (imports_ == nullptr ? "ImportTable" : "Linkage");
        return false;
    }
    // The first entry's id is a cheap check that the table has the expected layout before anything
    // else relies on it.
    if (imports_->panel_services.id != import_panel_services) {
        error = "the module's ImportTable does not start with the panel service entry";
        return false;
    }
    if (auto table = typed_export<decltype(&qerolint_state_table)>(library_, "qerolint_state_table")) {
        state_ = table(&state_count_);
        // A null table with a nonzero count would give the loop below a range over nothing, so the
        // count is cleared too.
        if (state_ == nullptr) state_count_ = 0;
        for (const QerolintStateEntry* entry = state_begin(); entry != state_end(); ++entry)
            variables_.emplace(entry->name, entry);
    }
    element_names_ = typed_export<decltype(element_names_)>(library_, "qerolint_element_names");
    sound_.set_frame = typed_export<decltype(sound_.set_frame)>(library_, "qerolint_sound_set_frame");
    sound_.events = typed_export<decltype(sound_.events)>(library_, "qerolint_sound_events");
    sound_.clear_events = typed_export<decltype(sound_.clear_events)>(library_, "qerolint_sound_clear_events");
    sound_.buffers = typed_export<decltype(sound_.buffers)>(library_, "qerolint_sound_buffers");
    sound_.mix = typed_export<decltype(sound_.mix)>(library_, "qerolint_sound_mix");
    return true;
}

// Needs linkage_ from read_exports. The gauge table ends at its first null entry or after
// gauge_count entries, whichever comes first.
bool Module::read_gauges(std::string& error) {
    for (std::size_t i = 0; i < gauge_count && linkage_->gauges[i] != nullptr; ++i) {
        GaugeInfo gauge;
        gauge.descriptor = linkage_->gauges[i];
        const char* name = gauge.descriptor->name;
        if (name == nullptr) {
            error = "gauge " + std::to_string(i) + " of the gauge table has no name";
            return false;
        }
        gauge.short_name = short_gauge_name(name);
        Element* element = gauge.descriptor->elements != nullptr ? gauge.descriptor->elements[0] : nullptr;
        // The chain is followed through the first entry of each `next` list; a null list or a null
        // first entry ends it.
        for (; element != nullptr; element = element->header.next != nullptr ? element->header.next[0] : nullptr) {
            // Stops a chain that loops back on itself: 4096 elements are accepted, and one more
            // fails the load.
            if (gauge.elements.size() == record_limit) {
                error = "the element chain of " + gauge.short_name + " does not end";
                return false;
            }
            // Taken before the push, so it equals the element's position in gauge.elements.
            const auto index = static_cast<uint32_t>(gauge.elements.size());
            gauge.elements.push_back(element);
            for (uint32_t k = 0; k < value_callback_count(element->header.kind); ++k)
                if (const ValueCallback callback = value_callback(*element, k))
                    gauge.value_calls.push_back({element, callback, index, k});
        }
        if (MouseArea* area = gauge.descriptor->mouse_areas) {
            for (; area->kind != area_list_close; ++area) {
                if (gauge.areas.size() == record_limit) {
                    error = "the mouse area list of " + gauge.short_name + " has no closing record";
                    return false;
                }
                // Opening records only group areas, so they are left out and positions in
                // gauge.areas count real areas.
                if (area->kind == area_list_open) continue;
                gauge.areas.push_back(area);
                if (area->kind == area_clickable) ++gauge.click_areas;
            }
        }
        gauges_.push_back(std::move(gauge));
    }
    // Runs once gauges_ is complete, so each stored index is a final position. A duplicate short
    // name fails the load, since find_gauge could reach only one of the two.
    for (std::size_t i = 0; i < gauges_.size(); ++i) {
        if (!gauge_index_.emplace(gauges_[i].short_name, static_cast<int>(i)).second) {
            error = "two gauges share the short name " + gauges_[i].short_name;
            return false;
        }
    }
    return true;
}

// Takes the shortened name and returns -1 when there is none; find_gauge_by_name_string wants the
// full name from the descriptor.
int Module::find_gauge(std::string_view short_name) const {
    const auto found = gauge_index_.find(short_name);
    return found == gauge_index_.end() ? -1 : found->second;
}

int Module::find_gauge_by_name_string(std::string_view name) const {
    for (std::size_t i = 0; i < gauges_.size(); ++i)
        if (gauges_[i].descriptor->name != nullptr && name == gauges_[i].descriptor->name) return static_cast<int>(i);
    return -1;
}

// Compares addresses, not contents: the pointer must be the module's own descriptor.
int Module::gauge_of(const GaugeDescriptor* descriptor) const {
    for (std::size_t i = 0; i < gauges_.size(); ++i)
        if (gauges_[i].descriptor == descriptor) return static_cast<int>(i);
    return -1;
}

const QerolintStateEntry* Module::find_variable(std::string_view name) const {
    const auto found = variables_.find(name);
    return found == variables_.end() ? nullptr : found->second;
}

// "orvalden altimeter_dl7w" becomes "altimeter". Either part may be missing, and a name that is
// nothing but the suffix is kept, so removing the suffix never leaves an empty name.
std::string short_gauge_name(std::string_view name) {
    constexpr std::string_view prefix = "orvalden ";
    constexpr std::string_view suffix = "_dl7w";
    if (name.substr(0, prefix.size()) == prefix) name.remove_prefix(prefix.size());
    if (name.size() > suffix.size() && name.substr(name.size() - suffix.size()) == suffix)
        name.remove_suffix(suffix.size());
    return std::string(name);
}

// Gives the number of slots read_gauges asks value_callback for. Static images, icons and unknown
// kinds have none.
std::size_t value_callback_count(int32_t kind) {
    switch (kind) {
        case element_needle:
        case element_string: return 1;
        case element_slider:
        case element_moving_image: return 2;
        case element_sprite: return 3;
        default: return 0;
    }
}

const char* element_kind_name(int32_t kind) {
    switch (kind) {
        case element_static_image: return "static image";
        case element_needle: return "needle";
        case element_string: return "string";
        case element_slider: return "slider";
        case element_icon: return "icon";
        case element_moving_image: return "moving image";
        case element_sprite: return "sprite";
        default: return "element of unknown kind";
    }
}

// Converting an out-of-range double or a NaN to an integer is undefined in C++, so these cases are
// settled before the cast: NaN gives 0, 1e19 gives the largest int64.
int64_t saturating_int64(double value) {
    if (std::isnan(value)) return 0;
    // 2^63 is exact as a double; the lower limit is too.
    if (value >= 9223372036854775808.0) return std::numeric_limits<int64_t>::max();
    if (value <= -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(value);
}

// A finite double beyond float's range becomes an infinity, as IEEE rounding
// gives, without the undefined conversion.
float to_float(double value) {
    constexpr double largest = std::numeric_limits<float>::max();
    if (value > largest) return std::numeric_limits<float>::infinity();
    if (value < -largest) return -std::numeric_limits<float>::infinity();
    // NaN fails both comparisons above and reaches this cast, which keeps it NaN.
    return static_cast<float>(value);
}

// Every numeric type here fits a double exactly, so reading loses nothing. An unknown type reads
// as NaN, which no integer variable can produce.
double read_variable(const QerolintStateEntry& entry) {
    switch (entry.type) {
        case qerolint_u8: return load_as<uint8_t>(entry.address);
        case qerolint_i8: return load_as<int8_t>(entry.address);
        case qerolint_u16: return load_as<uint16_t>(entry.address);
        case qerolint_i16: return load_as<int16_t>(entry.address);
        case qerolint_u32: return load_as<uint32_t>(entry.address);
        case qerolint_i32: return load_as<int32_t>(entry.address);
        case qerolint_f64: return load_as<double>(entry.address);
        case qerolint_f32: return load_as<float>(entry.address);
        // A sound variable holds a handle; its value tells only whether one is set, 1 or 0.
        case qerolint_sound: {
            void* handle = nullptr;
            std::memcpy(&handle, entry.address, sizeof handle);
            return handle != nullptr ? 1.0 : 0.0;
        }
        default: return std::numeric_limits<double>::quiet_NaN();
    }
}

// With exact_integer set, `integer` is used and `value` ignored, which keeps the low bits a double
// would round off beyond 2^53. Writing 300 to a u8 stores 44, and -1 stores 255; 1e19 as a double
// saturates first, so an i32 then gets -1.
bool write_variable(const QerolintStateEntry& entry, double value, bool exact_integer, int64_t integer) {
    // Integers go through int64, then wrap as a C++ conversion to a narrower type does.
    const int64_t whole = exact_integer ? integer : saturating_int64(value);
    switch (entry.type) {
        case qerolint_u8: store_as(entry.address, static_cast<uint8_t>(whole)); return true;
        case qerolint_i8: store_as(entry.address, static_cast<int8_t>(whole)); return true;
        case qerolint_u16: store_as(entry.address, static_cast<uint16_t>(whole)); return true;
        case qerolint_i16: store_as(entry.address, static_cast<int16_t>(whole)); return true;
        case qerolint_u32: store_as(entry.address, static_cast<uint32_t>(whole)); return true;
        case qerolint_i32: store_as(entry.address, static_cast<int32_t>(whole)); return true;
        case qerolint_f64: store_as(entry.address, exact_integer ? static_cast<double>(integer) : value); return true;
        case qerolint_f32: store_as(entry.address, to_float(exact_integer ? static_cast<double>(integer) : value)); return true;
        // Sound handles and unknown types cannot be written: false, with memory untouched.
        default: return false;
    }
}

const char* variable_type_name(uint32_t type) {
    switch (type) {
        case qerolint_u8: return "u8";
        case qerolint_i8: return "i8";
        case qerolint_u16: return "u16";
        case qerolint_i16: return "i16";
        case qerolint_u32: return "u32";
        case qerolint_i32: return "i32";
        case qerolint_f64: return "f64";
        case qerolint_f32: return "f32";
        case qerolint_sound: return "sound";
        default: return "?";
    }
}

}  // namespace qerolint::bench
