// The DME indicator: distance drums from DME 1 or DME 2, chosen by a click.
#include <cmath>

#include "flight/flight_instruments.h"
#include "flight/flight_state.h"
#include "frame/gauge.h"

namespace qerolint {
namespace {

QEROLINT_ELEMENT_NAMES( background, miles_legend, dme2_legend, hundreds_drum, tens_drum, units_drum, no_data_cover );

double QEROLINT_HOST_CALL hundreds_digit(Element*) { return dme_drum_hundreds; }
double QEROLINT_HOST_CALL tens_digit(Element*) { return dme_drum_tens; }
double QEROLINT_HOST_CALL units_digit(Element*) { return dme_drum_units; }

QEROLINT_GAUGE_ELEMENTS(dmeinst, background_image(), icon(10, 50), icon(10, 50, Initially::hidden),
                        moving_image(40, 15, no_offset, hundreds_digit), moving_image(60, 15, no_offset, tens_digit),
                        moving_image(80, 15, no_offset, units_digit), icon(36, 12, Initially::hidden));

void update() {
    const bool second = dme_selector != 1;
    const double miles = second ? read_token<0x23>() : read_token<0x1F>();
    const bool radio = (second ? bus_radionav2_powered : bus_radionav1_powered) == 1;
    if (radio && tadg_on == 1 && std::isfinite(miles) && miles >= 0.0) {
        dme_distance = miles;
        dme_cover_shown = 0;
    } else {
        dme_distance = 0.0;
        dme_cover_shown = 1;
    }
    if (ac115_bus_powered == 1 && tadg_on == 1) {
        set_distance_drums(dme_drum_hundreds, dme_drum_tens, dme_drum_units, dme_distance);
    }
    show(graphics, miles_legend, !second);
    show(graphics, dme2_legend, second);
    show(graphics, no_data_cover, dme_cover_shown != 0);
}

int32_t QEROLINT_HOST_CALL switch_dme(const Point*, uint32_t) {
    sound_play(snd_click, 0);
    dme_selector = dme_selector == 1 ? 2 : 1;
    return 0;
}

constinit MouseArea areas[] = {areas_open(), hand_area(0, 0, 136, 80, switch_dme), areas_close(), areas_end()};

}  // namespace

QEROLINT_GAUGE(dmeinst, on_update<update>, areas)

}  // namespace qerolint
