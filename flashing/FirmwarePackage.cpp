/*
 * Holds a whole firmware package in one byte buffer, filled from a file or from memory, and
 * decodes its header, its two entry tables and its image bytes as little-endian numbers. Each
 * accessor first checks with HoldsRange that its bytes lie in the buffer, and answers FALSE, 0 or
 * nullptr when they do not. Read or ReadFromMemory comes first. Verify then checks the model code
 * and the size of both tables, and compares each image's MD5 with the chosen table's entry by
 * calling GetImage and GetImageData in turn.
 */
#include "flashing/FirmwarePackage.h"

#include "platform/core/CFile.h"
#include "platform/core/Md5.h"

#include <algorithm>
#include <new>

namespace
{
// Field positions inside a table-A entry.
constexpr size_t ENTRY_A_TYPE = 0;
constexpr size_t ENTRY_A_TARGET = 4;
constexpr size_t ENTRY_A_OFFSET = 8;
constexpr size_t ENTRY_A_LENGTH = 12;
constexpr size_t ENTRY_A_DIGEST = 16;
// Field positions inside a table-B entry.
constexpr size_t ENTRY_B_TYPE = 0;
constexpr size_t ENTRY_B_TARGET = 4;
constexpr size_t ENTRY_B_OFFSET = 8;
constexpr size_t ENTRY_B_LENGTH = 12;
constexpr size_t ENTRY_B_VERSION = 16;
// The name fills bytes 36 to 295 (260 bytes) after five 4-byte version numbers from 16, and the
// 16-byte digest at 296 ends the 312-byte entry.
constexpr size_t ENTRY_B_NAME = 36;
constexpr size_t ENTRY_B_DIGEST = 296;

constexpr LONGLONG BOTH_ENTRIES_SIZE = FIRMWARE_PACKAGE_ENTRY_A_SIZE + FIRMWARE_PACKAGE_ENTRY_B_SIZE;

BOOL ReadWholeFile(const CString& path, std::vector<BYTE>& bytes)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeBinary))
        return FALSE;
    try
    {
        LONGLONG length = file.GetLength();
        // Files shorter than the header or longer than 0x7FFFFFFF bytes are refused, so the length
        // converts exactly to the UINT count passed to Read.
        if (length < FIRMWARE_PACKAGE_HEADER_SIZE || length > 0x7FFFFFFF)
            return FALSE;
        bytes.resize(static_cast<size_t>(length));
        UINT got = file.Read(bytes.data(), static_cast<UINT>(length));
        // A short read fails but leaves bytes already resized, which is why Read releases the
        // buffer again on failure.
        return got == static_cast<UINT>(length);
    }
    catch (const CFileException&)
    {
        return FALSE;
    }
    catch (const std::bad_alloc&)
    {
        return FALSE;
    }
}
} // namespace

BOOL FirmwarePackage::Read(const CString& path)
{
    Release();
    if (ReadWholeFile(path, m_bytes))
        return TRUE;
    Release();
    return FALSE;
}

BOOL FirmwarePackage::ReadFromMemory(const BYTE* bytes, size_t length)
{
    Release();
    if (!bytes || length < FIRMWARE_PACKAGE_HEADER_SIZE)
        return FALSE;
    m_bytes.assign(bytes, bytes + length);
    return TRUE;
}

void FirmwarePackage::Release()
{
    // Swapping with an empty vector gives up the buffer's memory, which clear alone would keep.
    std::vector<BYTE>().swap(m_bytes);
}

BOOL FirmwarePackage::HoldsRange(LONGLONG offset, LONGLONG length) const
{
    // An empty range ending exactly at the buffer's size counts as held. Both values are LONGLONG,
    // so DWORD offsets and lengths add without wrapping.
    return offset >= 0 && length >= 0 && offset + length <= static_cast<LONGLONG>(m_bytes.size());
}

DWORD FirmwarePackage::ReadDword(size_t offset) const
{
    // Little-endian: the bytes 01 02 03 04 give 0x04030201. The caller must already have checked
    // that all four bytes lie in the buffer.
    return static_cast<DWORD>(m_bytes[offset]) | static_cast<DWORD>(m_bytes[offset + 1]) << 8 |
           static_cast<DWORD>(m_bytes[offset + 2]) << 16 | static_cast<DWORD>(m_bytes[offset + 3]) << 24;
}

int FirmwarePackage::ReadInt(size_t offset) const
{
    return static_cast<int>(ReadDword(offset));
}

int FirmwarePackage::GetModelCode() const
{
    return HoldsRange(0, FIRMWARE_PACKAGE_HEADER_SIZE) ? ReadInt(FIRMWARE_PACKAGE_MODEL_CODE_OFFSET) : 0;
}

