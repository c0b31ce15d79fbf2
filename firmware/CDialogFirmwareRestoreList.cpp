// Timer 202 of the restore page: the settings archive, then the backup of
// its firmware version in the server's "Revisions" list.
#include "firmware/CDialogFirmwareRestore.h"

#include "appservices/ServerAccess.h"
#include "firmware/FirmwarePageHost.h"
#include "firmware/FirmwareVersionList.h"
#include "model/ProductTables.h"
#include "text/LanguageNames.h"
#include "text/StatusTexts.h"
#include "text/TextFunctions.h"

#include <functional>
#include <memory>
#include <utility>

namespace
{
constexpr int PRODUCT_FOUR_PART = 0x3020;

using LanguageText = std::function<CString(int language)>;

void SetStatusTexts(FirmwarePageHost& main, const LanguageText& text)
{
    for (int language = 0; language < UI_LANG_COUNT; ++language)
        main.SetStatusText(text(language), language);
}

// The page's failure text and the reason.
void SetFailureTexts(FirmwarePageHost& main, CString (*reason)(int language))
{
    const int page = main.Page();
    const int statusWord = main.Device().m_deviceStatusWord;
    SetStatusTexts(main,
                   [&](int language) {
                       return JoinFailureAndReason(GetTextPageFailed(page, statusWord, language),
                                                   reason(language), language);
                   });
}
} // namespace

void CDialogFirmwareRestore::OnTimer(UINT_PTR id)
{
    if (id == RESTORE_TIMER_LIST)
        LoadArchiveAndBackupList();
    CDialog::OnTimer(id);
}

void CDialogFirmwareRestore::LoadArchiveAndBackupList()
{
    KillTimer(RESTORE_TIMER_LIST);
    FirmwarePageHost& main = Main();
    m_job.m_state = JOB_IDLE;
    m_job.m_backupAvailable = ReadSettingsArchive();
    ListDownloadRun* list = nullptr;
    if (m_job.m_backupAvailable)
    {
        // The list's run holds the window when the page was entered; a list
        // loaded again for a new UI language holds nothing. An earlier list
        // still under way is let go.
        m_job.m_backupAvailable = FALSE;
        list = m_listRuns.Start(
            std::make_unique<ListDownloadRun>(GetFirmwareBaseUrl() + "Revisions", GetSafeHwnd()), RunClaim{},
            m_entryHoldsWindow);
        // Refused, the page goes on as after a failed download.
        if (!list)
            SetFailureTexts(main, GetTextCannotConnectToServer);
    }
    else
        SetFailureTexts(main, GetTextNoBackupFirmware);
    if (!list)
        ShowBackupList();
    if (std::exchange(m_entryHoldsWindow, FALSE))
        main.RunEnded();
    if (!list)
        ShowPageAfterList();
}

LRESULT CDialogFirmwareRestore::OnRevisionsDownloaded(WPARAM code, LPARAM number)
{
    ListDownloadRun* list = m_listRuns.Reported(code, number);
    if (!list)
        return 0;
    FirmwarePageHost& main = Main();
    if (!ReadBackupList(list->Result(), list->Body()))
        SetFailureTexts(main, GetTextCannotConnectToServer);
    else if (!m_job.m_backupAvailable)
        SetFailureTexts(main, GetTextNoBackupFirmwareOnServer);
    ShowBackupList();
    m_listRuns.End();
    ShowPageAfterList();
    return 0;
}

void CDialogFirmwareRestore::ShowBackupList()
{
    FirmwarePageHost& main = Main();
    if (m_job.m_backupAvailable)
    {
        if (m_revisionCombo.GetCount() > 0)
        {
            PreselectUiLanguage();
            if (m_refreshStatus)
                SetStatusTexts(main, GetTextPressRestoreAfterSelectingVoicePromptLanguage);
        }
        else if (m_refreshStatus)
            SetStatusTexts(main, GetTextPressRestoreButton);
    }
    FillArchivedSubPages();

    main.StatusJudged(m_job.m_backupAvailable);
    main.ShowStatusLine();
}

void CDialogFirmwareRestore::ShowPageAfterList()
{
    Main().UpdateControls();
    UpdateControls();
    SetRedraw(TRUE);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// Reads the backup of the archived version for the connected product from the
// downloaded "Revisions" list; FALSE when the list could not be fetched.
BOOL CDialogFirmwareRestore::ReadBackupList(int received, const char* body)
{
    FirmwarePageHost& main = Main();
    if (received < 1)
        return FALSE;
    CString keyName;
    GetProductName(keyName, main.Device().m_productId, TRUE);
    int selected = ReadRevisionsList(body, keyName, main.Device().m_productId == PRODUCT_FOUR_PART,
                                     m_archivedSettings, main.FirmwareLanguage(), m_job);
    for (int i = 0; i < m_job.m_revisionCount; ++i)
        m_revisionCombo.AddString(TranslateLanguageName(m_job.m_revisionLanguages[i], main.UiLanguage()));
    if (selected >= 0)
        m_revisionCombo.SetCurSel(selected);
    return TRUE;
}

// With the UI language applied to the firmware, its revision takes the selection.
void CDialogFirmwareRestore::PreselectUiLanguage()
{
    const FirmwarePageHost& main = Main();
    if (!main.AppliesToFirmwareLanguage())
        return;
    int index = m_job.FindRevisionLanguage(GetEnglishLanguageName(SelectTextLanguage(main.UiLanguage())));
    if (index < 0)
        return;
    m_revisionCombo.SetCurSel(index);
    m_job.m_serverFile = m_job.m_revisionFiles[index];
}
