// The standby attitude indicator: its own gyro, which topples to a rest
// attitude when its supply fails and erects again when it returns.
#include <cmath>

#include "electrical/electrical_state.h"
#include "flight/flight_state.h"
#include "flight/instrument_helpers.h"
#include "frame/frame_state.h"
#include "frame/gauge.h"

namespace qerolint {
namespace {

QEROLINT_ELEMENT_NAMES(background, background_lit, sphere, ring, horizon_bar, knob_pointer, off_flag);

double QEROLINT_HOST_CALL sphere_pitch(Element*) { return limited(stby_pitch_shown, -43, 43); }
double QEROLINT_HOST_CALL shown_bank(Element*) { return stby_bank_shown; }
double QEROLINT_HOST_CALL horizon_bar_offset(Element*) { return static_cast<double>(stby_horizon_trim + 10); }

double QEROLINT_HOST_CALL clamped_sphere_pitch(Element* element) {
    stby_pitch_shown = sphere_pitch(element);
    return stby_pitch_shown;
}

constexpr DialMark bank_scale[] = {{-180, -180}, {180, 180}};
constexpr DialMark trim_scale[] = {{-10, -60}, {10, 60}};

QEROLINT_GAUGE_ELEMENTS(horiz_sec, background_image(), icon(0, 0, Initially::hidden),
                        sprite(170, 170, no_offset, clamped_sphere_pitch, shown_bank),
                        needle(170, 170, shown_bank, bank_scale),
                        moving_image(110, 160, no_offset, horizon_bar_offset),
                        needle(300, 300, needle_at<stby_horizon_trim>, trim_scale),
                        icon(60, 60, Initially::hidden));

// The gyro's rest bank is -30 degrees. Toppling and erecting both run along
// the circle cut at +150: from -30 up to +150 on one side, down through
// +-180 to +150 on the other. `line` is the position on that cut circle.
constexpr double rest_bank = -30.0;
double line_of(double bank) { return bank > 150.0 ? bank - 360.0 : bank; }
double bank_of(double line) { return line < -180.0 ? line + 360.0 : line; }

void topple_bank() {
    double& bank = stby_bank_shown;
    if (bank > -32.0 && bank < -28.0) {
        bank = rest_bank;
        return;
    }
    const double line = line_of(bank);
    bank = bank_of(line > rest_bank ? line - 1.0 : line + 1.0);
}

void erect_bank(double true_bank) {
    const double from = line_of(stby_bank_shown);
    const double to = line_of(true_bank);
    if (std::fabs(to - from) <= 2.0) {
        stby_bank_shown = true_bank;
        stby_bank_erecting = 0;
        return;
    }
    stby_bank_shown = bank_of(to > from ? from + 1.0 : from - 1.0);
}

void topple_pitch() {
    double& pitch = stby_pitch_shown;
    if (std::fabs(pitch) <= 2.0) {
        pitch = 0.0;
    } else {
        pitch += pitch > 0 ? -1.0 : 1.0;
    }
}

// Near level the gyro cannot tell which way to erect: it waits.
void erect_pitch(double true_pitch) {
    if (std::fabs(true_pitch) <= 2.5) return;
    if (std::fabs(true_pitch - stby_pitch_shown) <= 2.0) {
        stby_pitch_shown = true_pitch;
        stby_pitch_erecting = 0;
        return;
    }
    stby_pitch_shown += true_pitch > stby_pitch_shown ? 1.0 : -1.0;
}

// The host's bank folded to -180..180; no number keeps the shown one.
double folded_bank(double bank) {
    if (!std::isfinite(bank)) return stby_bank_shown;
    // remainder gives back a bank already within -180..180 (ties go to the even multiple, 0).
    return std::fabs(bank) <= 180.0 ? bank : std::remainder(bank, 360.0);
}

void update() {
    const bool supply = ac115_bus_powered && tadg_on;
    const bool failed = read_token_int<0x120>() == 1 || read_token_int<0x114>() == 1;
    show(graphics, off_flag, failed || !supply);

    const double bank = folded_bank(read_token<0x50>());
    double pitch = read_token<0x4e>();
    if (!std::isfinite(pitch)) pitch = stby_pitch_shown;

    if (!supply) {
        stby_bank_erecting = 1;
        stby_pitch_erecting = 1;
        topple_bank();
        topple_pitch();
    } else {
        if (stby_bank_erecting) {
            erect_bank(bank);
        } else {
            stby_bank_shown = bank;
        }
        if (stby_pitch_erecting) {
            erect_pitch(pitch);
        } else {
            stby_pitch_shown = pitch;
        }
    }

    show(graphics, background_lit, panel_light_level >= 3 && (bus_pp42_powered || bus_pp11_ess_powered));
}

int32_t QEROLINT_HOST_CALL trim_up(const Point*, uint32_t) {
    if (stby_horizon_trim < 10) ++stby_horizon_trim;
    return 0;
}

int32_t QEROLINT_HOST_CALL trim_down(const Point*, uint32_t) {
    if (stby_horizon_trim > -10) --stby_horizon_trim;
    return 0;
}

constinit MouseArea areas[] = {
    areas_open(),
    area(280, 280, 20, 40, cursor_up, mouse_left, trim_up),
    area(300, 280, 20, 40, cursor_down, mouse_left, trim_down),
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE(horiz_sec, on_update<update>, areas)

}  // namespace qerolint
