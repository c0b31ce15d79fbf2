// The main window's context menu: its texts in the UI language, the commands
// it leads to, the diagnostic report saved through the save dialog, and the
// close command, all refused while the window is busy.
#include "app/CAboutDlg.h"
#include "app/CDialogLanguageManager.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/InputInjection.h"
#include "tests/app/PageFlowTestWindow.h"
#include "tests/support/SimulatedHeadset.h"
#include "tests/support/TempFolder.h"
#include "tests/support/host/HostDeviceEdit.h"
#include "text/StatusTexts.h"
#include "text/TextFunctions.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace
{
// Fixture that swaps the popup menu and the save dialog for hooks. A right-click records what the
// menu would show and answers with a preset command. A save records how the dialog was set up and
// answers with a preset path.
class ContextMenuTest : public MainWindowFixture, public testing::Test
{
protected:
    // The constructor installs both hooks. Each hook captures this, so it reads and writes this
    // fixture's fields while a test runs.
    ContextMenuTest()
    {
        // Counts each menu shown and keeps the point it opens at. It also rebuilds items as "id
        // text" for each position, so a separator reads "0 " because its id is 0 and its text is
        // empty. It returns choice as the command the menu posts, and 0 posts nothing.
        SetPopupMenuHook(
            [this](CMenu& menu, POINT at)
            {
                ++menusShown;
                shownAt = at;
                items.clear();
                for (int i = 0; i < menu.GetMenuItemCount(); ++i)
                {
                    CString text;
                    menu.GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
                    items.push_back(std::to_string(menu.GetMenuItemID(i)) + " " + text.str());
                }
                return choice;
            });
        // Records the initial folder, default name and filter, then hands back savePath. An empty
        // savePath makes the hook return false, which the window sees as Cancel.
        SetFileDialogHook(
            [this](CFileDialog& file, CString& path)
            {
                dialogFolder = file.m_ofn.lpstrInitialDir;
                dialogName = file.DefaultFileName();
                dialogFilter = file.Filter();
                path = savePath;
                return !savePath.IsEmpty();
            });
    }
    // Both hooks are cleared so no later call reaches lambdas that captured this destroyed
    // fixture.
    ~ContextMenuTest() override
    {
        SetFileDialogHook(nullptr);
        SetPopupMenuHook(nullptr);
    }

    // A right-click at a screen point, then the posted command.
    void RightClick(UINT command)
    {
        // choice must be set before the message is sent, because the popup hook reads it while the
        // menu is up.
        choice = command;
        // The window's own handle goes in wParam, and the screen point (120, 80) is packed into
        // lParam. The first test checks these numbers through shownAt.
        dialog.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(dialog.m_hWnd), MAKELPARAM(120, 80));
        // The chosen command is posted rather than run inside the menu call, so it runs only when
        // the queue is pumped.
        PumpMessages();
    }

    TempProgramFolder program;
    TempFolder elsewhere;
    SimulatedHeadset headsets;
    // Command the next menu returns; 0 means the menu is dismissed.
    UINT choice = 0;
    int menusShown = 0;
    // Screen point of the last menu; the key test resets it to (-1, -1) before each press.
    POINT shownAt{};
    std::vector<std::string> items;
    // Path the save hook returns; empty means Cancel.
    CString savePath;
    CString dialogFolder, dialogName, dialogFilter;
    // A modal dialog the menu opened is noted by kind and cancelled.
    static void NoteAndCancel(CDialog& box, std::vector<std::string>& opened)
    {
        // dynamic_cast picks the kind of dialog. A dialog of any other kind is cancelled without a
        // note.
        if (dynamic_cast<CAboutDlg*>(&box))
            opened.push_back("about");
        else if (dynamic_cast<CDialogLanguageManager*>(&box))
            opened.push_back("language");
        // Ending with IDCANCEL closes the modal loop, so RightClick returns and the next command
        // can run.
        box.EndDialog(IDCANCEL);
    }
};
} // namespace

