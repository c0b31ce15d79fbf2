/*
 * Tests the archived-settings list: FillArchivedSettingsList rebuilds a RecordingArchivedList from
 * an archived record, depending on product, firmware versions, language and view kind. The
 * ArchivedSettingsRowWriter helpers are also tested on their own: inserting rows, choosing between
 * view kinds, comparing versions and wording values. RecordingArchivedList counts its delete-all,
 * hide and speed-dial calls and stores each row as caption, colon and value text, which is what
 * the tests assert on. ArchivedRecord builds a record for an ArchivedListCase, and
 * FillArchivedList runs the fill for that case in one step.
 */
#include "ArchivedSettingsRecordingList.h"

#include "archiveviews/ArchivedSettingsRowWriter.h"
#include "text/TextArrays.h"
#include "text/TextFunctions.h"
#include "text/UiLanguage.h"

#include <gtest/gtest.h>

#include <climits>

namespace
{
// Builds inputs for product 0x4210 with a default device FirmwareVersion; the writer tests vary
// only the record, the view kind and the language.
ArchivedSettingsInputs Inputs(const DeviceSettings& archived, int kind, int language = UI_LANG_ENGLISH)
{
    return ArchivedSettingsInputs{archived, 0x4210, language, 3, FirmwareVersion{}, kind};
}
} // namespace

TEST(ArchivedSettingsList, EmptiesAListThatHoldsRowsAndLeavesAnEmptyListAlone)
{
    DeviceSettings archived = ArchivedRecord({.productId = 0x4210, .major = 1, .minor = 0});
    ArchivedSettingsInputs inputs{archived, 0x4210, UI_LANG_ENGLISH, 3, FirmwareVersion{}, SUBPAGE_BASIC};

    RecordingArchivedList list;
    FillArchivedSettingsList(inputs, list);
    // The first fill starts from an empty list, so no delete-all is needed.
    EXPECT_EQ(list.deleteAllCalls, 0);
    ASSERT_EQ(list.rows.size(), 4u);

    // A redraw rebuilds the rows instead of adding to them.
    FillArchivedSettingsList(inputs, list);
    EXPECT_EQ(list.deleteAllCalls, 1);
    EXPECT_EQ(list.rows.size(), 4u);

    // Rows of an earlier model are gone when the new model has none.
    inputs.productId = 0x4D10;
    FillArchivedSettingsList(inputs, list);
    // The list is still cleared before the fill finds no rows for the new model.
    EXPECT_EQ(list.deleteAllCalls, 2);
    EXPECT_TRUE(list.rows.empty());
}

TEST(ArchivedSettingsList, ModelsWithoutRowsNeitherAddRowsNorHideTheList)
{
    // These products, including unknown 0x1234 and 0, have no archived rows; for every view they
    // must neither hide the list nor fill speed-dial labels.
    for (int productId : {0x4D10, 0x5070, 0x4D65, 0x5210, 0x1234, 0})
    {
        for (int kind : {SUBPAGE_BASIC, SUBPAGE_SPEED_DIAL, SUBPAGE_SECOND})
        {
            SCOPED_TRACE(testing::Message() << std::hex << productId << " kind " << kind);
            ArchivedListCase c{.productId = productId, .major = 2, .subPageKind = kind};
            RecordingArchivedList list = FillArchivedList(c, ArchivedRecord(c));
            EXPECT_TRUE(list.rows.empty());
            EXPECT_EQ(list.hideCalls, 0);
            EXPECT_EQ(list.speedDialCalls, 0);
        }
    }
}

TEST(ArchivedSettingsList, ViewsOtherThanBasicHideTheListOfAModelWithRows)
{
    // 0x4310 has rows, so every kind other than basic hides the list exactly once, including the
    // unknown kinds 0 and 7, and no speed-dial fill happens.
    for (int kind : {int{SUBPAGE_SPEED_DIAL}, int{SUBPAGE_SECOND}, 0, 7})
    {
        SCOPED_TRACE(kind);
        ArchivedListCase c{.productId = 0x4310, .subPageKind = kind};
        RecordingArchivedList list = FillArchivedList(c, ArchivedRecord(c));
        EXPECT_TRUE(list.rows.empty());
        EXPECT_EQ(list.hideCalls, 1);
        EXPECT_EQ(list.speedDialCalls, 0);
    }
}

