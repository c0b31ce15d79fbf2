// What a pick in a combo cell of the DEVICE SETTING page's grid does: after the
// cell has taken the pick (or closed its list) and the grid item shows the
// cell's value, a pick in the value column becomes a value of the page's
// working settings for the connected product and row, dependent rows are
// enabled, disabled or given new cells, and the page and the main window are
// refreshed. The grid is never rebuilt here and nothing is sent to the device.
#pragma once

#include "gridrows/GridBuildInputs.h"

#include <functional>
#include <initializer_list>

class CConfigListCtrl;
class DeviceSettings;
class TextArray;

// Reads the main window's product, variants and device firmware at pick time.
using GridPickInputsSource = std::function<GridBuildInputs()>;
// Refreshes the page, then the main window.
using GridPickRefresh = std::function<void()>;

// Makes the pick handling the grid's pop-up rules.
void InstallGridPickRules(CConfigListCtrl& grid, DeviceSettings& working, GridPickInputsSource inputs,
                          GridPickRefresh refresh);

// One pop-up message whose cell sits at (row, column): the rules when the
// column is the value column and the cell is a combo box with a selection,
// then the refresh in every case.
void HandleGridPick(CConfigListCtrl& grid, DeviceSettings& working, const GridBuildInputs& inputs, int row,
                    int column, const GridPickRefresh& refresh);

class GridPickRules
{
public:
    GridPickRules(CConfigListCtrl& grid, DeviceSettings& working, const GridBuildInputs& inputs, int row,
                  int sel);

    // Runs the entry of the row in the first block that names the product.
    void Apply();

private:
    using Setter = void (DeviceSettings::*)(int);
    using FollowUp = void (GridPickRules::*)();

    // One row of a block: the setter gets factor × sel + offset, then the
    // follow-up steps run. Without a setter, sel goes straight into the
    // settings word: into bits first to first + count - 1, or the whole slot
    // when count is 0.
    struct Entry
    {
        int row;
        Setter setter;
        int factor = 1;
        int offset = 0;
        FollowUp then = nullptr;
        int word = 0;
        int first = 0;
        int count = 0;
    };
    static Entry Sel(int row, Setter setter, FollowUp then = nullptr) { return {row, setter, 1, 0, then}; }
    static Entry SelPlus(int row, Setter setter, int offset) { return {row, setter, 1, offset, nullptr}; }
    static Entry TenMinusSel(int row, Setter setter) { return {row, setter, -1, 10, nullptr}; }
    static Entry WordSel(int row, int word) { return {row, nullptr, 1, 0, nullptr, word}; }
    static Entry WordBitsSel(int row, int word, int first, int count)
    {
        return {row, nullptr, 1, 0, nullptr, word, first, count};
    }
    // Runs the entry of the active row, if the list names it; always true, as
    // the block that calls it has named the product.
    bool Run(std::initializer_list<Entry> entries);

    // Product groups in the order they are tested; each returns true when it
    // names the product.
    bool ApplyProduct321D();
    bool ApplyChain1();
    bool ApplyProduct4210();
    bool ApplyProduct3110();
    bool ApplyProduct3112();
    bool ApplyChain2();
    bool ApplyProduct3114();
    bool ApplyFamily3128();
    bool ApplyFamily68xx();
    bool ApplyFamily5630();
    bool ApplyFamily3170();
    bool ApplyChain3();
    bool ApplyFamily3221();
    bool ApplyFamily3156();
    bool ApplyChain4();
    bool ApplyFamily5520();
    bool ApplyFamily3400();
    bool ApplyFamily5530();
    bool ApplyFamily5410();
    bool RunCameraRows(int photoRow);
    bool RunSmartVolumeSourceVox(int sourceRow, int voxRow);
    bool RunLanguageEqualizerVox(int voxRow);
    bool RunWithSpeakers(int voxRow, FollowUp speakers);

    // Follow-up steps.
    void SpeakersWord4Bits10To11();
    void SpeakersWord3Bits14To15();
    void SpeakersWord4Bits0To3();
    void SpeakersWithAudioBoost();
    void SpeakersEqualizerRow2();

    // Conditions; firmware is the device copy's.
    bool IsProduct(std::initializer_list<int> ids) const;
    bool Older(int major, int minor) const;
    bool OlderWithNumber(int major, int minor, int number) const;
    bool OlderFull(int major, int minor, int releaseType, int number) const;

    // Grid steps.
    void EnableRow(int row);
    void DisableRow(int row);
    void DisableRowWhen(int row, bool condition);
    void SetCaption(int row, const TextArray& caption);
    void SetEqualizer(int row, bool musicSet, int selection);
    void SetCheckBox(int row, const char* value);
    void SetWordBit(int word, int mask);
    void StoreInWord(int word, int first, int count);

    CConfigListCtrl& m_grid;
    DeviceSettings& m_working;
    GridBuildInputs m_inputs;
    int m_row;
    int m_sel;
    int m_language;
};
