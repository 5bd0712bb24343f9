#include "air/deice_eng.h"

#include "air/air_state.h"
#include "electrical/electrical_state.h"
#include "host/panel_host.h"

namespace qerolint {
namespace {

constexpr uint8_t valve_full = 100;
constexpr uint32_t key_engine_anti_ice = 0x103B8;

void open_by_one(uint8_t& valve) {
    if (valve < valve_full) ++valve;
}

void close_by_two(uint8_t& valve) { valve = valve > 2 ? static_cast<uint8_t>(valve - 2) : 0; }

void host_anti_ice(bool on, double host_state) {
    if (on && host_state == 0.0) send_key_event(key_engine_anti_ice, 1);
    if (!on && host_state == 1.0) send_key_event(key_engine_anti_ice, 0);
}

}  // namespace

EngineAntiIcePictures update_engine_anti_ice(const EngineAntiIce& side) {
    const double host_state = side.read_host_state();
    const bool powered = bus_pp11_ess_powered != 0;

    if (side.engine_sw != 1) {
        host_anti_ice(false, host_state);
        if (powered) close_by_two(side.engine_valve);
    } else if (!powered) {
        host_anti_ice(false, host_state);
    } else if (side.engine_valve < valve_full) {
        open_by_one(side.engine_valve);
    } else {
        // Bleed air from the engine, or through the SWITCH valve at high N2.
        const bool bleed_air = side.bleed_avail || (side.bleed_n2_high && side.bleed_switch_valve);
        host_anti_ice(bleed_air, host_state);
    }

    if (powered) {
        if (side.nacelle_sw == 1) {
            open_by_one(side.nacelle_valve);
        } else {
            close_by_two(side.nacelle_valve);
        }
    }

    return {side.engine_valve == valve_full && powered, powered && side.nacelle_valve == valve_full,
            powered && side.nacelle_valve == 0};
}

}  // namespace qerolint