TEST(ArchivedSettingsList, ALanguageChangeRewordsEveryCaptionAndValue)
{
    ArchivedListCase c{.productId = 0x4210, .major = 1, .minor = 0};
    DeviceSettings archived = ArchivedRecord(c);
    archived.SetSidetone(1);
    // Row 3 of a 1.0 record for 0x4210 shows 11 minus word 0, so 4 reads as 7 in either language.
    archived.SetOverlaySensitivityWord0(4);
    ArchivedSettingsInputs inputs{archived, c.productId,       UI_LANG_ENGLISH,
                                  3,        FirmwareVersion{}, SUBPAGE_BASIC};

    RecordingArchivedList list;
    FillArchivedSettingsList(inputs, list);
    ASSERT_EQ(list.rows.size(), 4u);
    EXPECT_EQ(list.rows[1], (RecordingArchivedList::Row{"Sidetone", ":", "Enabled"}));

    // The same inputs in German must look up each caption and value word from its array's German
    // entry.
    inputs.uiLanguage = UI_LANG_GERMAN;
    FillArchivedSettingsList(inputs, list);
    ASSERT_EQ(list.rows.size(), 4u);
    EXPECT_EQ(list.rows[0][0], g_textVoxPhoneCaption[UI_LANG_GERMAN].GetString());
    EXPECT_EQ(list.rows[0][2], GetTextDisabled(UI_LANG_GERMAN).GetString());
    EXPECT_EQ(list.rows[1][0], g_textSidetoneCaption[UI_LANG_GERMAN].GetString());
    EXPECT_EQ(list.rows[1][2], GetTextEnabled(UI_LANG_GERMAN).GetString());
    EXPECT_NE(list.rows[1][2], "Enabled");
    // Numbers read the same in every language.
    EXPECT_EQ(list.rows[3][2], "7");
}

TEST(ArchivedSettingsRowWriter, InsertsEveryRowWithAColonAheadOfTheRowsAlreadyThere)
{
    DeviceSettings archived;
    ArchivedSettingsInputs inputs = Inputs(archived, SUBPAGE_BASIC);
    RecordingArchivedList list;
    ArchivedSettingsRowWriter w(inputs, list);

    // AddRows inserts each batch ahead of the rows already listed while keeping the batch's own
    // order, so the second batch ends up above "a".
    w.AddRows({{g_textSidetoneCaption, CString("a")}});
    w.AddRows({
        {g_textVoxPhoneCaption, CString("b")},
        ArchivedSettingsRow::Unfilled(),
        {g_textVolumeCaption, CString("c")},
    });

    ASSERT_EQ(list.rows.size(), 4u);
    EXPECT_EQ(list.rows[0], (RecordingArchivedList::Row{"VOX Phone", ":", "b"}));
    // An Unfilled row still gets the colon, with empty caption and value.
    EXPECT_EQ(list.rows[1], (RecordingArchivedList::Row{"", ":", ""}));
    EXPECT_EQ(list.rows[2], (RecordingArchivedList::Row{"Volume", ":", "c"}));
    EXPECT_EQ(list.rows[3], (RecordingArchivedList::Row{"Sidetone", ":", "a"}));
}

TEST(ArchivedSettingsRowWriter, SpeedDialViewFillsTheLabelsInsteadOfHidingWhereAskedTo)
{
    DeviceSettings archived;
    struct Case
    {
        int kind;
        bool basic;
        int hides;
        int speedDials;
    };
    // BasicViewOrSpeedDial returns true only for the basic view; for speed dial it fills the
    // speed-dial labels once, and for the second view it hides the list once.
    for (const Case& c : {Case{SUBPAGE_BASIC, true, 0, 0}, Case{SUBPAGE_SPEED_DIAL, false, 0, 1},
                          Case{SUBPAGE_SECOND, false, 1, 0}})
    {
        SCOPED_TRACE(c.kind);
        ArchivedSettingsInputs inputs = Inputs(archived, c.kind);
        RecordingArchivedList list;
        ArchivedSettingsRowWriter w(inputs, list);
        EXPECT_EQ(w.BasicViewOrSpeedDial(), c.basic);
        EXPECT_EQ(list.hideCalls, c.hides);
        EXPECT_EQ(list.speedDialCalls, c.speedDials);
    }
}

