/*
 * Picks the page shown after re-recognition, and joins a page's failure headline with the
 * not-recognized-device reason.
 */
#include "settings/SettingsWriteBack.h"

#include "text/StatusTexts.h"
#include "text/TextFunctions.h"

int GetSettingsWriteReturnPage(int pendingPage, int currentPage)
{
    // Example: pendingPage 3 gives 103, while pendingPage 0 keeps currentPage.
    return pendingPage != 0 ? pendingPage + SETTINGS_WRITE_PENDING_PAGE_OFFSET : currentPage;
}

CString FormatSettingsWriteFailure(int page, int statusWord, int language)
{
    return JoinFailureAndReason(GetTextPageFailed(page, statusWord, language),
                                GetTextNotTheRecognizedDevice(language), language);
}
