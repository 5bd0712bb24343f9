// The sound library on the stand-in device, with its own small set of
// built-in sounds and files made in a scratch directory.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/tooling.h"
#include "sound/resources.h"
#include "sound/sound.h"
#include "tests/unit/wav_builder.h"

namespace {

using qerolint::test::Bytes;

// 100 frames at 1000 Hz: a tenth of a second of a constant 0.5.
const Bytes half_wav = qerolint::test::pcm_wav(1, 1000, 16, qerolint::test::repeated16(16384, 100));
// Left 0.5, right 0: mixed down to 0.25.
const Bytes stereo8_wav = qerolint::test::pcm_wav(2, 1000, 8, [] {
    // Each frame is a left byte of 192 and a right byte of 128. 8-bit WAV samples are unsigned
    // around 128, so 192 reads as (192 - 128) / 128 = 0.5 and 128 as silence. The 20 frames take
    // 40 bytes.
    Bytes frames;
    for (int i = 0; i < 20; ++i) frames.insert(frames.end(), {192, 128});
    return frames;
}());
// Twice the rate of HALF.
const Bytes fast_wav = qerolint::test::pcm_wav(1, 2000, 16, qerolint::test::repeated16(-8192, 100));
// A well-formed image whose format tag is 3 instead of the PCM default of 1, so a failed load
// comes from the format and not from the chunk layout.
const Bytes float_wav = qerolint::test::riff(
    {{"fmt ", qerolint::test::format_body(1, 1000, 32, 3)}, {"data", Bytes(400, 0)}});
// Its size in the table is taken with sizeof, so it counts the closing null: 17 bytes for 16
// characters.
const char not_a_wav[] = "RIFX----WAVEfmt ";

// The pointer stays valid for the whole run because the images are namespace constants that never
// resize.
const char* bytes_of(const Bytes& b) { return reinterpret_cast<const char*>(b.data()); }

}  // namespace

namespace qerolint {
// The sizes come from vectors filled at run time, so the images have to be defined above this
// table: initialisation inside one source file follows the order of definition. The row of nulls
// closes the table.
const EmbeddedResource embedded_sounds[] = {
    {"HALF", bytes_of(half_wav), half_wav.size()},
    {"STEREO8", bytes_of(stereo8_wav), stereo8_wav.size()},
    {"FAST", bytes_of(fast_wav), fast_wav.size()},
    {"FLOAT", bytes_of(float_wav), float_wav.size()},
    {"BROKEN", not_a_wav, sizeof not_a_wav},
    {nullptr, nullptr, 0},
};
}  // namespace qerolint

namespace qerolint {
namespace {

// Output rate for the mixes. It equals the rate of HALF and STEREO8, so one mixed frame uses one
// of their frames, while FAST moves on by two.
constexpr uint32_t rate = 1000;

// Copies the log into a vector, so a test can go on calling the library or clear the log and still
// examine what it took.
std::vector<QerolintSoundEvent> events() {
    const QerolintSoundEvent* e = nullptr;
    const size_t n = qerolint_sound_events(&e);
    return {e, e + n};
}

class SoundLibrary : public ::testing::Test {
protected:
    void SetUp() override {
        // The log is cleared after the device is up, so a test sees only the events of its own
        // calls.
        sound_init(0);
        qerolint_sound_clear_events();
    }
    void TearDown() override {
        // Sounds go before the device they belong to. A test that releases a handle itself must
        // also take it out of `loaded`, or it would be released twice here.
        for (Sound s : loaded) sound_release(s);
        sound_shutdown();
        qerolint_sound_clear_events();
    }
    Sound load(const char* name) {
        Sound s = sound_load(name);
        // Only real handles are kept for TearDown; a failed load is still returned, so a test can
        // check for null.
        if (s != nullptr) loaded.push_back(s);
        return s;
    }
    static const QerolintSoundBuffer* buffers() {
        const QerolintSoundBuffer* b = nullptr;
        qerolint_sound_buffers(&b);
        return b;
    }
    // The slot a handle occupies: the one its create event named.
    static const QerolintSoundBuffer& slot(const char* name) {
        const QerolintSoundBuffer* b = buffers();
        // Called with null, the function only reports the count. The first slot with a matching
        // name wins, so with several copies of one sound loaded this shows just the lowest one.
        for (size_t i = 0; i < qerolint_sound_buffers(nullptr); ++i) {
            if (b[i].name != nullptr && std::string(b[i].name) == name) return b[i];
        }
        ADD_FAILURE() << name << " has no buffer";
        // ADD_FAILURE records the failure without leaving the function, so a zeroed static buffer
        // gives the caller a valid reference to go on with.
        static const QerolintSoundBuffer none{};
        return none;
    }
    static std::vector<float> mix(size_t frames) {
        // The fill value 9 lies outside full scale, so a frame the mixer failed to write shows up
        // instead of passing for silence.
        std::vector<float> out(frames, 9.0f);
        qerolint_sound_mix(out.data(), frames, rate);
        return out;
    }
    std::vector<Sound> loaded;
};

TEST_F(SoundLibrary, VolumeIsClampedToTheDeviceRange) {
    Sound half = load("HALF");
    ASSERT_NE(half, nullptr);
    // Hundredths of a decibel, from 0 for full volume down to -10000. INT32_MIN is there because
    // it has no positive counterpart in 32 bits.
    struct {
        int32_t asked;
        int32_t set;
    } cases[] = {{500, 0}, {1, 0}, {0, 0}, {-2000, -2000}, {-10000, -10000}, {-12000, -10000}, {INT32_MIN, -10000}};
    for (const auto& c : cases) {
        // Clearing per case leaves exactly one event to examine. Both the event and the buffer
        // must carry the clamped value, so 500 is logged as 0.
        qerolint_sound_clear_events();
        EXPECT_EQ(sound_set_volume(half, c.asked), 1);
        const auto log = events();
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0].op, qerolint_sound_volume);
        EXPECT_EQ(log[0].argument, c.set) << c.asked;
        EXPECT_EQ(slot("HALF").attenuation, c.set) << c.asked;
    }
}

