// What the two oil temperature indicators share.
#pragma once

#include "engines/engine_gauges.h"

namespace qerolint {

struct OilTemperatureIndicator {
    double& shown;   // degrees Celsius
    double (*read_rankine)();
};

QEROLINT_ELEMENT_NAMES_AS(oil_temp_element_names,
    oil_temp_background,
    oil_temp_needle,
);

void update_oil_temperature(const OilTemperatureIndicator& oil);

}  // namespace qerolint
