// The last section of the product chain: variable row counts, sets shared
// between groups, the three-level VOX sensitivity and word-24 rules.
#include "tests/gridrows/GridBuilderTestRig.h"

using GridBuilderSection6Test = GridBuilderTest;

// Each case also gives the release type and number, so builds differ below the minor version. For
// example, 0x3142 at 1.0 type 1 number 4 gives 5 rows, while type 0 number 5 gives 7. Variant A 3
// against 4 changes 0x3050 at 1.3 and 0x5412 at 1.2.
TEST_F(GridBuilderSection6Test, SetsChangeAtTheirGroupsOwnThresholds)
{
    struct Case
    {
        int product, major, minor, releaseType, number, variantA;
        std::vector<std::string> firstCaptions;
        size_t rows;
    };
    const Case cases[] = {
        {0x3136, 1, 1, 0, 0, 4, {"Unit Language"}, 6},
        {0x3136, 1, 2, 0, 0, 4, {"Unit Language"}, 8},
        {0x3142, 1, 0, 1, 4, 4, {"Unit Language"}, 5},
        {0x3142, 1, 0, 0, 5, 4, {"Unit Language"}, 7},
        {0x3143, 1, 1, 0, 0, 4, {"Unit Language"}, 7},
        {0x3050, 1, 4, 0, 0, 4, {"Voice Prompt"}, 1},
        {0x3050, 1, 3, 0, 0, 3, {"Voice Prompt", "FM Station Guide", "Zarerozo™"}, 3},
        {0x3032, 1, 0, 0, 0, 4, {"Voice Prompt", "Zarerozo™"}, 2},
        {0x6018, 1, 0, 0, 0, 4, {"Audio Boost"}, 9},
        {0x6018, 1, 1, 0, 0, 4, {"Smart Navi System", "Audio Boost"}, 10},
        {0x6014, 1, 1, 0, 0, 4, {"Audio Boost"}, 9},
        {0x6016, 1, 2, 0, 0, 4, {"Smart Navi System"}, 10},
        {0x6026, 1, 0, 0, 0, 4, {"Smart Navi System"}, 10},
        {0x6012, 1, 2, 0, 0, 4, {"Smart Navi System"}, 12},
        {0x6034, 1, 0, 0, 0, 4, {"Rirurivu", "Smart Navi System", "Auto On-Off"}, 13},
        {0x5412,
         1,
         2,
         0,
         0,
         4,
         {"Audio Boost", "Smart Volume Control", "VOX Phone", "VOX Intercom", "Varoduv™"},
         12},
        {0x5412, 1, 2, 0, 0, 3, {"Audio Boost"}, 13},
        {0x5416, 1, 1, 0, 0, 4, {"Audio Boost"}, 12},
        {0x5920, 1, 1, 0, 0, 4, {"Audio Boost"}, 9},
        {0x4050, 1, 0, 0, 0, 4, {"Unit Language"}, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message()
                     << std::hex << c.product << std::dec << " firmware " << c.major << "." << c.minor
                     << " type " << c.releaseType << " number " << c.number << " variant " << c.variantA);
        // Variant A is set per case and the level stays at the fixture's initial value.
        Device(c.product, c.major, c.minor, c.releaseType, c.number);
        inputs.variantA = c.variantA;
        Build();
        std::vector<std::string> captions = Captions();
        ASSERT_EQ(captions.size(), c.rows);
        // Only the leading captions are compared, as many as the case lists.
        EXPECT_EQ(std::vector<std::string>(captions.begin(), captions.begin() + c.firstCaptions.size()),
                  c.firstCaptions);
        ExpectDressedRows();
    }
}

