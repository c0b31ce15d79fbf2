#include "settings/SettingsWriteBack.h"

#include "text/StatusTexts.h"
#include "text/TextFunctions.h"

namespace
{
// Writes the device took; a failure path tells by it whether a save answered
// meanwhile on the way to the WELCOME page has succeeded.
int g_savesTaken = 0;
} // namespace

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

BOOL RunSettingsWrite(SettingsWriteHost& host, ConnectedDevice& device, const DeviceSettings& working,
                      int pendingPage, int currentPage, SettingsWriter writer)
{
    host.BeginWrite();
    if (writer(device, working))
    {
        ++g_savesTaken;
        host.EndBusy();
        // The versions stay those the device reported at recognition.
        device.m_deviceSettings.CopyFrom(working, FALSE);
        host.RecognizeAgain(GetSettingsWriteReturnPage(pendingPage, currentPage));
        return TRUE;
    }
    host.PressPageCancel();
    CString texts[UI_LANG_COUNT];
    for (int language = 0; language < UI_LANG_COUNT; ++language)
        texts[language] = FormatSettingsWriteFailure(currentPage, device.m_deviceStatusWord, language);
    host.ShowFailureStatus(texts);
    host.EndBusy();
    int language = host.UiLanguage();
    host.ShowFailureBox(GetTextRecognizedDeviceNotConnected(language), GetTextOk(language));
    const int savesBefore = g_savesTaken;
    host.ShowWelcomePage();
    // The WELCOME page put its ready text in the status line: the failure stays
    // there, unless the page was saved after all from the WELCOME page's question.
    if (g_savesTaken == savesBefore)
        host.ShowFailureStatus(texts);
    return FALSE;
}
