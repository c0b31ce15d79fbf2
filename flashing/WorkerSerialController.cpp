/*
 * Updates a device that shows up as a pair of vendor HID interfaces behind a serial converter. The
 * package is read, every entry is checked by MD5, and entries 0 and 1 are written as files in the
 * program folder. A wake and loader handshake runs over both interfaces, then an external loader
 * programs the controller through the converter's COM port using entry 1's file. The pair is then
 * reopened, entry 0 is sent to each interface, and both are activated. SerialControllerRun holds
 * one run's package, images and paths. Each step returns FALSE after ending the worker, and Run
 * stops there.
 */
#include "flashing/WorkerSerialController.h"

#include "device/HidTransport.h"
#include "flashing/FirmwarePackage.h"
#include "flashing/FlashLoaderCommandLine.h"
#include "flashing/FlashingUtilities.h"
#include "flashing/HidImageTransfer.h"
#include "flashing/UpdateJob.h"
#include "flashing/WorkerContext.h"
#include "flashing/WorkerFrame.h"
#include "flashing/WorkerJobAccess.h"
#include "platform/core/CFile.h"
#include "platform/core/Clock.h"
#include "platform/core/Md5.h"
#include "platform/core/ProgramFolder.h"
#include "platform/serial/FtdiDevice.h"
#include "platform/usb/HidHandle.h"
#include "platform/usb/MakerUsbVendorId.h"
#include "text/TextFunctions.h"

#include <algorithm>
#include <cstdio>

// Interfaces 0 and 1 of the pair, opened and closed in place through Interface().
HANDLE g_serialControllerHidHandles[2] = {nullptr, nullptr};
// Set only by FindLoaderInterface and never reset, so it keeps its last value when no interface
// claims the loader.
int g_serialControllerLoaderInterface = 0;

