// Builds firmware package bytes for the firmware tests: header, both entry
// tables with the images' MD5 digests, then the images in entry order.
#pragma once

#include "flashing/FirmwarePackage.h"
#include "platform/core/Md5.h"

#include <string>
#include <vector>

// One image of a package: type, target, offset and length go into both entry tables, the data is
// appended after the tables, and the version numbers go into table B only.
struct PackageImageSpec
{
    int type = 0;
    DWORD target = 0;
    std::vector<BYTE> data;
    DWORD version[FIRMWARE_IMAGE_VERSION_NUMBERS] = {};
};

// Writes value little endian at offset at: 0x12345678 becomes 78 56 34 12; at + 4 must not pass
// the string's end, as operator[] does not check it.
inline void PutDword(std::string& bytes, size_t at, DWORD value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>(value >> (8 * i));
}

// Byte i is seed + 7i modulo 256: seed 1 gives 1, 8, 15, and i = 37 wraps to 4.
inline std::vector<BYTE> PatternBytes(size_t length, BYTE seed = 1)
{
    std::vector<BYTE> bytes(length);
    for (size_t i = 0; i < length; ++i)
        bytes[i] = static_cast<BYTE>(seed + i * 7);
    return bytes;
}

inline std::string BuildPackage(int modelCode, const std::vector<PackageImageSpec>& images)
{
    size_t count = images.size();
    // Layout is the header, then one table A entry per image, then one table B entry per image,
    // then the data in image order.
    size_t tableB = FIRMWARE_PACKAGE_HEADER_SIZE + FIRMWARE_PACKAGE_ENTRY_A_SIZE * count;
    size_t dataAt = tableB + FIRMWARE_PACKAGE_ENTRY_B_SIZE * count;
    std::string bytes(dataAt, '\0');
    PutDword(bytes, FIRMWARE_PACKAGE_MODEL_CODE_OFFSET, static_cast<DWORD>(modelCode));
    PutDword(bytes, FIRMWARE_PACKAGE_IMAGE_COUNT_OFFSET, static_cast<DWORD>(count));
    for (size_t i = 0; i < count; ++i)
    {
        const PackageImageSpec& image = images[i];
        std::array<BYTE, 16> digest = Md5::Digest(image.data.data(), image.data.size());
        size_t a = FIRMWARE_PACKAGE_HEADER_SIZE + FIRMWARE_PACKAGE_ENTRY_A_SIZE * i;
        size_t b = tableB + FIRMWARE_PACKAGE_ENTRY_B_SIZE * i;
        for (size_t entry : {a, b})
        {
            PutDword(bytes, entry, static_cast<DWORD>(image.type));
            PutDword(bytes, entry + 4, image.target);
            // The offset is the string's current size, which is exactly where this image's data is
            // appended below, so image i starts right after image i - 1.
            PutDword(bytes, entry + 8, static_cast<DWORD>(bytes.size()));
            PutDword(bytes, entry + 12, static_cast<DWORD>(image.data.size()));
        }
        // Table A puts the digest right after the four shared fields; table B puts the versions
        // there, the name at 36 and the digest at 296.
        std::copy(digest.begin(), digest.end(), bytes.begin() + a + 16);
        for (int v = 0; v < FIRMWARE_IMAGE_VERSION_NUMBERS; ++v)
            PutDword(bytes, b + 16 + 4 * v, image.version[v]);
        std::string name = "image" + std::to_string(i);
        std::copy(name.begin(), name.end(), bytes.begin() + b + 36);
        std::copy(digest.begin(), digest.end(), bytes.begin() + b + 296);
        bytes.append(image.data.begin(), image.data.end());
    }
    return bytes;
}
