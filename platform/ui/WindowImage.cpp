#include "platform/ui/WindowImage.h"

#include "platform/ui/CBitmap.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/DeviceContext.h"
#include "platform/ui/GdiHandles.h"
#include "platform/ui/PictureRuns.h"
#include "platform/ui/WindowCore.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QWidget>

#include <unordered_map>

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

namespace
{
// The same pixels with a colour table when they use at most 256 colours, which
// makes the PNG file a third as large to inflate; otherwise the image itself.
QImage WithColourTable(const QImage& picture)
{
    QImage image = picture.convertToFormat(QImage::Format_RGB32);
    QList<QRgb> table;
    std::unordered_map<QRgb, uchar> index;
    QImage indexed(image.size(), QImage::Format_Indexed8);
    for (int y = 0; y < image.height(); ++y)
    {
        const QRgb* from = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        uchar* to = indexed.scanLine(y);
        for (int x = 0; x < image.width(); ++x)
        {
            QRgb colour = from[x] | 0xFF000000u;
            auto [it, added] = index.try_emplace(colour, static_cast<uchar>(table.size()));
            if (added && table.size() == 256)
                return image;
            if (added)
                table.push_back(colour);
            to[x] = it->second;
        }
    }
    indexed.setColorTable(table);
    return indexed;
}
} // namespace

std::string EncodeBitmapAsPng(const CBitmap& bitmap)
{
    std::shared_ptr<QImage> image = GdiBitmapPixels(bitmap.GetSafeHandle());
    if (!image)
        return std::string();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!WithColourTable(*image).save(&buffer, "PNG"))
        return std::string();
    return bytes.toStdString();
}

std::string EncodeIconAsPng(const CBitmap& picture, const CBitmap& mask, int size)
{
    std::shared_ptr<QImage> colours = GdiBitmapPixels(picture.GetSafeHandle());
    std::shared_ptr<QImage> shape = GdiBitmapPixels(mask.GetSafeHandle());
    if (!colours || !shape || size <= 0)
        return std::string();
    QImage icon = colours->convertToFormat(QImage::Format_ARGB32)
                      .scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage alpha = shape->convertToFormat(QImage::Format_Grayscale8)
                       .scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    for (int y = 0; y < size; ++y)
    {
        auto* line = reinterpret_cast<QRgb*>(icon.scanLine(y));
        const uchar* grey = alpha.constScanLine(y);
        for (int x = 0; x < size; ++x)
            line[x] = qRgba(qRed(line[x]), qGreen(line[x]), qBlue(line[x]), 255 - grey[x]);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    return icon.save(&buffer, "PNG") ? bytes.toStdString() : std::string();
}

std::string EncodeBitmapAsRuns(const CBitmap& bitmap)
{
    std::shared_ptr<QImage> image = GdiBitmapPixels(bitmap.GetSafeHandle());
    return image ? EncodePictureRuns(*image) : std::string();
}

BOOL SaveBitmapAsPng(const CBitmap& bitmap, const CString& path)
{
    std::shared_ptr<QImage> image = GdiBitmapPixels(bitmap.GetSafeHandle());
    return image && image->save(QString::fromUtf8(path.GetString()), "PNG");
}

COLORREF GetBitmapPixel(const CBitmap& bitmap, int x, int y)
{
    std::shared_ptr<QImage> image = GdiBitmapPixels(bitmap.GetSafeHandle());
    if (!image || !image->valid(x, y))
        return 0xFFFFFFFF;
    return FromQColor(QColor(image->pixel(x, y)));
}
