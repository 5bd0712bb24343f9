// A tiny gauge module for the bench's own tests: four gauges with known
// elements and areas, and a callback that uses every host operation the real
// module uses. Built with the same exports as qerolint.gau. Built with
// FIXTURE_CARELESS, the probe also hands on what the host gives it, unchecked,
// as the monkey must catch.
#include <cstdio>
#include <cstring>

#include "host/host.h"
#include "host/tooling.h"

using namespace qerolint;

namespace {

// ---------------------------------------------------------------- state
uint8_t lamp = 0;
// The needle callback keeps this within 0 to 100, but only when it runs; a scenario can set any
// value in between.
double needle_value = 50.0;
uint32_t clicks_a = 0;
uint32_t clicks_b = 0;
uint32_t last_flags = 0;
uint32_t moves = 0;
uint32_t hold_calls = 0;
uint32_t hold_first_flags = 0;
uint32_t hold_last_flags = 0;
int32_t updates = 0;
int32_t twin_updates = 0;
int32_t int_token = 0;
double double_token = 0.0;
double tick_seen = 0.0;
double time_seen = 0.0;
double named_in = 0.0;
double calc_value = 0.0;
int32_t calc_int = 0;
// 0 means that no key is waiting. Any other value is sent with key_param by the next update and
// then cleared.
uint32_t key_to_send = 0;
uint32_t key_param = 0;
uint8_t toggle_window = 0;
int32_t toggle_result = 0;
uint32_t installs = 0;
uint32_t kills = 0;
uint32_t value_calls = 0;
// Nothing in the module uses small and medium. They offer scenarios a signed byte and 16 unsigned
// bits to test narrow conversions.
int8_t small = 0;
uint16_t medium = 0;
// Sound handles: loaded at install when the fixture carries its sound device.
void* snd_click = nullptr;
void* snd_elecmid = nullptr;
uint32_t sound_request = 0;
uint8_t sound_repeat = 0;   // keeps the request for every frame
uint32_t mixed_samples = 0;
// Holds 15 characters and the final zero; the string element points here and format_counter fills
// it.
char counter_text[16] = "";

// Declared here and defined at the end of the file, because the definition needs the import table
// that stands below the callbacks.
template <typename Operation>
Operation host(PanelHostPosition position);

// ---------------------------------------------------------------- gauge "probe"
extern GaugeDescriptor probe;

// Clamps the variable itself and not just the result, so asking for the needle's value changes
// what a scenario reads afterwards.
double needle(Element*) {
    ++value_calls;
    if (needle_value > 100.0) needle_value = 100.0;
    if (needle_value < 0.0) needle_value = 0.0;
    return needle_value;
}
double offset_x(Element*) { ++value_calls; return tick_seen; }
double offset_y(Element*) { ++value_calls; return time_seen; }
double sprite_x(Element*) { ++value_calls; return 1.0; }
double sprite_y(Element*) { ++value_calls; return 2.0; }
double sprite_r(Element*) { ++value_calls; return 3.0; }
// The text is the real result, left in counter_text; the returned number is a constant. It shows
// updates as of the moment of the call.
double format_counter(Element*) {
    ++value_calls;
    std::snprintf(counter_text, sizeof counter_text, "N=%d", static_cast<int>(updates));
#if defined(FIXTURE_CARELESS)
    if (int_token == -1) std::memset(counter_text, 'x', sizeof counter_text);
#endif
    return 0.0;
}

FailureRecord no_failures[1] = {};
Element probe_elements[7];
// Each element owns a short list of followers, ended by null. build_chain fills it.
Element* probe_next[7][2];
Element* probe_root[2] = {&probe_elements[0], nullptr};
// Two points, at 0 and at 100, matching the range to which the needle callback clamps.
NeedlePoint dial[2] = {{{0, 0}, 0.0, 0.0}, {{0, 0}, 100.0, 270.0}};

// Links a flat array into a chain: the list of element i holds element i + 1 and a null, and the
// last one holds only nulls. With a count of 2, element 0 leads to element 1 and element 1 ends
// the chain. The elements keep pointers into both arrays and to the gauge, so these must live as
// long as the module.
void build_chain(Element* elements, Element* (*next)[2], int count, GaugeDescriptor* gauge) {
    for (int i = 0; i < count; ++i) {
        elements[i].header.gauge = gauge;
        elements[i].header.failures = no_failures;
        elements[i].header.next = next[i];
        next[i][0] = i + 1 < count ? &elements[i + 1] : nullptr;
        next[i][1] = nullptr;
    }
}

// Sends the running count as the key's parameter: the first click sends 1, the second 2. The flags
// are not stored, so last_flags keeps the value of an earlier handler.
int32_t click_a(const Point*, uint32_t) {
    ++clicks_a;
    host<HostSendKeyEvent>(host_send_key_event)(0x10001, clicks_a);
    return 0;
}
int32_t click_b(const Point*, uint32_t flags) {
    ++clicks_b;
    last_flags = flags;
    return 0;
}
int32_t move_c(const Point*, uint32_t flags) {
    ++moves;
    last_flags = flags;
    return 0;
}
int32_t hold_d(const Point*, uint32_t flags) {
    // The count is tested before it is raised, so the first flags are taken on the very first call
    // only.
    if (hold_calls++ == 0) hold_first_flags = flags;
    hold_last_flags = flags;
    return 0;
}

// Order matters: the first two clickable areas overlap from 5 to 9 on both axes, and the tests
// rely on the earlier one getting a left click there. The numbers are left, top, width and height,
// so 5, 5, 10, 10 ends at 14. The second area also accepts the right button, which is how a click
// passes over the first.
MouseArea probe_areas[] = {
    {area_list_open, 0, 0, 0, 0, cursor_none, 0, 0, 0, {nullptr}, nullptr},
    {area_clickable, 0, 0, 10, 10, cursor_hand, 0, mouse_left, 0, {click_a}, nullptr},
    {area_clickable, 5, 5, 10, 10, cursor_hand, 0, mouse_left | mouse_right, 0, {click_b}, nullptr},
    {area_clickable, 0, 20, 10, 10, cursor_none, 0, mouse_move, 0, {move_c}, nullptr},
    {area_clickable, 0, 40, 10, 10, cursor_up, 0, mouse_left_repeat, 0, {hold_d}, nullptr},
    {area_tooltip, 0, 0, 0, 0, cursor_none, 0, 0, 0, {nullptr}, nullptr},
    {area_list_close, 0, 0, 0, 0, cursor_none, 0, 0, 0, {nullptr}, nullptr},
};

// Declared ahead of the callback because the build picks one of two sets of definitions further
// down: a recording device or empty functions.
void sound_install();
void sound_kill();
void sound_act(uint32_t request);

// Install and kill only count and pass on to the sound device. All other work belongs to the
// update, which reads the tokens, publishes its results and then acts on the requests that a
// scenario left in the variables.
void probe_callback(GaugeDescriptor*, int32_t service, uintptr_t) {
    if (service == service_install) {
        ++installs;
        sound_install();
    }
    if (service == service_kill) {
        ++kills;
        sound_kill();
    }
    if (service != service_update) return;
    ++updates;
    sound_act(sound_request);
    // Cleared after acting, so one request makes one sound call, unless sound_repeat keeps it for
    // the following frames.
    if (!sound_repeat) sound_request = 0;
    TokenVar integer_var{0x2E, nullptr, 0, {0.0}, {0.0}};
    TokenVar double_var{0x3C, nullptr, 0, {0.0}, {0.0}};
    TokenVar tick_var{0x1, nullptr, 0, {0.0}, {0.0}};
    TokenVar time_var{0x25C, nullptr, 0, {0.0}, {0.0}};
    auto read = host<HostReadTokenVar>(host_read_token_var);
    read(&integer_var);
    read(&double_var);
    read(&tick_var);
    read(&time_var);
    // The first token is read through the integer member and the others through the double, so a
    // test can tell whether the host fills in both.
    int_token = integer_var.value.as_int32;
    double_token = double_var.value.as_double;
    tick_seen = tick_var.value.as_double;
    time_seen = time_var.value.as_double;
    const uint32_t hidden = lamp ? 0 : image_hidden;
    // Clears the hidden bit before putting in the new one, so the image's other flags are kept and
    // a lit lamp shows the icon.
    probe_elements[1].header.image_flags = (probe_elements[1].header.image_flags & ~image_hidden) | hidden;

    auto id = host<HostNamedVarId>(host_named_var_id);
    named_in = host<HostGetNamedVar>(host_get_named_var)(id("fixture_in"));
    host<HostSetNamedVar>(host_set_named_var)(id("fixture_out"), updates);
    auto calc = host<HostExecCalculator>(host_exec_calculator);
    // One expression asks only for the double and the next only for the integer, so the host has
    // to accept a null for either result.
    calc("(A:Light cabin,bool)", &calc_value, nullptr, nullptr);
    calc("(A:TOTAL WEIGHT,pounds)", nullptr, &calc_int, nullptr);
    if (key_to_send != 0) {
        host<HostSendKeyEvent>(host_send_key_event)(key_to_send, key_param);
        // Cleared so that the key goes out once and not again in every frame.
        key_to_send = 0;
    }
    if (toggle_window) {
        toggle_window = 0;
        toggle_result = host<HostTogglePanelWindow>(host_toggle_panel_window)(10040);
    }
#if defined(FIXTURE_CARELESS)
    // A throttle setting straight from the integer token, a window of nobody's,
    // the double token published as it came, and a needle that follows it.
    host<HostSendKeyEvent>(host_send_key_event)(0x1011C, static_cast<uint32_t>(int_token));
    if (int_token == 1) host<HostTogglePanelWindow>(host_toggle_panel_window)(10035);
    host<HostSetNamedVar>(host_set_named_var)(id("fixture_careless"), double_token);
    needle_value = double_token;
#endif
}

GaugeDescriptor probe = gauge_header("orvalden probe_dl7w", probe_root, 100, probe_areas, probe_callback);

// ---------------------------------------------------------------- gauge "twin"
extern GaugeDescriptor twin;
Element twin_elements[2];
Element* twin_next[2][2];
Element* twin_root[2] = {&twin_elements[0], nullptr};
// Only the opening and closing entries, shared by the twin and the bare gauge: a gauge that takes
// no mouse.
MouseArea no_areas[] = {
    {area_list_open, 0, 0, 0, 0, cursor_none, 0, 0, 0, {nullptr}, nullptr},
    {area_list_close, 0, 0, 0, 0, cursor_none, 0, 0, 0, {nullptr}, nullptr},
};
// Counts updates apart from the probe's, so placing this gauge twice shows as two per frame.
void twin_callback(GaugeDescriptor*, int32_t service, uintptr_t) {
    if (service == service_update) ++twin_updates;
}
GaugeDescriptor twin = gauge_header("orvalden twin", twin_root, 20, no_areas, twin_callback);

// ---------------------------------------------------------------- gauge "bare_gauge": a picture
Element bare_elements[1];
Element* bare_next[1][2];
Element* bare_root[2] = {&bare_elements[0], nullptr};
// Has no callback, so whoever runs the gauges must test for null before calling one.
GaugeDescriptor bare_gauge = gauge_header("bare_gauge", bare_root, 10, no_areas, nullptr);

// ---------------------------------------------------------------- gauge "rogue": calls what it must not
Element rogue_elements[1];
Element* rogue_next[1][2];
Element* rogue_root[2] = {&rogue_elements[0], nullptr};
// Calls a host position that the bench answers with "unexpected host call 12". Only a click gets
// here, so frames with this gauge placed run normally.
int32_t rogue_click(const Point*, uint32_t) {
    host<HostRoutine>(static_cast<PanelHostPosition>(12))();
    return 0;
}
MouseArea rogue_areas[] = {
    {area_list_open, 0, 0, 0, 0, cursor_none, 0, 0, 0, {nullptr}, nullptr},
    {area_clickable, 0, 0, 5, 5, cursor_hand, 0, mouse_left, 0, {rogue_click}, nullptr},
    {area_list_close, 0, 0, 0, 0, cursor_none, 0, 0, 0, {nullptr}, nullptr},
};
GaugeDescriptor rogue = gauge_header("orvalden rogue_dl7w", rogue_root, 10, rogue_areas, nullptr);

// Element kinds and callbacks, set once at load.
struct Setup {
    // Runs while the module is being loaded, so the elements are complete before a host can reach
    // them through the linkage table.
    Setup() {
        const ElementKind kinds[7] = {element_static_image, element_icon, element_icon, element_needle,
                                      element_moving_image, element_sprite, element_string};
        // The index here is the element number that scenarios use: 3 is the needle, 4 the moving
        // image, 5 the sprite and 6 the string.
        for (int i = 0; i < 7; ++i) probe_elements[i].header.kind = kinds[i];
        probe_elements[1].header.image_flags = image_hidden;
        probe_elements[2].header.image_flags = image_hidden;
        probe_elements[3].header.image_flags = image_hidden;   // its callback runs all the same
        probe_elements[3].needle.update = needle;
        probe_elements[3].needle.table = dial;
        probe_elements[3].needle.points = 2;
        probe_elements[4].moving_image.update_x = offset_x;
        probe_elements[4].moving_image.update_y = offset_y;
        probe_elements[5].sprite.update_x = sprite_x;
        probe_elements[5].sprite.update_y = sprite_y;
        probe_elements[5].sprite.update_rotation = sprite_r;
        probe_elements[6].string.update = format_counter;
        probe_elements[6].string.text = counter_text;
        // 15, one less than the buffer, leaves room for the final zero.
        probe_elements[6].string.max_length = sizeof counter_text - 1;
        build_chain(probe_elements, probe_next, 7, &probe);
        twin_elements[1].header.kind = element_icon;
        build_chain(twin_elements, twin_next, 2, &twin);
        build_chain(bare_elements, bare_next, 1, &bare_gauge);
        build_chain(rogue_elements, rogue_next, 1, &rogue);
    }
} setup;

void nothing() {}

// Takes the scenario's name for a variable from the identifier itself. The type given must match
// the declaration, since the bench gets only an address and this type to go by.
#define ENTRY(type, name) {#name, type, &name}
// A variable has to be listed here before a scenario can name it. The order is also the order in
// which narration reports changes.
const QerolintStateEntry state_entries[] = {
    ENTRY(qerolint_u8, lamp),          ENTRY(qerolint_f64, needle_value),  ENTRY(qerolint_u32, clicks_a),
    ENTRY(qerolint_u32, clicks_b),     ENTRY(qerolint_u32, last_flags),    ENTRY(qerolint_u32, moves),
    ENTRY(qerolint_u32, hold_calls),   ENTRY(qerolint_u32, hold_first_flags), ENTRY(qerolint_u32, hold_last_flags),
    ENTRY(qerolint_i32, updates),      ENTRY(qerolint_i32, twin_updates),  ENTRY(qerolint_i32, int_token),
    ENTRY(qerolint_f64, double_token), ENTRY(qerolint_f64, tick_seen),     ENTRY(qerolint_f64, time_seen),
    ENTRY(qerolint_f64, named_in),     ENTRY(qerolint_f64, calc_value),    ENTRY(qerolint_i32, calc_int),
    ENTRY(qerolint_u32, key_to_send), ENTRY(qerolint_u32, key_param),     ENTRY(qerolint_u8, toggle_window),  ENTRY(qerolint_i32, toggle_result),
    ENTRY(qerolint_u32, installs),     ENTRY(qerolint_u32, kills),         ENTRY(qerolint_u32, value_calls),
    ENTRY(qerolint_i8, small),         ENTRY(qerolint_u16, medium),        ENTRY(qerolint_sound, snd_click),
    ENTRY(qerolint_sound, snd_elecmid), ENTRY(qerolint_u32, sound_request), ENTRY(qerolint_u8, sound_repeat),
    ENTRY(qerolint_u32, mixed_samples),
};
#undef ENTRY

}  // namespace

