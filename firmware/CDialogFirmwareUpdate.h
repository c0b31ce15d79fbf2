// Page 3, FIRMWARE UPDATE: the firmware file that ACTION flashes (browsed for
// or downloaded), the newest version the server offers for the connected
// model and its voice-prompt languages. The page owns the update's job, the
// timers that load the list (201), follow the progress of every update and
// restore (203), wait for the device to come back (205) and download the
// chosen file (206), and the chip vendor's DFU procedure with its callback
// queue. Flashing itself is a run on its own thread (FlashingRun) that the
// page starts with the job of the page that asks for it and whose reports it
// shows. The restore page borrows BeginFlashing and the timers 203 and 205.
//
// Every run the page starts goes through the window's runs owner (Runs.h)
// and holds the window through it: the list download, the DFU build read,
// the chosen file's download, the flashing run and the device checks. The
// flashing run claims the headset and its job; it holds the window until its
// job has ended and its thread has reported its end, and the device checks
// of the job's wait for the device run under it. The page hands each run
// back once it has handled its last report; it never waits for a thread.
#pragma once

#include "appservices/FileDownloadWorker.h"
#include "appservices/ListDownloadRun.h"
#include "appservices/PageRuns.h"
#include "flashing/DeviceBackRun.h"
#include "flashing/DfuBuildReadRun.h"
#include "flashing/UpdateJob.h"
#include "flashing/WorkerContext.h"
#include "platform/core/CCriticalSection.h"
#include "platform/core/RunHold.h"
#include "platform/dfu/DFUEngine.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CEdit.h"
#include "platform/ui/CFont.h"
#include "platform/ui/CStatic.h"
#include "platform/ui/ReportMessages.h"

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

class CDialogMessageBox;
class FirmwarePageHost;
class FlashingRun;

// WM_APP_DFU_CALLBACK announces one queued DFU callback to the update page
// (both parameters 0). WM_APP_FIRMWARE_DOWNLOAD_DONE: the chosen firmware
// file's download has ended; wParam FILE_DOWNLOAD_ENDED, lParam its number.

// The update page's timers.
constexpr UINT_PTR UPDATE_TIMER_LIST = 201;        // once: load the server's "Firmware" list
constexpr UINT_PTR UPDATE_TIMER_PROGRESS = 203;    // every second: follow the job
constexpr UINT_PTR UPDATE_TIMER_DEVICE_BACK = 205; // every 500 ms: wait for the restarted device
constexpr UINT_PTR UPDATE_TIMER_DOWNLOAD = 206;    // once: start the chosen firmware's download
constexpr UINT_PTR UPDATE_TIMER_ENGINES_END = 207; // every 100 ms: wait for the engines let go mid-step

// A reference-counted pointer: the copies share the object and the count, and
// the last one to be released deletes the object.
template <class T> class SmartPtr
{
public:
    SmartPtr() = default;
    explicit SmartPtr(T* ptr) : m_ptr(ptr), m_refCount(ptr ? new int(1) : nullptr) {}
    SmartPtr(const SmartPtr& other) : m_ptr(other.m_ptr), m_refCount(other.m_refCount) { AddRef(); }
    SmartPtr& operator=(const SmartPtr& other)
    {
        if (m_ptr != other.m_ptr)
        {
            Release();
            m_ptr = other.m_ptr;
            m_refCount = other.m_refCount;
            AddRef();
        }
        return *this;
    }
    ~SmartPtr() { Release(); }

    void Release()
    {
        if (m_refCount && --*m_refCount == 0)
        {
            delete m_ptr;
            delete m_refCount;
        }
        m_ptr = nullptr;
        m_refCount = nullptr;
    }
    T* operator->() const { return m_ptr; }
    explicit operator bool() const { return m_ptr != nullptr; }

private:
    void AddRef()
    {
        if (m_refCount)
            ++*m_refCount;
    }

    T* m_ptr = nullptr;
    int* m_refCount = nullptr;
};

class CDialogFirmwareUpdate : public CDialog, public DFUEngine::Callback
{
public:
    // The library's slot that delivered a DFU report.
    enum DfuReportKind
    {
        DFU_REPORT_NOTICE,
        DFU_REPORT_STATUS,
        DFU_REPORT_RESULT,
    };

    // One DFU report waiting for the user-interface thread.
    class CCallbackData
    {
    public:
        CCallbackData(DfuReportKind kind, int value, const DFUEngine::Status& status)
            : m_kind(kind), m_value(value), m_status(status)
        {
        }

