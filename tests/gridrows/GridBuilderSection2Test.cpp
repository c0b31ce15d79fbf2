// The second section of the product chain: sets by firmware and variant A,
// the language-set lists, and rows that follow settings word 24.
#include "tests/gridrows/GridBuilderTestRig.h"

using GridBuilderSection2Test = GridBuilderTest;

// Each case names the product, the firmware, variant A, the expected row count and one caption at
// a given row. For example, 0x5520 grows from 8 to 9, 10 and 11 rows at 1.1, 1.3 and 2.0, and
// variant A 3 adds FM Station Guide to give 12. 0x5424 likewise goes from 13 to 14 rows with
// variant 3.
TEST_F(GridBuilderSection2Test, SetsChangeAtTheirFirmwareThresholdsAndByVariantA)
{
    struct Case
    {
        int product, major, minor, variantA;
        size_t rows;
        int checkedRow;
        const char* caption;
    };
    // clang-format off
    const Case cases[] = {
        {0x5520, 1, 0, 4, 8,  3,  "VOX Sensitivity"},
        {0x5520, 1, 1, 4, 9,  3,  "HD Intercom"},
        {0x5520, 1, 3, 4, 10, 6,  "FM Station Guide"},
        {0x5520, 2, 0, 4, 11, 3,  "Rirurivu™"},
        {0x5520, 2, 0, 3, 12, 9,  "FM Station Guide"},
        {0x4023, 2, 3, 4, 6,  1,  "Rirurivu™"},
        {0x4023, 2, 2, 4, 5,  1,  "HD Voice"},
        {0x3350, 3, 0, 4, 8,  7,  "Voice Prompt"},
        {0x3350, 3, 1, 4, 10, 9,  "VOX Sensitivity"},
        {0x5424, 1, 0, 4, 13, 11, "Sidetone"},
        {0x5424, 1, 0, 3, 14, 11, "FM Station Guide"},
        {0x5424, 1, 0, 3, 14, 13, "Zarerozo™"},
        {0x4610, 1, 0, 4, 14, 13, "White LED Always On"},
        {0x4330, 1, 0, 4, 13, 12, "Voice Command"},
        {0x6322, 1, 0, 4, 6,  5,  "Rirurivu™"},
        {0x3410, 1, 0, 4, 12, 11, "Audio Equalizer"},
        {0x5443, 1, 0, 4, 10, 0,  "Headset Language"},
    };
    // clang-format on
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << std::hex << c.product << std::dec << " firmware " << c.major << "."
                                        << c.minor << " variant " << c.variantA);
        Device(c.product, c.major, c.minor);
        inputs.variantA = c.variantA;
        Build();
        std::vector<std::string> captions = Captions();
        // ASSERT first, so the caption index below is always in range.
        ASSERT_EQ(captions.size(), c.rows);
        EXPECT_EQ(captions[c.checkedRow], c.caption);
        ExpectDressedRows();
    }
}

// The values come from settings words and from the m_voxPhone and m_voicePrompt fields. The same
// stored value 1 shows Enable for VOX Phone but Disable for Voice Prompt, so each source keeps its
// own polarity. Rows marked "(disabled)" are the ones word 24 turns off for this product.
TEST_F(GridBuilderSection2Test, LegacyFieldsAndWholeWordsKeepTheirPolarity)
{
    Device(0x5424, 1, 0);
    inputs.variantA = 4;
    working.m_settings[1] = 2; // Spanish
    working.m_settings[18] = 1;
    working.m_voxPhone = 1;
    working.m_settings[24] = 1;
    working.m_settings[23] = 1;
    working.m_settings[14] = 5;
    working.m_settings[16] = 2;
    working.m_voicePrompt = 1;
    Build();
    EXPECT_EQ(Summary(), (std::vector<std::string>{
                             "Unit Language = Spanish",
                             "Audio Boost = Disable",
                             "VOX Phone = Enable",
                             "VOX Intercom = Disable",
                             "Rirurivu™ = Enable",
                             "Audio Source Priority = Music (disabled)",
                             "HD Voice = Disable (disabled)",
                             "HD Intercom = Disable (disabled)",
                             "VOX Sensitivity = Level 5",
                             "Smart Volume Control = Medium",
                             "Voice Prompt = Disable",
                             "Sidetone = Disable",
                             "Zarerozo™ = Enable",
                         }));
    // On 0x4310 at 1.0, Audio Boost sits at row 3 and reads word 2 bit 7 (0x80).
    Device(0x4310, 1, 0);
    working.m_settings[2] = 1 << 7;
    Build();
    EXPECT_EQ(Rows()[3].caption, "Audio Boost");
    EXPECT_EQ(Rows()[3].value, "0") << "the word-2 Audio Boost marks Enable while its bit is set";
    EXPECT_EQ(Rows()[2].caption, "Varoduv Volume Management");
}

