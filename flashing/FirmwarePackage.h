// A firmware package: the ".img" file that the worker families flash. One
// file holds a 36-byte header (model code at offset 28, image count N at 32),
// two entry tables that both describe every image (table A: N entries of 32
// bytes from offset 36; table B: N entries of 312 bytes after table A), and
// the image data at the offsets the entries give. Numbers are little-endian.
//
// The whole file is held in memory for the run; the images are sent from that
// buffer. Nothing is read outside the buffer: an entry or image that does not
// lie inside the file is refused.
#pragma once

#include "platform/core/CString.h"
#include "platform/core/WinTypes.h"

#include <array>
#include <vector>

constexpr int FIRMWARE_PACKAGE_HEADER_SIZE = 36;
// A package flashes at least one image; one without any is corrupted.
constexpr int FIRMWARE_PACKAGE_MIN_IMAGES = 1;
constexpr int FIRMWARE_PACKAGE_MODEL_CODE_OFFSET = 28;
constexpr int FIRMWARE_PACKAGE_IMAGE_COUNT_OFFSET = 32;
constexpr int FIRMWARE_PACKAGE_ENTRY_A_SIZE = 32;
constexpr int FIRMWARE_PACKAGE_ENTRY_B_SIZE = 312;
constexpr int FIRMWARE_IMAGE_VERSION_NUMBERS = 5;
constexpr int FIRMWARE_IMAGE_NAME_SIZE = 260;

// Which entry table a reader takes offsets, lengths and digests from.
enum FirmwarePackageTable
{
    PACKAGE_TABLE_A,
    PACKAGE_TABLE_B,
};

// One image as an entry describes it. The version and name exist in table B only.
struct FirmwarePackageImage
{
    int type = 0;     // which interface or processor takes it (the worker family's meaning)
    DWORD target = 0; // the low byte goes with the start command
    DWORD offset = 0; // from the start of the file
    DWORD length = 0; // bytes
    DWORD version[FIRMWARE_IMAGE_VERSION_NUMBERS] = {};
    CString name;                  // as the package tool wrote it, up to its first zero byte
    std::array<BYTE, 16> digest{}; // MD5 of the image
};

class FirmwarePackage
{
public:
    // Reads the whole file. FALSE (and an empty package) when it cannot be
    // opened, is shorter than the header, no memory can be had for it or it
    // is read short.
    BOOL Read(const CString& path);
    // Takes a package downloaded into memory (length bytes); FALSE (and an
    // empty package) when it is shorter than the header.
    BOOL ReadFromMemory(const BYTE* bytes, size_t length);
    // Checks a read package: the model code, both entry tables inside the
    // file, and every image of the chosen table inside the file with the MD5
    // digest its entry gives. An image count below 1 means no images.
    BOOL Verify(int expectedModelCode, FirmwarePackageTable table) const;

    int GetModelCode() const;
    // The header's count as written (may be negative or too large before Verify).
    int GetImageCount() const;
    // Entry index of the table; FALSE when the entry does not lie inside the file.
    BOOL GetImage(int index, FirmwarePackageTable table, FirmwarePackageImage& image) const;
    // The image's bytes inside the buffer, or nullptr when the image does not
    // lie wholly inside the file.
    const BYTE* GetImageData(const FirmwarePackageImage& image) const;

    const std::vector<BYTE>& GetBytes() const { return m_bytes; }
    void Release();

private:
    BOOL HoldsRange(LONGLONG offset, LONGLONG length) const;
    int ReadInt(size_t offset) const;
    DWORD ReadDword(size_t offset) const;

    std::vector<BYTE> m_bytes;
};

// Reads and verifies the package at path in one go: FirmwarePackage::Read,
// then FirmwarePackage::Verify. A worker that reports the read separately
// calls the two itself.
BOOL VerifyFirmwarePackage(FirmwarePackage& package, const CString& path, int expectedModelCode,
                           FirmwarePackageTable table);
