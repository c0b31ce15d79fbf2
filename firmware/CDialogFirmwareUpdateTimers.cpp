// The update page's timers: the server's list (201), the progress of every
// update and restore (203), the device coming back (205) and the download of
// the chosen firmware (206).
#include "firmware/CDialogFirmwareUpdate.h"

#include "appservices/CDialogMessageBox.h"
#include "appservices/HttpDownload.h"
#include "appservices/ServerAccess.h"
#include "device/HeldDfuKeys.h"
#include "firmware/CDialogFirmwareRestore.h"
#include "firmware/CDialogNewUpdateFound.h"
#include "firmware/FirmwarePageHost.h"
#include "firmware/FirmwareVersionList.h"
#include "flashing/CameraDriveCopy.h"
#include "flashing/DeviceBackRun.h"
#include "flashing/DfuBuildReadRun.h"
#include "flashing/DfuDeviceLoop.h"
#include "flashing/DfuRoadChecks.h"
#include "flashing/FlashingFamily.h"
#include "flashing/UpdateProgressPhases.h"
#include "model/ConnectedDevice.h"
#include "model/FirmwareVersion.h"
#include "model/ProductTables.h"
#include "platform/core/CSingleLock.h"
#include "platform/core/Clock.h"
#include "res/ResourceIds.h"
#include "text/LanguageNames.h"
#include "text/StatusTexts.h"
#include "text/TextFunctions.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

int g_tickSkip = 0;

namespace
{
constexpr int TWO_PART_PRODUCT = 0x5310;
constexpr int CONVERTIBLE_PRODUCT = 0x5060;
constexpr int CONVERTED_PRODUCT = 0x5011;
constexpr int DRIVE_COPY_PRODUCT = 0x3020;

// Products whose first ticks of the transfer and the restart are withheld.
bool SkipsTicks(int productId)
{
    return productId == 0x3010 || productId == 0x3020;
}

// Products whose success is followed by the advice to pair the phone again.
bool HasPairingAdvice(int productId)
{
    switch (productId)
    {
    case 0x4D10:
    case 0x4D30:
    case 0x4D40:
    case 0x5010:
    case 0x5060:
    case 0x5061:
    case 0x5011:
    case 0x5020:
    case 0x5070:
        return true;
    default:
        return false;
    }
}

// A notice that the user has answered (the failed archive's, whose OK lets
// the worker go on) no longer asks for anything: a device that waits for its
// button gets the press-and-hold notice in its place.
bool ButtonNoticeShown(const UpdateJob& job)
{
    return job.m_popup && job.m_popup->IsWindowVisible();
}

CString KeyName(int productId)
{
    CString name;
    return GetProductName(name, productId, TRUE);
}

// How long a device back after its update may take to answer: it may
// restart once more, off the bus for a moment.
constexpr DWORD DEVICE_SETTLING_MS = 10000;

bool SameVersion(const FirmwareVersion& a, const FirmwareVersion& b)
{
    return a.m_major == b.m_major && a.m_minor == b.m_minor && a.m_releaseType == b.m_releaseType &&
           a.m_number == b.m_number;
}

// A version as the version label writes it: the number only when there is one.
CString VersionText(const FirmwareVersion& version)
{
    CString text = CString::Formatted("v%d.%d", version.m_major, version.m_minor);
    if (version.m_number != 0)
        text.AppendFormat(".%d", version.m_number);
    return text;
}
} // namespace

void CDialogFirmwareUpdate::OnTimer(UINT_PTR id)
{
    switch (id)
    {
    case UPDATE_TIMER_LIST:
        LoadFirmwareList();
        break;
    case UPDATE_TIMER_PROGRESS:
        FollowProgress();
        break;
    case UPDATE_TIMER_DEVICE_BACK:
        WaitForDeviceBack();
        break;
    case UPDATE_TIMER_DOWNLOAD:
        DownloadChosenFile();
        break;
    case UPDATE_TIMER_ENGINES_END:
        LetFlashingRunGo();
        if (!m_flashingRun)
            UpdateControlsAfterRun();
        break;
    default:
        break;
    }
    CDialog::OnTimer(id);
}

// ---- Timer 201: the server's "Firmware" list ----

CString CDialogFirmwareUpdate::ListKeyName(const CString* buildDigits)
{
    int productId = Main().Device().m_productId;
    if (productId != CONVERTIBLE_PRODUCT)
        return KeyName(productId);
    // Two builds of this product share its id; the DFU device's build tells them apart.
    if (!buildDigits)
        return CString();
    return KeyName(MatchesBuildRange(productId, *buildDigits) ? CONVERTED_PRODUCT : CONVERTIBLE_PRODUCT);
}