        DfuReportKind m_kind;
        int m_value; // the report's first argument, passed on unchanged
        DFUEngine::Status m_status;
    };

    // host: the main window the page is shown in, for the page's life.
    explicit CDialogFirmwareUpdate(FirmwarePageHost& host);
    ~CDialogFirmwareUpdate() override;

    // Called by the main window each time it shows page 3: forgets the last
    // run's offers, marks the window busy and arms timer 201.
    void EnterPage();
    // Lays the page out again for its texts, language list and busy state.
    void UpdateControls();
    // ACTION on page 3: flashes the file of the edit field.
    void StartUpdate();
    // The program closes while the chosen file downloads: the download is
    // asked to end; once it has reported (its partial file gone, the earlier
    // file kept), the window is no longer busy. FALSE when no download was
    // running.
    BOOL EndFileDownload();
    // The chip vendor's DFU road alone, after the user's OK in a waiting
    // notice: the run waiting for that OK at the archive notice goes on into
    // the DFU road itself; otherwise a run of the DFU road alone starts.
    void StartDfuUpdate();

    // The one entry point of flashing, for an update (page 3, this page's job)
    // and a restore (page 4, the restore page's job): the first texts, then a
    // flashing run on its own thread. The outcome is left in the job.
    void BeginFlashing(UpdateJob& job);
    // The DFU road alone on the job.
    void BeginDfuFlashing(UpdateJob& job);
    // Binds the engines to the listed DFU device (or the two of product
    // 0x5310) and starts the first step; a failure is left in the job.
    void StartDfuEngines(UpdateJob& job, CStringListX names);
    // TRUE when the server's version is newer than the device's firmware.
    BOOL HasNewerFirmware();
    // Ends a stalled serial-controller run as failed ("[26]").
    void ReportUpdateStalled();
    // The job of the run shown now: this page's on page 3, the restore page's
    // otherwise (this page's while it was given none).
    UpdateJob& CurrentJob();
    // Asks every flashing run of the page to stop at its next safe point and
    // waits until each has ended. The owner of a job a run writes (this page,
    // and the main window for the restore page's job) calls it before the
    // job, the connected device or the page goes.
    void EndFlashingRuns();
    // The flashing run started last, until the page hands it back; null when none.
    const FlashingRun* LatestFlashingRun() const { return m_flashingRun; }
    // The recognition that follows a successful run has reported (recordNotWritten:
    // it could not write the archived settings it was given): the run's
    // outcome goes to the status line now.
    void RecognitionReported(BOOL recordNotWritten);
    // TRUE while a check of the device (DeviceBackRun) or the build's read for
    // the list (DfuBuildReadRun) runs or has not yet been taken in.
    BOOL DeviceChecksUnderWay() const { return m_deviceChecks.Latest() || m_buildReads.Latest(); }
    // The restore page's job, which this page flashes and follows on page 4;
    // given once by the main window that owns both pages.
    void SetRestoreJob(UpdateJob& job) { m_restoreJob = &job; }

    // The page's texts in the main window's UI language.
    CString GetTextBrowse() const;
    CString GetTextDownload() const;
    CString GetTextPairingAdvice() const;
    CString GetTextCableInstructions() const;
    // "%s.\nPower off ..." filled with message.
    CString GetTextPowerCycleAdvice(const CString& message) const;
    CString GetTextLatestVersion() const;
    CString GetTextFirmwareToUpdate() const;
    CString GetTextFirmwareFilter() const;
    CString GetTextPressUpdate() const;
    CString GetTextLanguageSteps() const;

    // The queue of DFU reports; the library's thread appends under the lock.
    std::deque<SmartPtr<CCallbackData>> m_callbackQueue;
    CCriticalSection m_queueLock;
    int m_dfuPhase = 0; // 0 no DFU procedure, 1 the first engine runs, 2 the second
    DFUEngine m_engine;
    BOOL m_engineCreated = FALSE;
    DFUEngine m_engine2; // the second device of product 0x5310
    BOOL m_engine2Created = FALSE;
    UpdateJob m_job;
    // The log of the last external loader run; written by the worker under m_processLogLock.
    CString m_processLog;
    CCriticalSection m_processLogLock;
    // After the accepted offer's download the page presses ACTION itself;
    // cleared from worker threads at a failure end.
    std::atomic<BOOL> m_offerAccepted{FALSE};
    // DFU activity-16 reports counted while the progress is frozen; reset by workers too.
    std::atomic<int> m_waitNoticeCount{0};
    // The progress timer may advance the DFU progress; set by workers too.
    std::atomic<BOOL> m_progressAllowed{FALSE};

