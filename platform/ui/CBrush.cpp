#include "platform/ui/CBrush.h"

#include "platform/ui/CBitmap.h"
#include "platform/ui/GdiHandles.h"

#include <QImage>

BOOL CBrush::CreateSolidBrush(COLORREF color)
{
    GdiObjectData data;
    data.kind = GdiKind::Brush;
    data.color = color;
    return Attach(GdiRegister(std::move(data)));
}

BOOL CBrush::CreatePatternBrush(CBitmap* bitmap)
{
    std::shared_ptr<QImage> source = bitmap ? GdiBitmapPixels(bitmap->GetSafeHandle()) : nullptr;
    if (!source)
        return FALSE;
    GdiObjectData data;
    data.kind = GdiKind::Brush;
    data.brushStyle = BrushStyle::Pattern;
    data.image = std::make_shared<QImage>(source->copy());
    return Attach(GdiRegister(std::move(data)));
}

CBrush* CBrush::FromHandle(HBRUSH brush)
{
    return static_cast<CBrush*>(GdiWrapper(reinterpret_cast<HGDIOBJ>(brush)));
}