void CDialogFirmwareUpdate::LoadFirmwareList()
{
    KillTimer(UPDATE_TIMER_LIST);
    // The list's run holds the window when the page was entered; a list
    // loaded again for a new UI language holds nothing. An earlier list
    // still under way is let go.
    m_listRunHolds = m_entryHoldsWindow;
    m_listAwaitsBuild = FALSE;
    ListDownloadRun* list =
        m_listRuns.Start(std::make_unique<ListDownloadRun>(GetFirmwareBaseUrl() + "Firmware", GetSafeHwnd()),
                         RunClaim{}, m_listRunHolds);
    // Refused, the page goes on as after a failed download.
    if (!list)
        ShowFirmwareList(-1, nullptr, nullptr);
    if (std::exchange(m_entryHoldsWindow, FALSE))
        Main().RunEnded();
    if (!list)
        UpdateBothControls();
}

LRESULT CDialogFirmwareUpdate::OnFirmwareListDownloaded(WPARAM code, LPARAM number)
{
    ListDownloadRun* list = m_listRuns.Reported(code, number);
    if (!list)
        return 0;
    if (Main().Device().m_productId != CONVERTIBLE_PRODUCT)
    {
        ShowFirmwareList(list->Result(), list->Body(), nullptr);
        m_listRuns.End();
        UpdateBothControls();
        return 0;
    }
    // The list's entry and the offer depend on the DFU device's build, read
    // on a worker; the list waits for it. A read already under way (for an
    // earlier list) reads the same headset, which it claims meanwhile: the
    // list waits for that one.
    m_listAwaitsBuild = TRUE;
    if (m_buildReads.Latest() || m_buildReads.Start(std::make_unique<DfuBuildReadRun>(GetSafeHwnd()),
                                                    RunClaim{true, nullptr}, m_listRunHolds))
        return 0;
    // Refused, the build stays unread.
    m_listAwaitsBuild = FALSE;
    ShowFirmwareList(list->Result(), list->Body(), nullptr);
    m_listRuns.End();
    UpdateBothControls();
    return 0;
}

LRESULT CDialogFirmwareUpdate::OnDfuBuildRead(WPARAM code, LPARAM number)
{
    DfuBuildReadRun* read = m_buildReads.Reported(code, number);
    if (!read)
        return 0;
    ListDownloadRun* list = m_listRuns.Latest();
    if (list && m_listAwaitsBuild)
    {
        m_listAwaitsBuild = FALSE;
        ShowFirmwareList(list->Result(), list->Body(), read->Digits());
        m_listRuns.End();
    }
    m_buildReads.End();
    UpdateBothControls();
    return 0;
}

void CDialogFirmwareUpdate::ShowFirmwareList(int received, const char* body, const CString* buildDigits)
{
    FirmwarePageHost& main = Main();
    if (received < 1)
        m_job.m_serverVersion = FirmwareVersion();
    else
    {
        int selected = ReadFirmwareList(body, ListKeyName(buildDigits),
                                        main.Device().m_productId == PRODUCT_FOUR_PART_VERSION,
                                        main.FirmwareLanguage(), m_job);
        for (int i = 0; i < m_job.m_revisionCount; ++i)
            m_voicePromptLanguageCombo.AddString(
                TranslateLanguageName(m_job.m_revisionLanguages[i], main.UiLanguage()));
        m_voicePromptLanguageCombo.SetCurSel(selected);
    }

    if (m_voicePromptLanguageCombo.GetCount() > 0 && main.AppliesToFirmwareLanguage())
    {
        int index = m_job.FindRevisionLanguage(GetEnglishLanguageName(SelectTextLanguage(main.UiLanguage())));
        if (index >= 0)
        {
            m_voicePromptLanguageCombo.SetCurSel(index);
            m_job.m_serverFile = m_job.m_revisionFiles[index];
        }
    }

    if (g_offerNewerFirmware)
    {
        m_offerAccepted = ::HasNewerFirmwareOfBuild(main.Device().m_productId, main.Device().m_deviceSettings,
                                                    OfferedVersion(), buildDigits);
        if (m_offerAccepted)
        {
            CDialogNewUpdateFound offer(main, m_job.m_serverVersion, m_voicePromptLanguageCombo);
            if (offer.DoModal() == IDOK)
                PostMessage(WM_COMMAND, MAKEWPARAM(IDC_UPDATE_DOWNLOAD, BN_CLICKED),
                            reinterpret_cast<LPARAM>(m_downloadButton.GetSafeHwnd()));
            else
                m_offerAccepted = FALSE;
        }
    }
    else
        g_offerNewerFirmware = 1;

    m_job.m_state = JOB_IDLE;
}

