// The engine-2 exhaust-gas temperature indicator.
#include "engines/eng_temp.h"
#include "host/panel_host.h"

namespace qerolint {
namespace {

#define PRIVATE_STATE(X)                 \
    X(double, egt_shown, 100.0)          \
    X(double, egt_vernier, 0.0)
QEROLINT_PRIVATE_STATE(PRIVATE_STATE)

QEROLINT_GAUGE_ELEMENTS_NAMED(eng_temp_right, egt_element_names, background_image(),
                              meter_needle<egt_shown, 100, 1200, 270>(55, 55),
                              meter_needle<egt_vernier, 0, 100, 360>(55, 80),
                              icon(40, 30, Initially::hidden));

constexpr EgtIndicator indicator{egt_shown, egt_vernier, read_token<0x28a>};

void update() { show(graphics, egt_off_flag, update_egt(indicator)); }

constinit MouseArea areas[] = {areas_open_with_help(0xAB23), areas_close()};

}  // namespace

QEROLINT_GAUGE_WITH_STATE(eng_temp_right, on_update<update>, areas)

}  // namespace qerolint
