// Picks for 0x321D, 0x4210, the intercom families, the radios and the 0x3110
// family on grids built for the same product and firmware.
#include "grid/CCellCheckBox.h"
#include "grid/CCellComboBox.h"
#include "tests/gridrules/GridPickRulesTestRig.h"

namespace
{
// The two preset lists an equalizer cell can offer; tests compare a row's options against them.
const std::vector<std::string> kFirstSet = {"Off", "Balance", "Bass Boost", "Mid Boost", "Treble Boost"};
const std::vector<std::string> kMusicSet = {"Music Balance", "Music Enhanced", "Voice", "Bass Boost",
                                            "Treble Boost"};
} // namespace

using GridPickChain1Test = GridPickTest;

// Row 0 of 0x321D writes the low nibble of word 3. Items 0 to 8 store as-is, and items 9 and 10
// store 11 and 12, skipping 9 and 10.
TEST_F(GridPickChain1Test, HeadsetLanguageOf321DStoresTheLastTwoChoicesAsCodes11And12)
{
    Device(0x321D, 1, 0);
    Build();
    ASSERT_EQ(Captions().at(9), "VOX Sensitivity");
    const int expected[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 11, 12};
    for (int line = 0; line <= 10; ++line)
    {
        SCOPED_TRACE(line);
        Pick(0, line);
        EXPECT_EQ(Word(3) & 0xF, expected[line]);
    }
    Pick(1, 4);
    // Row 1 writes bits 11 to 14 of word 3, so item 4 reads back as 4 there.
    EXPECT_EQ((Word(3) >> 11) & 0xF, 4);
    Pick(9, 2);
    EXPECT_EQ(Word(1) & 0x7, 3) << "VOX Sensitivity stores sel + 1";
}

// On 0x4210 2.5 in mode 1, the Speakers row only toggles which row is disabled: type 1 disables
// Audio Boost and type 0 disables the equalizer. The cells and the boost value stay as they were.
TEST_F(GridPickChain1Test, SpeakersOf4210InMode1SwitchBetweenAudioBoostAndEqualizer)
{
    Device(0x4210, 2, 5);
    inputs.deviceMode = 1;
    Build();
    std::vector<std::string> captions = Captions();
    ASSERT_EQ(captions.at(12), "Audio Boost");
    ASSERT_EQ(captions.at(13), "Speakers");
    ASSERT_EQ(captions.at(14), "Audio Equalizer");
    CCellCtrl* boost = dialog.m_grid.GetCell(12, 2);
    CCellCtrl* equalizer = dialog.m_grid.GetCell(14, 2);
    const std::string boostValue = Rows()[12].value;

    auto boostAndEqualizerDisabled = [this]
    {
        std::vector<BuiltRow> rows = Rows();
        return std::make_pair(rows[12].disabled, rows[14].disabled);
    };
    Pick(13, 1);
    EXPECT_EQ(working.GetSpeakerTypeWord4Bits10To11(), 1);
    EXPECT_EQ(boostAndEqualizerDisabled(), std::make_pair(true, false));
    Pick(13, 0);
    EXPECT_EQ(working.GetSpeakerTypeWord4Bits10To11(), 0);
    EXPECT_EQ(boostAndEqualizerDisabled(), std::make_pair(false, true));

    EXPECT_EQ(dialog.m_grid.GetCell(12, 2), boost) << "no cell is replaced";
    EXPECT_EQ(dialog.m_grid.GetCell(14, 2), equalizer);
    EXPECT_EQ(Rows()[12].value, boostValue);
    Pick(14, 3);
    // The equalizer preset goes to bits 12 to 14 of word 4.
    EXPECT_EQ(working.GetAudioEqualizerWord4Bits12To14(), 3);
}