// ---- Timer 203: progress ----

void CDialogFirmwareUpdate::FollowProgress()
{
    FirmwarePageHost& main = Main();
    UpdateJob& job = CurrentJob();
    m_answeredNotice.reset();
    if (job.m_done)
    {
        // What the run found of the device, before its end is handled.
        TakeFoundDevice(job.RunNumber());
        EndJob(job);
    }
    else if (job.m_progress >= 0)
    {
        StepProgress(job);
        int progress = job.m_progress;
        if (main.Device().m_productId == TWO_PART_PRODUCT)
            progress = m_dfuPhase == 2 ? progress / 2 + 50 : progress / 2;
        main.ProgressMade(progress);
    }

    // The job's new texts go to the status line.
    for (int language = 0; language < UI_LANG_COUNT; ++language)
    {
        CString text = job.m_messages.Take(language);
        if (!text.IsEmpty())
            main.SetStatusText(text, language);
    }
    ShowStatus(job.m_failed != 0);
    main.UpdateControls();
}

void CDialogFirmwareUpdate::EndJob(UpdateJob& job)
{
    FirmwarePageHost& main = Main();
    // A worker still going on for this run writes nothing into the job any more.
    job.EndRun();
    m_offerAccepted = FALSE;
    KillTimer(UPDATE_TIMER_PROGRESS);
    DestroyEngines();
    ForgetEndedJob();
    // A press-and-hold notice asks for nothing once the job has ended.
    CloseNotice(job);
    job.m_state = JOB_IDLE;
    // A failed run leaves the device running its earlier image: the keys the
    // road cleared get back what they held, or, when the device is not in
    // run mode now, at its next recognition.
    if (job.m_progress != 100)
        m_heldKeyPending = TRUE;
    // The run gives the window back, once its thread has reported its end.
    LetFlashingRunGo();
    UpdateControlsAfterRun();
    job.m_waitTicks = 0;
    job.m_progressTicks = 0;

    const int language = main.UiLanguage();
    if (job.m_progress == 100)
    {
        const int page = main.Page();
        const int statusWord = main.Device().m_deviceStatusWord;
        main.ProgressMade(100);
        if (HasPairingAdvice(main.Device().m_productId))
            MessageBoxModal(GetTextPairingAdvice(), 1, {530, 160});
        else if (main.Device().m_productId == TWO_PART_PRODUCT)
            MessageBoxModal(GetTextPowerCycleAdvice(GetTextPageSucceeded(page, statusWord, language)), 0,
                            {380, 145});
        else if (main.Device().m_productId == PRODUCT_FOUR_PART_VERSION)
        {
            main.NextConfirmHeld();
            MessageBoxModal(GetTextCableInstructions(), 1, {550, 180});
        }
        // The keys the road cleared for the new firmware are the new
        // firmware's now: none is given back.
        HeldDfuKeys::Release(main.Device().m_deviceSettings.m_buildNumber);
        // After a restore the recognition writes the archived settings back;
        // what the archive did not hold keeps the device's own value.
        const DeviceSettings* archived =
            page == PAGE_FIRMWARE_UPDATE ? nullptr
                                         : &main.ArchivedSettingsToWriteBack(main.Device().m_deviceSettings);
        // The outcome goes to the status line once the recognition has
        // reported (RecognitionReported): the run is over only then. What the
        // run wrote last is no longer news.
        job.m_messages.Clear();
        m_outcome = {&job, job.RunNumber(), page, statusWord, archived != nullptr};
        main.ShowRecognitionPage(FALSE, archived, page);
        // No recognition started (the window went to another page): the
        // outcome is shown at once.
        if (!main.IsBusy())
            RecognitionReported(FALSE);
    }
    if (job.m_failed == 2)
    {
        MessageBoxModal(GetTextRecognizedDeviceNotConnected(language), 1, {400, 165});
        main.GoToPage(PAGE_WELCOME);
    }
}

void CDialogFirmwareUpdate::UpdateControlsAfterRun()
{
    FirmwarePageHost& main = Main();
    main.UpdateControls();
    if (main.Page() == PAGE_FIRMWARE_UPDATE)
        UpdateControls();
    else
        main.UpdateRestorePageControls();
}

