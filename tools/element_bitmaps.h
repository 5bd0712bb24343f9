// The bitmap numbers the module's elements draw, walked through the gauge
// table as the host walks it.
#pragma once

#include <cstdint>
#include <set>

#include "host/host.h"

namespace qerolint {

inline std::set<int32_t> element_bitmaps(const Linkage& linkage) {
    std::set<int32_t> bitmaps;
    for (const GaugeDescriptor* const* gauge = linkage.gauges; *gauge != nullptr; ++gauge) {
        const Element* element = (*gauge)->elements != nullptr ? (*gauge)->elements[0] : nullptr;
        while (element != nullptr) {
            bitmaps.insert(element->header.bitmap);
            element = element->header.next != nullptr ? element->header.next[0] : nullptr;
        }
    }
    return bitmaps;
}

}  // namespace qerolint
