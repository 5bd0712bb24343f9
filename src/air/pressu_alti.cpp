// The cabin altimeter: aircraft and cabin altitude, differential pressure;
// runs the cabin-altitude model.
#include "air/air_controls.h"
#include "air/air_state.h"
#include "air/pressurisation.h"
#include "electrical/electrical_state.h"
#include "frame/gauge.h"

namespace qerolint {
namespace {

#define PRIVATE_STATE(X)                \
    X(double, aircraft_alt_shown, 0.0)  \
    X(double, cabin_alt_shown, 0.0)     \
    X(double, diff_shown, 0.0)
QEROLINT_PRIVATE_STATE(PRIVATE_STATE)

constexpr DialMark altitude_scale[] = {{0, 0},       {5000, 30},   {10000, 60},  {15000, 90},
                                          {20000, 120}, {25000, 150}, {30000, 180}, {40000, 255},
                                          {50000, 330}};
constexpr DialMark diff_scale[] = {{0, -60}, {5000, 0}, {10000, 60}};

QEROLINT_ELEMENT_NAMES( background, diff_needle, aircraft_alt_needle, cabin_alt_needle );
QEROLINT_GAUGE_ELEMENTS(pressu_alti, background_image(),
                        needle(99, 130, clamped_needle<diff_shown, 0, 10000>, diff_scale),
                        needle(99, 99, clamped_needle<aircraft_alt_shown, 0, 50000>, altitude_scale),
                        needle(99, 99, clamped_needle<cabin_alt_shown, 0, 50000>, altitude_scale));

// The differential falls off above the altitude of maximum differential.
void update_differential(double altitude) {
    if (!bus_pp11_ess_powered) {
        cabin_diff_psi = 0.0f;
        return;
    }
    const double k = altitude <= 21000 ? 0.000381 : 0.000381 - (altitude - 21000) * 6.95e-9;
    cabin_diff_psi = static_cast<float>((altitude - cabin_alt_ft) * k);
}

void update_cabin_altitude(double altitude) {
    const double step = cabin_rate_fpm * 0.001;
    if (cabin_has_air_supply() && bus_pp11_ess_powered && main_door_closed() && !aircraft_on_ground()) {
        cabin_pressurised = 1;
        if (press_mode == 0) {
            if (cabin_alt_sel_ft != cabin_alt_ft) {
                cabin_alt_ft = static_cast<float>(cabin_alt_ft + step);
            } else {
                cabin_alt_ft = cabin_alt_sel_ft;
            }
        } else if (aircraft_vs_fpm() != 0.0) {
            cabin_alt_ft = static_cast<float>(cabin_alt_ft + step);
        }
        return;
    }
    if (read_token<0x364>() > 0.0) cabin_pressurised = 0;
    const double apart = cabin_alt_ft - altitude;
    if ((apart > 1.0 || apart < -1.0) && cabin_pressurised == 1) {
        cabin_alt_ft = static_cast<float>(cabin_alt_ft + step);
    } else {
        cabin_alt_ft = static_cast<float>(altitude);
        cabin_pressurised = 0;
    }
}

void update() {
    const double altitude = aircraft_altitude_ft();
    update_differential(altitude);
    update_cabin_altitude(altitude);
    diff_shown = cabin_diff_psi * 1000.0;
    aircraft_alt_shown = altitude;
    cabin_alt_shown = cabin_alt_ft;
}

}  // namespace

QEROLINT_GAUGE_WITH_STATE(pressu_alti, on_update<update>, no_mouse_areas)

}  // namespace qerolint
