// The TR.1 switch under its red guard. TR.1 feeds PP.11 ESSENTIAL, so once
// running it keeps its own supply alive while AC is there.
#include "electrical/electrical_state.h"
#include "electrical/transformer_rectifier.h"
#include "frame/gauge.h"

namespace qerolint {
namespace {

QEROLINT_GAUGE_ELEMENTS_NAMED(elec_tr_sw_lh, tr_element_names, background_image(),
                        icon(37, 0),                           // over both areas
                        icon(37, 0, Initially::hidden),
                        icon(37, 0, Initially::hidden),        // over the upper area
                        icon(37, 43, Initially::hidden));      // over the lower area

constexpr TransformerRectifier tr1{tr_lh_sw, tr_lh_guard_open, alt_lh_online, tr_lh_on};

void update() { update_transformer_rectifier(graphics, tr1); }

constinit MouseArea areas[] = {
    areas_open(),
    hand_area(37, 0, 35, 43, guarded_switch_click<tr_lh_guard_open, tr_lh_sw, tr_switch_norm, tr_switch_norm>),
    area(37, 43, 35, 43, cursor_down, mouse_left,
         guarded_switch_click<tr_lh_guard_open, tr_lh_sw, tr_switch_off_reset, tr_switch_norm>),
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE(elec_tr_sw_lh, on_update<update>, areas)

}  // namespace qerolint
