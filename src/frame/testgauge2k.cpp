// The diagnostic readout: four numbers, two pages. A slot a page gives no
// value keeps what it showed last.
#include <cstdio>

#include "electrical/electrical_state.h"
#include "frame/panel_windows.h"
#include "fuel/fuel_state.h"
#include "warnings/warnings_state.h"

namespace qerolint {
namespace {

#define PRIVATE_STATE(X)               \
    X(double, readout_1, 0.0)          \
    X(double, readout_2, 0.0)          \
    X(double, readout_3, 0.0)          \
    X(double, readout_4, 0.0)
QEROLINT_PRIVATE_STATE(PRIVATE_STATE)

// Room for any 32-bit value printed with six decimals, and then some.
constexpr std::size_t readout_chars = 32;
char text_1[readout_chars] = "";
char text_2[readout_chars] = "";
char text_3[readout_chars] = "";
char text_4[readout_chars] = "";

void update() {
    if (testgauge_mode == 0) {
        readout_1 = static_cast<double>(stall_aoa_deg);
        readout_2 = static_cast<double>(stall_warning);
        readout_4 = static_cast<double>(alt_lh_online);
    } else {
        readout_2 = static_cast<double>(lowtemp_right_test);
        readout_3 = static_cast<double>(hightemp_right_test);
        readout_4 = static_cast<double>(alarm_current_id);
    }
}

// Bounded by the element's own buffer whatever the value (NaN, infinities).
template <double& Value>
double QEROLINT_HOST_CALL print(Element* element) {
    static ShownValue<double> shown;
    if (element != nullptr && element->string.text != nullptr && shown.changes_to(Value)) {
        std::snprintf(element->string.text, text_buffer_size(*element), "%1.6f", Value);
    }
    return 0.0;
}

QEROLINT_ELEMENT_NAMES(background, value_1, value_2, value_3, value_4);
QEROLINT_GAUGE_ELEMENTS(testgauge2k, background_image(), text_string(0, 0, print<readout_1>, text_1),
                        text_string(0, 18, print<readout_2>, text_2), text_string(0, 36, print<readout_3>, text_3),
                        text_string(0, 54, print<readout_4>, text_4));

int32_t QEROLINT_HOST_CALL flip_page(const Point*, uint32_t) {
    testgauge_mode = testgauge_mode == 0 ? 1 : 0;
    return 0;
}

constinit MouseArea areas[] = {areas_open(), hand_area(0, 0, 36, 17, flip_page), areas_close(), areas_end()};

}  // namespace

QEROLINT_GAUGE_WITH_STATE(testgauge2k, on_update<update>, areas)

}  // namespace qerolint
