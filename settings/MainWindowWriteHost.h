// The write-back host of a setting page shown in the main window: the frame's
// requests become the main window's status line, busy flag, page flow and
// message box, and the page's own CANCEL and redraw. A page starts its save
// with one call and hands the run's report on with another (CANCEL is 1036
// on page 5, 1083 on page 6, 1173 on page 7):
//
//   void CDialogDeviceSetting::WriteSettings()
//   {
//       WriteSettingsFromPage(m_host, *this, m_save, 1036, [this] { UpdateControls(); }, m_workingSettings,
//                             m_pendingPage, WriteMainPageSettings);
//   }
//   LRESULT CDialogDeviceSetting::OnSettingsSaveReport(WPARAM report, LPARAM)
//   {
//       return FinishSettingsSaveFromPage(m_host, m_save, report);
//   }
#pragma once

#include "settings/SettingsSave.h"
#include "settings/SettingsWriteBack.h"

#include <functional>

class MainWindowHost;
class CWnd;

class MainWindowWriteHost : public SettingsWriteHost
{
public:
    // cancelId is the page's CANCEL button; updatePage redraws the page.
    MainWindowWriteHost(MainWindowHost& main, CWnd& page, UINT cancelId, std::function<void()> updatePage);

    void BeginWrite() override;
    void EndBusy() override;
    void KeepDeviceRecord(const DeviceSettings& record) override;
    void RecognizeAgain(int returnPage) override;
    void PressPageCancel() override;
    void ShowFailureStatus(const CString (&texts)[UI_LANG_COUNT]) override;
    void ShowFailureBox(const CString& text, const CString& okCaption) override;
    void ShowWelcomePage() override;
    int UiLanguage() const override;

private:
    void Redraw();

    MainWindowHost& m_main;
    CWnd& m_page;
    UINT m_cancelId;
    std::function<void()> m_updatePage;
};

// Starts the page's save with the main window that holds the page, as a run
// of the window's runs; the run reports to the page. FALSE, with nothing
// done, when its earlier save still runs or the window's runs refuse it.
BOOL WriteSettingsFromPage(MainWindowHost& main, CWnd& page, SettingsSave& save, UINT cancelId,
                           std::function<void()> updatePage, const DeviceSettings& working, int pendingPage,
                           SettingsWriter writer);
// The page's save run has reported: the success or the failure path on the
// main window's connected device. TRUE when the device took the record.
BOOL FinishSettingsSaveFromPage(MainWindowHost& main, SettingsSave& save, WPARAM report);