TEST_F(SoundLibrary, NullHandlesAreSkippedEverywhere) {
    // Each operation reports success on null and logs nothing, so callers need no check of their
    // own after a failed load.
    EXPECT_EQ(sound_play(nullptr, 0), 1);
    EXPECT_EQ(sound_play(nullptr, 1), 1);
    EXPECT_EQ(sound_stop(nullptr), 1);
    EXPECT_EQ(sound_set_volume(nullptr, -100), 1);
    EXPECT_EQ(sound_release(nullptr), 1);
    EXPECT_TRUE(events().empty());
}

TEST_F(SoundLibrary, NothingLoadsWithoutADevice) {
    // Takes away the device that SetUp opened. The later sound_init shows that a new start works
    // after a shutdown.
    sound_shutdown();
    qerolint_sound_clear_events();
    EXPECT_EQ(sound_load("HALF"), nullptr);
    EXPECT_TRUE(events().empty());
    sound_init(0);
    EXPECT_NE(load("HALF"), nullptr);
}

TEST_F(SoundLibrary, AFailedSoundLeavesOnlyItsOwnHandleNull) {
    const char* names[] = {"HALF", "GONE", "BROKEN", "STEREO8", "FLOAT", "FAST"};
    const bool loads[] = {true, false, false, true, false, true};
    Sound handles[6];
    // All six loads run before any check, so the good names that follow a bad one prove that a
    // failure does not disturb later loads.
    for (int i = 0; i < 6; ++i) handles[i] = load(names[i]);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(handles[i] != nullptr, loads[i]) << names[i];
    EXPECT_EQ(slot("STEREO8").channels, 2);
    EXPECT_EQ(slot("STEREO8").bits_per_sample, 8);
    // Length counts frames, not bytes: 40 bytes at two bytes per frame give 20.
    EXPECT_EQ(slot("STEREO8").length, 20u);
}

TEST_F(SoundLibrary, ResourceNamesIgnoreCase) { EXPECT_NE(load("half"), nullptr); }

TEST_F(SoundLibrary, OneShotEndsAndReplaysFromItsStart) {
    Sound half = load("HALF");
    sound_play(half, 0);
    mix(60);
    EXPECT_EQ(slot("HALF").position, 60u);
    EXPECT_EQ(slot("HALF").playing, 1);
    // The first mix used 60 of the 100 frames, so this one has 40 left, at indices 0 to 39.
    const std::vector<float> tail = mix(60);
    EXPECT_FLOAT_EQ(tail[39], 0.5f);
    EXPECT_FLOAT_EQ(tail[40], 0.0f);   // ended: silence, not the stale buffer
    EXPECT_EQ(slot("HALF").playing, 0);
    EXPECT_EQ(slot("HALF").position, 0u);

    sound_play(half, 0);
    // Exactly 100 frames are asked for, so the sound must be marked as ended with its last frame
    // and not at the next mix.
    const std::vector<float> again = mix(100);
    EXPECT_FLOAT_EQ(again[0], 0.5f);
    EXPECT_FLOAT_EQ(again[99], 0.5f);   // the whole sound once more
    EXPECT_EQ(slot("HALF").playing, 0);
}

