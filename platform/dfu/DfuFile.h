// The layout of a DFU file as this library accepts it. All numbers are
// little-endian; the header is 1648 bytes long and the image follows it.
//
//   offset  size  content
//        0     8  signature "DFUFILE" followed by the byte 0x1A
//        8     4  length of the image in bytes, at least 1
//       12     4  zero
//       16    64  identification text, 8-bit, padded with zero bytes; the
//                 program expects "<key name>#<product id in 4 hex digits>"
//       80    16  MD5 digest of the image
//       96  1552  zero
//     1648     n  the image; the file ends with it
//
// A file is valid when it can be read whole, its size is exactly 1648 plus the
// stated image length, the signature matches and the image has its digest.
// The identification text is not judged here: whether a file suits a device is
// the program's decision.
#pragma once

#include "platform/dfu/CStringX.h"

#include <string>

class DfuFile
{
public:
    static constexpr size_t HEADER_SIZE = 1648;
    static constexpr size_t IDENTIFICATION_OFFSET = 16;
    static constexpr size_t IDENTIFICATION_SIZE = 64;

    // True for a valid file; identification (when given) receives the text
    // up to its first zero byte.
    static bool Load(const CStringX& path, std::string* identification);
    // The bytes of a valid file with this identification (cut to 64 bytes) and image.
    static std::string Compose(const std::string& identification, const std::string& image);
};
