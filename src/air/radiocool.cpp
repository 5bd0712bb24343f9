// The RADIO RACK COOLING panel: the four-position selector and the VENTURI
// VALVE and EXHAUST VALVE indicators; moves the two valves.
#include "air/air_controls.h"
#include "air/air_state.h"
#include "electrical/electrical_state.h"
#include "frame/gauge.h"

namespace qerolint {
namespace {

#define PRIVATE_STATE(X)                \
    X(uint8_t, venturi_moving, 0)       \
    X(uint32_t, venturi_due_tick, 0)    \
    X(uint8_t, exhaust_moving, 0)       \
    X(uint32_t, exhaust_due_tick, 0)
QEROLINT_PRIVATE_STATE(PRIVATE_STATE)

constexpr double valve_travel_ticks = 18.0;
constexpr uint8_t selector_last = 3;

constexpr DialMark selector_scale[] = {{0, -60}, {1, -20}, {2, 20}, {3, 60}};

QEROLINT_ELEMENT_NAMES( background, selector, venturi_open, venturi_shut, exhaust_open, exhaust_shut );
QEROLINT_GAUGE_ELEMENTS(radiocool, background_image(),
                        needle(50, 50, (clamped_needle<rack_cooling_sel, 0, selector_last>), selector_scale),
                        icon(130, 20, Initially::hidden), icon(130, 20, Initially::hidden),
                        icon(190, 20, Initially::hidden), icon(190, 20, Initially::hidden));

struct Wanted {
    bool drive;
    bool venturi_open;
    bool exhaust_open;
};

Wanted wanted_valves() {
    const bool powered = bus_pp11_ess_powered != 0;
    switch (rack_cooling_sel) {
        case 0: return {powered, true, false};
        case 1: return {powered, false, false};
        case 2: {
            const bool ground_idle =
                read_token<0x3C>() == 1.0 && (read_token<0x270>() < 85.0 || read_token<0x283>() < 85.0);
            if (ground_idle) return {powered, false, true};
            return {powered, bleed_valve_left_pos + bleed_valve_right_pos >= 2, false};
        }
        default: return {true, false, false};
    }
}

template <std::size_t Open, std::size_t Shut>
void show_valve(uint8_t valve, bool powered) {
    show(graphics, Open, powered && valve == timed_valve_open);
    show(graphics, Shut, powered && valve == timed_valve_shut);
}

void update() {
    const Wanted wanted = wanted_valves();
    if (wanted.drive) {
        const double tick = read_token<0x1>();
        drive_valve({rack_venturi_valve, venturi_moving, venturi_due_tick}, wanted.venturi_open, tick,
                    valve_travel_ticks);
        drive_valve({rack_exhaust_valve, exhaust_moving, exhaust_due_tick}, wanted.exhaust_open, tick,
                    valve_travel_ticks);
    }
    const bool powered = bus_pp11_ess_powered != 0;
    show_valve<venturi_open, venturi_shut>(rack_venturi_valve, powered);
    show_valve<exhaust_open, exhaust_shut>(rack_exhaust_valve, powered);
}

int32_t QEROLINT_HOST_CALL selector_left(const Point*, uint32_t) {
    if (rack_cooling_sel > 0) select_position(rack_cooling_sel, static_cast<uint8_t>(rack_cooling_sel - 1));
    return 0;
}

int32_t QEROLINT_HOST_CALL selector_right(const Point*, uint32_t) {
    if (rack_cooling_sel < selector_last) select_position(rack_cooling_sel, static_cast<uint8_t>(rack_cooling_sel + 1));
    return 0;
}

constinit MouseArea areas[] = {
    areas_open(),
    hand_area(25, 24, 25, 53, selector_left),
    hand_area(50, 24, 25, 53, selector_right),
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE_WITH_STATE(radiocool, on_update<update>, areas)

}  // namespace qerolint
