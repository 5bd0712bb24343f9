// The TR.2 switch under its red guard.
#include "electrical/electrical_state.h"
#include "electrical/transformer_rectifier.h"
#include "frame/gauge.h"

namespace qerolint {
namespace {

QEROLINT_GAUGE_ELEMENTS_NAMED(elec_tr_sw_rh, tr_element_names, background_image(),
                        icon(0, 0),                            // over both areas
                        icon(0, 0, Initially::hidden),
                        icon(0, 0, Initially::hidden),         // over the upper area
                        icon(0, 43, Initially::hidden));       // over the lower area

constexpr TransformerRectifier tr2{tr_rh_sw, tr_rh_guard_open, alt_rh_online, tr_rh_on};

void update() { update_transformer_rectifier(graphics, tr2); }

constinit MouseArea areas[] = {
    areas_open(),
    hand_area(0, 0, 33, 43, guarded_switch_click<tr_rh_guard_open, tr_rh_sw, tr_switch_norm, tr_switch_norm>),
    area(0, 43, 33, 43, cursor_down, mouse_left,
         guarded_switch_click<tr_rh_guard_open, tr_rh_sw, tr_switch_off_reset, tr_switch_norm>),
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE(elec_tr_sw_rh, on_update<update>, areas)

}  // namespace qerolint
