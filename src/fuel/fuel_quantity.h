// What the four quantity gauges share: reading a side's host tanks, the
// needle that rises to its quantity and the test sweep to full scale.
#pragma once

#include <cstddef>
#include <cstdint>

#include "electrical/electrical_state.h"
#include "frame/gauge.h"
#include "fuel/fuel_gauge.h"

namespace qerolint {

// The host's raw tank level at 100 %.
inline constexpr double full_level = 8388608.0;
inline constexpr double kg_per_lb = 0.453;

struct HostTank {
    double capacity;
    double level;
};

// A side's two host tanks as the host reports them.
struct TankTokens {
    double (*main_capacity)();
    double (*main_level)();
    double (*aux_capacity)();
    double (*aux_level)();
};

// kg (or tenths of kg with scale 10) in a host tank; NaN reads 0.
double tank_kg(const HostTank& tank, double scale = 1.0);

struct QuantityGauge {
    const double& quantity;
    double& shown;
    uint8_t& test;
    uint8_t& test_phase;
    double test_rise;   // per frame
    double full_scale;
};

// One frame of the needle's motion, only with AC 26 V.
void move_quantity_needle(const QuantityGauge& gauge);

QEROLINT_ELEMENT_NAMES_AS(quantity_element_names, quantity_background, quantity_needle);

// The gauges' tooltip.
inline constexpr uint32_t quantity_help_id = 0xAB26;

}  // namespace qerolint
