// Inside the window layer: one bitmap resource as the handles loaded from it
// share it. Its bytes are a PNG file or runs of colours (PictureRuns.h); its
// size comes from their header when it is made; its pixels are decoded at the
// first need, once, and kept with the picture.
// Qt types appear only as forward declarations.
#pragma once

#include "platform/ui/WinGdi.h"

#include <cstddef>
#include <memory>
#include <mutex>

class QImage;

// Decodes PNG bytes with the built-in reader alone, without loading the image
// plug-ins of other formats to ask them first; a null image on failure.
QImage DecodePng(const unsigned char* png, size_t size);

class ResourcePicture
{
public:
    // Null when the bytes have no readable header of either form. The bytes must outlive the picture.
    static std::shared_ptr<ResourcePicture> FromBytes(UINT id, const unsigned char* bytes, size_t size);
    // Decodes a picture's bytes; a null image when they do not decode.
    using Decoder = QImage (*)(const unsigned char* bytes, size_t size);
    ResourcePicture(UINT id, const unsigned char* bytes, size_t size, Decoder decode, int width, int height);
    ~ResourcePicture();

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // The pixels (32 bits a pixel, no alpha), decoded at the first call; a null
    // image when the picture's body does not decode.
    QImage Pixels();
    // How many times the resource's pixels were decoded in this run.
    static int DecodeCount(UINT id);

private:
    UINT m_id;
    const unsigned char* m_bytes;
    size_t m_size;
    Decoder m_decode;
    int m_width;
    int m_height;
    std::mutex m_mutex;
    std::unique_ptr<QImage> m_pixels;
};
