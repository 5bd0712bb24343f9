// What a gauge file is made of: its element chain and mouse areas as compact
// tables, its callback, and the shared click and display helpers.
//
// A gauge file looks like this:
//
//   namespace qerolint {
//   namespace {
//   QEROLINT_ELEMENT_NAMES(background, lamp);
//   QEROLINT_GAUGE_ELEMENTS(my_gauge, background_image(), icon(10, 4));
//   void update() { show(graphics, lamp, bus_pp11_ess_powered != 0); }
//   constinit MouseArea areas[] = {areas_open(), hand_area(0, 0, 20, 20, handler), areas_close(),
//                                  areas_end()};
//   }  // namespace
//   QEROLINT_GAUGE(my_gauge, on_update<update>, areas)
//   }  // namespace qerolint
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "frame/gauge_info.h"
#include "frame/numeric.h"
#include "host/host.h"
#include "host/panel_host.h"
#include "sound/sound_state.h"

namespace qerolint {

// ---------------------------------------------------------------- elements

enum class Initially : uint32_t { shown = 0, hidden = image_hidden };

// One mark of a needle's dial as a gauge writes it: the value and the
// needle's angle there, clockwise from 12 o'clock.
struct DialMark {
    double value;
    double angle_degrees;
};

// An element as a gauge lists it: its kind, position, initial flags and what
// its kind needs. GaugeGraphics turns it into the host's record, with the
// bitmap and the links.
struct ListedElement {
    ElementHeader header;
    ValueCallback value[3];       // horizontal, vertical, rotation; a needle's or string's one first
    const DialMark* dial;
    uint32_t dial_marks;
    char* text;
    uint32_t text_capacity;
};

constexpr ListedElement element(ElementKind kind, int32_t x, int32_t y, uint32_t flags, ValueCallback first = nullptr,
                                ValueCallback second = nullptr, ValueCallback third = nullptr) {
    ListedElement made{};
    made.header.kind = kind;
    made.header.x = x;
    made.header.y = y;
    made.header.image_flags = flags;
    made.value[0] = first;
    made.value[1] = second;
    made.value[2] = third;
    return made;
}

constexpr ListedElement background_image(Initially state = Initially::shown) {
    return element(element_static_image, 0, 0, static_cast<uint32_t>(state));
}

constexpr ListedElement icon(int32_t x, int32_t y, Initially state = Initially::shown) {
    return element(element_icon, x, y, static_cast<uint32_t>(state));
}

template <std::size_t N>
constexpr ListedElement needle(int32_t x, int32_t y, ValueCallback value, const DialMark (&dial)[N]) {
    ListedElement made = element(element_needle, x, y, 0, value);
    made.dial = dial;
    made.dial_marks = N;
    return made;
}

// The offset of a picture that moves along one axis only, for the other.
inline double QEROLINT_HOST_CALL no_offset(Element*) { return 0.0; }

constexpr ListedElement moving_image(int32_t x, int32_t y, ValueCallback horizontal, ValueCallback vertical) {
    return element(element_moving_image, x, y, 0, horizontal, vertical);
}

constexpr ListedElement slider(int32_t x, int32_t y, ValueCallback horizontal, ValueCallback vertical) {
    return element(element_slider, x, y, 0, horizontal, vertical);
}

constexpr ListedElement sprite(int32_t x, int32_t y, ValueCallback horizontal, ValueCallback vertical,
                               ValueCallback rotation) {
    return element(element_sprite, x, y, 0, horizontal, vertical, rotation);
}

template <std::size_t N>
constexpr ListedElement text_string(int32_t x, int32_t y, ValueCallback format, char (&buffer)[N]) {
    static_assert(N >= 2 && N <= 0x10000, "a text buffer holds at least one character and its zero");
    ListedElement made = element(element_string, x, y, 0, format);
    made.text = buffer;
    made.text_capacity = N;
    return made;
}

// ---------------------------------------------------------------- dial points

// The host may take a needle's direction from points on its dial rather
// than from angles: each mark becomes the point this far from the pivot,
// far enough that whole pixels keep the angle within a tenth of a degree.
inline constexpr double dial_point_radius = 400.0;

// Sine of an angle in degrees, for compile-time tables (std::sin is not
// constexpr): reduced to [-90, 90], then its series to well below a pixel.
constexpr double sine_degrees(double degrees) {
    double turn = degrees - 360.0 * static_cast<double>(static_cast<int64_t>(degrees / 360.0));
    if (turn > 180.0) turn -= 360.0;
    if (turn < -180.0) turn += 360.0;
    if (turn > 90.0) turn = 180.0 - turn;
    if (turn < -90.0) turn = -180.0 - turn;
    const double x = turn * 3.14159265358979323846 / 180.0;
    double term = x;
    double sum = x;
    for (int n = 1; n < 12; ++n) {
        term *= -x * x / ((2.0 * n) * (2.0 * n + 1.0));
        sum += term;
    }
    return sum;
}

constexpr int32_t nearest_pixel(double value) {
    return static_cast<int32_t>(value < 0.0 ? value - 0.5 : value + 0.5);
}

// The host's entry for one mark of a needle pivoting at (x, y).
constexpr NeedlePoint dial_entry(const DialMark& mark, int32_t x, int32_t y) {
    const Point point{x + nearest_pixel(dial_point_radius * sine_degrees(mark.angle_degrees)),
                      y - nearest_pixel(dial_point_radius * sine_degrees(mark.angle_degrees + 90.0))};
    return {point, mark.value, mark.angle_degrees};
}

template <std::size_t N>
constexpr std::size_t dial_entry_count(const ListedElement (&listed)[N]) {
    std::size_t count = 0;
    for (const ListedElement& e : listed) count += e.header.kind == element_needle ? e.dial_marks : 0;
    return count;
}

// The host's tables of one gauge's needles, one after the other in chain
// order. Writable: the host may keep its own figures in them.
template <std::size_t M>
struct NeedleTables {
    NeedlePoint entry[M > 0 ? M : 1];

