#include "radios/adf_panel.h"

#include <cmath>

#include "frame/numeric.h"

namespace qerolint {

void decode_adf_frequency(AdfWindow& window, double khz) {
    // Counted in whole tenths, so that 100.3 shows 3 and not the 2 that its
    // binary fraction would truncate to.
    const int32_t in_tenths = khz > 0.0 ? truncate_to<int32_t>(std::round(khz * 10.0)) : 0;
    const int32_t whole = in_tenths / 10;
    const int32_t thousands = whole >= 1000 ? 1 : 0;
    const int32_t hundreds = whole / 100 - 10 * thousands;
    const int32_t tens = whole / 10 - (100 * thousands + 10 * hundreds);
    const int32_t units = whole - (1000 * thousands + 100 * hundreds + 10 * tens);
    const int32_t digits[5] = {thousands, hundreds, tens, units, in_tenths % 10};
    for (int i = 0; i < 5; ++i) {
        window.target[i] = static_cast<uint8_t>(drum_face(static_cast<uint32_t>(digits[i]), adf_drum_faces[i]));
    }
}

void update_adf_panel(const AdfPanel& panel, AdfWindow& window) {
    decode_adf_frequency(window, calculate(panel.frequency_expression));

    const double tick = read_token<0x1>();
    if (panel.tenths_request) {
        panel.tenths_request = 0;
        panel.tenths_shown = 1;
        panel.tenths_time = tick;
    }
    if (panel.tenths_shown && tick >= panel.tenths_time + 100.0) panel.tenths_shown = 0;
}

}  // namespace qerolint