// For 0x3420 the unit language combo is row 8 of eleven. Language set 0 offers eleven languages,
// while sets 1 and 2 offer ten each; set 2 starts with Russian.
TEST_F(GridBuilderSection2Test, TheDeviceLanguageSetPicksTheUnitLanguageList)
{
    Device(0x3420, 1, 0);
    struct Case
    {
        int languageSet;
        size_t items;
        const char* first;
        const char* second;
        const char* last;
    };
    // clang-format off
    const Case cases[] = {
        {0, 11, "English", "French", "Czech"},
        {1, 10, "English", "Danish", "Greek"},
        {2, 10, "Russian", "Danish", "Greek"},
    };
    // clang-format on
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.languageSet);
        inputs.languageSet = c.languageSet;
        Build();
        std::vector<BuiltRow> rows = Rows();
        ASSERT_EQ(rows.size(), 11u);
        const std::vector<std::string>& options = rows[8].options;
        ASSERT_EQ(options.size(), c.items);
        EXPECT_EQ(options[0], c.first);
        EXPECT_EQ(options[1], c.second);
        EXPECT_EQ(options.back(), c.last);
    }

    // inputs.languageSet is still 2 from the last case here, and 0x3350 at 3.1 still lists
    // fourteen languages in its row 6.
    Device(0x3350, 3, 1);
    Build();
    std::vector<std::string> fourteen = Rows()[6].options;
    ASSERT_EQ(fourteen.size(), 14u);
    EXPECT_EQ(fourteen[12], "Polish");
    EXPECT_EQ(fourteen[13], "Turkish");
}

// For each product, word 24 at 0 leaves every row enabled, while word 24 at 1 disables exactly the
// listed rows; 0x3400, for example, loses rows 2 and 3.
TEST_F(GridBuilderSection2Test, Word24AndTheAccessoryBitDisableRowsEvenWithoutTheirOwnRow)
{
    struct Case
    {
        int product, major, minor;
        std::vector<int> disabledByWord24;
    };
    const Case cases[] = {
        {0x3400, 1, 0, {2, 3}}, {0x4023, 2, 2, {1, 2}}, {0x3052, 1, 0, {1, 2}},
        {0x5552, 1, 0, {1}},    {0x6038, 1, 0, {1}},    {0x6322, 1, 0, {1, 2}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << std::hex << c.product);
        Device(c.product, c.major, c.minor);
        // Word 24 is set on every pass, so no case depends on the value left by the one before.
        working.m_settings[24] = 0;
        Build();
        EXPECT_TRUE(DisabledRows().empty());
        working.m_settings[24] = 1;
        Build();
        EXPECT_EQ(DisabledRows(), c.disabledByWord24);
    }

    Device(0x3341, 1, 0);
    working.m_settings[24] = 0;
    working.m_settings[1] = 0;
    Build();
    // Word 1 of 0 leaves bit 13 (0x2000) clear, so row 0, the equalizer, is disabled.
    EXPECT_EQ(DisabledRows(), std::vector<int>{0}) << "the equalizer follows word 1 bit 13";
    working.m_settings[1] = 1 << 13;
    Build();
    EXPECT_TRUE(DisabledRows().empty());
}

// On 0x6038, row 10 takes its selection from bits 4 to 7 of word 1. The 0x0F00 fills bits 8 to 11,
// which must be ignored: code 3 gives 0x0F30 and still shows German. Code 8 lies past the eight
// options and shows nothing.
TEST_F(GridBuilderSection2Test, TheLanguageRowReadsBitsFourToSevenOfWordOne)
{
    Device(0x6038, 1, 0);
    struct Case
    {
        int code;
        const char* shown;
    };
    const Case cases[] = {{0, "English"}, {3, "German"}, {7, "Slovene"}, {8, ""}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.code);
        working.m_settings[1] = c.code << 4 | 0x0F00;
        Build();
        EXPECT_EQ(Rows()[10].value, c.shown);
        EXPECT_EQ(Rows()[10].options.size(), 8u);
    }
}
