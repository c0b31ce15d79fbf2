/*
 * Draws the archive summary into the restore page's statics from one archived record, in the
 * language chosen at construction. ShowHeader writes the title, version and date and right-aligns
 * labels 1 to 5; the row drawers then fill caption and value pairs, either from a table of row
 * kinds, as speed-dial numbers, or as the FM radio layout. The FM radio layout drops that
 * alignment and reuses the date statics for the region, so each drawing must start with ShowHeader
 * to restore both. The sub-page choosers pick a drawer by the selected sub-page kind.
 */
#include "archiveviews/ArchiveSummaryPanel.h"

#include "model/FirmwareVersion.h"
#include "model/RadioRules.h"
#include "model/SettingSubPageKind.h"
#include "platform/ui/WinUser.h"
#include "text/TextArrays.h"
#include "text/TextFunctions.h"

#include <algorithm>
#include <ctime>

namespace
{
// Label statics 1 to 5 follow the FM radio layout's alignment; label 6 keeps
// the template's.
constexpr int REALIGNED_LABEL_COUNT = 5;
// Two presets per row, so the ten fill rows 1 to 5.
constexpr int FM_PRESET_COUNT = 10;
// strftime's buffer: a date that needs more is shown empty.
constexpr int DATE_BUFFER_SIZE = 128;
// Settings word 18: Audio Boost, 1 = disabled.
constexpr int WORD_AUDIO_BOOST_OFF = 18;
// Moves an odd preset, left-aligned in the label column, towards its even neighbour.
constexpr const char* PRESET_LABEL_INDENT = "                         ";

// Products whose version text is not major.minor alone.
constexpr ProductId PRODUCT_THREE_PART_VERSION_A = 0x5345;
constexpr ProductId PRODUCT_THREE_PART_VERSION_B = 0x5346;
} // namespace

// The text language is chosen once; every caption and value indexes its text arrays with it.
ArchiveSummaryPanel::ArchiveSummaryPanel(ArchiveSummaryTarget& target, const ArchiveSummaryInputs& inputs)
    : m_target(target), m_inputs(inputs), m_archived(inputs.archivedSettings),
      m_language(SelectTextLanguage(inputs.uiLanguage))
{
}

bool ArchiveSummaryPanel::IsProduct(std::initializer_list<ProductId> ids) const
{
    return std::find(ids.begin(), ids.end(), m_inputs.productId) != ids.end();
}

// Compares the archived record's firmware version with major.minor.
bool ArchiveSummaryPanel::IsFirmwareBelow(int major, int minor) const
{
    return m_archived.CompareFirmwareVersion(major, minor) < 0;
}

bool ArchiveSummaryPanel::IsBasicSubPage() const
{
    return m_inputs.subPageKind == SUBPAGE_BASIC;
}

bool ArchiveSummaryPanel::IsSpeedDialSubPage() const
{
    return m_inputs.subPageKind == SUBPAGE_SPEED_DIAL;
}

void ArchiveSummaryPanel::ShowHeader()
{
    // Right alignment is added back to labels 1 to 5 on every drawing, since an earlier FM radio
    // drawing may have removed it.
    for (int row = 1; row <= REALIGNED_LABEL_COUNT; ++row)
        m_target.ModifyStyle(ArchiveLabelControlId(row), 0, SS_RIGHT);
    m_target.SetText(IDC_ARCHIVE_TITLE, m_inputs.titleText);
    // With no revision to choose the caption stands alone beside the combo's
    // place; with revisions it carries the version itself, centred.
    if (m_inputs.revisionCount <= 0)
        m_target.ModifyStyle(IDC_ARCHIVE_VERSION_CAPTION, SS_CENTER, SS_RIGHT);
    else
        m_target.ModifyStyle(IDC_ARCHIVE_VERSION_CAPTION, SS_RIGHT, SS_CENTER);
    m_target.SetText(IDC_ARCHIVE_VERSION_CAPTION, GetVersionCaption());
    m_target.SetText(IDC_ARCHIVE_VERSION, GetVersionText());
    // The date statics are rewritten each time because the FM radio layout puts the region into
    // them.
    m_target.SetText(IDC_ARCHIVE_DATE_CAPTION, CString::Formatted("%s:", g_textDateCaption[m_language]));
    m_target.SetText(IDC_ARCHIVE_DATE, GetArchiveDateText());
}

