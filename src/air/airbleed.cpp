/*
 * Advances one engine's bleed air by a frame and reports which pictures may show. The valve moves
 * first; N2 and the engine controls then settle availability, which drives manifold pressure, the
 * SWITCH valve and the heat exchanger, so the order matters. Results persist through the
 * references in the side, and the next frame starts from them.
 */
#include "air/airbleed.h"

#include "air/air_controls.h"
#include "air/air_state.h"
#include "electrical/electrical_state.h"
#include "engines/engines_state.h"
#include "frame/numeric.h"

namespace qerolint {
namespace {

void move_valve(const BleedSide& side) {
    uint8_t& pos = side.valve_pos;
    if (side.switch_pos == 1) {
        // Testing before adding keeps the byte from wrapping: 250 goes straight to 255, so full
        // travel takes 51 powered frames.
        pos = pos < 250 ? static_cast<uint8_t>(pos + 5) : bleed_valve_fully_open;
    } else {
        pos = pos > 5 ? static_cast<uint8_t>(pos - 5) : 0;
    }
}

// The heat exchanger warms up while bleed air flows through the open valve,
// and otherwise settles on the outside air.
void heat_exchanger(const BleedSide& side) {
    const bool hot_air = side.valve_pos == bleed_valve_fully_open && side.avail == 1;
    if (hot_air) {
        side.temp = side.temp < 199.75f ? side.temp + 0.25f : 200.0f;
        return;
    }
    settle_toward(side.temp, read_token<0x155>(), 0.01, 0.1);
}

}  // namespace

BleedPictures update_bleed(const BleedSide& side, const BleedPanel& panel) {
    const bool powered = bus_pp11_ess_powered != 0;
    // Read before the updates below, so the needles trail the state by one frame.
    panel.manifold_shown = ac26_bus_powered ? side.manifold : 0.0;
    panel.temp_shown = powered ? truncate_to<int32_t>(side.temp) : 0.0;

    if (powered) move_valve(side);

    const double n2 = side.read_n2_percent();
    const bool on_ground = read_token<0x3C>() == 1.0;
    if (side.hp_cock_open && side.starter_engaged == 0 && n2 >= 40.0) {
        // Gaining air needs power, but losing it does not; unpowered, an earlier 1 holds while the
        // engine conditions last.
        if (powered) side.avail = 1;
    } else {
        side.avail = 0;
    }
    side.n2_high = n2 >= 60.0 ? 1 : 0;
    if (!powered) {
        side.start_vent = 0;
    } else if (n2 >= 40.0) {
        side.start_vent = 0;
    } else {
        side.start_vent = (on_ground || eng_start_selector != 0) ? 1 : 0;
    }
    uint16_t& manifold = side.manifold;
    if (side.avail) {
        manifold = manifold < 395 ? static_cast<uint16_t>(manifold + 5) : 400;
    } else {
        manifold = manifold > 5 ? static_cast<uint16_t>(manifold - 5) : 0;
    }
    // With air available, N2 at 50 opens it and 70 shuts it; without power it stays put.
    if (powered) side.switch_valve = (side.avail == 1 && side.n2_high == 0) ? 1 : 0;
    heat_exchanger(side);

    return {powered, powered && panel.press_relief_test != 0, powered && panel.heat_exch_test != 0};
}

}  // namespace qerolint
