// The per-model rules that follow a click into the DEVICE SETTING page's grid:
// a click on a row's help button (column 0) shows the setting's help box, a
// click on a row's value cell (column 2) changes the page's working settings
// and the state of dependent rows. The grid calls them after its own handling
// of the click, only while the main window shows the DEVICE SETTING page.
#pragma once

#include "gridrows/GridBuildInputs.h"

#include <functional>

class CConfigListCtrl;
class CWnd;
class DeviceSettings;

// What the rules decide by, and what they call back, read afresh per click.
struct GridRuleInputs
{
    // The connected product, its device copy's firmware version, the variant
    // values of the recognition and the UI language.
    GridBuildInputs device;
    // The owner of the help boxes (the main window).
    CWnd* boxParent = nullptr;
    // Refreshes the page's controls, then the main window's.
    std::function<void()> refresh;
    // Builds the grid anew from the working settings (every cell is replaced).
    std::function<void()> rebuild;
};

// The rules of one click at (row, column) of the grid; the working settings
// are the page's working copy, changed in place.
void ApplyGridClickRules(CConfigListCtrl& grid, DeviceSettings& working, const GridRuleInputs& inputs,
                         int row, int column);

// Installs the rules as the grid's click rules; inputs is asked at every click.
void InstallGridClickRules(CConfigListCtrl& grid, DeviceSettings& working,
                           std::function<GridRuleInputs()> inputs);
