// The warning lights' conventions with the master warning, on a slot of the
// test's own.
#include "warnings/warning_light.h"

#include <gtest/gtest.h>

namespace qerolint {

uint8_t alarm_current_id = 0;

namespace {

class WarningLight : public ::testing::Test {
protected:
    void SetUp() override { alarm_current_id = 0; }
    uint8_t slot = alarm_quiet;
    AlarmSlot alarm{slot, 5};
};

TEST_F(WarningLight, ConditionWithPowerRaisesOnceAndShows) {
    EXPECT_TRUE(update_warning_light(alarm, true, true));
    EXPECT_EQ(slot, alarm_raised);

    // An announced alarm stays announced while the condition lasts.
    slot = alarm_announced;
    alarm_current_id = 5;
    EXPECT_TRUE(update_warning_light(alarm, true, true));
    EXPECT_EQ(slot, alarm_announced);
    EXPECT_EQ(alarm_current_id, 5);
}

TEST_F(WarningLight, WithoutPowerNeitherShowsNorRaisesNorClears) {
    EXPECT_FALSE(update_warning_light(alarm, true, false));
    EXPECT_EQ(slot, alarm_quiet);

    // The condition is not gone, so an announced slot keeps the sequencer busy.
    slot = alarm_announced;
    alarm_current_id = 5;
    EXPECT_FALSE(update_warning_light(alarm, true, false));
    EXPECT_EQ(slot, alarm_announced);
    EXPECT_EQ(alarm_current_id, 5);
}

TEST_F(WarningLight, GoneConditionClearsOnlyAnAnnouncedSlotAndOnlyItsOwnNumber) {
    struct Case {
        uint8_t slot_before, current_before, slot_after, current_after;
    } cases[] = {
        {alarm_announced, 5, alarm_quiet, 0},
        {alarm_announced, 7, alarm_quiet, 7},      // another alarm is being announced
        {alarm_announced, 0, alarm_quiet, 0},
        {alarm_raised, 0, alarm_raised, 0},        // waits to be announced, then clears
        {alarm_quiet, 5, alarm_quiet, 5},          // the sequencer is freed by the announced slot only
    };
    for (const Case& c : cases) {
        slot = c.slot_before;
        alarm_current_id = c.current_before;
        EXPECT_FALSE(update_warning_light(alarm, false, true));
        EXPECT_EQ(slot, c.slot_after) << int{c.slot_before} << " " << int{c.current_before};
        EXPECT_EQ(alarm_current_id, c.current_after) << int{c.slot_before} << " " << int{c.current_before};
    }
}

TEST_F(WarningLight, AcknowledgedLightStaysOutAndQuietWhileItsConditionPersists) {
    uint8_t light = light_dark;
    EXPECT_TRUE(update_warning_light(alarm, light, true, true));
    EXPECT_EQ(light, light_lit);
    EXPECT_EQ(slot, alarm_raised);

    // Announced, then acknowledged.
    slot = alarm_announced;
    alarm_current_id = 5;
    acknowledge_warning(alarm, light);
    EXPECT_EQ(light, light_acknowledged);
    EXPECT_EQ(alarm_current_id, 0);

    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_FALSE(update_warning_light(alarm, light, true, true));
        EXPECT_EQ(light, light_acknowledged);
        EXPECT_EQ(slot, alarm_quiet) << "frame " << frame;
    }

    // Once the condition has gone, its return lights the light and raises the slot again.
    EXPECT_FALSE(update_warning_light(alarm, light, false, true));
    EXPECT_EQ(light, light_dark);
    EXPECT_TRUE(update_warning_light(alarm, light, true, true));
    EXPECT_EQ(slot, alarm_raised);
}

TEST_F(WarningLight, LossOfPowerDarkensTheLightAndClearsItsAnnouncedSlot) {
    uint8_t light = light_lit;
    slot = alarm_announced;
    alarm_current_id = 5;
    EXPECT_FALSE(update_warning_light(alarm, light, true, false));
    EXPECT_EQ(light, light_dark);
    EXPECT_EQ(slot, alarm_quiet);
    EXPECT_EQ(alarm_current_id, 0);
}

TEST_F(WarningLight, AcknowledgeTurnsEveryLitStateAndFreesOnlyItsOwnNumber) {
    uint8_t light = light_lit, test_latch = light_lit, other_latch = light_dark, done = light_acknowledged;
    alarm_current_id = 7;
    acknowledge_warning(alarm, light, test_latch, other_latch, done);
    EXPECT_EQ(light, light_acknowledged);
    EXPECT_EQ(test_latch, light_acknowledged);
    EXPECT_EQ(other_latch, light_dark);
    EXPECT_EQ(done, light_acknowledged);
    EXPECT_EQ(alarm_current_id, 7);
    EXPECT_EQ(slot, alarm_quiet);
}

}  // namespace
}  // namespace qerolint
