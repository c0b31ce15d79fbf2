// The value-cell rules of the settings grid: a click on a row's check box in
// column 2 stores the box's new state in the page's working settings, enables
// or disables dependent rows and forces or clears settings that exclude each
// other. One block of model groups per file, each group tested by product id,
// then by device mode, firmware version and variant, then by the clicked row.
#pragma once

#include <initializer_list>

class CCellCheckBox;
class CConfigListCtrl;
class DeviceSettings;
struct GridRuleInputs;

// Applies the rules of the clicked row; true when the click counts as a change
// (the page and the main window then refresh).
bool ApplyGridValueRules(CConfigListCtrl& grid, DeviceSettings& working, const GridRuleInputs& inputs,
                         int row);

// One click on a value cell as the rule blocks see it.
class GridValueClick
{
public:
    GridValueClick(CConfigListCtrl& grid, DeviceSettings& working, const GridRuleInputs& inputs, int row);

    // Decision inputs.
    bool IsProduct(std::initializer_list<int> ids) const;
    // The device copy's firmware is below major.minor (major and minor only).
    bool Below(int major, int minor) const;
    // The whole version is below 2.0, release type 2, number 3.
    bool BelowTwoZeroTypeTwoNumberThree() const;
    int Mode() const;
    int VariantA() const;
    int VariantB() const;
    bool LevelLow() const;  // variant level 0 to 7
    bool LevelHigh() const; // variant level 8 to 15
    int Row() const { return m_row; }

    // Starts a block: false (and nothing happens) when the clicked row is one
    // of the skipped rows; otherwise the click counts as a change, and the
    // result tells whether the clicked cell is a check box the rule can read.
    bool Begin(std::initializer_list<int> skippedRows);

    // The clicked box's state after its own handling: 1 or 0.
    int Checked() const;
    int Unchecked() const { return !Checked(); }

    DeviceSettings& Working() { return m_working; }
    // Sets (on non-zero) or clears the mask in the low 16 bits of settings word k.
    void SetWordBits(int word, int mask, int on);
    int WordBit(int word, int mask) const;
    // The whole slot of settings word k.
    void SetWord(int word, int value);
    int Word(int word) const;

    // Other rows' value cells.
    void DisableRow(int row, int flag);
    void SetRowCheck(int row, int checked);
    // The row's box shows the state; the whole grid repaints.
    void SetRowCheckAndRepaint(int row, int checked);
    // Row r gets the Audio Boost caption and a new check box with the value,
    // disabled while disabled is non-zero, with the Enable and Disable captions.
    void MakeAudioBoostRow(int row, int value, int disabled);
    // Builds the grid anew; no cell taken before stays valid.
    void Rebuild();

    bool ValueChanged() const { return m_valueChanged; }

private:
    CCellCheckBox* CheckBoxAt(int row) const;

    CConfigListCtrl& m_grid;
    DeviceSettings& m_working;
    const GridRuleInputs& m_inputs;
    int m_row;
    int m_checked = 0;
    bool m_valueChanged = false;
};

// The blocks of model groups, in the order the chain tests them; each returns
// true when one of its groups names the product.
bool ApplyValueRulesBlock1(GridValueClick& click);
bool ApplyValueRulesBlock1Continued(GridValueClick& click);
bool ApplyValueRulesBlock2(GridValueClick& click);
bool ApplyValueRulesBlock3(GridValueClick& click);
bool ApplyValueRulesBlock4(GridValueClick& click);
bool ApplyValueRulesBlock5(GridValueClick& click);
bool ApplyValueRulesBlock6(GridValueClick& click);