namespace
{
// Only these two product ids, under the maker vendor id, are collected by FindHidInterfacePaths.
constexpr WORD FIRST_INTERFACE_PRODUCT_ID = 0x5345;
constexpr WORD SECOND_INTERFACE_PRODUCT_ID = 0x5346;
// Entry 0 is the Bluetooth image sent over HID; entry 1 is the controller image handed to the
// loader.
constexpr int IMAGE_FILE_COUNT = 2;

enum SerialCommand : BYTE
{
    // Sent to interface 0 and then interface 1, a second apart, after each opening of the pair.
    CMD_WAKE = 48,          // '0'
    CMD_FIND_LOADER = 50,   // '2': answer byte 3 not 0 on the interface that serves the loader
    CMD_LOADER_START = 51,  // '3': before the loader run
    CMD_LOADER_FINISH = 52, // '4': after it
};

constexpr DWORD HANDSHAKE_PAUSE_MS = 1000;
constexpr DWORD BEFORE_LOADER_PAUSE_MS = 2000;
constexpr DWORD AFTER_LOADER_PAUSE_MS = 2000;
constexpr DWORD BEFORE_IMAGES_PAUSE_MS = 2000;
// Given through WorkerWait, so a stop can cut it short.
constexpr DWORD AFTER_ACTIVATION_PAUSE_MS = 10000;
constexpr DWORD PAIR_OPEN_PAUSE_MS = 1000;

// The update page's percent milestones.
constexpr int PERCENT_LOADER_DONE = 28;
// After the Bluetooth images, progress at or above this is pulled back to it: 80 becomes 75, while
// 60 stays 60.
constexpr int PERCENT_IMAGE_CEILING = 75;
// Set once the pair is back after activation.
constexpr int PERCENT_END = 88;

const char* const g_imageFileNames[IMAGE_FILE_COUNT] = {SERIAL_BLUETOOTH_IMAGE_FILE,
                                                        SERIAL_CONTROLLER_IMAGE_FILE};

HANDLE& Interface(int index)
{
    // A reference, so callers can close or reopen the global slot directly.
    return g_serialControllerHidHandles[index];
}

BOOL SendCommand(int interfaceIndex, BYTE command, BYTE parameter, HidCommandResponse& answer)
{
    HidCommandRequest request{};
    request[0] = 1;
    request[1] = command;
    request[2] = parameter;
    // Zeroed first, so FindLoaderInterface reads byte 3 as zero unless HidExchange wrote it.
    answer.fill(0);
    return HidExchange(Interface(interfaceIndex), request, answer);
}

BOOL SendCommand(int interfaceIndex, BYTE command, BYTE parameter = 0)
{
    HidCommandResponse answer{};
    return SendCommand(interfaceIndex, command, parameter, answer);
}

void CloseInterfacePair()
{
    CloseWorkerHandle(Interface(0));
    CloseWorkerHandle(Interface(1));
}

// The pair opened, up to SERIAL_PAIR_OPEN_PASSES tries a second apart; after
// the road's last step a stop ends the tries.
BOOL OpenPairWithPasses(BOOL stopEndsTries = FALSE)
{
    for (int pass = 0; pass < SERIAL_PAIR_OPEN_PASSES; ++pass)
    {
        // Each pass asks for both interfaces; a pass that fails pauses a second before the next.
        if (OpenHidInterfacePair(Interface(0), Interface(1), 2))
            return TRUE;
        if (!stopEndsTries)
            Sleep(PAIR_OPEN_PAUSE_MS);
        else if (!WorkerWait(PAIR_OPEN_PAUSE_MS))
            break;
    }
    return FALSE;
}

// The job that takes the worker's percent, while the worker's run lasts.
UpdateJob& PercentJob(const WorkerJobAccess& run)
{
    // The percent goes to the update page's job while this run is current and the context has one;
    // otherwise it goes to the worker's own job.
    return run.IsCurrent() && RunContext().updatePageJob ? *RunContext().updatePageJob : *run;
}

void SetLoaderFinished(BOOL finished)
{
    WorkerJobAccess run = WorkerJob();
    run->m_loaderFinished = finished;
    // The worker's job always gets the flag; the update and restore page jobs get it only while
    // the run is current.
    if (!run.IsCurrent())
        return;
    for (UpdateJob* job : {RunContext().updatePageJob, RunContext().restorePageJob})
    {
        if (job)
            job->m_loaderFinished = finished;
    }
}

void DeleteIfPresent(const CString& path)
{
    // Paths never assigned stay empty and are skipped.
    if (!path.IsEmpty())
        std::remove(path);
}

// Writes the bytes in one write; FALSE when fewer were written.
BOOL WriteWhole(CFile& file, const BYTE* data, DWORD length)
{
    try
    {
        file.Write(data, length);
        file.Close();
        return TRUE;
    }
    catch (const CFileException&)
    {
        // Closed on the failure path too, so the caller can delete the file.
        file.Close();
        return FALSE;
    }
}

// One run of the worker. Every step returns FALSE after the failure end.
class SerialControllerRun
{
public:
    void Run();

private:
    BOOL Fail(const WorkerDetailText& detail, const char* tag, BOOL setFailed)
    {
        return FailWorker(detail, tag, 0, setFailed);
    }
    // Always marks the run failed, and removes every image file that has a path so far.
    BOOL FailDeletingImages(const char* tag)
    {
        DeleteImageFiles();
        return Fail(GetTextCannotGetStatus, tag, TRUE);
    }
    void DeleteImageFiles()
    {
        for (const CString& path : m_imagePaths)
            DeleteIfPresent(path);
    }

    BOOL ReadPackage();
    BOOL CheckImages();
    BOOL WriteImageFiles();
    BOOL WriteImageFile(int index);
    BOOL FirstHandshake();
    BOOL FlashController();
    BOOL RunLoader(const CString& portNode);
    BOOL Reconnect();
    BOOL SendBluetoothImage(int interfaceIndex);
    BOOL ActivateAndEnd();
    void FindLoaderInterface();

