#include "platform/ui/PictureRuns.h"

#include <QImage>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace
{
constexpr unsigned char kMagic[] = {'R', 'U', 'N', 'S'};
constexpr size_t kHeaderSize = 12;

void PutField(std::string& out, uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<char>(value >> shift & 0xFF));
}

uint32_t Field(const unsigned char* at)
{
    return uint32_t{at[0]} | uint32_t{at[1]} << 8 | uint32_t{at[2]} << 16 | uint32_t{at[3]} << 24;
}

void PutRun(std::string& out, uint64_t count, QRgb colour)
{
    for (; count >= 0x80; count >>= 7)
        out.push_back(static_cast<char>((count & 0x7F) | 0x80));
    out.push_back(static_cast<char>(count));
    out.push_back(static_cast<char>(qBlue(colour)));
    out.push_back(static_cast<char>(qGreen(colour)));
    out.push_back(static_cast<char>(qRed(colour)));
}

// Reads one run at `at`, which moves past it; false when the bytes end inside
// it or its count is larger than `left`.
bool ReadRun(const unsigned char*& at, const unsigned char* end, uint64_t left, uint64_t& count, QRgb& colour)
{
    count = 0;
    for (int shift = 0;; shift += 7)
    {
        if (at == end || shift > 35)
            return false;
        unsigned char byte = *at++;
        count |= uint64_t{byte & 0x7Fu} << shift;
        if (!(byte & 0x80))
            break;
    }
    if (count == 0 || count > left || end - at < 3)
        return false;
    colour = qRgb(at[2], at[1], at[0]);
    at += 3;
    return true;
}
} // namespace

std::string EncodePictureRuns(const QImage& picture)
{
    if (picture.isNull())
        return std::string();
    QImage image = picture.convertToFormat(QImage::Format_RGB32);
    std::string out(reinterpret_cast<const char*>(kMagic), sizeof kMagic);
    PutField(out, static_cast<uint32_t>(image.width()));
    PutField(out, static_cast<uint32_t>(image.height()));
    uint64_t count = 0;
    QRgb colour = 0;
    for (int y = 0; y < image.height(); ++y)
    {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
        {
            QRgb pixel = row[x] | 0xFF000000u;
            if (count > 0 && pixel == colour)
            {
                ++count;
                continue;
            }
            if (count > 0)
                PutRun(out, count, colour);
            colour = pixel;
            count = 1;
        }
    }
    PutRun(out, count, colour);
    return out;
}

bool PictureSizeFromHeader(uint32_t w, uint32_t h, int& width, int& height)
{
    // A picture of the program is far smaller; larger numbers mean damaged bytes.
    constexpr uint32_t kLargest = 1 << 15;
    if (w == 0 || h == 0 || w > kLargest || h > kLargest)
        return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

bool PictureRunsSize(const unsigned char* bytes, size_t size, int& width, int& height)
{
    return bytes && size >= kHeaderSize && std::memcmp(bytes, kMagic, sizeof kMagic) == 0 &&
           PictureSizeFromHeader(Field(bytes + 4), Field(bytes + 8), width, height);
}

QImage DecodePictureRuns(const unsigned char* bytes, size_t size)
{
    int width = 0, height = 0;
    if (!PictureRunsSize(bytes, size, width, height))
        return QImage();
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        return QImage();
    const unsigned char* at = bytes + kHeaderSize;
    const unsigned char* end = bytes + size;
    uint64_t left = uint64_t(width) * uint64_t(height);
    // Runs go on from one row to the next; rows of a QImage may end in padding.
    int x = 0, y = 0;
    while (left > 0)
    {
        uint64_t count = 0;
        QRgb colour = 0;
        if (!ReadRun(at, end, left, count, colour))
            return QImage();
        left -= count;
        while (count > 0)
        {
            QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            int n = static_cast<int>(std::min<uint64_t>(count, static_cast<uint64_t>(width - x)));
            std::fill_n(row + x, n, colour);
            count -= static_cast<uint64_t>(n);
            x += n;
            if (x == width)
                x = 0, ++y;
        }
    }
    return at == end ? image : QImage();
}
