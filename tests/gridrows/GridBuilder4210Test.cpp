// Product 0x4210: nine row sets by device mode, firmware version and variants,
// with the rules that tie rows to Rirurivu, the speakers and the accessory.
#include "tests/gridrows/GridBuilderTestRig.h"

#include <map>

using GridBuilder4210Test = GridBuilderTest;

namespace
{
// clang-format off
const std::map<char, std::vector<std::string>> kSets = {
    {'A', {"VOX Phone", "Sidetone", "Rirurivu™", "Intercom-Varoduv Sensitivity"}},
    {'B', {"VOX Phone", "Sidetone", "Motion Sensor Sensitivity", "Rirurivu™", "Intercom-Varoduv Sensitivity",
           "Navigation App Support"}},
    {'C', {"Rirurivu™", "Intercom-Varoduv Sensitivity", "Navigation App Support", "Audio Boost",
           "Motion Sensor Sensitivity", "VOX Phone", "HD Intercom", "Eight-way Intercom", "Voice Prompt", "Sidetone",
           "Zarerozo™"}},
    {'D', {"Rirurivu™", "Intercom-Varoduv Sensitivity", "Navigation App Support", "Audio Boost",
           "Smart Volume Control", "Motion Sensor Sensitivity", "VOX Phone", "HD Intercom", "Eight-way Intercom",
           "Voice Prompt", "FM Station Guide", "Sidetone", "Zarerozo™"}},
    {'E', {"Rirurivu™", "Intercom-Varoduv Sensitivity", "Navigation App Support", "Smart Volume Control",
           "Motion Sensor Sensitivity", "VOX Phone", "HD Intercom", "Eight-way Intercom", "Voice Prompt",
           "FM Station Guide", "Sidetone", "Zarerozo™", "Audio Boost", "Speakers", "Audio Equalizer"}},
    {'F', {"Rirurivu™", "Intercom-Varoduv Sensitivity", "Navigation App Support", "Smart Volume Control",
           "Motion Sensor Sensitivity", "VOX Phone", "HD Intercom", "Eight-way Intercom", "Voice Prompt",
           "FM Station Guide", "Sidetone", "Zarerozo™", "Audio Boost", "HD Speaker Accessory", "Audio Equalizer"}},
    {'G', {"Rirurivu™", "Intercom-Varoduv Sensitivity", "Navigation App Support", "Smart Volume Control",
           "Motion Sensor Sensitivity", "VOX Phone", "HD Intercom", "Eight-way Intercom", "Voice Prompt", "Sidetone",
           "Zarerozo™", "Audio Boost", "HD Speaker Accessory", "Audio Equalizer"}},
    {'H', {"Rirurivu™", "Intercom-Varoduv Sensitivity", "Navigation App Support", "Smart Volume Control",
           "VOX Phone", "HD Intercom", "Eight-way Intercom", "Voice Prompt", "Sidetone", "Zarerozo™", "Audio Boost",
           "HD Speaker Accessory", "Audio Equalizer"}},
    {'I', {"Rirurivu™", "Intercom-Varoduv Sensitivity", "Navigation App Support", "Smart Volume Control",
           "VOX Phone", "HD Intercom", "Eight-way Intercom", "Voice Prompt", "FM Station Guide", "Sidetone",
           "Zarerozo™", "Audio Boost", "HD Speaker Accessory", "Audio Equalizer"}},
};
// clang-format on
} // namespace

// Each case fixes the device mode, all four firmware fields and both variants, then expects the
// exact caption list of one set in kSets, order included. The letter is looked up with kSets.at,
// which throws on any letter outside A to I. The threshold rows trace the release fields: mode 0
// at 2.0 with release type 2 gives set D at number 2 but set F at number 3, while release type 1
// stays on set D even at number 9.
TEST_F(GridBuilder4210Test, TheSetFollowsModeFirmwareAndVariants)
{
    struct Case
    {
        // The firmware fields are handed to Device in this order: major, minor, release type,
        // number.
        int mode, major, minor, releaseType, number, variantA, variantB;
        // The letter of the expected set in kSets.
        char set;
    };
    // clang-format off
    const Case cases[] = {
        {0, 1, 0, 0, 0, 4, 5, 'A'},
        {1, 1, 0, 0, 0, 4, 5, 'A'},
        {0, 1, 1, 1, 2, 4, 5, 'B'}, // a release candidate of 1.1 counts as 1.1
        {1, 1, 4, 0, 0, 4, 5, 'C'},
        {1, 1, 5, 0, 0, 4, 5, 'D'},
        {1, 2, 2, 0, 0, 4, 5, 'D'},
        {1, 2, 5, 0, 0, 4, 5, 'E'},
        {0, 2, 0, 2, 2, 4, 5, 'D'},
        {0, 2, 0, 2, 3, 4, 5, 'F'},
        {0, 2, 0, 1, 9, 4, 5, 'D'}, // a release candidate of 2.0 whatever its number
        {2, 2, 1, 0, 0, 4, 5, 'F'},
        {0, 2, 2, 0, 0, 4, 5, 'G'},
        {0, 2, 2, 0, 0, 4, 6, 'H'},
        {7, 3, 0, 0, 0, 3, 6, 'I'},
        {0, 2, 2, 0, 0, 3, 5, 'F'},
    };
    // clang-format on
    for (const Case& c : cases)
    {
        // Every input of the case goes into the trace, because a failing EXPECT inside the loop
        // would otherwise report only its own line.
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " firmware " << c.major << "." << c.minor
                                        << " type " << c.releaseType << " number " << c.number << " variants "
                                        << c.variantA << "/" << c.variantB);
        Device(0x4210, c.major, c.minor, c.releaseType, c.number);
        // Mode and variants are written on every pass, so no case inherits them from the one
        // before.
        inputs.deviceMode = c.mode;
        inputs.variantA = c.variantA;
        inputs.variantB = c.variantB;
        Build();
        // Captions are compared as whole ordered lists, so a row in the wrong place fails just
        // like a missing one; set E, for instance, ends with Audio Boost, Speakers and Audio
        // Equalizer.
        EXPECT_EQ(Captions(), kSets.at(c.set)) << "set " << c.set;
        ExpectDressedRows();
    }
}

