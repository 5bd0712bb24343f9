// The ENGINE STARTING panel: engine selector, CRANK/START lever, START
// push-button, ENERG light and the two ignition switches with their
// CONTINUOUS IGNITION lights. Drives the host's starters for a ground start
// and for a relight in flight.
#include "electrical/electrical_state.h"
#include "engines/engines_state.h"
#include "frame/gauge.h"
#include "frame/numeric.h"
#include "fuel/fuel_state.h"

namespace qerolint {
namespace {

#define PRIVATE_STATE(X)                       \
    X(uint8_t, start_timer1_running, 0)        \
    X(int32_t, start_deadline1, 0)             \
    X(uint8_t, start_timer2_running, 0)        \
    X(int32_t, start_deadline2, 0)
QEROLINT_PRIVATE_STATE(PRIVATE_STATE)

enum : uint8_t { selector_centre = 0, selector_engine1 = 1, selector_engine2 = 2 };
enum : uint8_t { lever_crank = 0, lever_start = 1 };
enum : uint8_t { ignition_off = 0, ignition_continuous = 30 };

// Supply to the starters, volts.
constexpr uint8_t supply_ground_power = 112;
constexpr uint8_t supply_standby_batteries = 130;

// 55 seconds of cranking at most.
constexpr double start_ticks = 990.0;

QEROLINT_ELEMENT_NAMES(background,
                       selector_at_1, selector_at_centre, selector_at_2,
                       lever_at_crank, lever_at_start,
                       energ_light,
                       ign1_relight, ign1_off, ign1_continuous, ign1_continuous_light,
                       ign2_relight, ign2_off, ign2_continuous, ign2_continuous_light);

QEROLINT_GAUGE_ELEMENTS(engstart, background_image(),
                        icon(5, 10, Initially::hidden), icon(25, 10), icon(45, 10, Initially::hidden),
                        icon(75, 10), icon(75, 35, Initially::hidden),
                        icon(155, 15, Initially::hidden),
                        icon(20, 70, Initially::hidden), icon(20, 90), icon(20, 110, Initially::hidden),
                        icon(55, 95, Initially::hidden),
                        icon(120, 70, Initially::hidden), icon(120, 90), icon(120, 110, Initially::hidden),
                        icon(155, 95, Initially::hidden));

struct Starter {
    uint8_t& request;
    uint8_t& engaged;
    uint8_t& timer_running;
    int32_t& deadline;
    const uint8_t& fuel_selector;
    double (*read_n2_percent)();
    uint32_t starter_event;
};

constexpr Starter starter1{start_request1, eng1_starter_engaged, start_timer1_running, start_deadline1,
                           fuel_selector1_state, read_token<0x271>, 0x102fc};
constexpr Starter starter2{start_request2, eng2_starter_engaged, start_timer2_running, start_deadline2,
                           fuel_selector2_state, read_token<0x284>, 0x102fd};

void end_start(const Starter& starter) {
    starter.request = 0;
    starter.timer_running = 0;
    starter.engaged = 0;
}

void run_start_sequence(const Starter& starter, double tick) {
    if (starter_supply_v < supply_ground_power || bus_pp11_ess_powered != 1 || starter.request != 1 ||
        start_mode_lever != lever_start) {
        end_start(starter);
        return;
    }
    if (!starter.timer_running) {
        starter.deadline = truncate_to<int32_t>(tick + start_ticks);
        starter.timer_running = 1;
        starter.engaged = 1;
    }
    // With the tank selector off the sequence runs its course without
    // turning the starter.
    if (tick < starter.deadline && starter.fuel_selector != 0) {
        starter.engaged = 1;
        send_key_event(starter.starter_event, 0);
    }
    // A tick counter that is no number ends the run rather than holding it.
    if (!(tick < starter.deadline)) end_start(starter);
    if (starter.read_n2_percent() > 40.0) end_start(starter);
}

// A windmilling engine is relit with its ignition on while the other runs.
void relight_in_flight() {
    if (!(read_token<0x3d>() >= 150.0) || bus_pp11_ess_powered != 1) return;
    const double n2_engine1 = read_token<0x271>();
    const double n2_engine2 = read_token<0x284>();
    if (ign1_sw != ignition_off && n2_engine1 >= 12.0 && n2_engine2 >= 80.0) send_key_event(0x102fc, 0);
    if (ign2_sw != ignition_off && n2_engine2 >= 12.0 && n2_engine1 >= 80.0) send_key_event(0x102fd, 0);
}

bool relight_position(uint8_t ignition) { return ignition >= 1 && ignition < ignition_continuous; }

void spring_back_ignition(uint8_t& ignition) {
    if (relight_position(ignition)) --ignition;
}

void show_ignition(uint8_t ignition, std::size_t relight, std::size_t off, std::size_t continuous,
                   std::size_t light) {
    show(graphics, relight, relight_position(ignition));
    show(graphics, continuous, ignition == ignition_continuous);
    // Above CONTINUOUS the lever is drawn at OFF, though ignition stays on.
    show(graphics, off, ignition == ignition_off || ignition > ignition_continuous);
    show(graphics, light, ignition == ignition_continuous && bus_pp11_ess_powered == 1);
}

void update() {
    spring_back_ignition(ign1_sw);
    spring_back_ignition(ign2_sw);

    show_position(graphics, eng_start_selector, {selector_at_centre, selector_at_1, selector_at_2});
    show_position(graphics, start_mode_lever, {lever_at_crank, lever_at_start});
    show_ignition(ign1_sw, ign1_relight, ign1_off, ign1_continuous, ign1_continuous_light);
    show_ignition(ign2_sw, ign2_relight, ign2_off, ign2_continuous, ign2_continuous_light);
    show(graphics, energ_light,
         bus_pp11_ess_powered == 1 && (extpwr_feeding == 1 || (extpwr_connected == 1 && stby_batt_sw_pos == 2)));

    if (extpwr_feeding == 1) {
        starter_supply_v = supply_ground_power;
    } else if (stby_batt_sw_pos == stby_batt_start && batt_charge > 0) {
        starter_supply_v = supply_standby_batteries;
    } else {
        starter_supply_v = 0;
    }

    const double tick = read_token<0x1>();
    run_start_sequence(starter1, tick);
    run_start_sequence(starter2, tick);
    relight_in_flight();
}

// Held, the host repeats the press; it only ever asks again for the same start.
int32_t QEROLINT_HOST_CALL press_start(const Point*, uint32_t) {
    if (eng_start_selector == selector_engine1) start_request1 = 1;
    if (eng_start_selector == selector_engine2) start_request2 = 1;
    return 0;
}

// RELIG. is held against its spring: each repeat pushes it 2 further. A
// switch counting down stops short of CONTINUOUS, so holding RELIG. never
// latches continuous ignition; one pushed on from CONTINUOUS stops before it
// would wrap round to OFF.
template <uint8_t& Ignition>
int32_t QEROLINT_HOST_CALL push_relight(const Point*, uint32_t) {
    if (Ignition == ignition_off) Ignition = 10;
    if (relight_position(Ignition)) {
        Ignition = static_cast<uint8_t>(Ignition + 2 < ignition_continuous ? Ignition + 2 : ignition_continuous - 1);
    } else if (Ignition <= 252) {
        Ignition = static_cast<uint8_t>(Ignition + 2);
    }
    return 0;
}

template <uint8_t& Ignition, uint8_t Value>
int32_t QEROLINT_HOST_CALL set_ignition(const Point*, uint32_t) {
    Ignition = Value;
    return 0;
}

constinit MouseArea areas[] = {
    areas_open(),
    hand_area(5, 10, 20, 40, switch_click<eng_start_selector, selector_engine1>),
    hand_area(25, 10, 20, 40, switch_click<eng_start_selector, selector_centre>),
    hand_area(45, 10, 20, 40, switch_click<eng_start_selector, selector_engine2>),
    area(75, 10, 30, 25, cursor_up, mouse_left, switch_click<start_mode_lever, lever_crank>),
    area(75, 35, 30, 25, cursor_down, mouse_left, switch_click<start_mode_lever, lever_start>),
    area(115, 15, 30, 30, cursor_hand, mouse_left_repeat, press_start),
    area(20, 70, 30, 20, cursor_up, mouse_left_repeat, push_relight<ign1_sw>),
    hand_area(20, 90, 30, 20, set_ignition<ign1_sw, ignition_off>),
    area(20, 110, 30, 20, cursor_down, mouse_left, set_ignition<ign1_sw, ignition_continuous>),
    area(120, 70, 30, 20, cursor_up, mouse_left_repeat, push_relight<ign2_sw>),
    hand_area(120, 90, 30, 20, set_ignition<ign2_sw, ignition_off>),
    area(120, 110, 30, 20, cursor_down, mouse_left, set_ignition<ign2_sw, ignition_continuous>),
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE_WITH_STATE(engstart, on_update<update>, areas)

}  // namespace qerolint