TEST(ArchivedSettingsRowWriter, ComparesMajorAndMinorAsNumbersIgnoringTheReleaseType)
{
    DeviceSettings archived;
    // Archived 1.10 and device 2.0 are both candidates; major and minor compare as numbers, so
    // minor 10 ranks above 9.
    archived.m_firmwareVersion = FirmwareVersion{1, 10, RELEASE_TYPE_CANDIDATE, 3};
    ArchivedSettingsInputs inputs = Inputs(archived, SUBPAGE_BASIC);
    inputs.deviceFirmwareVersion = FirmwareVersion{2, 0, RELEASE_TYPE_CANDIDATE, 1};
    RecordingArchivedList list;
    ArchivedSettingsRowWriter w(inputs, list);

    // ArchivedOlderThan(a, b) is true when the archived major.minor is below a.b: 1.10 is not
    // below 1.9 or 1.10, but is below 1.11 and 2.0.
    EXPECT_FALSE(w.ArchivedOlderThan(1, 9));
    EXPECT_FALSE(w.ArchivedOlderThan(1, 10));
    EXPECT_TRUE(w.ArchivedOlderThan(1, 11));
    EXPECT_TRUE(w.ArchivedOlderThan(2, 0));
    // The device's 2.0 is below 2.1 but not below 2.0 or 1.12.
    EXPECT_FALSE(w.DeviceOlderThan(2, 0));
    EXPECT_TRUE(w.DeviceOlderThan(2, 1));
    EXPECT_FALSE(w.DeviceOlderThan(1, 12));
}

TEST(ArchivedSettingsRowWriter, WordsValuesInTheLanguageAndShowsNothingOutsideAnArray)
{
    DeviceSettings archived;
    ArchivedSettingsInputs inputs = Inputs(archived, SUBPAGE_BASIC, UI_LANG_FRENCH);
    RecordingArchivedList list;
    ArchivedSettingsRowWriter w(inputs, list);

    // Item reads entry index of the language's block of ten options at language * 10 + index; 10
    // and -1 fall outside the block and give an empty CString.
    EXPECT_EQ(w.Item(g_textLevelOptions, 9), g_textLevelOptions[UI_LANG_FRENCH * 10 + 9]);
    EXPECT_EQ(w.Item(g_textLevelOptions, 10), CString());
    EXPECT_EQ(w.Item(g_textLevelOptions, -1), CString());
    // Language names come in blocks of 24 per UI language; 11 and -3 fall back to the block's
    // first name.
    EXPECT_EQ(w.LanguageName(10), g_textVoicePromptLanguageNames[UI_LANG_FRENCH * 24 + 10]);
    EXPECT_EQ(w.LanguageName(11), g_textVoicePromptLanguageNames[UI_LANG_FRENCH * 24]);
    EXPECT_EQ(w.LanguageName(-3), g_textVoicePromptLanguageNames[UI_LANG_FRENCH * 24]);
    EXPECT_EQ(w.Number(-1), CString("-1"));
    // Disable and Disabled are separate words, not one text reused.
    EXPECT_NE(w.Disable(), w.Disabled());

    // A language index outside 0..12 words everything in English.
    ArchivedSettingsInputs badLanguage = Inputs(archived, SUBPAGE_BASIC, 13);
    ArchivedSettingsRowWriter english(badLanguage, list);
    EXPECT_EQ(english.Text(g_textSidetoneCaption), CString("Sidetone"));
    EXPECT_EQ(english.OffOrLevel(2), CString("Medium"));
    EXPECT_EQ(english.Enabled(), CString("Enabled"));
}