// Each product is built twice: with word 24 at 1 the listed rows are greyed, and with 0 none are.
// 0x5416 greys nothing either way.
TEST_F(GridBuilderSection6Test, RowsFollowWord24AlsoWithoutARowForIt)
{
    struct Case
    {
        int product, major, minor;
        std::vector<int> disabled;
    };
    // clang-format off
    const Case cases[] = {
        {0x5624, 2, 0, {4, 5, 6}},
        {0x5622, 2, 0, {5, 6, 7}},
        {0x5416, 1, 0, {}},
        {0x5412, 1, 0, {5, 6}},
        {0x5410, 1, 5, {4}},
        {0x6030, 1, 0, {1, 6}},
    };
    // clang-format on
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << std::hex << c.product);
        Device(c.product, c.major, c.minor);
        // Word 24 is written directly, whether or not the layout has a row showing it.
        working.m_settings[24] = 1;
        Build();
        EXPECT_EQ(DisabledRows(), c.disabled);
        working.m_settings[24] = 0;
        Build();
        EXPECT_TRUE(DisabledRows().empty());
    }
    // Word 24 is 0 from the last build; row 4 of 0x5622 is Rirurivu™, the row above the three that
    // word 24 greys.
    Device(0x5622, 2, 0);
    Build();
    EXPECT_EQ(Captions()[4], "Rirurivu™");
}

// Word 14 picks the VOX level. The three-line list shows Low, Medium or High for 1 to 3, the
// five-line list shows Level n, and 0 on the five-line list shows an empty text. The row index
// differs per product, for example row 7 on 0x6400.
TEST_F(GridBuilderSection6Test, VoxSensitivityOffersThreeOrFiveLevels)
{
    struct Case
    {
        int product, major, minor, word14;
        const char* shown;
        size_t options;
        int row;
    };
    // clang-format off
    const Case cases[] = {
        {0x5623, 1, 1, 1, "Low",     3, 4},
        {0x5623, 1, 1, 3, "High",    3, 4},
        {0x6400, 1, 0, 1, "Low",     3, 7},
        {0x5624, 1, 5, 2, "Medium",  3, 5},
        {0x5410, 1, 0, 1, "Level 1", 5, 4},
        {0x6010, 1, 0, 5, "Level 5", 5, 4},
        {0x6010, 1, 0, 0, "",        5, 4},
    };
    // clang-format on
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << std::hex << c.product << std::dec << " word 14 " << c.word14);
        Device(c.product, c.major, c.minor);
        working.m_settings[14] = c.word14;
        Build();
        BuiltRow row = Rows()[c.row];
        EXPECT_EQ(row.caption, "VOX Sensitivity");
        EXPECT_EQ(row.options.size(), c.options);
        EXPECT_EQ(row.value, c.shown);
    }
}

// Settings words and legacy fields are mixed so both polarities appear. Voice Prompt shows Enable
// with m_voicePrompt 0, while Sidetone shows Enable with m_sidetone 1, and VOX Phone 1 shows
// Enable against VOX Intercom 0 showing Disable. Word 24 at 1 enables Rirurivu yet greys Smart
// Navi System and HD Intercom.
TEST_F(GridBuilderSection6Test, AFullSetShowsEverySourceWithItsPolarity)
{
    Device(0x6028, 1, 0);
    working.m_settings[24] = 1;
    working.m_settings[30] = 1;
    working.m_settings[31] = 0;
    working.m_settings[18] = 0;
    working.m_voxPhone = 1;
    working.m_voxIntercom = 0;
    working.m_settings[20] = 1;
    working.m_settings[14] = 2;
    working.m_voicePrompt = 0;
    working.m_sidetone = 1;
    working.m_zarerozoOff = 1;
    Build();
    EXPECT_EQ(Summary(), (std::vector<std::string>{
                             "Rirurivu = Enable",
                             "Smart Navi System = Enable (disabled)",
                             "Auto On-Off = Disable",
                             "Audio Boost = Enable",
                             "VOX Phone = Enable",
                             "VOX Intercom = Disable",
                             "HD Intercom = Enable (disabled)",
                             "VOX Sensitivity = Level 2",
                             "Voice Prompt = Enable",
                             "Sidetone = Enable",
                             "Zarerozo™ = Disable",
                         }));
    ExpectDressedRows();
}