    CStatic m_firmwareLabel;                    // 1027
    CEdit m_firmwareFileEdit;                   // 1028: the file ACTION flashes; empty: nothing to update
    CButton m_browseButton;                     // 1029
    CStatic m_versionLabel;                     // 1030
    CButton m_downloadButton;                   // 1031
    CComboBox m_voicePromptLanguageCombo;       // 1032: the offered voice-prompt languages
    CStatic m_voicePromptLabel;                 // 1035
    std::atomic<UINT_PTR> m_deviceBackTimer{0}; // timer 205's id once armed
    int m_finishTicks = 0;                      // progress ticks held at 98 percent
    BOOL m_deviceBackAllowed = FALSE;           // DFU activity 18 was reported
    BOOL m_dfuStepRunning = FALSE;              // a DFU step was started and has not reported its result
    DWORD m_dfuRestartAt = 0;                   // tick count when DFU activity 18 was handled
    CStatic m_voicePromptNote;                  // 1207: the instructions
    // The chosen firmware file's download, a run of its own.
    PageRuns<FileDownloadWorker> m_fileDownloads;
    // The server's firmware last downloaded on this visit of the page: where
    // it was saved and the version the list gave for it.
    CString m_downloadedPath;
    FirmwareVersion m_downloadedVersion;
    // The list's entry whose downloaded file says its own version: the offer
    // holds the device against that version while the list names the entry
    // unchanged. Kept from one visit of the page to the next.
    struct CarriedVersion
    {
        BOOL known = FALSE;
        CString file;            // the list's file name
        FirmwareVersion listed;  // the version the list gave
        FirmwareVersion carried; // the version the file says it holds
    } m_carriedVersion;
    // What the run sends and what the device ran before it: the DFU road's
    // check after the run compares the version read back with them.
    BOOL m_sentVersionKnown = FALSE;
    FirmwareVersion m_sentVersion;
    FirmwareVersion m_versionBeforeRun;
    DWORD m_readBackSince = 0; // tick count of the first read-back attempt; 0 before it

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    // Enter and Esc do nothing on the page.
    void OnOK() override {}
    void OnCancel() override {}

    // DFU library reports, on the library's thread: they only queue.
    void OnEngineNotice(int value, const DFUEngine::Status& status) override;
    void OnEngineStatus(int value, const DFUEngine::Status& status) override;
    void OnEngineResult(int value, const DFUEngine::Status& status) override;

    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);
    void Browse();
    void Download();
    void OnTimer(UINT_PTR id);
    LRESULT OnDfuCallback(WPARAM wParam, LPARAM lParam);
    // A flashing run's report (FlashingReport); lParam: the run's number of its job.
    LRESULT OnFlashingReport(WPARAM report, LPARAM runNumber);

