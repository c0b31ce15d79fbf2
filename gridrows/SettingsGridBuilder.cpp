/*
 * Builds the settings grid in one pass: BuildSettingsGrid makes a builder over the grid, the
 * working settings and the build inputs, and Build empties the grid, lets the product chain place
 * rows, then withholds the rows GetWithheldGridRows lists. Place inserts every row (with a help
 * button in column 0 unless told otherwise), fills each through PlaceRow, then captions the check
 * boxes PlaceRow reported. Branch helpers read only the inputs; Bit and Word read the working
 * settings, which the disabling helpers turn into column 2's disabled state.
 */
#include "gridrows/SettingsGridBuilder.h"

#include "grid/CCellCheckBox.h"
#include "grid/CCellPushButton.h"
#include "grid/CConfigListCtrl.h"
#include "gridrows/WithheldSettings.h"
#include "model/DeviceSettings.h"
#include "text/TextFunctions.h"
#include "text/UiLanguage.h"

namespace
{
// The help button's picture: a 16 x 16 information sign.
constexpr UINT kHelpSignBitmap = 188;
} // namespace

bool BuildSettingsGrid(CConfigListCtrl& grid, const DeviceSettings& working, const GridBuildInputs& inputs)
{
    return SettingsGridBuilder(grid, working, inputs).Build();
}

// A uiLanguage outside 0 to UI_LANG_COUNT - 1, such as -1 or UI_LANG_COUNT itself, falls back to
// language 0.
SettingsGridBuilder::SettingsGridBuilder(CConfigListCtrl& grid, const DeviceSettings& working,
                                         const GridBuildInputs& inputs)
    : m_grid(grid), m_working(working), m_inputs(inputs),
      m_language(inputs.uiLanguage >= 0 && inputs.uiLanguage < UI_LANG_COUNT ? inputs.uiLanguage : 0)
{
}

bool SettingsGridBuilder::Build()
{
    if (m_grid.GetItemCount() > 0)
        m_grid.DeleteAllItems();
    const bool named = PlaceProductRows();
    // Runs after the row sets, so Withhold's fixed flag of 1 overrides any disabled state a set
    // gave the row, whatever word 24 holds.
    for (int row : GetWithheldGridRows(m_inputs))
        Withhold(row);
    return named;
}

bool SettingsGridBuilder::PlaceProductRows()
{
    // No product id is named by two groups, so the first group that names the
    // product is the only one that places rows.
    return BuildProduct4210() || BuildChainSection2() || BuildChainSection3() || BuildChainSection4() ||
           BuildChainSection5() || BuildChainSection6();
}

bool SettingsGridBuilder::IsProduct(std::initializer_list<int> ids) const
{
    for (int id : ids)
        if (m_inputs.productId == id)
            return true;
    return false;
}

bool SettingsGridBuilder::Older(int major, int minor) const
{
    return CompareVersion(m_inputs.firmware.m_major, m_inputs.firmware.m_minor, major, minor) < 0;
}

bool SettingsGridBuilder::OlderWithNumber(int major, int minor, int number) const
{
    return CompareMajorMinorNumber(m_inputs.firmware.m_major, m_inputs.firmware.m_minor,
                                   m_inputs.firmware.m_number, major, minor, number) < 0;
}

void SettingsGridBuilder::Place(std::span<const GridRow> rows, int count, bool helpButtons)
{
    int rowCount = static_cast<int>(rows.size());
    // A negative count, or one at least the set's size, places the whole set; e.g. 6 with the
    // eight-row 0x3136 set places rows 0 to 5.
    if (count >= 0 && count < rowCount)
        rowCount = count;
    for (int row = 0; row < rowCount; ++row)
    {
        m_grid.InsertItem(row, "");
        if (!helpButtons)
            continue;
        m_grid.SetCell(row, 0, new CCellPushButton(nullptr, 0, 0, 0), "");
        if (auto* button = dynamic_cast<CCellPushButton*>(m_grid.GetCell(row, 0)))
            button->SetBitmapId(kHelpSignBitmap);
    }
    std::vector<bool> checkBoxes(rowCount, false);
    // Captions go on only after every row is filled, and only on rows PlaceRow reported; a
    // column-2 cell that is not a CCellCheckBox is skipped.
    for (int row = 0; row < rowCount; ++row)
        checkBoxes[row] = PlaceRow(row, rows[row]);
    for (int row = 0; row < rowCount; ++row)
    {
        if (!checkBoxes[row])
            continue;
        if (auto* box = dynamic_cast<CCellCheckBox*>(m_grid.GetCell(row, 2)))
        {
            box->SetCheckedText(GetTextEnable(m_language));
            box->SetUncheckedText(GetTextDisable(m_language));
        }
    }
}

void SettingsGridBuilder::Disable(int row, int flag)
{
    m_grid.SetCellDisabled(row, 2, flag);
}

void SettingsGridBuilder::Withhold(int row)
{
    Disable(row, 1);
    if (CCellCtrl* cell = m_grid.GetCell(row, 2))
        cell->SetCellStyleBits(CELL_STYLE_WITHHELD);
}

void SettingsGridBuilder::DisableWhileWord24(std::initializer_list<int> rows)
{
    for (int row : rows)
        Disable(row, Word(24));
}

void SettingsGridBuilder::DisableByMode(int row, int mode0Flag, std::initializer_list<int> disabledModes)
{
    // Mode 0 follows the flag; another mode is disabled only if listed, e.g. mode 2 with {2, 3}
    // gives flag 1.
    if (Mode() == 0)
    {
        Disable(row, mode0Flag);
        return;
    }
    for (int mode : disabledModes)
        if (Mode() == mode)
            Disable(row, 1);
}

int SettingsGridBuilder::Bit(int word, int bit) const
{
    // Only the low 16 bits count: 0x0408 with bit 3 gives 1, and any bit from 16 up gives 0.
    return (m_working.m_settings[word] & 0xFFFF) >> bit & 1;
}

int SettingsGridBuilder::Word(int word) const
{
    return m_working.m_settings[word];
}
