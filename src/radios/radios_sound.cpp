// The audio selector: it keeps the host's COM transmit and receive choice,
// NAV 1 and 2 identifier audio and marker audio in step with its switches,
// and its knob is the master volume of the cockpit sounds.
#include "electrical/electrical_state.h"
#include "frame/gauge.h"
#include "radios/radios_state.h"

namespace qerolint {
namespace {

QEROLINT_ELEMENT_NAMES(background, marker_up, marker_down, comm1_up, comm1_down, comm2_up, comm2_down, nav1_up,
                       nav1_down, volume_knob);

// The knob turns 15 degrees a step.
constexpr DialMark volume_scale[] = {{-10.0, -150.0}, {10.0, 150.0}};

QEROLINT_GAUGE_ELEMENTS(radios_sound, background_image(),
                        icon(5, 10), icon(5, 30, Initially::hidden),
                        icon(33, 10), icon(33, 30, Initially::hidden),
                        icon(61, 10, Initially::hidden), icon(61, 30),
                        icon(89, 10, Initially::hidden), icon(89, 30),
                        needle(137, 27, needle_at<volume_knob_pos>, volume_scale));

// "On" is the host's exact 1.0.
template <uint32_t Token>
bool host_on() {
    return read_token<Token>() == 1.0;
}

void update_nav_audio() {
    constexpr uint32_t nav1_ident_on = 0x1012D, nav1_ident_off = 0x10128, nav2_ident_off = 0x10129;
    if (nav1_voice_sw) {
        if (bus_pp11_ess_powered) {
            if (!host_on<0x36D>()) send_key_event(nav1_ident_on, 0);
        } else if (host_on<0x36D>()) {
            send_key_event(nav1_ident_off, 0);
        }
        return;
    }
    if (host_on<0x36D>()) send_key_event(nav1_ident_off, 0);
    if (host_on<0x36E>()) send_key_event(nav2_ident_off, 0);
}

void update_com_selection() {
    constexpr uint32_t toggle_receive_both = 0x103A1, transmit_com1 = 0x1039F, transmit_com2 = 0x103A0;
    const bool receive_both = host_on<0x36C>();
    if (vhf_comm1_sw && vhf_comm2_sw) {
        if (!receive_both) send_key_event(toggle_receive_both, 0);
        return;
    }
    if (receive_both) send_key_event(toggle_receive_both, 0);
    if (vhf_comm1_sw && !host_on<0x36A>()) send_key_event(transmit_com1, 0);
    if (vhf_comm2_sw && !host_on<0x36B>()) send_key_event(transmit_com2, 0);
}

void update_marker_audio() {
    constexpr uint32_t marker_audio = 0x103AE;
    const bool heard = host_on<0x371>();
    if (marker_sw && bus_pp41_powered) {
        if (!heard) send_key_event(marker_audio, 1);
    } else if (heard) {
        send_key_event(marker_audio, 0);
    }
}

void update() {
    update_nav_audio();
    update_com_selection();
    update_marker_audio();
    show_position(graphics, marker_sw, {marker_down, marker_up});
    show_position(graphics, vhf_comm1_sw, {comm1_down, comm1_up});
    show_position(graphics, vhf_comm2_sw, {comm2_down, comm2_up});
    show_position(graphics, nav1_voice_sw, {nav1_down, nav1_up});
}

// One VHF COMM is always selected: the other must be up before this one goes
// down.
template <auto& Switch, auto& Other>
int32_t QEROLINT_HOST_CALL deselect_comm(const Point* point, uint32_t flags) {
    if (Other == 1) switch_click<Switch, 0>(point, flags);
    return 0;
}

// The knob shifts the volume of the first sixteen cockpit sounds together,
// 1 dB a step; the voices and the hum keep their own.
constexpr int volume_controlled_sounds = 16;

template <int Step>
int32_t QEROLINT_HOST_CALL turn_volume(const Point*, uint32_t) {
    if (volume_knob_pos + Step < -10 || volume_knob_pos + Step > 10) return 0;
    volume_knob_pos = static_cast<int8_t>(volume_knob_pos + Step);
    for (int i = 0; i < volume_controlled_sounds; ++i) {
        int16_t& attenuation = *cockpit_sounds[i].attenuation;
        attenuation = static_cast<int16_t>(attenuation + 100 * Step);
        sound_set_volume(*cockpit_sounds[i].handle, attenuation);
    }
    return 0;
}

constinit MouseArea areas[] = {
    areas_open(),
    area(5, 10, 25, 20, cursor_up, mouse_left, switch_click<marker_sw, 1>),
    area(5, 30, 25, 20, cursor_down, mouse_left, switch_click<marker_sw, 0>),
    area(33, 10, 25, 20, cursor_up, mouse_left, switch_click<vhf_comm1_sw, 1>),
    area(33, 30, 25, 20, cursor_down, mouse_left, deselect_comm<vhf_comm1_sw, vhf_comm2_sw>),
    area(61, 10, 25, 20, cursor_up, mouse_left, switch_click<vhf_comm2_sw, 1>),
    area(61, 30, 25, 20, cursor_down, mouse_left, deselect_comm<vhf_comm2_sw, vhf_comm1_sw>),
    area(89, 10, 25, 20, cursor_up, mouse_left, switch_click<nav1_voice_sw, 1>),
    area(89, 30, 25, 20, cursor_down, mouse_left, switch_click<nav1_voice_sw, 0>),
    area(117, 15, 20, 25, cursor_down, mouse_left_repeat, turn_volume<-1>),
    area(137, 15, 20, 25, cursor_up, mouse_left_repeat, turn_volume<+1>),
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE(radios_sound, on_update<update>, areas)

}  // namespace qerolint
