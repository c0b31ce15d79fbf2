// The download of the manager's installer that the WELCOME page starts when
// the user accepts a newer release: a run of the main window's runs, made
// with the release's file name and the chosen path as its own copies. It
// fills its own progress pair and sets its result last; the page's progress
// timer reads both. A stop (the program's end) breaks the download off as a
// failed one: an earlier file of that name stays as it was.
#pragma once

#include "appservices/HttpDownload.h"
#include "platform/core/WorkerRun.h"

#include <atomic>
#include <climits>

// How the download stands when the progress timer looks.
enum ManagerDownloadState
{
    MANAGER_DOWNLOAD_RUNNING,
    MANAGER_DOWNLOAD_SUCCEEDED,     // the run has ended and the whole file is saved
    MANAGER_DOWNLOAD_SERVER_FAILED, // the server could not be reached, or the transfer broke off
    MANAGER_DOWNLOAD_FILE_FAILED,   // the local file could not be created or written
};

// What one tick of the progress timer shows.
struct ManagerDownloadProgress
{
    int percent = 0; // 0..100 for the progress bar; 100 only once the download succeeded
    ManagerDownloadState state = MANAGER_DOWNLOAD_RUNNING;
};

class ManagerUpdateDownload : public WorkerRun, public DownloadProgress
{
public:
    // m_downloadResult while the run works.
    static constexpr int DOWNLOAD_RUNNING = INT_MIN;

    // fileName: the file field of the release line (a plain name), looked up
    // in the firmware folder; filePath: the local path chosen in the save dialog.
    ManagerUpdateDownload(const CString& fileName, const CString& filePath);
    ~ManagerUpdateDownload() override;

    const CString m_updateFileName;
    const CString m_updateFilePath;
    // HttpDownload's result once the download has ended, DOWNLOAD_RUNNING before.
    std::atomic<int> m_downloadResult{DOWNLOAD_RUNNING};

    // The bar's percentage (the bytes done against the fixed total, held
    // below 100 while the run works) and the state. The end is taken from
    // the run's own result, never from the percentage.
    ManagerDownloadProgress CheckDownload() const;

    // After a successful download: hands the folder that holds the installer
    // to the desktop's opener, so the user starts the installer there. A
    // downloaded program is never run by the manager itself.
    BOOL OpenUpdateFolder() const;

protected:
    // The file field after the firmware base address into m_updateFilePath.
    void Run() override;
};

// The status line for a state in one UI language; the failures end with a full stop.
CString GetManagerDownloadStatusText(ManagerDownloadState state, int language);
// TRUE for the states that the status line shows as an error.
BOOL IsManagerDownloadError(ManagerDownloadState state);
