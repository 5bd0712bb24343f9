// The battery master switch with the DC ground-power light: connects and
// drops DC ground power and plays the electrical hum.
#include "electrical/electrical_state.h"
#include "frame/gauge.h"
#include "frame/numeric.h"

namespace qerolint {
namespace {

// The RESET push-button only moves itself: nothing reads the counter.
#define PRIVATE_STATE(X) X(uint8_t, reset_press, 0)
QEROLINT_PRIVATE_STATE(PRIVATE_STATE)

QEROLINT_ELEMENT_NAMES( background, switch_gnd_power, switch_off, switch_plane_batt, gnd_power_light );

enum : uint8_t { hum_silent = 0, hum_starting = 1, hum_start_playing = 2, hum_running = 3 };

// The start sound lasts about this long before the loop takes over.
constexpr double hum_start_ticks = 98.0;

QEROLINT_GAUGE_ELEMENTS(elec_mas_sw, background_image(),
                        icon(45, 0, Initially::hidden),    // over the DC GND POWER area
                        icon(22, 0, Initially::hidden),    // over the OFF area
                        icon(0, 0),                        // over the PLANE BATT area
                        icon(80, 6, Initially::hidden));

bool on_ground() { return read_token<0x266>() <= 2.0 || read_token<0x3C>() == 1.0; }

void update_ground_power() {
    const bool grounded = on_ground();
    const bool an_engine_below_30 = read_token<0x271>() < 30.0 || read_token<0x284>() < 30.0;
    const double velocity_sum = read_token<0x227>() + read_token<0x228>();
    const bool at_rest = velocity_sum >= -2.0 && velocity_sum <= 2.0;

    extpwr_allowed = grounded && an_engine_below_30 && at_rest;
    if (extpwr_allowed && extpwr_requested) {
        extpwr_connected = 1;
    } else {
        extpwr_connected = 0;
        extpwr_requested = 0;
    }
    extpwr_feeding = master_sw_pos == master_gnd_power && extpwr_connected;

    // Airborne the airport's ground power unit is none of our business.
    if (!grounded) return;
    const double airport_connected = read_named_var("airport_extpwr_connected");
    if (extpwr_connected && airport_connected == 0.0) write_named_var("airport_extpwr_connected", 1.0);
    if (!extpwr_connected && airport_connected > 0.0) write_named_var("airport_extpwr_connected", 0.0);
}

void update_hum() {
    const bool alive = extpwr_feeding || dcgen_lh_online || dcgen_rh_online || alt_lh_online || alt_rh_online;
    // Refreshed here: no other gauge is guaranteed to have done it this frame.
    const double tick = read_token<0x1>();

    if (alive && elec_hum_state == hum_silent) {
        elec_hum_due_tick = truncate_to<int32_t>(tick + hum_start_ticks);
        elec_hum_state = hum_starting;
    }
    if (alive && elec_hum_state == hum_starting) {
        sound_play(snd_elecent, 0);
        elec_hum_state = hum_start_playing;
    }
    if (alive && elec_hum_state == hum_start_playing && elec_hum_due_tick <= tick) {
        sound_play(snd_elecmid, 1);
        elec_hum_due_tick = 0;
        elec_hum_state = hum_running;
    }
    if (!alive && elec_hum_state == hum_running) {
        sound_stop(snd_elecmid);
        sound_play(snd_elecsort, 0);
        elec_hum_state = hum_silent;
    }
}

void update() {
    update_ground_power();
    update_hum();
    spring_back(reset_press);

    show_position(graphics, master_sw_pos, {switch_off, switch_gnd_power, switch_plane_batt});
    show(graphics, gnd_power_light, extpwr_connected != 0);
}

// Held down, the host repeats the call: the counter stays near its top.
int32_t QEROLINT_HOST_CALL press_reset(const Point*, uint32_t) {
    push_spring_lever(reset_press, +1);
    return 0;
}

constinit MouseArea areas[] = {
    areas_open(),
    hand_area(0, 0, 22, 40, switch_click<master_sw_pos, master_plane_batt>),
    hand_area(22, 0, 23, 40, switch_click<master_sw_pos, master_off>),
    hand_area(45, 0, 23, 40, switch_click<master_sw_pos, master_gnd_power>),
    area(85, 35, 25, 25, cursor_hand, mouse_left_repeat, press_reset),
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE_WITH_STATE(elec_mas_sw, on_update<update>, areas)

}  // namespace qerolint
