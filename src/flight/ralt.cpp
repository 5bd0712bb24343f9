// The radio altimeter: warm-up, the radio height on the pointer, the
// decision height and its lamp, the lamp tests and the TEST sequence. Its
// validity gates the autopilot, flight director and GPWS.
#include <cmath>

#include "flight/instrument_helpers.h"
#include "flight/radio_altimeter.h"

namespace qerolint {
namespace {

// The last radio height that was a number.
#define PRIVATE_STATE(X) X(double, radio_height_ft, 0.0)
QEROLINT_PRIVATE_STATE(PRIVATE_STATE)

QEROLINT_GAUGE_ELEMENTS_NAMED(ralt, radio_altimeter_element_names, QEROLINT_RADIO_ALTIMETER_ELEMENTS);

constexpr double warmup_ticks = 180;
constexpr double lamp_test_ticks = 36;

// With no height to show the pointer runs down to its stop.
void run_down() {
    double& p = ralt_needle_ft;
    if (p > 500.0) {
        p -= 50.0;
    } else if (p > 10.0) {
        p -= 10.0;
    } else {
        p = 0.0;
    }
}

void chase(double h) {
    double& p = ralt_needle_ft;
    if (p > h + 500.0) {
        p -= 50.0;
    } else if (p > h + 10.0) {
        p -= 10.0;
    } else if (p < h - 10.0) {
        p += 50.0;
    } else {
        p = h;
    }
}

// TEST drives the pointer to 115 ft.
void drive_to_test_height() {
    double& p = ralt_needle_ft;
    if (p < 110.0) {
        p += 5.0;
    } else if (p > 500.0) {
        p -= 10.0;
    } else if (p >= 120.0) {
        p -= 5.0;
    } else {
        p = 115.0;
    }
}

// A timed lamp: a request starts it, it runs for 36 ticks.
bool run_timer(uint8_t& request, uint8_t& running, uint32_t& due, double tick) {
    if (request && !running) {
        running = 1;
        due = due_after(tick, lamp_test_ticks);
    }
    if (running && tick_reached(tick, due)) {
        running = 0;
        request = 0;
    }
    return running != 0;
}

void switch_off_states() {
    ralt_valid = 0;
    ralt_warmup_started = 0;
    ralt_test = 0;
    ralt_test_running = 0;
}

void update() {
    take_if_number(radio_height_ft, read_token<0x266>() * 3.281);
    const double h = radio_height_ft;
    const double tick = read_token<0x1>();
    const bool powered = ac26_bus_powered != 0;

    bool warming = false;
    if (!powered || !ralt_on) {
        switch_off_states();
        run_down();
        ralt_off_flag_shown = 1;
    } else {
        if (!ralt_warmup_started) {
            ralt_warmup_started = 1;
            ralt_warmup_due = due_after(tick, warmup_ticks);
        }
        warming = !tick_reached(tick, ralt_warmup_due);
        const bool testing = run_timer(ralt_test, ralt_test_running, ralt_test_due, tick);
        if (testing) {
            drive_to_test_height();
        } else if (warming) {
            ralt_valid = 0;
            ralt_off_flag_shown = 1;
            run_down();
        } else {
            ralt_valid = 1;
            ralt_off_flag_shown = 0;
            chase(h);
            if (h >= 5000.0) {
                ralt_on = 0;
                ralt_off_flag_shown = 1;
                switch_off_states();
            }
        }
    }
    ralt_warmup_lamp_shown = warming ? 1 : 0;

    const bool lamp_test = run_timer(ralt_lamp_test_req, ralt_lamp_test_running, ralt_lamp_test_due, tick) && powered;
    const bool dh_test = run_timer(ralt_dh_test_req, ralt_dh_test_running, ralt_dh_test_due, tick) && powered;
    ralt_below_dh = ralt_valid && powered && h <= static_cast<double>(ralt_dh_ft) ? 1 : 0;
    ralt_dh_lamp_shown = ralt_below_dh || dh_test ? 1 : 0;
    ralt_test_lamp_shown = powered && (lamp_test || ralt_test_running) ? 1 : 0;

    show_radio_altimeter_lamps(graphics);
}

constinit MouseArea areas[] = {areas_open(), QEROLINT_RADIO_ALTIMETER_AREAS, areas_close(), areas_end()};

}  // namespace

QEROLINT_GAUGE_WITH_STATE(ralt, on_update<update>, areas)

}  // namespace qerolint
