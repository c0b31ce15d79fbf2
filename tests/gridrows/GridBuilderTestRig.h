// A dialog holding a settings grid with the DEVICE SETTING page's three
// columns, the builder's inputs and working settings, and readers that turn
// the built rows into short texts for comparison.
#pragma once

#include "grid/CConfigListCtrl.h"
#include "gridrows/GridBuildInputs.h"
#include "model/DeviceSettings.h"
#include "platform/ui/CDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class GridBuilderDialog : public CDialog
{
public:
    GridBuilderDialog();

    CConfigListCtrl m_grid;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
};

// One built row as the user sees it.
struct BuiltRow
{
    std::string caption;
    bool helpButton = false;          // a push button with the help sign and no text
    std::string kind;                 // "check", "combo" or "none"
    std::string value;                // the check box's "0"/"1" or the combo's value text
    bool disabled = false;            // the value cell's own disabled bit
    std::vector<std::string> options; // a combo's items
    int selection = -1;               // a combo's selected item, -1 none
    std::string enableCaption;        // a check box's two captions
    std::string disableCaption;
};

class GridBuilderTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite();
    void SetUp() override;

    // Sets the product and the device copy's firmware version.
    void Device(int productId, int major, int minor, int releaseType = 0, int number = 0);
    void Build();
    std::vector<BuiltRow> Rows();
    std::vector<std::string> Captions();
    // The indices of the rows whose value cell is disabled.
    std::vector<int> DisabledRows();
    // "caption = value" per row, " (disabled)" appended for a disabled cell;
    // a check box shows "Enable" or "Disable" for its marked choice.
    std::vector<std::string> Summary();
    // Every row has a help button, and every check box both captions.
    void ExpectDressedRows();

    GridBuilderDialog dialog;
    DeviceSettings working;
    GridBuildInputs inputs;
};
