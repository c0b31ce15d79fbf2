// The pick handling's frame and the steps its rules share.
#include "gridrules/GridPickRules.h"

#include "grid/CCellCheckBox.h"
#include "grid/CCellComboBox.h"
#include "grid/CConfigListCtrl.h"
#include "gridrules/WithheldWordsGuard.h"
#include "model/DeviceSettings.h"
#include "platform/ui/CommCtrl.h"
#include "text/TextArrays.h"
#include "text/TextFunctions.h"

#include <algorithm>

namespace
{
// Value column: HandleGridPick acts only on picks here, and every enable, disable and cell
// replacement below targets this column.
constexpr int kValueColumn = 2;
constexpr int kCaptionColumn = 1;
} // namespace

// The lambda holds grid and working by reference, so both must outlive the grid's pop-up rules.
// inputs is called on each pick, so product, variants and firmware are read when the pick happens,
// not when the rules are installed.
void InstallGridPickRules(CConfigListCtrl& grid, DeviceSettings& working, GridPickInputsSource inputs,
                          GridPickRefresh refresh)
{
    grid.SetPopupRules(
        [&grid, &working, inputs = std::move(inputs), refresh = std::move(refresh)](int row, int column)
        { HandleGridPick(grid, working, inputs(), row, column, refresh); });
}

void HandleGridPick(CConfigListCtrl& grid, DeviceSettings& working, const GridBuildInputs& inputs, int row,
                    int column, const GridPickRefresh& refresh)
{
    // Only a combo cell's pick is a value; a list that closes on a combo
    // without a selection has nothing to store.
    auto* combo = dynamic_cast<CCellComboBox*>(grid.GetCell(row, column));
    if (column == kValueColumn && combo && combo->GetCurSel() >= 0)
    {
        // The words the save does not send keep what the record held.
        WithheldWordsGuard guard(working, inputs);
        // A new GridPickRules is built for each pick and copies inputs and the index, so no state
        // carries over from one pick to the next.
        GridPickRules(grid, working, inputs, row, combo->GetCurSel()).Apply();
        guard.Restore();
    }
    // An empty refresh is skipped. A set refresh also runs when no rule ran, such as a pick in
    // another column or a list closed without a selection.
    if (refresh)
        refresh();
}

// uiLanguage is clamped into 0 to UI_LANG_COUNT - 1, so every caption[m_language] lookup stays in
// range; -1 becomes 0.
GridPickRules::GridPickRules(CConfigListCtrl& grid, DeviceSettings& working, const GridBuildInputs& inputs,
                             int row, int sel)
    : m_grid(grid), m_working(working), m_inputs(inputs), m_row(row), m_sel(sel),
      m_language(std::clamp(inputs.uiLanguage, 0, UI_LANG_COUNT - 1))
{
}

// A product gets only the first block that names it, so block order decides the outcome.
// ApplyChain4's result is not used; a product no block names changes nothing.
void GridPickRules::Apply()
{
    // The 0x321D block stands on its own; no later block names that product.
    if (ApplyProduct321D())
        return;
    if (ApplyChain1())
        return;
    if (ApplyChain2())
        return;
    if (ApplyChain3())
        return;
    ApplyChain4();
}

bool GridPickRules::Run(std::initializer_list<Entry> entries)
{
    for (const Entry& entry : entries)
    {
        if (entry.row != m_row)
            continue;
        // TenMinusSel (factor -1, offset 10) turns index 3 into 7; SelPlus with offset 1 turns
        // index 0 into 1.
        if (entry.setter)
            (m_working.*entry.setter)(entry.factor * m_sel + entry.offset);
        else
            StoreInWord(entry.word, entry.first, entry.count);
        // The follow-up runs after the store, so it reads the value just picked from m_working.
        if (entry.then)
            (this->*entry.then)();
        // Only the first entry for the active row runs; later entries with the same row are
        // ignored.
        break;
    }
    // Returns true even when no entry names the row, which stops the caller's chain.
    return true;
}

bool GridPickRules::IsProduct(std::initializer_list<int> ids) const
{
    return std::find(ids.begin(), ids.end(), m_inputs.productId) != ids.end();
}

