// What the two pump panels share: the four pump switches of a side, which
// pumps run, and which host tank the side's engine may draw from.
#pragma once

#include <cstddef>
#include <cstdint>

#include "frame/gauge.h"
#include "fuel/fuel_gauge.h"

namespace qerolint {

enum : uint8_t { aux_pump_off = 0, aux_pump_on = 1, aux_pump_norm = 2 };
enum : uint8_t { main_pump_off = 0, main_pump_on = 1 };

// Host tank selector values as kept in fuel_selector*_state.
inline constexpr uint8_t selector_off = 0;
inline constexpr uint8_t selector_other = 6;

struct PumpSide {
    uint8_t &aux2_sw, &aux1_sw, &main2_sw, &main1_sw;
    uint8_t &aux2_on, &aux1_on, &main2_on, &main1_on;
    const uint8_t& hp_cock_open;
    const double& main_kg;
    const uint8_t& lowlvl_test;
    const uint8_t& main2_bus;      // PP.21 / PP.22
    const uint8_t& aux1_main1_bus; // PP.41 / PP.42
};

// The host side of one engine's feed: its selector and the other's.
struct EngineFeed {
    uint8_t& selector_state;
    const uint8_t& other_selector_state;
    const uint8_t& valve_open;
    const uint8_t& other_valve_open;
    double (*read_n2)();
    double altitude_limit_ft;
    uint8_t suction_tank;   // also the tank drawn from with only MAIN pumps
    uint8_t pumped_tank;    // with an AUX pump running
    uint8_t follow_main;    // the other engine's tanks this one may follow
    uint8_t follow_aux;
    bool follow_needs_other_pump;
    uint32_t events[6];     // per selector value: 0 off, 2..5 that host tank
};

int running_pumps(const PumpSide& side);

// One frame of a side's pumps.
void update_pumps(const PumpSide& side);

// Brings the engine's host tank selector where the side's pumps, valves and
// the crossfeed let it draw. `other_pumps`: pumps running on the other side.
void update_engine_feed(const EngineFeed& feed, int own_pumps, int other_pumps, bool aux_running);

// Both panels' chains: per switch its day pictures by position, then its lit
// pictures (AUX: off, on, norm; MAIN: off, on).
QEROLINT_ELEMENT_NAMES_AS(pumps_element_names,
    pumps_background,
    aux2_day_off, aux2_day_on, aux2_day_norm, aux2_lit_off, aux2_lit_on, aux2_lit_norm,
    aux1_day_off, aux1_day_on, aux1_day_norm, aux1_lit_off, aux1_lit_on, aux1_lit_norm,
    main2_day_off, main2_day_on, main2_lit_off, main2_lit_on,
    main1_day_off, main1_day_on, main1_lit_off, main1_lit_on
);

template <std::size_t N>
void show_pump_switches(GaugeGraphics<N>& graphics, const PumpSide& side) {
    show_day_or_lit(graphics, side.aux2_sw, {aux2_day_off, aux2_day_on, aux2_day_norm},
                    {aux2_lit_off, aux2_lit_on, aux2_lit_norm});
    show_day_or_lit(graphics, side.aux1_sw, {aux1_day_off, aux1_day_on, aux1_day_norm},
                    {aux1_lit_off, aux1_lit_on, aux1_lit_norm});
    show_day_or_lit(graphics, side.main2_sw, {main2_day_off, main2_day_on}, {main2_lit_off, main2_lit_on});
    show_day_or_lit(graphics, side.main1_sw, {main1_day_off, main1_day_on}, {main1_lit_off, main1_lit_on});
}

// The areas of a switch whose top left corner is (x, y): AUX three stacked
// 45 x 17 (ON, OFF, NORM), MAIN two stacked 45 x 25 (ON, OFF).
template <auto& Switch>
constexpr MouseArea aux_area(int32_t x, int32_t y, int32_t row) {
    switch (row) {
        case 0: return hand_area(x, y, 45, 17, switch_click<Switch, aux_pump_on>);
        case 1: return hand_area(x, y + 17, 45, 17, switch_click<Switch, aux_pump_off>);
        default: return hand_area(x, y + 34, 45, 17, switch_click<Switch, aux_pump_norm>);
    }
}

template <auto& Switch>
constexpr MouseArea main_area(int32_t x, int32_t y, int32_t row) {
    return row == 0 ? hand_area(x, y, 45, 25, switch_click<Switch, main_pump_on>)
                    : hand_area(x, y + 25, 45, 25, switch_click<Switch, main_pump_off>);
}

// A side's pump switches, pump states, and what they depend on, by the
// side's name (left, right).
#define QEROLINT_PUMP_SIDE(side, hp_cock_open, main2_bus, aux1_main1_bus)                        \
    PumpSide {                                                                                  \
        pump_aux2_##side##_sw, pump_aux1_##side##_sw, pump_main2_##side##_sw, pump_main1_##side##_sw, \
        pump_aux2_##side##_on, pump_aux1_##side##_on, pump_main2_##side##_on, pump_main1_##side##_on, \
        hp_cock_open, fuel_main_##side##_kg, lowlvl_##side##_test, main2_bus, aux1_main1_bus     \
    }

// A panel's pictures (AUX column at aux_x, MAIN column at main_x; .2 above,
// .1 below) and its areas.
#define QEROLINT_PUMP_AUX_PICTURES(x, y) icon(x, y, Initially::hidden), icon(x, y, Initially::hidden), icon(x, y), \
    icon(x, y, Initially::hidden), icon(x, y, Initially::hidden), icon(x, y, Initially::hidden)
#define QEROLINT_PUMP_MAIN_PICTURES(x, y) icon(x, y, Initially::hidden), icon(x, y), \
    icon(x, y, Initially::hidden), icon(x, y, Initially::hidden)
#define QEROLINT_PUMP_ELEMENTS(gauge_name, aux_x, main_x)                                          \
    QEROLINT_GAUGE_ELEMENTS_NAMED(gauge_name, pumps_element_names, background_image(),            \
                                  QEROLINT_PUMP_AUX_PICTURES(aux_x, 0), QEROLINT_PUMP_AUX_PICTURES(aux_x, 60), \
                                  QEROLINT_PUMP_MAIN_PICTURES(main_x, 0), QEROLINT_PUMP_MAIN_PICTURES(main_x, 60))
#define QEROLINT_PUMP_AREAS(side, aux_x, main_x)                                                 \
    aux_area<pump_aux2_##side##_sw>(aux_x, 0, 0), aux_area<pump_aux2_##side##_sw>(aux_x, 0, 1),   \
    aux_area<pump_aux2_##side##_sw>(aux_x, 0, 2), aux_area<pump_aux1_##side##_sw>(aux_x, 60, 0),  \
    aux_area<pump_aux1_##side##_sw>(aux_x, 60, 1), aux_area<pump_aux1_##side##_sw>(aux_x, 60, 2), \
    main_area<pump_main2_##side##_sw>(main_x, 0, 0), main_area<pump_main2_##side##_sw>(main_x, 0, 1), \
    main_area<pump_main1_##side##_sw>(main_x, 60, 0), main_area<pump_main1_##side##_sw>(main_x, 60, 1)

}  // namespace qerolint
