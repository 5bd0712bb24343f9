// Hydraulics and flight controls: module-wide state, as X(type, name, initial).
#pragma once

#include <cstdint>

#include "frame/state.h"

// Green and blue circuits: engine-driven pumps, shut-off valves, quantities,
// pressures.
#define GREEN_BLUE_STATE(X)

// Servo controls, emergency levers and control-surface indicators.
#define SERVO_STATE(X)

// Red emergency accumulator and yellow servo back-up circuits.
#define RED_YELLOW_STATE(X)


// Brakes, anti-skid and parking brake.
#define BRAKES_STATE(X)

// Spoilers, airbrakes and ground spoilers.
#define SPOILERS_STATE(X)

// Flaps, landing gear and doors.
#define FLAPS_GEAR_STATE(X)

#define HYDRAULICS_STATE(X) \
    GREEN_BLUE_STATE(X)     \
    SERVO_STATE(X)          \
    RED_YELLOW_STATE(X)     \
    BRAKES_STATE(X)         \
    SPOILERS_STATE(X)       \
    FLAPS_GEAR_STATE(X)

QEROLINT_DECLARE_STATE(HYDRAULICS_STATE)
