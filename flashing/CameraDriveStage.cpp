/*
 * Runs the camera-card update for the products listed in g_stageNames. The device is told to
 * present its card, and the card's version file decides whether the camera already runs the
 * package's version. If not, the image is written, the card is given back and presented again, and
 * the version file is then polled until it matches. CameraDriveStage holds the references for one
 * run plus m_imageRoot, which WriteImage sets and FailDeletingImage reads. Each failure path
 * reports through ReportCameraFailure with a bracketed tag naming its step and returns FALSE.
 */
#include "flashing/CameraDriveStage.h"

#include "flashing/CameraDrive.h"
#include "model/FirmwareVersion.h"
#include "platform/core/Clock.h"
#include "text/TextFunctions.h"

namespace
{
// Pauses in milliseconds. With the one-second search pauses, the first search waits up to about 20
// seconds, and confirmation waits 15 seconds before up to 120 further passes.
constexpr DWORD STATE_QUERY_PAUSE_MS = 2000;
constexpr DWORD CARD_SETTLE_PAUSE_MS = 10000;
constexpr DWORD SEARCH_PAUSE_MS = 1000;
constexpr DWORD BEFORE_RELEASE_PAUSE_MS = 2000;
constexpr DWORD INSTALL_PAUSE_MS = 15000;
constexpr DWORD VERSION_READ_PAUSE_MS = 2000;
constexpr DWORD FINAL_RELEASE_PAUSE_MS = 3000;

struct StageNames
{
    int productId;
    CameraFileNames names;
};

// clang-format off
const StageNames g_stageNames[] = {
    {0x3232, {"MISC/version.conf", "__duvan_firmware__.bin", "AmbaSysFW_DUVAN.bin"}},
    {0x3233, {"MISC/version.conf", "__duvan_firmware__.bin", "AmbaSysFW_DUVAN.bin"}},
    {0x3240, {"MISC/version.conf", "__grona_firmware__.bin", "AmbaSysFW_GRONA.bin"}},
};
// clang-format on

// The camera's names on its card; nullptr for a product without the stage.
const CameraFileNames* GetCameraStageFileNames(int productId)
{
    // Linear lookup by product id; the returned pointer points into the static table and stays
    // valid for the whole run.
    for (const StageNames& row : g_stageNames)
    {
        if (row.productId == productId)
            return &row.names;
    }
    return nullptr;
}

class CameraDriveStage
{
public:
    CameraDriveStage(const CameraFileNames& names, const FirmwarePackage& package,
                     const FirmwarePackageImage& image, HANDLE& device)
        : m_names(names), m_package(package), m_image(image), m_device(device)
    {
    }
    BOOL Run();

private:
    // Always FALSE, so each step can return its result directly.
    BOOL Fail(const WorkerDetailText& detail, const char* tag)
    {
        ReportCameraFailure(detail, tag);
        return FALSE;
    }
    // Removes the final image from the drive WriteImage used. m_imageRoot stays empty when
    // WriteImage found no drive, and then nothing is deleted.
    BOOL FailDeletingImage(const char* tag)
    {
        if (!m_imageRoot.IsEmpty())
            DeleteCameraFile(m_imageRoot, m_names.finalName);
        return Fail(GetTextCannotGetStatus, tag);
    }
    BOOL IsPackageVersion(int major, int minor) const
    {
        return CompareVersion(major, minor, static_cast<int>(m_image.version[0]),
                              static_cast<int>(m_image.version[1])) == 0;
    }
    BOOL FirstSearch(BOOL& current);
    BOOL WriteImage();
    BOOL AwaitNewVersion();

