// The main window for page-flow tests: the recognition is scripted (results
// in order, then "nothing found") and every run is recorded; a scripted
// success shows the page the real recognition would show.
#pragma once

#include "app/CUpdaterDlg.h"
#include "appservices/CDialogMessageBox.h"
#include "model/SettingSubPageKind.h"
#include "platform/ui/MessageLoop.h"
#include "res/ProgramResources.h"
#include "res/ResourceIds.h"
#include "tests/support/FakeClock.h"
#include "tests/support/ModalHook.h"

#include <deque>
#include <vector>

class ScriptedUpdaterDlg : public CUpdaterDlg
{
public:
    struct Run
    {
        const DeviceSettings* recordToWrite;
        BOOL announce;
        int returnPage;
    };

    std::deque<int> results;
    std::vector<Run> runs;

    int AnnouncedRuns() const
    {
        int count = 0;
        for (const Run& run : runs)
            count += run.announce ? 1 : 0;
        return count;
    }

    // The command as a click of the control sends it.
    void Click(int id)
    {
        SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(id)->m_hWnd));
    }

    // Every run holding the window ends, as when the pages' lists have
    // loaded: the window is idle.
    void EndEveryRun()
    {
        while (IsBusy())
            RunEnded();
    }

    // The window on page 3, idle, with a recognised device of the product and firmware.
    void EnterRecognised(int productId, int major, int minor)
    {
        WindowDevice().m_productId = productId;
        GoToPage(PAGE_RECOGNITION);
        WindowDevice().m_deviceRecognized = TRUE;
        WindowDevice().m_deviceStatusWord = productId;
        WindowDevice().m_deviceSettings.m_productId = productId;
        WindowDevice().m_deviceSettings.m_firmwareVersion.m_major = major;
        WindowDevice().m_deviceSettings.m_firmwareVersion.m_minor = minor;
        ShowFirmwareUpdatePage(TRUE);
        // The page loads its server list on a timer, busy meanwhile; the tests go on without it.
        m_updatePage.KillTimer(UPDATE_TIMER_LIST);
        EndEveryRun();
        UpdateControls();
    }

protected:
    // The scripted run reports at once.
    void RunRecognition(const DeviceSettings* recordToWrite, BOOL announce) override
    {
        int returnPage = m_recognitionPage.m_returnPage;
        runs.push_back({recordToWrite, announce, returnPage});
        int result = 2;
        if (!results.empty())
        {
            result = results.front();
            results.pop_front();
        }
        if (result == 0 || result == 1)
        {
            WindowDevice().m_deviceRecognized = TRUE;
            GoToPage(returnPage > 100  ? returnPage - 100
                     : returnPage == 0 ? PAGE_FIRMWARE_UPDATE
                                       : returnPage);
        }
        RecognitionEnded(result, announce);
    }
};

class MainWindowFixture
{
protected:
    MainWindowFixture()
    {
        dialog.Create(IDD_UPDATER_DIALOG);
        dialog.ShowWindow(SW_SHOW);
        clock.Advance(100); // timer 1 enters page 1
        PumpMessages();
    }

    struct Resources
    {
        Resources() { RegisterProgramResources(); }
    };

    Resources resources; // before the window, which loads its bitmaps when constructed
    FakeClock clock;
    ScriptedUpdaterDlg dialog;
    // Every box that goes modal is answered with boxAnswer and counted; the
    // last message box's text and captions are kept.
    int boxAnswer = IDCANCEL;
    CString boxText;
    ScopedModalHook boxes{[this](CDialog& box)
                          {
                              if (auto* message = dynamic_cast<CDialogMessageBox*>(&box))
                                  boxText = message->m_text + "|" + message->m_cancelButtonText + "|" +
                                            message->m_okButtonText;
                              box.EndDialog(boxAnswer);
                          }};
};
