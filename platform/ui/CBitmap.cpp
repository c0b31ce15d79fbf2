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
    GdiObjectData data = GdiLookup(m_hObject);
    if (data.kind != GdiKind::Bitmap || !data.image || !info)
        return 0;
    info->bmWidth = data.image->width();
    info->bmHeight = data.image->height();
    info->bmWidthBytes = static_cast<LONG>(data.image->bytesPerLine());
    info->bmBitsPixel = static_cast<WORD>(data.image->depth());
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