    // References only: the names, package, image and caller's handle must outlive Run. The handle
    // is passed on to SendCardCommand, which takes it by reference.
    const CameraFileNames& m_names;
    const FirmwarePackage& m_package;
    const FirmwarePackageImage& m_image;
    HANDLE& m_device;
    CString m_imageRoot; // the drive that was given the image
};

BOOL CameraDriveStage::FirstSearch(BOOL& current)
{
    // Up to 20 passes one second apart. If no pass finds a drive, the run fails with the SD card
    // text and no tag.
    for (int pass = 0; pass < CAMERA_STAGE_FIRST_SEARCH_PASSES; ++pass)
    {
        CString root = FindCameraDrive(m_names.versionFile);
        if (!root.IsEmpty())
        {
            // A temporary file left by an earlier run is deleted from the first drive found. An
            // unreadable version file counts as not current, so the image is then written.
            DeleteCameraFile(root, m_names.temporaryName);
            int major = 0;
            int minor = 0;
            current = ReadCameraVersionFile(root, m_names.versionFile, major, minor) &&
                      IsPackageVersion(major, minor);
            return TRUE;
        }
        Sleep(SEARCH_PAUSE_MS);
    }
    return Fail(GetTextCheckYourSdCard, nullptr);
}

// A drive missing here, or a temporary file that cannot be created, is not
// reported: the camera then fails to show the new version later.
BOOL CameraDriveStage::WriteImage()
{
    CString root = FindCameraDrive(m_names.versionFile);
    if (root.IsEmpty())
        return TRUE;
    m_imageRoot = root;
    // The image data, its expected length and its digest come from the package entry. Each failure
    // result maps to its own tag, 3 to 7, and only CAMERA_WRITE_NOT_CREATED is treated like
    // success.
    switch (WriteCameraImage(root, m_names, m_package.GetImageData(m_image), m_image.length, m_image.digest))
    {
    case CAMERA_WRITE_DONE:
    case CAMERA_WRITE_NOT_CREATED:
        return TRUE;
    case CAMERA_WRITE_SHORT:
        return Fail(GetTextCannotGetStatus, "[duvan][3]");
    case CAMERA_WRITE_RENAME:
        return Fail(GetTextCameraFirmwareUpdateFailed, "[duvan][4]");
    case CAMERA_WRITE_OPEN:
        return Fail(GetTextCannotGetStatus, "[duvan][5]");
    case CAMERA_WRITE_DIGEST:
        return Fail(GetTextCannotGetStatus, "[duvan][6]");
    case CAMERA_WRITE_SIZE:
        return Fail(GetTextCannotGetStatus, "[duvan][7]");
    }
    // Reached only for a value outside the enum.
    return TRUE;
}

BOOL CameraDriveStage::AwaitNewVersion()
{
    // Fixed 15-second wait before the first look. After that, a pass with no drive or an
    // unreadable version file is retried a second later, while a readable file showing another
    // version fails at once with tag 10.
    Sleep(INSTALL_PAUSE_MS);
    for (int pass = 0; pass < CAMERA_STAGE_CONFIRM_PASSES; ++pass)
    {
        CString root = FindCameraDrive(m_names.versionFile);
        if (!root.IsEmpty())
        {
            Sleep(VERSION_READ_PAUSE_MS);
            int major = 0;
            int minor = 0;
            if (ReadCameraVersionFile(root, m_names.versionFile, major, minor))
            {
                if (!IsPackageVersion(major, minor))
                    return Fail(GetTextCameraFirmwareUpdateFailed, "[duvan][10]");
                Sleep(FINAL_RELEASE_PAUSE_MS);
                // A release that fails after the version matched still fails the stage, with tag
                // 11.
                return SendCardCommand(m_device, CARD_CMD_RELEASE) ||
                       Fail(GetTextCannotGetStatus, "[duvan][11]");
            }
        }
        Sleep(SEARCH_PAUSE_MS);
    }
    return Fail(GetTextCameraFirmwareUpdateFailed, "[duvan][12]");
}

BOOL CameraDriveStage::Run()
{
    if (!SendCardCommand(m_device, CARD_CMD_PRESENT))
        return Fail(GetTextCannotGetStatus, "[DUVAN][0]");
    Sleep(STATE_QUERY_PAUSE_MS);
    BYTE cardFlag = 0;
    // A zero state byte counts as no card, even when the exchange succeeded.
    if (!SendCardCommand(m_device, CARD_CMD_STATE, &cardFlag) || cardFlag == 0)
        return Fail(GetTextCannotGetStatus, "[DUVAN][1]");
    Sleep(CARD_SETTLE_PAUSE_MS);
    BOOL current = FALSE;
    if (!FirstSearch(current))
        return FALSE;
    Sleep(SEARCH_PAUSE_MS);
    // The camera already runs the package's version: the card is given back and the run ends after
    // the settle pause, without writing anything.
    if (current)
    {
        if (!SendCardCommand(m_device, CARD_CMD_RELEASE))
            return Fail(GetTextCannotGetStatus, "[duvan][2]");
        Sleep(CARD_SETTLE_PAUSE_MS);
        return TRUE;
    }
    if (!WriteImage())
        return FALSE;
    Sleep(BEFORE_RELEASE_PAUSE_MS);
    // From here on, a failure removes the image WriteImage put on the drive before it is reported.
    if (!SendCardCommand(m_device, CARD_CMD_RELEASE))
        return FailDeletingImage("[duvan][8]");
    Sleep(CARD_SETTLE_PAUSE_MS);
    // The card is presented again so the drive can reappear for the searches in AwaitNewVersion.
    if (!SendCardCommand(m_device, CARD_CMD_PRESENT))
        return FailDeletingImage("[duvan][9]");
    return AwaitNewVersion();
}
} // namespace

BOOL RunCameraDriveStage(int productId, const FirmwarePackage& package,
                         const FirmwarePackageImage& cameraImage, HANDLE& deviceHandle)
{
    const CameraFileNames* names = GetCameraStageFileNames(productId);
    if (!names)
    {
        // A product without card names is reported with the firmware-corrupted text and no tag.
        ReportCameraFailure(GetTextFirmwareCorrupted, nullptr);
        return FALSE;
    }
    return CameraDriveStage(*names, package, cameraImage, deviceHandle).Run();
}
