#include "platform/ui/WindowImage.h"

#include "platform/ui/CBitmap.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/DeviceContext.h"
#include "platform/ui/GdiHandles.h"
#include "platform/ui/WindowCore.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QWidget>

BOOL GrabWindow(CWnd* wnd, CBitmap& bitmap)
{
    WindowState* state = wnd ? FindWindowState(wnd->m_hWnd) : nullptr;
    if (!state || bitmap.GetSafeHandle())
        return FALSE;
    QWidget* top = state->peer->window();
    QImage image(top->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    top->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    QPoint origin = state->peer->mapTo(top, QPoint(0, 0));
    GdiObjectData data;
    data.kind = GdiKind::Bitmap;
    data.image = std::make_shared<QImage>(image.copy(QRect(origin, state->peer->size())));
    return bitmap.Attach(GdiRegister(std::move(data)));
}

std::string EncodeBitmapAsPng(const CBitmap& bitmap)
{
    GdiObjectData data = GdiLookup(bitmap.GetSafeHandle());
    if (data.kind != GdiKind::Bitmap || !data.image)
        return std::string();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!data.image->save(&buffer, "PNG"))
        return std::string();
    return bytes.toStdString();
}

BOOL SaveBitmapAsPng(const CBitmap& bitmap, const CString& path)
{
    GdiObjectData data = GdiLookup(bitmap.GetSafeHandle());
    return data.kind == GdiKind::Bitmap && data.image &&
           data.image->save(QString::fromUtf8(path.GetString()), "PNG");
}

COLORREF GetBitmapPixel(const CBitmap& bitmap, int x, int y)
{
    GdiObjectData data = GdiLookup(bitmap.GetSafeHandle());
    if (data.kind != GdiKind::Bitmap || !data.image || !data.image->valid(x, y))
        return 0xFFFFFFFF;
    return FromQColor(QColor(data.image->pixel(x, y)));
}