void CDialogFirmwareUpdate::StepProgress(UpdateJob& job)
{
    const UpdateProgressPhases& phases = GetUpdateProgressPhases(Main().Device().m_productId);
    const int total = phases.preparing + phases.transfer + phases.restart;
    switch (job.m_state)
    {
    case JOB_IDLE:
    case JOB_PAGE_ENTERED:
    case JOB_DOWNLOADING:
    case JOB_STARTING:
    case JOB_CHECKING_PACKAGE:
        job.m_progress = 1;
        break;
    case JOB_PACKAGE_VERIFIED:
        job.m_progress = phases.verifiedPercent;
        job.m_waitTicks = 0;
        break;
    case JOB_DFU_PREPARING:
        g_tickSkip = 0;
        if (!job.m_popup)
            job.m_progressTicks = std::min(job.m_progressTicks + 1, phases.preparing);
        job.m_progress = std::min(job.m_progressTicks * 100 / total + 5, 15);
        break;
    case JOB_ARCHIVE_FAILED:
        if (phases.archiveFailed == ARCHIVE_FAILED_STOP)
            KillTimer(UPDATE_TIMER_PROGRESS);
        else if (!job.m_popup)
        {
            CString ok = GetTextOk(Main().UiLanguage());
            OpenNotice(job, GetTextBackupFileFailed(Main().UiLanguage()), &ok, {500, 180});
        }
        break;
    case JOB_FLASHING:
        StepFlashing(job);
        break;
    case JOB_WAITING_FOR_DEVICE:
        StepWaitingForDevice(job);
        break;
    default:
        break;
    }
}

void CDialogFirmwareUpdate::StepFlashing(UpdateJob& job)
{
    const FirmwarePageHost& main = Main();
    const UpdateProgressPhases& phases = GetUpdateProgressPhases(main.Device().m_productId);
    const int b = phases.transfer;
    const int c = phases.restart;
    switch (phases.flashing)
    {
    case FLASHING_DEFAULT_90:
        if (!job.m_popup && m_progressAllowed)
        {
            if (SkipsTicks(main.Device().m_productId) && g_tickSkip < 1)
                ++g_tickSkip;
            else
                ++job.m_progressTicks;
            job.m_progressTicks = std::min(job.m_progressTicks.load(), b);
            job.m_progress = std::min(job.m_progressTicks * 100 / (b + c) + 15, 90);
        }
        else if (++job.m_waitTicks > b * 3 / 2)
            CloseNotice(job);
        break;
    case FLASHING_TICKS_77:
    case FLASHING_TICKS_97:
        job.m_progressTicks = std::min(job.m_progressTicks + 1, b);
        job.m_progress =
            std::min(job.m_progressTicks * 100 / (b + c) + 2, phases.flashing == FLASHING_TICKS_77 ? 77 : 97);
        break;
    case FLASHING_BUTTON:
    case FLASHING_BUTTON_ONE_OR_TWO:
        if (!job.m_waitingForButton)
        {
            job.m_progressTicks = std::min(job.m_progressTicks + 1, b);
            job.m_progress = job.m_progressTicks * 100 / (b + c) + 2;
            CloseNotice(job);
        }
        else if (!ButtonNoticeShown(job))
        {
            OpenButtonNotice(job,
                             phases.flashing == FLASHING_BUTTON_ONE_OR_TWO && job.m_oneButtonPrompt != 1);
        }
        break;
    case FLASHING_STALL:
        ++job.m_progress;
        // The serial flash loader should have finished by half-way.
        if (job.m_progress >= 50 && job.m_progress <= 55 && !job.m_loaderFinished)
            ReportUpdateStalled();
        break;
    }
}

void CDialogFirmwareUpdate::StepWaitingForDevice(UpdateJob& job)
{
    const FirmwarePageHost& main = Main();
    const UpdateProgressPhases& phases = GetUpdateProgressPhases(main.Device().m_productId);
    const int b = phases.transfer;
    const int c = phases.restart;
    auto rise = [&]
    {
        job.m_progressTicks = std::clamp(job.m_progressTicks + 1, b, b + c);
        job.m_progress = std::min(job.m_progressTicks * 100 / (b + c) + 2, 98);
    };
    switch (phases.waiting)
    {
    case WAITING_RISE_98:
        rise();
        break;
    case WAITING_BUTTON_98:
        if (!job.m_waitingForButton)
            rise();
        else if (!ButtonNoticeShown(job))
            OpenButtonNotice(job, FALSE);
        break;
    case WAITING_DEFAULT_98:
        if (job.m_popup)
        {
            if (++job.m_waitTicks > c * 3 / 2)
            {
                CloseNotice(job);
                m_finishTicks = 0;
            }
            break;
        }
        if (SkipsTicks(main.Device().m_productId) && g_tickSkip < 3)
            ++g_tickSkip;
        else
            ++job.m_progressTicks;
        job.m_progressTicks = std::min(job.m_progressTicks.load(), c);
        job.m_progress = job.m_progressTicks * 100 / c + 90;
        if (job.m_progress > 98)
        {
            job.m_progress = 98;
            if (++m_finishTicks > 10 && !HoldsForDfuEngine(job))
                EndWithoutDeviceBack(job);
        }
        break;
    }
}

