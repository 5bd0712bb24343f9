// Gauges that are a background picture and nothing else, by design: the
// vibration panel, the HF radio, three upper lighting panels and the voice
// recorder.
#include "frame/gauge.h"

#define PICTURE_GAUGES(X) \
    X(up2_vibr) \
    X(radios_hf) \
    X(up3_light1) \
    X(up3_light2) \
    X(up3_light3) \
    X(cvoicerec)

namespace qerolint {

MouseArea no_mouse_areas[3] = {areas_open(), areas_close(), areas_end()};

#define QEROLINT_PICTURE_GAUGE(name)                                                    \
    namespace picture_##name {                                                          \
    QEROLINT_ELEMENT_NAMES(background);                                                 \
    QEROLINT_GAUGE_ELEMENTS(name, background_image());                                  \
    }                                                                                   \
    QEROLINT_GAUGE_DESCRIPTOR(name, picture_##name::graphics,                           \
                              picture_##name::graphics_element_names, nullptr, no_mouse_areas) \
    void restore_##name() { restore_elements(picture_##name::graphics); }

PICTURE_GAUGES(QEROLINT_PICTURE_GAUGE)

}  // namespace qerolint
