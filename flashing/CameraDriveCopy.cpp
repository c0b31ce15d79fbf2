#include "flashing/CameraDriveCopy.h"

#include "device/DfuRecognition.h"
#include "flashing/FlashingUtilities.h"
#include "flashing/UpdateJob.h"
#include "platform/core/DiskSync.h"
#include "platform/core/ProgramFolder.h"
#include "platform/core/RemovableDrives.h"
#include "text/StatusTexts.h"
#include "text/TextFunctions.h"
#include "text/UiLanguage.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace
{
// The name the camera takes its firmware by, and the one the copy has until it is checked.
constexpr const char* CAMERA_FIRMWARE_NAME = "lofta_100.bin";
constexpr const char* CAMERA_COPY_NAME = "__tolva_firmware__.bin";

using DetailText = CString (*)(int language);

// The root of the first removable drive that holds the camera's marker; empty when none.
CString FindCameraDrive()
{
    for (const CString& root : GetRemovableDriveRoots())
    {
        if (GetFileLength(AppendPath(root, CAMERA_DRIVE_MARKER)) >= 0)
            return root;
    }
    return CString();
}

// Copies source to copy and puts the copy, and its name in the folder, onto
// the drive: a drive that leaves the computer afterwards still holds it.
BOOL CopyToDrive(const CString& source, const CString& copy, const CString& root)
{
    std::error_code error;
    return std::filesystem::copy_file(source.str(), copy.str(),
                                      std::filesystem::copy_options::overwrite_existing, error) &&
           SyncToDisk(copy) && SyncToDisk(root);
}

// The copy on the drive, read back from the drive, has the source's size and digest.
BOOL CopyChecked(const CString& source, const CString& copy)
{
    const LONGLONG length = GetFileLength(source);
    std::array<BYTE, 16> expected{};
    std::array<BYTE, 16> copied{};
    return length >= 0 && DigestFile(source, expected) && GetFileLength(copy) == length &&
           DigestFile(copy, copied) && copied == expected;
}

// The checked copy takes the camera's name in one step, replacing a file an
// earlier run left there, so the card never lacks a firmware file.
BOOL RenameOnDrive(const CString& copy, const CString& target, const CString& root)
{
    return std::rename(copy.GetString(), target.GetString()) == 0 && SyncToDisk(root);
}

BOOL Fail(UpdateJob& job, int page, int statusWord, DetailText detail)
{
    for (int language = 0; language < UI_LANG_COUNT; ++language)
        job.m_messages.Set(language, JoinFailureAndReason(GetTextPageFailed(page, statusWord, language),
                                                          detail(language), language));
    job.m_failed = 1;
    return FALSE;
}
} // namespace

BOOL MoveSplitFirmwareToCameraDrive(UpdateJob& job, int page, int statusWord)
{
    const CString root = FindCameraDrive();
    if (root.IsEmpty())
    {
        ReportCameraDriveMissing(job, page, statusWord);
        return FALSE;
    }
    const CString folder = AppendPath(GetProgramFolder(), "IMG");
    const CString firmware = AppendPath(folder, SPLIT_CAMERA_FIRMWARE_FILE);
    const CString copy = AppendPath(root, CAMERA_COPY_NAME);
    if (!CopyToDrive(firmware, copy, root) || !CopyChecked(firmware, copy) ||
        !RenameOnDrive(copy, AppendPath(root, CAMERA_FIRMWARE_NAME), root))
    {
        std::remove(copy.GetString());
        return Fail(job, page, statusWord, GetTextCameraFirmwareUpdateFailed);
    }
    std::remove(firmware.GetString());
    std::remove(AppendPath(folder, SPLIT_DFU_IMAGE_FILE).GetString());
    return TRUE;
}

void ReportCameraDriveMissing(UpdateJob& job, int page, int statusWord)
{
    Fail(job, page, statusWord, GetTextCheckYourSdCard);
}