int FirmwarePackage::GetImageCount() const
{
    return HoldsRange(0, FIRMWARE_PACKAGE_HEADER_SIZE) ? ReadInt(FIRMWARE_PACKAGE_IMAGE_COUNT_OFFSET) : 0;
}

BOOL FirmwarePackage::GetImage(int index, FirmwarePackageTable table, FirmwarePackageImage& image) const
{
    LONGLONG count = GetImageCount();
    if (index < 0 || index >= count)
        return FALSE;
    image = FirmwarePackageImage();
    if (table == PACKAGE_TABLE_A)
    {
        LONGLONG at =
            FIRMWARE_PACKAGE_HEADER_SIZE + static_cast<LONGLONG>(index) * FIRMWARE_PACKAGE_ENTRY_A_SIZE;
        if (!HoldsRange(at, FIRMWARE_PACKAGE_ENTRY_A_SIZE))
            return FALSE;
        size_t entry = static_cast<size_t>(at);
        image.type = ReadInt(entry + ENTRY_A_TYPE);
        image.target = ReadDword(entry + ENTRY_A_TARGET);
        image.offset = ReadDword(entry + ENTRY_A_OFFSET);
        image.length = ReadDword(entry + ENTRY_A_LENGTH);
        std::copy_n(m_bytes.begin() + static_cast<std::ptrdiff_t>(entry + ENTRY_A_DIGEST),
                    image.digest.size(), image.digest.begin());
        return TRUE;
    }
    // Table B starts after all count table-A entries. With count 3, entry 1 is at 36 + 3*32 +
    // 1*312 = 444.
    LONGLONG at = FIRMWARE_PACKAGE_HEADER_SIZE + count * FIRMWARE_PACKAGE_ENTRY_A_SIZE +
                  static_cast<LONGLONG>(index) * FIRMWARE_PACKAGE_ENTRY_B_SIZE;
    if (!HoldsRange(at, FIRMWARE_PACKAGE_ENTRY_B_SIZE))
        return FALSE;
    size_t entry = static_cast<size_t>(at);
    image.type = ReadInt(entry + ENTRY_B_TYPE);
    image.target = ReadDword(entry + ENTRY_B_TARGET);
    image.offset = ReadDword(entry + ENTRY_B_OFFSET);
    image.length = ReadDword(entry + ENTRY_B_LENGTH);
    for (int i = 0; i < FIRMWARE_IMAGE_VERSION_NUMBERS; ++i)
        image.version[i] = ReadDword(entry + ENTRY_B_VERSION + 4 * i);
    const char* name = reinterpret_cast<const char*>(&m_bytes[entry + ENTRY_B_NAME]);
    image.name =
        CString(name, static_cast<int>(std::find(name, name + FIRMWARE_IMAGE_NAME_SIZE, '\0') - name));
    std::copy_n(m_bytes.begin() + static_cast<std::ptrdiff_t>(entry + ENTRY_B_DIGEST), image.digest.size(),
                image.digest.begin());
    return TRUE;
}

const BYTE* FirmwarePackage::GetImageData(const FirmwarePackageImage& image) const
{
    if (!HoldsRange(image.offset, image.length))
        return nullptr;
    // An empty image at the very end of the file has no byte to point at.
    return image.length ? &m_bytes[image.offset] : m_bytes.data();
}

BOOL FirmwarePackage::Verify(int expectedModelCode, FirmwarePackageTable table) const
{
    if (!HoldsRange(0, FIRMWARE_PACKAGE_HEADER_SIZE) || GetModelCode() != expectedModelCode)
        return FALSE;
    // A negative count is treated as zero images, so the range check below covers 0 bytes and the
    // loop does not run.
    LONGLONG count = std::max(GetImageCount(), 0);
    // Both tables are checked whichever one is chosen. With 2 images, bytes 36 up to 36 + 2*344 =
    // 724 must lie in the file.
    if (!HoldsRange(FIRMWARE_PACKAGE_HEADER_SIZE, count * BOTH_ENTRIES_SIZE))
        return FALSE;
    for (int i = 0; i < count; ++i)
    {
        FirmwarePackageImage image;
        if (!GetImage(i, table, image))
            return FALSE;
        const BYTE* data = GetImageData(image);
        // A null pointer means the image reaches past the file. Otherwise the MD5 of its length
        // bytes must equal the entry's digest.
        if (!data || Md5::Digest(data, image.length) != image.digest)
            return FALSE;
    }
    return TRUE;
}

BOOL VerifyFirmwarePackage(FirmwarePackage& package, const CString& path, int expectedModelCode,
                           FirmwarePackageTable table)
{
    // Verify runs only after a successful read. A failed read leaves the package empty.
    return package.Read(path) && package.Verify(expectedModelCode, table);
}
