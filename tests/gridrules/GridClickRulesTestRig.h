// The DEVICE SETTING page's grid on a plain owner window, filled by the grid
// builder for a chosen product and version, with the click rules installed
// and on as that page has them: clicks go through the grid's own handler,
// help boxes are answered by the modal hook and recorded, refreshes and
// rebuilds are counted.
#pragma once

#include "grid/CConfigListCtrl.h"
#include "gridrows/GridBuildInputs.h"
#include "model/DeviceSettings.h"
#include "platform/ui/CWnd.h"
#include "tests/support/FakeClock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class GridClickRulesTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // The product and the device copy's firmware version, with a cleared
    // working record.
    void Device(int productId, int major, int minor, int releaseType = 0, int number = 0);
    void Build();
    // Rows of the builder's shape (help button, caption, check box showing
    // "0") for tests that need only the rows' positions.
    void PlainRows(int count);
    // A left click at the centre of the cell's label, shifted by dx pixels.
    void Click(int row, int column, int dx = 0);
    // A click on the half of a check box that shows Enable (left) or Disable.
    void ClickEnable(int row) { Click(row, 2, -40); }
    void ClickDisable(int row) { Click(row, 2, 40); }

    // One help box as it was shown.
    struct Box
    {
        std::string text;
        int width = 0;
        int height = 0;
        std::string okCaption;
        bool hasCancel = false;
        std::string cancelCaption;
    };

    FakeClock clock;
    CWnd owner; // the grid's parent and the help boxes' parent
    CConfigListCtrl grid;
    DeviceSettings working;
    GridBuildInputs device;
    std::vector<Box> boxes;
    // How the hook ends a box: IDOK, IDCANCEL, or 0 for the Esc key.
    int answer = IDOK;
    int refreshes = 0;
    int rebuilds = 0;
};
