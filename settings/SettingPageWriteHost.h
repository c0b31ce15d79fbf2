// The write-back frame's view of the main window and of the setting page
// being saved (settings/SettingsWriteBack.h), for the three setting pages.
#pragma once

#include "settings/SettingsWriteBack.h"

#include <functional>

class CUpdaterDlg;
class CWnd;

class SettingPageWriteHost : public SettingsWriteHost
{
public:
    // cancelId: the page's CANCEL button; updatePage: the page's UpdateControls.
    SettingPageWriteHost(CUpdaterDlg& main, CWnd& page, UINT cancelId, std::function<void()> updatePage);

    void BeginWrite() override;
    void EndBusy() override;
    void RecognizeAgain(int returnPage) override;
    void PressPageCancel() override;
    void ShowFailureStatus(const CString (&texts)[UI_LANG_COUNT]) override;
    void ShowFailureBox(const CString& text, const CString& okCaption) override;
    void ShowWelcomePage() override;
    int UiLanguage() const override;

private:
    CUpdaterDlg& m_main;
    CWnd& m_page;
    UINT m_cancelId;
    std::function<void()> m_updatePage;
};
