/*
 * Checks the 0x3560 group: 0x3560 shows a channel row and a volume row, the other units show the
 * channel alone, and firmware below each model's minimum gives an empty list that only the second
 * view hides.
 */
#include "ArchivedSettingsRecordingList.h"

#include "text/TextArrays.h"
#include "text/UiLanguage.h"

#include <gtest/gtest.h>

TEST(ArchivedSettingsRows3560, ChannelAndVolumeOf3560)
{
    struct Case
    {
        int word0;
        int word1;
        const char* channel;
        const char* volume;
    };
    // Channel is word 0 minus one in every case, so 0 reads "-1"; volume is word 1 minus 7 for
    // values 8 to 12, while 7, 13 and 0 all read "3".
    const Case cases[] = {
        {5, 8, "4", "1"}, {0, 12, "-1", "5"}, {1, 10, "0", "3"},
        {9, 7, "8", "3"}, {2, 13, "1", "3"},  {2, 0, "1", "3"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.word0 << " " << c.word1);
        ArchivedListCase fill{.productId = 0x3560, .major = 1, .minor = 1};
        DeviceSettings s = ArchivedRecord(fill);
        s.m_settings[0] = c.word0;
        s.m_settings[1] = c.word1;
        const ExpectedArchivedRows expected = {{"Channel", c.channel}, {"Volume", c.volume}};
        EXPECT_EQ(RowsAsText(FillArchivedList(fill, s)), RowsAsText(expected));
    }
}

TEST(ArchivedSettingsRows3560, TooOldFirmwareLeavesTheListEmptyButHidesItForOtherViews)
{
    struct Case
    {
        int productId;
        int major;
        int minor;
    };
    // Version 1.0 is too old for 0x3560 although 1.1 filled it above, and 0x3500 stays empty even
    // at 2.1.
    for (const Case& c : {Case{0x3560, 1, 0}, Case{0x3570, 0, 9}, Case{0x3500, 2, 1}, Case{0x3500, 1, 9}})
    {
        SCOPED_TRACE(testing::Message()
                     << std::hex << c.productId << std::dec << " v" << c.major << "." << c.minor);
        ArchivedListCase fill{.productId = c.productId, .major = c.major, .minor = c.minor};
        RecordingArchivedList basic = FillArchivedList(fill, ArchivedRecord(fill));
        EXPECT_TRUE(basic.rows.empty());
        EXPECT_EQ(basic.hideCalls, 0);

        fill.subPageKind = SUBPAGE_SECOND;
        RecordingArchivedList second = FillArchivedList(fill, ArchivedRecord(fill));
        EXPECT_TRUE(second.rows.empty());
        EXPECT_EQ(second.hideCalls, 1);
    }
}

TEST(ArchivedSettingsRows3560, TheOtherUnitsShowTheChannelAlone)
{
    for (int productId : {0x3570, 0x3500, 0x3540})
    {
        SCOPED_TRACE(testing::Message() << std::hex << productId);
        ArchivedListCase fill{.productId = productId, .major = 3, .language = UI_LANG_POLISH};
        DeviceSettings s = ArchivedRecord(fill);
        // Word 0 value 3 reads "2", the same minus-one rule as 0x3560, and word 1 produces no row.
        s.m_settings[0] = 3;
        s.m_settings[1] = 9;
        RecordingArchivedList list = FillArchivedList(fill, s);
        ASSERT_EQ(list.rows.size(), 1u);
        EXPECT_EQ(list.rows[0],
                  (RecordingArchivedList::Row{g_textChannelCaption[UI_LANG_POLISH].GetString(), ":", "2"}));
    }
}
