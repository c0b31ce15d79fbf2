// A camera's memory card presented to the computer as a removable drive: how
// the flashing workers find it, read the camera's firmware version from it and
// put a camera image on it. The drives are taken in the order the platform
// lists them (the order of drive letters elsewhere); a path on the card is the
// drive's root joined with the name as the product gives it.
#pragma once

#include "flashing/WorkerFrame.h"
#include "platform/core/CString.h"
#include "platform/core/WinTypes.h"

#include <array>

// The three names a camera product uses on its card.
struct CameraFileNames
{
    const char* versionFile;   // the camera's own file stating its firmware version; marks the card
    const char* temporaryName; // the image is written under this name first
    const char* finalName;     // the name the camera takes the image by
};

// The root of the first removable drive carrying the version file; empty when none.
CString FindCameraDrive(const char* versionFile);
// The version file's lines joined, cut at the first and second '.', each piece
// read as a decimal number ("2.5.1" gives 2 and 5, "3" gives 3 and 0). FALSE
// only when the file cannot be opened.
BOOL ReadCameraVersionFile(const CString& root, const char* versionFile, int& major, int& minor);
// The path of name on the drive at root.
CString CameraFilePath(const CString& root, const char* name);
// Deletes the file when present.
void DeleteCameraFile(const CString& root, const char* name);

enum CameraImageWrite
{
    CAMERA_WRITE_DONE,
    CAMERA_WRITE_NOT_CREATED, // the temporary file could not be created; nothing was written
    CAMERA_WRITE_SHORT,       // written short; the temporary file is deleted
    CAMERA_WRITE_RENAME,      // the final name could not be given (it exists); both files deleted
    CAMERA_WRITE_OPEN,        // the final file cannot be read back
    CAMERA_WRITE_DIGEST,      // its MD5 differs; both files deleted
    CAMERA_WRITE_SIZE,        // its size differs; the final file deleted
};

// Writes the image under the temporary name in one write and syncs it to the
// card, renames it to the final name (never replacing a file of that name)
// and syncs the card's folder, then reads it back in 1,024-byte blocks and
// checks its MD5 digest and size. A sync that fails counts as a short write
// (before the rename) or a failed rename (after it).
CameraImageWrite WriteCameraImage(const CString& root, const CameraFileNames& names, const BYTE* data,
                                  DWORD length, const std::array<BYTE, 16>& digest);

// A camera-stage failure in every UI language: the page's failure headline,
// ". ", the detail, then " <tag>. " and "Try again." in that language, or
// nothing more when tag is nullptr. Sets m_failed; the caller ends the run.
void ReportCameraFailure(const WorkerDetailText& detail, const char* tag);

// Sends a card command (32 present the card, 33 give it back, 34 ask its
// state) on the device's first interface; TRUE on an answer with status 0.
// cardFlag (when given) receives answer byte 3.
enum CameraCardCommand : BYTE
{
    CARD_CMD_PRESENT = 32,
    CARD_CMD_RELEASE = 33,
    CARD_CMD_STATE = 34,
};
BOOL SendCardCommand(HANDLE& handle, CameraCardCommand command, BYTE* cardFlag = nullptr);
