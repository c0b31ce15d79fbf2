// What carries over between runs of the manager and its own services: main
// windows created one after the other in one temporary program folder, the
// simulated chip of this build's target product on the DFU library's bus,
// the local server with the "Software" and "Firmware" lists, a fake clock,
// and hooks that answer the dialogs, the file dialogs, the context menu and
// the desktop opener as the user and the desktop would.
#pragma once

#include "app/CDialogDeviceSelection.h"
#include "app/CUpdaterDlg.h"
#include "appservices/CDialogMessageBox.h"
#include "appservices/ServerAccess.h"
#include "firmware/CDialogNewUpdateFound.h"
#include "platform/core/CSingleLock.h"
#include "platform/core/ShellOpen.h"
#include "platform/dfu/DfuFile.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/MessageLoop.h"
#include "platform/usb/MakerUsbVendorId.h"
#include "res/ProgramResources.h"
#include "res/ResourceIds.h"
#include "tests/flows/BusUsbScan.h"
#include "tests/flows/DfuRoadFixture.h"
#include "tests/flows/FlashingRunWait.h"
#include "tests/support/AwaitDeviceChecks.h"
#include "tests/support/AwaitRecognition.h"
#include "tests/support/ChipPlayback.h"
#include "tests/support/FakeClock.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/ModalHook.h"
#include "tests/support/SettleListDownloads.h"
#include "tests/support/SettleSettingsSaves.h"
#include "tests/support/SimulatedChipBus.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UiDriver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

class SessionRoadFixture : public ::testing::Test
{
public:
    static constexpr const char* FIRMWARE_FOLDER = "/veskbluetoothmanager/";
    static constexpr const char* SOFTWARE_LIST_PATH = "/veskbluetoothmanager/x64/Software";

protected:
    static void SetUpTestSuite() { RegisterProgramResources(); }

    void SetUp() override
    {
        SetServerOrigin(m_server.Origin());
        // The program checks for a newer manager on its first WELCOME page.
        CDialogDeviceSelection::SetUpdateCheckEnabled(TRUE);
        SetFileDialogHook(
            [this](CFileDialog& dialog, CString& path)
            {
                m_fileDialogs.push_back(
                    {dialog.IsOpenDialog(), dialog.DefaultFileName(),
                     dialog.m_ofn.lpstrInitialDir ? CString(dialog.m_ofn.lpstrInitialDir) : CString()});
                path = m_nextFile;
                return !m_nextFile.IsEmpty();
            });
        SetShellOpenerForTesting(
            [this](const CString& target)
            {
                m_opened.push_back(target);
                return TRUE;
            });
        SetPopupMenuHook(
            [this](CMenu&, POINT)
            {
                ++m_menusShown;
                return m_menuChoice;
            });
    }
    void TearDown() override
    {
        if (m_main && m_main->GetSafeHwnd())
            m_main->DestroyWindow();
        m_main.reset();
        SetPopupMenuHook(nullptr);
        SetShellOpenerForTesting(nullptr);
        SetFileDialogHook(nullptr);
        CDialogDeviceSelection::SetUpdateCheckEnabled(FALSE);
        SetServerOrigin(CString());
    }

    // A new run of the program: a main window created from its template, shown
    // until timer 1 has entered the WELCOME page. A former window is gone first.
    CUpdaterDlg& StartProgram()
    {
        if (m_main && m_main->GetSafeHwnd())
            m_main->DestroyWindow();
        m_main = std::make_unique<CUpdaterDlg>();
        EXPECT_TRUE(m_main->Create(IDD_UPDATER_DIALOG));
        m_main->ShowWindow(SW_SHOW);
        Tick(100); // timer 1 enters the WELCOME page
        return *m_main;
    }
    CUpdaterDlg& Main() { return *m_main; }

