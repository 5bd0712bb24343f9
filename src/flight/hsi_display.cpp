// The HSI knobs and DME window, and the values both HSIs draw.
#include "flight/hsi_display.h"

#include "frame/numeric.h"

namespace qerolint {

double QEROLINT_HOST_CALL hsi_card_rotation(Element*) { return hsi_card_angle; }
double QEROLINT_HOST_CALL hsi_course_needle(Element*) { return on_compass(hsi_course_pointer); }
double QEROLINT_HOST_CALL hsi_deviation_offset(Element*) { return gyro_supply() ? hsi_deviation_bar : 0.0; }
double QEROLINT_HOST_CALL hsi_deviation_rotation(Element*) { return on_compass(hsi_course_pointer); }
double QEROLINT_HOST_CALL hsi_gs_offset(Element*) { return hsi_gs_pointer; }
double QEROLINT_HOST_CALL hsi_bug_needle(Element*) { return on_compass(hsi_bug_pointer); }
double QEROLINT_HOST_CALL hsi_course_knob_rotation(Element*) { return hsi_course_knob; }
double QEROLINT_HOST_CALL hsi_heading_knob_rotation(Element*) { return hsi_heading_knob; }
double QEROLINT_HOST_CALL hsi_course_hundreds_digit(Element*) { return hsi_course_drum_hundreds; }
double QEROLINT_HOST_CALL hsi_course_tens_digit(Element*) { return hsi_course_drum_tens; }
double QEROLINT_HOST_CALL hsi_course_units_digit(Element*) { return hsi_course_drum_units; }
double QEROLINT_HOST_CALL hsi_dme_hundreds_digit(Element*) { return hsi_dme_drum_hundreds; }
double QEROLINT_HOST_CALL hsi_dme_tens_digit(Element*) { return hsi_dme_drum_tens; }
double QEROLINT_HOST_CALL hsi_dme_units_digit(Element*) { return hsi_dme_drum_units; }
double QEROLINT_HOST_CALL hsi_bug_hundreds_digit(Element*) { return hsi_bug_drum_hundreds; }
double QEROLINT_HOST_CALL hsi_bug_tens_digit(Element*) { return hsi_bug_drum_tens; }
double QEROLINT_HOST_CALL hsi_bug_units_digit(Element*) { return hsi_bug_drum_units; }

namespace {

// The knob pictures turn 5 degrees a unit step, 50 a ten step.
void turn_knob_down(int16_t& knob, int16_t step, int16_t wrap_below) {
    knob = knob < wrap_below ? int16_t{360} : static_cast<int16_t>(knob - step);
}

void turn_knob_up(int16_t& knob, int16_t step, int16_t wrap_from) {
    knob = knob >= wrap_from ? int16_t{0} : static_cast<int16_t>(knob + step);
}

void set_course(uint32_t degrees) { send_key_event(0x100B4, degrees); }

// The host may report north as 360: the knob steps from 0 then.
uint32_t knob_course() { return hsi_course % 360; }

// The bug stays in 0..359 whatever the step.
void step_bug(uint32_t step) {
    hsi_heading_bug = (hsi_heading_bug % 360 + step) % 360;
    hsi_bug_readout_request = 1;
}

}  // namespace

int32_t QEROLINT_HOST_CALL hsi_course_down_1(const Point*, uint32_t) {
    set_course(knob_course() == 0 ? 359 : knob_course() - 1);
    turn_knob_down(hsi_course_knob, 5, 6);
    return 0;
}

int32_t QEROLINT_HOST_CALL hsi_course_up_1(const Point*, uint32_t) {
    set_course(knob_course() == 359 ? 0 : knob_course() + 1);
    turn_knob_up(hsi_course_knob, 5, 355);
    return 0;
}

int32_t QEROLINT_HOST_CALL hsi_course_down_10(const Point*, uint32_t) {
    set_course(knob_course() >= 10 ? knob_course() - 10 : knob_course() + 350);
    turn_knob_down(hsi_course_knob, 50, 51);
    return 0;
}

// 350 + 10 sends 360, which the host takes as north.
int32_t QEROLINT_HOST_CALL hsi_course_up_10(const Point*, uint32_t) {
    set_course(knob_course() <= 350 ? knob_course() + 10 : knob_course() - 350);
    turn_knob_up(hsi_course_knob, 50, 300);
    return 0;
}

int32_t QEROLINT_HOST_CALL hsi_bug_down_1(const Point*, uint32_t) {
    step_bug(359);
    turn_knob_down(hsi_heading_knob, 5, 6);
    return 0;
}

int32_t QEROLINT_HOST_CALL hsi_bug_up_1(const Point*, uint32_t) {
    step_bug(1);
    turn_knob_up(hsi_heading_knob, 5, 355);
    return 0;
}

int32_t QEROLINT_HOST_CALL hsi_bug_down_10(const Point*, uint32_t) {
    step_bug(350);
    turn_knob_down(hsi_heading_knob, 50, 51);
    return 0;
}

int32_t QEROLINT_HOST_CALL hsi_bug_up_10(const Point*, uint32_t) {
    step_bug(10);
    turn_knob_up(hsi_heading_knob, 50, 300);
    return 0;
}

int32_t QEROLINT_HOST_CALL hsi_dme_window_click(const Point*, uint32_t) {
    sound_play(snd_click, 0);
    hsi_dme_mode = hsi_dme_mode >= 2 ? 0 : static_cast<uint8_t>(hsi_dme_mode + 1);
    return 0;
}

bool hsi_gps_annunciated() {
    return read_token<0x350>() == 1.0 && tadg_on == 1 && (ac115_bus_powered == 1 || read_token_int<0x117>() != 1);
}

}  // namespace qerolint