// An archive may hold any int in a word: the smallest and largest show as
// exact numbers or as no text, never through an overflowing sum.
TEST(ArchivedSettingsList, WordsAtTheEndsOfTheIntRangeShowWithoutOverflow)
{
    struct Case
    {
        int productId;
        int minor;  // of an archived 1.x
        int word;   // the settings word set to the extreme
        int value;  // INT_MIN or INT_MAX
        size_t row; // the row that shows it
        const char* text;
    };
    // 11 - INT_MIN is 2147483659 and 11 - INT_MAX is -2147483636, both beyond int, as is INT_MIN -
    // 1 = -2147483649. INT_MAX - 1 fits in an int but lies outside the level array, so its row
    // shows no text either.
    const Case cases[] = {
        // 11 minus word 0
        {0x4210, 0, 0, INT_MIN, 3, "2147483659"},
        {0x4210, 0, 0, INT_MAX, 3, "-2147483636"},
        // word 0 minus 1, and word 1 minus 8 as a volume step
        {0x3560, 1, 0, INT_MIN, 0, "-2147483649"},
        {0x3560, 1, 1, INT_MIN, 1, "3"},
        {0x3560, 1, 1, INT_MIN + 3, 1, "3"},
        // word 14 minus 1 as a level index
        {0x5424, 1, 14, INT_MIN, 8, ""},
        {0x5410, 0, 14, INT_MIN, 4, ""},
        {0x6400, 1, 14, INT_MIN, 7, ""},
        {0x5424, 1, 14, INT_MAX, 8, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message()
                     << std::hex << c.productId << std::dec << " word " << c.word << " = " << c.value);
        ArchivedListCase fill{.productId = c.productId, .major = 1, .minor = c.minor};
        DeviceSettings s = ArchivedRecord(fill);
        // Only the one word is overwritten; ArchivedRecord has already filled the rest.
        s.m_settings[c.word] = c.value;
        RecordingArchivedList list = FillArchivedList(fill, s);
        // Asserting the row count first keeps the next line from indexing past the rows.
        ASSERT_GT(list.rows.size(), c.row);
        EXPECT_EQ(list.rows[c.row][2], c.text);
    }
}

// Rows whose value comes from a settings word the archive did not hold are
// left out; the others keep their order.
TEST(ArchivedSettingsList, RowsOfWordsTheArchiveDidNotHoldAreLeftOut)
{
    struct Case
    {
        int productId;
        int major;
        int minor;
        std::vector<const TextArray*> leftOut;
    };
    // One product can lose different rows at different versions: 0x5510 loses none at 1.9, four at
    // 2.0 and six at 3.0.
    const Case cases[] = {
        {0x5510, 1, 9, {}},
        {0x5510,
         2,
         0,
         {&g_textVideoModeCaption, &g_textVideoTaggingIntervalCaption, &g_textLoopRecordingIntervalCaption,
          &g_textVideoMicrophoneGainCaption}},
        {0x5510,
         3,
         0,
         {&g_textRirurivuCaption, &g_textAudioSourcePriorityCaption, &g_textVideoModeCaption,
          &g_textVideoTaggingIntervalCaption, &g_textLoopRecordingIntervalCaption,
          &g_textVideoMicrophoneGainCaption}},
        {0x3142, 1, 0, {&g_textFmRadioFeatureCaption, &g_textSmartphoneConnectionCaption}},
        {0x6038, 1, 0, {&g_textSmartNaviSystemCaption}},
        {0x6028, 1, 0, {&g_textRirurivuPlainCaption, &g_textSmartNaviSystemCaption, &g_textAutoOnOffCaption}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message()
                     << std::hex << c.productId << std::dec << " v" << c.major << "." << c.minor);
        // everyWord treats every settings word as held, and written holds only the words from
        // GetWrittenArchiveWords; both fills read the same record values.
        ArchivedListCase everyWord{.productId = c.productId, .major = c.major, .minor = c.minor};
        ArchivedListCase written = everyWord;
        written.archivedWords = GetWrittenArchiveWords();
        const DeviceSettings archived = ArchivedRecord(everyWord);
        const std::vector<std::string> all = RowsAsText(FillArchivedList(everyWord, archived));
        const std::vector<std::string> shown = RowsAsText(FillArchivedList(written, archived));

        std::vector<std::string> expected;
        for (const std::string& row : all)
        {
            // A row counts as dropped when its text starts with the caption's first entry followed
            // by " : "; rfind at position 0 is a prefix test.
            const bool dropped =
                std::any_of(c.leftOut.begin(), c.leftOut.end(),
                            [&](const TextArray* caption)
                            { return row.rfind(std::string((*caption)[0].GetString()) + " : ", 0) == 0; });
            if (!dropped)
                expected.push_back(row);
        }
        // Each listed caption must match exactly one row of the full fill, otherwise the counts
        // differ.
        EXPECT_EQ(all.size() - expected.size(), c.leftOut.size());
        // The rows that remain must appear in the same order as in the full fill.
        EXPECT_EQ(shown, expected);
    }
}
