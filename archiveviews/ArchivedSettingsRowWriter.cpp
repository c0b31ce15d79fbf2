/*
 * Implements the writer that the row tables use: tests on the model code, firmware versions and
 * device variant, the view-kind gates, the insertion of a branch's rows, and the wording of values
 * in one language chosen at construction. Each row carries its finished value text, so values are
 * worded before AddRows runs, and AddRows only places them and skips rows whose word the archive
 * did not hold.
 */
#include "archiveviews/ArchivedSettingsRowWriter.h"

#include "archiveviews/ArchivedSettingsInputs.h"
#include "archiveviews/ArchivedSettingsListTarget.h"
#include "model/DeviceSettings.h"
#include "model/SettingSubPageKind.h"
#include "text/TextArray.h"
#include "text/TextArrays.h"
#include "text/TextFunctions.h"
#include "text/UiLanguage.h"

#include <algorithm>

namespace
{
constexpr int COLUMN_CAPTION = 0;
constexpr int COLUMN_COLON = 1;
constexpr int COLUMN_VALUE = 2;
} // namespace

ArchivedSettingsRowWriter::ArchivedSettingsRowWriter(const ArchivedSettingsInputs& inputs,
                                                     ArchivedSettingsListTarget& list)
    : m_inputs(inputs), m_list(list), m_language(SelectTextLanguage(inputs.uiLanguage))
{
}

bool ArchivedSettingsRowWriter::IsModel(int code) const
{
    return m_inputs.productId == code;
}

bool ArchivedSettingsRowWriter::IsModel(std::initializer_list<int> codes) const
{
    return std::find(codes.begin(), codes.end(), m_inputs.productId) != codes.end();
}

const DeviceSettings& ArchivedSettingsRowWriter::Archived() const
{
    return m_inputs.archivedSettings;
}

bool ArchivedSettingsRowWriter::ArchivedOlderThan(int major, int minor) const
{
    return m_inputs.archivedSettings.CompareFirmwareVersion(major, minor) < 0;
}

bool ArchivedSettingsRowWriter::DeviceOlderThan(int major, int minor) const
{
    const FirmwareVersion& version = m_inputs.deviceFirmwareVersion;
    return CompareVersion(version.m_major, version.m_minor, major, minor) < 0;
}

bool ArchivedSettingsRowWriter::DeviceVariantAIs4() const
{
    return m_inputs.deviceVariantA == 4;
}

bool ArchivedSettingsRowWriter::BasicView()
{
    if (m_inputs.subPageKind == SUBPAGE_BASIC)
        return true;
    // Hiding the list is a side effect of the test; the caller still returns true after a false,
    // so its chain stops.
    m_list.Hide();
    return false;
}

bool ArchivedSettingsRowWriter::BasicViewOrSpeedDial()
{
    if (m_inputs.subPageKind == SUBPAGE_SPEED_DIAL)
    {
        // The speed-dial view fills the labels and gives false without hiding the list.
        m_list.ShowSpeedDialRows();
        return false;
    }
    return BasicView();
}

bool ArchivedSettingsRowWriter::IsArchived(const ArchivedSettingsRow& row) const
{
    // A row with word -1 always counts. A word at or beyond SETTINGS_WORD_COUNT counts as not
    // archived, which also keeps bitset::test from throwing out_of_range.
    return row.Word() < 0 || (row.Word() < SETTINGS_WORD_COUNT && m_inputs.archivedWords.test(row.Word()));
}

void ArchivedSettingsRowWriter::AddRows(std::initializer_list<ArchivedSettingsRow> rows)
{
    // The first pass inserts exactly as many blank rows as will be filled, at indexes 0 to count -
    // 1, so rows already in the list move below the whole block. For example, with three rows of
    // which one names a missing word, count is 2, so rows 0 and 1 are inserted and the second pass
    // fills them.
    const int count = static_cast<int>(std::count_if(
        rows.begin(), rows.end(), [this](const ArchivedSettingsRow& row) { return IsArchived(row); }));
    for (int row = 0; row < count; ++row)
    {
        m_list.InsertItem(row, CString());
        m_list.SetItem(row, COLUMN_COLON, CString(":"));
    }
    int row = 0;
    for (const ArchivedSettingsRow& entry : rows)
    {
        if (!IsArchived(entry))
            continue;
        // An Unfilled row has no caption, so it keeps its slot, but its caption and value stay
        // empty.
        if (entry.Caption())
        {
            m_list.SetItem(row, COLUMN_CAPTION, Text(*entry.Caption()));
            m_list.SetItem(row, COLUMN_VALUE, entry.Value());
        }
        ++row;
    }
}

CString ArchivedSettingsRowWriter::Enabled() const
{
    return GetTextEnabled(m_language);
}

CString ArchivedSettingsRowWriter::Disabled() const
{
    return GetTextDisabled(m_language);
}

CString ArchivedSettingsRowWriter::Disable() const
{
    return GetTextDisable(m_language);
}

CString ArchivedSettingsRowWriter::EnabledIf(bool test) const
{
    return test ? Enabled() : Disabled();
}

CString ArchivedSettingsRowWriter::DisabledIf(bool test) const
{
    return test ? Disabled() : Enabled();
}

CString ArchivedSettingsRowWriter::Number(long long value) const
{
    return CString::Formatted("%lld", value);
}

CString ArchivedSettingsRowWriter::Text(const TextArray& array) const
{
    return Item(array, 0);
}

CString ArchivedSettingsRowWriter::Item(const TextArray& array, long long index) const
{
    // An index computed from the record may fall outside the array: show nothing.
    if (index < 0 || index >= array.ItemCount())
        return CString();
    // Each language's items lie one after another; with 3 items, language 2 and index 1 read entry
    // 7.
    return array[m_language * array.ItemCount() + static_cast<int>(index)];
}

CString ArchivedSettingsRowWriter::OffOrLevel(int level) const
{
    switch (level)
    {
    case 0:
        return Disabled();
    case 1:
        return Item(g_textLowMediumHighOptions, 0);
    case 2:
        return Item(g_textLowMediumHighOptions, 1);
    default:
        // The default case also takes negative levels and any level above 2.
        return Item(g_textLowMediumHighOptions, 2);
    }
}

CString ArchivedSettingsRowWriter::LanguageName(int code) const
{
    // A code outside 0..10 falls back to item 0.
    return Item(g_textVoicePromptLanguageNames, code >= 0 && code <= 10 ? code : 0);
}

CString ArchivedSettingsRowWriter::EqualizerPreset(int preset) const
{
    switch (preset)
    {
    case 1:
        return Text(g_textEqBalanceOption);
    case 2:
        return Text(g_textEqBassBoostOption);
    case 3:
        return Text(g_textEqMidBoostOption);
    case 4:
        return Text(g_textEqTrebleBoostOption);
    default:
        return Text(g_textEqOffOption);
    }
}

CString ArchivedSettingsRowWriter::ZeroOrOther(int value, const TextArray& zeroOption,
                                               const TextArray& otherOption) const
{
    return Text(value == 0 ? zeroOption : otherOption);
}
