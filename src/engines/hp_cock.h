// What the two HP fuel cock levers share: open sends the host's mixture to
// full rich (with the LP cock open), shut sends it to cut-off, each frame
// until the host's lever has followed.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engines/engines_state.h"
#include "frame/gauge.h"
#include "fuel/fuel_state.h"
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
int32_t QEROLINT_HOST_CALL toggle_cock(const Point*, uint32_t) {
    Open = Open == 0 ? 1 : 0;
    return 0;
}

// One HP cock lever: its variable, its LP cock, its engine's mixture token
// and the full-rich and cut-off events.
#define QEROLINT_HP_COCK_GAUGE(gauge_name, open, lp_cock_open, mixture_token, full_rich_event, cut_off_event) \
    namespace {                                                                                \
    QEROLINT_GAUGE_ELEMENTS_NAMED(gauge_name, hp_cock_element_names, background_image(),       \
                                  icon(10, 10), icon(10, 90, Initially::hidden));              \
    constexpr HpCock cock{open, lp_cock_open, read_token<mixture_token>, full_rich_event, cut_off_event}; \
    void update() { update_hp_cock(graphics, cock); }                                          \
    constinit MouseArea areas[] = {areas_open(), hand_area(0, 0, 62, 160, toggle_cock<open>),  \
                                   areas_close(), areas_end()};                                \
    }                                                                                          \
    QEROLINT_GAUGE(gauge_name, on_update<update>, areas)

}  // namespace qerolint
