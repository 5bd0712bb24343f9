// The cockpit sounds' install and kill, through the built module as the host
// drives it: toggle_pan_tadg's callback with the install and kill codes.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/host.h"
#include "host/tooling.h"
#include "tests/unit/wav_builder.h"

namespace qerolint {
namespace {

struct Expected {
    const char* resource;
    int32_t attenuation;
};

// Load order and initial attenuations.
constexpr Expected cockpit[] = {
    {"CLICK", -2000},      {"HI", -2600},         {"LO", -2600},           {"GONGMONO", -1500},
    {"KLAXONCONT", -800},  {"SONNERIE", -1500},   {"BRAKESSND", -1500},    {"CRECELLE", -1500},
    {"KLAXONGEAR", -1500}, {"CACHEMETAL", -1000}, {"V80KTS", -1000},       {"V1KTS", -1000},
    {"VRKTS", -1000},      {"AIRCOND", -1000},    {"AIRCONDENT", -1000},   {"AIRCONDSORT", -1000},
    {"GPWSGLIDESLOPE", -1000}, {"GPWSPULLUP", -1000}, {"ALTRE", -1000},    {"ELECMID", 0},
    {"ELECENT", 0},        {"ELECSORT", 0},       {"AIRBRAKESSND", -10000},
};
constexpr int sound_count = 23;
static_assert(sizeof cockpit / sizeof cockpit[0] == sound_count);

void no_op() {}

template <typename F>
F symbol(void* module, const char* name) {
    return reinterpret_cast<F>(dlsym(module, name));
}

class CockpitSounds : public ::testing::Test {
protected:
    void SetUp() override {
        // Every sound as a file too, so all 23 load whether or not the
        // module has them built in.
        char pattern[] = "/tmp/qerolint-cockpit-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        previous = std::filesystem::current_path();
        std::filesystem::current_path(dir);
        const test::Bytes wav = test::pcm_wav(1, 11025, 16, test::repeated16(1000, 64));
        for (const Expected& e : cockpit) {
            std::ofstream(e.resource, std::ios::binary)
                .write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
        }

        module = dlopen(QEROLINT_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(module, nullptr) << dlerror();
        auto* imports = static_cast<ImportTable*>(dlsym(module, "ImportTable"));
        auto* linkage = static_cast<Linkage*>(dlsym(module, "Linkage"));
        ASSERT_NE(imports, nullptr);
        ASSERT_NE(linkage, nullptr);
        for (HostRoutine& r : host.routine) r = no_op;
        imports->panel_services.table = &host;
        toggle_pan_tadg = linkage->gauges[1];
        ASSERT_STREQ(toggle_pan_tadg->name, "orvalden toggle_pan_tadg");

        events_of = symbol<decltype(&qerolint_sound_events)>(module, "qerolint_sound_events");
        clear_events = symbol<decltype(&qerolint_sound_clear_events)>(module, "qerolint_sound_clear_events");
        buffers_of = symbol<decltype(&qerolint_sound_buffers)>(module, "qerolint_sound_buffers");
        state_table = symbol<decltype(&qerolint_state_table)>(module, "qerolint_state_table");
        ASSERT_TRUE(events_of && clear_events && buffers_of && state_table);
    }
    void TearDown() override {
        if (module) dlclose(module);
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(dir);
    }

    void call(int32_t service) { toggle_pan_tadg->callback(toggle_pan_tadg, service, 0); }
    std::vector<QerolintSoundEvent> take_events() {
        const QerolintSoundEvent* e = nullptr;
        const size_t n = events_of(&e);
        std::vector<QerolintSoundEvent> out(n);
        std::copy_n(e, n, out.data());
        clear_events();
        return out;
    }
    std::string buffer_name(int32_t slot) {
        const QerolintSoundBuffer* b = nullptr;
        const size_t n = buffers_of(&b);
        if (slot < 0 || static_cast<size_t>(slot) >= n || b[slot].name == nullptr) return "";
        return b[slot].name;
    }
    int buffers_created() {
        const std::vector<QerolintSoundEvent> log = take_events();
        return static_cast<int>(std::count_if(log.begin(), log.end(), [](const QerolintSoundEvent& e) {
            return e.op == qerolint_sound_create && e.buffer >= 0;
        }));
    }
    // How many snd_ handles read as loaded.
    int loaded_handles() {
        size_t n = 0;
        const QerolintStateEntry* entries = state_table(&n);
        int loaded = 0;
        for (size_t i = 0; i < n; ++i) {
            if (entries[i].type == qerolint_sound && *static_cast<void**>(entries[i].address) != nullptr) ++loaded;
        }
        return loaded;
    }

    std::filesystem::path dir;
    std::filesystem::path previous;
    void* module = nullptr;
    PanelHost host{};
    GaugeDescriptor* toggle_pan_tadg = nullptr;
    decltype(&qerolint_sound_events) events_of = nullptr;
    decltype(&qerolint_sound_clear_events) clear_events = nullptr;
    decltype(&qerolint_sound_buffers) buffers_of = nullptr;
    decltype(&qerolint_state_table) state_table = nullptr;
};

TEST_F(CockpitSounds, InstallLoadsInTableOrderThenSetsVolumesInTableOrder) {
    call(service_install);
    const auto log = take_events();
    ASSERT_EQ(log.size(), 1u + 2 * sound_count);
    EXPECT_EQ(log[0].op, qerolint_sound_open);
    int32_t slots[sound_count];
    for (int i = 0; i < sound_count; ++i) {
        const QerolintSoundEvent& create = log[1 + i];
        EXPECT_EQ(create.op, qerolint_sound_create) << i;
        slots[i] = create.buffer;
        EXPECT_EQ(buffer_name(create.buffer), cockpit[i].resource);
    }
    for (int i = 0; i < sound_count; ++i) {
        const QerolintSoundEvent& volume = log[1 + sound_count + i];
        EXPECT_EQ(volume.op, qerolint_sound_volume) << i;
        EXPECT_EQ(volume.buffer, slots[i]) << cockpit[i].resource;
        EXPECT_EQ(volume.argument, cockpit[i].attenuation) << cockpit[i].resource;
    }
    EXPECT_EQ(loaded_handles(), sound_count);
}

TEST_F(CockpitSounds, KillReleasesInReverseOrderThenClosesTheDevice) {
    call(service_install);
    const auto install = take_events();
    ASSERT_EQ(install.size(), 1u + 2 * sound_count);
    call(service_kill);
    const auto kill = take_events();
    ASSERT_EQ(kill.size(), sound_count + 1u);
    for (int i = 0; i < sound_count; ++i) {
        EXPECT_EQ(kill[i].op, qerolint_sound_release) << i;
        EXPECT_EQ(kill[i].buffer, install[sound_count - i].buffer) << cockpit[sound_count - 1 - i].resource;
    }
    EXPECT_EQ(kill[sound_count].op, qerolint_sound_close);
    EXPECT_EQ(loaded_handles(), 0);
}

TEST_F(CockpitSounds, ASecondInstallOrKillDoesNothing) {
    call(service_install);
    take_events();
    call(service_install);
    EXPECT_TRUE(take_events().empty());
    call(service_kill);
    EXPECT_EQ(take_events().size(), sound_count + 1u);
    call(service_kill);
    EXPECT_TRUE(take_events().empty());
    // And the panel can open again afterwards.
    call(service_install);
    EXPECT_EQ(take_events().size(), 1u + 2 * sound_count);
    EXPECT_EQ(loaded_handles(), sound_count);
}

// The bench may put the state back between runs without a kill: the next
// install must not find the device and its buffers still taken.
TEST_F(CockpitSounds, InstallAfterAStateRestoreLoadsEverySoundAgain) {
    auto restore = symbol<decltype(&qerolint_restore_initial_state)>(module, "qerolint_restore_initial_state");
    ASSERT_NE(restore, nullptr);
    call(service_install);
    take_events();
    restore();
    EXPECT_EQ(loaded_handles(), 0);
    call(service_install);
    EXPECT_EQ(buffers_created(), sound_count);
    EXPECT_EQ(loaded_handles(), sound_count);
}

TEST_F(CockpitSounds, OtherCodesAndNoInstallLeaveEverySoundNull) {
    for (int32_t service : {0, 1, 3, 6, 7, 11, 13}) call(service);
    EXPECT_TRUE(take_events().empty());
    EXPECT_EQ(loaded_handles(), 0);
    call(service_kill);
    EXPECT_TRUE(take_events().empty());
}

TEST_F(CockpitSounds, AMissingSoundLeavesOnlyItsHandleNull) {
    // Without its file, a sound the module does not build in fails alone.
    std::filesystem::remove("ALTRE");
    call(service_install);
    const int created = buffers_created();
    EXPECT_GE(created, sound_count - 1);
    EXPECT_EQ(loaded_handles(), created);
}

}  // namespace
}  // namespace qerolint
