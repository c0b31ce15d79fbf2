// Fills the DEVICE SETTING page's grid with one row per setting that the
// connected product and firmware offer: a help button in column 0, the caption
// in column 1 and a check box (Enable / Disable) or a combo box in column 2,
// each showing the working settings. The grid is always rebuilt whole, so the
// rows show exactly what the working settings hold; row numbers per product and
// firmware are fixed, as the click rules and the archived views address rows
// by number.
#pragma once

#include "gridrows/GridBuildInputs.h"
#include "gridrows/GridRowKinds.h"

#include <initializer_list>
#include <span>
#include <vector>

class CConfigListCtrl;
class CString;
class DeviceSettings;
class TextArray;

// Empties the grid and places the rows of the product's row set; false when
// no group of the chain names the product (the grid then stays empty).
bool BuildSettingsGrid(CConfigListCtrl& grid, const DeviceSettings& working, const GridBuildInputs& inputs);

class SettingsGridBuilder
{
public:
    SettingsGridBuilder(CConfigListCtrl& grid, const DeviceSettings& working, const GridBuildInputs& inputs);

    // False when no group names the product.
    bool Build();

private:
    // The rows of the first group that names the product; false when none does.
    bool PlaceProductRows();
    // Product groups, in the order the chain tests them; each returns true when
    // it names the product (and has then placed its rows, if it has any).
    bool BuildProduct4210();
    bool BuildChainSection2();
    bool BuildChainSection3();
    bool BuildChainSection4();
    bool BuildChainSection5();
    bool BuildChainSection6();

    // Branch conditions.
    bool IsProduct(std::initializer_list<int> ids) const;
    bool Older(int major, int minor) const;
    bool OlderWithNumber(int major, int minor, int number) const;
    bool VariantA4() const { return m_inputs.variantA == 4; }
    bool LevelLow() const { return m_inputs.variantLevel >= 0 && m_inputs.variantLevel <= 7; }
    bool LevelHigh() const { return m_inputs.variantLevel >= 8 && m_inputs.variantLevel <= 15; }
    int Mode() const { return m_inputs.deviceMode; }

    // Inserts the first count rows of the set (all when count is negative),
    // with help buttons unless told otherwise, fills them in row order and gives
    // every check box the Enable and Disable captions.
    void Place(std::span<const GridRow> rows, int count = -1, bool helpButtons = true);
    void Place(std::initializer_list<GridRow> rows, int count = -1, bool helpButtons = true)
    {
        Place(std::span<const GridRow>(rows.begin(), rows.size()), count, helpButtons);
    }
    // Dependent rows: the value cell of the row is disabled while flag is non-zero.
    void Disable(int row, int flag);
    // A row of a word the save does not send to this firmware (gridrows/
    // WithheldSettings.h): shown as the record holds it, disabled, and a
    // click on it runs no rules.
    void Withhold(int row);
    void DisableWhileWord24(std::initializer_list<int> rows);
    // With device mode 0 disabled while mode0Flag is non-zero, in the listed
    // modes disabled, left alone in any other mode.
    void DisableByMode(int row, int mode0Flag, std::initializer_list<int> disabledModes);

    // The catalogue of row kinds: places the row's caption and value cell and
    // tells whether the cell is a check box.
    bool PlaceRow(int row, GridRow rowDefinition);
    void PlaceCaption(int row, const TextArray& caption);
    bool PlaceCheckBox(int row, const TextArray& caption, bool enableMarked);
    bool PlaceComboBox(int row, const TextArray& caption, GridOptionList list, int selection);
    CString OptionsText(GridOptionList list) const;
    CString LanguageOptions(std::initializer_list<int> languages) const;
    int Bit(int word, int bit) const;
    int Word(int word) const;

    CConfigListCtrl& m_grid;
    const DeviceSettings& m_working;
    GridBuildInputs m_inputs;
    int m_language;
};
