// The flap position indicator: left and right flap angles, frozen while no
// circuit can move the flaps, with its night dial and needles.
#include "electrical/electrical_state.h"
#include "frame/frame_state.h"
#include "frame/gauge.h"
#include "hydraulics/hydraulics_state.h"
#include "hydraulics/landing_gauges.h"

namespace qerolint {
namespace {

#define PRIVATE_STATE(X)              \
    X(double, left_flap_deg, 0.0)     \
    X(double, right_flap_deg, 0.0)
QEROLINT_PRIVATE_STATE(PRIVATE_STATE)

QEROLINT_ELEMENT_NAMES(background, left_needle, right_needle, night_dial, night_left_needle, night_right_needle);

constexpr int dial_top_deg = 45;
inline constexpr DialMark flap_scale[] = {{0.0, -90.0}, {static_cast<double>(dial_top_deg), 90.0}};

QEROLINT_GAUGE_ELEMENTS(flapsind, background_image(),
                        needle(90, 90, clamped_needle<left_flap_deg, 0, dial_top_deg>, flap_scale),
                        needle(90, 90, clamped_needle<right_flap_deg, 0, dial_top_deg>, flap_scale),
                        icon(0, 0, Initially::hidden),
                        needle(90, 90, clamped_needle<left_flap_deg, 0, dial_top_deg>, flap_scale),
                        needle(90, 90, clamped_needle<right_flap_deg, 0, dial_top_deg>, flap_scale));

enum : uint8_t { selector_normal = 0 };
enum : uint8_t { flap_lever_hold = 0 };

bool flaps_can_move() {
    if (green_available() || emerg_flap_selector == selector_normal) return true;
    return hyd_red_press > red_usable_above && emerg_flap_lever != flap_lever_hold;
}

void follow(double& shown, double angle) {
    if (angle == angle) shown = angle;
}

void update() {
    const bool night = panel_night_lit != 0;
    show(graphics, night_dial, night);
    show(graphics, night_left_needle, night);
    show(graphics, night_right_needle, night);
    if (!ac26_bus_powered || !flaps_can_move()) return;
    follow(left_flap_deg, read_token<0x38b>());
    follow(right_flap_deg, read_token<0x38c>());
}

}  // namespace

QEROLINT_GAUGE_WITH_STATE(flapsind, on_update<update>, no_mouse_areas)

}  // namespace qerolint
