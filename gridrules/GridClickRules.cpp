#include "gridrules/GridClickRules.h"

#include "grid/CConfigListCtrl.h"
#include "gridrules/GridHelpBoxes.h"
#include "gridrules/GridValueRules.h"
#include "gridrules/WithheldWordsGuard.h"

namespace
{
// The row shows a setting the save does not send: it takes no click.
bool IsWithheld(const CConfigListCtrl& grid, int row, int column)
{
    CCellCtrl* cell = grid.GetCell(row, column);
    return cell && (cell->GetStyle() & CELL_STYLE_WITHHELD) != 0;
}

// The value rules of the click; a rebuild and the end of the click find the
// words the save does not send as they were.
bool ApplyValueRulesKeepingWithheldWords(CConfigListCtrl& grid, DeviceSettings& working,
                                         const GridRuleInputs& inputs, int row)
{
    WithheldWordsGuard guard(working, inputs.device);
    GridRuleInputs guarded = inputs;
    guarded.rebuild = [&guard, &inputs]
    {
        guard.Restore();
        if (inputs.rebuild)
            inputs.rebuild();
    };
    const bool valueChanged = ApplyGridValueRules(grid, working, guarded, row);
    guard.Restore();
    return valueChanged;
}
} // namespace

void ApplyGridClickRules(CConfigListCtrl& grid, DeviceSettings& working, const GridRuleInputs& inputs,
                         int row, int column)
{
    bool valueChanged = false;
    switch (column)
    {
    case 0:
        ShowGridHelpBox(inputs, working, row);
        break;
    case 2:
        if (!IsWithheld(grid, row, column))
            valueChanged = ApplyValueRulesKeepingWithheldWords(grid, working, inputs, row);
        break;
    default:
        break;
    }
    if (valueChanged && inputs.refresh)
        inputs.refresh();
}

void InstallGridClickRules(CConfigListCtrl& grid, DeviceSettings& working,
                           std::function<GridRuleInputs()> inputs)
{
    grid.SetClickRules([&grid, &working, inputs = std::move(inputs)](int row, int column)
                       { ApplyGridClickRules(grid, working, inputs(), row, column); });
}
