/*
 * Card-side helpers for the flashing workers: finding the camera's card among the removable drives
 * by its version file, reading the version from that file, writing an image through a temporary
 * name and verifying it, reporting camera failures, and sending card commands. WriteImage-style
 * checks run as one chain in WriteCameraImage: create, write, sync the file, rename without
 * replacing, sync the root, then compare digest and size. Each failure maps to one
 * CameraImageWrite value and removes the files that step leaves. ReportCameraFailure writes into
 * the job returned by WorkerJob, using the page and device status word from RunContext.
 */
#include "flashing/CameraDrive.h"

#include "device/HidTransport.h"
#include "flashing/FlashingUtilities.h"
#include "flashing/UpdateJob.h"
#include "flashing/WorkerContext.h"
#include "flashing/WorkerJobAccess.h"
#include "platform/core/CFile.h"
#include "platform/core/CStdioFile.h"
#include "platform/core/DiskSync.h"
#include "platform/core/FileRename.h"
#include "platform/core/Md5.h"
#include "platform/core/ProgramFolder.h"
#include "platform/core/RemovableDrives.h"
#include "text/StatusTexts.h"
#include "text/TextFunctions.h"
#include "text/UiLanguage.h"

#include <cstdio>

namespace
{

// A file counts as present when GetFileLength gives a non-negative length; a negative result means
// it is absent.
BOOL FileExists(const CString& path)
{
    return GetFileLength(path) >= 0;
}

void DeleteIfPresent(const CString& path)
{
    if (FileExists(path))
        std::remove(path);
}

// The text before the first '.' and the one between the first and the second.
void SplitVersion(const CString& text, int& major, int& minor)
{
    // Example: "2.5.1" has dots at 1 and 3, so major reads "2" and minor reads Mid(2, 1) = "5".
    // "4.7" has no second dot, so minor reads everything after the first dot, "7".
    int firstDot = text.Find('.');
    if (firstDot < 0)
    {
        major = _wtoi(text);
        minor = 0;
        return;
    }
    major = _wtoi(text.Left(firstDot));
    int secondDot = text.Find('.', firstDot + 1);
    minor = _wtoi(secondDot < 0 ? text.Mid(firstDot + 1) : text.Mid(firstDot + 1, secondDot - firstDot - 1));
}
} // namespace

CString CameraFilePath(const CString& root, const char* name)
{
    return AppendPath(root, name);
}

CString FindCameraDrive(const char* versionFile)
{
    for (const CString& root : GetRemovableDriveRoots())
    {
        if (FileExists(CameraFilePath(root, versionFile)))
            return root;
    }
    return CString();
}

BOOL ReadCameraVersionFile(const CString& root, const char* versionFile, int& major, int& minor)
{
    CStdioFile file;
    if (!file.Open(CameraFilePath(root, versionFile), CFile::modeRead | CFile::typeText))
        return FALSE;
    CString text;
    CString line;
    // A read exception ends the loop without failing. The text gathered so far is still split, and
    // the result is TRUE because the file did open.
    try
    {
        while (file.ReadString(line))
            text += line;
    }
    catch (const CFileException&)
    {
    }
    file.Close();
    SplitVersion(text, major, minor);
    return TRUE;
}

void DeleteCameraFile(const CString& root, const char* name)
{
    DeleteIfPresent(CameraFilePath(root, name));
}

CameraImageWrite WriteCameraImage(const CString& root, const CameraFileNames& names, const BYTE* data,
                                  DWORD length, const std::array<BYTE, 16>& digest)
{
    const CString temporaryPath = CameraFilePath(root, names.temporaryName);
    const CString finalPath = CameraFilePath(root, names.finalName);
    CFile file;
    if (!file.Open(temporaryPath, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary))
        return CAMERA_WRITE_NOT_CREATED;
    // On a write exception the handle is closed and the partial temporary file is removed, so no
    // truncated image stays under either name.
    try
    {
        file.Write(data, length);
        file.Close();
    }
    catch (const CFileException&)
    {
        file.Close();
        DeleteIfPresent(temporaryPath);
        return CAMERA_WRITE_SHORT;
    }
    // The image is on the card before it is read back, so the check reads
    // what the camera will find, and before the card may leave the computer.
    if (!SyncToDisk(temporaryPath))
    {
        DeleteIfPresent(temporaryPath);
        return CAMERA_WRITE_SHORT;
    }
    // The camera takes the image by its final name; an older file of that
    // name is not replaced, also when it appears just before the rename.
    if (!RenameWithoutReplacing(temporaryPath, finalPath) || !SyncToDisk(root))
    {
        DeleteIfPresent(temporaryPath);
        DeleteIfPresent(finalPath);
        return CAMERA_WRITE_RENAME;
    }
    // The digest is checked before the size. A digest mismatch removes both names. A matching
    // digest with a different length removes only the final file, because the rename has already
    // moved the temporary one.
    std::array<BYTE, 16> written{};
    if (!DigestFile(finalPath, written))
        return CAMERA_WRITE_OPEN;
    if (written != digest)
    {
        DeleteIfPresent(temporaryPath);
        DeleteIfPresent(finalPath);
        return CAMERA_WRITE_DIGEST;
    }
    if (GetFileLength(finalPath) != static_cast<LONGLONG>(length))
    {
        DeleteIfPresent(finalPath);
        return CAMERA_WRITE_SIZE;
    }
    return CAMERA_WRITE_DONE;
}

// m_failed is set before any text is written. Each language gets the page's failure headline for
// the device status word, joined with the detail. With a tag, that text is extended by the tag,
// joined with the try-again text and closed by EndSentence.
void ReportCameraFailure(const WorkerDetailText& detail, const char* tag)
{
    const WorkerContext& context = RunContext();
    WorkerJobAccess job = WorkerJob();
    job->m_failed = 1;
    for (int language = 0; language < UI_LANG_COUNT; ++language)
    {
        CString headline = GetTextPageFailed(context.page, context.device->m_deviceStatusWord, language);
        CString text = JoinFailureAndReason(headline, detail(language), language);
        if (tag)
            text = EndSentence(JoinFailureAndReason(text + " " + tag, GetTextTryAgain(language), language),
                               language);
        job->m_messages.Set(language, text);
    }
}

BOOL SendCardCommand(HANDLE& handle, CameraCardCommand command, BYTE* cardFlag)
{
    // Request byte 0 is 1 and byte 1 is the command; the rest stays zero.
    HidCommandRequest request{};
    request[0] = 1;
    request[1] = command;
    HidCommandResponse answer{};
    BOOL answered = HidExchange(handle, request, answer);
    // The answer starts zeroed, and byte 3 is copied out even when HidExchange returns FALSE.
    if (cardFlag)
        *cardFlag = answer[3];
    return answered;
}
