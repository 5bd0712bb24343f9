// What the two tank-valve panels share: the ganged AUX and MAIN valve
// switches of a side, the host's fuel valve of its engine and the two flow
// indicators.
#pragma once

#include <cstddef>
#include <cstdint>

#include "electrical/electrical_state.h"
#include "frame/gauge.h"
#include "fuel/fuel_gauge.h"
#include "fuel/fuel_state.h"
#include "host/panel_host.h"

namespace qerolint {

struct ValveSide {
    const uint8_t& main_open;
    const uint8_t& aux_open;
    const uint8_t& other_main_open;
    double (*read_host_valve)();
    uint32_t toggle_event;
};

// Per switch its day then lit pictures (closed, open); per indicator its day
// then lit pictures (shut, open).
QEROLINT_ELEMENT_NAMES_AS(valves_element_names,
    valves_background,
    aux_day_closed, aux_day_open, aux_lit_closed, aux_lit_open,
    main_day_closed, main_day_open, main_lit_closed, main_lit_open,
    flow1_day_shut, flow1_day_open, flow1_lit_shut, flow1_lit_open,
    flow2_day_shut, flow2_day_open, flow2_lit_shut, flow2_lit_open
);

template <std::size_t N>
void update_valves_panel(GaugeGraphics<N>& graphics, const ValveSide& side) {
    show_day_or_lit(graphics, side.aux_open != 0, {aux_day_closed, aux_day_open}, {aux_lit_closed, aux_lit_open});
    show_day_or_lit(graphics, side.main_open != 0, {main_day_closed, main_day_open},
                    {main_lit_closed, main_lit_open});

    std::size_t flow = 2;   // blank
    if (bus_pp11_ess_powered) {
        const double host_valve = side.read_host_valve();
        // The host's valve follows ours; shut on our side, it stays open
        // while the crossfeed or the other side may still feed the engine.
        const bool wanted_open = side.main_open || crossfeed_open || side.other_main_open;
        if (wanted_open && host_valve == 0.0) send_key_event(side.toggle_event, 0);
        if (!wanted_open && host_valve == 1.0) send_key_event(side.toggle_event, 0);
        flow = host_valve == 1.0 && side.main_open == 1 ? 1 : 0;
    }
    show_day_or_lit(graphics, flow, {flow1_day_shut, flow1_day_open}, {flow1_lit_shut, flow1_lit_open});
    show_day_or_lit(graphics, flow, {flow2_day_shut, flow2_day_open}, {flow2_lit_shut, flow2_lit_open});
}

// A click that moves its own switch moves both valve switches of the side.
template <auto& Own, auto& Ganged, uint8_t Value>
int32_t QEROLINT_HOST_CALL valve_click(const Point*, uint32_t) {
    if (Own == Value) return 0;
    sound_play(snd_click, 0);
    Own = Value;
    Ganged = Value;
    return 0;
}

// A panel's pictures and areas, by the side's name (left, right): the AUX
// switch at aux_x, the MAIN switch at main_x, each indicator below its switch.
#define QEROLINT_VALVE_SWITCH_PICTURES(x) icon(x, 0, Initially::hidden), icon(x, 0), \
    icon(x, 0, Initially::hidden), icon(x, 0, Initially::hidden)
#define QEROLINT_VALVE_INDICATOR_PICTURES(x) icon(x, 60, Initially::hidden), icon(x, 60, Initially::hidden), \
    icon(x, 60, Initially::hidden), icon(x, 60, Initially::hidden)
#define QEROLINT_VALVE_ELEMENTS(gauge_name, aux_x, main_x)                                         \
    QEROLINT_GAUGE_ELEMENTS_NAMED(gauge_name, valves_element_names, background_image(),           \
                                  QEROLINT_VALVE_SWITCH_PICTURES(aux_x), QEROLINT_VALVE_SWITCH_PICTURES(main_x), \
                                  QEROLINT_VALVE_INDICATOR_PICTURES(aux_x + 10),                 \
                                  QEROLINT_VALVE_INDICATOR_PICTURES(main_x + 10))
#define QEROLINT_VALVE_AREAS(side, aux_x, main_x)                                                 \
    hand_area(aux_x, 0, 45, 25, valve_click<valve_aux_##side##_open, valve_main_##side##_open, 1>),   \
    hand_area(aux_x, 25, 45, 25, valve_click<valve_aux_##side##_open, valve_main_##side##_open, 0>),  \
    hand_area(main_x, 0, 45, 25, valve_click<valve_main_##side##_open, valve_aux_##side##_open, 1>),  \
    hand_area(main_x, 25, 45, 25, valve_click<valve_main_##side##_open, valve_aux_##side##_open, 0>)

}  // namespace qerolint