    FirmwarePackage m_package;
    FirmwarePackageImage m_images[IMAGE_FILE_COUNT];
    CString m_imagePaths[IMAGE_FILE_COUNT];
};

BOOL SerialControllerRun::ReadPackage()
{
    const CString path = WorkerJob()->m_packagePath;
    LONGLONG length = GetFileLength(path);
    // Checks run in order, with tags [2] to [6], and none of them marks the run failed. A negative
    // length means the file could not be measured.
    if (length < 0)
        return Fail(GetTextFirmwareCorrupted, "[2]", FALSE);
    if (length < FIRMWARE_PACKAGE_HEADER_SIZE)
        return Fail(GetTextFirmwareCorrupted, "[3]", FALSE);
    if (length > 0x7FFFFFFF)
        return Fail(GetTextFirmwareCorrupted, "[4]", FALSE);
    if (!m_package.Read(path))
        return Fail(GetTextFirmwareCorrupted, "[5]", FALSE);
    WorkerJob()->m_state = JOB_CHECKING_PACKAGE;
    // Needs an exact match; there is no sibling rule here.
    if (m_package.GetModelCode() != RunContext().device->m_productId)
        return Fail(GetTextFirmwareCorrupted, "[6]", FALSE);
    return CheckImages();
}

// Every entry inside the file with its digest; the two images this worker
// needs must be there.
BOOL SerialControllerRun::CheckImages()
{
    int count = m_package.GetImageCount();
    // At least two entries are needed, but every entry is digested, not just the first two.
    if (count < IMAGE_FILE_COUNT)
        return Fail(GetTextFirmwareCorrupted, "[7]", FALSE);
    for (int index = 0; index < count; ++index)
    {
        FirmwarePackageImage image;
        const BYTE* data =
            m_package.GetImage(index, PACKAGE_TABLE_B, image) ? m_package.GetImageData(image) : nullptr;
        if (!data)
            return Fail(GetTextFirmwareCorrupted, "[7]", FALSE);
        if (Md5::Digest(data, image.length) != image.digest)
            return Fail(GetTextFirmwareCorrupted, "[8]", FALSE);
        // Only entries 0 and 1 are kept for the later steps.
        if (index < IMAGE_FILE_COUNT)
            m_images[index] = image;
    }
    return TRUE;
}

BOOL SerialControllerRun::WriteImageFiles()
{
    for (int index = 0; index < IMAGE_FILE_COUNT; ++index)
    {
        if (!WriteImageFile(index))
            return FALSE;
    }
    // Checked again after both files, with its own tag.
    if (GetProgramFolder().IsEmpty())
        return Fail(GetTextFirmwareCorrupted, "[15]", TRUE);
    return TRUE;
}

// Written, then read back and checked by digest and size. A file that cannot
// be created is passed over: the run goes on without it.
BOOL SerialControllerRun::WriteImageFile(int index)
{
    CString folder = GetProgramFolder();
    if (folder.IsEmpty())
        return Fail(GetTextFirmwareCorrupted, "[10]", TRUE);
    const CString path = AppendPath(folder, g_imageFileNames[index]);
    // Stored before the open, so DeleteImageFiles can later remove whatever was created.
    m_imagePaths[index] = path;
    const FirmwarePackageImage& image = m_images[index];
    CFile file;
    if (!file.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary))
        return TRUE;
    if (!WriteWhole(file, m_package.GetImageData(image), image.length))
    {
        DeleteIfPresent(path);
        return Fail(GetTextFirmwareCorrupted, "[11]", TRUE);
    }
    // Sixteen bytes, the size of an MD5 digest, compared against the entry's own digest.
    std::array<BYTE, 16> digest{};
    if (!DigestFile(path, digest))
        return Fail(GetTextFirmwareCorrupted, "[12]", TRUE);
    if (digest != image.digest)
    {
        DeleteIfPresent(path);
        return Fail(GetTextFirmwareCorrupted, "[13]", TRUE);
    }
    // Compared as LONGLONG so the unsigned image length cannot wrap.
    if (GetFileLength(path) != static_cast<LONGLONG>(image.length))
    {
        DeleteIfPresent(path);
        return Fail(GetTextFirmwareCorrupted, "[14]", TRUE);
    }
    return TRUE;
}

// Command 50 to both; the last interface that answers with byte 3 set serves the loader.
void SerialControllerRun::FindLoaderInterface()
{
    // Both interfaces are asked. If both answer with byte 3 set, interface 1 wins; if neither
    // does, the global keeps its old value.
    for (int index = 0; index < 2; ++index)
    {
        HidCommandResponse answer{};
        SendCommand(index, CMD_FIND_LOADER, 0, answer);
        if (answer[3] != 0)
            g_serialControllerLoaderInterface = index;
    }
}

BOOL SerialControllerRun::FirstHandshake()
{
    if (!OpenPairWithPasses())
        return FailDeletingImages("[16]");
    // The wake answers are not checked; only the loader-start command has to get through.
    SendCommand(0, CMD_WAKE);
    Sleep(HANDSHAKE_PAUSE_MS);
    SendCommand(1, CMD_WAKE);
    Sleep(HANDSHAKE_PAUSE_MS);
    FindLoaderInterface();
    if (!SendCommand(g_serialControllerLoaderInterface, CMD_LOADER_START))
        return FailDeletingImages("[21]");
    Sleep(BEFORE_LOADER_PAUSE_MS);
    return TRUE;
}

