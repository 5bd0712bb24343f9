// The FUEL PRESS gauge, 0 to 50 PSI, one needle per side; runs the feed
// pressure model (tenths of PSI) from the pumps, valves and crossfeed.
#include "electrical/electrical_state.h"
#include "frame/gauge.h"
#include "fuel/fuel_gauge.h"
#include "fuel/fuel_state.h"

namespace qerolint {
namespace {

QEROLINT_ELEMENT_NAMES(background, needle_left, needle_right);

// 0 at the lower left to 50 PSI at the lower right, clockwise.
constexpr DialMark dial[] = {{0.0, -135.0}, {100.0, -81.0}, {200.0, -27.0},
                                {300.0, 27.0}, {400.0, 81.0},  {500.0, 135.0}};

QEROLINT_GAUGE_ELEMENTS(fuel_press, background_image(),
                        needle(54, 54, clamped_needle<fuel_press_left_shown, 0, 500>, dial),
                        needle(54, 54, clamped_needle<fuel_press_right_shown, 0, 500>, dial));

struct FeedSide {
    int16_t& pressure;
    const uint8_t& demand;
    const uint8_t& valve_open;
    const uint8_t& aux2_on;
    const uint8_t& aux1_on;
    const uint8_t& main2_on;
    const uint8_t& main1_on;

    int pumps() const { return (aux2_on != 0) + (aux1_on != 0) + (main2_on != 0) + (main1_on != 0); }
};

constexpr FeedSide left{fuel_press_left,   fuel_line_left_demand, valve_main_left_open, pump_aux2_left_on,
                        pump_aux1_left_on, pump_main2_left_on,    pump_main1_left_on};
constexpr FeedSide right{fuel_press_right,   fuel_line_right_demand, valve_main_right_open, pump_aux2_right_on,
                         pump_aux1_right_on, pump_main2_right_on,    pump_main1_right_on};

int decayed(int pressure, bool demand) {
    const int step = demand ? 10 : 3;
    return pressure < step ? 0 : pressure - step;
}

void update_side(const FeedSide& side, const FeedSide& other) {
    const bool demand = side.demand != 0;
    int p = side.pressure;
    // The other side feeds this line through the crossfeed only while it has
    // a pump of its own running; without pumps both lines decay.
    if (other.valve_open && crossfeed_open && side.pumps() == 0 && other.pumps() > 0) {
        p = other.pressure;
    } else if (!side.valve_open) {
        p = decayed(p, demand);
    } else if (side.aux2_on) {
        p = p < 245 ? p + 5 : 250;
    } else if (side.pumps() > 0) {
        if (p <= 240) {
            p += 10;
        } else if (demand) {
            p = p >= 260 ? p - 10 : 250;
        } else {
            p = p >= 253 ? p - 3 : 250;
        }
    } else {
        p = decayed(p, demand);
    }
    side.pressure = static_cast<int16_t>(limited(p, 0, 260));
}

void update() {
    const bool engine1_turning = read_token<0x271>() > 20.0;
    const bool engine2_turning = read_token<0x284>() > 20.0;
    fuel_line_left_demand = engine1_turning || (crossfeed_open && engine2_turning);
    fuel_line_right_demand = engine2_turning || (crossfeed_open && engine1_turning);

    update_side(left, right);
    update_side(right, left);

    if (ac26_bus_powered) {
        fuel_press_left_shown = fuel_press_left;
        fuel_press_right_shown = fuel_press_right;
    }
}

constinit MouseArea areas[] = {areas_open_with_help(0xAB4E), areas_close(), areas_end()};

}  // namespace

QEROLINT_GAUGE(fuel_press, on_update<update>, areas)

}  // namespace qerolint
