#include <strings.h>

#include "sound/resources.h"

namespace qerolint {

// Resource names match without regard to case, as Windows resource names do.
WavBytes find_sound_resource(uintptr_t, const char* name) {
    for (const EmbeddedResource* r = embedded_sounds; r->name != nullptr; ++r) {
        if (strcasecmp(r->name, name) == 0) return {reinterpret_cast<const uint8_t*>(r->data), r->size};
    }
    return {nullptr, 0};
}

}  // namespace qerolint