// ---------------------------------------------------------------- a stand-in sound device, optional
#if defined(FIXTURE_SOUND_DEVICE)
namespace {

// The position in this array is the number used in the calls below. The lengths are in samples at
// 44100 a second, so the second sound lasts one second. Names are filled in at install.
QerolintSoundBuffer buffers[2] = {
    {nullptr, 0, 0, 0, 0, 4410, 44100, 1, 16},      // CLICK: a tenth of a second
    {nullptr, 0, 0, 0, 0, 44100, 44100, 1, 16},     // ELECMID
};
QerolintSoundEvent events[64];
size_t event_count = 0;
uint32_t current_frame = 0;

// Once 64 calls are stored, further ones are dropped until the list is cleared. Each call is
// stamped with the frame last set by the host.
void record(uint32_t op, int32_t buffer, int32_t argument) {
    if (event_count < 64) events[event_count++] = {op, buffer, argument, current_frame};
}

// Does not touch the position, so starting a sound that is already playing lets it run on from
// where it is.
void play(int32_t buffer, int32_t loop) {
    record(qerolint_sound_play, buffer, loop);
    buffers[buffer].playing = 1;
    buffers[buffer].looping = loop;
}

// Handles are just the addresses of the two buffers. The -1 in the record stands where a buffer
// number would be, as opening concerns the whole device.
void sound_install() {
    record(qerolint_sound_open, -1, 0);
    buffers[0].name = "CLICK";
    buffers[1].name = "ELECMID";
    snd_click = &buffers[0];
    snd_elecmid = &buffers[1];
}

void sound_kill() {
    snd_click = snd_elecmid = nullptr;
    record(qerolint_sound_close, -1, 0);
}

// Maps a scenario's number to a device call: 1 plays CLICK once, 2 loops ELECMID, 3 stops ELECMID
// and 4 lowers the volume of CLICK. Other numbers, 0 included, do nothing, so the update may call
// this in every frame.
void sound_act(uint32_t request) {
    switch (request) {
        case 1: play(0, 0); break;
        case 2: play(1, 1); break;
        case 3:
            record(qerolint_sound_stop, 1, 0);
            buffers[1].playing = 0;
            break;
        case 4:
            record(qerolint_sound_volume, 0, -1500);
            buffers[0].attenuation = -1500;
            break;
        default: break;
    }
}

}  // namespace

