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

uint32_t ReadLittleEndian32(const std::string& bytes, size_t offset)
{
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i)
        value |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[offset + i])) << (8 * i);
    return value;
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
} // namespace

bool DfuFile::Load(const CStringX& path, std::string* identification)
{
    std::string bytes;
    if (!ReadWholeFile(path, bytes) || bytes.size() <= HEADER_SIZE ||
        std::memcmp(bytes.data(), SIGNATURE, sizeof SIGNATURE) != 0)
        return false;
    const uint32_t imageLength = ReadLittleEndian32(bytes, LENGTH_OFFSET);
    if (bytes.size() - HEADER_SIZE != imageLength)
        return false;
    const auto digest = Md5::Digest(bytes.data() + HEADER_SIZE, imageLength);
    if (std::memcmp(bytes.data() + DIGEST_OFFSET, digest.data(), DIGEST_SIZE) != 0)
        return false;
    if (identification)
    {
        const std::string text = bytes.substr(IDENTIFICATION_OFFSET, IDENTIFICATION_SIZE);
        *identification = text.substr(0, text.find('\0'));
    }
    return true;
}

std::string DfuFile::Compose(const std::string& identification, const std::string& image)
{
    std::string bytes(HEADER_SIZE, '\0');
    std::memcpy(bytes.data(), SIGNATURE, sizeof SIGNATURE);
    const auto length = static_cast<uint32_t>(image.size());
    for (size_t i = 0; i < 4; ++i)
        bytes[LENGTH_OFFSET + i] = static_cast<char>((length >> (8 * i)) & 0xFF);
    bytes.replace(IDENTIFICATION_OFFSET, std::min(identification.size(), IDENTIFICATION_SIZE), identification,
                  0, IDENTIFICATION_SIZE);
    const auto digest = Md5::Digest(image.data(), image.size());
    std::memcpy(bytes.data() + DIGEST_OFFSET, digest.data(), DIGEST_SIZE);
    return bytes + image;
}
