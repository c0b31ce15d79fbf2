// The layout of a DFU file as this library accepts it. All numbers are
// little-endian; the header is 1648 bytes long, the image follows it and the
// DFU suffix of the USB DFU class (16 bytes) ends the file.
//
//   offset  size  content
//        0     8  signature "DFUFILE" followed by the byte 0x1A
//        8     4  length of the image in bytes, at least 1
//       12     4  zero
//       16    64  identification text, 8-bit, padded with zero bytes; the
//                 program expects "<key name>#<product id in 4 hex digits>"
//       80    16  MD5 digest of the image
//       96  1552  zero
//     1648     n  the image
//   1648+n    16  suffix: bcdDevice, idProduct, idVendor (0xFFFF: any),
//                 bcdDFU 0x0100, "UFD", bLength 16, dwCRC
//
// bcdDevice is the release of the firmware the file holds, or 0xFFFF when
// the file does not say.
//
// dwCRC is the CRC-32 (reflected polynomial 0xEDB88320, register preset to
// 0xFFFFFFFF, not inverted at the end) of every byte before it. What goes to
// the device is the file without its suffix.
//
// A file is valid when it can be read whole, its size is exactly 1648 plus
// the stated image length plus 16, the signature matches, the image has its
// digest and the suffix has its signature, length and CRC. The identification
// text is not judged here: whether a file suits a device is the program's
// decision.
#pragma once

#include "platform/dfu/CStringX.h"

#include <cstdint>
#include <string>

class DfuFile
{
public:
    static constexpr size_t HEADER_SIZE = 1648;
    static constexpr size_t SUFFIX_SIZE = 16;
    static constexpr size_t IDENTIFICATION_OFFSET = 16;
    static constexpr size_t IDENTIFICATION_SIZE = 64;

    // True for a valid file; identification (when given) receives the text
    // up to its first zero byte.
    static bool Load(const CStringX& path, std::string* identification);
    // True for a valid file, whose bytes without the suffix go to payload.
    static bool ReadPayload(const CStringX& path, std::string& payload);
    static constexpr uint16_t ANY_RELEASE = 0xFFFF;

    // True for a valid file, whose suffix's bcdDevice goes to release.
    static bool ReadRelease(const CStringX& path, uint16_t& release);
    // The bytes of a valid file with this identification (cut to 64 bytes),
    // image and bcdDevice.
    static std::string Compose(const std::string& identification, const std::string& image,
                               uint16_t release = ANY_RELEASE);
    // The suffix's CRC of size bytes.
    static uint32_t SuffixCrc(const void* data, size_t size);
};