private:
    FirmwarePageHost& m_host;
    using LanguageText = std::function<CString(int language)>;

    FirmwarePageHost& Main() const;
    void UpdateBothControls();
    void StartRun(BOOL dfuAlone);
    // The steps of ACTION (and of the DFU road alone) before the road starts.
    void PrepareRun();
    // The version label's text, with the server file when no language list is shown.
    CString FormatVersionLabel(BOOL withFile) const;
    void RefillLanguageCombo();
    void ShowPathInEdit(const CString& path);
    // A folder for the file dialogs; remembers the folder of a chosen path.
    CString DialogFolder() const;
    void RememberFolder(const CString& path);

    // The status line: all 13 texts, then the current one shown.
    void SetStatusTexts(const LanguageText& text);
    void ShowStatus(BOOL isError);

    // Modeless notices held by the job.
    void OpenNotice(UpdateJob& job, const CString& text, const CString* okCaption, SIZE size);
    // The notice asking to press and hold the device's button (or its two buttons).
    void OpenButtonNotice(UpdateJob& job, BOOL twoButtons);
    void CloseNotice(UpdateJob& job);
    void MessageBoxModal(const CString& text, int iconKind, SIZE size);

    // Timers. Timer 201 asks for the "Firmware" list on a worker; its report
    // (WM_APP_LIST_DOWNLOAD) fills the version and the language list, for
    // product 0x5060 once the DFU device's build is read (WM_APP_DFU_BUILD_READ).
    void LoadFirmwareList();
    LRESULT OnFirmwareListDownloaded(WPARAM code, LPARAM number);
    LRESULT OnDfuBuildRead(WPARAM code, LPARAM number);
    // The list's download result and body (as HttpDownloadList gives them);
    // buildDigits: the DFU device's build, null when unread or not asked for.
    void ShowFirmwareList(int received, const char* body, const CString* buildDigits);
    CString ListKeyName(const CString* buildDigits);
    void FollowProgress();
    void EndJob(UpdateJob& job);
    // The window's and the run's page's controls, as a run's end leaves them.
    void UpdateControlsAfterRun();
    void StepProgress(UpdateJob& job);
    void StepFlashing(UpdateJob& job);
    void StepWaitingForDevice(UpdateJob& job);
    // The wait at 98 percent is over without the device seen back: a success,
    // except for the camera whose firmware was to go onto its card then.
    // On the DFU road with a version to hold the device against, the device
    // is read back first, on a worker.
    void EndWithoutDeviceBack(UpdateJob& job);
    void FinishWithoutDeviceBack(UpdateJob& job);
    // On the DFU road the hold at 98 percent lasts while the engine's last step
    // runs, up to that step's bound; past it the run has failed.
    BOOL HoldsForDfuEngine(UpdateJob& job);
    // Each tick starts one check on a worker (DeviceBackRun); its report goes on.
    void WaitForDeviceBack();
    // Product 0x5310 with its first device updated.
    BOOL FirstOfTwo() const;
    enum DeviceCheck
    {
        DEVICE_CHECK_BACK,      // timer 205: device back, then the camera copy or the read-back
        DEVICE_CHECK_READ_BACK, // timer 203 at the end of the wait: the read-back alone
        DEVICE_CHECK_HELD_KEY,  // after a failed run: the held version key given back
    };
    // Starts the check for job; FALSE while an earlier one still runs or when
    // the runs' owner refuses it. A check of the job's wait runs under the
    // job's flashing run; the held key's check after the job claims the
    // headset and the job and holds the window itself.
    BOOL StartDeviceCheck(UpdateJob& job, DeviceCheck kind, const DeviceBackRun::Steps& steps);
    LRESULT OnDeviceBackRun(WPARAM code, LPARAM number);
    void DeviceBackChecked(UpdateJob& job, const DeviceBackRun& run);
    // The held key's check asked at a failed end, once no other check runs.
    void StartPendingHeldKey();
    // TRUE after a DFU run on the update page whose device comes back where
    // the DFU library reaches it (not one that restarted into DFU mode).
    BOOL EndsOnDfuRoad() const;
    // TRUE when the end of the run reads the device back (ReadBackFirmware).
    BOOL ReadsBack() const;
    // The version the offer compares the device's with (see m_carriedVersion).
    FirmwareVersion OfferedVersion() const;
    // Notes at the start of a run what it sends and what the device runs.
    void NoteWhatIsSent();
    enum ReadBack
    {
        READ_BACK_UPDATED,     // the device runs what was sent, or nothing is read back
        READ_BACK_NOT_UPDATED, // it runs the version given
        READ_BACK_NOT_YET,     // it cannot be read yet: still settling after its restart
    };
    // After a DFU run: what the device runs, as the check's run read it (null:
    // not read). An empty version key that the road cleared got what it held
    // back: old and new image read alike then, so the run is no update on
    // that reading.
    ReadBack ReadBackFirmware(const DeviceBackRun* readBack, FirmwareVersion& running);
    // The run is over with the device back: a success, except on the DFU
    // road when the device does not run what was sent (ReadBackFirmware).
    // FALSE while the device cannot be read yet, mayWait is given and the
    // settling time is not over: the caller asks again later. Otherwise the
    // job is done, updated or failed by what was read.
    BOOL EndRun(UpdateJob& job, BOOL mayWait, const DeviceBackRun* readBack);
    // Timer 206 starts the download's run; its end arrives as WM_APP_FIRMWARE_DOWNLOAD_DONE.
    void DownloadChosenFile();
    LRESULT OnChosenFileDownloaded(WPARAM code, LPARAM number);
    void ShowChosenFileResult(int received);
    // Timer 205 is armed and killed on the user-interface thread only; a run
    // asks for it by its report, which the page drops once the run's job has
    // ended.
    void ArmDeviceBackTimer();
    void KillDeviceBackTimer();
    // At the end of a job: its queued DFU reports are dropped, so that none
    // of them acts on the next job.
    void ForgetEndedJob();

    // DFU procedure.
    void QueueDfuCallback(DfuReportKind kind, int value, const DFUEngine::Status& status);
    void ContinueDfu(const DFUEngine::Status& status);
    void OnDfuActivity(UpdateJob& job, int activity);
    void OnDfuStepResult(UpdateJob& job, int value, const DFUEngine::Status& status);
    // Starts the second engine (product 0x5310, or a retried step 3).
    void StartSecondEngine(UpdateJob& job);
    void FailDfu(UpdateJob& job, const LanguageText& detail, const char* tag = "", int count = 0);
    void DestroyEngines();
    // An engine's session let go mid-step still works on the headset.
    BOOL EnginesFinishing();

    // Flashing start and the runs' reports.
    WorkerContext MakeWorkerContext();
    // road: a FlashingRun::Road.
    void StartFlashingRunOf(UpdateJob& job, int road);
    // TRUE when the runs' owner would start a flashing run on job now: no
    // run claims the headset or the job, and the window is not ending.
    BOOL MayClaimHeadsetAndJob(UpdateJob& job);
    // The page's flashing run of job while it waits for the OK of the
    // archive notice; null otherwise.
    FlashingRun* RunWaitingAtArchiveNotice(UpdateJob& job);
    // OK in the archive notice of a product whose OK also starts the DFU
    // update: the first texts of the DFU road alone, then the run goes on
    // into it.
    void HandRunToDfuRoad(FlashingRun& run);
    // TRUE for a report of the current job's run that the page has not ended.
    BOOL IsReportOfCurrentRun(LPARAM runNumber);
    // The flashing run's thread has reported its end.
    void FlashingRunEnded(LPARAM runNumber);
    // The flashing run is handed back once its thread has reported its end
    // and its job's run has ended; then the held key's check after a failure
    // starts, taking its own hold before the run's goes.
    void LetFlashingRunGo();
    // The page's run of job numbered runNumber, while the page keeps it.
    FlashingRun* FlashingRunOf(UpdateJob& job, unsigned runNumber) const;
    // What the current run reporting as runNumber found of the device goes
    // to the window: without its handles while it goes on, with them once
    // it has ended.
    void TakeFoundDevice(LPARAM runNumber);
    void TakeDeviceBackFromRun(LPARAM runNumber);
    // The job's current run still holds the device's handles.
    BOOL HandsDeviceBackLater(UpdateJob& job) const;
    void EndRestartWaitCursor();

    CFont m_boldFont;
    UpdateJob* m_restoreJob = nullptr;
    // Entering the page holds the window (a hold of the page's timer 201, no
    // thread's) until the list's run has started and holds it in turn until
    // the list is shown. A list loaded again for a new UI language holds nothing.
    BOOL m_entryHoldsWindow = FALSE;
    // Download holds the window from its file dialog until the download's run has started.
    RunHold m_downloadHold;
    PageRuns<ListDownloadRun> m_listRuns;
    BOOL m_listRunHolds = FALSE; // the latest list's run holds the window
    // The latest list, of product 0x5060, waits for the build's read.
    BOOL m_listAwaitsBuild = FALSE;
    PageRuns<DfuBuildReadRun> m_buildReads;
    // The chosen file's download was asked to end as the program closes.
    BOOL m_fileDownloadEnding = FALSE;
    // The device check under way, for which job and run, and of which kind.
    PageRuns<DeviceBackRun> m_deviceChecks;
    DeviceCheck m_deviceCheckKind = DEVICE_CHECK_BACK;
    UpdateJob* m_deviceCheckJob = nullptr;
    unsigned m_deviceCheckRunNumber = 0;
    BOOL m_heldKeyPending = FALSE;
    // The successful run whose outcome waits for the recognition's report.
    struct RunOutcome
    {
        UpdateJob* job = nullptr;
        unsigned runNumber = 0; // the job's once the run ended
        int page = 0;
        int statusWord = 0;
        BOOL withRecord = FALSE; // the recognition writes archived settings back
    } m_outcome;
    // The flashing run until the page hands it back: it goes on after the
    // page ended its job (a stall) until its thread has reported its end.
    FlashingRun* m_flashingRun = nullptr;
    BOOL m_flashingRunEndReported = FALSE;
    // The archive notice whose OK sent its run on into the DFU road: it goes
    // at the progress timer's next tick, once its OK has returned.
    std::unique_ptr<CDialogMessageBox> m_answeredNotice;
    BOOL m_restartWaitCursor = FALSE; // the wait cursor of a restart into DFU mode is shown

    DECLARE_MESSAGE_MAP()
};

// The new-firmware offer of timer 201 is made only while set (1 at start);
// the main window clears it when a change of the UI language reloads the list.
extern int g_offerNewerFirmware;
// Progress ticks withheld for products 0x3010 and 0x3020.
extern int g_tickSkip;
