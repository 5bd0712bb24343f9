#include "fuel/fuel_pumps.h"

#include "electrical/electrical_state.h"
#include "fuel/fuel_state.h"
#include "host/panel_host.h"

namespace qerolint {

int running_pumps(const PumpSide& side) {
    return (side.aux2_on != 0) + (side.aux1_on != 0) + (side.main2_on != 0) + (side.main1_on != 0);
}

namespace {

uint8_t running_in(uint8_t position, bool when_on, bool when_norm) {
    if (position == aux_pump_on) return when_on;
    if (position == aux_pump_norm) return when_norm;
    return 0;
}

}  // namespace

void update_pumps(const PumpSide& side) {
    const bool essential = bus_pp11_ess_powered != 0;
    const bool pp4 = side.aux1_main1_bus != 0;
    // AUX.2 stands by for the MAIN pumps, as they ran last frame.
    const bool mains_stopped = !side.main1_on && !side.main2_on;
    side.aux2_on = running_in(side.aux2_sw, essential, mains_stopped && essential && side.hp_cock_open != 0);
    const bool low_level = side.lowlvl_test != 0 || side.main_kg <= 160.0;
    side.aux1_on = running_in(side.aux1_sw, pp4, low_level && pp4);
    side.main2_on = side.main2_sw == main_pump_on && side.main2_bus != 0;
    side.main1_on = side.main1_sw == main_pump_on && pp4;
}

namespace {

void set_selector(const EngineFeed& feed, uint8_t value) {
    if (feed.selector_state != value) send_key_event(feed.events[value], 0);
}

}  // namespace

void update_engine_feed(const EngineFeed& feed, int own_pumps, int other_pumps, bool aux_running) {
    const double altitude = read_token<0x4A>();
    const double n2 = feed.read_n2();
    const bool high = altitude >= feed.altitude_limit_ft;
    const bool windmilling = n2 < 20.0;

    if (crossfeed_open && bus_pp11_ess_powered && (!feed.valve_open || (own_pumps == 0 && (high || windmilling)))) {
        const bool other_delivers = feed.other_valve_open && (!feed.follow_needs_other_pump || other_pumps > 0);
        if (!other_delivers) {
            set_selector(feed, selector_off);
        } else if (feed.other_selector_state == feed.follow_main) {
            set_selector(feed, feed.follow_main);
        } else if (feed.other_selector_state == feed.follow_aux) {
            set_selector(feed, feed.follow_aux);
        } else {
            set_selector(feed, selector_off);
        }
        return;
    }
    if (!feed.valve_open) {
        set_selector(feed, selector_off);
    } else if (own_pumps == 0) {
        // Suction feed needs a turning engine below the altitude limit.
        set_selector(feed, altitude < feed.altitude_limit_ft && n2 >= 20.0 ? feed.suction_tank : selector_off);
    } else {
        set_selector(feed, aux_running ? feed.pumped_tank : feed.suction_tank);
    }
}

}  // namespace qerolint
