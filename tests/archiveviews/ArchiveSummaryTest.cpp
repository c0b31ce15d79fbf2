// The archive summary's frame: header, speed-dial and FM radio layouts, and
// the value rules of the row catalogue.
#include "ArchiveSummaryRecorder.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <ctime>
#include <string>

namespace
{
// Every expected date string here is this moment read in UTC: English writes it month first as
// 03/04/2021 05:06:07, German day first as 04.03.2021.
constexpr long long kArchiveTime = 1614834367; // 2021-03-04 05:06:07 UTC

// Dates are local time: pin the zone to UTC for the test and restore it after.
class ArchiveSummaryTest : public ::testing::Test
{
protected:
    // Saves any TZ already set before overwriting it, so TearDown can put the environment back as
    // it was; tzset makes the C library reread TZ, without which local-time conversion would keep
    // the old zone.
    void SetUp() override
    {
        const char* zone = std::getenv("TZ");
        // Records whether TZ existed at all, so TearDown unsets it instead of giving it a value it
        // never had.
        m_hadZone = zone != nullptr;
        if (m_hadZone)
            m_zone = zone;
        setenv("TZ", "UTC", 1);
        tzset();
        m_settings.m_firmwareVersion = {4, 2, 0, 0};
        m_settings.m_archiveTime = kArchiveTime;
    }
    void TearDown() override
    {
        // Runs after every test, so a failing test still leaves the zone restored for the next
        // one.
        if (m_hadZone)
            setenv("TZ", m_zone.c_str(), 1);
        else
            unsetenv("TZ");
        // Without this second tzset the restored TZ would not take effect for later tests in the
        // same process.
        tzset();
    }

    DeviceSettings m_settings;
    // Keeps the text and style each control and row last received; Text, Style, Row, Label, Value
    // and LabelAlignment read them back after a Draw.
    ArchiveSummaryRecorder m_panel;

private:
    bool m_hadZone = false;
    std::string m_zone;
};

// Expected start of every left-column preset label in the FM radio layout, ahead of the preset
// number.
const CString kPresetIndent = CString("          ") + "          " + "     "; // 25 blanks

TEST_F(ArchiveSummaryTest, HeaderWithoutRevisionsRightAlignsTheBareVersionCaption)
{
    // Language 0 words the header in English; with the last argument 0 the version stays out of
    // the caption.
    m_panel.Draw(0x4D10, m_settings, SUBPAGE_BASIC, 0, 0);

    EXPECT_EQ(CString("Backup Firmware Information"), m_panel.Text(IDC_ARCHIVE_TITLE));
    EXPECT_EQ(CString("Version:"), m_panel.Text(IDC_ARCHIVE_VERSION_CAPTION));
    EXPECT_EQ(DWORD(SS_RIGHT), m_panel.Style(IDC_ARCHIVE_VERSION_CAPTION));
    EXPECT_EQ(CString("v4.2"), m_panel.Text(IDC_ARCHIVE_VERSION));
    EXPECT_EQ(CString("Date:"), m_panel.Text(IDC_ARCHIVE_DATE_CAPTION));
    EXPECT_EQ(CString("03/04/2021 05:06:07"), m_panel.Text(IDC_ARCHIVE_DATE));
}

TEST_F(ArchiveSummaryTest, HeaderWithRevisionsCentresTheVersionInTheCaptionAndBackAgain)
{
    // A positive last argument puts the version into the caption and centres it, while the version
    // control still holds v4.2 on its own.
    m_panel.Draw(0x4D10, m_settings, SUBPAGE_BASIC, 0, 3);
    EXPECT_EQ(CString("Version: v4.2"), m_panel.Text(IDC_ARCHIVE_VERSION_CAPTION));
    EXPECT_EQ(DWORD(SS_CENTER), m_panel.Style(IDC_ARCHIVE_VERSION_CAPTION));
    EXPECT_EQ(CString("v4.2"), m_panel.Text(IDC_ARCHIVE_VERSION));

    m_panel.Draw(0x4D10, m_settings, SUBPAGE_BASIC, 0, -1); // CB_ERR counts as no revision
    // The second Draw must put back both the bare caption and right alignment, so a redraw resets
    // them rather than keeping the centred form.
    EXPECT_EQ(CString("Version:"), m_panel.Text(IDC_ARCHIVE_VERSION_CAPTION));
    EXPECT_EQ(DWORD(SS_RIGHT), m_panel.Style(IDC_ARCHIVE_VERSION_CAPTION));
}

TEST_F(ArchiveSummaryTest, HeaderInOtherLanguagesUsesTheirWordsAndDatePatterns)
{
    struct Case
    {
        int language;
        const char* caption;
        const char* dateCaption;
        const char* date;
    };
    // A case with a null dateCaption checks only the version caption and the date; the date
    // pattern differs per language, e.g. Korean 2021.03.04, Polish 04/03/2021.
    const Case cases[] = {
        {UI_LANG_GERMAN, "Version: v4.2", "Datum:", "04.03.2021 05:06:07"},
        {UI_LANG_JAPANESE, "バージョン: v4.2", nullptr, "2021/03/04 05:06:07"},
        {UI_LANG_KOREAN, "버전: v4.2", nullptr, "2021.03.04 05:06:07"},
        {UI_LANG_POLISH, "Wersja: v4.2", nullptr, "04/03/2021 05:06:07"},
        {13, "Version: v4.2", "Date:", "03/04/2021 05:06:07"}, // out of range: English
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.language);
        // The last argument 1 puts each language's version word into the caption, so the
        // translations can be compared.
        m_panel.Draw(0x4D10, m_settings, SUBPAGE_BASIC, c.language, 1);
        EXPECT_EQ(CString(c.caption), m_panel.Text(IDC_ARCHIVE_VERSION_CAPTION));
        if (c.dateCaption)
        {
            EXPECT_EQ(CString(c.dateCaption), m_panel.Text(IDC_ARCHIVE_DATE_CAPTION));
        }
        EXPECT_EQ(CString(c.date), m_panel.Text(IDC_ARCHIVE_DATE));
    }
}

