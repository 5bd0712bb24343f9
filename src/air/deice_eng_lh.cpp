// The NACELLE and ENGINE anti-ice switches of engine 1, the nacelle valve
// indicator and the engine anti-ice light; keeps the host's engine anti-ice
// in step.
#include "air/air_state.h"
#include "air/deice_eng.h"
#include "frame/gauge.h"

namespace qerolint {
namespace {

QEROLINT_DEICE_ENG_ELEMENTS(deice_eng_lh, 88, 28);

constexpr EngineAntiIce side{eng_antiice_sw_left, nacelle_antiice_sw_left, eng_antiice_valve_left,
                             nacelle_antiice_valve_left, bleed_avail_left, bleed_n2_high_left,
                             bleed_switch_valve_left, read_token<0x373>};

void update() { update_deice_eng_panel(graphics, side); }

constinit MouseArea areas[] = {
    areas_open(),
    QEROLINT_DEICE_ENG_AREAS(77, eng_antiice_sw_left, nacelle_antiice_sw_left),
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE(deice_eng_lh, on_update<update>, areas)

}  // namespace qerolint
