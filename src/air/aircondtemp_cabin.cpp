// The cabin temperature indicator, 0 to 40 C.
#include "air/air_state.h"
#include "air/temperature_indicator.h"

namespace qerolint {

#define PRIVATE_STATE(X) X(double, shown, 0.0)

QEROLINT_TEMPERATURE_INDICATOR(aircondtemp_cabin, compartment_temp_shown, cabin_temp_c, compartment_temp_scale, 0, 40)

}  // namespace qerolint
