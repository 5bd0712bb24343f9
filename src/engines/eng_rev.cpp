// The reverser lights: per engine a blue light while the reverser unlocks or
// stows and an amber light once it has been out for two seconds.
#include "electrical/electrical_state.h"
#include "engines/engines_state.h"
#include "frame/gauge.h"
#include "fuel/fuel_gauge.h"

namespace qerolint {
namespace {

struct Reverser {
    uint8_t deployed;
    uint8_t phase;     // 1 once unlocking has set its deadline, 0 once stowing has
    double deadline;   // ticks
    uint8_t blue;
};

#define PRIVATE_STATE(X)         \
    X(Reverser, reverser1, {})   \
    X(Reverser, reverser2, {})
QEROLINT_PRIVATE_STATE(PRIVATE_STATE)

QEROLINT_ELEMENT_NAMES(background, blue1, amber1, blue2, amber2);
QEROLINT_GAUGE_ELEMENTS(eng_rev, background_image(), icon(15, 20, Initially::hidden),
                        icon(45, 20, Initially::hidden), icon(90, 20, Initially::hidden),
                        icon(120, 20, Initially::hidden));

constexpr double phase_ticks = 36.0;

struct Lights {
    bool blue;
    bool amber;
};

// `extinguished`: engine 1's bottle has been fired, which keeps its lights
// from coming on.
Lights update_reverser(Reverser& reverser, double position, bool extinguished, double tick) {
    Lights lights{false, false};
    const bool out = position >= 0.01;
    const bool powered = bus_pp11_ess_powered != 0;
    if (powered && out && !reverser.deployed && !extinguished) {
        lights.blue = true;
        if (reverser.phase == 0) {
            reverser.deadline = tick + phase_ticks;
            reverser.phase = 1;
        }
        if (reverser.phase == 1 && tick >= reverser.deadline) {
            lights.amber = true;
            reverser.deployed = 1;
        }
    } else if (powered && out && reverser.deployed && !extinguished) {
        lights = {true, true};
    } else if (powered && !out && reverser.deployed) {
        if (reverser.phase == 1) {
            reverser.deadline = tick + phase_ticks;
            reverser.phase = 0;
        }
        if (tick < reverser.deadline) {
            lights.blue = extinguished ? reverser.blue != 0 : true;
        } else {
            reverser.deployed = 0;
        }
    }
    reverser.blue = lights.blue;
    return lights;
}

void update() {
    const double tick = read_token<0x1>();
    const Lights engine1 = update_reverser(reverser1, read_token<0x281>(), eng1_extinguished != 0, tick);
    const Lights engine2 = update_reverser(reverser2, read_token<0x294>(), false, tick);
    show(graphics, blue1, engine1.blue);
    show(graphics, amber1, engine1.amber);
    show(graphics, blue2, engine2.blue);
    show(graphics, amber2, engine2.amber);
}

constinit MouseArea areas[] = {areas_open_with_help(0xA44B), areas_close(), areas_end()};

}  // namespace

QEROLINT_GAUGE_WITH_STATE(eng_rev, on_update<update>, areas)

}  // namespace qerolint
