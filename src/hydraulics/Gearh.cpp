// The gear handle. With green it commands the host's gear; without green or
// red in flight the gear is held near its stops, and the emergency lever
// with red pressure lets it fall down but never up. Also the gear horn.
#include "electrical/electrical_state.h"
#include "frame/frame_state.h"
#include "frame/gauge.h"
#include "frame/numeric.h"
#include "hydraulics/hydraulics_state.h"
#include "hydraulics/landing_gauges.h"
#include "sound/looped_sound.h"

namespace qerolint {
namespace {

#define PRIVATE_STATE(X)                 \
    X(uint8_t, handle_state, 0)          \
    X(int32_t, left_gear_now, 0)         \
    X(int32_t, left_gear_highest, 0)     \
    X(uint8_t, horn_looping, 0)
QEROLINT_PRIVATE_STATE(PRIVATE_STATE)

QEROLINT_ELEMENT_NAMES(background, handle_down, handle_neutral, handle_up, night_handle_down, night_handle_neutral,
                       night_handle_up);
QEROLINT_GAUGE_ELEMENTS(Gearh, background_image(),
                        icon(0, 40, Initially::hidden), icon(0, 20, Initially::hidden), icon(0, 0, Initially::hidden),
                        icon(0, 40, Initially::hidden), icon(0, 20, Initially::hidden), icon(0, 0, Initially::hidden));

enum : uint8_t { handle_at_neutral = 0, handle_at_down = 1, handle_at_up = 2 };
enum : uint8_t { emerg_lever_pulled = 1 };

constexpr uint32_t key_gear_up = 0x1021f;
constexpr uint32_t key_gear_down = 0x10220;

struct GearLegs {
    double left;
    double nose;
    double right;
};

GearLegs read_legs() { return {read_token<0x14d>(), read_token<0x14c>(), read_token<0x14e>()}; }

// No pressure: a gear near its up stop is sent up, near its down stop down.
void hold_gear(const GearLegs& legs) {
    gear_hyd_lost = 1;
    if (legs.nose > 0.0 && legs.left < 5000.0) send_key_event(key_gear_up, 0);
    if (legs.left > 15000.0 && legs.left < 16383.0) send_key_event(key_gear_down, 0);
}

// The emergency extension: any upward travel of the left leg is answered
// with gear down.
void free_fall(const GearLegs& legs) {
    if (legs.left >= 16300.0) {
        gear_hyd_lost = 1;
        return;
    }
    if (!(legs.left > 0.0)) return;
    gear_hyd_lost = 0;
    left_gear_now = truncate_to<int32_t>(legs.left);
    if (left_gear_highest < left_gear_now) left_gear_highest = left_gear_now;
    if (left_gear_now < left_gear_highest) {
        send_key_event(key_gear_down, 0);
        left_gear_highest = left_gear_now;
    }
}

void follow_host_handle(const GearLegs& legs) {
    gear_hyd_lost = 0;
    const double handle = read_token<0x14b>();
    if (handle > 0.0) {
        handle_state = handle_at_down;
    } else if (handle <= 0.0) {
        handle_state = legs.left + legs.nose + legs.right == 0.0 ? handle_at_neutral : handle_at_up;
    }
}

void update_gear(const GearLegs& legs) {
    const bool in_flight = !on_ground_flag(read_token<0x3c>());
    if (!(in_flight && hyd_green_press < 1751)) {
        follow_host_handle(legs);
    } else if (hyd_red_press > red_usable_above && emerg_gear_lever == emerg_lever_pulled) {
        free_fall(legs);
    } else {
        hold_gear(legs);
    }
}

bool horn_sounds(const GearLegs& legs) {
    const bool flaps_out = read_token<0x38b>() > 20.0;
    const bool a_throttle_closed = read_token<0x22e>() <= 0.19 || read_token<0x238>() <= 0.19;
    const bool gear_up = legs.left == 0.0 && legs.nose == 0.0 && legs.right == 0.0;
    return bus_pp11_ess_powered && flaps_out && a_throttle_closed && gear_up;
}

void update() {
    const GearLegs legs = read_legs();
    update_gear(legs);
    const bool night = panel_night_lit == 1;
    const std::size_t position = handle_state <= handle_at_up ? std::size_t{handle_state} : std::size_t{handle_at_neutral};
    show_position(graphics, night ? 3 : position, {handle_neutral, handle_down, handle_up});
    show_position(graphics, night ? position : 3, {night_handle_neutral, night_handle_down, night_handle_up});
    loop_while(snd_klaxongear, horn_sounds(legs), horn_looping);
}

void stop_horn() { loop_while(snd_klaxongear, false, horn_looping); }

template <uint8_t State, uint32_t Event>
int32_t QEROLINT_HOST_CALL move_handle(const Point*, uint32_t) {
    handle_state = State;
    if (Event != 0 && green_available()) send_key_event(Event, 0);
    return 0;
}

constinit MouseArea areas[] = {
    areas_open(),
    hand_area(0, 0, 15, 20, move_handle<handle_at_up, key_gear_up>),
    hand_area(0, 20, 15, 20, move_handle<handle_at_neutral, 0>),
    hand_area(0, 40, 15, 20, move_handle<handle_at_down, key_gear_down>),
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE_WITH_STATE(Gearh, (on_update_and_kill<update, stop_horn>), areas)

}  // namespace qerolint
