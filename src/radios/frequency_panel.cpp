#include "radios/frequency_panel.h"

#include "frame/numeric.h"

namespace qerolint {

void decode_frequency(FrequencyWindow& window, double bcd) {
    const uint32_t f = truncate_to<uint32_t>(bcd);
    const uint32_t last = f & 0xF;
    window.target[0] = 1;
    window.target[1] = static_cast<uint8_t>(drum_face((f >> 12) & 0xF, 10));
    window.target[2] = static_cast<uint8_t>(drum_face((f >> 8) & 0xF, 10));
    window.target[3] = static_cast<uint8_t>(drum_face((f >> 4) & 0xF, 10));
    window.target[4] = last == 2 ? 1 : last == 5 ? 2 : last == 7 ? 3 : 0;
}

}  // namespace qerolint