    // The target product in run mode: identity, firmware version.
    SimulatedChip& Attach(const char* name, int major, int minor)
    {
        SimulatedChip& chip = m_bus.Attach(MAKER_USB_VENDOR_ID, 0x4D10);
        chip.SetKey(0x02A3, {0x4D10});
        chip.SetKeyBytes(0x0108, name);
        chip.SetKey(0x02A4, DfuRoadFixture::VersionKey(major, minor));
        return chip;
    }

    // Time passes; the server lists the pages ask for meanwhile arrive, and a
    // recognition it starts has reported.
    void Tick(DWORD milliseconds)
    {
        m_clock.Advance(milliseconds);
        PumpMessages();
        ASSERT_TRUE(SettleListDownloads());
        AwaitDeviceChecks(Main().m_updatePage);
        AwaitRecognition(Main());
    }
    // A control's command as its click sends it; a recognition it starts has reported.
    void ClickOn(CWnd& window, int id)
    {
        window.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                           reinterpret_cast<LPARAM>(window.GetDlgItem(id)->m_hWnd));
        PumpMessages();
        // A save the click started writes on its worker; the user waits for it.
        ASSERT_TRUE(SettleSettingsSaves());
        AwaitRecognition(Main());
    }
    void Click(int id)
    {
        ClickOn(Main(), id);
        AwaitFlashingStart(Main());
    }
    // A right-click on the main window, the menu answered with the command (0: dismissed).
    void RightClick(UINT command)
    {
        m_menuChoice = command;
        Main().SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(Main().m_hWnd), MAKELPARAM(200, 150));
        PumpMessages();
    }

    CString StatusLine() { return UiText(Main().m_statusText); }
    CString ImgFile(const char* name) const { return m_programFolder.ImgFile(name); }
    std::string Configuration() const
    {
        return m_programFolder.ReadFile("IMG/TarvoVelmixDeviceManager.kolvuconf");
    }

    void PlayChip(SimulatedChip& chip) { ::PlayChip(chip, Main().m_updatePage); }
    // Ticks the timers until the window is no longer busy with the job.
    void RunToEnd(const UpdateJob& job, int maxTicks = 60)
    {
        for (int i = 0; i < maxTicks && (Main().IsBusy() || job.m_state != JOB_IDLE); ++i)
        {
            Tick(500);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // Ticks the WELCOME page's progress timer (really waiting for the
    // download thread) until the window is no longer busy.
    void RunManagerDownload()
    {
        for (int i = 0; i < 3000 && m_main && m_main->GetSafeHwnd() && Main().IsBusy(); ++i)
        {
            Tick(1000);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    struct FileDialogSeen
    {
        BOOL open;
        CString defaultName;
        CString initialFolder;
    };

    FakeClock m_clock;
    TempProgramFolder m_programFolder;
    TempFolder m_downloads;
    LocalHttpServer m_server;
    SimulatedChipBus m_bus;
    BusUsbScan m_usb{m_bus};
    // File dialogs: each one seen, answered with m_nextFile (empty: Cancel).
    CString m_nextFile;
    std::vector<FileDialogSeen> m_fileDialogs;
    // What the desktop opener was handed.
    std::vector<CString> m_opened;
    UINT m_menuChoice = 0;
    int m_menusShown = 0;
    // Modal dialogs: each one goes to m_onDialog when set; otherwise a message
    // box is answered with m_boxAnswer and the new-firmware notice declined.
    int m_boxAnswer = IDOK;
    std::vector<CString> m_boxes;
    std::function<void(CDialog&)> m_onDialog;
    ScopedModalHook m_modal{[this](CDialog& dialog)
                            {
                                auto* box = dynamic_cast<CDialogMessageBox*>(&dialog);
                                m_boxes.push_back(box ? box->m_text : CString("other dialog"));
                                if (m_onDialog)
                                    m_onDialog(dialog);
                                else if (dynamic_cast<CDialogNewUpdateFound*>(&dialog))
                                    dialog.EndDialog(IDCANCEL);
                                else
                                    dialog.EndDialog(m_boxAnswer);
                            }};
    std::unique_ptr<CUpdaterDlg> m_main;
};