// Only major and minor are compared, so 1.4 with any number is older than (1, 5), and 1.5 with any
// number is not.
bool GridPickRules::Older(int major, int minor) const
{
    const FirmwareVersion& fw = m_inputs.firmware;
    return CompareVersion(fw.m_major, fw.m_minor, major, minor) < 0;
}

bool GridPickRules::OlderWithNumber(int major, int minor, int number) const
{
    const FirmwareVersion& fw = m_inputs.firmware;
    return CompareMajorMinorNumber(fw.m_major, fw.m_minor, fw.m_number, major, minor, number) < 0;
}

bool GridPickRules::OlderFull(int major, int minor, int releaseType, int number) const
{
    const FirmwareVersion& fw = m_inputs.firmware;
    return CompareFirmwareVersions(fw.m_major, fw.m_minor, fw.m_releaseType, fw.m_number, major, minor,
                                   releaseType, number, FALSE) < 0;
}

void GridPickRules::EnableRow(int row)
{
    m_grid.SetCellDisabled(row, kValueColumn, FALSE);
}

void GridPickRules::DisableRow(int row)
{
    m_grid.SetCellDisabled(row, kValueColumn, TRUE);
}

void GridPickRules::DisableRowWhen(int row, bool condition)
{
    m_grid.SetCellDisabled(row, kValueColumn, condition ? TRUE : FALSE);
}

void GridPickRules::SetCaption(int row, const TextArray& caption)
{
    // m_language was clamped in the constructor, so the index is valid for any TextArray.
    m_grid.SetItem(row, kCaptionColumn, LVIF_TEXT, caption[m_language], 0, 0, 0, 0);
}

void GridPickRules::SetEqualizer(int row, bool musicSet, int selection)
{
    SetCaption(row, g_textAudioEqualizerCaption);
    const int L = m_language;
    CString items;
    if (musicSet)
        items.Format("%s\n%s\n%s\n%s\n%s", g_textEqMusicBalanceOption[L], g_textEqMusicEnhancedOption[L],
                     g_textEqVoiceOption[L], g_textEqMusicBassBoostOption[L],
                     g_textEqMusicTrebleBoostOption[L]);
    else
        items.Format("%s\n%s\n%s\n%s\n%s", g_textEqOffOption[L], g_textEqBalanceOption[L],
                     g_textEqBassBoostOption[L], g_textEqMidBoostOption[L], g_textEqTrebleBoostOption[L]);
    // The new cell is found again through GetCell before it is given its selection.
    m_grid.SetCell(row, kValueColumn, new CCellComboBox(), items);
    // An index outside the five presets leaves the new cell without a selection.
    if (auto* combo = dynamic_cast<CCellComboBox*>(m_grid.GetCell(row, kValueColumn)))
        combo->SetCurSel(selection);
}

void GridPickRules::SetCheckBox(int row, const char* value)
{
    m_grid.SetCell(row, kValueColumn, new CCellCheckBox(), value);
    if (auto* box = dynamic_cast<CCellCheckBox*>(m_grid.GetCell(row, kValueColumn)))
    {
        // The check box shows the Enable and Disable texts in the page language; value is the
        // cell's starting text.
        box->SetCheckedText(GetTextEnable(m_language));
        box->SetUncheckedText(GetTextDisable(m_language));
    }
}

void GridPickRules::StoreInWord(int word, int first, int count)
{
    // With count 0 the whole slot takes the index, whatever was stored there before.
    if (count == 0)
    {
        m_working.m_settings[word] = m_sel;
        return;
    }
    // Only the field's bits change, whatever the picked index.
    const unsigned mask = ((1u << count) - 1u) << first;
    const unsigned slot = static_cast<unsigned>(m_working.m_settings[word]);
    m_working.m_settings[word] =
        static_cast<int>((slot & ~mask) | ((static_cast<unsigned>(m_sel) << first) & mask));
}

void GridPickRules::SetWordBit(int word, int mask)
{
    // The cast to WORD keeps only the low 16 bits of the result.
    m_working.m_settings[word] = static_cast<WORD>(m_working.m_settings[word] | mask);
}