BOOL SerialControllerRun::FlashController()
{
    if (GetProgramFolder().IsEmpty())
        return FailDeletingImages("[22]");
    // Converter 0 is opened only to read its COM port and is closed before the loader starts.
    FtdiDevice converter;
    if (!converter.Open(0))
        return FailDeletingImages("[24]");
    CString portNode;
    BOOL havePort = converter.GetComPort(portNode);
    converter.Close();
    if (!havePort)
        return FailDeletingImages("[23]");
    return RunLoader(portNode);
}

BOOL SerialControllerRun::RunLoader(const CString& portNode)
{
    // Cleared before the loader runs and set again only when it succeeded.
    SetLoaderFinished(FALSE);
    ChildProcessResult result = CHILD_NOT_STARTED;
    // The loader gets the port and entry 1's file. The percent is set to 28 whether or not it
    // succeeded.
    CString log = RunExternalProcess(GetFlashLoaderPath(), FlashLoaderCommandLine(portNode, m_imagePaths[1]),
                                     GetFlashLoaderTimeLimit(), result);
    PercentJob(WorkerJob()).m_progress = PERCENT_LOADER_DONE;
    // A loader that failed or was killed at the time limit did not program the
    // controller, whatever it printed before.
    if (result != CHILD_FINISHED || log.Find("DOWNLOADING") < 0)
        return FailDeletingImages("[25]");
    SetLoaderFinished(TRUE);
    return TRUE;
}

BOOL SerialControllerRun::Reconnect()
{
    Sleep(AFTER_LOADER_PAUSE_MS);
    // The pair is closed and reopened, and the reopen result is not checked.
    CloseInterfacePair();
    // A handle left closed fails the next command.
    OpenPairWithPasses();
    if (!SendCommand(0, CMD_WAKE))
        return FailDeletingImages("[27]");
    Sleep(HANDSHAKE_PAUSE_MS);
    if (!SendCommand(1, CMD_WAKE))
        return FailDeletingImages("[28]");
    Sleep(HANDSHAKE_PAUSE_MS);
    FindLoaderInterface();
    // The finish command's answer is not checked.
    SendCommand(g_serialControllerLoaderInterface, CMD_LOADER_FINISH);
    // The files served only the loader; the HID images below come from m_package in memory.
    DeleteImageFiles();
    Sleep(BEFORE_IMAGES_PAUSE_MS);
    return TRUE;
}

// Image entry 0 to one interface, whatever the entry's type says.
BOOL SerialControllerRun::SendBluetoothImage(int interfaceIndex)
{
    BOOL firstInterfaceUsed = FALSE;
    HANDLE& handle = Interface(interfaceIndex);
    // The same handle fills both slots, so the whole image goes over one interface. The
    // used-interface flag is discarded. Only a START failure marks the run failed.
    switch (SendImageOverCommands(handle, handle, m_package, m_images[0], firstInterfaceUsed))
    {
    case HID_STEP_DONE:
        break;
    case HID_STEP_START:
        return Fail(GetTextCannotGetStatus, "[29]", TRUE);
    case HID_STEP_BLOCK_WRITE:
        return Fail(GetTextCannotGetStatus, "[30]", FALSE);
    case HID_STEP_BLOCK_ANSWER:
        return Fail(GetTextCannotGetStatus, "[31]", FALSE);
    case HID_STEP_END:
    case HID_STEP_ACTIVATE:
    case HID_STEP_READY_POLL:
        return Fail(GetTextCannotGetStatus, "[32]", FALSE);
    }
    WorkerJobAccess run = WorkerJob();
    UpdateJob& job = PercentJob(run);
    // Clamp: progress is only ever lowered to 75 here, never raised.
    if (job.m_progress >= PERCENT_IMAGE_CEILING)
        job.m_progress = PERCENT_IMAGE_CEILING;
    return TRUE;
}

