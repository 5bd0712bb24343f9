// What the two TR switch gauges share: when a TR delivers DC, and the
// pictures of its guarded switch.
#pragma once

#include <cstddef>
#include <cstdint>

#include "electrical/electrical_state.h"
#include "frame/gauge.h"

namespace qerolint {

struct TransformerRectifier {
    const uint8_t& switch_pos;
    const uint8_t& guard;
    const uint8_t& alternator_online;
    uint8_t& on;
};

// Both gauges' element chains.
QEROLINT_ELEMENT_NAMES_AS(tr_element_names, tr_background, tr_guard_closed, tr_guard_open, tr_switch_up, tr_switch_down );

// One frame of a TR: it needs PP.11 ESSENTIAL, which TR.1 itself feeds.
template <std::size_t N>
void update_transformer_rectifier(GaugeGraphics<N>& graphics, const TransformerRectifier& tr) {
    const bool at_norm = tr.switch_pos == tr_switch_norm;
    tr.on = at_norm && bus_pp11_ess_powered && (tr.alternator_online || ac_gndpwr_connected);
    show_guarded_switch(graphics, {tr_guard_closed, tr_guard_open, tr_switch_up, tr_switch_down},
                        tr.guard != guard_closed, at_norm);
}

}  // namespace qerolint
