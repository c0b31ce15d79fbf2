/*
 * Applies the value rules for one clicked grid row. ApplyGridValueRules wraps the grid, the
 * working DeviceSettings, the inputs and the row in a GridValueClick, then passes it to each block
 * in kBlocks until one returns true. A rule first calls Begin, which checks the skipped rows,
 * marks the value changed and loads the row's checkbox state, so Checked is only meaningful after
 * that call. The bit and word helpers edit m_working.m_settings directly. The row helpers change
 * the checkbox cells in the value column.
 */
#include "gridrules/GridValueRules.h"

#include "grid/CCellCheckBox.h"
#include "grid/CConfigListCtrl.h"
#include "gridrules/GridClickRules.h"
#include "model/DeviceSettings.h"
#include "model/FirmwareVersion.h"
#include "platform/ui/CommCtrl.h"
#include "text/TextArrays.h"
#include "text/TextFunctions.h"

#include <algorithm>

namespace
{
// Checkboxes and values sit in grid column 2, and captions sit in column 1.
constexpr int VALUE_COLUMN = 2;
constexpr int CAPTION_COLUMN = 1;
constexpr int LOW_16_BITS = 0xFFFF;

// The blocks in the order the chain tests their groups.
// clang-format off
constexpr bool (*kBlocks[])(GridValueClick&) = {
    ApplyValueRulesBlock1,
    ApplyValueRulesBlock1Continued,
    ApplyValueRulesBlock2,
    ApplyValueRulesBlock3,
    ApplyValueRulesBlock4,
    ApplyValueRulesBlock5,
    ApplyValueRulesBlock6,
};
// clang-format on
} // namespace

bool ApplyGridValueRules(CConfigListCtrl& grid, DeviceSettings& working, const GridRuleInputs& inputs,
                         int row)
{
    GridValueClick click(grid, working, inputs, row);
    for (auto block : kBlocks)
    {
        // The first block that returns true ends the search, so the blocks later in kBlocks never
        // see that click.
        if (block(click))
            break;
    }
    return click.ValueChanged();
}

GridValueClick::GridValueClick(CConfigListCtrl& grid, DeviceSettings& working, const GridRuleInputs& inputs,
                               int row)
    : m_grid(grid), m_working(working), m_inputs(inputs), m_row(row)
{
}

bool GridValueClick::IsProduct(std::initializer_list<int> ids) const
{
    // An empty list never matches.
    return std::find(ids.begin(), ids.end(), m_inputs.device.productId) != ids.end();
}

bool GridValueClick::Below(int major, int minor) const
{
    const FirmwareVersion& version = m_inputs.device.firmware;
    // Only major and minor are compared, so release type and number do not affect the result.
    return CompareVersion(version.m_major, version.m_minor, major, minor) < 0;
}

bool GridValueClick::BelowTwoZeroTypeTwoNumberThree() const
{
    const FirmwareVersion& version = m_inputs.device.firmware;
    return CompareFirmwareVersions(version.m_major, version.m_minor, version.m_releaseType, version.m_number,
                                   2, 0, RELEASE_TYPE_MAINTENANCE, 3, FALSE) < 0;
}

int GridValueClick::Mode() const
{
    return m_inputs.device.deviceMode;
}

int GridValueClick::VariantA() const
{
    return m_inputs.device.variantA;
}

int GridValueClick::VariantB() const
{
    return m_inputs.device.variantB;
}

bool GridValueClick::LevelLow() const
{
    return m_inputs.device.variantLevel >= 0 && m_inputs.device.variantLevel <= 7;
}

bool GridValueClick::LevelHigh() const
{
    return m_inputs.device.variantLevel >= 8 && m_inputs.device.variantLevel <= 15;
}

bool GridValueClick::Begin(std::initializer_list<int> skippedRows)
{
    // A skipped row returns before m_valueChanged is set, so that click reports no change.
    if (std::find(skippedRows.begin(), skippedRows.end(), m_row) != skippedRows.end())
        return false;
    m_valueChanged = true;
    // A rule reads its own box; without one it stores nothing.
    CCellCheckBox* box = CheckBoxAt(m_row);
    // When the row has no checkbox, the value is already marked changed but m_checked stays as it
    // was.
    if (!box)
        return false;
    m_checked = box->IsChecked() ? 1 : 0;
    return true;
}

int GridValueClick::Checked() const
{
    return m_checked;
}

void GridValueClick::SetWordBits(int word, int mask, int on)
{
    // Only the low 16 bits change, and mask bits above them are dropped. For example, slot
    // 0x12340005 with mask 0x2 and on = 1 becomes 0x12340007.
    int& slot = m_working.m_settings[word];
    int low = slot & LOW_16_BITS;
    low = on ? (low | mask) : (low & ~mask);
    slot = (slot & ~LOW_16_BITS) | (low & LOW_16_BITS);
}

int GridValueClick::WordBit(int word, int mask) const
{
    return (m_working.m_settings[word] & mask) != 0;
}

void GridValueClick::SetWord(int word, int value)
{
    // The whole word is replaced, including its upper 16 bits, unlike SetWordBits.
    m_working.m_settings[word] = value;
}

int GridValueClick::Word(int word) const
{
    return m_working.m_settings[word];
}

CCellCheckBox* GridValueClick::CheckBoxAt(int row) const
{
    // This returns null when the cell is not a checkbox.
    return dynamic_cast<CCellCheckBox*>(m_grid.GetCell(row, VALUE_COLUMN));
}

void GridValueClick::DisableRow(int row, int flag)
{
    m_grid.SetCellDisabled(row, VALUE_COLUMN, flag != 0);
}

void GridValueClick::SetRowCheck(int row, int checked)
{
    if (CCellCheckBox* box = CheckBoxAt(row))
        box->SetCheck(checked != 0);
}

void GridValueClick::SetRowCheckAndRepaint(int row, int checked)
{
    SetRowCheck(row, checked);
    // A check change is set first, then the whole grid is invalidated so it repaints.
    m_grid.Invalidate(TRUE);
}

void GridValueClick::MakeAudioBoostRow(int row, int value, int disabled)
{
    // An out-of-range language falls back to index 0, which keeps the caption and text lookups
    // inside UI_LANG_COUNT.
    const int language = m_inputs.device.uiLanguage >= 0 && m_inputs.device.uiLanguage < UI_LANG_COUNT
                             ? m_inputs.device.uiLanguage
                             : 0;
    m_grid.SetItem(row, CAPTION_COLUMN, LVIF_TEXT, g_textAudioBoostCaption[language], 0, 0, 0, 0);
    m_grid.SetCell(row, VALUE_COLUMN, new CCellCheckBox(), value ? "1" : "0");
    DisableRow(row, disabled);
    // The cell is looked up again after SetCell so the enable and disable texts are set on the new
    // checkbox.
    if (CCellCheckBox* box = CheckBoxAt(row))
    {
        box->SetCheckedText(GetTextEnable(language));
        box->SetUncheckedText(GetTextDisable(language));
    }
}

void GridValueClick::Rebuild()
{
    // The rebuild callback is optional, and nothing happens when it is unset.
    if (m_inputs.rebuild)
        m_inputs.rebuild();
}