// For each firmware and pair of variants, the table gives the rows of Motion Sensor Sensitivity
// and Audio Equalizer. Release type 1 number 4 of 2.0 still counts as older than 2.0.3, while type
// 2 number 3 moves both rows.
TEST_F(GridPickChain1Test, RowsOf4210InOtherModesFollowTheFirmwareAndVariants)
{
    struct Case
    {
        int major, minor, releaseType, number, variantA, variantB;
        int motionRow;    // -1: no Motion Sensor Sensitivity entry
        int equalizerRow; // -1: none
    };
    const Case cases[] = {
        {1, 5, 0, 0, 0, 0, 5, -1},  {2, 0, 1, 4, 0, 0, 5, -1}, // release candidate of 2.0: older than 2.0.3
        {2, 0, 2, 2, 0, 0, 5, -1},  {2, 0, 2, 3, 0, 0, 4, 14},  {2, 2, 0, 0, 4, 5, 4, 13},
        {2, 2, 0, 0, 4, 6, -1, 12}, {2, 2, 0, 0, 3, 6, -1, 13}, {2, 3, 0, 0, 3, 5, 4, 14},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message()
                     << c.major << "." << c.minor << " type " << c.releaseType << " number " << c.number
                     << " variants " << c.variantA << "," << c.variantB);
        working = DeviceSettings();
        Device(0x4210, c.major, c.minor, c.releaseType, c.number);
        inputs.variantA = c.variantA;
        inputs.variantB = c.variantB;
        Build();
        Pick(1, 0);
        // Stores 10 minus the item: item 0 gives 10 and item 9 gives 1.
        EXPECT_EQ(Word(0), 10) << "Intercom-Varoduv Sensitivity stores 10 - sel";
        Pick(1, 9);
        EXPECT_EQ(Word(0), 1);
        for (int row = 2; row < dialog.m_grid.GetItemCount(); ++row)
        {
            if (Rows()[row].kind != "combo")
                continue;
            // The record is copied before each pick, so the unchanged check covers only that one
            // row's pick.
            const DeviceSettings before = working;
            Pick(row, 1);
            if (row == c.motionRow)
                EXPECT_EQ(Word(3), 2) << "Motion Sensor Sensitivity stores sel + 1";
            else if (row == c.equalizerRow)
                EXPECT_EQ(working.GetAudioEqualizerWord4Bits12To14(), 1);
            else if (Captions()[row] == "Smart Volume Control")
                EXPECT_EQ(working.GetSmartVolumeControlWord2Bits1To4(), 1);
            else
                EXPECT_FALSE(working.DiffersFrom(before, FALSE)) << "row " << row << " " << Captions()[row];
        }
    }
}

// The radios store an offset from the pick. On 0x3560 the channel stores item + 1 (0 gives 1), and
// rows 1 and 2 store item + 8 (0 gives 8, 3 gives 11). On 0x3540, item 8 gives 9.
TEST_F(GridPickChain1Test, ChannelVolumeAndMicrophoneOfTheRadiosAreOffsetFromThePick)
{
    Device(0x3560, 1, 4, 2, 3);
    Build();
    Pick(0, 0);
    EXPECT_EQ(Word(0), 1);
    Pick(1, 0);
    EXPECT_EQ(Word(1), 8);
    Pick(2, 3);
    EXPECT_EQ(Word(2), 11);

    working = DeviceSettings();
    Device(0x3540, 1, 0);
    Build();
    Pick(0, 8);
    EXPECT_EQ(Word(0), 9);
}

// On 0x3112 3.3, a Speakers pick makes a new equalizer cell and keeps preset 2. Type 1 gives the
// music list, and types 2 and 0 give the first list. Types 1 and 2 also set 0x0400 in word 0 and
// show a checked, disabled Audio Boost.
TEST_F(GridPickChain1Test, Speakers3112From33ReplaceTheEqualizerAndLockAudioBoost)
{
    Device(0x3112, 3, 3);
    working.SetAudioEqualizerWord3Bits11To13(2);
    Build();
    std::vector<std::string> captions = Captions();
    ASSERT_EQ(captions.at(14), "Audio Boost");
    ASSERT_EQ(captions.at(15), "Speakers");
    ASSERT_EQ(captions.at(16), "Audio Equalizer");
    CConfigListCtrl& grid = dialog.m_grid;

    struct Case
    {
        int type;
        const std::vector<std::string>* presets;
    };
    for (Case c : {Case{1, &kMusicSet}, Case{2, &kFirstSet}, Case{0, &kFirstSet}})
    {
        SCOPED_TRACE(c.type);
        // Clears word 0 each round so the 0x0400 check sees only this round's write.
        working.m_settings[0] = 0;
        CCellCtrl* oldEqualizer = grid.GetCell(16, 2);
        Pick(15, c.type);
        EXPECT_EQ(working.GetSpeakerTypeWord3Bits14To15(), c.type);
        std::vector<BuiltRow> rows = Rows();
        EXPECT_NE(grid.GetCell(16, 2), oldEqualizer) << "the equalizer cell is made anew";
        EXPECT_EQ(rows[16].caption, "Audio Equalizer");
        EXPECT_EQ(rows[16].options, *c.presets);
        EXPECT_EQ(rows[16].selection, 2);
        EXPECT_EQ(rows[16].value, (*c.presets)[2]);
        if (c.type == 0)
        {
            // Type 0 leaves word 0 at 0 and disables only the equalizer row.
            EXPECT_EQ(Word(0), 0) << "the Audio Boost bit is left alone";
            EXPECT_EQ(DisabledRows(), std::vector<int>({16}));
            continue;
        }
        EXPECT_EQ(Word(0), 0x0400);
        EXPECT_EQ(rows[14].caption, "Audio Boost");
        EXPECT_EQ(rows[14].kind, "check");
        EXPECT_EQ(rows[14].value, "1");
        EXPECT_EQ(rows[14].enableCaption, "Enable");
        EXPECT_EQ(rows[14].disableCaption, "Disable");
        EXPECT_EQ(DisabledRows(), std::vector<int>({14}));
    }
}