    template <std::size_t N>
    constexpr explicit NeedleTables(const ListedElement (&listed)[N]) : entry{} {
        std::size_t at = 0;
        for (const ListedElement& e : listed) {
            if (e.header.kind != element_needle) continue;
            for (uint32_t m = 0; m < e.dial_marks; ++m) entry[at++] = dial_entry(e.dial[m], e.header.x, e.header.y);
        }
    }
};

// The host's record of a listed element, its needle table at `table`.
constexpr Element host_element(const ListedElement& listed, NeedlePoint* table) {
    Element made{};
    made.header = listed.header;
    switch (listed.header.kind) {   // the kind's own fields become the record's
        case element_needle: made.needle = {}; break;
        case element_string: made.string = {}; break;
        case element_slider: made.slider = {}; break;
        case element_icon: made.icon = {}; break;
        case element_moving_image: made.moving_image = {}; break;
        case element_sprite: made.sprite = {}; break;
        default: break;
    }
    for (std::size_t k = 0; k < 3; ++k)
        if (ValueCallback* slot = value_callback_slot(made, k)) *slot = listed.value[k];
    if (listed.header.kind == element_needle) {
        made.needle.table = table;
        made.needle.points = listed.dial_marks;
    }
    if (listed.header.kind == element_string) {
        made.string.text = listed.text;
        made.string.max_length = static_cast<uint16_t>(listed.text_capacity - 1);
    }
    return made;
}

// The linked chain of one gauge's elements, built at compile time: element
// i + 1 is the single entry of element i's next list. Bitmaps are numbered
// from the gauge's base, one per element.
template <std::size_t N>
struct GaugeGraphics {
    Element element[N];
    Element* next[N][2];
    FailureRecord no_failures[1];
    Element* root[2];
    uint32_t initial_flags[N];

