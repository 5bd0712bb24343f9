// The CABIN EXCESS ALT panel: its light, the GRND. VENT. VALVE and CABIN ALT.
// MAN. CONT. indicators; moves the ground ventilation valve and watches the
// cabin altitude.
#include "air/air_controls.h"
#include "air/air_state.h"
#include "air/pressurisation.h"
#include "electrical/electrical_state.h"
#include "frame/gauge.h"
#include "warnings/warning_light.h"

namespace qerolint {
namespace {

#define PRIVATE_STATE(X)                \
    X(uint8_t, vent_moving, 0)          \
    X(uint32_t, vent_due_tick, 0)
QEROLINT_PRIVATE_STATE(PRIVATE_STATE)

constexpr double vent_travel_ticks = 150.0;
constexpr double excess_cabin_alt_ft = 10500.0;

QEROLINT_ELEMENT_NAMES( background, excess_alt_light, vent_open, vent_shut, man_cont_closed );
QEROLINT_GAUGE_ELEMENTS(pressu_cabinxs, background_image(),
                        icon(20, 10, Initially::hidden),
                        icon(120, 20, Initially::hidden),
                        icon(120, 20, Initially::hidden),
                        icon(200, 20, Initially::hidden));

void update() {
    const bool powered = bus_pp11_ess_powered != 0;
    const bool demand = aircraft_on_ground() && read_token<0x22E>() < 0.95 && read_token<0x238>() < 0.95 && powered;
    drive_valve({ground_vent_valve, vent_moving, vent_due_tick}, demand, read_token<0x1>(), vent_travel_ticks);

    cabin_excess_alt = (powered && cabin_alt_ft > excess_cabin_alt_ft) ? 1 : 0;
    const bool lit = update_warning_light(alarms::cabin_alt, cabin_excess_alt != 0, true);

    show(graphics, excess_alt_light, lit);
    show(graphics, vent_open, powered && ground_vent_valve == timed_valve_open);
    show(graphics, vent_shut, powered && ground_vent_valve == timed_valve_shut);
    show(graphics, man_cont_closed, powered);
}

}  // namespace

QEROLINT_GAUGE_WITH_STATE(pressu_cabinxs, on_update<update>, no_mouse_areas)

}  // namespace qerolint
