// Loads the built module as the host does and walks what it publishes.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "host/host.h"
#include "host/tooling.h"

namespace qerolint {
namespace {

class GaugeTable : public ::testing::Test {
protected:
    void SetUp() override {
        module = dlopen(QEROLINT_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(module, nullptr) << dlerror();
        imports = static_cast<ImportTable*>(dlsym(module, "ImportTable"));
        linkage = static_cast<Linkage*>(dlsym(module, "Linkage"));
        ASSERT_NE(imports, nullptr);
        ASSERT_NE(linkage, nullptr);
    }
    void TearDown() override {
        if (module) dlclose(module);
    }
    void* module = nullptr;
    ImportTable* imports = nullptr;
    Linkage* linkage = nullptr;
};

TEST_F(GaugeTable, ExportedRecordsHaveTheirFixedValues) {
    EXPECT_EQ(imports->panel_services.id, import_panel_services);
    EXPECT_EQ(imports->panel_services.table, nullptr);
    EXPECT_EQ(imports->terminator.id, 0u);
    EXPECT_EQ(imports->terminator.table, nullptr);
    EXPECT_EQ(linkage->module_id, 0x13u);
    EXPECT_EQ(linkage->flags, 0u);
    EXPECT_EQ(linkage->priority, 0u);
    EXPECT_EQ(linkage->version, 0x900u);
    ASSERT_NE(linkage->initialise, nullptr);
    ASSERT_NE(linkage->deinitialise, nullptr);
}

TEST_F(GaugeTable, Has222GaugesThenNull) {
    for (std::size_t i = 0; i < gauge_count; ++i) EXPECT_NE(linkage->gauges[i], nullptr) << i;
    EXPECT_EQ(linkage->gauges[gauge_count], nullptr);
}

TEST_F(GaugeTable, NameStringsAndWidthsAreExact) {
    struct Expected {
        std::size_t index;
        const char* name;
        uint32_t width;
    } samples[] = {
        {0, "testgauge2k", 36},
        {1, "orvalden toggle_pan_tadg", 70},
        {16, "orvalden toggle_pan_fail", 70},
        {17, "orvalden elec_mas_sw_dl7w", 128},
        {42, "orvalden panelnight_dl7w", 1279},
        {63, "orvalden ParkBLev_dl7w", 31},
        {76, "orvalden toggle_radios2", 79},
        {113, "orvalden up3_light2_dl7w", 6},
        {163, "orvalden fffu_1", 241},
        {166, "orvalden Reset_fu_2", 28},
        {215, "orvalden failures_dl7w", 1179},
        {216, "orvalden panel_display", 1280},
        {218, "orvalden panload", 539},
        {220, "orvalden panelnight_w_dl7w", 1705},
        {221, "orvalden acceler_dl7w", 101},
    };
    for (const Expected& e : samples) {
        EXPECT_STREQ(linkage->gauges[e.index]->name, e.name) << e.index;
        EXPECT_EQ(linkage->gauges[e.index]->width_mm, e.width) << e.index;
    }

    std::set<std::string> names;
    int unsuffixed = 0;
    for (std::size_t i = 0; i < gauge_count; ++i) {
        const std::string name = linkage->gauges[i]->name;
        names.insert(name);
        if (i == 0) continue;
        EXPECT_EQ(name.rfind("orvalden ", 0), 0u) << name;
        if (name.size() < 5 || name.compare(name.size() - 5, 5, "_dl7w") != 0) ++unsuffixed;
    }
    EXPECT_EQ(names.size(), gauge_count);
    EXPECT_EQ(unsuffixed, 24);   // plus testgauge2k, bare
}

TEST_F(GaugeTable, EveryChainStartsAtAStaticBackgroundOwnedByItsGauge) {
    for (std::size_t i = 0; i < gauge_count; ++i) {
        GaugeDescriptor* gauge = linkage->gauges[i];
        SCOPED_TRACE(gauge->name);
        EXPECT_EQ(gauge->header_version, 0x320u);
        ASSERT_NE(gauge->elements, nullptr);
        ASSERT_NE(gauge->elements[0], nullptr);
        EXPECT_EQ(gauge->elements[1], nullptr);
        EXPECT_EQ(gauge->elements[0]->header.kind, element_static_image);

        std::set<int32_t> bitmaps;
        int count = 0;
        for (Element* e = gauge->elements[0]; e != nullptr; e = e->header.next[0], ++count) {
            ASSERT_LT(count, 256);
            EXPECT_EQ(e->header.gauge, gauge);
            ASSERT_NE(e->header.failures, nullptr);
            EXPECT_EQ(e->header.failures[0].key, 0);
            if (e->header.next[0] != nullptr) {
                EXPECT_EQ(e->header.next[1], nullptr);
            }
            EXPECT_TRUE(bitmaps.insert(e->header.bitmap).second);
        }

        ASSERT_NE(gauge->mouse_areas, nullptr);
        EXPECT_EQ(gauge->mouse_areas[0].kind, area_list_open);
        int areas = 1;
        while (gauge->mouse_areas[areas].kind != area_list_close) {
            ASSERT_LT(areas, 200);
            const MouseArea& a = gauge->mouse_areas[areas++];
            EXPECT_TRUE(a.kind == area_clickable || a.kind == area_tooltip);
            if (a.kind == area_clickable) {
                EXPECT_NE(a.handler, nullptr);
            }
            EXPECT_EQ(a.event_id, 0u);
            EXPECT_EQ(a.extra, nullptr);
        }
        // The host's lists end with an end-of-list record after the closing one.
        EXPECT_EQ(gauge->mouse_areas[areas + 1].kind, area_list_end);
    }
}

// The host knows only these: any other flag or cursor value, a second static
// image or a moving element without its callbacks would draw or route wrongly.
TEST_F(GaugeTable, AreasAndElementsUseOnlyWhatTheHostKnows) {
    const std::set<uint32_t> flags = {mouse_left, mouse_left_repeat, mouse_left_move, mouse_move,
                                      mouse_right | mouse_left_move};
    const std::set<int32_t> cursors = {cursor_hand, cursor_up, cursor_down, cursor_none};
    auto zero_box = [](const MouseArea& a) { return a.x == 0 && a.y == 0 && a.width == 0 && a.height == 0; };
    for (std::size_t i = 0; i < gauge_count; ++i) {
        GaugeDescriptor* gauge = linkage->gauges[i];
        SCOPED_TRACE(gauge->name);
        const MouseArea* areas = gauge->mouse_areas;
        EXPECT_TRUE(zero_box(areas[0]));
        EXPECT_EQ(areas[0].cursor, cursor_none);
        for (int a = 1; areas[a].kind != area_list_close && a < 200; ++a) {
            SCOPED_TRACE(a);
            if (areas[a].kind == area_tooltip) {
                EXPECT_TRUE(zero_box(areas[a]));
                EXPECT_EQ(areas[a].cursor, cursor_none);
                EXPECT_NE(areas[a].tooltip_text, nullptr);
                continue;
            }
            EXPECT_TRUE(flags.count(areas[a].flags)) << std::hex << areas[a].flags;
            EXPECT_TRUE(cursors.count(areas[a].cursor)) << areas[a].cursor;
        }
        for (Element* e = gauge->elements[0]->header.next[0]; e != nullptr; e = e->header.next[0]) {
            const ValueCallback v[3] = {value_callback(*e, 0), value_callback(*e, 1), value_callback(*e, 2)};
            switch (e->header.kind) {
                case element_icon: EXPECT_TRUE(!v[0] && !v[1] && !v[2]); break;
                case element_needle:
                    EXPECT_TRUE(v[0] && !v[1] && !v[2]);
                    EXPECT_NE(e->needle.table, nullptr);
                    EXPECT_GE(e->needle.points, 2u);
                    break;
                case element_moving_image:
                case element_slider: EXPECT_TRUE(v[0] && v[1] && !v[2]); break;
                case element_sprite: EXPECT_TRUE(v[0] || v[1] || v[2]); break;
                case element_string:
                    EXPECT_TRUE(v[0] && !v[1] && !v[2]);
                    EXPECT_NE(e->string.text, nullptr);
                    EXPECT_GT(e->string.max_length, 0u);
                    break;
                default: ADD_FAILURE() << "element of kind " << e->header.kind << " after the root";
            }
        }
    }
}

TEST_F(GaugeTable, PicturesOnlyGaugesHaveNoCallbackAndNoAreas) {
    for (std::size_t i : {99, 100, 112, 113, 114, 122}) {
        GaugeDescriptor* gauge = linkage->gauges[i];
        SCOPED_TRACE(gauge->name);
        EXPECT_EQ(gauge->callback, nullptr);
        EXPECT_EQ(gauge->elements[0]->header.next[0], nullptr);
        EXPECT_EQ(gauge->mouse_areas[1].kind, area_list_close);
    }
}

// What the stand-in host saw of the last element-list call.
struct ElementListCall {
    Element* root;
    uint32_t position;
    uint32_t value;
} seen;

template <uint32_t Position>
void element_list(Element* root) { seen = {root, Position, 0}; }

template <uint32_t Position>
void element_list_with_value(Element* root, uint32_t value) { seen = {root, Position, value}; }

// One set of seven routines for every gauge: each hands the host the first
// gauge's root at its own position, whichever gauge it was called for.
TEST_F(GaugeTable, ForwardingRoutinesAreSharedAndPassTheFirstGaugesRoot) {
    PanelHost host{};
    host.routine[host_element_list_query] = reinterpret_cast<HostRoutine>(&element_list<host_element_list_query>);
    host.routine[host_element_list_install] =
        reinterpret_cast<HostRoutine>(&element_list_with_value<host_element_list_install>);
    host.routine[host_element_list_initialise] =
        reinterpret_cast<HostRoutine>(&element_list<host_element_list_initialise>);
    host.routine[host_element_list_update] = reinterpret_cast<HostRoutine>(&element_list<host_element_list_update>);
    host.routine[host_element_list_generate] =
        reinterpret_cast<HostRoutine>(&element_list_with_value<host_element_list_generate>);
    host.routine[host_element_list_draw] = reinterpret_cast<HostRoutine>(&element_list<host_element_list_draw>);
    host.routine[host_element_list_kill] = reinterpret_cast<HostRoutine>(&element_list<host_element_list_kill>);
    imports->panel_services.table = &host;

    const GaugeDescriptor& first = *linkage->gauges[0];
    Element* const first_root = first.elements[0];
    for (std::size_t i = 0; i < gauge_count; ++i) {
        GaugeDescriptor* gauge = linkage->gauges[i];
        SCOPED_TRACE(gauge->name);
        EXPECT_TRUE(gauge->query == first.query && gauge->install == first.install &&
                    gauge->initialise == first.initialise && gauge->update == first.update &&
                    gauge->generate == first.generate && gauge->draw == first.draw && gauge->kill == first.kill);
        if (i != 0 && i != 17 && i != 221) continue;
        const struct {
            void (*call)(GaugeDescriptor*, uint32_t);
            uint32_t position;
        } routines[] = {
            {[](GaugeDescriptor* g, uint32_t) { g->query(); }, host_element_list_query},
            {[](GaugeDescriptor* g, uint32_t v) { g->install(v); }, host_element_list_install},
            {[](GaugeDescriptor* g, uint32_t) { g->initialise(); }, host_element_list_initialise},
            {[](GaugeDescriptor* g, uint32_t) { g->update(); }, host_element_list_update},
            {[](GaugeDescriptor* g, uint32_t v) { g->generate(v); }, host_element_list_generate},
            {[](GaugeDescriptor* g, uint32_t) { g->draw(); }, host_element_list_draw},
            {[](GaugeDescriptor* g, uint32_t) { g->kill(); }, host_element_list_kill},
        };
        for (const auto& routine : routines) {
            seen = {};
            routine.call(gauge, static_cast<uint32_t>(77 + i));
            EXPECT_EQ(seen.root, first_root) << routine.position;
            EXPECT_EQ(seen.position, routine.position);
            if (routine.position == host_element_list_install || routine.position == host_element_list_generate) {
                EXPECT_EQ(seen.value, 77 + i);
            }
        }
    }
    imports->panel_services.table = nullptr;
}

// The host may read a needle's direction from its table's dial points: each
// lies on one circle around the needle's pivot, in the direction of the
// entry's angle (clockwise from 12 o'clock).
TEST_F(GaugeTable, NeedleTablesCarryDialPointsAtTheirAngles) {
    int entries = 0;
    for (std::size_t i = 0; i < gauge_count; ++i) {
        GaugeDescriptor* gauge = linkage->gauges[i];
        SCOPED_TRACE(gauge->name);
        for (Element* e = gauge->elements[0]; e != nullptr; e = e->header.next[0]) {
            if (e->header.kind != element_needle) continue;
            for (uint32_t p = 0; p < e->needle.points; ++p, ++entries) {
                const NeedlePoint& entry = e->needle.table[p];
                const double dx = entry.dial_point.x - e->header.x;
                const double dy = e->header.y - entry.dial_point.y;
                EXPECT_NEAR(std::hypot(dx, dy), 400.0, 1.0) << p;
                const double drawn = std::atan2(dx, dy) * 180.0 / 3.14159265358979323846;
                const double off = std::remainder(drawn - entry.angle_degrees, 360.0);
                EXPECT_LT(std::fabs(off), 0.15) << p << ": " << entry.angle_degrees;
            }
        }
    }
    EXPECT_GT(entries, 286);   // 143 needles, at least two entries each
}

std::size_t state_size(uint32_t type) {
    switch (type) {
        case qerolint_u8: case qerolint_i8: return 1;
        case qerolint_u16: case qerolint_i16: return 2;
        case qerolint_u32: case qerolint_i32: case qerolint_f32: return 4;
        case qerolint_f64: return 8;
        default: return sizeof(void*);
    }
}

// Every variable's bytes and every element's flags, to see whether anything moved.
std::vector<uint8_t> module_state(const QerolintStateEntry* entries, std::size_t count, const Linkage& linkage) {
    std::vector<uint8_t> bytes;
    for (std::size_t i = 0; i < count; ++i) {
        const auto* p = static_cast<const uint8_t*>(entries[i].address);
        bytes.insert(bytes.end(), p, p + state_size(entries[i].type));
    }
    for (std::size_t g = 0; g < gauge_count; ++g) {
        for (Element* e = linkage.gauges[g]->elements[0]; e != nullptr; e = e->header.next[0]) {
            const auto* p = reinterpret_cast<const uint8_t*>(&e->header.image_flags);
            bytes.insert(bytes.end(), p, p + sizeof e->header.image_flags);
        }
    }
    return bytes;
}

TEST_F(GaugeTable, CallbacksIgnoreEveryCodeButInstallUpdateAndKill) {
    auto table_fn = reinterpret_cast<decltype(&qerolint_state_table)>(dlsym(module, "qerolint_state_table"));
    ASSERT_NE(table_fn, nullptr);
    std::size_t count = 0;
    const QerolintStateEntry* entries = table_fn(&count);

    // Any call into the host would mean the callback acted.
    static int host_calls = 0;
    PanelHost host{};
    for (HostRoutine& routine : host.routine) routine = [] { ++host_calls; };
    imports->panel_services.table = &host;

    const std::vector<uint8_t> before = module_state(entries, count, *linkage);
    for (std::size_t g = 0; g < gauge_count; ++g) {
        GaugeDescriptor* gauge = linkage->gauges[g];
        if (gauge->callback == nullptr) continue;
        for (int32_t code : {-1, 0, 1, 3, 4, 5, 7, 8, 9, 10, 11, 13, 14, 15, 16, 0x7FFFFFFF}) {
            gauge->callback(gauge, code, 0);
        }
    }
    EXPECT_EQ(host_calls, 0);
    EXPECT_TRUE(module_state(entries, count, *linkage) == before);
    imports->panel_services.table = nullptr;
}

TEST_F(GaugeTable, StateTableNamesAreUniqueAndRestoreWorks) {
    auto table_fn = reinterpret_cast<decltype(&qerolint_state_table)>(dlsym(module, "qerolint_state_table"));
    auto restore_fn =
        reinterpret_cast<decltype(&qerolint_restore_initial_state)>(dlsym(module, "qerolint_restore_initial_state"));
    ASSERT_NE(table_fn, nullptr);
    ASSERT_NE(restore_fn, nullptr);
    std::size_t count = 0;
    const QerolintStateEntry* entries = table_fn(&count);
    std::set<std::string> names;
    const QerolintStateEntry* click_volume = nullptr;
    for (std::size_t i = 0; i < count; ++i) {
        EXPECT_TRUE(names.insert(entries[i].name).second) << entries[i].name;
        if (std::string(entries[i].name) == "snd_vol_click") click_volume = &entries[i];
    }
    ASSERT_NE(click_volume, nullptr);
    ASSERT_EQ(click_volume->type, qerolint_i16);
    auto* volume = static_cast<int16_t*>(click_volume->address);
    EXPECT_EQ(*volume, -2000);
    *volume = -100;
    linkage->gauges[5]->elements[0]->header.image_flags |= image_hidden;
    restore_fn();
    EXPECT_EQ(*volume, -2000);
    EXPECT_EQ(linkage->gauges[5]->elements[0]->header.image_flags & image_hidden, 0u);
}

}  // namespace
}  // namespace qerolint
