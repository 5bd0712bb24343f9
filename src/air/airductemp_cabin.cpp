// The cabin duct temperature indicator, -70 to 150 C.
#include "air/air_state.h"
#include "air/temperature_indicator.h"

namespace qerolint {

#define PRIVATE_STATE(X) X(double, shown, -70.0)

QEROLINT_TEMPERATURE_INDICATOR(airductemp_cabin, duct_temp_shown, cabin_duct_temp_c, duct_temp_scale, -70, 150)

}  // namespace qerolint
