// Help boxes of the settings grid: a click on a row's help button shows the
// text of that row's setting for the product, firmware and variant, in a box
// of the text's size with one OK button; the EDR box offers a mail to
// technical support; rows without an entry show nothing.
#include "gridrules/GridHelpBoxesTable.h"
#include "model/DeviceSettings.h"
#include "model/ProductTables.h"
#include "platform/core/ShellOpen.h"
#include "tests/gridrules/GridClickRulesTestRig.h"
#include "text/HelpTexts.h"
#include "text/TextArrays.h"
#include "text/TextFunctions.h"

#include <set>

using GridHelpBoxesTest = GridClickRulesTest;

// In each language, row 2 of 0x4210 1.0 in mode 1 fills its text with two captions. The box is 520
// by 260 with only an OK button.
TEST_F(GridHelpBoxesTest, RirurivuRowOfModel4210ShowsItsTextFilledWithTheCaptions)
{
    for (int language : {int(UI_LANG_ENGLISH), int(UI_LANG_GERMAN), int(UI_LANG_JAPANESE)})
    {
        SCOPED_TRACE(language);
        boxes.clear();
        // Device runs inside the loop, so each language starts from a cleared working record.
        Device(0x4210, 1, 0);
        device.deviceMode = 1;
        device.uiLanguage = language;
        Build();
        Click(2, 0);
        ASSERT_EQ(boxes.size(), 1u);
        CString expected =
            CString::Formatted(GetHelpTextRirurivuBackgroundAudio(language), g_textRirurivuCaption[language],
                               g_textFmRadioCaption[language]);
        EXPECT_EQ(boxes[0].text, std::string(expected));
        // A '%' left in the text would mean a placeholder went unfilled.
        EXPECT_EQ(boxes[0].text.find('%'), std::string::npos);
        EXPECT_EQ(boxes[0].width, 520);
        EXPECT_EQ(boxes[0].height, 260);
        EXPECT_EQ(boxes[0].okCaption, std::string(GetTextOk(language)));
        EXPECT_FALSE(boxes[0].hasCancel);
        if (language == UI_LANG_ENGLISH)
        {
            EXPECT_NE(boxes[0].text.find(std::string(g_textRirurivuCaption[language])), std::string::npos);
            EXPECT_NE(boxes[0].text.find(std::string(g_textFmRadioCaption[language])), std::string::npos);
        }
    }
    // Checked once after all three languages, so no help click in any of them asked for a refresh.
    EXPECT_EQ(refreshes, 0) << "a help box refreshes nothing";
}

// Row 3 of 0x5520 shows a different text and height by firmware: 1.0 shows VOX at 180, 1.1 and
// 1.10 show HD intercom at 160, and 2.0 shows the music text at 280. So 1.10 falls in the same
// range as 1.1, below 2.0.
TEST_F(GridHelpBoxesTest, TheSameRowShowsTheTextOfTheFirmwaresLayout)
{
    struct Case
    {
        int major, minor;
        CString text;
        int height;
    };
    const Case cases[] = {
        {1, 0, GetHelpTextVoxSensitivityPhoneIntercom(UI_LANG_ENGLISH), 180},
        {1, 1, CString::Formatted(GetHelpTextHdIntercom(UI_LANG_ENGLISH), g_textHdIntercomCaption[0]), 160},
        {1, 10, CString::Formatted(GetHelpTextHdIntercom(UI_LANG_ENGLISH), g_textHdIntercomCaption[0]), 160},
        {2, 0, GetHelpTextRirurivuMusicRadioGps(UI_LANG_ENGLISH), 280},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.major << "." << c.minor);
        boxes.clear();
        Device(0x5520, c.major, c.minor);
        Build();
        Click(3, 0);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, std::string(c.text));
        EXPECT_EQ(boxes[0].height, c.height);
    }
}

