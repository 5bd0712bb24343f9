// Names, widths and bitmap numbers of the gauge table, from gauge_table.def.
#pragma once

#include <cstdint>

#include "frame/gauge_table.def"
#include "host/host.h"

#define QEROLINT_NAME_STRING_suffixed(name) "orvalden " #name "_dl7w"
#define QEROLINT_NAME_STRING_unsuffixed(name) "orvalden " #name
#define QEROLINT_NAME_STRING_bare(name) #name

namespace qerolint {

namespace gauge_index {
#define QEROLINT_INDEX(index, name, style, width) name = index,
enum : uint32_t { QEROLINT_GAUGE_TABLE(QEROLINT_INDEX) };
#undef QEROLINT_INDEX
}  // namespace gauge_index

#define QEROLINT_NAME_STRING(index, name, style, width) QEROLINT_NAME_STRING_##style(name),
inline constexpr const char* gauge_name_strings[] = {QEROLINT_GAUGE_TABLE(QEROLINT_NAME_STRING)};
#undef QEROLINT_NAME_STRING

// The short names, as scenarios and tools spell them.
#define QEROLINT_SHORT_NAME(index, name, style, width) #name,
inline constexpr const char* gauge_short_names[] = {QEROLINT_GAUGE_TABLE(QEROLINT_SHORT_NAME)};
#undef QEROLINT_SHORT_NAME

#define QEROLINT_WIDTH(index, name, style, width) width,
inline constexpr uint32_t gauge_widths_mm[] = {QEROLINT_GAUGE_TABLE(QEROLINT_WIDTH)};
#undef QEROLINT_WIDTH

static_assert(sizeof(gauge_widths_mm) / sizeof(gauge_widths_mm[0]) == gauge_count);

// Each gauge numbers its bitmaps from its own base: room for 256 pictures.
constexpr int32_t gauge_bitmap_base(uint32_t index) { return static_cast<int32_t>((index + 1) * 256); }

#define QEROLINT_DECLARE_GAUGE(index, name, style, width) \
    extern GaugeDescriptor gauge_##name;                  \
    extern const char* const gauge_element_names_##name;  \
    void restore_##name();
QEROLINT_GAUGE_TABLE(QEROLINT_DECLARE_GAUGE)
#undef QEROLINT_DECLARE_GAUGE

}  // namespace qerolint