TEST_F(ArchiveSummaryTest, FourAndThreePartVersionsOfTheirProducts)
{
    m_settings.m_firmwareVersion = {3, 4, 1, 2}; // 0x3020 keeps a.b.c.d as type a, number b, major c, minor d
    m_panel.Draw(0x3020, m_settings, SUBPAGE_BASIC, 0, 1);
    EXPECT_EQ(CString("Version: v1.2.3.4"), m_panel.Text(IDC_ARCHIVE_VERSION_CAPTION));
    EXPECT_EQ(CString("v1.2.3.4"), m_panel.Text(IDC_ARCHIVE_VERSION));

    // Products 0x5345 and 0x5346 show only major.minor in the caption (v2.1) but v2.1.5 in the
    // version control, leaving out the zero third part; 0x4D10 shows only v2.1 there.
    m_settings.m_firmwareVersion = {2, 1, 0, 5};
    for (ProductId product : {0x5345, 0x5346})
    {
        SCOPED_TRACE(product);
        m_panel.Draw(product, m_settings, SUBPAGE_BASIC, 0, 1);
        EXPECT_EQ(CString("Version: v2.1"), m_panel.Text(IDC_ARCHIVE_VERSION_CAPTION));
        EXPECT_EQ(CString("v2.1.5"), m_panel.Text(IDC_ARCHIVE_VERSION));
    }
    m_panel.Draw(0x4D10, m_settings, SUBPAGE_BASIC, 0, 1);
    EXPECT_EQ(CString("v2.1"), m_panel.Text(IDC_ARCHIVE_VERSION));
}

TEST_F(ArchiveSummaryTest, DateOfANewRecordAndAnUnconvertibleDate)
{
    // Time 0 is the epoch and must format as midnight on 01/01/1970 under UTC.
    m_settings.m_archiveTime = 0;
    m_panel.Draw(0x4D10, m_settings);
    EXPECT_EQ(CString("01/01/1970 00:00:00"), m_panel.Text(IDC_ARCHIVE_DATE));

    // LLONG_MAX lies beyond any date the C time functions can convert, and the date control is
    // then expected to be empty.
    m_settings.m_archiveTime = LLONG_MAX;
    m_panel.Draw(0x4D10, m_settings);
    EXPECT_EQ(CString(""), m_panel.Text(IDC_ARCHIVE_DATE));
}