    constexpr GaugeGraphics(GaugeDescriptor& gauge, int32_t bitmap_base, const ListedElement (&listed)[N],
                            NeedlePoint* needle_tables)
        : element{}, next{}, no_failures{}, root{&element[0], nullptr}, initial_flags{} {
        NeedlePoint* table = needle_tables;
        for (std::size_t i = 0; i < N; ++i) {
            const bool is_needle = listed[i].header.kind == element_needle;
            element[i] = host_element(listed[i], is_needle ? table : nullptr);
            if (is_needle) table += listed[i].dial_marks;
            element[i].header.bitmap = bitmap_base + static_cast<int32_t>(i);
            element[i].header.gauge = &gauge;
            element[i].header.next = next[i];
            element[i].header.failures = no_failures;
            next[i][0] = i + 1 < N ? &element[i + 1] : nullptr;
            initial_flags[i] = listed[i].header.image_flags;
        }
    }
};

template <std::size_t N>
inline void show(GaugeGraphics<N>& graphics, std::size_t index, bool shown) {
    // Without a branch: a frame sets some thousand of these, each way.
    uint32_t& flags = graphics.element[index].header.image_flags;
    flags = (flags & ~image_hidden) | (static_cast<uint32_t>(!shown) * image_hidden);
}

// A switch drawn as one picture per position: pictures[p] is the picture of
// position p. Shows the one the switch stands in and hides the others (all of
// them for a position with no picture).
template <std::size_t N, std::size_t P>
inline void show_position(GaugeGraphics<N>& graphics, std::size_t position, const std::size_t (&pictures)[P]) {
    for (std::size_t p = 0; p < P; ++p) show(graphics, pictures[p], p == position);
}

// The pictures of a guarded switch: the closed guard alone while it covers
// the switch in its guarded position; otherwise the open guard with the switch
// up (guarded position) or down. Away from the guarded position the guard is
// drawn open whatever its variable says.
struct GuardedSwitchPictures {
    std::size_t closed_guard;
    std::size_t open_guard;
    std::size_t switch_up;
    std::size_t switch_down;
};

template <std::size_t N>
inline void show_guarded_switch(GaugeGraphics<N>& graphics, const GuardedSwitchPictures& pictures, bool guard_is_open,
                                bool at_guarded_position) {
    const bool covered = at_guarded_position && !guard_is_open;
    show(graphics, pictures.closed_guard, covered);
    show(graphics, pictures.open_guard, !covered);
    show(graphics, pictures.switch_up, !covered && at_guarded_position);
    show(graphics, pictures.switch_down, !at_guarded_position);
}

template <std::size_t N>
inline void restore_elements(GaugeGraphics<N>& graphics) {
    for (std::size_t i = 0; i < N; ++i) graphics.element[i].header.image_flags = graphics.initial_flags[i];
}

// ---------------------------------------------------------------- mouse areas

constexpr MouseArea areas_open() {
    return {area_list_open, 0, 0, 0, 0, cursor_none, 0, 0, 0, {nullptr}, nullptr};
}

constexpr MouseArea areas_close() {
    return {area_list_close, 0, 0, 0, 0, cursor_none, 0, 0, 0, {nullptr}, nullptr};
}

// The record after the closing one, as the host's own lists end.
constexpr MouseArea areas_end() {
    return {area_list_end, 0, 0, 0, 0, 0, 0, 0, 0, {nullptr}, nullptr};
}

// The opening entry of an area list that carries the host's own tooltip
// text number.
constexpr MouseArea areas_open_with_help(uint32_t help_id) {
    MouseArea opening = areas_open();
    opening.help_id = help_id;
    return opening;
}

constexpr MouseArea tooltip(const char* text) {
    MouseArea area{area_tooltip, 0, 0, 0, 0, cursor_none, 0, 0, 0, {nullptr}, nullptr};
    area.tooltip_text = text;
    return area;
}

constexpr MouseArea area(int32_t x, int32_t y, int32_t width, int32_t height, CursorCode cursor, uint32_t flags,
                         MouseHandler handler, uint32_t help_id = 0) {
    return {area_clickable, x, y, width, height, cursor, help_id, flags, 0, {handler}, nullptr};
}

// The most common area: a hand cursor taking a single left click.
constexpr MouseArea hand_area(int32_t x, int32_t y, int32_t width, int32_t height, MouseHandler handler,
                              uint32_t help_id = 0) {
    return area(x, y, width, height, cursor_hand, mouse_left, handler, help_id);
}

// ---------------------------------------------------------------- shared click helpers

// A switch click: the click sound and the new position, unless already there.
template <typename Position>
inline void select_position(Position& position, Position value) {
    if (position == value) return;
    sound_play(snd_click, 0);
    position = value;
}

template <auto& Position, auto Value>
int32_t QEROLINT_HOST_CALL switch_click(const Point*, uint32_t) {
    using P = std::remove_reference_t<decltype(Position)>;
    select_position(Position, static_cast<P>(Value));
    return 0;
}

// An increment or decrement area: one step, held at the end stop, silent.
template <auto& Position, auto Low>
int32_t QEROLINT_HOST_CALL step_down(const Point*, uint32_t) {
    if (Position > Low) --Position;
    return 0;
}

template <auto& Position, auto High>
int32_t QEROLINT_HOST_CALL step_up(const Point*, uint32_t) {
    if (Position < High) ++Position;
    return 0;
}

enum : uint8_t { guard_closed = 0, guard_open = 1 };

// Closing a guard over its switch.
inline void close_guard(uint8_t& guard) {
    guard = guard_closed;
    sound_play(snd_cachemetal, 0);
}

// An area of a guarded switch, selecting Value. The first click only opens
// the guard; then the area is a switch click. The area of the position the
// guard closes over (Guarded) closes the guard once the switch stands there,
// so the guard can only close over that position.
template <auto& Guard, auto& Position, auto Value, auto Guarded>
int32_t QEROLINT_HOST_CALL guarded_switch_click(const Point*, uint32_t) {
    using P = std::remove_reference_t<decltype(Position)>;
    if (Guard == guard_closed) {
        Guard = guard_open;
    } else if (Position != static_cast<P>(Value)) {
        select_position(Position, static_cast<P>(Value));
    } else if (Value == Guarded) {
        close_guard(Guard);
    }
    return 0;
}

// A lamp TEST button: it latches its lamp on, silently, until a reset action
// of the same panel clears the latch.
template <auto& Latch>
int32_t QEROLINT_HOST_CALL lamp_test(const Point*, uint32_t) {
    Latch = 1;
    return 0;
}

// A spring-loaded lever held by a repeating area: each call pushes it 2
// further toward its side (+1 or -1), from 10 when it rests at the centre,
// up to 12 from the centre; spring_back, once a frame, brings it 1 back. It
// stays off centre while held and is back 12 frames after release.
template <typename Lever>
void push_spring_lever(Lever& lever, int side) {
    if (lever == 0) lever = static_cast<Lever>(10 * side);
    const int reach = lever * side;
    if (reach >= 1 && reach <= 10) lever = static_cast<Lever>(lever + 2 * side);
}

template <typename Lever>
void spring_back(Lever& lever) {
    if (lever > 0) {
        --lever;
    } else if (lever != 0) {
        ++lever;
    }
}

// ---------------------------------------------------------------- needles

// A needle that shows its variable as it stands, such as a selector knob.
template <auto& Variable>
double QEROLINT_HOST_CALL needle_at(Element*) {
    return static_cast<double>(Variable);
}

// A needle that limits its variable to the dial and keeps the limit; a NaN
// stored from the host rests at the low stop.
template <auto& Variable, auto Low, auto High>
double QEROLINT_HOST_CALL clamped_needle(Element*) {
    using V = std::remove_reference_t<decltype(Variable)>;
    Variable = limited<V>(Variable, static_cast<V>(Low), static_cast<V>(High));
    return static_cast<double>(Variable);
}

// A dial divided evenly from Low to High over Sweep degrees, symmetric about
// the top of the dial (angles clockwise from 12 o'clock).
template <auto Low, auto High, int Sweep>
inline constexpr DialMark even_scale[] = {{static_cast<double>(Low), -Sweep / 2.0},
                                          {static_cast<double>(High), Sweep / 2.0}};

// A meter needle on an evenly divided dial, at pivot (x, y): it clamps its
// variable to the dial's range and keeps the clamp.
template <auto& Variable, auto Low, auto High, int Sweep = 240>
constexpr ListedElement meter_needle(int32_t x, int32_t y) {
    return needle(x, y, clamped_needle<Variable, Low, High>, even_scale<Low, High, Sweep>);
}

// ---------------------------------------------------------------- callbacks

// A callback that acts on no service: the gauge works through its value
// callbacks and mouse handlers only.
inline void QEROLINT_HOST_CALL idle_callback(GaugeDescriptor*, int32_t, uintptr_t) {}

// Most gauges only act on the per-frame update.
template <void (*Update)()>
void QEROLINT_HOST_CALL on_update(GaugeDescriptor*, int32_t service, uintptr_t) {
    if (service == service_update) Update();
}

// ...and some also act when the panels close, such as stopping their loops.
template <void (*Update)(), void (*Kill)()>
void QEROLINT_HOST_CALL on_update_and_kill(GaugeDescriptor*, int32_t service, uintptr_t) {
    if (service == service_update) Update();
    if (service == service_kill) Kill();
}

// The seven routines every gauge header carries (gauge_table.cpp): each
// hands the host the root of the gauge at the head of the table, whichever
// gauge it was called for.
void QEROLINT_HOST_CALL forward_query();
void QEROLINT_HOST_CALL forward_install(uint32_t value);
void QEROLINT_HOST_CALL forward_initialise();
void QEROLINT_HOST_CALL forward_update();
void QEROLINT_HOST_CALL forward_generate(uint32_t value);
void QEROLINT_HOST_CALL forward_draw();
void QEROLINT_HOST_CALL forward_kill();

constexpr GaugeDescriptor make_descriptor(uint32_t index, Element** elements, MouseArea* areas,
                                          GaugeCallback callback) {
    GaugeDescriptor made = gauge_header(gauge_name_strings[index], elements, gauge_widths_mm[index], areas, callback);
    made.query = forward_query;
    made.install = forward_install;
    made.initialise = forward_initialise;
    made.update = forward_update;
    made.generate = forward_generate;
    made.draw = forward_draw;
    made.kill = forward_kill;
    return made;
}

// An area list with no areas, for pictures.
extern MouseArea no_mouse_areas[3];

}  // namespace qerolint

