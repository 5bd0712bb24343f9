// The stand-by battery switch: up puts the stand-by batteries on their bus,
// down (START) keeps them for engine starting.
#include "electrical/electrical_state.h"
#include "frame/gauge.h"

namespace qerolint {
namespace {

QEROLINT_ELEMENT_NAMES( background, lever_down, lever_centre, lever_up );

QEROLINT_GAUGE_ELEMENTS(commut_batt, background_image(),
                        icon(28, 251, Initially::hidden),   // over the lower area
                        icon(17, 125, Initially::hidden),   // over the middle area
                        icon(28, 0));                       // over the upper area

void update() { show_position(graphics, stby_batt_sw_pos, {lever_centre, lever_up, lever_down}); }

// The lever has no click sound, and always passes through the centre
// between up and down.
int32_t QEROLINT_HOST_CALL lever_to_up(const Point*, uint32_t) {
    if (stby_batt_sw_pos == stby_batt_centre) stby_batt_sw_pos = stby_batt_up;
    return 0;
}

int32_t QEROLINT_HOST_CALL lever_to_centre(const Point*, uint32_t) {
    stby_batt_sw_pos = stby_batt_centre;
    return 0;
}

int32_t QEROLINT_HOST_CALL lever_to_start(const Point*, uint32_t) {
    if (stby_batt_sw_pos == stby_batt_centre) stby_batt_sw_pos = stby_batt_start;
    return 0;
}

constinit MouseArea areas[] = {
    areas_open(),
    hand_area(28, 0, 69, 88, lever_to_up),
    hand_area(17, 125, 78, 88, lever_to_centre),
    hand_area(28, 251, 69, 88, lever_to_start),
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE(commut_batt, on_update<update>, areas)

}  // namespace qerolint
