// What the hydraulic circuit gauges share: the pressure thresholds, the
// engine-driven pump, the electrically actuated shut-off valve and its
// guarded switch, and the pressure dial.
#pragma once

#include <cstddef>
#include <cstdint>

#include "electrical/electrical_state.h"
#include "frame/gauge.h"
#include "hydraulics/hydraulics_state.h"

namespace qerolint {

// Below these a circuit is lost; the red accumulator is usable above its own.
inline constexpr uint16_t hyd_lost_below = 1751;
inline constexpr uint16_t hyd_lost_at_or_below = 1750;
inline constexpr uint16_t hyd_red_usable_above = 950;

enum : uint8_t { shut_sw_shut = 0, shut_sw_open_guard = 1, shut_sw_guarded = 2 };
enum : uint8_t { valve_shut = 0, valve_open = 1, valve_opening = 2 };

// One update of an engine-driven pump: it climbs by 30 to its 2550 peak,
// falls back by 15 and settles at 2500; stopped, it bleeds 15 per update.
inline void update_engine_pump(uint16_t& pressure, uint8_t& overshoot, bool delivering) {
    if (delivering && pressure < 2550 && !overshoot) {
        pressure = static_cast<uint16_t>(pressure + 30);
    } else if (delivering) {
        overshoot = 1;
        pressure = pressure < 2501 ? 2500 : static_cast<uint16_t>(pressure - 15);
    } else if (pressure < 15) {
        pressure = 0;
        overshoot = 0;
    } else {
        pressure = static_cast<uint16_t>(pressure - 15);
    }
}

// The valve motor needs PP.11 ESSENTIAL: opening takes two powered updates,
// and without power the valve stays as it is.
inline void actuate_shut_off_valve(uint8_t& valve, uint8_t shut_switch) {
    const bool powered = bus_pp11_ess_powered != 0;
    if (shut_switch == shut_sw_shut) {
        if (powered) valve = valve_shut;
    } else if (powered && valve == valve_opening) {
        valve = valve_open;
    } else if (valve == valve_shut) {
        valve = valve_opening;
    }
}

// Engine N2 from the host, percent, pump 1 on engine 1.
inline bool engine_turns_pump(int pump) {
    const double n2 = pump == 1 ? read_token<0x271>() : read_token<0x284>();
    return n2 >= 20.0;
}

// The guarded HYD. SHUT switch areas: up lifts the lever, then closes the
// guard over it; down opens the guard, then shuts.
template <auto& Switch>
int32_t QEROLINT_HOST_CALL shut_switch_up(const Point*, uint32_t) {
    if (Switch == shut_sw_shut) {
        Switch = shut_sw_open_guard;
        sound_play(snd_click, 0);
    } else if (Switch == shut_sw_open_guard) {
        Switch = shut_sw_guarded;
        sound_play(snd_cachemetal, 0);
    }
    return 0;
}

template <auto& Switch>
int32_t QEROLINT_HOST_CALL shut_switch_down(const Point*, uint32_t) {
    if (Switch == shut_sw_guarded) {
        Switch = shut_sw_open_guard;
    } else if (Switch == shut_sw_open_guard) {
        Switch = shut_sw_shut;
        sound_play(snd_click, 0);
    }
    return 0;
}

// The green and blue pressure gauges: dial, two PUMP FLOW lights, two flow
// indicators (in-line bar or plain disc) and two guarded switches.
QEROLINT_ELEMENT_NAMES_AS(pressure_panel_names, panel_background, panel_needle, pump_flow_lh, pump_flow_rh,
                          flow1_bar, flow1_disc, flow2_bar, flow2_disc, sw1_guard_closed, sw1_guard_open,
                          sw1_lever_up, sw1_lever_down, sw2_guard_closed, sw2_guard_open, sw2_lever_up,
                          sw2_lever_down);

// Pixel layout, left half and right half of the panel.
inline constexpr int32_t dial_pivot_y = 44;
inline constexpr int32_t lights_y = 92;
inline constexpr int32_t flow_y = 108;
inline constexpr int32_t switch_y = 124;
inline constexpr int32_t switch_half = 20;   // upper and lower area height

inline constexpr DialMark pressure_dial[] = {{0.0, -135.0}, {4000.0, 135.0}};

template <auto& Dial>
double QEROLINT_HOST_CALL pressure_needle(Element*) {
    if (Dial > 4000) Dial = 4000;
    return static_cast<double>(Dial);
}

template <std::size_t N>
void show_shut_switch(GaugeGraphics<N>& graphics, std::size_t first, uint8_t position) {
    show_guarded_switch(graphics, {first, first + 1, first + 2, first + 3}, position == shut_sw_open_guard,
                        position != shut_sw_shut);
}

// The panel's elements from the positions of its dial and its left and
// right columns (light, flow indicator, switch).
#define QEROLINT_PRESSURE_PANEL_ELEMENTS(gauge, dial, dial_x, light1_x, light2_x, flow1_x, flow2_x, sw1_x, sw2_x)   \
    QEROLINT_GAUGE_ELEMENTS_NAMED(                                                                                  \
        gauge, pressure_panel_names, background_image(),                                                            \
        needle(dial_x, dial_pivot_y, pressure_needle<dial>, pressure_dial),                                         \
        icon(light1_x, lights_y, Initially::hidden), icon(light2_x, lights_y, Initially::hidden),                   \
        icon(flow1_x, flow_y), icon(flow1_x, flow_y, Initially::hidden), icon(flow2_x, flow_y),                     \
        icon(flow2_x, flow_y, Initially::hidden), icon(sw1_x, switch_y), icon(sw1_x, switch_y, Initially::hidden),  \
        icon(sw1_x, switch_y, Initially::hidden), icon(sw1_x, switch_y + switch_half, Initially::hidden),            \
        icon(sw2_x, switch_y), icon(sw2_x, switch_y, Initially::hidden), icon(sw2_x, switch_y, Initially::hidden),   \
        icon(sw2_x, switch_y + switch_half, Initially::hidden))

// The upper and lower areas of the two guarded switches.
#define QEROLINT_SHUT_SWITCH_AREAS(sw1, sw1_x, sw2, sw2_x)                                                  \
    areas_open(), area(sw1_x, switch_y, 32, switch_half, cursor_up, mouse_left, shut_switch_up<sw1>),        \
        area(sw1_x, switch_y + switch_half, 32, switch_half, cursor_down, mouse_left, shut_switch_down<sw1>), \
        area(sw2_x, switch_y, 32, switch_half, cursor_up, mouse_left, shut_switch_up<sw2>),                  \
        area(sw2_x, switch_y + switch_half, 32, switch_half, cursor_down, mouse_left, shut_switch_down<sw2>), \
        areas_close(), areas_end()

// Switch pictures, valve actuation and flow indicators of one circuit panel.
template <std::size_t N>
void update_valves(GaugeGraphics<N>& graphics, uint8_t& valve1, uint8_t sw1, uint8_t& valve2, uint8_t sw2) {
    show_shut_switch(graphics, sw1_guard_closed, sw1);
    show_shut_switch(graphics, sw2_guard_closed, sw2);
    actuate_shut_off_valve(valve1, sw1);
    actuate_shut_off_valve(valve2, sw2);
    const bool powered = bus_pp11_ess_powered != 0;
    show(graphics, flow1_bar, powered && valve1 == valve_open);
    show(graphics, flow1_disc, powered && valve1 != valve_open);
    show(graphics, flow2_bar, powered && valve2 == valve_open);
    show(graphics, flow2_disc, powered && valve2 != valve_open);
}

template <std::size_t N>
void show_pump_flow_lights(GaugeGraphics<N>& graphics, uint16_t pump1, uint16_t pump2) {
    const bool powered = bus_pp11_ess_powered != 0;
    show(graphics, pump_flow_lh, powered && pump1 < hyd_lost_below);
    show(graphics, pump_flow_rh, powered && pump2 < hyd_lost_below);
}

}  // namespace qerolint
