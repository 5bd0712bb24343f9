// The cabin climb indicator: runs the limit mode and the cabin rate.
#include "air/air_controls.h"
#include "air/air_state.h"
#include "air/pressurisation.h"
#include "frame/gauge.h"
#include "frame/numeric.h"

namespace qerolint {
namespace {

#define PRIVATE_STATE(X)                \
    X(uint8_t, mode_sampling, 0)        \
    X(uint32_t, mode_due_tick, 0)       \
    X(double, rate_shown, 0.0)
QEROLINT_PRIVATE_STATE(PRIVATE_STATE)

enum : uint8_t { mode_normal = 0, mode_max_diff = 1, mode_hold = 2, mode_negative_diff = 3 };

constexpr double mode_sample_ticks = 36.0;
constexpr double rate_limit = 2000.0;

// Zero at the left, climb upward, descent downward; the two ends meet at the
// right.
constexpr DialMark rate_scale[] = {{-2000, -270}, {0, -90}, {2000, 90}};

QEROLINT_ELEMENT_NAMES( background, rate_needle );
QEROLINT_GAUGE_ELEMENTS(pressu_vsi, background_image(),
                        needle(68, 68, clamped_needle<rate_shown, -2000, 2000>, rate_scale));

// The differential is sampled for 36 ticks before the mode changes.
bool sample_expired(double tick) {
    if (!mode_sampling) {
        mode_due_tick = truncate_to<uint32_t>(tick + mode_sample_ticks);
        mode_sampling = 1;
    }
    if (!(tick > mode_due_tick)) return false;
    mode_sampling = 0;
    return true;
}

void update_limit_mode(bool supply, double tick) {
    const double diff = cabin_diff_psi;
    if (supply && diff > 8.08) {
        if (sample_expired(tick)) press_mode = diff > 8.11 ? mode_max_diff : (diff > 8.09 ? mode_hold : mode_normal);
    } else if (supply && diff < 0.08) {
        if (sample_expired(tick)) press_mode = mode_negative_diff;
    } else {
        press_mode = mode_normal;
        mode_sampling = 0;
    }
}

double limited(double v) { return v > rate_limit ? rate_limit : (v < -rate_limit ? -rate_limit : v); }

double controlled_rate(double vs) {
    const double selected = cabin_rate_sel_fpm;
    switch (press_mode) {
        case mode_normal:
            if (cabin_alt_sel_ft - 1.0 > cabin_alt_ft) return selected;
            if (cabin_alt_sel_ft + 1.0 < cabin_alt_ft) return -selected;
            return 0.0;
        case mode_max_diff:
            return (vs > rate_limit || vs < -rate_limit) ? limited(vs) : (vs > selected ? vs : selected);
        case mode_negative_diff:
            return (vs > rate_limit || vs < -rate_limit) ? limited(vs) : (vs < -selected ? vs : -selected);
        default:
            return 0.0;
    }
}

// Unpressurised, the cabin follows the aircraft at 500 ft/min.
double following_rate(double altitude) {
    if (!cabin_pressurised) return 0.0;
    if (cabin_alt_ft > altitude + 1.0) return -500.0;
    if (cabin_alt_ft < altitude - 1.0) return 500.0;
    return 0.0;
}

void update() {
    const bool supply = cabin_has_air_supply();
    update_limit_mode(supply, read_token<0x1>());

    const double altitude = aircraft_altitude_ft();
    const bool controlled = !aircraft_on_ground() && main_door_closed() && supply;
    const double rate = controlled ? controlled_rate(aircraft_vs_fpm()) : following_rate(altitude);
    cabin_rate_fpm = truncate_to<int16_t>(rate);
    rate_shown = cabin_rate_fpm;
}

}  // namespace

QEROLINT_GAUGE_WITH_STATE(pressu_vsi, on_update<update>, no_mouse_areas)

}  // namespace qerolint
