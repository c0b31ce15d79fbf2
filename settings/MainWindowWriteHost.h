// The write-back host of a setting page shown in the main window: the frame's
// requests become the main window's status line, busy flag, page flow and
// message box, and the page's own CANCEL and redraw. A page's WriteSettings
// is then one call (CANCEL is 1036 on page 5, 1083 on page 6, 1173 on page 7):
//
//   void CDialogDeviceSetting::WriteSettings()
//   {
//       WriteSettingsFromPage(*this, 1036, [this] { UpdateControls(); }, m_workingSettings,
//                             m_pendingPage, WriteMainPageSettings);
//   }
#pragma once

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

// The page's write with the main window that holds the page (nothing when
// the page sits in no main window). TRUE when the device took the record.
BOOL WriteSettingsFromPage(CWnd& page, UINT cancelId, std::function<void()> updatePage,
                           const DeviceSettings& working, int pendingPage, SettingsWriter writer);