BOOL SerialControllerRun::ActivateAndEnd()
{
    // Activation goes to interface 0 and then interface 1; a failure on either does not mark the
    // run failed.
    if (!SendCommand(0, HID_CMD_ACTIVATE))
        return Fail(GetTextCannotGetStatus, "[33]", FALSE);
    if (!SendCommand(1, HID_CMD_ACTIVATE))
        return Fail(GetTextCannotGetStatus, "[34]", FALSE);
    // The controller is flashed and both interfaces activated: a safe point
    // before the wait for the pair. Once the pair is back, its wake-up is
    // the device's own end of the step.
    const BOOL settled = WorkerWait(AFTER_ACTIVATION_PAUSE_MS);
    // Closed whether or not the wait was cut short.
    CloseInterfacePair();
    // The reopen is tried only if the wait ran out, and TRUE lets a stop end its tries.
    const BOOL pairBack = settled && OpenPairWithPasses(TRUE);
    if (!pairBack && WorkerStopRequested())
    {
        // A failed pass can leave interface 0 open with interface 1 missing, so the pair is closed
        // again before the stop ends the worker.
        CloseInterfacePair();
        return EndWorkerAtStop();
    }
    if (!pairBack)
        return FailDeletingImages("[35]");
    SendCommand(0, CMD_WAKE);
    Sleep(HANDSHAKE_PAUSE_MS);
    SendCommand(1, CMD_WAKE);
    Sleep(HANDSHAKE_PAUSE_MS);
    WorkerJobAccess run = WorkerJob();
    // The percent is always set, but the page hears of the device steps only while the run is
    // current.
    PercentJob(run).m_progress = PERCENT_END;
    if (run.IsCurrent())
        ReportToPage(FLASHING_REPORT_DEVICE_STEPS_DONE);
    return TRUE;
}

void SerialControllerRun::Run()
{
    if (!ReadPackage())
        return;
    WorkerJob()->m_state = JOB_PACKAGE_VERIFIED;
    ArchiveSettingsWithHandOff();
    // A stop requested after the archive ends the run here, before any file is written or the
    // device is touched.
    if (StopsAtSafePoint())
        return;
    StartTransfer();
    if (!WriteImageFiles())
        return;
    WorkerJob()->m_state = JOB_FLASHING;
    // Each step ends the worker itself on failure, so Run just stops at the first FALSE.
    if (!FirstHandshake() || !FlashController() || !Reconnect() || !SendBluetoothImage(0) ||
        !SendBluetoothImage(1))
        return;
    // Its result is not used, since nothing follows it.
    ActivateAndEnd();
}
} // namespace

int FindHidInterfacePaths(std::vector<CString>& paths, int count)
{
    // Collects up to count paths, in enumeration order, so which interface becomes index 0 depends
    // on that order.
    paths.clear();
    for (const HidInterfaceInfo& info : HidEnumerateInterfaces())
    {
        if (static_cast<int>(paths.size()) >= count)
            break;
        if (info.vendorId != MAKER_USB_VENDOR_ID ||
            (info.productId != FIRST_INTERFACE_PRODUCT_ID && info.productId != SECOND_INTERFACE_PRODUCT_ID) ||
            info.usagePage != 0xFF00 || info.usage != 1)
            continue;
        // Each matching interface is opened once as a probe and closed again; one that cannot be
        // opened is not counted.
        if (HANDLE handle = HidOpen(info.path.c_str()))
        {
            CloseHandle(handle);
            paths.push_back(info.path);
        }
    }
    return static_cast<int>(paths.size());
}

BOOL OpenHidInterfacePair(HANDLE& firstHandle, HANDLE& secondHandle, int count)
{
    // Both slots are closed first, so a failed call leaves no old handle behind.
    CloseWorkerHandle(firstHandle);
    CloseWorkerHandle(secondHandle);
    std::vector<CString> paths;
    // Fewer interfaces than asked means no handle is opened at all.
    if (FindHidInterfacePaths(paths, count) < count)
        return FALSE;
    firstHandle = HidOpen(paths[0]);
    if (count == 2)
        secondHandle = HidOpen(paths[1]);
    // With count 1 the second slot stays null. With count 2, a failed second open returns FALSE
    // while the first handle stays open.
    return firstHandle && (count == 1 || secondHandle);
}

CString RunExternalProcess(const CString& program, const std::vector<CString>& arguments, DWORD timeLimitMs,
                           ChildProcessResult& result)
{
    std::string output;
    result = RunChildProcess(program, arguments, timeLimitMs, output);
    // Zero bytes would cut the log short.
    output.erase(std::remove(output.begin(), output.end(), '\0'), output.end());
    // The header says FAIL only when the child never started; a timed-out or failed child still
    // reads SUCCESS, which is why RunLoader also checks result.
    CString log = CString::Formatted("[%s]\r\n", result == CHILD_NOT_STARTED ? "FAIL" : "SUCCESS") + output;
    // The log goes to the context's callback only when one is set.
    if (RunContext().processLogWritten)
        RunContext().processLogWritten(log);
    return log;
}

UINT SerialControllerUpdateThreadProc(LPVOID)
{
    // The run object lives on this thread's stack for the whole update.
    SerialControllerRun run;
    run.Run();
    return 0;
}
