// The NACELLE and ENGINE anti-ice switches of engine 2, the nacelle valve
// indicator and the engine anti-ice light; keeps the host's engine anti-ice
// in step.
#include "air/air_state.h"
#include "air/deice_eng.h"
#include "frame/gauge.h"

namespace qerolint {
namespace {

QEROLINT_DEICE_ENG_ELEMENTS(deice_eng_rh, 18, 68);

constexpr EngineAntiIce side{eng_antiice_sw_right, nacelle_antiice_sw_right, eng_antiice_valve_right,
                             nacelle_antiice_valve_right, bleed_avail_right, bleed_n2_high_right,
                             bleed_switch_valve_right, read_token<0x374>};

void update() { update_deice_eng_panel(graphics, side); }

constinit MouseArea areas[] = {
    areas_open(),
    QEROLINT_DEICE_ENG_AREAS(7, eng_antiice_sw_right, nacelle_antiice_sw_right),
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE(deice_eng_rh, on_update<update>, areas)

}  // namespace qerolint
