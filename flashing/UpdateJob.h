// The state of one firmware update or restore, shared by a page, its timers
// and the flashing worker thread. The update page and the restore page own
// one each; a worker reaches the run's job through WorkerJob, which leads it
// nowhere once the page has ended that run (EndRun).
//
// Sharing between threads: the numbers a worker writes and the user-interface
// thread polls (state, progress, done and failed flags, the button-notice
// flags and the tick counters) are atomic; the 13 messages are kept under a
// lock. A worker writes its messages before it sets m_done, so a poll that
// sees m_done also sees the messages. Everything else (server file, revision
// lists, server version, package path, backup flag, notice) belongs to the
// user-interface thread; a worker only reads m_packagePath, which is set
// before the worker starts.
#pragma once

#include "model/FirmwareVersion.h"
#include "platform/core/CCriticalSection.h"
#include "platform/core/CString.h"
#include "text/UiLanguage.h"

#include <atomic>
#include <string>
#include <unordered_map>
#include <vector>

class CDialogMessageBox;

enum UpdateJobState : int
{
    JOB_IDLE = 0,
    JOB_PAGE_ENTERED = 1,       // the update page loads the server's list
    JOB_DOWNLOADING = 2,        // a firmware file is being downloaded
    JOB_STARTING = 3,           // flashing is being started
    JOB_CHECKING_PACKAGE = 4,   // the firmware package is being verified
    JOB_PACKAGE_VERIFIED = 5,   // the file was accepted and the archive written
    JOB_DFU_PREPARING = 6,      // the chip vendor's engine reconfigures the device
    JOB_FLASHING = 7,           // images are being transferred
    JOB_WAITING_FOR_DEVICE = 9, // the transfer has ended; the device restarts
    JOB_ARCHIVE_FAILED = 11,    // no settings archive; the worker waits for the user's OK
};

// The job's kinds for Reset: the page that runs it.
constexpr int UPDATE_JOB_KIND_UPDATE = 3;
constexpr int UPDATE_JOB_KIND_RESTORE = 4;

class UpdateJob
{
public:
    // The status-line text in every UI language, guarded by a lock.
    class Messages
    {
    public:
        void Set(int language, const CString& text);
        // The text, and the slot emptied.
        CString Take(int language);
        CString Get(int language) const;
        void Clear();

    private:
        mutable CCriticalSection m_lock;
        CString m_texts[UI_LANG_COUNT];
    };

    // Destroys a notice's window and frees it; given by whoever made the notice.
    using PopupDestroyer = void (*)(CDialogMessageBox* popup);

    UpdateJob();
    ~UpdateJob();
    UpdateJob(const UpdateJob&) = delete;
    UpdateJob& operator=(const UpdateJob&) = delete;

    // Prepares a new run: kind UPDATE_JOB_KIND_UPDATE enters JOB_PAGE_ENTERED
    // and forgets the server version; any other kind enters JOB_IDLE with the
    // backup flag set. Every kind empties the server file, the messages and
    // the revision list (keeping its capacity), sets the progress to -10 and
    // done to 0 and closes the notice. m_failed, m_packagePath, the button
    // flags and the tick counters stay.
    void Reset(int kind);
    // Grows both revision arrays by 50 entries, keeping the used ones.
    void GrowRevisions();
    // Appends a pair, growing the arrays when full; it does not look for duplicates.
    void AddRevision(const CString& file, const CString& language);
    // The first revision whose language equals language ignoring case; -1
    // when none. Looked up in an index, so reading a long list stays linear.
    int FindRevisionLanguage(const CString& language) const;
    // "major.minor" into the server version's major and minor (both 0 first);
    // release type and number stay. 1 parsed, 0 not.
    int SetServerVersion(const CString& text);
    // "a.b.c.d" of product 0x3020 into release type a, number b, major c, minor d.
    int SetServerVersion4(const CString& text);
    // Hands a notice to the job, which owns it from then on; a former one is closed first.
    void SetPopup(CDialogMessageBox* popup, PopupDestroyer destroy);
    // Destroys the notice when there is one; m_popup is NULL afterwards.
    void ClosePopup();
    // The notice, no longer the job's and not destroyed (null when none): for
    // a notice whose own handler is still running, which the caller destroys
    // once that handler has returned.
    CDialogMessageBox* TakePopup();
    // The page has ended the run: a worker started for it changes nothing of
    // the job from then on (see WorkerJob).
    void EndRun();
    // The number of runs ended so far; take RunLock to keep it from changing.
    unsigned RunNumber() const { return m_runNumber; }
    CCriticalSection& RunLock() { return m_runLock; }

    std::atomic<int> m_state{JOB_IDLE};
    CString m_serverFile;
    std::vector<CString> m_revisionFiles;     // m_revisionCapacity entries, m_revisionCount used
    std::vector<CString> m_revisionLanguages; // English names, parallel to m_revisionFiles
    int m_revisionCapacity = 0;
    int m_revisionCount = 0;
    CString m_packagePath;
    FirmwareVersion m_serverVersion; // all zero while no server version was read
    BOOL m_backupAvailable = TRUE;
    std::atomic<int> m_progress{-10}; // percent; -10 idle, -1 local file chosen, 100 success
    std::atomic<BOOL> m_done{FALSE};
    std::atomic<int> m_failed{0}; // 0 none, 1 failed, 2 not the recognised device
    Messages m_messages;
    CDialogMessageBox* m_popup = nullptr; // read-only outside the job: use SetPopup and ClosePopup
    std::atomic<BOOL> m_waitingForButton{FALSE};
    std::atomic<BOOL> m_oneButtonPrompt{FALSE};
    std::atomic<int> m_waitTicks{0};
    std::atomic<int> m_progressTicks{0};
    std::atomic<BOOL> m_loaderFinished{FALSE}; // 0 while the serial flash loader runs

private:
    PopupDestroyer m_destroyPopup = nullptr;
    CCriticalSection m_runLock;
    unsigned m_runNumber = 0; // under m_runLock
    // The first index of each language, by its lower-case spelling.
    std::unordered_map<std::string, int> m_revisionIndex;
};
