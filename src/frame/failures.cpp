// The START AND FAILURES STATUS panel: ON selects an option, VALID makes the
// selected options active, OFF drops one. The settings step by one while
// held and stop at the ends of their 8-bit range.
#include <cstdio>
#include <iterator>

#include "frame/failures_logic.h"
#include "frame/numeric.h"
#include "frame/panel_windows.h"

namespace qerolint {
namespace {


QEROLINT_ELEMENT_NAMES(background,
                       label_eng1_fail, label_eng1_fire, label_eng2_fail, label_gen1_fail, label_gen2_fail,
                       label_hyd_green_fail, label_typical1, label_typical2, label_random, label_cancel,
                       label_easy_start, label_cold_start, label_autostart, label_elec_auto, label_hyd_air_auto,
                       heading_engine1, heading_engine2, heading_elec, heading_hydrau, valid_box,
                       text_eng1_min, text_eng1_kt, text_eng1_fire_min, text_eng1_fire_kt, text_eng2_min,
                       text_eng2_kt, text_gen1_min, text_gen2_min, text_hyd_green_min);

// Labels and headings sit left of their rows (above them in the right-hand
// column); the settings print in their fields.
constexpr int32_t label_x = 40;
constexpr int32_t right_column_label_dy = -24;

constexpr std::size_t text_chars = 8;
char eng1_min_text[text_chars] = "";
char eng1_kt_text[text_chars] = "";
char eng1_fire_min_text[text_chars] = "";
char eng1_fire_kt_text[text_chars] = "";
char eng2_min_text[text_chars] = "";
char eng2_kt_text[text_chars] = "";
char gen1_min_text[text_chars] = "";
char gen2_min_text[text_chars] = "";
char hyd_green_min_text[text_chars] = "";

template <uint8_t& Value>
double QEROLINT_HOST_CALL print(Element* element) {
    static ShownValue<uint8_t> shown;
    if (element != nullptr && element->string.text != nullptr && shown.changes_to(Value)) {
        std::snprintf(element->string.text, text_buffer_size(*element), "%3d", static_cast<int>(Value));
    }
    return 0.0;
}

QEROLINT_GAUGE_ELEMENTS(failures, background_image(),
                        icon(label_x, 202, Initially::hidden), icon(label_x, 230, Initially::hidden),
                        icon(label_x, 284, Initially::hidden), icon(label_x, 458, Initially::hidden),
                        icon(label_x, 486, Initially::hidden), icon(label_x, 561, Initially::hidden),
                        icon(label_x, 678, Initially::hidden), icon(label_x, 706, Initially::hidden),
                        icon(label_x, 734, Initially::hidden), icon(label_x, 783, Initially::hidden),
                        icon(923, 93 + right_column_label_dy, Initially::hidden),
                        icon(923, 143 + right_column_label_dy, Initially::hidden),
                        icon(923, 277 + right_column_label_dy, Initially::hidden),
                        icon(923, 490 + right_column_label_dy, Initially::hidden),
                        icon(923, 605 + right_column_label_dy, Initially::hidden),
                        icon(label_x, 176, Initially::hidden), icon(label_x, 258, Initially::hidden),
                        icon(label_x, 432, Initially::hidden), icon(label_x, 535, Initially::hidden),
                        icon(908, 691, Initially::hidden),
                        text_string(360, 203, print<fail_eng1_min_shown>, eng1_min_text),
                        text_string(567, 203, print<fail_eng1_kt>, eng1_kt_text),
                        text_string(360, 229, print<fail_eng1_fire_min_shown>, eng1_fire_min_text),
                        text_string(567, 229, print<fail_eng1_fire_kt>, eng1_fire_kt_text),
                        text_string(360, 285, print<fail_eng2_min_shown>, eng2_min_text),
                        text_string(567, 285, print<fail_eng2_kt>, eng2_kt_text),
                        text_string(396, 459, print<fail_gen1_min_shown>, gen1_min_text),
                        text_string(396, 485, print<fail_gen2_min_shown>, gen2_min_text),
                        text_string(481, 564, print<fail_hyd_green_min_shown>, hyd_green_min_text));

// The fifteen options in the order of their labels.
uint8_t* const options[] = {
    &fail_eng1_selected, &fail_eng1_fire_opt, &fail_eng2_opt,     &fail_gen1_opt,  &fail_gen2_opt,
    &fail_hyd_green_opt, &fail_typical1_opt,  &fail_typical2_opt, &fail_random_opt, &fail_cancel_opt,
    &easy_start_opt,     &cold_start_opt,     &autostart_opt,     &elec_auto_opt,  &hyd_air_auto_opt,
};

uint8_t sum_of_options() {
    unsigned sum = 0;
    for (const uint8_t* option : options) sum += *option;
    return static_cast<uint8_t>(sum);
}

void show_highlights() {
    for (std::size_t i = 0; i < std::size(options); ++i) show(graphics, label_eng1_fail + i, *options[i] != 0);
    show(graphics, heading_engine1, fail_eng1_selected != 0 || fail_eng1_fire_opt != 0);
    show(graphics, heading_engine2, fail_eng2_opt != 0);
    show(graphics, heading_elec, fail_gen1_opt != 0 || fail_gen2_opt != 0);
    show(graphics, heading_hydrau, fail_hyd_green_opt != 0);
    show(graphics, valid_box, fail_valid_pending == 2);
}

void update() {
    show_highlights();
    fail_count_now = sum_of_options();
    if (fail_count_now > fail_count_valid) fail_valid_pending = 2;
    if (fail_count_now < fail_count_valid) fail_count_valid = fail_count_now;
    run_failures(fail_count_now);
}

// An active option stays active when ON is clicked again.
template <uint8_t& Option>
int32_t QEROLINT_HOST_CALL option_on(const Point*, uint32_t) {
    if (Option == option_off) Option = option_selected;
    return 0;
}

template <uint8_t& Option>
int32_t QEROLINT_HOST_CALL option_off_click(const Point*, uint32_t) {
    Option = option_off;
    return 0;
}

// The validation time is kept in 32 bits: it counts from the validation for
// however long the simulation has run.
int32_t QEROLINT_HOST_CALL validate(const Point*, uint32_t) {
    if (fail_valid_pending == 2) {
        const double t = read_token<0x25C>();
        fail_valid_pending = 0;
        for (const TimedFailure& failure : timed_failures) {
            if (failure.option == option_selected) failure.validated_s = truncate_to<uint32_t>(t);
        }
        for (uint8_t* option : options) {
            if (*option == option_selected) *option = option_active;
        }
    }
    fail_count_valid = fail_count_now;
    return 0;
}

int32_t QEROLINT_HOST_CALL exit_panel(const Point*, uint32_t) {
    toggle_panel_window(window_failures);
    return 0;
}

constexpr int32_t box_w = 67;
constexpr int32_t box_h = 28;

template <uint8_t& Option>
constexpr MouseArea on_area(int32_t x, int32_t y) {
    return hand_area(x, y, box_w, box_h, option_on<Option>);
}

template <uint8_t& Option>
constexpr MouseArea off_area(int32_t x, int32_t y) {
    return hand_area(x, y, box_w, box_h, option_off_click<Option>);
}

template <uint8_t& Setting>
constexpr MouseArea decrement(int32_t x, int32_t y) {
    return area(x, y, box_w, box_h, cursor_down, mouse_left_repeat, step_down<Setting, 0>);
}

template <uint8_t& Setting>
constexpr MouseArea increment(int32_t x, int32_t y) {
    return area(x, y, box_w, box_h, cursor_up, mouse_left_repeat, step_up<Setting, 255>);
}

constinit MouseArea areas[] = {
    areas_open(),
    on_area<fail_eng1_selected>(763, 202), off_area<fail_eng1_selected>(830, 202),
    on_area<fail_eng1_fire_opt>(763, 230), off_area<fail_eng1_fire_opt>(830, 230),
    on_area<fail_eng2_opt>(763, 284), off_area<fail_eng2_opt>(830, 284),
    on_area<fail_gen1_opt>(763, 458), off_area<fail_gen1_opt>(830, 458),
    on_area<fail_gen2_opt>(763, 486), off_area<fail_gen2_opt>(830, 486),
    on_area<fail_hyd_green_opt>(763, 561), off_area<fail_hyd_green_opt>(830, 561),
    on_area<fail_typical1_opt>(610, 678), off_area<fail_typical1_opt>(677, 678),
    on_area<fail_typical2_opt>(610, 706), off_area<fail_typical2_opt>(677, 706),
    on_area<fail_random_opt>(610, 734), off_area<fail_random_opt>(677, 734),
    on_area<fail_cancel_opt>(610, 783), off_area<fail_cancel_opt>(677, 783),
    on_area<easy_start_opt>(923, 93), off_area<easy_start_opt>(990, 93),
    on_area<cold_start_opt>(923, 143), off_area<cold_start_opt>(990, 143),
    on_area<autostart_opt>(923, 277), off_area<autostart_opt>(990, 277),
    on_area<elec_auto_opt>(923, 490), off_area<elec_auto_opt>(990, 490),
    on_area<hyd_air_auto_opt>(923, 605), off_area<hyd_air_auto_opt>(990, 605),
    decrement<fail_eng1_min>(322, 202), increment<fail_eng1_min>(389, 202),
    decrement<fail_eng1_kt>(525, 202), increment<fail_eng1_kt>(592, 202),
    decrement<fail_eng1_fire_min>(322, 230), increment<fail_eng1_fire_min>(389, 230),
    decrement<fail_eng1_fire_kt>(525, 230), increment<fail_eng1_fire_kt>(592, 230),
    decrement<fail_eng2_min>(322, 284), increment<fail_eng2_min>(389, 284),
    decrement<fail_eng2_kt>(525, 284), increment<fail_eng2_kt>(592, 284),
    decrement<fail_gen1_min>(358, 458), increment<fail_gen1_min>(425, 458),
    decrement<fail_gen2_min>(358, 486), increment<fail_gen2_min>(425, 486),
    decrement<fail_hyd_green_min>(442, 561), increment<fail_hyd_green_min>(509, 561),
    hand_area(908, 691, 179, 45, validate),
    hand_area(908, 757, 179, 45, exit_panel),
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE(failures, on_update<update>, areas)

}  // namespace qerolint
