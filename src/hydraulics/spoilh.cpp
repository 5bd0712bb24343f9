// The ground-spoiler handle: armed on the ground for a rejected take-off or
// in flight for landing, it deploys the spoilers by itself and disarms once
// they have been stowed again on the ground.
#include "electrical/electrical_state.h"
#include "frame/gauge.h"
#include "frame/numeric.h"
#include "hydraulics/hydraulics_state.h"
#include "hydraulics/landing_gauges.h"

namespace qerolint {
namespace {

#define PRIVATE_STATE(X) X(double, extract_last_read, 0.0)
QEROLINT_PRIVATE_STATE(PRIVATE_STATE)

QEROLINT_ELEMENT_NAMES(background, handle_off, handle_arm);
QEROLINT_GAUGE_ELEMENTS(spoilh, background_image(), icon(10, 5), icon(10, 45, Initially::hidden));

enum : uint8_t { arm_off = 0, arm_take_off = 1, arm_landing = 2 };
enum : uint8_t { spoilers_off = 0, spoilers_armed = 1, spoilers_deployed = 2 };

constexpr const char* extract_var = "gnd_spoilers_extract";
constexpr double rejected_take_off_min_n1 = 85.0;

void disarm() {
    gnd_spoiler_arm = arm_off;
    gnd_spoiler_cycle = 0;
    gnd_spoiler_peak_n1 = 0;
    gnd_spoiler_state = spoilers_off;
}

void set_extract(double& extract, double value) {
    write_named_var(extract_var, value);
    extract = value;
}

void deploy(double& extract) {
    gnd_spoiler_state = spoilers_deployed;
    if (read_token<0x146>() < 16382.0) send_key_event(0x10210, 0);
    if (extract == 0.0) set_extract(extract, 1.0);
    gnd_spoiler_peak_n1 = 0;
    gnd_spoiler_arm = arm_take_off;
}

void update_deployment() {
    const double height = read_token<0x266>();
    if (!(height < 1700.0)) return;
    double extract = read_named_var(extract_var);
    extract_last_read = extract;
    const bool on_ground = on_ground_flag(read_token<0x3c>());
    const bool commanded = bus_pp11_ess_powered && green_available();

    const bool armed_on_ground = gnd_spoiler_state == spoilers_armed && on_ground;
    const double n1 = read_token<0x270>();
    if (armed_on_ground && gnd_spoiler_peak_n1 < n1) gnd_spoiler_peak_n1 = truncate_to<uint32_t>(n1);

    const bool rejected_take_off = armed_on_ground && gnd_spoiler_arm == arm_take_off &&
                                   gnd_spoiler_peak_n1 >= rejected_take_off_min_n1 &&
                                   read_token<0x80>() < 1000.0 && commanded;
    if (rejected_take_off) deploy(extract);
    if (on_ground && gnd_spoiler_arm == arm_landing && commanded) deploy(extract);

    if (gnd_spoiler_arm == arm_off && commanded) {
        if (extract == 1.0) set_extract(extract, 0.0);
    } else if (!green_available() && extract == 1.0) {
        set_extract(extract, 0.0);
    }
    if (height >= 5.0 && extract == 1.0) set_extract(extract, 0.0);
}

void update() {
    if (gnd_spoiler_cycle == 1) disarm();   // out on the ground and stowed again
    update_deployment();
    const bool armed = gnd_spoiler_arm == arm_take_off || gnd_spoiler_arm == arm_landing;
    show(graphics, handle_arm, armed);
    show(graphics, handle_off, !armed);
}

// Disarming starts the indicator's retraction sequence.
int32_t QEROLINT_HOST_CALL select_off(const Point*, uint32_t) {
    gnd_spoiler_state = spoilers_off;
    gnd_spoiler_arm = arm_off;
    gnd_spoiler_peak_n1 = 0;
    gnd_spoiler_ind_count = 10;
    return 0;
}

int32_t QEROLINT_HOST_CALL select_arm(const Point*, uint32_t) {
    gnd_spoiler_state = spoilers_armed;
    gnd_spoiler_arm = on_ground_flag(read_token<0x3c>()) ? arm_take_off : arm_landing;
    return 0;
}

constinit MouseArea areas[] = {
    areas_open(),
    hand_area(0, 0, 63, 40, select_off),
    hand_area(0, 40, 63, 40, select_arm),
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE_WITH_STATE(spoilh, on_update<update>, areas)

}  // namespace qerolint
