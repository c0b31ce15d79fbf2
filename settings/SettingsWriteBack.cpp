#include "settings/SettingsWriteBack.h"

#include "text/StatusTexts.h"
#include "text/TextFunctions.h"

int GetSettingsWriteReturnPage(int pendingPage, int currentPage)
{
    return pendingPage != 0 ? pendingPage + SETTINGS_WRITE_PENDING_PAGE_OFFSET : currentPage;
}

CString FormatSettingsWriteFailure(int page, int statusWord, int language)
{
    CString text;
    text.Format("%s. %s", GetTextPageFailed(page, statusWord, language),
                GetTextNotTheRecognizedDevice(language));
    return text;
}

BOOL RunSettingsWrite(SettingsWriteHost& host, SettingsWriteFields& fields, const DeviceSettings& working,
                      int pendingPage, int currentPage, SettingsWriter writer)
{
    host.BeginWrite();
    if (writer(fields, working))
    {
        host.EndBusy();
        // The versions stay those the device reported at recognition.
        fields.deviceSettings.CopyFrom(working, FALSE);
        host.RecognizeAgain(GetSettingsWriteReturnPage(pendingPage, currentPage));
        return TRUE;
    }
    CString texts[UI_LANG_COUNT];
    for (int language = 0; language < UI_LANG_COUNT; ++language)
        texts[language] = FormatSettingsWriteFailure(currentPage, fields.deviceStatusWord, language);
    host.ShowFailureStatus(texts);
    host.EndBusy();
    // Once the window is no longer busy, so that every page's CANCEL takes the
    // device's values back: the WELCOME page then finds nothing left to save.
    host.PressPageCancel();
    int language = host.UiLanguage();
    host.ShowFailureBox(GetTextRecognizedDeviceNotConnected(language), GetTextOk(language));
    host.ShowWelcomePage();
    // The WELCOME page put its ready text in the status line; the failure stays.
    host.ShowFailureStatus(texts);
    return FALSE;
}