// A close reruns the Speakers rule from the record. The type stays 1, the boost cell is made anew,
// and the stored preset 7, past the five items, selects item 0.
TEST_F(GridPickChain1Test, ACloseOnSpeakers3112ReplacesTheCellsAgainFromTheRecord)
{
    Device(0x3112, 3, 3);
    working.SetSpeakerTypeWord3Bits14To15(1);
    working.SetAudioEqualizerWord3Bits11To13(7); // read as 0
    Build();
    CCellCtrl* boost = dialog.m_grid.GetCell(14, 2);
    Close(15);
    EXPECT_EQ(working.GetSpeakerTypeWord3Bits14To15(), 1);
    EXPECT_NE(dialog.m_grid.GetCell(14, 2), boost);
    EXPECT_EQ(Rows()[16].options, kMusicSet);
    EXPECT_EQ(Rows()[16].selection, 0);
}

// Between 3.1 and 3.3 the equalizer pick only writes its bits; the cell and the disabled rows stay
// the same.
TEST_F(GridPickChain1Test, Equalizer3112Between31And33OnlyStoresThePreset)
{
    Device(0x3112, 3, 2);
    Build();
    ASSERT_EQ(Captions().at(16), "Audio Equalizer");
    CCellCtrl* equalizer = dialog.m_grid.GetCell(16, 2);
    const std::vector<int> disabled = DisabledRows();
    Pick(16, 4);
    EXPECT_EQ(working.GetAudioEqualizerWord3Bits11To13(), 4);
    EXPECT_EQ(dialog.m_grid.GetCell(16, 2), equalizer);
    EXPECT_EQ(DisabledRows(), disabled);
}

// The rows move with product, firmware and variant. The stored values do not: VOX stores item + 1
// (4 gives 5), Smart Volume stores the item (3), and the overlay stores item + 1 (1 gives 2).
TEST_F(GridPickChain1Test, The3110FamilyStoresVoxSmartVolumeAndOverlayLevels)
{
    struct Case
    {
        int product, major, minor, variantA;
        int vox, smartVolume, overlay, equalizer; // rows; -1 none
    };
    const Case cases[] = {
        {0x3110, 1, 0, 0, 10, 11, 13, -1}, {0x3110, 2, 0, 0, 11, 12, 14, -1},
        {0x3110, 2, 1, 0, 12, 13, 15, -1}, {0x3110, 3, 0, 0, 11, 12, 14, -1},
        {0x3110, 3, 1, 4, 9, 10, 12, 16},  {0x3110, 3, 1, 0, 10, 11, 13, 17},
        {0x3146, 1, 0, 0, 10, 11, 13, 17}, {0x3140, 1, 0, 0, 11, 12, 14, -1},
        {0x3112, 1, 0, 0, 10, 11, 13, -1}, {0x3112, 2, 0, 0, 11, 12, 14, -1},
        {0x3112, 3, 0, 0, 10, 11, 13, -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << std::hex << c.product << std::dec << " " << c.major << "."
                                        << c.minor << " variant " << c.variantA);
        working = DeviceSettings();
        Device(c.product, c.major, c.minor);
        inputs.variantA = c.variantA;
        Build();
        std::vector<std::string> captions = Captions();
        ASSERT_EQ(captions.at(c.vox), "VOX Sensitivity");
        ASSERT_EQ(captions.at(c.smartVolume), "Smart Volume Control");
        ASSERT_EQ(captions.at(c.overlay), "Intercom-Varoduv Sensitivity");
        Pick(c.vox, 4);
        Pick(c.smartVolume, 3);
        Pick(c.overlay, 1);
        EXPECT_EQ(working.GetVoxSensitivityWord1Bits0To2(), 5);
        EXPECT_EQ(working.GetSmartVolumeControlWord1Bits3To5(), 3);
        EXPECT_EQ(working.GetOverlaySensitivityWord1Bits7To9(), 2);
        if (c.equalizer >= 0)
        {
            ASSERT_EQ(captions.at(c.equalizer), "Audio Equalizer");
            Pick(c.equalizer, 3);
            EXPECT_EQ(working.GetAudioEqualizerWord3Bits11To13(), 3);
        }
    }
}