// Names the elements of a chain, in chain order, once: the enum the code
// uses and the same names as text for the tools that list a gauge's elements.
// A header shared by mirror gauges names its elements with a name of its own
// (QEROLINT_ELEMENT_NAMES_AS) so that two such headers can meet in one file.
#define QEROLINT_ELEMENT_NAMES_AS(text_name, ...) \
    enum : std::size_t { __VA_ARGS__ };           \
    inline constexpr char text_name[] = #__VA_ARGS__
#define QEROLINT_ELEMENT_NAMES(...) QEROLINT_ELEMENT_NAMES_AS(element_names, __VA_ARGS__)

// Declares the gauge's element chain as `graphics`, inside the gauge file's
// anonymous namespace, with the element names in `element_names` (or in
// `names`, with QEROLINT_GAUGE_ELEMENTS_NAMED).
#define QEROLINT_GAUGE_ELEMENTS_NAMED(gauge_name, names, ...)                                        \
    constexpr const char* graphics_element_names = names;                                            \
    constexpr ListedElement graphics_listed[] = {__VA_ARGS__};                                       \
    constinit NeedleTables<dial_entry_count(graphics_listed)> graphics_needle_tables{graphics_listed}; \
    constinit GaugeGraphics graphics{gauge_##gauge_name, gauge_bitmap_base(gauge_index::gauge_name), \
                                     graphics_listed, graphics_needle_tables.entry}
