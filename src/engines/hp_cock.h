// What the two HP fuel cock levers share: open sends the host's mixture to
// full rich (with the LP cock open), shut sends it to cut-off, each frame
// until the host's lever has followed.
#pragma once

#include <cstddef>
#include <cstdint>

#include "frame/gauge.h"
#include "host/panel_host.h"

namespace qerolint {

struct HpCock {
    const uint8_t& open;
    const uint8_t& lp_cock_open;
    double (*read_mixture)();
    uint32_t full_rich_event;
    uint32_t cut_off_event;
};

QEROLINT_ELEMENT_NAMES_AS(hp_cock_element_names, hp_cock_background, hp_cock_lever_open, hp_cock_lever_shut);

template <std::size_t N>
void update_hp_cock(GaugeGraphics<N>& graphics, const HpCock& cock) {
    const bool open = cock.open != 0;
    show(graphics, hp_cock_lever_open, open);
    show(graphics, hp_cock_lever_shut, !open);
    const double mixture = cock.read_mixture();
    if (open && mixture < 0.5 && cock.lp_cock_open == 1) send_key_event(cock.full_rich_event, 0);
    if (!open && mixture >= 0.5) send_key_event(cock.cut_off_event, 0);
}

// The lever's one area toggles it, silently.
template <auto& Open>
int32_t toggle_cock(const Point*, uint32_t) {
    Open = Open == 0 ? 1 : 0;
    return 0;
}

}  // namespace qerolint
