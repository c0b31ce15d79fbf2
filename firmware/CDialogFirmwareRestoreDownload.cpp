// ACTION on the restore page: the chosen backup is downloaded on a run of its
// own into the IMG folder, then flashed through the update page.
#include "firmware/CDialogFirmwareRestore.h"

#include "appservices/ServerAccess.h"
#include "appservices/ServerVersionList.h"
#include "firmware/FirmwarePageHost.h"
#include "flashing/WorkerVoicePrompt.h"
#include "model/ProductTables.h"
#include "platform/core/CFileFind.h"
#include "platform/core/ProgramFolder.h"
#include "text/StatusTexts.h"
#include "text/TextFunctions.h"

#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

namespace
{
// A backup of the product in a voice-prompt language: the key name, '_', two
// lower-case letters of the language code and ".img". Key names never end in
// lower-case letters, so no other product's file takes this form.
bool IsLanguageBackupOf(const CString& name, const CString& keyName)
{
    const int length = keyName.GetLength();
    if (name.GetLength() != length + 7 || name.Left(length) != keyName || name[length] != '_' ||
        name.Right(4) != ".img")
        return false;
    return name[length + 1] >= 'a' && name[length + 1] <= 'z' && name[length + 2] >= 'a' &&
           name[length + 2] <= 'z';
}

// Removes the product's earlier backups in other languages (and one without a
// language), so that a model's backups never pile up in the IMG folder: only
// the one just downloaded stays.
void RemoveOtherBackups(const CString& keyName, const CString& kept)
{
    const CString folder = AppendPath(GetProgramFolder(), "IMG");
    CFileFind find;
    BOOL more = find.FindFile(AppendPath(folder, keyName + "*.img").GetString());
    std::vector<CString> stale;
    while (more)
    {
        more = find.FindNextFile();
        const CString name = find.GetFileName();
        const CString path = AppendPath(folder, name);
        if (!find.IsDirectory() && path != kept &&
            (name == keyName + ".img" || IsLanguageBackupOf(name, keyName)))
            stale.push_back(path);
    }
    find.Close();
    for (const CString& path : stale)
        std::remove(path.GetString());
}
} // namespace

void CDialogFirmwareRestore::StartRestore()
{
    FirmwarePageHost& main = Main();
    // The download's run holds the window, and the flashing run after it.
    if (main.WindowRuns().Stopping())
        return;
    m_job.m_state = JOB_STARTING;
    m_job.m_messages.Clear();
    int selected = m_revisionCombo.GetCurSel();
    if (m_revisionCombo.GetCount() > 0 && selected >= 0 && selected < m_job.m_revisionCount)
    {
        main.FirmwareLanguageChosen(m_job.m_revisionLanguages[selected]);
        m_job.m_serverFile = m_job.m_revisionFiles[selected];
    }
    for (int language = 0; language < UI_LANG_COUNT; ++language)
    {
        CString text = CString::Formatted(
            "%s %s", GetTextPageInProgress(main.Page(), main.Device().m_deviceStatusWord, language),
            GetTextAboutToDownloadBackupFirmware(language));
        main.SetStatusText(text, language);
        m_job.m_messages.Set(language, text);
    }
    main.StatusJudged(TRUE);
    main.ShowStatusLine();
    // The backup always lands in the IMG folder under the product's key name. The
    // headsets that take their voice-prompt language from the file's name find the
    // server file's language code after it; once the backup has arrived, the
    // product's backups in other languages are removed.
    CString keyName;
    GetProductName(keyName, main.Device().m_productId, TRUE);
    CString languageCode = ReadPackageNameLanguageCode(m_job.m_serverFile);
    if (!languageCode.IsEmpty())
        keyName += "_" + languageCode;
    m_job.m_packagePath = AppendPath(AppendPath(GetProgramFolder(), "IMG"), keyName + ".img");
    m_job.m_state = JOB_DOWNLOADING;
    m_backupDownloadEnding = FALSE;
    // The server's file name becomes the tail of the address only when it is a plain name.
    const BOOL started =
        ServerVersionList::IsPlainFileName(m_job.m_serverFile) &&
        m_backupDownloads.Start(std::make_unique<FileDownloadWorker>(
                                    GetFirmwareBaseUrl() + m_job.m_serverFile, m_job.m_packagePath,
                                    GetSafeHwnd(), WM_APP_RESTORE_DOWNLOAD_DONE),
                                RunClaim{}, true);
    main.UpdateControls();
    UpdateControls();
    if (!started)
        ShowBackupDownloadResult(RESTORE_DOWNLOAD_FAILED);
}

BOOL CDialogFirmwareRestore::EndBackupDownload()
{
    FileDownloadWorker* download = m_backupDownloads.Latest();
    if (!download)
        return FALSE;
    // Its report gives the window back; the page waits for it, not for the thread.
    download->RequestStop();
    m_backupDownloadEnding = TRUE;
    return TRUE;
}

LRESULT CDialogFirmwareRestore::OnDownloadDone(WPARAM code, LPARAM number)
{
    // The end of a download the page has let go changes nothing.
    FileDownloadWorker* download = m_backupDownloads.Reported(code, number);
    if (!download)
        return 0;
    const int received = download->Result();
    if (std::exchange(m_backupDownloadEnding, FALSE))
    {
        // Ended as the program closes: the earlier backup stays, nothing to say.
        m_job.m_state = JOB_IDLE;
        m_backupDownloads.End();
        Main().UpdateControls();
        return 0;
    }
    // -2: the backup could not be written (a missing folder, a full disk);
    // -1: the server failed or the transfer broke off; 0: an empty answer,
    // which leaves an earlier backup as it was. The flashing of an arrived
    // backup takes the window before the download gives it back.
    ShowBackupDownloadResult(received > 0     ? RESTORE_DOWNLOAD_ARRIVED
                             : received == -2 ? RESTORE_DOWNLOAD_FILE_NOT_CREATED
                                              : RESTORE_DOWNLOAD_FAILED);
    m_backupDownloads.End();
    Main().UpdateControls();
    return 0;
}

void CDialogFirmwareRestore::ShowBackupDownloadResult(RestoreDownloadResult result)
{
    FirmwarePageHost& main = Main();
    if (result == RESTORE_DOWNLOAD_ARRIVED)
    {
        CString keyName;
        GetProductName(keyName, main.Device().m_productId, TRUE);
        RemoveOtherBackups(keyName, m_job.m_packagePath);
        main.FlashDownloadedBackup(m_job);
        return;
    }
    auto reason =
        result == RESTORE_DOWNLOAD_FILE_NOT_CREATED ? GetTextCannotOpenFile : GetTextCannotConnectToServer;
    for (int language = 0; language < UI_LANG_COUNT; ++language)
        main.SetStatusText(
            JoinFailureAndReason(GetTextFailedToDownloadLatestFirmware(language), reason(language), language),
            language);
    main.StatusJudged(FALSE);
    main.ShowStatusLine();
    main.UpdateControls();
}
