// The TADG and battery-switch window button. Its install and kill codes own
// the cockpit sounds; its update applies hydraulic loss to the controls.
#include "frame/panel_windows.h"
#include "hydraulics/brakes_spoilers_loss.h"
#include "hydraulics/servo_power.h"

namespace qerolint {
namespace {

#define PRIVATE_STATE(X) X(uint8_t, sounds_installed, 0)
QEROLINT_PRIVATE_STATE(PRIVATE_STATE)

QEROLINT_ELEMENT_NAMES(button);
QEROLINT_GAUGE_ELEMENTS(toggle_pan_tadg, background_image());

// The gauge may be placed twice: a second install loads nothing again.
void install_sounds(uintptr_t module_instance) {
    if (sounds_installed) return;
    sounds_installed = 1;
    sound_init(module_instance);
    for (const CockpitSound& sound : cockpit_sounds) *sound.handle = sound_load(sound.resource);
    for (const CockpitSound& sound : cockpit_sounds) sound_set_volume(*sound.handle, *sound.attenuation);
}

// ...and a second kill releases nothing twice.
void release_sounds() {
    for (int i = cockpit_sound_count - 1; i >= 0; --i) {
        Sound& handle = *cockpit_sounds[i].handle;
        if (handle == nullptr) continue;
        sound_release(handle);
        handle = nullptr;
    }
    if (!sounds_installed) return;
    sounds_installed = 0;
    sound_shutdown();
}

void QEROLINT_HOST_CALL callback(GaugeDescriptor*, int32_t service, uintptr_t extra) {
    switch (service) {
        case service_install: install_sounds(extra); break;
        case service_kill: release_sounds(); break;
        case service_update:
            show_window_button(graphics, button);
            brakes_and_spoilers_on_hydraulic_loss();
            apply_servo_power_loss();
            break;
        default: break;
    }
}

constinit MouseArea areas[] = {
    areas_open(),
    tooltip("display/hide tadg & batt switch panel"),
    hand_area(0, 0, 70, 70, window_keys<key_window_toggle, window_tadg, window_battery>),
    areas_close(), areas_end(),
};

}  // namespace

QEROLINT_GAUGE_WITH_STATE(toggle_pan_tadg, callback, areas)

}  // namespace qerolint
