/*
 * Runs the prepared single-image HID update on a worker thread. The package is checked through
 * WorkerPreamble with a model-code rule that also admits one sibling product. Hold-button models
 * are polled on the run's HID handle until they are ready, and are then told to prepare. Those
 * handles are then closed, the device is reopened on a handle of the worker's own, and entry 0 of
 * table B goes through SendAndActivateImage and RestartAndCheck. Each failure becomes a
 * PreparedFailure whose tag and run-failed flag go to FailWorker. The press-and-hold notice lives
 * in the job's m_waitingForButton and m_oneButtonPrompt flags.
 */
#include "flashing/WorkerPrepared.h"

#include "device/HidTransport.h"
#include "flashing/FirmwarePackage.h"
#include "flashing/HidImageCycle.h"
#include "flashing/UpdateJob.h"
#include "flashing/WorkerContext.h"
#include "flashing/WorkerFrame.h"
#include "flashing/WorkerJobAccess.h"
#include "platform/core/Clock.h"
#include "text/TextFunctions.h"

namespace
{
// Sent once, right after the ready poll succeeds.
constexpr BYTE CMD_PREPARE = 19;
// Polled after the image on hold-button models only.
constexpr BYTE CMD_POLL_FINISHED = 18;
// Index of the answer byte that means ready (ready poll) or finished (end poll) whenever it is not
// zero.
constexpr int ANSWER_FLAG_BYTE = 3;
// A package made for this model is also taken by its sibling.
constexpr int SIBLING_MODEL_CODE = 0x5441;
// The rule is one-way: a package coded 0x5441 passes on product 0x5451, but a package coded 0x5451
// passes only on product 0x5451.
constexpr int SIBLING_PRODUCT_ID = 0x5451;

// clang-format off
const int g_holdButtonProducts[] = {0x4D16, 0x4D06, 0x4D76, 0x4D86};
// clang-format on

struct PreparedFailure
{
    // Handed to FailWorker as the step tag.
    const char* tag;
    // Whether this failure marks the whole run as failed.
    BOOL setFailed;
};

// Used when the device cannot be reopened after the run's handles were closed.
const PreparedFailure OPEN_FAILED = {"[10][qb]", TRUE};
// Used when the finished poll goes unanswered or runs out of polls.
const PreparedFailure END_POLL_FAILED = {"[7][qb]", FALSE};
// The device never said it was ready (gone, or stuck), before anything was sent.
const PreparedFailure READY_POLL_GAVE_UP = {"[8][qb]", TRUE};

// Maps the failed cycle step to its tag. Only ACTIVATE and RESTART mark the run as failed. DONE
// shares START's tag, but FlashFirstImage asks only for a step other than DONE.
PreparedFailure GetCycleFailure(HidCycleStep step)
{
    switch (step)
    {
    case HID_CYCLE_DONE:
    case HID_CYCLE_START:
        return {"[0][qb]", FALSE};
    case HID_CYCLE_DATA:
        return {"[1][qb]", FALSE};
    case HID_CYCLE_DATA_STATUS:
        return {"[2][qb]", FALSE};
    case HID_CYCLE_END:
        return {"[3][qb]", FALSE};
    case HID_CYCLE_ACTIVATE:
        return {"[4][qb]", TRUE};
    case HID_CYCLE_RESTART:
        return {"[5][qb]", TRUE};
    case HID_CYCLE_CHECK:
        return {"[6][qb]", FALSE};
    }
    // Reached only for a value outside the listed steps; it falls back to the start tag.
    return {"[0][qb]", FALSE};
}

BOOL AcceptsModelCode(const FirmwarePackage& package, int productId)
{
    int modelCode = package.GetModelCode();
    return modelCode == productId || (modelCode == SIBLING_MODEL_CODE && productId == SIBLING_PRODUCT_ID);
}

BOOL Fail(const PreparedFailure& failure)
{
    // Every failure here carries detail 0 and the cannot-get-status text.
    return FailWorker(GetTextCannotGetStatus, failure.tag, 0, failure.setFailed);
}

BOOL SendCommand(HANDLE& handle, BYTE command, HidCommandResponse& answer)
{
    // Value-initialised, so every byte past the report id 1 and the command is zero. The result is
    // whether HidExchange got an answer.
    HidCommandRequest request{};
    request[0] = 1;
    request[1] = command;
    return HidExchange(handle, request, answer);
}

void ShowHoldButtonNotice(BOOL shown, BOOL singleButton)
{
    // Both flags are written through one job access. (TRUE, TRUE) is the one-button prompt of the
    // ready poll, (TRUE, FALSE) is the notice of the end poll, and (FALSE, FALSE) clears it.
    WorkerJobAccess job = WorkerJob();
    job->m_oneButtonPrompt = singleButton;
    job->m_waitingForButton = shown;
}

// Polls until the device says ready, then tells it to prepare.
BOOL PrepareDevice(HANDLE& handle)
{
    ShowHoldButtonNotice(TRUE, TRUE);
    int failures = 0;
    // notReady counts answered "not yet" polls and is never reset. failures counts unanswered
    // polls in a row, and any answer resets it. Example: 29 misses followed by an answer set
    // failures back to 0, while 30 misses in a row give up after about 30 seconds.
    for (int notReady = 0;;)
    {
        HidCommandResponse answer{};
        BOOL answered = SendCommand(handle, HID_CMD_POLL_READY, answer);
        if (answered && answer[ANSWER_FLAG_BYTE] != 0)
            break;
        failures = answered ? 0 : failures + 1;
        // Short-circuit: notReady grows only on an answered poll, so the 600 limit counts "not
        // yet" answers alone.
        if ((answered && ++notReady >= PREPARED_POLL_LIMIT) || failures >= PREPARED_POLL_FAILURE_LIMIT)
        {
            // The prompt is cleared before failing so the page stops asking for the button.
            ShowHoldButtonNotice(FALSE, FALSE);
            return Fail(READY_POLL_GAVE_UP);
        }
        Sleep(PREPARED_POLL_PAUSE_MS);
    }
    ShowHoldButtonNotice(FALSE, FALSE);
    HidCommandResponse answer{};
    // The prepare command's answer is not looked at; once the device said ready, the run goes on.
    SendCommand(handle, CMD_PREPARE, answer);
    return TRUE;
}

// Polls until the device says it has finished; the notice stays up at a failure.
BOOL AwaitFinished(HANDLE& handle)
{
    ShowHoldButtonNotice(TRUE, FALSE);
    // Unlike the ready poll, a single unanswered poll ends this one at once.
    for (int poll = 0; poll < PREPARED_POLL_LIMIT; ++poll)
    {
        HidCommandResponse answer{};
        if (!SendCommand(handle, CMD_POLL_FINISHED, answer))
            return FALSE;
        if (answer[ANSWER_FLAG_BYTE] != 0)
            return TRUE;
        Sleep(PREPARED_POLL_PAUSE_MS);
    }
    return FALSE;
}

// The first image through the cycle, and the end poll of the hold-button models.
BOOL FlashFirstImage(HANDLE& handle, const FirmwarePackage& package, BOOL holdButton,
                     PreparedFailure& failure)
{
    FirmwarePackageImage image;
    package.GetImage(0, PACKAGE_TABLE_B, image);
    HidCycleStep step = SendAndActivateImage(handle, package.GetImageData(image), image.length, 0);
    if (step == HID_CYCLE_DONE)
        step = RestartAndCheck(handle, RunContext().device->m_productId, PREPARED_RESTART_WAIT_MS);
    if (step != HID_CYCLE_DONE)
    {
        failure = GetCycleFailure(step);
        return FALSE;
    }
    // The finished poll runs only for hold-button models.
    if (holdButton && !AwaitFinished(handle))
    {
        failure = END_POLL_FAILED;
        return FALSE;
    }
    return TRUE;
}
} // namespace

