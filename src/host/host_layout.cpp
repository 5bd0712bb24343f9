// The host reads the 32-bit module's records in place: every size and offset
// it relies on, as its panel system lays them out.
#include "host/host.h"

#if QEROLINT_HOST_ABI_32

namespace qerolint {

#define QEROLINT_AT(record, field, offset) static_assert(offsetof(record, field) == (offset), #record "." #field)

// ---- gauge header
static_assert(sizeof(GaugeDescriptor) == 204);
QEROLINT_AT(GaugeDescriptor, header_version, 0);
QEROLINT_AT(GaugeDescriptor, name, 4);
QEROLINT_AT(GaugeDescriptor, elements, 8);
QEROLINT_AT(GaugeDescriptor, query, 12);
QEROLINT_AT(GaugeDescriptor, install, 16);
QEROLINT_AT(GaugeDescriptor, initialise, 20);
QEROLINT_AT(GaugeDescriptor, update, 24);
QEROLINT_AT(GaugeDescriptor, generate, 28);
QEROLINT_AT(GaugeDescriptor, draw, 32);
QEROLINT_AT(GaugeDescriptor, kill, 36);
QEROLINT_AT(GaugeDescriptor, former_resource, 40);
QEROLINT_AT(GaugeDescriptor, width_mm, 44);
QEROLINT_AT(GaugeDescriptor, height_mm, 48);
QEROLINT_AT(GaugeDescriptor, x_adjust, 52);
QEROLINT_AT(GaugeDescriptor, y_adjust, 56);
QEROLINT_AT(GaugeDescriptor, former_window, 60);
QEROLINT_AT(GaugeDescriptor, former_window_info, 64);
QEROLINT_AT(GaugeDescriptor, position, 68);
QEROLINT_AT(GaugeDescriptor, reserved_a, 76);
QEROLINT_AT(GaugeDescriptor, mouse_areas, 80);
QEROLINT_AT(GaugeDescriptor, callback, 84);
QEROLINT_AT(GaugeDescriptor, user_data, 88);
QEROLINT_AT(GaugeDescriptor, parameters, 92);
QEROLINT_AT(GaugeDescriptor, usage, 96);
QEROLINT_AT(GaugeDescriptor, reserved_b, 100);
QEROLINT_AT(GaugeDescriptor, reserved_c, 104);
QEROLINT_AT(GaugeDescriptor, size, 108);
QEROLINT_AT(GaugeDescriptor, user_area, 116);
QEROLINT_AT(GaugeDescriptor, flags, 196);
QEROLINT_AT(GaugeDescriptor, reserved_d, 200);

// ---- element header
static_assert(sizeof(ElementHeader) == 60);
QEROLINT_AT(ElementHeader, kind, 0);
QEROLINT_AT(ElementHeader, bitmap, 4);
QEROLINT_AT(ElementHeader, x, 8);
QEROLINT_AT(ElementHeader, y, 12);
QEROLINT_AT(ElementHeader, previous_position, 16);
QEROLINT_AT(ElementHeader, image_pivot, 24);
QEROLINT_AT(ElementHeader, gauge, 32);
QEROLINT_AT(ElementHeader, previous, 36);
QEROLINT_AT(ElementHeader, next, 40);
QEROLINT_AT(ElementHeader, failures, 44);
QEROLINT_AT(ElementHeader, image_flags, 48);
QEROLINT_AT(ElementHeader, instrument_flags, 52);
QEROLINT_AT(ElementHeader, reserved, 56);
static_assert(sizeof(FailureRecord) == 12);
QEROLINT_AT(Element, static_image, 60);

// ---- the token record, inside element records and on its own
static_assert(sizeof(ModuleVar) == 28);
QEROLINT_AT(ModuleVar, token, 0);
QEROLINT_AT(ModuleVar, host_pointer, 4);
QEROLINT_AT(ModuleVar, value_type, 8);
QEROLINT_AT(ModuleVar, value, 12);
QEROLINT_AT(ModuleVar, previous, 20);
static_assert(sizeof(TokenValue) == 8);
static_assert(sizeof(TokenVar) == 32);
QEROLINT_AT(TokenVar, token, 0);
QEROLINT_AT(TokenVar, host_pointer, 4);
QEROLINT_AT(TokenVar, value_type, 8);
QEROLINT_AT(TokenVar, value, 12);
QEROLINT_AT(TokenVar, previous, 20);
QEROLINT_AT(TokenVar, padding, 28);

// ---- each kind's record, from the start of the element
#define QEROLINT_RECORD_SIZE(fields, size) static_assert(sizeof(ElementHeader) + sizeof(fields) == (size), #fields)

QEROLINT_RECORD_SIZE(StaticImageFields, 96);
QEROLINT_AT(Element, static_image.save_buffer, 76);
QEROLINT_AT(Element, static_image.device_context, 80);
QEROLINT_AT(Element, static_image.bitmap_handle, 84);

QEROLINT_RECORD_SIZE(NeedleFields, 236);
QEROLINT_AT(Element, needle.source, 60);
QEROLINT_AT(Element, needle.source_callback, 88);
QEROLINT_AT(Element, needle.display_function, 92);
QEROLINT_AT(Element, needle.angle_function, 96);
QEROLINT_AT(Element, needle.lag_function, 100);
QEROLINT_AT(Element, needle.reference, 104);
QEROLINT_AT(Element, needle.table, 112);
QEROLINT_AT(Element, needle.points, 116);
QEROLINT_AT(Element, needle.max_degrees_per_tick, 120);
QEROLINT_AT(Element, needle.readout_goal, 124);
QEROLINT_AT(Element, needle.angle_goal, 132);
QEROLINT_AT(Element, needle.angle, 140);
QEROLINT_AT(Element, needle.old_reference, 148);
QEROLINT_AT(Element, needle.image_set, 188);
QEROLINT_AT(Element, needle.texture, 204);
QEROLINT_AT(Element, needle.texture_handle, 208);
QEROLINT_AT(Element, needle.save_buffer, 212);
QEROLINT_AT(Element, needle.save_position, 216);
QEROLINT_AT(Element, needle.update, 224);
QEROLINT_AT(Element, needle.save_size, 228);

static_assert(sizeof(NeedlePoint) == 24);
QEROLINT_AT(NeedlePoint, dial_point, 0);
QEROLINT_AT(NeedlePoint, value, 8);
QEROLINT_AT(NeedlePoint, angle_degrees, 16);

QEROLINT_RECORD_SIZE(StringFields, 324);
QEROLINT_AT(Element, string.source, 60);
QEROLINT_AT(Element, string.source[1], 88);
QEROLINT_AT(Element, string.source[2], 116);
QEROLINT_AT(Element, string.saved, 144);
QEROLINT_AT(Element, string.source_callback, 168);
QEROLINT_AT(Element, string.source_function, 180);
QEROLINT_AT(Element, string.text, 184);
QEROLINT_AT(Element, string.old_text, 188);
QEROLINT_AT(Element, string.image_size, 192);
QEROLINT_AT(Element, string.font_name, 248);
QEROLINT_AT(Element, string.max_length, 292);
QEROLINT_AT(Element, string.update, 312);

QEROLINT_RECORD_SIZE(SliderFields, 192);
QEROLINT_AT(Element, slider.source_x, 60);
QEROLINT_AT(Element, slider.source_callback_x, 88);
QEROLINT_AT(Element, slider.scale_x, 92);
QEROLINT_AT(Element, slider.source_y, 104);
QEROLINT_AT(Element, slider.source_callback_y, 132);
QEROLINT_AT(Element, slider.update_x, 168);
QEROLINT_AT(Element, slider.update_y, 172);

QEROLINT_RECORD_SIZE(IconFields, 140);
QEROLINT_AT(Element, icon.source, 60);
QEROLINT_AT(Element, icon.source_callback, 88);
QEROLINT_AT(Element, icon.switch_type, 92);
QEROLINT_AT(Element, icon.switch_count, 96);
QEROLINT_AT(Element, icon.scale, 100);
QEROLINT_AT(Element, icon.offset, 108);
QEROLINT_AT(Element, icon.icon_count, 112);
QEROLINT_AT(Element, icon.update, 132);

QEROLINT_RECORD_SIZE(MovingImageFields, 268);
QEROLINT_AT(Element, moving_image.source_x, 60);
QEROLINT_AT(Element, moving_image.source_callback_x, 88);
QEROLINT_AT(Element, moving_image.min_x, 92);
QEROLINT_AT(Element, moving_image.max_x, 100);
QEROLINT_AT(Element, moving_image.source_y, 112);
QEROLINT_AT(Element, moving_image.source_callback_y, 140);
QEROLINT_AT(Element, moving_image.update_x, 244);
QEROLINT_AT(Element, moving_image.update_y, 248);

QEROLINT_RECORD_SIZE(SpriteFields, 352);
QEROLINT_AT(Element, sprite.source_x, 60);
QEROLINT_AT(Element, sprite.source_callback_x, 88);
QEROLINT_AT(Element, sprite.source_y, 100);
QEROLINT_AT(Element, sprite.source_callback_y, 128);
QEROLINT_AT(Element, sprite.source_rotation, 140);
QEROLINT_AT(Element, sprite.source_callback_rotation, 168);
QEROLINT_AT(Element, sprite.update_x, 316);
QEROLINT_AT(Element, sprite.update_y, 320);
QEROLINT_AT(Element, sprite.update_rotation, 324);

static_assert(sizeof(Element) == 352);   // the largest kind

// ---- mouse records
static_assert(sizeof(MouseArea) == 44);
QEROLINT_AT(MouseArea, kind, 0);
QEROLINT_AT(MouseArea, x, 4);
QEROLINT_AT(MouseArea, y, 8);
QEROLINT_AT(MouseArea, width, 12);
QEROLINT_AT(MouseArea, height, 16);
QEROLINT_AT(MouseArea, cursor, 20);
QEROLINT_AT(MouseArea, help_id, 24);
QEROLINT_AT(MouseArea, flags, 28);
QEROLINT_AT(MouseArea, event_id, 32);
QEROLINT_AT(MouseArea, handler, 36);
QEROLINT_AT(MouseArea, tooltip_text, 36);
QEROLINT_AT(MouseArea, extra, 40);

// ---- exported records
static_assert(sizeof(ImportEntry) == 8);
static_assert(sizeof(ImportTable) == 16);
QEROLINT_AT(ImportTable, panel_services.table, 4);
QEROLINT_AT(ImportTable, terminator, 8);
QEROLINT_AT(Linkage, module_id, 0);
QEROLINT_AT(Linkage, initialise, 4);
QEROLINT_AT(Linkage, deinitialise, 8);
QEROLINT_AT(Linkage, flags, 12);
QEROLINT_AT(Linkage, priority, 16);
QEROLINT_AT(Linkage, version, 20);
QEROLINT_AT(Linkage, gauges, 24);
static_assert(sizeof(PanelHost) == panel_host_size * 4);

#undef QEROLINT_RECORD_SIZE
#undef QEROLINT_AT

}  // namespace qerolint

#endif