TEST_F(SoundLibrary, StopDoesNotRewind) {
    Sound half = load("HALF");
    sound_play(half, 0);
    mix(30);
    sound_stop(half);
    // A stopped sound adds nothing and its position stays at 30 through these 50 frames, unlike a
    // sound that runs out, which goes back to 0.
    EXPECT_FLOAT_EQ(mix(50)[0], 0.0f);
    EXPECT_EQ(slot("HALF").position, 30u);
    sound_play(half, 0);
    const std::vector<float> rest = mix(80);
    EXPECT_FLOAT_EQ(rest[69], 0.5f);
    EXPECT_FLOAT_EQ(rest[70], 0.0f);   // only the 70 frames left played
}

TEST_F(SoundLibrary, PlayingAPlayingSoundDoesNotRestartIt) {
    Sound half = load("HALF");
    sound_play(half, 0);
    mix(40);
    sound_play(half, 0);
    EXPECT_EQ(slot("HALF").position, 40u);
    // 40 and 60 frames make up the whole sound. Had the second play restarted it, it would still
    // be playing here at frame 60.
    mix(60);
    EXPECT_EQ(slot("HALF").playing, 0);
    const auto log = events();
    ASSERT_GE(log.size(), 2u);
    // The repeated play is logged although it changes nothing, and neither mixing nor reaching the
    // end adds an event, so the two plays are the last entries.
    EXPECT_EQ(log[log.size() - 1].op, qerolint_sound_play);
    EXPECT_EQ(log[log.size() - 2].op, qerolint_sound_play);
}

TEST_F(SoundLibrary, LoopingWrapsWithoutAGap) {
    Sound half = load("HALF");
    sound_play(half, 1);
    // Two full passes of 100 frames and half of a third, which leaves the position at 50.
    const std::vector<float> out = mix(250);
    for (size_t i = 0; i < out.size(); ++i) ASSERT_FLOAT_EQ(out[i], 0.5f) << i;
    EXPECT_EQ(slot("HALF").playing, 1);
    EXPECT_EQ(slot("HALF").looping, 1);
    EXPECT_EQ(slot("HALF").position, 50u);
    sound_stop(half);
    mix(10);
    sound_play(half, 1);
    EXPECT_EQ(slot("HALF").position, 50u);   // a stopped loop resumes where it was
}

TEST_F(SoundLibrary, MixesAtEachBuffersOwnRateWithAttenuationAndDownMix) {
    Sound fast = load("FAST");
    Sound stereo = load("STEREO8");
    Sound half = load("HALF");
    sound_set_volume(half, -2000);   // a tenth
    sound_play(fast, 0);
    sound_play(stereo, 0);
    sound_play(half, 0);
    const std::vector<float> out = mix(10);
    // FAST gives -8192 / 32768 = -0.25, STEREO8 the mean of 0.5 and 0, and HALF 0.5 * 10^(-2000 /
    // 2000) = 0.05. The first two cancel out.
    EXPECT_NEAR(out[0], -0.25f + 0.25f + 0.05f, 1e-5);
    EXPECT_EQ(slot("FAST").position, 20u);
    EXPECT_EQ(slot("STEREO8").position, 10u);

    // With the 10 frames above this makes 55 output frames. FAST would need 110 of its 100 frames,
    // so it has ended.
    qerolint_sound_mix(nullptr, 45, rate);   // advance only
    EXPECT_EQ(slot("FAST").playing, 0);      // 100 frames at twice the rate
    EXPECT_EQ(slot("HALF").position, 55u);
}

TEST_F(SoundLibrary, MixStaysWithinFullScale) {
    Sound half = load("HALF");
    sound_play(half, 1);
    for (int i = 0; i < 3; ++i) {
        // Loading a name again gives a separate buffer that plays on its own. Four of them at 0.5
        // add up to 2.0, which the mix limits to 1.0.
        Sound twin = load("HALF");
        sound_play(twin, 1);
    }
    EXPECT_FLOAT_EQ(mix(5)[0], 1.0f);
}

TEST_F(SoundLibrary, PoolExhaustionFailsCleanlyAndReleaseFreesRoom) {
    for (int i = 0; i < 32; ++i) ASSERT_NE(load("HALF"), nullptr) << i;
    // The pool holds 32 buffers. The extra load calls the library directly, as there is no handle
    // to keep.
    EXPECT_EQ(sound_load("HALF"), nullptr);
    sound_release(loaded.back());
    // Dropped from the list because TearDown releases whatever is still in it.
    loaded.pop_back();
    EXPECT_NE(load("STEREO8"), nullptr);
}

