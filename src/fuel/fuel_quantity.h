// What the four quantity gauges share: reading a side's host tanks, the
// needle that rises to its quantity and the test sweep to full scale.
#pragma once

#include <cstddef>
#include <cstdint>

#include "electrical/electrical_state.h"
#include "frame/gauge.h"
#include "fuel/fuel_gauge.h"
#include "fuel/fuel_state.h"
#include "frame/state.h"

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

// The main gauge's kg: the larger of the side's two host tanks; on equal
// capacities the auxiliary host tank counts as the main one.
void update_main_quantity(double& kg, const HostTank& main, const HostTank& aux);

// The aux gauge's tenths of kg: the smaller of the two host tanks, or the
// centre tank's fill in percent x 100 (full reads 10 on the dial) on an
// aircraft without auxiliary tanks.
void update_aux_quantity(double& tenths_kg, const HostTank& main, const HostTank& aux);

#define QEROLINT_QUANTITY_STATE(X) X(uint8_t, test_phase, 0)

// One quantity gauge of a side (left, right): main (kg x 1000, 0 to 7) or aux
// (kg x 100, 0 to 12), from the side's main and aux host tank tokens
// (capacity, level).
#define QEROLINT_QUANTITY_GAUGE(gauge_name, kind, quantity, shown, test, full_scale, test_rise, main_capacity, \
                                main_level, aux_capacity, aux_level)                           \
    namespace {                                                                                \
    QEROLINT_PRIVATE_STATE(QEROLINT_QUANTITY_STATE)                                            \
    QEROLINT_GAUGE_ELEMENTS_NAMED(gauge_name, quantity_element_names, background_image(),      \
                                  needle(55, 55, clamped_needle<shown, 0, full_scale>,         \
                                         even_scale<0, full_scale, 270>));                     \
    constexpr QuantityGauge gauge{quantity, shown, test, test_phase, test_rise, full_scale};   \
    void update() {                                                                            \
        const HostTank main{read_token<main_capacity>(), read_token<main_level>()};            \
        const HostTank aux{read_token<aux_capacity>(), read_token<aux_level>()};               \
        update_##kind##_quantity(quantity, main, aux);                                         \
        move_quantity_needle(gauge);                                                           \
    }                                                                                          \
    constinit MouseArea areas[] = {areas_open_with_help(quantity_help_id), areas_close(), areas_end()}; \
    }                                                                                          \
    QEROLINT_GAUGE_WITH_STATE(gauge_name, on_update<update>, areas)

#define QEROLINT_MAIN_QUANTITY_GAUGE(gauge_name, side, ...)                                     \
    QEROLINT_QUANTITY_GAUGE(gauge_name, main, fuel_main_##side##_kg, fuel_main_##side##_shown,  \
                            qty_test_main_##side, 7000, 100.0, __VA_ARGS__)
#define QEROLINT_AUX_QUANTITY_GAUGE(gauge_name, side, ...)                                      \
    QEROLINT_QUANTITY_GAUGE(gauge_name, aux, fuel_aux_##side, fuel_aux_##side##_shown,          \
                            qty_test_aux_##side, 12000, 250.0, __VA_ARGS__)

QEROLINT_ELEMENT_NAMES_AS(quantity_test_element_names, quantity_test_background, quantity_test_pressed);

#define QEROLINT_QUANTITY_TEST_STATE(X) X(PushButton, button, {})

// One quantity TEST button: the test flag of its gauge. It works, and shows
// pressed, only with AC 26 V.
#define QEROLINT_QUANTITY_TEST_GAUGE(gauge_name, test)                                          \
    namespace {                                                                                \
    QEROLINT_PRIVATE_STATE(QEROLINT_QUANTITY_TEST_STATE)                                       \
    QEROLINT_GAUGE_ELEMENTS_NAMED(gauge_name, quantity_test_element_names, background_image(), \
                                  icon(0, 0, Initially::hidden));                              \
    void update() {                                                                            \
        if (ac26_bus_powered) show(graphics, quantity_test_pressed, update_push_button(button)); \
    }                                                                                          \
    int32_t QEROLINT_HOST_CALL press(const Point*, uint32_t) {                                 \
        test = 1;                                                                              \
        button.pressed = 1;                                                                    \
        return 0;                                                                              \
    }                                                                                          \
    constinit MouseArea areas[] = {areas_open(), hand_area(0, 0, 28, 32, press), areas_close(), areas_end()}; \
    }                                                                                          \
    QEROLINT_GAUGE_WITH_STATE(gauge_name, on_update<update>, areas)

}  // namespace qerolint