// The rows come from PlainRows, not the builder, so the text depends only on the device the
// callback reads at click time. The last box's text is filled with the product's display name.
TEST_F(GridHelpBoxesTest, ModelAndVariantChooseTheTextAndTheDisplayNameFillsMotionSensor)
{
    PlainRows(6);
    Device(0x5622, 2, 0);
    Click(4, 0);
    Device(0x5624, 2, 0);
    Click(4, 0);
    Device(0x4210, 1, 1);
    device.deviceMode = 1;
    Click(2, 0);
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].text, std::string(GetHelpTextRirurivuMusicRadioGps(UI_LANG_ENGLISH)));
    EXPECT_EQ(boxes[1].text, std::string(GetHelpTextAudioSourcePriority(UI_LANG_ENGLISH)));
    CString name;
    EXPECT_EQ(boxes[2].text,
              std::string(CString::Formatted(GetHelpTextMotionSensorSensitivity(UI_LANG_ENGLISH),
                                             GetProductName(name, 0x4210, FALSE))));
    // GetProductName fills name, and a non-empty name shows the compared text really holds a
    // product name.
    EXPECT_FALSE(name.IsEmpty());
    EXPECT_EQ(boxes[2].height, 170);
}

// The speaker nibble of the working record chooses the text, and it is read at click time.
// Changing working without a Build switches boxes 2 and 3 to the music equalizer and
// boost-with-equalizer texts.
TEST_F(GridHelpBoxesTest, TheSpeakersChoiceOfTheWorkingRecordChoosesTheEqualizerText)
{
    Device(0x3132, 1, 4);
    device.variantLevel = 8;
    PlainRows(20);
    Click(3, 0);
    Click(4, 0);
    // Sets the low nibble of word 4 to 9 and keeps the other bits. For example, 0x1238 becomes
    // 0x1239.
    working.m_settings[4] = (working.m_settings[4] & ~0xF) | 9; // the other speaker, not saved
    Click(3, 0);
    Click(4, 0);
    device.firmware = FirmwareVersion{1, 3, 0, 0};
    working.m_settings[4] &= ~0xF;
    // At firmware 1.3 with the nibble cleared, row 4 still shows the boost-with-equalizer text, as
    // the message below states.
    Click(4, 0);
    ASSERT_EQ(boxes.size(), 5u);
    EXPECT_EQ(boxes[0].text, std::string(GetHelpTextAudioEqualizerBasic(UI_LANG_ENGLISH)));
    EXPECT_EQ(boxes[0].height, 310);
    EXPECT_EQ(boxes[1].text, std::string(GetHelpTextAudioBoostShort(UI_LANG_ENGLISH)));
    EXPECT_EQ(boxes[2].text, std::string(GetHelpTextAudioEqualizerMusicPresets(UI_LANG_ENGLISH)));
    EXPECT_EQ(boxes[2].height, 310);
    EXPECT_EQ(boxes[3].text, std::string(GetHelpTextAudioBoostWithEqualizer(UI_LANG_ENGLISH)));
    EXPECT_EQ(boxes[3].height, 150);
    EXPECT_EQ(boxes[4].text, std::string(GetHelpTextAudioBoostWithEqualizer(UI_LANG_ENGLISH)))
        << "below 1.4 the Audio Boost text names the equalizer whatever the speaker";
}

TEST_F(GridHelpBoxesTest, RowsWithoutAnEntryShowNothingOrRefresh)
{
    Device(0x5520, 1, 0);
    Build();
    // Row 8 lies past the last row of this layout, so the click lands where there is no item.
    Click(8, 0); // below the layout's last row, where no item is
    Click(1, 1); // the caption column
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(refreshes, 0);

    Device(0x5510, 1, 9);
    Build();
    // This row's entry only refreshes other rows, so it shows no box and raises the refresh count
    // to 1.
    Click(13, 0); // a recording source under Speaker Sound Recording
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(refreshes, 1);
    Click(17, 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].height, 200);
    Click(8, 0);
    ASSERT_EQ(boxes.size(), 2u);
    // The video mode text is taken with -1 as its first argument.
    EXPECT_EQ(boxes[1].text, std::string(GetHelpTextVideoMode(-1, UI_LANG_ENGLISH)));
    EXPECT_EQ(boxes[1].height, 190);

    Device(0x3560, 1, 0);
    Build();
    Click(0, 0);
    Device(0x3212, 1, 0);
    device.variantLevel = 16;
    Build();
    Click(0, 0);
    // Neither product adds a box or a refresh, so the counts stay at 2 boxes and 1 refresh.
    EXPECT_EQ(boxes.size(), 2u) << "no entry for the product, no case for level 16";
    EXPECT_EQ(refreshes, 1);
}