TEST_F(SoundLibrary, CallLogMarksOverflow) {
    Sound half = load("HALF");
    qerolint_sound_set_frame(7);
    qerolint_sound_clear_events();
    constexpr int calls = 20000;
    for (int i = 0; i < calls; ++i) sound_stop(half);
    const auto log = events();
    ASSERT_FALSE(log.empty());
    // Proves that the calls outran the log, without tying the test to its capacity.
    ASSERT_LT(log.size(), static_cast<size_t>(calls));
    EXPECT_EQ(log.front().op, qerolint_sound_stop);
    EXPECT_EQ(log.front().frame, 7u);
    EXPECT_EQ(log.back().op, qerolint_sound_overflow);
    // The last entry is the overflow mark and its argument counts the calls that found no room. A
    // log of 100 entries would hold 99 stops and report 20000 - 99 = 19901.
    EXPECT_EQ(static_cast<size_t>(log.back().argument), calls - (log.size() - 1));
    // The frame number outlives the fixture, so it is put back for the tests that follow.
    qerolint_sound_set_frame(0);
}

// ---------------------------------------------------------------- file fallback

class SoundFiles : public SoundLibrary {
protected:
    void SetUp() override {
        SoundLibrary::SetUp();
        // mkdtemp writes the final name into this array, so it cannot be a string literal.
        char pattern[] = "/tmp/qerolint-sound-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        previous = std::filesystem::current_path();
        // Sound files are looked up by bare name in the current directory, so the test moves
        // there.
        std::filesystem::current_path(dir);
    }
    void TearDown() override {
        // The process leaves the directory before it is deleted, and the base class releases the
        // sounds last.
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(dir);
        SoundLibrary::TearDown();
    }
    static void write(const char* name, const Bytes& bytes) {
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before anything loads it.
        std::ofstream(name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
    }
    // Nothing of the scratch directory stays open or mapped.
    int open_descriptors() const {
        // The descriptor used to read the directory is counted too. It is there in each call, so
        // comparing two counts is still exact.
        int count = 0;
        for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
            (void)entry;
            ++count;
        }
        return count;
    }
    bool scratch_mapped() const {
        std::ifstream maps("/proc/self/maps");
        std::string line;
        while (std::getline(maps, line)) {
            // A mapped file is listed with its path, and the directory name is unique to this
            // test.
            if (line.find(dir.string()) != std::string::npos) return true;
        }
        return false;
    }
    std::filesystem::path dir;
    std::filesystem::path previous;
};

TEST_F(SoundFiles, AFileStandsInForAMissingResource) {
    write("ALTRE", qerolint::test::pcm_wav(1, 8000, 8, Bytes(300, 200)));
    Sound altre = load("ALTRE");
    ASSERT_NE(altre, nullptr);
    EXPECT_EQ(slot("ALTRE").length, 300u);
    sound_play(altre, 0);
    // Sample 200 reads as (200 - 128) / 128 = 0.5625.
    EXPECT_NEAR(mix(1)[0], 72.0f / 128.0f, 1e-6);   // the samples were copied before unmapping
}

TEST_F(SoundFiles, TheResourceComesBeforeTheFile) {
    write("HALF", qerolint::test::pcm_wav(1, 8000, 8, Bytes(300, 200)));
    ASSERT_NE(load("HALF"), nullptr);
    // 100 frames belong to the built-in sound; the file would have given 300.
    EXPECT_EQ(slot("HALF").length, 100u);
}

TEST_F(SoundFiles, ASoundLargerThanTheDeviceHoldsFailsAlone) {
    // Nine mebibytes of samples, 9437184 bytes, in an otherwise valid file.
    write("HUGE", qerolint::test::pcm_wav(1, 8000, 8, Bytes(size_t{9} << 20, 128)));
    EXPECT_EQ(load("HUGE"), nullptr);
    EXPECT_NE(load("HALF"), nullptr);
}

TEST_F(SoundFiles, EveryPathClosesAndUnmapsTheFile) {
    write("GOOD", qerolint::test::pcm_wav(1, 8000, 8, Bytes(300, 200)));
    // The bad files fail at different stages: no RIFF header, a format that is not PCM, no bytes
    // at all, and a directory in place of a file.
    write("GARBAGE", Bytes(64, 'x'));
    write("FLOATFILE", float_wav);
    write("EMPTY", {});
    std::filesystem::create_directory("ADIR");
    const int before = open_descriptors();
    EXPECT_NE(load("GOOD"), nullptr);
    EXPECT_EQ(load("GARBAGE"), nullptr);
    EXPECT_EQ(load("FLOATFILE"), nullptr);
    EXPECT_EQ(load("EMPTY"), nullptr);
    EXPECT_EQ(load("ADIR"), nullptr);
    EXPECT_EQ(load("NOFILE"), nullptr);
    // GOOD is still loaded at this point, so a live sound holds neither a descriptor nor a
    // mapping.
    EXPECT_EQ(open_descriptors(), before);
    EXPECT_FALSE(scratch_mapped());
}

}  // namespace
}  // namespace qerolint