extern "C" {

QEROLINT_EXPORT void qerolint_sound_set_frame(uint32_t frame) { current_frame = frame; }

// Hands out the array itself and not a copy. Calls made after a clear overwrite it from the start,
// so the caller has to use the entries first.
QEROLINT_EXPORT size_t qerolint_sound_events(const QerolintSoundEvent** list) {
    *list = events;
    return event_count;
}

QEROLINT_EXPORT void qerolint_sound_clear_events() { event_count = 0; }

QEROLINT_EXPORT size_t qerolint_sound_buffers(const QerolintSoundBuffer** list) {
    *list = buffers;
    return 2;
}

// Counts what the bench mixes, and ends one-shot sounds at their length.
QEROLINT_EXPORT void qerolint_sound_mix(float*, size_t frames, uint32_t) {
    mixed_samples += static_cast<uint32_t>(frames);
    for (QerolintSoundBuffer& buffer : buffers) {
        if (!buffer.playing) continue;
        // CLICK stands at 2423 after one frame at 18.2 per second and at 4846 after the second,
        // past its length of 4410, so it ends there.
        buffer.position += static_cast<uint32_t>(frames);
        if (buffer.position < buffer.length) continue;
        if (buffer.looping) {
            // Keeps what runs over the end, so the loop stays in step even when one mix spans
            // several lengths: 44600 becomes 500.
            buffer.position %= buffer.length;
        } else {
            buffer.playing = 0;
            // Back to the start, so the next play begins from the first sample.
            buffer.position = 0;
        }
    }
}

}  // extern "C"
#else
namespace {
// Without the device these do nothing: the handles stay null and sound requests have no effect.
void sound_install() {}
void sound_kill() {}
void sound_act(uint32_t) {}
}  // namespace
#endif

extern "C" {

// The table pointer is null until the host fills it in, which must happen before any gauge
// callback makes a host call.
QEROLINT_EXPORT ImportTable ImportTable = {{import_panel_services, nullptr}, {0, nullptr}};

// The gauge list ends with a null. Without a place line all four of its gauges are placed.
QEROLINT_EXPORT Linkage Linkage = {linkage_module_id, nothing, nothing, 0, 0, linkage_module_version,
                                   {&probe, &twin, &bare_gauge, &rogue, nullptr}};

// The table is static, so the pointer stays valid as long as the module is loaded.
QEROLINT_EXPORT const QerolintStateEntry* qerolint_state_table(size_t* count) {
    *count = sizeof state_entries / sizeof state_entries[0];
    return state_entries;
}

}  // extern "C"

namespace {
// Looks the routine up anew on each call. The caller names the function type, and nothing checks
// it against the position, so the two must be changed together.
template <typename Operation>
Operation host(PanelHostPosition position) {
    return reinterpret_cast<Operation>(::ImportTable.panel_services.table->routine[position]);
}
}  // namespace
