// The N2 indicator of engine 2.
#include "engines/eng_spool.h"

namespace qerolint {
namespace {

#define PRIVATE_STATE(X)                 \
    X(double, spool_shown, 100.0)        \
    X(double, spool_vernier, 0.0)
QEROLINT_PRIVATE_STATE(PRIVATE_STATE)

QEROLINT_GAUGE_ELEMENTS_NAMED(eng_n2_right, spool_element_names, background_image(),
                              meter_needle<spool_shown, 0, 110, 270>(55, 55),
                              meter_needle<spool_vernier, 0, 10, 360>(55, 80));

constexpr SpoolIndicator indicator{spool_shown, spool_vernier, "Turbine_N2_2"};

void update() { update_spool(indicator); }

constinit MouseArea areas[] = {areas_open_with_help(0xAB22), areas_close()};

}  // namespace

QEROLINT_GAUGE_WITH_STATE(eng_n2_right, on_update<update>, areas)

}  // namespace qerolint