CString ArchiveSummaryPanel::GetVersionCaption() const
{
    const CString word = GetTextVersion(m_language);
    // With no revisions, CB_ERR included, the caption is the word and a colon only; otherwise it
    // also carries the archived version, as "v1.3" for major 1, minor 3.
    if (m_inputs.revisionCount <= 0)
        return CString::Formatted("%s:", word);
    const FirmwareVersion& v = m_archived.m_firmwareVersion;
    // Four-part versions run release type, number, major, minor.
    if (m_inputs.productId == PRODUCT_FOUR_PART_VERSION)
        return CString::Formatted("%s: v%d.%d.%d.%d", word, v.m_releaseType, v.m_number, v.m_major,
                                  v.m_minor);
    return CString::Formatted("%s: v%d.%d", word, v.m_major, v.m_minor);
}

CString ArchiveSummaryPanel::GetVersionText() const
{
    const FirmwareVersion& v = m_archived.m_firmwareVersion;
    if (m_inputs.productId == PRODUCT_FOUR_PART_VERSION)
        return CString::Formatted("v%d.%d.%d.%d", v.m_releaseType, v.m_number, v.m_major, v.m_minor);
    // Here number comes last: major 2, minor 1, number 5 give "v2.1.5".
    if (m_inputs.productId == PRODUCT_THREE_PART_VERSION_A ||
        m_inputs.productId == PRODUCT_THREE_PART_VERSION_B)
        return CString::Formatted("v%d.%d.%d", v.m_major, v.m_minor, v.m_number);
    return CString::Formatted("v%d.%d", v.m_major, v.m_minor);
}

CString ArchiveSummaryPanel::GetArchiveDateText() const
{
    const std::time_t when = static_cast<std::time_t>(m_archived.m_archiveTime);
    std::tm local{};
    // A time localtime_r cannot convert shows an empty date.
    if (!localtime_r(&when, &local))
        return CString();
    char buffer[DATE_BUFFER_SIZE];
    // strftime gives 0 when the text would not fit the buffer, so the date then shows empty.
    const std::size_t length =
        std::strftime(buffer, sizeof buffer, GetTextDateTimeFormat(m_language), &local);
    CString text(buffer, static_cast<int>(length));
    text.Trim();
    return text;
}

void ArchiveSummaryPanel::ShowRows(const ArchiveSummaryRows& rows)
{
    // Row numbers start at 1, the table's entries at 0.
    for (int row = 1; row <= ARCHIVE_SUMMARY_ROW_COUNT; ++row)
        WriteRow(row, rows[row - 1]);
}

void ArchiveSummaryPanel::WriteRow(int row, ArchiveSummaryRow kind)
{
    // A row of no kind leaves both its statics as an earlier drawing left them.
    if (kind == ROW_NONE)
        return;
    // The one caption written with a blank before its colon.
    const char* labelFormat = kind == ROW_AUDIO_CHANNEL_TIMEOUT ? "%s :" : "%s:";
    m_target.SetText(ArchiveLabelControlId(row), CString::Formatted(labelFormat, GetRowCaption(kind)));
    m_target.SetText(ArchiveValueControlId(row), GetRowValue(kind));
}

