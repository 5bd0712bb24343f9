#include "engines/oil_testsw.h"

#include "electrical/electrical_state.h"
#include "frame/numeric.h"

namespace qerolint {

constexpr double pressed_ticks = 9.0;

bool update_oil_test_button(const OilTestButton& button) {
    if (ac26_bus_powered) {
        const double tick = read_token<0x1>();
        if (button.press_pending) {
            button.release_tick = truncate_to<int32_t>(tick + pressed_ticks);
            button.press_pending = 0;
            button.pressed = 1;
        } else if (button.pressed && !(tick < button.release_tick)) {
            button.pressed = 0;
        }
    }
    return button.press_pending || button.pressed;
}

// A test already running runs on; only a button already back out restarts
// its pressed image.
void press_oil_test_button(const OilTestButton& button) {
    button.test_running = 1;
    if (!button.pressed) button.press_pending = 1;
}

}  // namespace qerolint
