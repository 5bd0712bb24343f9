// The runner's semantics on the fixture module: routing, holds, the step log,
// windows, expectations, conversions, failures and exit codes, each checked
// on the exact report the bench prints.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/narrator.h"
#include "host/runner.h"

namespace qerolint::bench {
namespace {

// What one scenario leaves behind: the text it printed and its counts. A passing expectation
// prints nothing, so for an unnarrated run an empty output means that nothing was reported.
struct Outcome {
    std::string output;
    FileResult result;
};

// Runs the text under the fixed name t.scn, which is why the reports begin with "t.scn:". The
// narrator and the scenario write to the same stream, so narration and failures appear in the
// order they happen. The narrator is declared first because the scenario holds a pointer to it and
// must be destroyed before it.
Outcome run(const std::string& text, const std::string& module = FIXTURE_MODULE_PATH, bool narrate = false) {
    std::ostringstream out;
    Narrator narrator(out);
    ScenarioRun scenario("t.scn", {module, narrate ? &narrator : nullptr}, out);
    const FileResult result = scenario.run(text);
    return {out.str(), result};
}

// The count must equal the number of expect lines in the text. An expect line that was skipped
// would print nothing and fail nothing, so only the comparison with passed would notice it. Raise
// the count whenever a line is added.
void expect_clean_pass(const std::string& text, int expectations) {
    const Outcome o = run(text);
    EXPECT_EQ(o.output, "");
    EXPECT_TRUE(o.result.runnable);
    EXPECT_EQ(o.result.passed, expectations);
    EXPECT_EQ(o.result.failed, 0);
}

// Area A spans 0 to 9 on both axes and B spans 5 to 14, so 7 7 lies in both and 12 12 only in B.
// At 10 0 the point is just right of A and above B, so no handler runs. Area A's handler does not
// store its flags, so last_flags still tells about B or the movement area. The key log covers the
// latest step only: "expect no key" holds after the click at 50 50 although the click at 9 9 sent
// one.
TEST(BenchRunner, ClicksGoToTheFirstQualifyingArea) {
    expect_clean_pass(
        "click probe 7 7\n"              // A and B hold it: A comes first
        "expect var clicks_a == 1\n"
        "expect var clicks_b == 0\n"
        "expect key 0x10001 1\n"
        "click probe 7 7 right\n"        // A takes no right click: B
        "expect var clicks_b == 1\n"
        "expect var last_flags == 0x80000000\n"
        "click probe 12 12\n"            // only B
        "expect var clicks_b == 2\n"
        "expect var last_flags == 0x20000000\n"
        "click probe 10 0\n"             // A covers x 0 to 9
        "expect var clicks_a == 1\n"
        "click probe 9 9\n"
        "expect var clicks_a == 2\n"
        "click probe 50 50\n"            // outside every area: nothing
        "expect no key\n"
        "move probe 7 7\n"               // no movement area there
        "expect var moves == 0\n"
        "move probe 3 25\n"
        "expect var moves == 1\n"
        "expect var last_flags == 0x00400000\n"
        "click probe 3 25\n"             // a movement-only area takes no click
        "expect var moves == 1\n"
        "expect no key\n",
        15);
}

// Three presses call the handler three times with a frame for each, so updates and the published
// fixture_out both reach 3. The first press and the later ones differ in one bit, 0x00200000,
// which is why the fixture keeps the first and the last flags apart.
TEST(BenchRunner, HoldRepeatsTheHandlerWithAFramePerPress) {
    expect_clean_pass(
        "hold probe 3 45 3\n"
        "expect var hold_calls == 3\n"
        "expect var hold_first_flags == 0x20000000\n"
        "expect var hold_last_flags == 0x20200000\n"
        "expect var updates == 3\n"
        "expect named \"fixture_out\" == 3\n",
        5);
}

// The values are set before the frame because the fixture reads them only in its update. One frame
// at the default rate lasts 1 / 18.2 = 0.0549 s. The seven value calls are one needle, two for the
// moving image, three for the sprite and one string. Setting the clock token to 100 and running
// two frames gives 102, as each frame adds one tick at this rate. The integer result of 99999.9 is
// 99999, cut and not rounded.
TEST(BenchRunner, OneFrameReadsTheHostAndLogsItsWrites) {
    expect_clean_pass(
        "token 0x2E = 0xC0\n"                        // read through the integer half
        "token 0x3C = 1.5\n"
        "calc \"(A:Light cabin,bool)\" = 1\n"
        "calc \"(A:TOTAL WEIGHT,pounds)\" = 99999.9\n"
        "named \"fixture_in\" = 4.25\n"
        "frame\n"
        "expect var int_token == 192\n"
        "expect var double_token == 1.5\n"
        "expect var calc_value == 1\n"
        "expect var calc_int == 99999\n"
        "expect var named_in == 4.25\n"
        "expect named \"fixture_out\" == 1\n"
        "expect named \"never_written\" == 0\n"
        "expect var tick_seen == 1\n"
        "expect var time_seen == 0.054945054945 1e-9\n"
        "expect var value_calls == 7\n"               // the hidden needle's callback too
        "expect no key\n"
        "token 0x2E = -3.9\n"                         // truncated toward zero
        "token 0x1 = 100\n"                           // the clock moves there and goes on
        "frame 2\n"
        "expect var int_token == -3\n"
        "expect var tick_seen == 102\n"
        "expect var updates == 3\n",
        14);
}

// At 30 frames per second 0.1 s is 3 frames, and 0.11 s is 3.3 frames, rounded up to 4, which
// makes 7 in all. The tick clock still counts 18.2 per second whatever the frame rate: 0.1 s gives
// 1.82 ticks. Advancing by 0 runs no frame.
TEST(BenchRunner, RateSetsBothClocksAndAdvanceRoundsUp) {
    expect_clean_pass(
        "rate 30\n"
        "advance 0.1\n"                  // exactly 3 frames, not 4
        "expect var updates == 3\n"
        "expect var time_seen == 0.1 1e-12\n"
        "expect var tick_seen == 1.82 1e-12\n"
        "advance 0.11\n"                 // 3.3 frames: 4
        "expect var updates == 7\n"
        "advance 0\n"
        "expect var updates == 7\n",
        5);
}

// Key 0x103CB opens the window named by its parameter, 0x103CA flips it and 0x103CC closes it. The
// fixture clears key_to_send once it is sent, so each frame needs it set again, while key_param
// stays at 10090. "expect no key 0x103CB" passes although the last frame did send a key, because
// that was 0x103CC. The toggle_window path uses the host's toggle call instead, so it logs no key.
TEST(BenchRunner, WindowsFollowKeysAndToggles) {
    expect_clean_pass(
        "expect window 10090 closed\n"
        "var key_param = 10090\n"
        "var key_to_send = 0x103CB\n"
        "frame\n"
        "expect key 0x103CB 10090 count 1\n"
        "expect window 10090 open\n"
        "var key_to_send = 0x103CB\n"       // opening an open window keeps it open
        "frame\n"
        "expect window 10090 open\n"
        "var key_to_send = 0x103CA\n"
        "frame\n"
        "expect window 10090 closed\n"
        "var key_to_send = 0x103CA\n"
        "frame\n"
        "expect window 10090 open\n"
        "var key_to_send = 0x103CC\n"
        "frame\n"
        "expect window 10090 closed\n"
        "expect no key 0x103CB\n"
        "var toggle_window = 1\n"
        "frame\n"
        "expect window 10040 open\n"
        "expect var toggle_result == 1\n"
        "expect no key\n"
        "var toggle_window = 1\n"
        "frame\n"
        "expect window 10040 closed\n",
        12);
}

// Between setting needle_value to 150 and expecting 100 there is no frame: asking for the value
// runs the needle's callback, which writes the clamped 100 back into the variable. An expectation
// on a value can therefore change module state. Element 4 gives 1 because its first callback
// returns tick_seen after one frame. Suffixes pick further callbacks of one element: 5, 5.1 and
// 5.2 are the sprite's three.
TEST(BenchRunner, ElementsValuesAndTexts) {
    expect_clean_pass(
        "expect hidden probe 1\n"
        "var lamp = 1\n"
        "frame\n"
        "expect shown probe 1\n"
        "expect hidden probe 2\n"
        "expect text probe 6 \"N=1\"\n"
        "var needle_value = 150\n"
        "expect value probe 3 == 100\n"
        "expect var needle_value == 100\n"      // the draw call's clamp is real
        "expect value probe 4 == 1\n"
        "expect value probe 5 == 1\n"
        "expect value probe 5.1 == 2\n"
        "expect value probe 5.2 == 3\n"
        "var lamp = 0\n"
        "frame\n"
        "expect hidden probe 1\n",
        11);
}

// The place lines add up and replace the default placement. Twin is placed twice, so its callback
// runs twice a frame and two frames give 4; a third, default twin would give 6. The bare gauge has
// no callback at all and must still pass through install, frames and stop. Variables can still be
// read after the stop, which is how the kill is seen.
TEST(BenchRunner, PlacingTwinsInstallAndKill) {
    expect_clean_pass(
        "place probe twin twin\n"
        "place bare_gauge\n"
        "frame 2\n"
        "expect var twin_updates == 4\n"
        "expect var updates == 2\n"
        "expect var installs == 1\n"
        "expect var kills == 0\n"
        "stop\n"
        "expect var kills == 1\n",
        5);
}

// Values take the variable's own type: 200 in a signed byte is 200 - 256 = -56, and -1 in 16
// unsigned bits is 65535. Fractions are cut toward zero and nan becomes 0. The whole number
// 0x100000002 keeps its low 32 bits, 2, while 1e30 gives 0xFFFFFFFF. This fixture is built without
// a sound device, so the handle snd_click stays null and reads as 0.
TEST(BenchRunner, VarConvertsAsAnAssignment) {
    expect_clean_pass(
        "var small = 200\n"
        "expect var small == -56\n"
        "var medium = -1\n"
        "expect var medium == 65535\n"
        "var small = -2.7\n"
        "expect var small == -2\n"
        "var small = nan\n"
        "expect var small == 0\n"
        "var clicks_a = 1e30\n"
        "expect var clicks_a == 0xFFFFFFFF\n"
        "var clicks_a = 0x100000002\n"
        "expect var clicks_a == 2\n"
        "var needle_value = 0x10\n"
        "expect var needle_value == 16\n"
        "expect var snd_click == 0\n",
        8);
}

TEST(BenchRunner, FailuresReportTheirLineAndGoOn) {
    const Outcome o = run(
        "var needle_value = 50\n"
        "expect var needle_value == 50\n"
        "expect var needle_value != 50\n"
        "expect var needle_value < 51\n"
        "expect var needle_value >= 50.5\n"
        "expect var needle_value == 50.4 0.5\n"
        "expect var needle_value == 50.6 0.5\n"
        "expect var needle_value != 50.6 0.5\n"
        "click probe 1 1\n"
        "expect key 0x10001 2\n"
        "expect key 0x10001 count 2\n"
        "expect no key 0x10001\n"
        "expect no key\n"
        "expect key 0x10002\n"
        "frame\n"
        "expect key 0x10001\n"
        "expect shown probe 2\n"
        "expect hidden probe 0\n"
        "expect value probe 5.1 > 2\n"
        "expect text probe 6 \"N=2\"\n"
        "expect named \"fixture_out\" == 2\n"
        "expect window 10040 open\n"
        "expect sound CLICK played\n"
        "expect no sound\n"
        "expect var updates == 1\n");
    EXPECT_EQ(o.output,
              "t.scn:3: expected needle_value != 50, got 50\n"
              "t.scn:5: expected needle_value >= 50.5, got 50\n"
              "t.scn:7: expected needle_value == 50.6 (within 0.5), got 50\n"
              "t.scn:10: expected key 0x10001 2, got 0x10001 1\n"
              "t.scn:11: expected key 0x10001 sent 2 times, got 1 (0x10001 1)\n"
              "t.scn:12: expected no key 0x10001, got it sent 1 times\n"
              "t.scn:13: expected no key event, got 0x10001 1\n"
              "t.scn:14: expected key 0x10002, got 0x10001 1\n"
              "t.scn:16: expected key 0x10001, got no key event\n"
              "t.scn:17: expected probe element 2 shown, got hidden\n"
              "t.scn:18: expected probe element 0 hidden, got shown\n"
              "t.scn:19: expected value of probe element 5.1 > 2, got 2\n"
              "t.scn:20: expected text of probe element 6 \"N=2\", got \"N=1\"\n"
              "t.scn:21: expected named \"fixture_out\" == 2, got 1\n"
              "t.scn:22: expected window 10040 open, got closed\n"
              "t.scn:23: expected sound CLICK played, got no stand-in sound device in the module (its "
              "qerolint_sound_* exports are missing)\n"
              "t.scn:24: expected no sound, got no stand-in sound device in the module (its qerolint_sound_* "
              "exports are missing)\n");
    // Failed expectations leave the scenario runnable; the flag is false only when it could not be
    // run, as the name and syntax tests below show.
    EXPECT_TRUE(o.result.runnable);
    EXPECT_EQ(o.result.passed, 5);
    EXPECT_EQ(o.result.failed, 17);
}

// "Played" asks whether the sound was started in the latest step; "looping" and "silent" ask for
// its state now. So after 30 more frames ELECMID is looping and yet not played. CLICK is 4410
// samples long and a frame mixes about 2423, so it still plays after one frame and has ended after
// two. The mixed total shows that the fraction of a sample is carried from frame to frame: 36
// times 2423 would be 87228, not 87230.
TEST(BenchRunner, SoundsFromTheStandInDevice) {
    const Outcome o = run(
        "expect sound CLICK silent\n"         // loaded at install, not playing
        "expect var snd_click == 1\n"
        "var sound_request = 1\n"
        "frame\n"
        "expect sound CLICK played\n"
        "expect sound ELECMID not played\n"
        "expect sound CLICK looping\n"        // fails: it plays once
        "frame 2\n"                           // it ran out in the second frame's mix
        "expect sound CLICK silent\n"
        "expect no sound\n"
        "expect sound CLICK played\n"         // fails: not during this step
        "var sound_request = 2\n"
        "frame\n"
        "expect sound ELECMID played\n"
        "expect sound CLICK not played\n"
        "expect no sound\n"                   // fails
        "frame 30\n"
        "expect sound ELECMID looping\n"
        "expect sound ELECMID not played\n"
        "var sound_request = 3\n"
        "frame\n"
        "expect sound ELECMID silent\n"
        "expect sound ELECMID looping\n"      // fails
        "var sound_request = 4\n"
        "frame\n"
        "expect sound CLICK volume -1500\n"
        "expect sound ELECMID volume -1500\n" // fails
        "expect var mixed_samples == 87230\n" // 36 frames of 44100 / 18.2 samples
        "var sound_request = 1\n"
        "frame\n"
        "expect sound click played\n"         // resource names ignore case
        "expect sound Elecmid volume 0\n"
        "expect sound elecmid not played\n",
        FIXTURE_SOUND_MODULE_PATH);
    EXPECT_EQ(o.output,
              "t.scn:7: expected sound CLICK looping, got playing once\n"
              "t.scn:11: expected sound CLICK played, got no sound played\n"
              "t.scn:16: expected no sound, got ELECMID played\n"
              "t.scn:23: expected sound ELECMID looping, got silent\n"
              "t.scn:27: expected sound ELECMID volume -1500, got volume 0\n");
    EXPECT_EQ(o.result.passed, 16);
    EXPECT_EQ(o.result.failed, 5);
}

// Setting the variable runs no module code, so the sound starts in the first frame of the last
// step. The four earlier frames count too: the call is stamped 5, the frame since the scenario
// began, and not 1.
TEST(BenchRunner, SoundCallsCarryTheFrameTheyWereMadeIn) {
    std::ostringstream out;
    ScenarioRun scenario("t.scn", {FIXTURE_SOUND_MODULE_PATH, nullptr}, out);
    ASSERT_EQ(scenario.run("frame 4\nvar sound_request = 1\nframe 3\n").failed, 0);
    // This must stop the test on failure, since the next line takes the first element of the list.
    ASSERT_EQ(scenario.host()->log().sounds.size(), 1u);
    const SoundCall& call = scenario.host()->log().sounds[0];
    EXPECT_EQ(call.sound, "CLICK");
    EXPECT_EQ(call.op, qerolint_sound_play);
    EXPECT_EQ(call.frame, 5u);
}

// The fixture's device logs 64 calls; a step of many frames makes more.
TEST(BenchRunner, ALongStepKeepsEverySoundCall) {
    std::ostringstream out;
    ScenarioRun scenario("t.scn", {FIXTURE_SOUND_MODULE_PATH, nullptr}, out);
    // With sound_repeat set the request is not cleared, so each of the 100 frames starts ELECMID
    // once. The fixture's record drops calls once its 64 places are full, so the bench has to
    // collect and clear them while the step is running.
    const FileResult result = scenario.run(
        "var sound_repeat = 1\n"
        "var sound_request = 2\n"
        "frame 100\n"
        "expect sound ELECMID played\n");
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(result.passed, 1);
    EXPECT_EQ(scenario.host()->log().sounds.size(), 100u);
    // The last call carries frame 100, so it is the late calls that survive and not just a
    // matching number of entries.
    EXPECT_EQ(scenario.host()->log().sounds.back().frame, 100u);
}

// A frame of 1e300 seconds outlasts every sound: the device is played on
// for a bounded number of samples, not an undefined conversion.
TEST(BenchRunner, ACrawlingRateStillPlaysTheDevice) {
    // The first frame lasts 1e300 s, which at 44100 samples a second is far beyond what an integer
    // holds. CLICK still counts as played in that step although the mix may already have ended it.
    // The second frame brings the time to about 2e300, clearly above the bound in the last line.
    const Outcome o = run(
        "rate 1e-300\n"
        "var sound_request = 1\n"
        "frame\n"
        "expect sound CLICK played\n"
        "frame\n"
        "expect sound CLICK silent\n"
        "expect var time_seen > 1e300\n",
        FIXTURE_SOUND_MODULE_PATH);
    EXPECT_EQ(o.output, "");
    EXPECT_EQ(o.result.passed, 3);
}

// Passing expectations are not narrated, and a step that alters nothing says "no change". The say
// text comes out before the start step, so loading and installing are told under it.
TEST(BenchRunner, NarrationTellsEachStepAndWhatChanged) {
    const Outcome o = run(
        "say \"Lamp on, then a click\"\n"
        "var lamp = 1\n"
        "var key_param = 10090\n"
        "var key_to_send = 0x103CB\n"
        "var sound_request = 2\n"
        "frame\n"
        "expect var updates == 1\n"
        "click probe 1 1\n"
        "click probe 50 50\n"
        "advance 0.2\n",
        FIXTURE_SOUND_MODULE_PATH, true);
    // Each step lists its frames, then keys, windows, sounds and named variables, then module
    // variables and last the elements. Module variables follow the order of the fixture's state
    // table, so reordering that table changes this text. They print in decimal: 0x103CB is 66507.
    // Advancing 0.2 s is 3.64 frames, rounded up to 4, hence frames 2 to 5 and 5 times 7 = 35
    // value calls.
    EXPECT_EQ(o.output,
              "\n"
              "Lamp on, then a click\n"
              "  > start\n"
              "      4 gauges placed and installed, 2 sounds loaded\n"
              "      installs 0 -> 1\n"
              "  > var lamp = 1\n"
              "      lamp 0 -> 1\n"
              "  > var key_param = 10090\n"
              "      key_param 0 -> 10090\n"
              "  > var key_to_send = 0x103CB\n"
              "      key_to_send 0 -> 66507\n"
              "  > var sound_request = 2\n"
              "      sound_request 0 -> 2\n"
              "  > frame\n"
              "      frame 1, simulated time 0.05 s\n"
              "      key 0x103CB 10090\n"
              "      window 10090 opened\n"
              "      sound ELECMID started looping\n"
              "      named \"fixture_out\" 0 -> 1\n"
              "      updates 0 -> 1\n"
              "      twin_updates 0 -> 1\n"
              "      tick_seen 0 -> 1\n"
              "      time_seen 0 -> 0.054945054945054944\n"
              "      key_to_send 66507 -> 0\n"
              "      value_calls 0 -> 7\n"
              "      sound_request 2 -> 0\n"
              "      mixed_samples 0 -> 2423\n"
              "      probe: shown 1\n"
              "  > click probe 1 1\n"
              "      key 0x10001 1\n"
              "      clicks_a 0 -> 1\n"
              "  > click probe 50 50\n"
              "      no change\n"
              "  > advance 0.2\n"
              "      frames 2 to 5, simulated time 0.27 s\n"
              "      named \"fixture_out\" 1 -> 5\n"
              "      updates 1 -> 5\n"
              "      twin_updates 1 -> 5\n"
              "      tick_seen 1 -> 5\n"
              "      time_seen 0.054945054945054944 -> 0.27472527472527475\n"
              "      value_calls 7 -> 35\n"
              "      mixed_samples 2423 -> 12115\n");
}

// The frame runs normally; only the click reaches the rogue handler, which calls host position 12.
// The last line would fail, since updates is 1 by then, but it is never evaluated: one failure is
// counted and not two.
TEST(BenchRunner, AnUnexpectedHostCallFailsAndStopsTheScenario) {
    const Outcome o = run(
        "frame\n"
        "click rogue 1 1\n"
        "expect var updates == 0\n");
    EXPECT_EQ(o.output, "t.scn:2: unexpected host call 12\nt.scn:2: the scenario stops here\n");
    EXPECT_EQ(o.result.passed, 0);
    EXPECT_EQ(o.result.failed, 1);
}

// Twelve lines are wrong in twelve ways and all are reported in one go, so a writer need not fix
// them one by one. Twin exists but is not in the place line, hence its different message. Element
// 4 has two callbacks, 4 and 4.1, so 4.2 is refused. Sound names are checked too, although this
// module has no sound device.
TEST(BenchRunner, NamesAreCheckedBeforeAnythingRuns) {
    const Outcome o = run(
        "place probe bare_gauge nosuch\n"
        "click twin 0 0\n"
        "click nosuch 1 1\n"
        "var nosuch = 1\n"
        "var snd_click = 1\n"
        "expect text probe 3 \"x\"\n"
        "expect value probe 1 == 0\n"
        "expect value probe 6 == 0\n"
        "expect value probe 4.2 == 0\n"
        "expect shown probe 7\n"
        "expect sound NOSUCH played\n"
        "advance 1e30\n"                  // more frames than a step may run
        "expect var updates == 0\n");
    EXPECT_EQ(o.output,
              "t.scn:1: unknown gauge 'nosuch'\n"
              "t.scn:2: gauge twin is not placed\n"
              "t.scn:3: unknown gauge 'nosuch'\n"
              "t.scn:4: unknown module variable 'nosuch'\n"
              "t.scn:5: snd_click is a sound handle: it cannot be set\n"
              "t.scn:6: probe element 3 is a needle, not a string\n"
              "t.scn:7: probe element 1 is an icon: it has no value callback\n"
              "t.scn:8: probe element 6 is a string: it has no value callback\n"
              "t.scn:9: element 4 of probe is a moving image with no callback 4.2\n"
              "t.scn:10: gauge probe has 7 elements (0 to 6): there is no element 7\n"
              "t.scn:11: unknown sound 'NOSUCH'\n"
              "t.scn:12: advance 1e+30 at 18.2 frames per second is more frames than a step may run (2147483647)\n");
    EXPECT_FALSE(o.result.runnable);
    // Not even the valid last line is counted, because one bad name keeps the whole scenario from
    // starting.
    EXPECT_EQ(o.result.passed + o.result.failed, 0);
}

// The check has to follow the rate commands above the advance, before any frame has run. With the
// default rate this line would be accepted.
TEST(BenchRunner, AdvanceIsBoundedAtTheScenariosOwnRate) {
    // 3e6 s would be 54.6 million frames at the default rate, but 3 billion at 1000.
    const Outcome o = run("rate 1000\nadvance 3e6\n");
    EXPECT_EQ(o.output, "t.scn:2: advance 3e+06 at 1000 frames per second is more frames than a step may run "
                        "(2147483647)\n");
    EXPECT_FALSE(o.result.runnable);
}

// The host remembers where the module's names and expressions sit; a text
// that changes in place, or an expression set after it was first asked for,
// still gets its own answer.
TEST(BenchRunner, NamesAndExpressionsAreReadFromTheTextEachTime) {
    std::ostringstream out;
    ScenarioRun scenario("t.scn", {FIXTURE_MODULE_PATH, nullptr}, out);
    // Running a scenario is what creates the host, and the scenario keeps it afterwards, so the
    // calls below go to it directly with both names already set.
    ASSERT_EQ(scenario.run("named \"alpha\" = 1\nnamed \"beta\" = 2\nframe\n").failed, 0);
    Host& host = *scenario.host();
    char name[8] = "alpha";
    EXPECT_EQ(host.get_named_var(host.named_var_id(name)), 1.0);
    // The second question with the same text at the same address is the one that an answer
    // remembered by address would serve.
    EXPECT_EQ(host.get_named_var(host.named_var_id(name)), 1.0);
    // The address stays and the text changes. A lookup by address alone would still give alpha's
    // 1.
    std::strcpy(name, "beta");
    EXPECT_EQ(host.get_named_var(host.named_var_id(name)), 2.0);
    std::strcpy(name, "bet");   // a prefix of the name known at this place
    // A comparison over the length of the new text only would take "bet" for "beta" and return 2.
    // A name nobody has set reads as 0.
    EXPECT_EQ(host.get_named_var(host.named_var_id(name)), 0.0);

    char expression[16] = "(A:X,bool)";
    double result = -1.0;
    host.exec_calculator(expression, &result, nullptr);
    // The 0 was written by the call, since result held -1 before: an expression that was never set
    // evaluates to 0.
    EXPECT_EQ(result, 0.0);
    // The expression has been looked up once as unknown. Setting it now must replace that earlier
    // answer, so the next call gives 1.
    host.set_calculator("(A:X,bool)", 1.0);
    host.exec_calculator(expression, &result, nullptr);
    EXPECT_EQ(result, 1.0);
    // Again the same buffer with other text: Y was never set, so the 1 that belongs to X must not
    // come back.
    std::strcpy(expression, "(A:Y,bool)");
    host.exec_calculator(expression, &result, nullptr);
    EXPECT_EQ(result, 0.0);
}

// The module path does not exist in either run. With a bad line in the text only that line is
// reported, which proves that the whole text is parsed before the module is opened.
TEST(BenchRunner, SyntaxErrorsComeBeforeLoadingAndAModuleThatWillNotLoadIsNamed) {
    Outcome o = run("frame\nbogus\n", "/nonexistent/module.gau");
    EXPECT_EQ(o.output, "t.scn:2: unknown command 'bogus'\n");
    EXPECT_FALSE(o.result.runnable);
    o = run("frame\n", "/nonexistent/module.gau");
    // Only the start of the message is compared, because its end is the system's own wording.
    // Searching backwards from position 0 can match at the very beginning only. No line number
    // appears, as no single line is at fault.
    EXPECT_EQ(o.output.rfind("t.scn: cannot open module /nonexistent/module.gau: ", 0), 0u) << o.output;
    EXPECT_FALSE(o.result.runnable);
}

// The first scenario leaves updates at 42. The second uses the same module in the same process and
// still counts from 0, so no variable survives from one run to the next.
TEST(BenchRunner, EveryScenarioStartsFromAFreshModule) {
    expect_clean_pass("var updates = 41\nframe\nexpect var updates == 42\n", 1);
    expect_clean_pass("frame\nexpect var updates == 1\n", 1);
}

// Tests that need real files on disk. Each file written through write is remembered in paths and
// deleted after the test, also when an assertion ended it early.
class ScenarioFiles : public ::testing::Test {
protected:
    std::string write(const std::string& name, const std::string& text) {
        const std::string path = ::testing::TempDir() + name;
        // The unnamed stream is closed at the end of this statement, so the text is on disk before
        // the path is returned.
        std::ofstream(path) << text;
        paths.push_back(path);
        return path;
    }
    void TearDown() override {
        for (const std::string& path : paths) std::remove(path.c_str());
    }
    // Returns the exit code and replaces output with the text of this call alone, so one string
    // can serve several calls in a row.
    int run_all(const std::vector<std::string>& files, std::string& output) {
        std::ostringstream out;
        const int code = run_files(files, {FIXTURE_MODULE_PATH, nullptr}, out);
        output = out.str();
        return code;
    }
    std::vector<std::string> paths;
};

TEST_F(ScenarioFiles, ExitCodesAndCounts) {
    const std::string pass = write("pass.scn", "frame\nexpect var updates == 1\nexpect var lamp == 0\n");
    const std::string fail = write("fail.scn", "frame\nexpect var updates == 2\n");
    // A frame count of 0 is out of range, so this file cannot run at all, unlike fail.scn, which
    // runs and misses its expectation.
    const std::string bad = write("bad.scn", "frame 0\n");
    std::string output;

    EXPECT_EQ(run_all({pass}, output), 0);
    EXPECT_EQ(output, pass + ": 2 passed, 0 failed\n2 passed, 0 failed\n");

    // Code 1 means that everything ran and some expectation failed. The failure is printed before
    // the totals of its file, and the sum over all files comes last.
    EXPECT_EQ(run_all({pass, fail}, output), 1);
    EXPECT_EQ(output, pass + ": 2 passed, 0 failed\n" + fail + ":2: expected updates == 2, got 1\n" + fail +
                          ": 0 passed, 1 failed\n2 passed, 1 failed\n");

    // Code 2 wins over 1 when a file could not run. The file after the bad one is still run and
    // counted.
    EXPECT_EQ(run_all({fail, bad, pass}, output), 2);
    EXPECT_EQ(output, fail + ":2: expected updates == 2, got 1\n" + fail + ": 0 passed, 1 failed\n" + bad +
                          ":1: the frame count 0 is out of range (1 to 2147483647)\n" + bad + ": 0 passed, 0 failed\n" +
                          pass +
                          ": 2 passed, 0 failed\n2 passed, 1 failed\n");

    // An unreadable file gives the same code 2 and still gets its own line of zero counts.
    EXPECT_EQ(run_all({::testing::TempDir() + "missing.scn"}, output), 2);
    const std::string missing = ::testing::TempDir() + "missing.scn";
    EXPECT_EQ(output, missing + ": cannot read the file\n" + missing + ": 0 passed, 0 failed\n0 passed, 0 failed\n");

    // A directory opens, then reads as nothing: it is no empty scenario.
    const std::string directory = ::testing::TempDir() + "scenario_directory";
    std::filesystem::create_directory(directory);
    // Were the directory taken for an empty file, it would give 0 passed, 0 failed and exit code
    // 0. The file after it still runs.
    EXPECT_EQ(run_all({directory, pass}, output), 2);
    EXPECT_EQ(output, directory + " is a directory, not a scenario\n" + directory + ": 0 passed, 0 failed\n" + pass +
                          ": 2 passed, 0 failed\n2 passed, 0 failed\n");
    // The directory is not in paths, so the test removes it itself.
    std::filesystem::remove(directory);
}

}  // namespace
}  // namespace qerolint::bench
