// A click beside an open cell list on page 5: the main window swallows it and
// ends the grid's cell edit, so the list closes and nothing else changes.
#include "app/CUpdaterDlg.h"
#include "grid/GridTypes.h"
#include "model/WizardPage.h"
#include "platform/ui/MessageLoop.h"
#include "res/ProgramResources.h"
#include "res/ResourceIds.h"
#include "tests/support/FakeClock.h"
#include "tests/support/UiDriver.h"
#include "tests/support/host/HostDeviceEdit.h"

#include <gtest/gtest.h>

class SettingPageTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { RegisterProgramResources(); }
    void SetUp() override
    {
        ASSERT_TRUE(main.Create(IDD_UPDATER_DIALOG));
        main.ShowWindow(SW_SHOW);
        // The start-up timer would show the WELCOME page (and ask about unsaved
        // changes) whenever a Sleep of the grid's repaint thread moves the clock.
        main.KillTimer(1);
    }

    void Enter(int productId, int major, int minor)
    {
        DeviceEdit(main)->m_productId = productId;
        DeviceEdit(main)->m_deviceSettings.m_productId = productId;
        DeviceEdit(main)->m_deviceSettings.m_firmwareVersion.m_major = major;
        DeviceEdit(main)->m_deviceSettings.m_firmwareVersion.m_minor = minor;
        main.PageShown(PAGE_DEVICE_SETTING);
        page().ShowWindow(SW_SHOW);
        page().EnterPage();
        PumpMessages();
    }
    CDialogDeviceSetting& page() { return main.m_settingPage; }
    CWnd& Item(UINT id) { return *page().GetDlgItem(static_cast<int>(id)); }

    FakeClock clock;
    CUpdaterDlg main;
};

TEST_F(SettingPageTest, AClickBesideAnOpenCellListOnlyClosesTheList)
{
    DeviceEdit(main)->m_deviceSettings.m_voxPhone = 1;
    Enter(0x4D10, 5, 0);
    page().m_settingsGrid.m_activeRow = 0;
    page().m_settingsGrid.m_activeColumn = 2;
    page().SendMessage(WM_APP_CELL_LIST, TRUE);
    UiClick(Item(1039));
    PumpMessages();
    EXPECT_EQ(page().m_workingSettings.m_voxPhone, 1) << "the click is swallowed";
    EXPECT_EQ(page().m_settingsGrid.m_activeRow, -1) << "the grid ended its cell edit";
    page().SendMessage(WM_APP_CELL_LIST, FALSE);
    UiClick(Item(1039));
    PumpMessages();
    EXPECT_EQ(page().m_workingSettings.m_voxPhone, 0);
}