// Each of the two products is clicked with OK, Cancel and Esc, giving six boxes. The shell opener
// is replaced by a recorder, so a mail only adds its target to opened.
TEST_F(GridHelpBoxesTest, EdrBoxSendsAMailThroughItsCancelPathOnly)
{
    std::vector<std::string> opened;
    SetShellOpenerForTesting(
        [&](const CString& target)
        {
            opened.emplace_back(target);
            return TRUE;
        });
    // Device leaves uiLanguage alone, so French holds for both products.
    device.uiLanguage = UI_LANG_FRENCH;
    for (int product : {0x4D16, 0x4D76})
    {
        Device(product, 1, 0);
        PlainRows(5);
        const int row = product == 0x4D76 ? 2 : 1;
        for (int how : {IDOK, IDCANCEL, 0})
        {
            answer = how;
            Click(row, 0);
        }
    }
    // Put back before the assertions, so a failing check cannot leave the recorder installed.
    SetShellOpenerForTesting(nullptr);
    ASSERT_EQ(boxes.size(), 6u);
    for (const Box& box : boxes)
    {
        EXPECT_EQ(box.text, std::string(GetHelpTextEnhancedDataRate(UI_LANG_FRENCH)));
        EXPECT_EQ(box.width, 510);
        EXPECT_EQ(box.height, 200);
        EXPECT_EQ(box.okCaption, std::string(GetTextOk(UI_LANG_FRENCH)));
        EXPECT_TRUE(box.hasCancel);
        EXPECT_EQ(box.cancelCaption, std::string(GetTextSendEmail(UI_LANG_FRENCH)));
    }
    const std::string mail = "mailto:" + std::string(GetTechnicalSupportEmailAddress());
    // Four mails, two per product: Cancel, whose caption is Send Email, and Esc open one, while OK
    // opens none.
    EXPECT_EQ(opened, (std::vector<std::string>{mail, mail, mail, mail})) << "SEND Email and Esc, not OK";
}

// Checks the help table: no product id in two groups, no group without cases, and within a case no
// row listed twice, not counting refresh entries.
TEST(GridHelpBoxesTable, EveryProductIsNamedOnceAndEveryCaseListsEachRowOnce)
{
    std::set<int> products;
    for (const HelpGroup& group : GetHelpGroups())
    {
        EXPECT_FALSE(group.cases.empty());
        for (int id : group.productIds)
            EXPECT_TRUE(products.insert(id).second) << std::hex << id;
        for (const HelpCase& helpCase : group.cases)
        {
            std::set<int> rows;
            for (const HelpEntry& entry : helpCase.entries)
            {
                if (entry.kind != HelpEntryKind::RefreshOtherRows)
                {
                    EXPECT_TRUE(rows.insert(entry.row).second) << std::hex << group.productIds[0];
                }
            }
            // The highest row must equal the count minus 1, so rows run from 0 with no gap. 0x5510
            // alone may skip four rows: for example, 14 distinct rows with 17 the highest. An
            // empty case gives -1 on both sides.
            EXPECT_EQ(rows.empty() ? -1 : *rows.rbegin(),
                      int(rows.size()) - 1 + (group.productIds[0] == 0x5510 ? 4 : 0))
                << "rows from 0 without a gap, " << std::hex << group.productIds[0];
        }
    }
    EXPECT_GT(products.size(), 200u);
}