BOOL CDialogFirmwareUpdate::HoldsForDfuEngine(UpdateJob& job)
{
    if (!m_dfuStepRunning)
        return FALSE;
    // The engine reports its end within its bound: one that has not by then
    // has left the device in an unknown state, which is no success.
    if (GetTickCount() - m_dfuRestartAt > DFUEngine::LONGEST_MANIFEST_STEP_MS)
        FailDfu(job, GetTextCannotUpdateFirmware);
    return TRUE;
}

void CDialogFirmwareUpdate::EndWithoutDeviceBack(UpdateJob& job)
{
    if (Main().Device().m_productId == DRIVE_COPY_PRODUCT)
        return FinishWithoutDeviceBack(job);
    if (!ReadsBack())
    {
        EndRun(job, TRUE, nullptr);
        return FinishWithoutDeviceBack(job);
    }
    // A device still settling after its restart is asked again at the next
    // tick; a tick while the read still runs asks nothing.
    DeviceBackRun::Steps steps;
    steps.heldKey = TRUE;
    steps.readVersion = TRUE;
    StartDeviceCheck(job, DEVICE_CHECK_READ_BACK, steps);
}

void CDialogFirmwareUpdate::FinishWithoutDeviceBack(UpdateJob& job)
{
    FirmwarePageHost& main = Main();
    KillDeviceBackTimer();
    m_deviceBackAllowed = FALSE;
    CloseNotice(job);
    // The camera's firmware goes onto its card only once the camera is seen
    // back: a camera that never came back has not been updated.
    if (main.Device().m_productId == DRIVE_COPY_PRODUCT)
        ReportCameraDriveMissing(job, main.Page(), main.Device().m_deviceStatusWord);
    job.m_done = TRUE;
    main.ProgressMade(job.m_progress);
    main.UpdateControls();
}

// ---- Timer 205: the device comes back ----

void CDialogFirmwareUpdate::ArmDeviceBackTimer()
{
    if (m_deviceBackTimer == 0)
    {
        m_deviceBackTimer = UPDATE_TIMER_DEVICE_BACK;
        SetTimer(UPDATE_TIMER_DEVICE_BACK, 500);
    }
}

void CDialogFirmwareUpdate::KillDeviceBackTimer()
{
    if (m_deviceBackTimer != 0)
    {
        m_deviceBackTimer = 0;
        KillTimer(UPDATE_TIMER_DEVICE_BACK);
    }
}

void CDialogFirmwareUpdate::ForgetEndedJob()
{
    KillDeviceBackTimer();
    // The engines are destroyed: no report of this job can come after these.
    CSingleLock lock(&m_queueLock, TRUE);
    m_callbackQueue.clear();
}

BOOL CDialogFirmwareUpdate::FirstOfTwo() const
{
    return Main().Device().m_productId == TWO_PART_PRODUCT && m_dfuPhase != 2;
}

void CDialogFirmwareUpdate::WaitForDeviceBack()
{
    UpdateJob& job = CurrentJob();
    // A run that has already ended has no device to wait for: a worker that
    // went on after the page had reported its run as stalled arms this timer
    // when it finishes, and must neither turn that failure into a full bar
    // nor reopen the device's handles behind an idle window.
    if (job.m_state == JOB_IDLE)
    {
        KillDeviceBackTimer();
        return;
    }
    // On the DFU road the device is back once the engine's last step says so:
    // a device seen in run mode before may still be on its way.
    if (m_dfuStepRunning)
        return;
    // The run that did the device steps hands the handles back as it ends.
    if (HandsDeviceBackLater(job))
        return;
    // The check, and what follows it once the device is back, on a worker.
    DeviceBackRun::Steps steps;
    steps.reattach = TRUE;
    steps.dfuPhase = m_dfuPhase;
    steps.page = Main().Page();
    if (!FirstOfTwo())
    {
        // The camera firmware that does not reach the camera's drive fails the run.
        steps.cameraCopy = Main().Device().m_productId == DRIVE_COPY_PRODUCT;
        steps.heldKey = ReadsBack();
        steps.readVersion = steps.heldKey;
    }
    StartDeviceCheck(job, DEVICE_CHECK_BACK, steps);
}

