// The download of the manager's installer that the WELCOME page starts when
// the user accepts a newer release. The page derives from
// ManagerUpdateDownload: its download thread fills the progress pair and
// reports its own end, which the page's progress timer reads.
#pragma once

#include "appservices/HttpDownload.h"

#include <atomic>
#include <climits>

// How the download stands when the progress timer looks.
enum ManagerDownloadState
{
    MANAGER_DOWNLOAD_RUNNING,
    MANAGER_DOWNLOAD_SUCCEEDED,     // the thread has ended and the whole file is saved
    MANAGER_DOWNLOAD_SERVER_FAILED, // the server could not be reached, or the transfer broke off
    MANAGER_DOWNLOAD_FILE_FAILED,   // the local file could not be created or written
};

// What one tick of the progress timer shows.
struct ManagerDownloadProgress
{
    int percent = 0; // 0..100 for the progress bar; 100 only once the download succeeded
    ManagerDownloadState state = MANAGER_DOWNLOAD_RUNNING;
};

class ManagerUpdateDownload : public DownloadProgress
{
public:
    // m_downloadResult while the thread runs.
    static constexpr int DOWNLOAD_RUNNING = INT_MIN;

    // The file field of the release line (a plain name), looked up in the
    // firmware folder.
    CString m_updateFileName;
    // The local path chosen in the save dialog.
    CString m_updateFilePath;
    // HttpDownload's result once the thread has ended, DOWNLOAD_RUNNING before.
    std::atomic<int> m_downloadResult{DOWNLOAD_RUNNING};
    // Set by the program's end: the download breaks off.
    std::atomic<bool> m_cancel{false};

    // Zeroes the progress pair and starts the download thread, which nobody
    // joins: the object must outlive it (the program's end cancels it and
    // waits for it). FALSE when no thread could be
    // started; the download then counts as failed.
    BOOL StartDownload();

    // The download, run by the thread: the file field after the firmware base
    // address into m_updateFilePath. A failed download leaves an earlier file
    // of that name as it was.
    void RunDownload();

    // The bar's percentage (the bytes done against the fixed total, held
    // below 100 while the thread runs) and the state. The end is taken from
    // the thread's own result, never from the percentage.
    ManagerDownloadProgress CheckDownload() const;

    // After a successful download: hands the folder that holds the installer
    // to the desktop's opener, so the user starts the installer there. A
    // downloaded program is never run by the manager itself.
    BOOL OpenUpdateFolder() const;
};

// The thread function; param is the ManagerUpdateDownload.
UINT ManagerUpdateDownloadThreadProc(LPVOID param);

// The status line for a state in one UI language; the failures end with a full stop.
CString GetManagerDownloadStatusText(ManagerDownloadState state, int language);
// TRUE for the states that the status line shows as an error.
BOOL IsManagerDownloadError(ManagerDownloadState state);
