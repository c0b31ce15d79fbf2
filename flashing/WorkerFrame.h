// The frame that every flashing worker thread shares: the preamble that reads
// and verifies the firmware package and archives the device's settings, the
// 13-language progress and failure texts, and the two ends of a worker (a
// failure that sets the job's done flag, or a success that leaves the end to
// the update page's device-back timer). Workers reach the run's job through
// WorkerJob (as long as that run lasts) and the main window through
// RunContext; the run binds its thread to both before its first step. Once
// the page has ended the run, a worker's writes and reports reach nothing of
// the next run.
//
// A worker never declares success itself: FinishWorker leaves m_done at 0, and
// the update page ends the run once it sees the device back.
#pragma once

#include "flashing/FirmwarePackage.h"
#include "flashing/FlashingReport.h"
#include "platform/core/CString.h"
#include "platform/core/WinTypes.h"

#include <functional>

// A detail text in one UI language, e.g. GetTextCannotGetStatus.
using WorkerDetailText = std::function<CString(int language)>;

// For every UI language: the page's failure headline, ". ", the detail and
// the tag ("" for none; a tag holding "%d" is filled with number). The job's
// flags are left alone.
void ReportFlashFailure(const WorkerDetailText& detail, const char* tag = "", int number = 0);
// For every UI language: the page's in-progress headline, a blank and the
// detail, or the headline alone when detail is nullptr.
void SetProgressTexts(const WorkerDetailText& detail);

// Sends the page a report of the calling thread's run (the job's current run
// only: callers check WorkerJobAccess::IsCurrent).
void ReportToPage(FlashingReport report);

// The failure end: m_done := 1 and the update page's auto-start cleared. The
// caller releases the package and its handles.
void EndWorkerFailed();
// ReportFlashFailure, m_failed := 1 when setFailed, then EndWorkerFailed.
// Returns FALSE so that a worker step can return it.
BOOL FailWorker(const WorkerDetailText& detail, const char* tag = "", int number = 0, BOOL setFailed = FALSE);

// When the job enters JOB_CHECKING_PACKAGE.
enum PackageReadState
{
    STATE_AFTER_READING,  // once the file is in memory
    STATE_BEFORE_OPENING, // before the file is opened
};

// Reads the job's package and verifies it (312-byte entries) against the
// context's product id; archives the settings on the update page, waiting for
// the user's OK when that fails; then texts with the headline alone,
// m_failed := 0, the tick counters 0 and JOB_FLASHING. TRUE with the package
// in memory; FALSE after the failure end ("Firmware corrupted", untagged, or
// the end at a stop asked before the transfer), and FALSE with nothing more
// written when the archive notice's OK sent the run on into the DFU road
// (WorkerContext::handedToDfuRoad).
BOOL WorkerPreamble(FirmwarePackage& package, PackageReadState readState = STATE_AFTER_READING);

// The preamble's steps after the package checks, for workers that check the
// package themselves: on the update page the "about to make backup firmware"
// texts and the settings archive, waiting for the user's OK when it fails
// (the wait gives way to a stop); then the headline alone as the texts,
// unless the OK sent the run on into the DFU road: then it writes nothing
// more and sets WorkerContext::handedToDfuRoad.
void ArchiveSettingsWithHandOff();
// The flashing start: m_failed := 0, the update page told, the tick counters
// 0. The job's state is left to the caller.
void StartTransfer();
// How a family's preamble reads its package, where it differs from the usual.
struct PackageRules
{
    PackageReadState readState = STATE_AFTER_READING;
    // The entry table whose offsets, lengths and digests are checked.
    FirmwarePackageTable table = PACKAGE_TABLE_B;
    // Whether the package's model code suits the context's product id;
    // nullptr: it must equal the product id.
    BOOL (*acceptsModelCode)(const FirmwarePackage& package, int productId) = nullptr;
    // The images the family reads whatever the count says; a package with
    // fewer is corrupted.
    int minimumImages = 0;
};
// WorkerPreamble with the family's rules.
BOOL WorkerPreamble(FirmwarePackage& package, const PackageRules& rules);

// A stop asked of the run (the program ends) is honoured only at a worker's
// safe points: before the transfer starts (the preamble's end: nothing on the
// device touched yet), and after the image's last write and the device's own
// end of the step (before a settle or a wait for the device). Never inside a
// transfer or a device step that must finish.
BOOL WorkerStopRequested();
// The end of a road cut short at a safe point: "Cannot update firmware" as
// the failure texts and the failure end. Returns FALSE.
BOOL EndWorkerAtStop();
// At a safe point: TRUE after EndWorkerAtStop when a stop was asked, FALSE
// (nothing done) otherwise.
BOOL StopsAtSafePoint();

// A wait of the worker outside a transfer (a pause before the device is
// touched, a settle after a safe point, a look for the device back after its
// last step): a stop cuts it short. TRUE after the whole wait, FALSE once a
// stop is asked (at once when it already was).
BOOL WorkerWait(DWORD milliseconds);
// At a safe point that a settle follows: the settle. TRUE after the whole
// settle; FALSE after EndWorkerAtStop when a stop was asked before or during it.
BOOL SettlesAtSafePoint(DWORD milliseconds);

// The successful end: JOB_WAITING_FOR_DEVICE (with the press-and-hold notice
// when holdButtonNotice) and the update page's device-back timer armed.
void FinishWorker(BOOL holdButtonNotice = FALSE);

// Opens the vendor interface of productId, up to attempts tries with
// WORKER_OPEN_PAUSE_MS after each that fails; nullptr when it never opened.
constexpr DWORD WORKER_OPEN_PAUSE_MS = 1000;
HANDLE OpenDeviceWithAttempts(int productId, int attempts);
// OpenDeviceWithAttempts for a device that restarts after the road's last
// step: a stop ends the attempts (nullptr, WorkerStopRequested then TRUE).
HANDLE OpenDeviceUnlessStopped(int productId, int attempts);
// Closes a worker's own handle when open and empties it.
void CloseWorkerHandle(HANDLE& handle);

// Ends a stalled serial-controller run: m_failed := 1, "Cannot get status"
// with "[26]", m_done := 1, auto-start cleared. Called by the update page's
// progress timer as CDialogFirmwareUpdate::ReportUpdateStalled.
void ReportUpdateStalled();
