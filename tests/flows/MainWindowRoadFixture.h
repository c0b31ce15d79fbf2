// The main window on a road of the user's steps: shown off screen until timer
// 1 has entered the WELCOME page, the local server as the program's server, a
// temporary program folder and a fake clock. Steps are taken as the user takes
// them: clicks on the main window's and the pages' buttons, timers run by the
// clock. Every dialog that goes modal is kept with the status line it came up
// over and answered by AnswerTo.
//
// The road's devices and the window itself belong to the fixture built on
// this one, which declares the window after its devices so that the window is
// gone before them.
#pragma once

#include "app/CUpdaterDlg.h"
#include "appservices/CDialogMessageBox.h"
#include "appservices/ServerAccess.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/MessageLoop.h"
#include "res/ProgramResources.h"
#include "res/ResourceIds.h"
#include "tests/flows/FlashingRunWait.h"
#include "tests/support/AwaitDeviceChecks.h"
#include "tests/support/AwaitRecognition.h"
#include "tests/support/FakeClock.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/ModalHook.h"
#include "tests/support/NoWindowThreadWaits.h"
#include "tests/support/PassTime.h"
#include "tests/support/SettleListDownloads.h"
#include "tests/support/SettleSettingsSaves.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UiDriver.h"

#include <gtest/gtest.h>

#include <vector>

class MainWindowRoadFixture : public ::testing::Test
{
public:
    static constexpr const char* SERVER_FOLDER = "/veskbluetoothmanager/";
    // The EDR radio buttons of the DEVICE SETTING page.
    static constexpr int EDR_ON = 1045;
    static constexpr int EDR_OFF = 1046;

protected:
    static void SetUpTestSuite() { RegisterProgramResources(); }

    void SetUp() override
    {
        SetServerOrigin(m_server.Origin());
        ASSERT_TRUE(Main().Create(IDD_UPDATER_DIALOG));
        Main().ShowWindow(SW_SHOW);
        Tick(100); // timer 1 enters the WELCOME page
    }
    void TearDown() override
    {
        SetFileDialogHook(nullptr);
        SetServerOrigin(CString());
    }

    virtual CUpdaterDlg& Main() = 0;
    // What a dialog that goes modal is ended with.
    virtual int AnswerTo(CDialog&) { return m_boxAnswer; }

    // Time passes; the server lists the pages ask for meanwhile arrive, and a
    // recognition it starts has reported.
    void Tick(DWORD milliseconds)
    {
        PassTime(m_clock, milliseconds);
        ASSERT_TRUE(SettleListDownloads());
        AwaitDeviceChecks(Main().m_updatePage);
        AwaitRuns();
    }
    // Waits, the window answering, until a recognition that a step started has reported.
    virtual void AwaitRuns() { AwaitRecognition(Main()); }
    // A button of the main window clicked: a flashing run it starts gets going;
    // a save it starts writes on its worker, and the user waits for it and for
    // the recognition that follows.
    void Click(int id)
    {
        ClickOn(Main(), id);
        AwaitFlashingStart(Main(), [this] { PassRunTime(); });
        if (SettingsSaveRun::InProgress() == 0)
        {
            // A save that has already written may still have its report to
            // come, and the recognition that report starts.
            PumpMessages();
            AwaitRuns();
            return;
        }
        SaveWaitStarts();
        EXPECT_TRUE(SettleSettingsSaves());
        SaveWaitEnds();
        AwaitRuns();
    }
    // Lets time pass for a flashing run's thread that waits for it; the fake
    // clock's sleeps move the time themselves.
    virtual void PassRunTime() {}
    void ClickOn(CWnd& window, int id)
    {
        window.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                           reinterpret_cast<LPARAM>(window.GetDlgItem(id)->m_hWnd));
        PumpMessages();
        AwaitRuns();
    }
    // While the test waits for a save: a fixture whose workers' sleeps wait
    // for the window to move the time lets them move it themselves.
    virtual void SaveWaitStarts() {}
    virtual void SaveWaitEnds() {}
    // ACTION on a setting page: the click and the save's device writes keep
    // off the window's thread; then the user waits for the save's end and for
    // the recognition that follows it.
    void ClickSave()
    {
        SaveWaitStarts();
        {
            NoWindowThreadWaits guard;
            Main().SendMessage(WM_COMMAND, MAKEWPARAM(IDC_ACTION, BN_CLICKED),
                               reinterpret_cast<LPARAM>(Main().GetDlgItem(IDC_ACTION)->m_hWnd));
            EXPECT_TRUE(WaitForSettingsSavesToReport());
        }
        PumpMessages();
        EXPECT_TRUE(SettleSettingsSaves());
        SaveWaitEnds();
        AwaitRuns();
    }
    CButton& SettingRadio(int id) { return static_cast<CButton&>(*Main().m_settingPage.GetDlgItem(id)); }

    CString StatusLine() { return UiText(Main().m_statusText); }
    CString HeaderName() { return UiText(Main().m_deviceNameText); }
    CString HeaderVersion() { return UiText(Main().m_deviceVersionText); }

    // DEVICE SETTING with EDR on: the user switches EDR off and saves, and the
    // page stays.
    void SwitchEdrOffAndSave()
    {
        Click(IDC_PAGE_SETTING);
        ASSERT_EQ(Main().Page(), PAGE_DEVICE_SETTING);
        EXPECT_EQ(SettingRadio(EDR_ON).GetCheck(), 1);
        ClickOn(Main().m_settingPage, EDR_OFF);
        ClickSave();
        ASSERT_EQ(Main().Page(), PAGE_DEVICE_SETTING) << StatusLine().str();
    }

    FakeClock m_clock;
    TempProgramFolder m_programFolder;
    LocalHttpServer m_server;
    // Every dialog that goes modal: its text (or "other dialog"), and the
    // status line while it was up.
    int m_boxAnswer = IDOK;
    std::vector<CString> m_boxes;
    std::vector<CString> m_statusAtBox;
    ScopedModalHook m_modal{[this](CDialog& dialog)
                            {
                                auto* box = dynamic_cast<CDialogMessageBox*>(&dialog);
                                m_boxes.push_back(box ? box->m_text : CString("other dialog"));
                                m_statusAtBox.push_back(StatusLine());
                                dialog.EndDialog(AnswerTo(dialog));
                            }};
};