// At firmware 2.1 with variant B 5, modes 0, 2 and 7 give the fifteen rows of set F. Rows 12 to 14
// are Audio Boost, HD Speaker Accessory and Audio Equalizer, and their enabled state depends on
// the mode and the accessory bit. Mode 1 gives set D instead.
TEST_F(GridBuilder4210Test, AccessoryAndModeDecideAudioBoostAccessoryAndEqualizerRows)
{
    Device(0x4210, 2, 1);
    inputs.variantB = 5;
    struct Case
    {
        int mode;
        int accessory;
        // The expected disabled state of rows 12, 13 and 14 respectively.
        bool audioBoostOff, accessoryOff, equalizerOff;
    };
    // clang-format off
    const Case cases[] = {
        {0, 0, false, false, true},
        {0, 1, true,  false, false},
        {2, 0, true,  true,  true},
        {7, 1, true,  true,  false},
        {1, 1, false, false, false}, // no mode rule in mode 1 (set F from 2.0.2.3 only outside mode 1)
    };
    // clang-format on
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " accessory " << c.accessory);
        inputs.deviceMode = c.mode;
        // The accessory flag is bit 15 of settings word 4, so 1 << 15 is 0x8000; every other bit
        // of the word is cleared on each pass.
        working.m_settings[4] = c.accessory << 15;
        Build();
        std::vector<BuiltRow> rows = Rows();
        if (c.mode == 1)
        {
            // Mode 1 below 2.5 shows set D, which has no accessory row.
            EXPECT_EQ(rows.size(), 13u);
            continue;
        }
        // ASSERT rather than EXPECT, so the row indexes below never run past a shorter list.
        ASSERT_EQ(rows.size(), 15u);
        EXPECT_EQ(rows[12].disabled, c.audioBoostOff);
        EXPECT_EQ(rows[13].disabled, c.accessoryOff);
        EXPECT_EQ(rows[14].disabled, c.equalizerOff);
        // The accessory check box shows "0", the Enable mark, while the bit is set, and "1" while
        // it is clear.
        EXPECT_EQ(rows[13].value, c.accessory ? "0" : "1");
        EXPECT_FALSE(rows[4].disabled) << "variant B 5 leaves Motion Sensor Sensitivity enabled";
    }
}

// With Rirurivu on and the accessory bit left clear, variant B 6 disables row 4, Motion Sensor
// Sensitivity, and leaves every other row of set F except the equalizer enabled.
TEST_F(GridBuilder4210Test, VariantBSixDisablesOnlyMotionSensorInSetF)
{
    Device(0x4210, 2, 1);
    inputs.variantB = 6;
    // Word 2 bit 11 turns Rirurivu on, so the rows that follow it cannot be the ones found
    // disabled.
    working.m_settings[2] = 1 << 11;
    Build();
    std::vector<BuiltRow> rows = Rows();
    ASSERT_EQ(rows.size(), 15u);
    // Every row is checked, so a row that is disabled by mistake fails too, not just a missing
    // one.
    for (size_t row = 0; row < rows.size(); ++row)
        EXPECT_EQ(rows[row].disabled, row == 4 || row == 14) << row; // 14: the accessory is off
}

// Mode 1 at 2.5 gives set E, in which row 13 is the speaker combo instead of the accessory check
// box. Audio Boost and the equalizer take turns, depending on the speaker type.
TEST_F(GridBuilder4210Test, ModeOneFromTwoFiveShowsTheSpeakersAndTheMusicEqualizer)
{
    Device(0x4210, 2, 5);
    inputs.deviceMode = 1;
    for (int speakers : {0, 1})
    {
        SCOPED_TRACE(speakers);
        // For speakers 1 this is 0x0400 | 0x3000 = 0x3400: bit 10 holds the speaker type and bits
        // 12 and up hold the preset. Preset 3 is index 3 of the five presets, "Bass Boost".
        working.m_settings[4] = speakers << 10 | 3 << 12; // speaker type and equalizer preset 3
        working.m_settings[2] = 1 << 11;
        Build();
        std::vector<BuiltRow> rows = Rows();
        ASSERT_EQ(rows.size(), 15u);
        EXPECT_EQ(rows[13].options, (std::vector<std::string>{"Basic Speakers", "Ostrel Spkrs"}));
        // The combo's selection index equals the speaker bit: 0 is Basic Speakers and 1 is Ostrel
        // Spkrs.
        EXPECT_EQ(rows[13].selection, speakers);
        EXPECT_EQ(rows[14].options, (std::vector<std::string>{"Music Balance", "Music Enhanced", "Voice",
                                                              "Bass Boost", "Treble Boost"}));
        EXPECT_EQ(rows[14].value, "Bass Boost");
        // With Basic Speakers (0), Audio Boost is enabled and the equalizer is disabled; with the
        // other type it is the reverse.
        EXPECT_EQ(rows[12].disabled, speakers != 0) << "Audio Boost";
        EXPECT_EQ(rows[14].disabled, speakers == 0) << "Audio Equalizer";
    }
}