TEST_F(ContextMenuTest, TheMenuShowsItsCommandsInTheUiLanguage)
{
    // Command 0 only shows the menu, so its items can be read without running anything.
    RightClick(0);
    ASSERT_EQ(menusShown, 1);
    EXPECT_EQ(shownAt.x, 120);
    EXPECT_EQ(shownAt.y, 80);
    // The menu has six positions, two of them separators. Each entry is the item's id followed by
    // its English text.
    EXPECT_EQ(items, (std::vector<std::string>{"32780 About...", "0 ", "32783 Manager Software Language",
                                               "32778 Diagnostic Log", "0 ", "32784 Close"}));

    // After the language changes, the same positions carry the texts the text functions return for
    // German.
    dialog.UiLanguageChosen(UI_LANG_GERMAN);
    RightClick(0);
    ASSERT_EQ(items.size(), 6u);
    EXPECT_EQ(items[0], "32780 " + GetTextAboutMenu(UI_LANG_GERMAN).str());
    EXPECT_EQ(items[2], "32783 " + GetTextManagerSoftwareLanguage(UI_LANG_GERMAN).str());
    EXPECT_EQ(items[3], "32778 " + GetTextDiagnosticLog(UI_LANG_GERMAN).str());
    EXPECT_EQ(items[5], "32784 " + GetTextClose(UI_LANG_GERMAN).str());
    // Guards against the German text silently being the English one.
    EXPECT_NE(items[5], "32784 Close");
}

TEST_F(ContextMenuTest, AboutAndLanguageOpenTheirDialogs)
{
    std::vector<std::string> opened;
    // Every modal dialog opened while the hook lives goes to NoteAndCancel, so the order of opened
    // matches the order of commands.
    ScopedModalHook dialogs{[&](CDialog& box) { NoteAndCancel(box, opened); }};
    RightClick(ID_MENU_ABOUT);
    RightClick(ID_MENU_MANAGER_LANGUAGE);
    EXPECT_EQ(opened, (std::vector<std::string>{"about", "language"}));
}

TEST_F(ContextMenuTest, TheDiagnosticReportIsSavedWhereTheUserChooses)
{
    // The simulated USB device id is the one the report's last section lists.
    headsets.AddUsbDevice("USB\\VID_8087&PID_0026&REV_0001");
    // Device fields are set directly so every report line has a known value. For example, firmware
    // version {4, 3, 1, 2} is written as "Device Version: 4.3", "Secondary Version Type: 1" and
    // "Secondary Version: 2".
    DeviceEdit(dialog)->m_productId = 0x4D10;
    DeviceEdit(dialog)->m_deviceRecognized = TRUE;
    DeviceEdit(dialog)->m_deviceStatusWord = 0x0102;
    DeviceEdit(dialog)->m_deviceSettings.m_productId = 0x4D10;
    DeviceEdit(dialog)->m_deviceSettings.m_buildNumber = "0019B8[A1C2F3]";
    DeviceEdit(dialog)->m_deviceSettings.m_hardwareVersionText = "H/W v1.0";
    DeviceEdit(dialog)->m_deviceSettings.m_modelName = "VELMIX 30K";
    DeviceEdit(dialog)->m_deviceSettings.m_firmwareVersion = {4, 3, 1, 2};
    dialog.ShowStatusText("The device is recognized.", FALSE);
    savePath = elsewhere.File("report.kolvulog");

    RightClick(ID_MENU_DIAGNOSTIC_LOG);

    // The first save dialog opens in the program's IMG folder, with a trailing slash.
    EXPECT_EQ(dialogFolder, program.ImgFolder() + "/");
    // The default name is fourteen digits, then "_DiagnosticLog.kolvulog".
    EXPECT_TRUE(std::regex_match(dialogName.str(), std::regex("[0-9]{14}_DiagnosticLog\\.kolvulog")))
        << dialogName;
    EXPECT_EQ(dialogFilter, "Diagnostic Log Files(*.kolvulog)|");
    std::string report = elsewhere.ReadFile("report.kolvulog");
    // rfind from position 0 equals 0 only when the report starts with the prefix. Only the Windows
    // heading is checked, since the lines after it vary by machine.
    EXPECT_EQ(
        report.rfind("[Manager Information]\r\nStatus: The device is recognized.\r\nVersion: 1.2\r\n\r\n"
                     "[Device Information]\r\nRecognized: 1\r\nTarget Device: 4D10\r\nUSB Status: 0102\r\n"
                     "Recognized Device: 4D10\r\nBD Address: 0019B8[A1C2F3]\r\nHardwareVersion: H/W v1.0\r\n"
                     "Device Name: VELMIX 30K\r\nDevice Version: 4.3\r\nSecondary Version Type: 1\r\n"
                     "Secondary Version: 2\r\n\r\n[Windows Information]\r\n",
                     0),
        0u)
        << report;
    const std::string usbPart = "[USB Information]\r\nUSB\\VID_8087&PID_0026&REV_0001\r\n";
    // Guards substr against a report shorter than the USB part.
    ASSERT_GE(report.size(), usbPart.size());
    // The report ends with the USB section, which lists the simulated device id.
    EXPECT_EQ(report.substr(report.size() - usbPart.size()), usbPart);
    // After a save, the window remembers the chosen file's folder.
    EXPECT_EQ(dialog.CurrentPath(), elsewhere.Path() + "/");

    // The next save dialog opens in that folder; Cancel writes nothing.
    savePath.Empty();
    RightClick(ID_MENU_DIAGNOSTIC_LOG);
    // The second dialog opens where the first save went.
    EXPECT_EQ(dialogFolder, elsewhere.Path() + "/");
    EXPECT_EQ(dialog.CurrentPath(), elsewhere.Path() + "/");

    // A file that cannot be created: nothing written, the folder remembered all the same.
    savePath = program.ImgFile("missing/report.kolvulog");
    RightClick(ID_MENU_DIAGNOSTIC_LOG);
    EXPECT_FALSE(program.Exists("IMG/missing"));
    // The folder of the chosen path is remembered even though the write failed.
    EXPECT_EQ(dialog.CurrentPath(), program.ImgFolder() + "/missing/");
}