// Product 0 is no known model: for each view kind 0 to 3 the header still fills, but every row
// keeps the recorder's kUntouched marker, showing Draw wrote nothing to it.
TEST_F(ArchiveSummaryTest, UnknownProductGetsTheHeaderOnlyAndRowsKeepTheirTexts)
{
    for (int kind : {0, 1, 2, 3})
    {
        SCOPED_TRACE(kind);
        m_panel.Draw(0, m_settings, kind);
        EXPECT_EQ(CString("v4.2"), m_panel.Text(IDC_ARCHIVE_VERSION));
        EXPECT_EQ(CString("03/04/2021 05:06:07"), m_panel.Text(IDC_ARCHIVE_DATE));
        for (int row = 1; row <= ARCHIVE_SUMMARY_ROW_COUNT; ++row)
            EXPECT_EQ(CString(ArchiveSummaryRecorder::kUntouched), m_panel.Row(row)) << "row " << row;
    }
}

// The speed-dial view writes rows 1 to 3 from the three stored numbers, wording an unset one with
// the language's Empty word, and leaves every row label right-aligned.
TEST_F(ArchiveSummaryTest, SpeedDialRowsShowNumbersOrEmptyAndLeaveTheOtherRows)
{
    m_settings.m_speedDialNumbers[0] = "+4930123456";
    m_settings.m_speedDialNumbers[1] = "0800";
    m_panel.Draw(0x4D10, m_settings, SUBPAGE_SPEED_DIAL);
    EXPECT_EQ(CString("Speed Dial 1: +4930123456"), m_panel.Row(1));
    EXPECT_EQ(CString("Speed Dial 2: 0800"), m_panel.Row(2));
    EXPECT_EQ(CString("Speed Dial 3: Empty"), m_panel.Row(3));
    for (int row = 4; row <= ARCHIVE_SUMMARY_ROW_COUNT; ++row)
        EXPECT_EQ(CString(ArchiveSummaryRecorder::kUntouched), m_panel.Row(row));
    for (int row = 1; row <= ARCHIVE_SUMMARY_ROW_COUNT; ++row)
        EXPECT_EQ(DWORD(SS_RIGHT), m_panel.LabelAlignment(row));
    // The date caption keeps its meaning here, unlike the FM radio view, which reuses it for the
    // region.
    EXPECT_EQ(CString("Date:"), m_panel.Text(IDC_ARCHIVE_DATE_CAPTION));

    m_panel.Draw(0x4D10, m_settings, SUBPAGE_SPEED_DIAL, UI_LANG_GERMAN);
    EXPECT_EQ(CString("Kurzwahl 3: Leer"), m_panel.Row(3));
}

TEST_F(ArchiveSummaryTest, SpeedDialRowsAloneChangeOnlyRowsOneToThree)
{
    m_settings.m_speedDialNumbers[2] = "112";
    // ShowSpeedDialRows is called on its own, not through Draw, and must change rows 1 to 3 only;
    // the title and row 4 keep kUntouched.
    const ArchiveSummaryInputs inputs{0x4D10, UI_LANG_FRENCH, m_settings, SUBPAGE_SPEED_DIAL, 0, "title"};
    ShowSpeedDialRows(m_panel, inputs);
    EXPECT_EQ(CString("Appel rapide 1: Vide"), m_panel.Row(1));
    EXPECT_EQ(CString("Appel rapide 3: 112"), m_panel.Row(3));
    EXPECT_EQ(CString(ArchiveSummaryRecorder::kUntouched), m_panel.Text(IDC_ARCHIVE_TITLE));
    EXPECT_EQ(CString(ArchiveSummaryRecorder::kUntouched), m_panel.Row(4));
}