// Linear scan of the four hold-button product ids.
BOOL IsPreparedHoldButtonProduct(int productId)
{
    for (int holdButtonProduct : g_holdButtonProducts)
    {
        if (holdButtonProduct == productId)
            return TRUE;
    }
    return FALSE;
}

UINT HidPreparedUpdateThreadProc(LPVOID)
{
    PackageRules rules;
    // The package is read in the before-opening state, and at least one image is required.
    rules.readState = STATE_BEFORE_OPENING;
    rules.acceptsModelCode = AcceptsModelCode;
    rules.minimumImages = 1;
    FirmwarePackage package;
    if (!WorkerPreamble(package, rules))
        return 0;
    const WorkerContext& context = RunContext();
    BOOL holdButton = IsPreparedHoldButtonProduct(context.device->m_productId);
    // The prepare step uses the run's own HID handle, so it has to come before CloseHidHandles.
    if (holdButton && !PrepareDevice(context.device->m_hidHandle))
        return 0;
    // Also clears the notice for models that never showed it.
    ShowHoldButtonNotice(FALSE, FALSE);
    context.device->CloseHidHandles();
    // The device gets a pause before up to PREPARED_OPEN_ATTEMPTS tries to open it by product id.
    Sleep(PREPARED_FIRST_OPEN_PAUSE_MS);
    HANDLE handle = OpenDeviceWithAttempts(context.device->m_productId, PREPARED_OPEN_ATTEMPTS);
    if (!handle)
    {
        Fail(OPEN_FAILED);
        return 0;
    }
    PreparedFailure failure{};
    BOOL flashed = FlashFirstImage(handle, package, holdButton, failure);
    // On success the end-poll notice is cleared; on failure it stays up.
    if (flashed)
        WorkerJob()->m_waitingForButton = FALSE;
    // The handle is closed before the page can see the end.
    CloseWorkerHandle(handle);
    if (flashed)
        FinishWorker(FALSE);
    else
        Fail(failure);
    return 0;
}