#define QEROLINT_GAUGE_ELEMENTS(gauge_name, ...) \
    QEROLINT_GAUGE_ELEMENTS_NAMED(gauge_name, element_names, __VA_ARGS__)

// The gauge's descriptor, from its element chain `chain` and the names of its
// elements `names`.
#define QEROLINT_GAUGE_DESCRIPTOR(gauge_name, chain, names, callback, areas)                         \
    constinit GaugeDescriptor gauge_##gauge_name =                                                   \
        make_descriptor(gauge_index::gauge_name, (chain).root, areas, callback);                     \
    constinit const char* const gauge_element_names_##gauge_name = names;

// Defines the gauge's descriptor and its restore routine, at namespace
// qerolint scope after the anonymous namespace.
#define QEROLINT_GAUGE(gauge_name, callback, areas)                                         \
    QEROLINT_GAUGE_DESCRIPTOR(gauge_name, graphics, graphics_element_names, callback, areas) \
    void restore_##gauge_name() { restore_elements(graphics); }

// The same for a gauge that keeps private state (QEROLINT_PRIVATE_STATE).
#define QEROLINT_GAUGE_WITH_STATE(gauge_name, callback, areas)                              \
    QEROLINT_GAUGE_DESCRIPTOR(gauge_name, graphics, graphics_element_names, callback, areas) \
    void restore_##gauge_name() {                                                           \
        restore_elements(graphics);                                                         \
        restore_private_state();                                                            \
    }
