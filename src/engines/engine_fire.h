// What the two fire lights share: the light picture, and the push that
// tests the light, silences the bell or ends the test. Both lights share the
// bell's slot, alarm_eng_fire.
#pragma once

#include <cstdint>

#include "frame/gauge.h"

namespace qerolint {

QEROLINT_ELEMENT_NAMES_AS(fire_light_element_names,
    fire_light_background,
    fire_light,
);

struct FireLight {
    uint8_t& test;
    uint8_t& warn;
    const uint8_t& other_test;
};

// Whether the light shows: its fire or its test, with PP.11 ESSENTIAL.
bool fire_light_lit(const FireLight& light);

void push_fire_light(const FireLight& light);

// A quiet bell slot becomes raised: the bell rings.
void raise_fire_bell();

}  // namespace qerolint
