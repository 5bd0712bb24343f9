// The records shared by the gauge module and its host.
//
// These are our own definitions of the host's panel interface: the 2004
// edition's panel system, gauge header version 0x320. The host reads them in
// place and calls the module's routines with its own calling convention, so
// the 32-bit Windows build is the contract: 4-byte packing, stdcall, every
// field at the host's offset (host/host_layout.cpp asserts them all). Fields
// the module does not fill are the host's and stay zero. The 64-bit builds
// (the bench's alone) keep the same fields in the same order with natural
// alignment. The module and the bench both include this header.
#pragma once

#include <cstddef>
#include <cstdint>

// The host's calling convention on every routine either side calls: the
// callee pops its arguments. Only 32-bit x86 Windows has it.
#if defined(_WIN32) && (defined(__i386__) || defined(_M_IX86))
#define QEROLINT_HOST_ABI_32 1
#define QEROLINT_HOST_CALL __stdcall
#else
#define QEROLINT_HOST_ABI_32 0
#define QEROLINT_HOST_CALL
#endif

#if QEROLINT_HOST_ABI_32
#pragma pack(push, 4)
#endif

namespace qerolint {

struct GaugeDescriptor;
struct Element;

struct Point {
    int32_t x;
    int32_t y;
};

// ---------------------------------------------------------------- services

// Codes the host passes to a gauge callback. Every other code is ignored.
enum GaugeService : int32_t {
    service_install = 2,
    service_update = 6,   // once per frame
    service_kill = 12,
};

// ---------------------------------------------------------------- simulator variables

union TokenValue {
    double as_double;
    int32_t as_int32;    // tokens the host hands over as integers use the low half
};

// The host's variable record, as element records embed it (28 bytes apart).
struct ModuleVar {
    uint32_t token;               // the host's number for the variable
    void* host_pointer;           // the host's to fill
    uint32_t value_type;          // the host's to fill
    TokenValue value;
    TokenValue previous;
};

// The same record as the module keeps its own: padded to 32 bytes, the
// padding last. The host is handed it as a ModuleVar.
struct TokenVar {
    uint32_t token;
    void* host_pointer;
    uint32_t value_type;
    TokenValue value;
    TokenValue previous;
    uint32_t padding = 0;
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
using ValueCallback = double(QEROLINT_HOST_CALL*)(Element*);
// The older callbacks on an element's variable; the module leaves them null.
using SourceCallback = double(QEROLINT_HOST_CALL*)(ModuleVar*);

// One entry of a needle's value-to-angle table: the host takes the needle's
// direction from the dial point (seen from the needle's pivot) or from the
// angle. Angles run clockwise from 12 o'clock.
struct NeedlePoint {
    Point dial_point;
    double value;
    double angle_degrees;
};

// One entry of an element's failure list; the list ends with key 0.
struct FailureRecord {
    int32_t key;
    int32_t action;
    int32_t initialised;
};

// The common header every element starts with.
struct ElementHeader {
    int32_t kind;                 // ElementKind
    int32_t bitmap;               // BITMAP resource number
    int32_t x;                    // top-left pixel on the gauge background; a needle's or sprite's pivot
    int32_t y;
    Point previous_position;      // the host's
    Point image_pivot;            // the pivot inside a needle's or sprite's picture
    GaugeDescriptor* gauge;       // owning gauge
    Element* previous;            // the host's
    Element** next;               // null-terminated list, at most one element
    FailureRecord* failures;      // always an empty list
    uint32_t image_flags;         // image_hidden hides the element
    uint32_t instrument_flags;
    uint32_t reserved;
};

// What follows the header, kind by kind, up to each kind's record size. The
// host keeps its drawing state in the fields the module leaves zero.
struct StaticImageFields {
    void* image_set[4];
    void* save_buffer;
    void* device_context;
    void* bitmap_handle;
    uint32_t reserved[2];
};

struct NeedleFields {
    ModuleVar source;
    SourceCallback source_callback;
    void* display_function;
    void* angle_function;
    void* lag_function;
    Point reference;
    NeedlePoint* table;           // the value-to-angle table
    uint32_t points;              // its entries
    int32_t max_degrees_per_tick;
    double readout_goal;
    double angle_goal;
    double angle;
    Point old_reference;
    Point corners[4];
    void* image_set[4];
    void* texture;
    void* texture_handle;
    void* save_buffer;
    Point save_position;
    ValueCallback update;
    Point save_size;
};

struct StringFields {
    ModuleVar source[3];
    double saved[3];
    SourceCallback source_callback[3];
    void* source_function;
    char* text;                   // the buffer the update callback formats
    char* old_text;
    Point image_size;
    uint32_t drawing_state[12];
    char font_name[32];
    uint32_t font_state[3];
    uint16_t max_length;          // characters; the buffer holds one more, for the zero
    uint16_t padding;
    uint32_t text_state[4];
    ValueCallback update;
    uint32_t reserved[2];
};

struct SliderFields {
    ModuleVar source_x;
    SourceCallback source_callback_x;
    double scale_x;
    uint32_t reserved_x;
    ModuleVar source_y;
    SourceCallback source_callback_y;
    uint32_t drawing_state[8];
    ValueCallback update_x;
    ValueCallback update_y;
    uint32_t reserved[4];
};

struct IconFields {
    ModuleVar source;
    SourceCallback source_callback;
    int32_t switch_type;
    int32_t switch_count;
    double scale;
    int32_t offset;
    int32_t icon_count;
    uint32_t drawing_state[4];
    ValueCallback update;
    uint32_t reserved;
};

struct MovingImageFields {
    ModuleVar source_x;
    SourceCallback source_callback_x;
    double min_x;
    double max_x;
    uint32_t reserved_x;
    ModuleVar source_y;
    SourceCallback source_callback_y;
    uint32_t drawing_state[25];
    ValueCallback update_x;
    ValueCallback update_y;
    uint32_t reserved[4];
};

struct SpriteFields {
    ModuleVar source_x;
    SourceCallback source_callback_x;
    double scale_x;
    ModuleVar source_y;
    SourceCallback source_callback_y;
    double scale_y;
    ModuleVar source_rotation;
    SourceCallback source_callback_rotation;
    uint32_t drawing_state[36];
    ValueCallback update_x;
    ValueCallback update_y;
    ValueCallback update_rotation;
    uint32_t reserved[6];
};

// An element: the header, then the fields of its kind. The host reads no
// further than its kind's record.
struct Element {
    ElementHeader header;
    union {
        StaticImageFields static_image;   // and the bare header's zeros for any kind
        NeedleFields needle;
        StringFields string;
        SliderFields slider;
        IconFields icon;
        MovingImageFields moving_image;
        SpriteFields sprite;
    };
};

// Where the k-th value callback of an element sits, in the order
// horizontal, vertical, rotation (a needle's, string's or icon's one
// callback is 0); null when its kind has none there.
constexpr ValueCallback* value_callback_slot(Element& element, std::size_t k) {
    ValueCallback* slots[3] = {};
    switch (element.header.kind) {
        case element_needle: slots[0] = &element.needle.update; break;
        case element_string: slots[0] = &element.string.update; break;
        case element_icon: slots[0] = &element.icon.update; break;
        case element_slider: slots[0] = &element.slider.update_x, slots[1] = &element.slider.update_y; break;
        case element_moving_image:
            slots[0] = &element.moving_image.update_x, slots[1] = &element.moving_image.update_y;
            break;
        case element_sprite:
            slots[0] = &element.sprite.update_x, slots[1] = &element.sprite.update_y;
            slots[2] = &element.sprite.update_rotation;
            break;
        default: break;
    }
    return k < 3 ? slots[k] : nullptr;
}

constexpr ValueCallback value_callback(const Element& element, std::size_t k) {
    const ValueCallback* slot = value_callback_slot(const_cast<Element&>(element), k);
    return slot != nullptr ? *slot : nullptr;
}

// The size of a string element's text buffer, its zero included.
constexpr std::size_t text_buffer_size(const Element& element) {
    return element.string.text != nullptr ? element.string.max_length + std::size_t{1} : 0;
}

// ---------------------------------------------------------------- mouse areas

using MouseHandler = int32_t(QEROLINT_HOST_CALL*)(const Point* click, uint32_t flags);

enum MouseAreaKind : int32_t {
    area_list_end = 0,     // after the closing record, as the host's own lists end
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

using GaugeCallback = void(QEROLINT_HOST_CALL*)(GaugeDescriptor* gauge, int32_t service, uintptr_t extra);
using ElementListRoutine = void(QEROLINT_HOST_CALL*)();
using ElementListRoutineWithValue = void(QEROLINT_HOST_CALL*)(uint32_t value);

inline constexpr uint32_t gauge_header_version = 0x320;

// The gauge header. The module fills version, name, elements, the seven
// routines, width, mouse areas and callback; the rest is the host's.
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
    void* former_resource;              // the 1998 edition's resource handle
    uint32_t width_mm;                  // default width in millimetres
    uint32_t height_mm;
    float x_adjust;
    float y_adjust;
    void* former_window;
    void* former_window_info;
    Point position;
    void* reserved_a;
    MouseArea* mouse_areas;
    GaugeCallback callback;             // null for gauges that are pictures only
    uint32_t user_data;
    const char* parameters;
    const char* usage;
    int32_t reserved_b;
    void* reserved_c;
    Point size;
    double user_area[10];
    uint32_t flags;
    uint32_t reserved_d;
};

// A gauge header with the module's own fields but the seven routines.
constexpr GaugeDescriptor gauge_header(const char* name, Element** elements, uint32_t width_mm, MouseArea* areas,
                                       GaugeCallback callback) {
    GaugeDescriptor made{};
    made.header_version = gauge_header_version;
    made.name = name;
    made.elements = elements;
    made.width_mm = width_mm;
    made.mouse_areas = areas;
    made.callback = callback;
    return made;
}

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
using HostElementListOp = void(QEROLINT_HOST_CALL*)(Element* root);
using HostElementListOpWithValue = void(QEROLINT_HOST_CALL*)(Element* root, uint32_t value);
using HostTogglePanelWindow = int32_t(QEROLINT_HOST_CALL*)(uint32_t window);
using HostSendKeyEvent = void(QEROLINT_HOST_CALL*)(uint32_t event, uint32_t param);
using HostReadTokenVar = void(QEROLINT_HOST_CALL*)(TokenVar* var);
using HostNamedVarId = int32_t(QEROLINT_HOST_CALL*)(const char* name);
using HostGetNamedVar = double(QEROLINT_HOST_CALL*)(int32_t id);
using HostSetNamedVar = void(QEROLINT_HOST_CALL*)(int32_t id, double value);
using HostExecCalculator = int32_t(QEROLINT_HOST_CALL*)(const char* expression, double* result,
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

using ModuleRoutine = void(QEROLINT_HOST_CALL*)();

struct Linkage {
    uint32_t module_id;           // linkage_module_id
    ModuleRoutine initialise;
    ModuleRoutine deinitialise;
    uint32_t flags;               // 0
    uint32_t priority;            // 0
    uint32_t version;             // linkage_module_version
    GaugeDescriptor* gauges[gauge_count + 1];   // null-terminated
};

}  // namespace qerolint

#if QEROLINT_HOST_ABI_32
#pragma pack(pop)
#endif

// The two records the module exports; the host finds them by these names.
#if defined(_WIN32)
#define QEROLINT_EXPORT __declspec(dllexport)
#else
#define QEROLINT_EXPORT __attribute__((visibility("default")))
#endif
