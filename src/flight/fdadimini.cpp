// The second attitude indicator: the same attitude, bars and flags as the
// main one; its trim pointer rests at 0.
#include "flight/adi_display.h"

namespace qerolint {
namespace {

QEROLINT_ELEMENT_NAMES( background, sphere, bank_ring, roll_bar, pitch_bar, aircraft_symbol, trim_pointer, fd_flag,
                        gyro_flag );

QEROLINT_GAUGE_ELEMENTS(fdadimini, background_image(),
                        sprite(94, 94, no_offset, adi_pitch_value, adi_bank_value),
                        sprite(94, 94, no_offset, no_offset, adi_bank_value),
                        moving_image(94, 40, roll_bar_value, no_offset),
                        moving_image(40, 94, no_offset, pitch_bar_value),
                        moving_image(60, 90, no_offset, aircraft_symbol_value),
                        needle(170, 94, trim_pointer_at_rest, trim_scale),
                        icon(20, 20, Initially::hidden), icon(150, 20, Initially::hidden));

void update() {
    show(graphics, fd_flag, adi_fd_flag != 0);
    show(graphics, gyro_flag, adi_gyro_flag != 0);
}

constinit MouseArea areas[] = {areas_open_with_help(0xAB0D), areas_close(), areas_end()};

}  // namespace

QEROLINT_GAUGE(fdadimini, on_update<update>, areas)

}  // namespace qerolint
