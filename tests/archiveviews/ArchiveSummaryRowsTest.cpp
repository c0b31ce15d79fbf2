// The archive summary's product group tables: which rows each group writes on
// the basic sub-page by archived firmware, and what its other sub-pages show.
#include "ArchiveSummaryRecorder.h"

#include <gtest/gtest.h>

namespace
{
// One archive whose every row tells its rule apart: the two EDR rows read the
// same field with opposite meanings, and the off switches hold 2 or 1.
DeviceSettings TellingSettings(int major, int minor)
{
    // Each field holds a value its expected row names. `m_voxPhone` 2 and `m_sidetone` 2 are
    // expected as Enabled, `m_voxIntercom` 0 as Disabled, and `m_zarerozoOff` 2 as Zarerozo
    // Enabled. `m_autoGainControlOff` 1 is expected as Auto Gain Control Disabled.
    DeviceSettings s;
    s.m_firmwareVersion = {major, minor, 0, 0};
    // A fixed archive time, so every drawing's header gets the same date.
    s.m_archiveTime = 1614834367;
    s.m_voxPhone = 2;
    s.m_voxIntercom = 0;
    // The same value is expected as "EDR ... Enabled" on firmware before 4.0 (`EDR_SET`) and as
    // "Disabled" from 4.0 on, as the tables show.
    s.m_edrOff = 1;
    s.m_plc = 1;
    s.m_highQualityA2dp = 0;
    s.m_micBoost = 1;
    s.m_sidetone = 2;
    s.m_zarerozoOff = 2;
    s.m_autoGainControlOff = 1;
    s.m_radioTransmitGain = 17;
    s.m_audioChannelTimeout = 30;
    s.m_settings[18] = 1;
    // Expected on the FM radio sub-page as region "Asia"; `WORD_RDS_AF` 0 is expected as RDS AF
    // Disabled.
    s.m_settings[WORD_FM_REGION] = 2;
    s.m_settings[WORD_FM_FIRST_PRESET] = 9110;
    s.m_settings[WORD_RDS_AF] = 0;
    // Shown as "Speed Dial 1"; every other speed dial is expected as "Empty".
    s.m_speedDialNumbers[0] = "5551234";
    return s;
}

const char* const VP = "VOX Phone: Enabled";
const char* const VI = "VOX Intercom: Disabled";
const char* const EDR = "EDR (Enhanced Data Rate): Disabled";
const char* const EDR_SET = "EDR (Enhanced Data Rate): Enabled"; // the older meaning of the flag
const char* const PLC = "PLC (Packet Loss Concealment): Enabled";
const char* const HQ = "High Quality A2DP: Disabled";
const char* const MIC = "Microphone Boosting: Enabled";
const char* const SIDE = "Sidetone: Enabled";
const char* const ZAR = "Zarerozo™: Enabled";
const char* const AB = "Audio Boost: Disabled";
const char* const AGC = "Auto Gain Control: Disabled";
const char* const GAIN = "Radio Transmit Gain: High";
const char* const TIMEOUT = "Audio Channel Timeout : 30 seconds";
// The recorder's placeholder, marking a row whose two statics the drawing never wrote.
const char* const U = ArchiveSummaryRecorder::kUntouched;

struct BasicCase
{
    ProductId product;
    int major;
    int minor;
    const char* rows[ARCHIVE_SUMMARY_ROW_COUNT];
};

// Each case draws into a fresh recorder, so an untouched row means this drawing left it alone. The
// trace shows the product in hex and the firmware as major.minor.
void CheckBasicRows(const BasicCase* cases, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
    {
        const BasicCase& c = cases[i];
        SCOPED_TRACE(testing::Message() << std::hex << "product 0x" << c.product << std::dec << " firmware "
                                        << c.major << "." << c.minor);
        ArchiveSummaryRecorder panel;
        panel.Draw(c.product, TellingSettings(c.major, c.minor));
        for (int row = 1; row <= ARCHIVE_SUMMARY_ROW_COUNT; ++row)
            EXPECT_EQ(CString(c.rows[row - 1]), panel.Row(row)) << "row " << row;
    }
}

// clang-format off
TEST(ArchiveSummaryRowsTest, The4D10FamilyFollowsItsFirmwareBranches)
{
    // For 0x4D10: 3.9 writes three rows with the older EDR meaning; 4.0 adds PLC; 4.1 adds HQ and
    // MIC; 4.2 drops PLC; 5.0 adds Sidetone. 0x4D20 at 4.1 has no MIC row. 0x4D40 at 12.0 matches
    // 5.0, and 0x6000 never writes VOX Intercom.
    const BasicCase cases[] = {
        {0x4D10, 3, 9,  {VP, VI, EDR_SET, U, U, U}},
        {0x5061, 0, 1,  {VP, VI, EDR_SET, U, U, U}},
        {0x4D10, 4, 0,  {VP, VI, EDR, PLC, U, U}},
        {0x4D20, 4, 1,  {VP, VI, EDR, PLC, HQ, U}},
        {0x4D10, 4, 1,  {VP, VI, EDR, PLC, HQ, MIC}},
        {0x4D30, 4, 2,  {VP, VI, EDR, HQ, MIC, U}},
        {0x4D40, 4, 9,  {VP, VI, EDR, HQ, MIC, U}},
        {0x5030, 4, 3,  {VP, VI, EDR, HQ, U, U}},
        {0x4D10, 5, 0,  {VP, VI, EDR, HQ, SIDE, MIC}},
        {0x4D40, 12, 0, {VP, VI, EDR, HQ, SIDE, MIC}},
        {0x5050, 5, 0,  {VP, VI, EDR, HQ, SIDE, U}},
        {0x6000, 0, 1,  {VP, EDR, HQ, SIDE, U, U}},
        {0x6000, 9, 9,  {VP, EDR, HQ, SIDE, U, U}},
    };
    CheckBasicRows(cases, std::size(cases));
}

TEST(ArchiveSummaryRowsTest, The4D21To2020GroupsAndTheirFirmwareBranches)
{
    // 0x4D21 and 0x4040 write only Sidetone. 0x2020 at 1.1 adds Zarerozo in row 6, which it lacks
    // at 1.0.
    const BasicCase cases[] = {
        {0x4D21, 1, 0, {SIDE, U, U, U, U, U}},
        {0x4D75, 1, 0, {VP, VI, EDR, HQ, SIDE, U}},
        {0x5011, 7, 3, {VP, VI, EDR, HQ, SIDE, U}},
        {0x5020, 3, 9, {VP, VI, EDR_SET, U, U, U}},
        {0x5070, 4, 0, {VP, VI, EDR, PLC, U, U}},
        {0x5020, 4, 1, {VP, VI, EDR, PLC, HQ, U}},
        {0x5070, 4, 2, {VP, VI, EDR, HQ, U, U}},
        {0x5020, 5, 0, {VP, VI, EDR, HQ, U, U}},
        {0x4040, 2, 0, {SIDE, U, U, U, U, U}},
        {0x2020, 1, 0, {VP, VI, EDR, HQ, SIDE, U}},
        {0x2020, 1, 1, {VP, VI, EDR, HQ, SIDE, ZAR}},
    };
    CheckBasicRows(cases, std::size(cases));
}

TEST(ArchiveSummaryRowsTest, The6110To5720Groups)
{
    // 0x4210 and 0x2030 leave every basic row alone. The Audio Boost groups fill all six rows
    // starting with Audio Boost.
    const BasicCase cases[] = {
        {0x6110, 1, 0, {EDR, HQ, SIDE, ZAR, U, U}},
        {0x6121, 3, 0, {EDR, HQ, SIDE, ZAR, U, U}},
        {0x4110, 1, 0, {EDR, HQ, U, U, U, U}},
        {0x4111, 1, 0, {EDR, HQ, U, U, U, U}},
        {0x4112, 1, 0, {EDR, HQ, U, U, U, U}},
        {0x4113, 1, 0, {EDR, HQ, U, U, U, U}},
        {0x4120, 1, 0, {EDR, HQ, SIDE, ZAR, AGC, U}},
        {0x4210, 1, 0, {U, U, U, U, U, U}},
        {0x2030, 1, 0, {U, U, U, U, U, U}},
        {0x5610, 1, 0, {AB, VP, VI, HQ, SIDE, ZAR}},
        {0x5621, 1, 0, {AB, VP, VI, HQ, SIDE, ZAR}},
        {0x5520, 1, 0, {AB, VP, VI, HQ, SIDE, ZAR}},
        {0x6112, 1, 0, {AB, VP, VI, HQ, SIDE, ZAR}},
        {0x6114, 1, 0, {AB, VP, VI, HQ, SIDE, ZAR}},
        {0x5720, 1, 0, {AB, VP, VI, HQ, SIDE, ZAR}},
    };
    CheckBasicRows(cases, std::size(cases));
}

TEST(ArchiveSummaryRowsTest, The5530To5624GroupsAndTheHeaderOnlyProducts)
{
    // The products with all rows untouched write only the header on the basic sub-page.
    const BasicCase cases[] = {
        {0x5530, 1, 0, {AB, VP, VI, HQ, SIDE, ZAR}},
        {0x5550, 9, 9, {AB, VP, VI, HQ, SIDE, ZAR}},
        {0x3150, 1, 0, {U, U, U, U, U, U}},
        {0x321B, 1, 0, {U, U, U, U, U, U}},
        {0x6461, 1, 0, {U, U, U, U, U, U}},
        {0x6800, 1, 0, {U, U, U, U, U, U}},
        {0x4D86, 1, 0, {U, U, U, U, U, U}},
        {0x3110, 1, 0, {AB, VP, VI, HQ, SIDE, ZAR}},
        {0x3148, 1, 0, {AB, VP, VI, HQ, SIDE, ZAR}},
        {0x3152, 1, 0, {AB, VP, VI, HQ, SIDE, ZAR}},
        {0x3154, 1, 0, {AB, VP, VI, HQ, SIDE, ZAR}},
        {0x3156, 1, 0, {AB, VP, VI, HQ, SIDE, ZAR}},
        {0x321A, 1, 0, {AB, VP, VI, HQ, SIDE, ZAR}},
        {0x321C, 1, 0, {AB, VP, VI, HQ, SIDE, ZAR}},
        {0x3330, 1, 0, {AB, VP, VI, HQ, SIDE, ZAR}},
        {0x5710, 1, 0, {AB, VP, VI, HQ, SIDE, ZAR}},
        {0x5622, 1, 0, {AB, VP, VI, HQ, SIDE, ZAR}},
        {0x5624, 1, 0, {AB, VP, VI, HQ, SIDE, ZAR}},
    };
    CheckBasicRows(cases, std::size(cases));
}

TEST(ArchiveSummaryRowsTest, The5524To6430Groups)
{
    const BasicCase cases[] = {
        {0x5524, 0, 0, {AB, VP, VI, HQ, SIDE, ZAR}},
        {0x5536, 9, 9, {AB, VP, VI, HQ, SIDE, ZAR}},
        {0x3040, 1, 0, {AB, VP, VI, HQ, SIDE, ZAR}},
        {0x6210, 1, 0, {AB, VP, VI, HQ, SIDE, ZAR}},
        {0x6400, 1, 0, {AB, VP, VI, HQ, SIDE, ZAR}},
        {0x5920, 1, 0, {AB, VP, VI, HQ, SIDE, ZAR}},
        {0x5560, 1, 0, {U, U, U, U, U, U}},
        {0x5416, 1, 0, {U, U, U, U, U, U}},
        {0x6024, 1, 0, {U, U, U, U, U, U}},
        {0x6010, 1, 0, {AB, VP, VI, HQ, SIDE, ZAR}},
        {0x6036, 1, 0, {AB, VP, VI, HQ, SIDE, ZAR}},
        {0x5570, 1, 0, {AB, VP, VI, HQ, SIDE, ZAR}},
        {0x6420, 1, 0, {VP, EDR, U, U, U, U}},
        {0x6450, 1, 0, {VP, EDR, U, U, U, U}},
        {0x6430, 1, 0, {VP, U, U, U, U, U}},
    };
    CheckBasicRows(cases, std::size(cases));
}

TEST(ArchiveSummaryRowsTest, The4D05To5210Groups)
{
    // 0x5210 writes only the transmit gain and channel timeout rows. 0xFFFF, a product in no
    // table, leaves every row untouched.
    const BasicCase cases[] = {
        {0x4D05, 1, 1, {VP, EDR, PLC, U, U, U}},
        {0x4D65, 1, 2, {VP, EDR, HQ, U, U, U}},
        {0x4D35, 1, 9, {VP, EDR, HQ, U, U, U}},
        {0x4D15, 2, 0, {VP, EDR, HQ, SIDE, U, U}},
        {0x4D85, 0, 5, {VP, EDR, HQ, SIDE, U, U}},
        {0x4D85, 9, 0, {VP, EDR, HQ, SIDE, U, U}},
        {0x4020, 1, 0, {VP, EDR, HQ, U, U, U}},
        {0x4010, 1, 0, {VP, EDR, HQ, U, U, U}},
        {0x4021, 1, 0, {VP, U, U, U, U, U}},
        {0x2120, 1, 0, {VP, U, U, U, U, U}},
        {0x5210, 1, 0, {GAIN, TIMEOUT, U, U, U, U}},
        {0xFFFF, 1, 0, {U, U, U, U, U, U}},
    };
    CheckBasicRows(cases, std::size(cases));
}
// clang-format on

TEST(ArchiveSummaryRowsTest, AReleaseCandidateCountsAsItsMajorAndMinor)
{
    // Firmware 4.0 RC1 must get the 4.0 rows (EDR Disabled, then PLC), not the 3.9 rows.
    DeviceSettings settings = TellingSettings(4, 0);
    settings.m_firmwareVersion.m_releaseType = RELEASE_TYPE_CANDIDATE;
    settings.m_firmwareVersion.m_number = 1;
    ArchiveSummaryRecorder panel;
    panel.Draw(0x4D10, settings);
    EXPECT_EQ(CString(EDR), panel.Row(3));
    EXPECT_EQ(CString(PLC), panel.Row(4));
}

TEST(ArchiveSummaryRowsTest, TellingRowsInFrench)
{
    ArchiveSummaryRecorder panel;
    // 3.9 gives the older EDR meaning, so the French row reads Activé; 4.0 gives Désactivé.
    panel.Draw(0x4D10, TellingSettings(3, 9), SUBPAGE_BASIC, UI_LANG_FRENCH);
    EXPECT_EQ(CString("EDR (débit de données amélioré): Activé"), panel.Row(3));
    panel.Draw(0x4D10, TellingSettings(4, 0), SUBPAGE_BASIC, UI_LANG_FRENCH);
    EXPECT_EQ(CString("EDR (débit de données amélioré): Désactivé"), panel.Row(3));
    EXPECT_EQ(CString("PLC (masquage de perte de paquets): Activé"), panel.Row(4));
    panel.Draw(0x5210, TellingSettings(1, 0), SUBPAGE_BASIC, UI_LANG_FRENCH);
    EXPECT_EQ(CString("Gain d'émission radio: Élevé"), panel.Row(1));
}

// What a group writes on the sub-pages other than the basic one.
enum Layout
{
    SPEED_DIAL, // rows 1 to 3 only
    FM_RADIO,   // presets, region and RDS AF
    NOTHING,    // the header only
    BASIC_ROWS, // the basic rows, whatever the sub-page
};

// `kind` is passed to Draw as it stands; the cases use the numbers 0 to 3.
struct SubPageCase
{
    ProductId product;
    int kind;
    Layout layout;
};

// Checks typical rows for each layout rather than every text. Speed dial writes rows 1 to 3 and
// keeps the "Date:" caption. FM radio renames that caption to the region and clears row 1's label
// alignment from SS_RIGHT to 0.
void CheckLayout(const ArchiveSummaryRecorder& panel, const SubPageCase& c, const DeviceSettings& settings)
{
    const CString untouched = U;
    switch (c.layout)
    {
    case SPEED_DIAL:
        EXPECT_EQ(CString("Speed Dial 1: 5551234"), panel.Row(1));
        EXPECT_EQ(CString("Speed Dial 3: Empty"), panel.Row(3));
        EXPECT_EQ(untouched, panel.Row(4));
        EXPECT_EQ(untouched, panel.Row(6));
        EXPECT_EQ(CString("Date:"), panel.Text(IDC_ARCHIVE_DATE_CAPTION));
        break;
    case FM_RADIO:
        EXPECT_EQ(CString("Radio Region:"), panel.Text(IDC_ARCHIVE_DATE_CAPTION));
        EXPECT_EQ(CString("Asia"), panel.Text(IDC_ARCHIVE_DATE));
        EXPECT_EQ(CString(" 2: Empty"), panel.Value(1));
        EXPECT_EQ(CString("RDS AF (Alternative Frequencies): Disabled"), panel.Row(6));
        EXPECT_EQ(DWORD(0), panel.LabelAlignment(1));
        break;
    case NOTHING:
        for (int row = 1; row <= ARCHIVE_SUMMARY_ROW_COUNT; ++row)
            EXPECT_EQ(untouched, panel.Row(row)) << "row " << row;
        EXPECT_EQ(CString("Date:"), panel.Text(IDC_ARCHIVE_DATE_CAPTION));
        // With nothing written, row 1's label keeps the template's right alignment.
        EXPECT_EQ(DWORD(SS_RIGHT), panel.LabelAlignment(1));
        break;
    case BASIC_ROWS:
    {
        // The same settings drawn on the basic sub-page into a second recorder must give identical
        // rows.
        ArchiveSummaryRecorder basic;
        basic.Draw(c.product, settings, SUBPAGE_BASIC);
        // Guards against both drawings leaving everything untouched, which would match trivially.
        EXPECT_NE(untouched, basic.Row(1));
        for (int row = 1; row <= ARCHIVE_SUMMARY_ROW_COUNT; ++row)
            EXPECT_EQ(basic.Row(row), panel.Row(row)) << "row " << row;
        break;
    }
    }
}

TEST(ArchiveSummaryRowsTest, OtherSubPagesShowSpeedDialFmRadioOrNothingByGroup)
{
    // clang-format off
    const SubPageCase cases[] = {
        {0x4D10, 2, SPEED_DIAL}, {0x5050, 3, FM_RADIO},   {0x4D30, 0, FM_RADIO},
        {0x6000, 2, SPEED_DIAL}, {0x6000, 3, NOTHING},
        {0x4D21, 3, FM_RADIO},   {0x4D21, 0, FM_RADIO},   {0x4D75, 3, NOTHING},  {0x5011, 0, NOTHING},
        {0x5070, 2, SPEED_DIAL}, {0x5020, 3, NOTHING},    {0x2020, 3, NOTHING},
        {0x4040, 2, NOTHING},    {0x4040, 3, NOTHING},
        {0x6110, 2, SPEED_DIAL}, {0x6121, 3, NOTHING},    {0x4113, 3, NOTHING},  {0x4120, 3, NOTHING},
        {0x4210, 2, SPEED_DIAL}, {0x4610, 3, FM_RADIO},   {0x5612, 3, FM_RADIO}, {0x3300, 3, FM_RADIO},
        {0x5532, 2, SPEED_DIAL}, {0x3800, 3, FM_RADIO},   {0x5710, 3, FM_RADIO}, {0x5623, 2, SPEED_DIAL},
        {0x6461, 2, SPEED_DIAL}, {0x6461, 3, FM_RADIO},   {0x3150, 3, FM_RADIO}, {0x5590, 2, SPEED_DIAL},
        {0x6A02, 3, FM_RADIO},   {0x4D06, 1, NOTHING},
        {0x5522, 0, FM_RADIO},   {0x3060, 3, FM_RADIO},   {0x6210, 2, SPEED_DIAL},
        {0x6400, 3, FM_RADIO},   {0x5910, 2, SPEED_DIAL}, {0x5564, 2, SPEED_DIAL}, {0x4050, 3, FM_RADIO},
        {0x6022, 2, SPEED_DIAL}, {0x6022, 3, NOTHING},    {0x6014, 3, FM_RADIO},
        {0x5580, 3, FM_RADIO},   {0x6470, 2, SPEED_DIAL}, {0x6490, 3, NOTHING},  {0x6430, 3, NOTHING},
        {0x4D55, 2, SPEED_DIAL}, {0x4D45, 3, FM_RADIO},   {0x4D85, 3, FM_RADIO},
        {0x2310, 2, BASIC_ROWS}, {0x4030, 3, BASIC_ROWS}, {0x4021, 2, BASIC_ROWS}, {0x2120, 3, BASIC_ROWS},
        {0x5210, 2, BASIC_ROWS}, {0x5210, 0, BASIC_ROWS},
    };
    // clang-format on
    for (const SubPageCase& c : cases)
    {
        SCOPED_TRACE(testing::Message()
                     << std::hex << "product 0x" << c.product << std::dec << " kind " << c.kind);
        // Firmware 5.0 for every case, so the basic rows used by BASIC_ROWS are the newest branch.
        const DeviceSettings settings = TellingSettings(5, 0);
        ArchiveSummaryRecorder panel;
        panel.Draw(c.product, settings, c.kind);
        CheckLayout(panel, c, settings);
    }
}

TEST(ArchiveSummaryRowsTest, SubPageChangesKeepTheRowsEachDrawingLeaves)
{
    ArchiveSummaryRecorder panel;
    const DeviceSettings settings = TellingSettings(5, 0);
    panel.Draw(0x4D10, settings, SUBPAGE_BASIC);
    panel.Draw(0x4D10, settings, SUBPAGE_SPEED_DIAL);
    // Speed dial rows replace rows 1 to 3; rows 4 to 6 keep the basic rows.
    EXPECT_EQ(CString("Speed Dial 2: Empty"), panel.Row(2));
    EXPECT_EQ(CString(HQ), panel.Row(4));
    EXPECT_EQ(CString(MIC), panel.Row(6));

    // 0x6020 on its second sub-page writes neither row 5 nor the date caption, so Sidetone and
    // "Date:" remain from the earlier drawings.
    panel.Draw(0x6020, settings, SUBPAGE_SECOND);
    EXPECT_EQ(CString(SIDE), panel.Row(5));
    EXPECT_EQ(CString("Date:"), panel.Text(IDC_ARCHIVE_DATE_CAPTION));
}
} // namespace