BOOL CDialogFirmwareUpdate::StartDeviceCheck(UpdateJob& job, DeviceCheck kind,
                                             const DeviceBackRun::Steps& steps)
{
    // One check at a time: a tick that comes while one still runs starts none.
    if (m_deviceChecks.Latest())
        return FALSE;
    FirmwarePageHost& main = Main();
    // The held key's check comes after the job: it claims the headset and the
    // job and holds the window itself. The checks of the job's wait for the
    // device belong to the job's flashing run, which claims both and holds
    // the window until the job has ended.
    const BOOL afterJob = kind == DEVICE_CHECK_HELD_KEY;
    const RunClaim claim = afterJob ? RunClaim{true, &job} : RunClaim{};
    if (afterJob ? !MayClaimHeadsetAndJob(job) : main.WindowRuns().Stopping())
        return FALSE;
    auto check = std::make_unique<DeviceBackRun>(main.Device(), steps, GetSafeHwnd());
    // The run owns the handles until it hands the device back; refused, it
    // closes them as it goes, and a later check opens the device afresh.
    if (steps.reattach)
        main.DeviceHandlesTaken();
    if (!m_deviceChecks.Start(std::move(check), claim, afterJob))
        return FALSE;
    if (steps.readVersion && m_readBackSince == 0)
        m_readBackSince = std::max<DWORD>(GetTickCount(), 1);
    m_deviceCheckKind = kind;
    m_deviceCheckJob = &job;
    m_deviceCheckRunNumber = job.RunNumber();
    return TRUE;
}

LRESULT CDialogFirmwareUpdate::OnDeviceBackRun(WPARAM code, LPARAM number)
{
    DeviceBackRun* ended = m_deviceChecks.Reported(code, number);
    if (!ended)
        return 0;
    const DeviceCheck kind = m_deviceCheckKind;
    UpdateJob& job = *m_deviceCheckJob;
    // A check of a run the page has ended since changes nothing: its device
    // goes on to a recognition or stays as the end left it.
    const BOOL current =
        &job == &CurrentJob() && job.RunNumber() == m_deviceCheckRunNumber && job.m_state != JOB_IDLE;
    if (current || kind == DEVICE_CHECK_HELD_KEY)
        ended->HandDeviceBack(Main());
    if (current && kind == DEVICE_CHECK_BACK)
        DeviceBackChecked(job, *ended);
    else if (current && kind == DEVICE_CHECK_READ_BACK && EndRun(job, TRUE, ended))
        FinishWithoutDeviceBack(job);
    m_deviceChecks.End();
    StartPendingHeldKey();
    // The held key's check held the window after its job.
    if (kind == DEVICE_CHECK_HELD_KEY)
        UpdateControlsAfterRun();
    return 0;
}

void CDialogFirmwareUpdate::DeviceBackChecked(UpdateJob& job, const DeviceBackRun& run)
{
    if (!run.Reattached())
        return;
    FirmwarePageHost& main = Main();
    const BOOL firstOfTwo = FirstOfTwo();
    if (!firstOfTwo && main.Device().m_productId == DRIVE_COPY_PRODUCT)
    {
        KillDeviceBackTimer();
        m_deviceBackAllowed = FALSE;
        CloseNotice(job);
        if (run.CameraCopied())
            EndRun(job, FALSE, &run);
        else
            run.TakeCameraFailure(job);
        job.m_done = TRUE;
    }
    else if (firstOfTwo || EndRun(job, TRUE, &run))
    {
        KillDeviceBackTimer();
        m_deviceBackAllowed = FALSE;
        CloseNotice(job);
        if (firstOfTwo)
            StartSecondEngine(job);
    }
    main.ProgressMade(job.m_progress);
    main.UpdateControls();
}

void CDialogFirmwareUpdate::StartPendingHeldKey()
{
    if (!m_heldKeyPending)
        return;
    // Nothing held: nothing to give back, no device to reach.
    if (!HeldDfuKeys::AnyHeld())
    {
        m_heldKeyPending = FALSE;
        return;
    }
    DeviceBackRun::Steps steps;
    steps.heldKey = TRUE;
    if (StartDeviceCheck(CurrentJob(), DEVICE_CHECK_HELD_KEY, steps))
        m_heldKeyPending = FALSE;
}