CString ArchiveSummaryPanel::GetRowCaption(ArchiveSummaryRow kind) const
{
    // clang-format off
    switch (kind)
    {
    case ROW_NONE:                  break;
    case ROW_VOX_PHONE:             return g_textVoxPhoneCaption[m_language];
    case ROW_VOX_INTERCOM:          return g_textVoxIntercomCaption[m_language];
    case ROW_EDR:                   return g_textEnhancedDataRateCaption[m_language];
    // Shares the EDR caption; only its value reads the stored word the other way.
    case ROW_EDR_SET_MEANS_ENABLED: return g_textEnhancedDataRateCaption[m_language];
    case ROW_PLC:                   return g_textPacketLossConcealmentCaption[m_language];
    case ROW_HQ_A2DP:               return g_textHighQualityA2dpCaption[m_language];
    case ROW_MICROPHONE_BOOSTING:   return g_textMicrophoneBoostingCaption[m_language];
    case ROW_SIDETONE:              return g_textSidetoneCaption[m_language];
    case ROW_ZAREROZO:              return g_textZarerozoCaption[m_language];
    case ROW_AUDIO_BOOST:           return g_textAudioBoostCaption[m_language];
    case ROW_AUTO_GAIN_CONTROL:     return g_textAutoGainControlCaption[m_language];
    case ROW_RADIO_TRANSMIT_GAIN:   return g_textRadioTransmitGainCaption[m_language];
    case ROW_AUDIO_CHANNEL_TIMEOUT: return g_textAudioChannelTimeoutCaption[m_language];
    case ROW_RDS_AF:                return g_textRdsAlternativeFrequenciesCaption[m_language];
    }
    // clang-format on
    return CString();
}

// The on/off rows test "not 0" or "equals 1" as the device stored them: a
// stored 2 reads as on in VOX Phone but as not-off in Zarerozo.
CString ArchiveSummaryPanel::GetRowValue(ArchiveSummaryRow kind) const
{
    const DeviceSettings& s = m_archived;
    // clang-format off
    switch (kind)
    {
    case ROW_NONE:                  break;
    case ROW_VOX_PHONE:             return GetOnOffText(s.m_voxPhone != 0);
    case ROW_VOX_INTERCOM:          return GetOnOffText(s.m_voxIntercom != 0);
    // A stored m_edrOff of 0 shows enabled here but disabled in ROW_EDR_SET_MEANS_ENABLED.
    case ROW_EDR:                   return GetOnOffText(s.m_edrOff == 0);
    case ROW_EDR_SET_MEANS_ENABLED: return GetOnOffText(s.m_edrOff != 0);
    case ROW_PLC:                   return GetOnOffText(s.m_plc != 0);
    case ROW_HQ_A2DP:               return GetOnOffText(s.m_highQualityA2dp != 0);
    case ROW_MICROPHONE_BOOSTING:   return GetOnOffText(s.m_micBoost != 0);
    case ROW_SIDETONE:              return GetOnOffText(s.m_sidetone != 0);
    case ROW_ZAREROZO:              return GetOnOffText(s.m_zarerozoOff != 1);
    case ROW_AUDIO_BOOST:           return GetOnOffText(s.m_settings[WORD_AUDIO_BOOST_OFF] != 1);
    case ROW_AUTO_GAIN_CONTROL:     return GetOnOffText(s.m_autoGainControlOff != 1);
    case ROW_RADIO_TRANSMIT_GAIN:
        // Three options per language: language 2 with gain index 1 reads entry 7.
        return g_textLowMediumHighOptions[m_language * 3 + RadioTransmitGainToIndex(s.m_radioTransmitGain)];
    case ROW_AUDIO_CHANNEL_TIMEOUT:
        // A timeout of 30 shows as 30 followed by the seconds word.
        return CString::Formatted("%d %s", s.m_audioChannelTimeout, GetTextSeconds(m_language));
    case ROW_RDS_AF:                return GetOnOffText(s.m_settings[WORD_RDS_AF] != 0);
    }
    // clang-format on
    return CString();
}

CString ArchiveSummaryPanel::GetOnOffText(bool on) const
{
    return on ? GetTextEnabled(m_language) : GetTextDisabled(m_language);
}

void ArchiveSummaryPanel::ShowSpeedDialRows()
{
    for (int row = 1; row <= SPEED_DIAL_COUNT; ++row)
    {
        const CString& number = m_archived.m_speedDialNumbers[row - 1];
        m_target.SetText(ArchiveLabelControlId(row),
                         CString::Formatted("%s %d:", g_textSpeedDialCaption[m_language], row));
        m_target.SetText(ArchiveValueControlId(row),
                         number.IsEmpty() ? g_textEmptyOption[m_language] : number);
    }
}

