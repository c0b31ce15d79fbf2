#include "platform/dfu/DfuFile.h"

#include "platform/core/Md5.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

namespace
{
constexpr char SIGNATURE[8] = {'D', 'F', 'U', 'F', 'I', 'L', 'E', 0x1A};
constexpr size_t LENGTH_OFFSET = 8;
constexpr size_t DIGEST_OFFSET = 80;
constexpr size_t DIGEST_SIZE = 16;
// Offsets inside the suffix.
constexpr size_t SUFFIX_SIGNATURE_OFFSET = 8;
constexpr size_t SUFFIX_LENGTH_OFFSET = 11;
constexpr size_t SUFFIX_CRC_OFFSET = 12;
constexpr char SUFFIX_SIGNATURE[3] = {'U', 'F', 'D'};

uint32_t ReadLittleEndian32(const std::string& bytes, size_t offset)
{
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i)
        value |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[offset + i])) << (8 * i);
    return value;
}

void PutLittleEndian32(std::string& bytes, size_t offset, uint32_t value)
{
    for (size_t i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// The whole file, or false when it cannot be opened or read to its end.
bool ReadWholeFile(const CStringX& path, std::string& bytes)
{
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.GetBuffer(), "rb"), std::fclose);
    if (!file)
        return false;
    char block[65536];
    size_t count = 0;
    while ((count = std::fread(block, 1, sizeof block, file.get())) > 0)
        bytes.append(block, count);
    return std::ferror(file.get()) == 0;
}

bool HasValidSuffix(const std::string& bytes)
{
    const size_t suffix = bytes.size() - DfuFile::SUFFIX_SIZE;
    return std::memcmp(bytes.data() + suffix + SUFFIX_SIGNATURE_OFFSET, SUFFIX_SIGNATURE,
                       sizeof SUFFIX_SIGNATURE) == 0 &&
           static_cast<unsigned char>(bytes[suffix + SUFFIX_LENGTH_OFFSET]) == DfuFile::SUFFIX_SIZE &&
           ReadLittleEndian32(bytes, suffix + SUFFIX_CRC_OFFSET) ==
               DfuFile::SuffixCrc(bytes.data(), suffix + SUFFIX_CRC_OFFSET);
}

// The checks of a valid file on its bytes.
bool IsValid(const std::string& bytes)
{
    if (bytes.size() <= DfuFile::HEADER_SIZE + DfuFile::SUFFIX_SIZE ||
        std::memcmp(bytes.data(), SIGNATURE, sizeof SIGNATURE) != 0 || !HasValidSuffix(bytes))
        return false;
    const uint32_t imageLength = ReadLittleEndian32(bytes, LENGTH_OFFSET);
    if (bytes.size() - DfuFile::HEADER_SIZE - DfuFile::SUFFIX_SIZE != imageLength)
        return false;
    const auto digest = Md5::Digest(bytes.data() + DfuFile::HEADER_SIZE, imageLength);
    return std::memcmp(bytes.data() + DIGEST_OFFSET, digest.data(), DIGEST_SIZE) == 0;
}
} // namespace

uint32_t DfuFile::SuffixCrc(const void* data, size_t size)
{
    uint32_t crc = 0xFFFFFFFF;
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i)
    {
        crc ^= bytes[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc;
}

bool DfuFile::Load(const CStringX& path, std::string* identification)
{
    std::string bytes;
    if (!ReadWholeFile(path, bytes) || !IsValid(bytes))
        return false;
    if (identification)
    {
        const std::string text = bytes.substr(IDENTIFICATION_OFFSET, IDENTIFICATION_SIZE);
        *identification = text.substr(0, text.find('\0'));
    }
    return true;
}

bool DfuFile::ReadPayload(const CStringX& path, std::string& payload)
{
    std::string bytes;
    if (!ReadWholeFile(path, bytes) || !IsValid(bytes))
        return false;
    payload = bytes.substr(0, bytes.size() - SUFFIX_SIZE);
    return true;
}

bool DfuFile::ReadRelease(const CStringX& path, uint16_t& release)
{
    std::string bytes;
    if (!ReadWholeFile(path, bytes) || !IsValid(bytes))
        return false;
    release = static_cast<uint16_t>(ReadLittleEndian32(bytes, bytes.size() - SUFFIX_SIZE) & 0xFFFF);
    return true;
}

std::string DfuFile::Compose(const std::string& identification, const std::string& image, uint16_t release)
{
    std::string bytes(HEADER_SIZE, '\0');
    std::memcpy(bytes.data(), SIGNATURE, sizeof SIGNATURE);
    PutLittleEndian32(bytes, LENGTH_OFFSET, static_cast<uint32_t>(image.size()));
    bytes.replace(IDENTIFICATION_OFFSET, std::min(identification.size(), IDENTIFICATION_SIZE), identification,
                  0, IDENTIFICATION_SIZE);
    const auto digest = Md5::Digest(image.data(), image.size());
    std::memcpy(bytes.data() + DIGEST_OFFSET, digest.data(), DIGEST_SIZE);
    bytes += image;

    const size_t suffix = bytes.size();
    bytes.append(SUFFIX_SIZE, '\0');
    PutLittleEndian32(bytes, suffix, 0xFFFF0000u | release); // bcdDevice; idProduct: any
    PutLittleEndian32(bytes, suffix + 4, 0x0100FFFF);        // idVendor: any; bcdDFU 1.0
    std::memcpy(bytes.data() + suffix + SUFFIX_SIGNATURE_OFFSET, SUFFIX_SIGNATURE, sizeof SUFFIX_SIGNATURE);
    bytes[suffix + SUFFIX_LENGTH_OFFSET] = static_cast<char>(SUFFIX_SIZE);
    PutLittleEndian32(bytes, suffix + SUFFIX_CRC_OFFSET, SuffixCrc(bytes.data(), suffix + SUFFIX_CRC_OFFSET));
    return bytes;
}
