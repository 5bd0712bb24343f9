// What the two LP fuel cock levers share: shut, a lever cuts its engine's
// fuel off in the host, each frame until the host's fuel-on state follows.
#pragma once

#include <cstdint>

#include "frame/gauge.h"
#include "fuel/fuel_gauge.h"
#include "fuel/fuel_state.h"
#include "host/panel_host.h"

namespace qerolint {

QEROLINT_ELEMENT_NAMES_AS(lp_cock_element_names, lp_cock_background, lp_cock_lever_day_open, lp_cock_lever_lit_open, lp_cock_knob_day_shut,
                          lp_cock_knob_lit_shut);

// Open: the whole lever, knob up; shut: the knob alone at the bottom.
template <std::size_t N>
void update_lp_cock(GaugeGraphics<N>& graphics, uint8_t open, double (*read_fuel_on)(), uint32_t cut_off_event) {
    show_day_or_lit(graphics, open != 0 ? 0 : 1, {lp_cock_lever_day_open, lp_cock_knob_day_shut}, {lp_cock_lever_lit_open, lp_cock_knob_lit_shut});
    if (open == 0 && read_fuel_on() >= 0.5) send_key_event(cut_off_event, 0);
}

// Silent.
template <auto& Open, uint8_t Value>
int32_t QEROLINT_HOST_CALL move_lp_cock(const Point*, uint32_t) {
    Open = Value;
    return 0;
}

// One LP cock lever: its variable, its engine's fuel-on token and the
// cut-off event.
#define QEROLINT_LP_COCK_GAUGE(gauge_name, open, fuel_on_token, cut_off_event)                  \
    namespace {                                                                                \
    QEROLINT_GAUGE_ELEMENTS_NAMED(gauge_name, lp_cock_element_names, background_image(), icon(0, 0), \
                                  icon(0, 0, Initially::hidden), icon(0, 225, Initially::hidden), \
                                  icon(0, 225, Initially::hidden));                            \
    void update() { update_lp_cock(graphics, open, read_token<fuel_on_token>, cut_off_event); } \
    constinit MouseArea areas[] = {                                                            \
        areas_open(),                                                                          \
        area(0, 0, 35, 47, cursor_up, mouse_left, move_lp_cock<open, 1>),                      \
        area(0, 225, 35, 47, cursor_down, mouse_left, move_lp_cock<open, 0>),                  \
        areas_close(), areas_end(),                                                            \
    };                                                                                         \
    }                                                                                          \
    QEROLINT_GAUGE(gauge_name, on_update<update>, areas)

}  // namespace qerolint