void CDialogFirmwareUpdate::RecognitionReported(BOOL recordNotWritten)
{
    const RunOutcome outcome = std::exchange(m_outcome, RunOutcome{});
    if (!outcome.job || outcome.job->RunNumber() != outcome.runNumber)
        return;
    // Firmware without the settings the device refused is no complete restore.
    const BOOL settingsRefused = outcome.withRecord && recordNotWritten;
    SetStatusTexts(
        [&](int language)
        {
            return settingsRefused
                       ? JoinFailureAndReason(GetTextPageFailed(outcome.page, outcome.statusWord, language),
                                              GetTextArchivedSettingsNotWritten(language), language)
                       : GetTextPageSucceeded(outcome.page, outcome.statusWord, language);
        });
    if (settingsRefused)
        outcome.job->m_failed = 1;
    ShowStatus(settingsRefused);
}

BOOL CDialogFirmwareUpdate::EndRun(UpdateJob& job, BOOL mayWait, const DeviceBackRun* readBack)
{
    FirmwarePageHost& main = Main();
    FirmwareVersion running;
    const ReadBack outcome = ReadBackFirmware(readBack, running);
    if (outcome == READ_BACK_NOT_YET && mayWait && GetTickCount() - m_readBackSince < DEVICE_SETTLING_MS)
        return FALSE;
    job.m_done = TRUE;
    if (outcome == READ_BACK_UPDATED)
    {
        job.m_failed = 0;
        job.m_progress = 100;
        return TRUE;
    }
    if (outcome == READ_BACK_NOT_YET)
    {
        FailDfu(job, GetTextCannotUpdateFirmware);
        return TRUE;
    }
    // The header and the setting pages follow the firmware the device runs.
    const BOOL unchanged = SameVersion(running, m_versionBeforeRun);
    main.FirmwareReadBack(running);
    const CString shown = VersionText(running);
    FailDfu(job,
            [unchanged, shown](int language)
            {
                return JoinFailureAndReason(
                    GetTextCannotUpdateFirmware(language),
                    unchanged ? GetTextStillRunsEarlierFirmware(language)
                              : CString::Formatted(GetTextNowRunsFirmware(language).GetString(), shown),
                    language);
            });
    return TRUE;
}

BOOL CDialogFirmwareUpdate::EndsOnDfuRoad() const
{
    const FirmwarePageHost& main = Main();
    return m_dfuPhase != 0 && main.Page() == PAGE_FIRMWARE_UPDATE &&
           !RestartsIntoDfuMode(main.Device().m_productId);
}

BOOL CDialogFirmwareUpdate::ReadsBack() const
{
    return EndsOnDfuRoad() && m_sentVersionKnown;
}

// The engine knows only that the device came back in run mode: one whose
// manifestation failed inside, or one pulled out and plugged in again, does
// that too. When the run sent a version it knows (the file's own, or the
// list's for the server's file), the device must run it, or at least have
// changed to one the offer no longer finds older. A local file that says no
// version rests on the engine's steps. A product that restarted into DFU
// mode comes back on its vendor interface, out of the library's reach, and
// is not read back.
CDialogFirmwareUpdate::ReadBack CDialogFirmwareUpdate::ReadBackFirmware(const DeviceBackRun* readBack,
                                                                        FirmwareVersion& running)
{
    FirmwarePageHost& main = Main();
    const ConnectedDevice& device = main.Device();
    if (!EndsOnDfuRoad())
        return READ_BACK_UPDATED;
    // Nothing to hold the device against: the run ends as the engine says.
    if (!m_sentVersionKnown)
        return READ_BACK_UPDATED;
    if (!readBack || !readBack->KeyRestored() || readBack->Reading() == DFU_VERSION_NOT_REACHABLE)
        return READ_BACK_NOT_YET;
    running = readBack->Running();
    DeviceSettings runs = device.m_deviceSettings;
    runs.m_firmwareVersion = running;
    const int productId = device.m_productId;
    const BOOL fourPart = productId == PRODUCT_FOUR_PART_VERSION;
    const BOOL runsSent =
        CompareFirmwareVersions(running.m_major, running.m_minor, running.m_releaseType, running.m_number,
                                m_sentVersion.m_major, m_sentVersion.m_minor, m_sentVersion.m_releaseType,
                                m_sentVersion.m_number, fourPart) == 0;
    // "Updated" exactly when the offer then no longer finds the device older.
    const BOOL changed = !SameVersion(running, m_versionBeforeRun);
    if (runsSent || (changed && !IsVersionNewer(productId, runs, m_sentVersion)))
        return READ_BACK_UPDATED;
    return READ_BACK_NOT_UPDATED;
}

