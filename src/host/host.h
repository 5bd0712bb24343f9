// The records shared by the gauge module and its host.
//
// These are our own definitions of the host's panel interface. The host reads
// them in place, so their layout is the contract: natural alignment, 32-bit
// fields where a width is named, pointer-sized fields where a pointer is.
// The module and the bench both include this header; it has no dependencies
// beyond <cstdint>.
#pragma once

#include <cstddef>
#include <cstdint>

namespace qerolint {

struct GaugeDescriptor;
struct Element;

// ---------------------------------------------------------------- services

// Codes the host passes to a gauge callback. Every other code is ignored.
enum GaugeService : int32_t {
    service_install = 2,
    service_update = 6,   // once per frame
    service_kill = 12,
};

// ---------------------------------------------------------------- elements

enum ElementKind : int32_t {
    element_static_image = 0,
    element_needle = 1,
    element_string = 2,
    element_slider = 3,
    element_icon = 4,
    element_moving_image = 5,
    element_sprite = 6,
};

inline constexpr uint32_t image_hidden = 0x40000000;

// Returns what the host draws: an angle source (needle), an offset (moving
// image, slider, sprite), a rotation (sprite). A string element's callback
// formats the element's text buffer and its result is not used.
using ValueCallback = double (*)(Element*);

// One point of a needle's value-to-angle table, used only for drawing.
struct NeedlePoint {
    double value;
    double angle_degrees;
};

// The common header every element starts with.
struct ElementHeader {
    int32_t kind;                 // ElementKind
    int32_t bitmap;               // BITMAP resource number
    int32_t x;                    // top-left pixel on the gauge background
    int32_t y;
    GaugeDescriptor* gauge;       // owning gauge
    Element** next;               // null-terminated list, at most one element
    Element** failures;           // always an empty list
    uint32_t image_flags;         // image_hidden hides the element
};

// An element: the header, then what its kind needs, in this order:
//   needle:               value[0], needle_table, needle_points
//   moving image, slider: value[0] horizontal, value[1] vertical
//   sprite:               value[0] horizontal, value[1] vertical, value[2] rotation
//   string:               value[0] formats text, text, text_capacity
// Static images and icons use the header alone.
struct Element {
    ElementHeader header;
    ValueCallback value[3];
    const NeedlePoint* needle_table;
    uint32_t needle_points;
    char* text;
    uint32_t text_capacity;
};

// ---------------------------------------------------------------- mouse areas

struct Point {
    int32_t x;
    int32_t y;
};

using MouseHandler = int32_t (*)(const Point* click, uint32_t flags);

enum MouseAreaKind : int32_t {
    area_list_open = 1,
    area_clickable = 2,
    area_list_close = 3,
    area_tooltip = 4,
};

enum CursorCode : int32_t {
    cursor_none = -1,
    cursor_up = 1,
    cursor_down = 2,
    cursor_hand = 5,
};

inline constexpr uint32_t mouse_left = 0x20000000;
inline constexpr uint32_t mouse_left_repeat = 0x20200000;   // left, repeated while held
inline constexpr uint32_t mouse_repeat_bit = 0x00200000;
inline constexpr uint32_t mouse_move = 0x00400000;
inline constexpr uint32_t mouse_right = 0x80000000;
inline constexpr uint32_t mouse_left_move = mouse_left | mouse_move;

struct MouseArea {
    int32_t kind;            // MouseAreaKind
    int32_t x;
    int32_t y;
    int32_t width;
    int32_t height;
    int32_t cursor;          // CursorCode
    uint32_t help_id;        // 0, or a host-supplied tooltip text number
    uint32_t flags;          // which buttons and movements reach the handler
    uint32_t event_id;       // always 0
    union {
        MouseHandler handler;
        const char* tooltip_text;   // in a tooltip (area_tooltip)
    };
    void* extra;             // always null
};

// ---------------------------------------------------------------- gauges

using GaugeCallback = void (*)(GaugeDescriptor* gauge, int32_t service, uintptr_t extra);
using ElementListRoutine = void (*)();
using ElementListRoutineWithValue = void (*)(uint32_t value);

inline constexpr uint32_t gauge_header_version = 0x320;

struct GaugeDescriptor {
    uint32_t header_version;            // gauge_header_version
    const char* name;                   // the name string panel configurations use
    Element** elements;                 // null-terminated list holding the root element
    ElementListRoutine query;
    ElementListRoutineWithValue install;
    ElementListRoutine initialise;
    ElementListRoutine update;
    ElementListRoutineWithValue generate;
    ElementListRoutine draw;
    ElementListRoutine kill;
    uint32_t width_mm;                  // default width in millimetres
    MouseArea* mouse_areas;
    GaugeCallback callback;             // null for gauges that are pictures only
};

// ---------------------------------------------------------------- simulator variables

union TokenValue {
    double as_double;
    int32_t as_int32;    // tokens the host hands over as integers use the low half
};

struct TokenVar {
    uint32_t token;               // the host's number for the variable
    void* host_pointer;           // the host's to fill
    uint32_t value_type;          // the host's to fill
    alignas(8) TokenValue value;
    TokenValue previous;
};

// ---------------------------------------------------------------- the host's service table

// Positions in the PanelHost table of the operations the module calls.
enum PanelHostPosition : uint32_t {
    host_element_list_query = 24,
    host_element_list_install = 25,
    host_element_list_initialise = 26,
    host_element_list_update = 27,
    host_element_list_generate = 28,
    host_element_list_draw = 29,
    host_element_list_kill = 31,
    host_toggle_panel_window = 35,
    host_send_key_event = 36,
    host_read_token_var = 40,
    host_named_var_id = 51,
    host_get_named_var = 53,
    host_set_named_var = 55,
    host_exec_calculator = 69,
};

inline constexpr std::size_t panel_host_size = 70;

using HostRoutine = void (*)();
using HostElementListOp = void (*)(Element* root);
using HostElementListOpWithValue = void (*)(Element* root, uint32_t value);
using HostTogglePanelWindow = int32_t (*)(uint32_t window);
using HostSendKeyEvent = void (*)(uint32_t event, uint32_t param);
using HostReadTokenVar = void (*)(TokenVar* var);
using HostNamedVarId = int32_t (*)(const char* name);
using HostGetNamedVar = double (*)(int32_t id);
using HostSetNamedVar = void (*)(int32_t id, double value);
using HostExecCalculator = int32_t (*)(const char* expression, double* result,
                                       int32_t* int_result, const void* reserved);

// The host's panel-service table: untyped routine slots, cast to the type of
// the operation at each position.
struct PanelHost {
    HostRoutine routine[panel_host_size];
};

// ---------------------------------------------------------------- exported records

inline constexpr uint32_t import_panel_services = 0x0000000F;

struct ImportEntry {
    uint32_t id;
    PanelHost* table;
};

struct ImportTable {
    ImportEntry panel_services;   // {import_panel_services, filled by the host}
    ImportEntry terminator;       // {0, null}
};

inline constexpr std::size_t gauge_count = 222;
inline constexpr uint32_t linkage_module_id = 0x13;
inline constexpr uint32_t linkage_module_version = 0x900;

using ModuleRoutine = void (*)();

struct Linkage {
    uint32_t module_id;           // linkage_module_id
    ModuleRoutine initialise;
    ModuleRoutine deinitialise;
    uint32_t flags;               // 0
    uint32_t priority;            // 0
    uint32_t version;             // linkage_module_version
    GaugeDescriptor* gauges[gauge_count + 1];   // null-terminated
};

#if defined(_WIN32) && !defined(_WIN64)
// The shipped 32-bit product: the host reads these sizes.
static_assert(sizeof(MouseArea) == 44);
static_assert(sizeof(TokenVar) == 32);
static_assert(sizeof(ElementHeader) == 32);
static_assert(sizeof(ImportTable) == 16);
static_assert(offsetof(Linkage, gauges) == 24);
#endif

}  // namespace qerolint

// The two records the module exports; the host finds them by these names.
#if defined(_WIN32)
#define QEROLINT_EXPORT __declspec(dllexport)
#else
#define QEROLINT_EXPORT __attribute__((visibility("default")))
#endif