// In the save dialog as the user sees it, a name typed without the log's
// extension is saved with it.
TEST_F(ContextMenuTest, TheReportTypedWithoutItsExtensionIsSavedWithIt)
{
    // Without the file dialog hook the real dialog is shown, and the shown hook drives it as a
    // user would.
    SetFileDialogHook(nullptr);
    SetFileDialogShownHook(
        [this](FileDialogView& shown)
        {
            shown.TypeFileName(elsewhere.File("mylog"));
            shown.PressKey(VK_RETURN);
            shown.Reject();
        });
    RightClick(ID_MENU_DIAGNOSTIC_LOG);
    SetFileDialogShownHook(nullptr);
    // Exactly one file exists, carrying the extension added to the typed name.
    EXPECT_EQ(elsewhere.FileNames(), std::vector<std::string>{"mylog.kolvulog"});
    EXPECT_EQ(elsewhere.ReadFile("mylog.kolvulog").rfind("[Manager Information]\r\n", 0), 0u);
}

// Whatever the user types into the save dialog, the file saved ends with the
// log's extension exactly once: names with dots, a leading dot, or the
// extension already there.
TEST_F(ContextMenuTest, EveryNameTypedIsSavedEndingWithTheExtensionOnce)
{
    // Each typed name with the single file expected. "a.kolvulog" is kept as typed.
    // "b.kolvulog.txt" still gets the extension, because only the end of the name counts.
    const struct
    {
        const char* typed;
        const char* saved;
    } rows[] = {
        {"report", "report.kolvulog"},
        {"report v1.2", "report v1.2.kolvulog"},
        {"my.report", "my.report.kolvulog"},
        {".hidden", ".hidden.kolvulog"},
        {"a.kolvulog", "a.kolvulog"},
        {"Bericht 13.12.2026", "Bericht 13.12.2026.kolvulog"},
        {"b.kolvulog.txt", "b.kolvulog.txt.kolvulog"},
    };
    SetFileDialogHook(nullptr);
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.typed);
        // A fresh folder for each row, so FileNames lists only that row's file.
        TempFolder folder;
        // The lambda captures folder and row by reference. The hook is cleared before both go out
        // of scope at the end of the iteration.
        SetFileDialogShownHook(
            [&](FileDialogView& shown)
            {
                shown.TypeFileName(folder.File(row.typed));
                shown.PressKey(VK_RETURN);
                shown.Reject();
            });
        RightClick(ID_MENU_DIAGNOSTIC_LOG);
        SetFileDialogShownHook(nullptr);
        EXPECT_EQ(folder.FileNames(), std::vector<std::string>{row.saved});
        EXPECT_EQ(folder.ReadFile(row.saved).rfind("[Manager Information]\r\n", 0), 0u);
    }
}