void ArchiveSummaryPanel::ShowFmRadioRows()
{
    // Right alignment is removed from labels 1 to 5 so odd presets line up from the left, with
    // PRESET_LABEL_INDENT moving them; ShowHeader restores it.
    for (int row = 1; row <= REALIGNED_LABEL_COUNT; ++row)
        m_target.ModifyStyle(ArchiveLabelControlId(row), SS_RIGHT, 0);
    // In this layout the date caption and value statics carry the radio region.
    m_target.SetText(IDC_ARCHIVE_DATE_CAPTION,
                     CString::Formatted("%s:", g_textRadioRegionCaption[m_language]));
    m_target.SetText(IDC_ARCHIVE_DATE, GetRadioRegionText());
    // Presets in reading order: odd presets in the label column, even ones in
    // the value column of the same row.
    for (int preset = 1; preset <= FM_PRESET_COUNT; ++preset)
    {
        // Preset 7 lands in row 4's label static, preset 10 in row 5's value static.
        const int row = (preset + 1) / 2;
        const int controlId = preset % 2 ? ArchiveLabelControlId(row) : ArchiveValueControlId(row);
        m_target.SetText(controlId, GetPresetCellText(preset));
    }
    // RDS AF goes in the last row, below the preset rows.
    WriteRow(ARCHIVE_SUMMARY_ROW_COUNT, ROW_RDS_AF);
}

// An archive may hold any number as the region: one outside the six regions shows empty.
CString ArchiveSummaryPanel::GetRadioRegionText() const
{
    const int region = m_archived.m_settings[WORD_FM_REGION];
    if (region < 0 || region >= FM_REGION_COUNT)
        return CString();
    // Each language has FM_REGION_COUNT entries: language 1, region 2 reads entry FM_REGION_COUNT
    // + 2.
    return g_textRadioRegionOptions[m_language * FM_REGION_COUNT + region];
}

CString ArchiveSummaryPanel::GetPresetCellText(int preset) const
{
    // Preset words are consecutive from WORD_FM_FIRST_PRESET: preset 1 reads that word, preset 10
    // the ninth after it.
    const int word = m_archived.m_settings[WORD_FM_FIRST_PRESET + preset - 1];
    CString presetText;
    // A stored 0 means an empty preset.
    if (word == 0)
        presetText = g_textEmptyOption[m_language];
    else
        presetText.Format("%s%0.1f MHz", word < 10000 ? "  " : "", word / 100.0);
    // Preset 3 holding 9010 gives the indent, then " 3:   90.1 MHz"; preset 10 gets neither indent
    // nor leading blank.
    return CString::Formatted("%s%s%d: %s", preset % 2 ? PRESET_LABEL_INDENT : "", preset < 10 ? " " : "",
                              preset, presetText);
}

void ArchiveSummaryPanel::ShowBasicSpeedDialFmRadio(const ArchiveSummaryRows& basicRows)
{
    // Any kind but basic or speed dial, including 0 for an unknown sub-page, gets the FM radio
    // layout.
    if (IsBasicSubPage())
        ShowRows(basicRows);
    else if (IsSpeedDialSubPage())
        ShowSpeedDialRows();
    else
        ShowFmRadioRows();
}

void ArchiveSummaryPanel::ShowSpeedDialFmRadio()
{
    // On the basic sub-page no row is written, so the rows keep their earlier texts.
    if (IsSpeedDialSubPage())
        ShowSpeedDialRows();
    else if (!IsBasicSubPage())
        ShowFmRadioRows();
}

void ArchiveSummaryPanel::ShowBasicSpeedDial(const ArchiveSummaryRows& basicRows)
{
    if (IsBasicSubPage())
        ShowRows(basicRows);
    else if (IsSpeedDialSubPage())
        ShowSpeedDialRows();
}
