// The converter panel: converters 1 and 2 and the standby converter that feed
// the 115 V and 26 V AC instrument buses from DC, with their switches, night
// pictures and warning lights.
#include <initializer_list>
#include <type_traits>

#include "electrical/electrical_state.h"
#include "frame/frame_state.h"
#include "frame/gauge.h"

namespace qerolint {
namespace {

// Each switch has an up, a centre and a down picture, in that order, by day
// and again lit for night.
QEROLINT_ELEMENT_NAMES(
    background,
    stby_switch_up,
    conv1_switch_up = stby_switch_up + 3,
    conv2_switch_up = conv1_switch_up + 3,
    night_background = conv2_switch_up + 3,
    conv1_light = night_background + 10,
    conv2_light,
);
constexpr std::size_t night_offset = night_background - background;

constexpr int32_t conv1_column = 26;
constexpr int32_t conv2_column = 63;
constexpr int32_t stby_column = 128;
constexpr int32_t up_row = 0;
constexpr int32_t centre_row = 23;
constexpr int32_t down_row = 46;

// The pictures lie over the areas of their positions; at load the switches
// stand at centre (standby), up (converter 1) and down (converter 2).
QEROLINT_GAUGE_ELEMENTS(elec_conv, background_image(),
                        icon(stby_column, up_row, Initially::hidden),
                        icon(stby_column, centre_row),
                        icon(stby_column, down_row, Initially::hidden),
                        icon(conv1_column, up_row),
                        icon(conv1_column, centre_row, Initially::hidden),
                        icon(conv1_column, down_row, Initially::hidden),
                        icon(conv2_column, up_row, Initially::hidden),
                        icon(conv2_column, centre_row, Initially::hidden),
                        icon(conv2_column, down_row),
                        icon(0, 0, Initially::hidden),
                        icon(stby_column, up_row, Initially::hidden),
                        icon(stby_column, centre_row, Initially::hidden),
                        icon(stby_column, down_row, Initially::hidden),
                        icon(conv1_column, up_row, Initially::hidden),
                        icon(conv1_column, centre_row, Initially::hidden),
                        icon(conv1_column, down_row, Initially::hidden),
                        icon(conv2_column, up_row, Initially::hidden),
                        icon(conv2_column, centre_row, Initially::hidden),
                        icon(conv2_column, down_row, Initially::hidden),
                        icon(conv1_column, 75, Initially::hidden),
                        icon(conv2_column, 75, Initially::hidden));

static_assert(conv2_light + 1 == std::extent_v<decltype(graphics.element)>);

// No switch stands here: every picture of the set is hidden.
constexpr uint8_t no_position = 0xFF;

// The pictures of the time of day show the switch; the others are hidden.
void show_switch(uint8_t position, std::size_t up_picture, bool night) {
    for (const bool lit : {false, true}) {
        const std::size_t up = up_picture + (lit ? night_offset : 0);
        show_position(graphics, lit == night ? position : no_position, {up + 1, up, up + 2});
    }
}

// Converter 2's state by its own switch.
uint8_t conv2_by_switch(bool dc_available) {
    if (!dc_available) return conv2_stopped;
    switch (conv2_sw) {
        case conv_switch_up: return conv2_own_side;
        case conv_switch_down: return conv1_running ? conv2_own_side : conv2_carrying_conv1;
        default: return conv2_stopped;
    }
}

void update_converters() {
    const bool dc_generator = dcgen_lh_online || dcgen_rh_online;
    const bool dc_for_conv1 = tr_rh_on || dc_generator;
    const bool dc_for_conv2 = tr_lh_on || dc_generator;

    if (conv1_sw == conv_switch_up) {
        conv1_running = dc_for_conv1;
        conv2_state = conv2_by_switch(dc_for_conv2);
    } else {
        conv1_running = 0;
        if (conv1_sw == conv_switch_down) conv2_state = dc_for_conv2 ? conv2_carrying_conv1 : conv2_stopped;
        else conv2_state = conv2_by_switch(dc_for_conv2);
    }

    const bool pp11 = bus_pp11_ess_powered != 0;
    if (conv_stby_sw == conv_switch_up) {
        // Between its start and stop conditions it keeps its last state.
        const bool selected_converter_stopped = (conv1_sw == conv_switch_up && !conv1_running) ||
                                                (conv1_sw == conv_switch_down && conv2_state == conv2_stopped);
        if (!pp11) conv_stby_state = conv_stby_stopped;
        else if (selected_converter_stopped) conv_stby_state = conv_stby_automatic;
        else if (conv1_running || conv2_state == conv2_carrying_conv1) conv_stby_state = conv_stby_stopped;
    } else if (conv_stby_sw == conv_switch_down) {
        conv_stby_state = pp11 ? conv_stby_selected : conv_stby_stopped;
    } else {
        conv_stby_state = conv_stby_stopped;
    }

    ac26_bus_powered = conv1_running || conv2_state == conv2_carrying_conv1;
    ac115_bus_powered = ac26_bus_powered || conv_stby_state != conv_stby_stopped;
}

void update() {
    update_converters();

    const bool night = panel_night_lit != 0;
    show(graphics, night_background, night);
    show_switch(conv_stby_sw, stby_switch_up, night);
    show_switch(conv1_sw, conv1_switch_up, night);
    show_switch(conv2_sw, conv2_switch_up, night);

    const bool pp11 = bus_pp11_ess_powered != 0;
    const bool stby_stopped = conv_stby_sw != conv_switch_centre && conv_stby_state == conv_stby_stopped;
    show(graphics, conv1_light, pp11 && !conv1_running && (conv1_sw == conv_switch_up || stby_stopped));
    show(graphics, conv2_light,
         pp11 && conv2_state == conv2_stopped && (conv2_sw == conv_switch_up || stby_stopped));
}

#define CONVERTER_SWITCH_AREAS(column, position)                                           \
    hand_area(column, up_row, 33, 23, switch_click<position, conv_switch_up>),             \
        hand_area(column, centre_row, 33, 23, switch_click<position, conv_switch_centre>), \
        hand_area(column, down_row, 33, 23, switch_click<position, conv_switch_down>)

constinit MouseArea areas[] = {
    areas_open(),
    CONVERTER_SWITCH_AREAS(conv1_column, conv1_sw),
    CONVERTER_SWITCH_AREAS(conv2_column, conv2_sw),
    CONVERTER_SWITCH_AREAS(stby_column, conv_stby_sw),
    areas_close(), areas_end(),
};

#undef CONVERTER_SWITCH_AREAS

}  // namespace

QEROLINT_GAUGE(elec_conv, on_update<update>, areas)

}  // namespace qerolint