// The name of a folder opens the folder; nothing is saved under its name.
TEST_F(ContextMenuTest, AFolderNameTypedOpensTheFolder)
{
    SetFileDialogHook(nullptr);
    elsewhere.WriteFile("logs/keep.txt", "");
    std::vector<CString> listed;
    SetFileDialogShownHook(
        [&](FileDialogView& shown)
        {
            shown.TypeFileName(elsewhere.File("logs"));
            shown.PressKey(VK_RETURN);
            // After Enter on a folder name, the dialog is still open and lists that folder.
            EXPECT_TRUE(shown.IsOpen());
            listed = shown.ListedFiles();
            shown.Reject();
        });
    RightClick(ID_MENU_DIAGNOSTIC_LOG);
    SetFileDialogShownHook(nullptr);
    // No file named after the folder appears beside it.
    EXPECT_EQ(elsewhere.FileNames(), std::vector<std::string>{"logs"});
    // The folder's contents are left as they were.
    EXPECT_EQ(elsewhere.FileNames("logs"), std::vector<std::string>{"keep.txt"});
}

// The Menu key and Shift+F10 open the menu the right button opens, at the
// focused control; its entries lead where they lead from a click. F10 alone
// opens nothing.
TEST_F(ContextMenuTest, TheMenuKeyAndShiftF10OpenTheMenuAtTheFocusedControl)
{
    std::vector<std::string> opened;
    ScopedModalHook dialogs{[&](CDialog& box) { NoteAndCancel(box, opened); }};
    savePath = elsewhere.File("keys.kolvulog");
    CRect next;
    // Window rect of the Next button in screen coordinates, the frame in which shownAt is
    // compared.
    dialog.m_nextButton.GetWindowRect(&next);
    for (bool shiftF10 : {false, true})
        for (UINT command : {ID_MENU_ABOUT, ID_MENU_MANAGER_LANGUAGE, ID_MENU_DIAGNOSTIC_LOG})
        {
            SCOPED_TRACE(std::to_string(shiftF10) + " " + std::to_string(command));
            choice = command;
            // (-1, -1) lies outside the button, so a press that shows no menu fails the PtInRect
            // check.
            shownAt = POINT{-1, -1};
            dialog.m_nextButton.SetFocus();
            // The shift flag is true only with F10, so the loop tries the Menu key alone, then
            // Shift+F10.
            InjectKey(&dialog, shiftF10 ? VK_F10 : VK_APPS, shiftF10);
            PumpMessages();
            EXPECT_TRUE(next.PtInRect(shownAt)) << shownAt.x << "," << shownAt.y;
        }
    // Two keys times three commands gives six menus.
    EXPECT_EQ(menusShown, 6);
    // The diagnostic log command goes through the file dialog hook and opens no modal dialog, so
    // only about and language are noted, once per key.
    EXPECT_EQ(opened, (std::vector<std::string>{"about", "language", "about", "language"}));
    EXPECT_TRUE(elsewhere.Exists("keys.kolvulog"));

    choice = 0;
    // F10 without Shift opens no menu, so the count stays at 6.
    InjectKey(&dialog, VK_F10, false);
    PumpMessages();
    EXPECT_EQ(menusShown, 6);
}

TEST_F(ContextMenuTest, NothingWhileBusyOrWhileTheSubPageListIsOpen)
{
    savePath = elsewhere.File("report.kolvulog");
    // While a run is going, a right-click shows no menu.
    dialog.RunStarted();
    RightClick(ID_MENU_CLOSE);
    EXPECT_EQ(menusShown, 0);
    // Commands that arrive anyway are refused.
    for (UINT command : {ID_MENU_CLOSE, ID_MENU_DIAGNOSTIC_LOG})
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(command, 0), 0);
    PumpMessages();
    // Close was refused, so the window is still visible, and no report was written.
    EXPECT_TRUE(dialog.IsWindowVisible());
    EXPECT_FALSE(elsewhere.Exists("report.kolvulog"));

    dialog.RunEnded();
    // After the run ends, an open sub-page list blocks the menu the same way.
    dialog.SubPageListOpened();
    RightClick(ID_MENU_CLOSE);
    EXPECT_EQ(menusShown, 0);
    dialog.SubPageListClosed();
}

TEST_F(ContextMenuTest, CloseSavesTheConfigurationAndClosesTheWindow)
{
    // The folder given here must appear in the configuration file that Close writes into the IMG
    // folder.
    dialog.FolderUsed(elsewhere.Path() + "/");
    RightClick(ID_MENU_CLOSE);
    EXPECT_EQ(menusShown, 1);
    // Close hides the window after saving the configuration.
    EXPECT_FALSE(dialog.IsWindowVisible());
    EXPECT_NE(program.ReadFile("IMG/TarvoVelmixDeviceManager.kolvuconf").find(elsewhere.Path().str()),
              std::string::npos);
}