TEST_F(ArchiveSummaryTest, FmRadioRowsFillTenPresetsRegionAndRdsThenBasicRowsUndoThem)
{
    // Stored values are MHz times 100: 8750 shows 87.5, 10790 shows 107.9, and 0 shows Empty. Odd
    // presets fill the labels of rows 1 to 5 and even ones the values. A value under 10000 gets
    // two extra blanks, so 9000 reads "  90.0" and 10000 reads "100.0".
    const int presets[10] = {8750, 0, 9000, 9999, 10000, 8800, 0, 10400, 10790, 10800};
    for (int p = 0; p < 10; ++p)
        m_settings.m_settings[WORD_FM_FIRST_PRESET + p] = presets[p];
    // Region 4 is worded as Europe, written into the date caption and date control that the basic
    // view uses for the archive date.
    m_settings.m_settings[WORD_FM_REGION] = 4;
    m_settings.m_settings[WORD_RDS_AF] = 1;
    m_panel.Draw(0x4D10, m_settings, SUBPAGE_SECOND);

    EXPECT_EQ(CString("Radio Region:"), m_panel.Text(IDC_ARCHIVE_DATE_CAPTION));
    EXPECT_EQ(CString("Europe"), m_panel.Text(IDC_ARCHIVE_DATE));
    EXPECT_EQ(kPresetIndent + " 1:   87.5 MHz", m_panel.Label(1));
    EXPECT_EQ(CString(" 2: Empty"), m_panel.Value(1));
    EXPECT_EQ(kPresetIndent + " 3:   90.0 MHz", m_panel.Label(2));
    EXPECT_EQ(CString(" 4:   100.0 MHz"), m_panel.Value(2)); // 9999 is below 10000: indented
    EXPECT_EQ(kPresetIndent + " 5: 100.0 MHz", m_panel.Label(3));
    EXPECT_EQ(CString(" 6:   88.0 MHz"), m_panel.Value(3));
    EXPECT_EQ(kPresetIndent + " 7: Empty", m_panel.Label(4));
    EXPECT_EQ(CString(" 8: 104.0 MHz"), m_panel.Value(4));
    EXPECT_EQ(kPresetIndent + " 9: 107.9 MHz", m_panel.Label(5));
    EXPECT_EQ(CString("10: 108.0 MHz"), m_panel.Value(5));
    EXPECT_EQ(CString("RDS AF (Alternative Frequencies): Enabled"), m_panel.Row(6));
    // The five preset rows are expected with alignment 0 rather than SS_RIGHT, while row 6 stays
    // right-aligned.
    for (int row = 1; row <= 5; ++row)
        EXPECT_EQ(DWORD(0), m_panel.LabelAlignment(row)) << "row " << row;
    EXPECT_EQ(DWORD(SS_RIGHT), m_panel.LabelAlignment(6));
    EXPECT_EQ(CString("v4.2"), m_panel.Text(IDC_ARCHIVE_VERSION));

    // Switching back to the basic view must restore the Date caption, the date and right alignment
    // on every row, leaving nothing of the FM layout behind.
    m_panel.Draw(0x4D10, m_settings, SUBPAGE_BASIC);
    EXPECT_EQ(CString("Date:"), m_panel.Text(IDC_ARCHIVE_DATE_CAPTION));
    EXPECT_EQ(CString("03/04/2021 05:06:07"), m_panel.Text(IDC_ARCHIVE_DATE));
    for (int row = 1; row <= ARCHIVE_SUMMARY_ROW_COUNT; ++row)
        EXPECT_EQ(DWORD(SS_RIGHT), m_panel.LabelAlignment(row)) << "row " << row;
}

TEST_F(ArchiveSummaryTest, FmRadioRowsInAnotherLanguageAndWithARegionOutOfRange)
{
    // Region 5 is worded as Japan; German changes the caption, the Empty word and the RDS row.
    m_settings.m_settings[WORD_FM_REGION] = 5;
    m_panel.Draw(0x5710, m_settings, SUBPAGE_SECOND, UI_LANG_GERMAN);
    EXPECT_EQ(CString("Radioregion:"), m_panel.Text(IDC_ARCHIVE_DATE_CAPTION));
    EXPECT_EQ(CString("Japan"), m_panel.Text(IDC_ARCHIVE_DATE));
    EXPECT_EQ(CString(" 2: Leer"), m_panel.Value(1));
    EXPECT_EQ(CString("RDS AF (Alternativfrequenzen): Deaktiviert"), m_panel.Row(6));

    // 6, -1 and 0x7FFF are outside the region names, and each is expected to give an empty region
    // text.
    for (int region : {6, -1, 0x7FFF})
    {
        SCOPED_TRACE(region);
        m_settings.m_settings[WORD_FM_REGION] = region;
        m_panel.Draw(0x5710, m_settings, SUBPAGE_SECOND);
        EXPECT_EQ(CString(""), m_panel.Text(IDC_ARCHIVE_DATE));
    }
}

