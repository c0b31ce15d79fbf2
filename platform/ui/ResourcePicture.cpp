#include "platform/ui/ResourcePicture.h"

#include "platform/ui/PictureRuns.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>

#include <cstring>
#include <map>

namespace
{
std::mutex g_countMutex;
std::map<UINT, int>& DecodeCounts()
{
    static auto* counts = new std::map<UINT, int>();
    return *counts;
}

// True and the size when the bytes start with a PNG signature and a header
// whose size PictureSizeFromHeader takes.
bool PngSize(const unsigned char* png, size_t size, int& width, int& height)
{
    // The signature, then the header chunk, whose first fields are the width and height.
    static const unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    static const unsigned char kHeaderChunk[] = {0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    if (!png || size < 24 || std::memcmp(png, kSignature, 8) != 0 ||
        std::memcmp(png + 8, kHeaderChunk, 8) != 0)
        return false;
    auto field = [png](size_t at) {
        return uint32_t{png[at]} << 24 | uint32_t{png[at + 1]} << 16 | uint32_t{png[at + 2]} << 8 |
               png[at + 3];
    };
    return PictureSizeFromHeader(field(16), field(20), width, height);
}
} // namespace

QImage DecodePng(const unsigned char* png, size_t size)
{
    QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(png), static_cast<qsizetype>(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

std::shared_ptr<ResourcePicture> ResourcePicture::FromBytes(UINT id, const unsigned char* bytes, size_t size)
{
    int width = 0, height = 0;
    if (PictureRunsSize(bytes, size, width, height))
        return std::make_shared<ResourcePicture>(id, bytes, size, DecodePictureRuns, width, height);
    if (PngSize(bytes, size, width, height))
        return std::make_shared<ResourcePicture>(id, bytes, size, DecodePng, width, height);
    return nullptr;
}

ResourcePicture::ResourcePicture(UINT id, const unsigned char* bytes, size_t size, Decoder decode, int width,
                                 int height)
    : m_id(id), m_bytes(bytes), m_size(size), m_decode(decode), m_width(width), m_height(height)
{
}

ResourcePicture::~ResourcePicture() = default;

QImage ResourcePicture::Pixels()
{
    std::lock_guard lock(m_mutex);
    if (!m_pixels)
    {
        m_pixels = std::make_unique<QImage>(m_decode(m_bytes, m_size).convertToFormat(QImage::Format_RGB32));
        std::lock_guard countLock(g_countMutex);
        ++DecodeCounts()[m_id];
    }
    return *m_pixels;
}

int ResourcePicture::DecodeCount(UINT id)
{
    std::lock_guard lock(g_countMutex);
    auto it = DecodeCounts().find(id);
    return it == DecodeCounts().end() ? 0 : it->second;
}
