// The crossfeed valve switch with its flow indicator.
#include "electrical/electrical_state.h"
#include "frame/gauge.h"
#include "fuel/fuel_gauge.h"
#include "fuel/fuel_state.h"

namespace qerolint {
namespace {

QEROLINT_ELEMENT_NAMES(background,
                       switch_day_closed, switch_day_open, switch_lit_closed, switch_lit_open,
                       flow_day_shut, flow_day_open, flow_lit_shut, flow_lit_open);
QEROLINT_GAUGE_ELEMENTS(fuel_crossfeed, background_image(),
                        icon(5, 0), icon(5, 0, Initially::hidden), icon(5, 0, Initially::hidden),
                        icon(5, 0, Initially::hidden),
                        icon(15, 60, Initially::hidden), icon(15, 60, Initially::hidden),
                        icon(15, 60, Initially::hidden), icon(15, 60, Initially::hidden));

void update() {
    show_day_or_lit(graphics, crossfeed_open != 0, {switch_day_closed, switch_day_open},
                    {switch_lit_closed, switch_lit_open});
    const std::size_t flow = bus_pp11_ess_powered ? crossfeed_open != 0 : 2;   // 2: blank
    show_day_or_lit(graphics, flow, {flow_day_shut, flow_day_open}, {flow_lit_shut, flow_lit_open});
}

constinit MouseArea areas[] = {
    areas_open(),
    hand_area(5, 0, 45, 25, switch_click<crossfeed_open, 1>),
    hand_area(5, 25, 45, 25, switch_click<crossfeed_open, 0>),
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE(fuel_crossfeed, on_update<update>, areas)

}  // namespace qerolint