FirmwareVersion CDialogFirmwareUpdate::OfferedVersion() const
{
    const FirmwareVersion& listed = m_job.m_serverVersion;
    if (m_carriedVersion.known && m_job.m_serverFile == m_carriedVersion.file &&
        SameVersion(listed, m_carriedVersion.listed))
        return m_carriedVersion.carried;
    return listed;
}

void CDialogFirmwareUpdate::NoteWhatIsSent()
{
    m_versionBeforeRun = Main().Device().m_deviceSettings.m_firmwareVersion;
    m_readBackSince = 0;
    m_sentVersionKnown = ReadDfuFileVersion(m_job.m_packagePath, m_sentVersion);
    if (!m_sentVersionKnown && !m_downloadedPath.IsEmpty() && m_job.m_packagePath == m_downloadedPath)
    {
        m_sentVersion = m_downloadedVersion;
        m_sentVersionKnown = TRUE;
    }
}

// ---- Timer 206: the chosen firmware's download ----

void CDialogFirmwareUpdate::DownloadChosenFile()
{
    KillTimer(UPDATE_TIMER_DOWNLOAD);
    // The window goes on answering while the run downloads; the page only
    // learns of the end. The run holds the window from here on; refused, the
    // download fails like the server.
    m_fileDownloadEnding = FALSE;
    FileDownloadWorker* download = m_fileDownloads.Start(
        std::make_unique<FileDownloadWorker>(GetFirmwareBaseUrl() + m_job.m_serverFile, m_job.m_packagePath,
                                             GetSafeHwnd(), WM_APP_FIRMWARE_DOWNLOAD_DONE),
        RunClaim{}, true);
    if (m_downloadHold.IsHeld())
        m_downloadHold.GiveBack();
    if (!download)
        ShowChosenFileResult(-1);
}

BOOL CDialogFirmwareUpdate::EndFileDownload()
{
    FileDownloadWorker* download = m_fileDownloads.Latest();
    if (!download)
        return FALSE;
    // Its report gives the window back; the page waits for it, not for the thread.
    download->RequestStop();
    m_fileDownloadEnding = TRUE;
    return TRUE;
}

LRESULT CDialogFirmwareUpdate::OnChosenFileDownloaded(WPARAM code, LPARAM number)
{
    // The end of a download the page has let go changes nothing.
    FileDownloadWorker* download = m_fileDownloads.Reported(code, number);
    if (!download)
        return 0;
    const int received = download->Result();
    m_fileDownloads.End();
    if (!std::exchange(m_fileDownloadEnding, FALSE))
    {
        ShowChosenFileResult(received);
        return 0;
    }
    // Ended as the program closes: the earlier file stays, nothing to say.
    m_offerAccepted = FALSE;
    m_job.m_state = JOB_IDLE;
    UpdateBothControls();
    return 0;
}

void CDialogFirmwareUpdate::ShowChosenFileResult(int received)
{
    FirmwarePageHost& main = Main();
    BOOL failed = received <= 0;
    if (!failed)
    {
        if (m_offerAccepted)
            main.SetBusyStatusTexts();
        else
            SetStatusTexts(GetTextPressUpdateButton);
        ShowPathInEdit(m_job.m_packagePath);
        m_downloadedPath = m_job.m_packagePath;
        m_downloadedVersion = m_job.m_serverVersion;
        FirmwareVersion carried;
        m_carriedVersion.known = ReadDfuFileVersion(m_job.m_packagePath, carried);
        m_carriedVersion.file = m_job.m_serverFile;
        m_carriedVersion.listed = m_job.m_serverVersion;
        m_carriedVersion.carried = carried;
    }
    else
    {
        // -2: the file could not be written; -1 or an empty answer: the server failed.
        auto reason = received == -2 ? GetTextCannotOpenFile : GetTextCannotConnectToServer;
        SetStatusTexts(
            [&](int language)
            {
                return JoinFailureAndReason(GetTextFailedToDownloadLatestFirmware(language), reason(language),
                                            language);
            });
        // An accepted offer is not flashed with a file that did not arrive.
        m_offerAccepted = FALSE;
    }
    m_job.m_state = JOB_IDLE;
    UpdateBothControls();
    ShowStatus(failed);
    if (m_offerAccepted)
        main.PostActionClick();
}
