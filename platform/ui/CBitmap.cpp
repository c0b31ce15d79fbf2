#include "platform/ui/CBitmap.h"

#include "platform/ui/GdiHandles.h"
#include "platform/ui/Resources.h"

#include <QImage>

BOOL CBitmap::LoadBitmap(UINT resourceId)
{
    return Attach(reinterpret_cast<HGDIOBJ>(LoadBitmapResource(resourceId)));
}

BOOL CBitmap::CreateCompatibleBitmap(CDC*, int width, int height)
{
    return CreateBitmap(width, height);
}

BOOL CBitmap::CreateBitmap(int width, int height)
{
    if (width <= 0 || height <= 0)
        return FALSE;
    GdiObjectData data;
    data.kind = GdiKind::Bitmap;
    data.image = std::make_shared<QImage>(width, height, QImage::Format_RGB32);
    data.image->fill(Qt::white);
    return Attach(GdiRegister(std::move(data)));
}

int CBitmap::GetBitmap(BITMAP* info) const
{
    // Every bitmap here has 32 bits a pixel; the size alone does not need the pixels.
    int width = 0, height = 0;
    if (!info || !GdiBitmapSize(m_hObject, width, height))
        return 0;
    info->bmWidth = width;
    info->bmHeight = height;
    info->bmWidthBytes = width * 4;
    info->bmBitsPixel = 32;
    return static_cast<int>(sizeof(BITMAP));
}

CSize CBitmap::GetSize() const
{
    BITMAP info;
    return GetBitmap(&info) ? CSize(info.bmWidth, info.bmHeight) : CSize();
}

CBitmap* CBitmap::FromHandle(HBITMAP bitmap)
{
    return static_cast<CBitmap*>(GdiWrapper(reinterpret_cast<HGDIOBJ>(bitmap)));
}
