// The airbrake lights (blue while a spoiler moves, amber fully out) and the
// airbrake noise, louder with airspeed, faded out when the spoilers come in.
#include "electrical/electrical_state.h"
#include "frame/gauge.h"
#include "frame/numeric.h"
#include "hydraulics/hydraulics_state.h"
#include "hydraulics/landing_gauges.h"

namespace qerolint {
namespace {

#define PRIVATE_STATE(X)              \
    X(int16_t, noise_target, -10000)  \
    X(uint8_t, noise_playing, 0)
QEROLINT_PRIVATE_STATE(PRIVATE_STATE)

QEROLINT_ELEMENT_NAMES(background, left_moving, left_out, right_moving, right_out);
QEROLINT_GAUGE_ELEMENTS(airbrakes_ind, background_image(),
                        icon(4, 8, Initially::hidden), icon(4, 8, Initially::hidden),
                        icon(40, 8, Initially::hidden), icon(40, 8, Initially::hidden));

constexpr double fully_out = 16000.0;
constexpr int32_t silent = sound_attenuation_min;

void show_side(std::size_t moving, std::size_t out, double spoiler, double threshold) {
    const bool powered = bus_pp11_ess_powered != 0;
    show(graphics, moving, powered && spoiler > threshold && spoiler < fully_out);
    show(graphics, out, powered && spoiler >= fully_out);
}

int16_t noise_target_for(double airspeed) {
    if (airspeed > 100.0 && airspeed < 250.0) {
        return truncate_to<int16_t>(interpolate(airspeed, 10.0, 250.0, silent, 0.0));
    }
    return airspeed >= 250.0 ? 0 : silent;
}

void set_noise_volume(int32_t volume) {
    snd_vol_airbrakessnd = static_cast<int16_t>(volume);
    sound_set_volume(snd_airbrakessnd, volume);
}

void update_noise(double right, double threshold) {
    noise_target = noise_target_for(read_token<0x3d>());
    const int32_t volume = snd_vol_airbrakessnd;
    if (right > threshold) {
        noise_playing = 1;
        set_noise_volume(volume < noise_target - 1000 ? volume + 500 : noise_target);
        sound_play(snd_airbrakessnd, 1);
    } else if (noise_playing) {
        if (volume - 500 < -8999) {
            set_noise_volume(silent);
            sound_stop(snd_airbrakessnd);
            noise_playing = 0;
        } else {
            set_noise_volume(volume - 500);
        }
    }
}

void update() {
    airbrake_ext_threshold = hyd_green_press < 1751 ? 2000 : 1000;
    const double threshold = airbrake_ext_threshold;
    const double left = read_token<0x146>();
    const double right = read_token<0x147>();
    show_side(left_moving, left_out, left, threshold);
    show_side(right_moving, right_out, right, threshold);
    update_noise(right, threshold);
}

void stop_noise() {
    if (!noise_playing) return;
    sound_stop(snd_airbrakessnd);
    set_noise_volume(silent);
    noise_playing = 0;
}

}  // namespace

QEROLINT_GAUGE_WITH_STATE(airbrakes_ind, (on_update_and_kill<update, stop_noise>), no_mouse_areas)

}  // namespace qerolint