// The catalogue's tests: "not 0" for most switches, "equals 1" for the off
// switches Zarerozo, Audio Boost and Auto Gain Control.
TEST_F(ArchiveSummaryTest, RowValuesFollowEachSettingsTest)
{
    struct Case
    {
        const char* name;
        ProductId product;
        int row;
        int DeviceSettings::*field; // null: settings word 18
        int stored;
        const char* expected;
    };
    // Radio Transmit Gain reads 12 as Low, 15 as Medium, 17 as High, and 0 also as Medium; the
    // timeout shows the stored number, e.g. 200, followed by seconds.
    const Case cases[] = {
        {"VOX Phone 0", 0x5710, 2, &DeviceSettings::m_voxPhone, 0, "VOX Phone: Disabled"},
        {"VOX Phone 2", 0x5710, 2, &DeviceSettings::m_voxPhone, 2, "VOX Phone: Enabled"},
        {"Audio Boost 0", 0x5710, 1, nullptr, 0, "Audio Boost: Enabled"},
        {"Audio Boost 1", 0x5710, 1, nullptr, 1, "Audio Boost: Disabled"},
        {"Audio Boost 2", 0x5710, 1, nullptr, 2, "Audio Boost: Enabled"},
        {"Zarerozo 1", 0x5710, 6, &DeviceSettings::m_zarerozoOff, 1, "Zarerozo™: Disabled"},
        {"Zarerozo 2", 0x5710, 6, &DeviceSettings::m_zarerozoOff, 2, "Zarerozo™: Enabled"},
        {"AGC 1", 0x4120, 5, &DeviceSettings::m_autoGainControlOff, 1, "Auto Gain Control: Disabled"},
        {"AGC 2", 0x4120, 5, &DeviceSettings::m_autoGainControlOff, 2, "Auto Gain Control: Enabled"},
        {"EDR 0", 0x4120, 1, &DeviceSettings::m_edrOff, 0, "EDR (Enhanced Data Rate): Enabled"},
        {"EDR 2", 0x4120, 1, &DeviceSettings::m_edrOff, 2, "EDR (Enhanced Data Rate): Disabled"},
        {"Sidetone 2", 0x4120, 3, &DeviceSettings::m_sidetone, 2, "Sidetone: Enabled"},
        {"HQ A2DP 0", 0x4120, 2, &DeviceSettings::m_highQualityA2dp, 0, "High Quality A2DP: Disabled"},
        {"Gain 12", 0x5210, 1, &DeviceSettings::m_radioTransmitGain, 12, "Radio Transmit Gain: Low"},
        {"Gain 15", 0x5210, 1, &DeviceSettings::m_radioTransmitGain, 15, "Radio Transmit Gain: Medium"},
        {"Gain 17", 0x5210, 1, &DeviceSettings::m_radioTransmitGain, 17, "Radio Transmit Gain: High"},
        {"Gain 0", 0x5210, 1, &DeviceSettings::m_radioTransmitGain, 0, "Radio Transmit Gain: Medium"},
        {"Timeout 45", 0x5210, 2, &DeviceSettings::m_audioChannelTimeout, 45,
         "Audio Channel Timeout : 45 seconds"},
        {"Timeout 200", 0x5210, 2, &DeviceSettings::m_audioChannelTimeout, 200,
         "Audio Channel Timeout : 200 seconds"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case works on its own copy of the fixture settings, so one case's stored value
        // cannot leak into the next.
        DeviceSettings settings = m_settings;
        // A member pointer picks the field to set; cases without one write settings word 18, the
        // Audio Boost word.
        if (c.field)
            settings.*c.field = c.stored;
        else
            settings.m_settings[18] = c.stored;
        m_panel.Draw(c.product, settings);
        EXPECT_EQ(CString(c.expected), m_panel.Row(c.row));
    }
}

TEST_F(ArchiveSummaryTest, RowsInGerman)
{
    // Gain 17 reads Hoch and timeout 30 reads as the number followed by Sekunden.
    m_settings.m_radioTransmitGain = 17;
    m_settings.m_audioChannelTimeout = 30;
    m_panel.Draw(0x5210, m_settings, SUBPAGE_BASIC, UI_LANG_GERMAN);
    EXPECT_EQ(CString("Funk-Sendeverstärkung: Hoch"), m_panel.Row(1));
    EXPECT_EQ(CString("Zeitlimit für Audiokanal : 30 Sekunden"), m_panel.Row(2));

    // Word 18 at 1 switches Audio Boost off; rows 3 to 5 come from not-0 switches the fixture does
    // not set, and they read Deaktiviert.
    m_settings.m_settings[18] = 1;
    m_panel.Draw(0x5710, m_settings, SUBPAGE_BASIC, UI_LANG_GERMAN);
    EXPECT_EQ(CString("Audio-Boost: Deaktiviert"), m_panel.Row(1));
    EXPECT_EQ(CString("VOX-Intercom: Deaktiviert"), m_panel.Row(3));
    EXPECT_EQ(CString("A2DP in hoher Qualität: Deaktiviert"), m_panel.Row(4));
    EXPECT_EQ(CString("Mithörton: Deaktiviert"), m_panel.Row(5));
}
} // namespace
