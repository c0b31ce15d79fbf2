#include "app/ManagerUpdateDownload.h"

#include "appservices/FileDialogFolder.h"
#include "appservices/ServerAccess.h"
#include "platform/core/ShellOpen.h"
#include "text/TextFunctions.h"

#include <algorithm>

ManagerUpdateDownload::ManagerUpdateDownload(const CString& fileName, const CString& filePath)
    : m_updateFileName(fileName), m_updateFilePath(filePath)
{
}

ManagerUpdateDownload::~ManagerUpdateDownload()
{
    RequestStop();
    Join();
}

void ManagerUpdateDownload::Run()
{
    // The installer lies in the firmware folder, not in the list's software folder.
    int result = HttpDownload(GetFirmwareBaseUrl() + m_updateFileName, nullptr, m_updateFilePath, this,
                              EMPTY_DOWNLOAD_IS_A_FILE, &StopFlag());
    if (result < 0)
        SetDownloadDone(result);
    // Last: once the result is out, the page may act on the file.
    m_downloadResult = result;
}

ManagerDownloadProgress ManagerUpdateDownload::CheckDownload() const
{
    ManagerDownloadProgress progress;
    int result = m_downloadResult;
    if (result == DOWNLOAD_RUNNING)
    {
        long long total = m_downloadTotal;
        long long done = std::max<long long>(m_downloadDone, 0);
        if (total > 0)
            progress.percent = static_cast<int>(std::min<long long>(done * 100 / total, 99));
        return progress;
    }
    if (result >= 0)
    {
        progress.percent = 100;
        progress.state = MANAGER_DOWNLOAD_SUCCEEDED;
    }
    // -2: the installer could not be written (a missing folder, a full disk);
    // -1: the server could not be reached or the transfer broke off.
    else if (result == -2)
        progress.state = MANAGER_DOWNLOAD_FILE_FAILED;
    else
        progress.state = MANAGER_DOWNLOAD_SERVER_FAILED;
    return progress;
}

BOOL ManagerUpdateDownload::OpenUpdateFolder() const
{
    CString folder = GetFolderOfPath(m_updateFilePath);
    return !folder.IsEmpty() && ShellOpen(folder);
}

CString GetManagerDownloadStatusText(ManagerDownloadState state, int language)
{
    switch (state)
    {
    case MANAGER_DOWNLOAD_RUNNING:
        return GetTextDownloadingUpdateFile(language);
    case MANAGER_DOWNLOAD_SUCCEEDED:
        return GetTextUpdateFileDownloaded(language);
    case MANAGER_DOWNLOAD_SERVER_FAILED:
        return CString::Formatted("%s.", GetTextCannotConnectToServer(language));
    case MANAGER_DOWNLOAD_FILE_FAILED:
        return CString::Formatted("%s.", GetTextCannotOpenFile(language));
    }
    return GetTextDownloadingUpdateFile(language);
}

BOOL IsManagerDownloadError(ManagerDownloadState state)
{
    return state == MANAGER_DOWNLOAD_SERVER_FAILED || state == MANAGER_DOWNLOAD_FILE_FAILED;
}
