// The 23 cockpit sounds, in load order: resource name, handle suffix, initial
// attenuation (hundredths of a decibel). Each gets a handle snd_<suffix> and
// an attenuation snd_vol_<suffix>.
#pragma once

#include "frame/state.h"
#include "sound/sound.h"

#define QEROLINT_COCKPIT_SOUNDS(S, X)     \
    S(X, "CLICK", click, -2000)           \
    S(X, "HI", hi, -2600)                 \
    S(X, "LO", lo, -2600)                 \
    S(X, "GONGMONO", gongmono, -1500)     \
    S(X, "KLAXONCONT", klaxoncont, -800)  \
    S(X, "SONNERIE", sonnerie, -1500)     \
    S(X, "BRAKESSND", brakessnd, -1500)   \
    S(X, "CRECELLE", crecelle, -1500)     \
    S(X, "KLAXONGEAR", klaxongear, -1500) \
    S(X, "CACHEMETAL", cachemetal, -1000) \
    S(X, "V80KTS", v80kts, -1000)         \
    S(X, "V1KTS", v1kts, -1000)           \
    S(X, "VRKTS", vrkts, -1000)           \
    S(X, "AIRCOND", aircond, -1000)       \
    S(X, "AIRCONDENT", aircondent, -1000) \
    S(X, "AIRCONDSORT", aircondsort, -1000) \
    S(X, "GPWSGLIDESLOPE", gpwsglideslope, -1000) \
    S(X, "GPWSPULLUP", gpwspullup, -1000) \
    S(X, "ALTRE", altre, -1000)           \
    S(X, "ELECMID", elecmid, 0)           \
    S(X, "ELECENT", elecent, 0)           \
    S(X, "ELECSORT", elecsort, 0)         \
    S(X, "AIRBRAKESSND", airbrakessnd, -10000)

#define QEROLINT_SOUND_HANDLE_VAR(X, resource, suffix, attenuation) X(Sound, snd_##suffix, nullptr)
#define QEROLINT_SOUND_VOLUME_VAR(X, resource, suffix, attenuation) X(int16_t, snd_vol_##suffix, attenuation)

#define SOUND_STATE(X)                                       \
    QEROLINT_COCKPIT_SOUNDS(QEROLINT_SOUND_HANDLE_VAR, X)    \
    QEROLINT_COCKPIT_SOUNDS(QEROLINT_SOUND_VOLUME_VAR, X)

QEROLINT_DECLARE_STATE(SOUND_STATE)

namespace qerolint {

inline constexpr int cockpit_sound_count = 23;

struct CockpitSound {
    const char* resource;
    Sound* handle;
    int16_t* attenuation;
};

// In load order; kill releases them in the reverse order.
extern const CockpitSound cockpit_sounds[cockpit_sound_count];

}  // namespace qerolint
