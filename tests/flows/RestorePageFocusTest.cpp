// The restore page's refresh hides and shows the archived settings list: a
// list that had the keyboard focus keeps it, and the keys typed after the
// refresh press none of the main window's buttons.
#include "model/ProductTables.h"
#include "tests/flows/RestorePageFixture.h"
#include "tests/support/ModalHook.h"
#include "tests/support/UiDriver.h"

namespace
{
class RestorePageFocusTest : public RestorePageFixture
{
};

TEST_F(RestorePageFocusTest, TheFocusedSettingsListKeepsTheFocusThroughARefresh)
{
    SetDevice(0x4210, 1, 2);
    CString keyName;
    GetProductName(keyName, 0x4210, TRUE);
    WriteArchive(keyName.GetString(), 0x4210, "1.0", "keyBasicSettingKORVI03=4096\r\n");
    m_server.Serve(REVISIONS_LIST, std::string(keyName.GetString()) + ":v1.0:English:b_en.img\n");
    EnterAndLoad();
    ASSERT_TRUE(Page().m_settingsList.IsWindowVisible());
    ASSERT_TRUE(m_main.m_actionButton.IsWindowEnabled());

    ScopedModalHook dialogs([](CDialog& dialog) { dialog.EndDialog(IDCANCEL); });
    Page().m_settingsList.SetFocus();
    Page().UpdateControls();
    CWnd* focus = CWnd::GetFocus();
    EXPECT_EQ(focus ? focus->GetDlgCtrlID() : 0, IDC_RESTORE_SETTINGS_LIST);
    for (UINT key : {VK_SPACE, VK_RETURN})
        UiPressKey(m_main, key);
    EXPECT_EQ(dialogs.Count(), 0) << "no button opened a dialog";
    EXPECT_FALSE(m_main.IsBusy()) << "no restore started";
    EXPECT_EQ(m_main.Page(), PAGE_FIRMWARE_RESTORE);
    EXPECT_TRUE(m_main.IsWindowVisible());
}
} // namespace
