#include "platform/ui/CDC.h"

#include "platform/ui/CBitmap.h"
#include "platform/ui/CBrush.h"
#include "platform/ui/CFont.h"
#include "platform/ui/CPen.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/DeviceContext.h"
#include "platform/ui/GdiHandles.h"
#include "platform/ui/WindowCore.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>

namespace
{
QString ToQString(const CString& text)
{
    return QString::fromUtf8(text.GetString(), text.GetLength());
}

QRect ToQRect(const RECT& r)
{
    return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

// The painter to draw with, or null when the context draws nowhere.
QPainter* Painter(DcState* state)
{
    if (!state)
        return nullptr;
    if (state->painter)
        return state->painter;
    if (state->kind == DcKind::Memory && state->image)
    {
        if (!state->ownPainter)
            state->ownPainter = std::make_unique<QPainter>(state->image.get());
        return state->ownPainter.get();
    }
    return nullptr;
}

// Ends drawing on a memory context's bitmap so its pixels can be read.
void Flush(DcState* state)
{
    if (state)
        state->ownPainter.reset();
}

// The pixels a context shows, for reading.
const QImage* SourcePixels(DcState* state)
{
    if (!state)
        return nullptr;
    if (state->kind == DcKind::Memory)
    {
        Flush(state);
        return state->image.get();
    }
    if (!state->grabbed)
        state->grabbed = std::make_shared<QImage>(GrabClientPixels(state->window));
    return state->grabbed.get();
}

QPen PenOf(HPEN pen)
{
    GdiObjectData data = GdiLookup(reinterpret_cast<HGDIOBJ>(pen));
    if (data.kind != GdiKind::Pen)
        return QPen(Qt::black);
    if (data.penStyle == PS_NULL)
        return QPen(Qt::NoPen);
    QPen result(ToQColor(data.color), data.penWidth);
    result.setStyle(data.penStyle == PS_DOT    ? Qt::DotLine
                    : data.penStyle == PS_DASH ? Qt::DashLine
                                               : Qt::SolidLine);
    result.setJoinStyle(Qt::MiterJoin);
    return result;
}

QBrush BrushOf(HBRUSH brush)
{
    GdiObjectData data = GdiLookup(reinterpret_cast<HGDIOBJ>(brush));
    if (data.kind != GdiKind::Brush || data.brushStyle == BrushStyle::Hollow)
        return QBrush(Qt::NoBrush);
    if (data.brushStyle == BrushStyle::Pattern && data.image)
        return QBrush(*data.image);
    return QBrush(ToQColor(data.color));
}

void FillWithBrush(DcState* state, QPainter* painter, const QRect& rect, HBRUSH brush)
{
    QBrush qbrush = BrushOf(brush);
    if (qbrush.style() == Qt::NoBrush)
        return;
    painter->save();
    painter->setBrushOrigin(state->brushOrigin.x, state->brushOrigin.y);
    painter->fillRect(rect, qbrush);
    painter->restore();
}

// Prepares the painter for a figure drawn with the selected pen and brush.
void SetupFigure(DcState* state, QPainter* painter)
{
    painter->setPen(PenOf(state->pen));
    painter->setBrush(BrushOf(state->brush));
    painter->setBrushOrigin(state->brushOrigin.x, state->brushOrigin.y);
}

// A figure's outline runs through the centres of its edge pixels, right and bottom exclusive.
QRectF FigureRect(const RECT& r)
{
    return QRectF(r.left + 0.5, r.top + 0.5, r.right - r.left - 1, r.bottom - r.top - 1);
}

void EdgeLines(QPainter* painter, const QRect& r, UINT flags, COLORREF topLeft, COLORREF bottomRight)
{
    QColor tl = ToQColor(topLeft);
    QColor br = ToQColor(bottomRight);
    if (flags & BF_LEFT)
        painter->fillRect(QRect(r.left(), r.top(), 1, r.height()), tl);
    if (flags & BF_TOP)
        painter->fillRect(QRect(r.left(), r.top(), r.width(), 1), tl);
    if (flags & BF_RIGHT)
        painter->fillRect(QRect(r.right(), r.top(), 1, r.height()), br);
    if (flags & BF_BOTTOM)
        painter->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), br);
}
} // namespace

CDC::~CDC()
{
    if (m_owned)
        DeleteDC();
}

CDC* CDC::FromHandle(HDC dc)
{
    DcState* state = DcFromHandle(dc);
    return state ? &state->wrapper : nullptr;
}

void CDC::AttachOwned(HDC dc)
{
    m_hDC = dc;
    m_owned = true;
}

BOOL CDC::CreateCompatibleDC(CDC*)
{
    if (m_hDC)
        return FALSE;
    AttachOwned(NewDeviceContext(DcKind::Memory, nullptr, nullptr));
    return TRUE;
}

BOOL CDC::DeleteDC()
{
    if (!m_hDC || !m_owned)
        return FALSE;
    DeleteDeviceContext(m_hDC);
    m_hDC = nullptr;
    m_owned = false;
    return TRUE;
}

CPen* CDC::SelectObject(CPen* pen)
{
    DcState* state = DcFromHandle(m_hDC);
    if (!state || !pen)
        return nullptr;
    HPEN old = state->pen;
    state->pen = *pen;
    return CPen::FromHandle(old);
}

CBrush* CDC::SelectObject(CBrush* brush)
{
    DcState* state = DcFromHandle(m_hDC);
    if (!state || !brush)
        return nullptr;
    HBRUSH old = state->brush;
    state->brush = *brush;
    return CBrush::FromHandle(old);
}

CFont* CDC::SelectObject(CFont* font)
{
    DcState* state = DcFromHandle(m_hDC);
    if (!state || !font)
        return nullptr;
    HFONT old = state->font;
    state->font = *font;
    return CFont::FromHandle(old);
}

CBitmap* CDC::SelectObject(CBitmap* bitmap)
{
    DcState* state = DcFromHandle(m_hDC);
    if (!state || !bitmap || state->kind != DcKind::Memory)
        return nullptr;
    std::shared_ptr<QImage> pixels = GdiBitmapPixels(bitmap->GetSafeHandle());
    if (!pixels)
        return nullptr;
    Flush(state);
    HBITMAP old = state->bitmap;
    state->bitmap = *bitmap;
    state->image = std::move(pixels);
    return CBitmap::FromHandle(old);
}

CGdiObject* CDC::SelectStockObject(int index)
{
    DcState* state = DcFromHandle(m_hDC);
    HGDIOBJ stock = GetStockObject(index);
    GdiObjectData data = GdiLookup(stock);
    if (!state || data.kind == GdiKind::None)
        return nullptr;
    HGDIOBJ old = nullptr;
    if (data.kind == GdiKind::Pen)
        old = reinterpret_cast<HGDIOBJ>(std::exchange(state->pen, reinterpret_cast<HPEN>(stock)));
    else if (data.kind == GdiKind::Brush)
        old = reinterpret_cast<HGDIOBJ>(std::exchange(state->brush, reinterpret_cast<HBRUSH>(stock)));
    else if (data.kind == GdiKind::Font)
        old = reinterpret_cast<HGDIOBJ>(std::exchange(state->font, reinterpret_cast<HFONT>(stock)));
    return CGdiObject::FromHandle(old);
}

COLORREF CDC::SetTextColor(COLORREF color)
{
    DcState* state = DcFromHandle(m_hDC);
    return state ? std::exchange(state->textColor, color) : 0;
}

COLORREF CDC::GetTextColor() const
{
    DcState* state = DcFromHandle(m_hDC);
    return state ? state->textColor : 0;
}

COLORREF CDC::SetBkColor(COLORREF color)
{
    DcState* state = DcFromHandle(m_hDC);
    return state ? std::exchange(state->bkColor, color) : 0;
}

COLORREF CDC::GetBkColor() const
{
    DcState* state = DcFromHandle(m_hDC);
    return state ? state->bkColor : 0;
}

int CDC::SetBkMode(int mode)
{
    DcState* state = DcFromHandle(m_hDC);
    return state ? std::exchange(state->bkMode, mode) : 0;
}

int CDC::GetBkMode() const
{
    DcState* state = DcFromHandle(m_hDC);
    return state ? state->bkMode : 0;
}

CPoint CDC::SetBrushOrg(int x, int y)
{
    DcState* state = DcFromHandle(m_hDC);
    return state ? std::exchange(state->brushOrigin, CPoint(x, y)) : CPoint();
}

void CDC::FillSolidRect(LPCRECT rect, COLORREF color)
{
    DcState* state = DcFromHandle(m_hDC);
    if (!state || !rect)
        return;
    state->bkColor = color;
    if (QPainter* painter = Painter(state))
        painter->fillRect(ToQRect(*rect), ToQColor(color));
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color)
{
    CRect rect(x, y, x + cx, y + cy);
    FillSolidRect(&rect, color);
}

void CDC::FillRect(LPCRECT rect, CBrush* brush)
{
    DcState* state = DcFromHandle(m_hDC);
    QPainter* painter = Painter(state);
    if (painter && rect && brush)
        FillWithBrush(state, painter, ToQRect(*rect), *brush);
}

void CDC::Draw3dRect(LPCRECT rect, COLORREF topLeft, COLORREF bottomRight)
{
    if (!rect)
        return;
    int x = rect->left, y = rect->top, cx = rect->right - rect->left, cy = rect->bottom - rect->top;
    FillSolidRect(x, y, cx - 1, 1, topLeft);
    FillSolidRect(x, y, 1, cy - 1, topLeft);
    FillSolidRect(x + cx - 1, y, 1, cy, bottomRight);
    FillSolidRect(x, y + cy - 1, cx, 1, bottomRight);
}

BOOL CDC::DrawEdge(LPRECT rect, UINT edge, UINT flags)
{
    DcState* state = DcFromHandle(m_hDC);
    if (!state || !rect)
        return FALSE;
    QRect r = ToQRect(*rect);
    if (QPainter* painter = Painter(state))
    {
        // Outer border first, then the inner one a pixel further in.
        if (edge & (BDR_RAISEDOUTER | BDR_SUNKENOUTER))
        {
            bool raised = edge & BDR_RAISEDOUTER;
            EdgeLines(painter, r, flags, GetSysColor(raised ? COLOR_3DLIGHT : COLOR_3DSHADOW),
                      GetSysColor(raised ? COLOR_3DDKSHADOW : COLOR_3DHILIGHT));
        }
        QRect inner = r.adjusted(1, 1, -1, -1);
        if (edge & (BDR_RAISEDINNER | BDR_SUNKENINNER))
        {
            bool raised = edge & BDR_RAISEDINNER;
            EdgeLines(painter, inner, flags, GetSysColor(raised ? COLOR_3DHILIGHT : COLOR_3DDKSHADOW),
                      GetSysColor(raised ? COLOR_3DSHADOW : COLOR_3DLIGHT));
        }
    }
    if (flags & BF_ADJUST)
        *rect = CRect(rect->left + 2, rect->top + 2, rect->right - 2, rect->bottom - 2);
    return TRUE;
}

void CDC::DrawFocusRect(LPCRECT rect)
{
    DcState* state = DcFromHandle(m_hDC);
    QPainter* painter = Painter(state);
    if (!painter || !rect)
        return;
    painter->save();
    painter->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter->setPen(QPen(Qt::white, 1));
    const CRect r(*rect);
    for (int x = r.left; x < r.right; x += 2)
    {
        painter->drawPoint(x, r.top);
        painter->drawPoint(x, r.bottom - 1);
    }
    for (int y = r.top + 2; y < r.bottom - 1; y += 2)
    {
        painter->drawPoint(r.left, y);
        painter->drawPoint(r.right - 1, y);
    }
    painter->restore();
}

BOOL CDC::RoundRect(LPCRECT rect, POINT ellipse)
{
    DcState* state = DcFromHandle(m_hDC);
    QPainter* painter = Painter(state);
    if (!painter || !rect)
        return FALSE;
    painter->save();
    SetupFigure(state, painter);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->drawRoundedRect(FigureRect(*rect), ellipse.x / 2.0, ellipse.y / 2.0);
    painter->restore();
    return TRUE;
}

BOOL CDC::Rectangle(LPCRECT rect)
{
    DcState* state = DcFromHandle(m_hDC);
    QPainter* painter = Painter(state);
    if (!painter || !rect)
        return FALSE;
    painter->save();
    SetupFigure(state, painter);
    painter->drawRect(FigureRect(*rect));
    painter->restore();
    return TRUE;
}

BOOL CDC::Ellipse(LPCRECT rect)
{
    DcState* state = DcFromHandle(m_hDC);
    QPainter* painter = Painter(state);
    if (!painter || !rect)
        return FALSE;
    painter->save();
    SetupFigure(state, painter);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->drawEllipse(FigureRect(*rect));
    painter->restore();
    return TRUE;
}

BOOL CDC::Polygon(const POINT* points, int count)
{
    DcState* state = DcFromHandle(m_hDC);
    QPainter* painter = Painter(state);
    if (!painter || !points || count < 2)
        return FALSE;
    QPolygonF polygon;
    for (int i = 0; i < count; ++i)
        polygon << QPointF(points[i].x + 0.5, points[i].y + 0.5);
    painter->save();
    SetupFigure(state, painter);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->drawPolygon(polygon);
    painter->restore();
    return TRUE;
}

BOOL CDC::Polyline(const POINT* points, int count)
{
    DcState* state = DcFromHandle(m_hDC);
    QPainter* painter = Painter(state);
    if (!painter || !points || count < 2)
        return FALSE;
    QPolygonF line;
    for (int i = 0; i < count; ++i)
        line << QPointF(points[i].x + 0.5, points[i].y + 0.5);
    painter->save();
    painter->setPen(PenOf(state->pen));
    painter->setRenderHint(QPainter::Antialiasing);
    painter->drawPolyline(line);
    painter->restore();
    return TRUE;
}

CPoint CDC::MoveTo(int x, int y)
{
    DcState* state = DcFromHandle(m_hDC);
    return state ? std::exchange(state->position, CPoint(x, y)) : CPoint();
}

BOOL CDC::LineTo(int x, int y)
{
    DcState* state = DcFromHandle(m_hDC);
    if (!state)
        return FALSE;
    if (QPainter* painter = Painter(state))
    {
        painter->save();
        painter->setPen(PenOf(state->pen));
        // The end point itself is not drawn.
        QLineF line(state->position.x + 0.5, state->position.y + 0.5, x + 0.5, y + 0.5);
        if (line.length() > 0)
            line.setLength(line.length() - 1);
        painter->drawLine(line);
        painter->restore();
    }
    state->position = CPoint(x, y);
    return TRUE;
}

int CDC::DrawText(const CString& text, LPRECT rect, UINT format)
{
    DcState* state = DcFromHandle(m_hDC);
    if (!state || !rect)
        return 0;
    QString qtext = ToQString((format & DT_NOPREFIX) ? text : StripPrefix(text));
    QFont font = FontFromHandle(state->font);
    QFontMetrics metrics(font);
    int flags = (format & DT_CENTER)  ? Qt::AlignHCenter
                : (format & DT_RIGHT) ? Qt::AlignRight
                                      : Qt::AlignLeft;
    if (format & DT_SINGLELINE)
    {
        flags |= Qt::TextSingleLine;
        flags |= (format & DT_VCENTER)  ? Qt::AlignVCenter
                 : (format & DT_BOTTOM) ? Qt::AlignBottom
                                        : Qt::AlignTop;
    }
    else
    {
        flags |= Qt::AlignTop;
        if (format & DT_WORDBREAK)
            flags |= Qt::TextWordWrap;
    }
    QRect box = ToQRect(*rect);
    if ((format & DT_END_ELLIPSIS) && (format & DT_SINGLELINE))
        qtext = metrics.elidedText(qtext, Qt::ElideRight, box.width());
    QRect bounds = metrics.boundingRect(box, flags, qtext);
    if (format & DT_CALCRECT)
    {
        rect->right = rect->left + bounds.width();
        rect->bottom = rect->top + bounds.height();
        return bounds.height();
    }
    if (QPainter* painter = Painter(state))
    {
        painter->save();
        if (state->bkMode == OPAQUE)
            painter->fillRect(bounds.intersected(box), ToQColor(state->bkColor));
        painter->setFont(font);
        painter->setPen(ToQColor(state->textColor));
        painter->drawText(box, flags, qtext);
        painter->restore();
    }
    return bounds.height();
}

BOOL CDC::TextOut(int x, int y, const CString& text)
{
    DcState* state = DcFromHandle(m_hDC);
    if (!state)
        return FALSE;
    CSize size = GetTextExtent(text);
    CRect rect(x, y, x + size.cx, y + size.cy);
    DrawText(text, &rect, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
    return TRUE;
}

CSize CDC::GetTextExtent(const CString& text) const
{
    DcState* state = DcFromHandle(m_hDC);
    QFontMetrics metrics(FontFromHandle(state ? state->font : nullptr));
    return CSize(metrics.horizontalAdvance(ToQString(text)), metrics.height());
}

BOOL CDC::GetTextMetrics(TEXTMETRIC* metrics) const
{
    if (!metrics)
        return FALSE;
    DcState* state = DcFromHandle(m_hDC);
    QFontMetrics measures(FontFromHandle(state ? state->font : nullptr));
    metrics->tmHeight = measures.height();
    metrics->tmAscent = measures.ascent();
    metrics->tmDescent = measures.descent();
    return TRUE;
}

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY, DWORD)
{
    return StretchBlt(x, y, width, height, source, sourceX, sourceY, width, height, SRCCOPY);
}

BOOL CDC::StretchBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY,
                     int sourceWidth, int sourceHeight, DWORD)
{
    DcState* state = DcFromHandle(m_hDC);
    const QImage* pixels = source ? SourcePixels(DcFromHandle(source->m_hDC)) : nullptr;
    QPainter* painter = Painter(state);
    if (!painter || !pixels)
        return FALSE;
    QRect part(sourceX, sourceY, sourceWidth, sourceHeight);
    if (width == sourceWidth && height == sourceHeight)
        DrawPicture(painter, QPoint(x, y), *pixels, part);
    else
        painter->drawImage(QRect(x, y, width, height), *pixels, part);
    return TRUE;
}

BOOL CDC::TransparentBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY,
                         int sourceWidth, int sourceHeight, UINT transparent)
{
    DcState* state = DcFromHandle(m_hDC);
    const QImage* pixels = source ? SourcePixels(DcFromHandle(source->m_hDC)) : nullptr;
    QPainter* painter = Painter(state);
    if (!painter || !pixels)
        return FALSE;
    QImage part =
        pixels->copy(sourceX, sourceY, sourceWidth, sourceHeight).convertToFormat(QImage::Format_ARGB32);
    QRgb key = ToQColor(transparent).rgb() & 0xFFFFFF;
    for (int row = 0; row < part.height(); ++row)
    {
        auto* line = reinterpret_cast<QRgb*>(part.scanLine(row));
        for (int column = 0; column < part.width(); ++column)
            if ((line[column] & 0xFFFFFF) == key)
                line[column] = 0;
    }
    painter->drawImage(QRect(x, y, width, height), part);
    return TRUE;
}

COLORREF CDC::GetPixel(int x, int y) const
{
    const QImage* pixels = SourcePixels(DcFromHandle(m_hDC));
    if (!pixels || !pixels->valid(x, y))
        return 0xFFFFFFFF;
    return FromQColor(QColor(pixels->pixel(x, y)));
}

COLORREF CDC::SetPixel(int x, int y, COLORREF color)
{
    DcState* state = DcFromHandle(m_hDC);
    if (QPainter* painter = Painter(state))
        painter->fillRect(QRect(x, y, 1, 1), ToQColor(color));
    return color;
}

int CDC::SaveDC()
{
    DcState* state = DcFromHandle(m_hDC);
    if (!state)
        return 0;
    state->saved.push_back({state->textColor, state->bkColor, state->bkMode, state->pen, state->brush,
                            state->font, state->brushOrigin});
    return static_cast<int>(state->saved.size());
}

BOOL CDC::RestoreDC(int savedDC)
{
    DcState* state = DcFromHandle(m_hDC);
    if (!state || state->saved.empty())
        return FALSE;
    size_t index = savedDC < 0 ? state->saved.size() - 1 : static_cast<size_t>(savedDC - 1);
    if (index >= state->saved.size())
        return FALSE;
    const DcSaved saved = state->saved[index];
    state->saved.resize(index);
    state->textColor = saved.textColor;
    state->bkColor = saved.bkColor;
    state->bkMode = saved.bkMode;
    state->pen = saved.pen;
    state->brush = saved.brush;
    state->font = saved.font;
    state->brushOrigin = saved.brushOrigin;
    return TRUE;
}

CPaintDC::CPaintDC(CWnd* wnd)
{
    WindowState* window = wnd ? FindWindowState(wnd->m_hWnd) : nullptr;
    AttachOwned(
        NewDeviceContext(DcKind::Paint, window ? window->hwnd : nullptr, window ? window->painter : nullptr));
    if (window)
        DcFromHandle(m_hDC)->font = window->font;
}

CPaintDC::~CPaintDC() = default;

CClientDC::CClientDC(CWnd* wnd)
{
    WindowState* window = wnd ? FindWindowState(wnd->m_hWnd) : nullptr;
    AttachOwned(NewDeviceContext(DcKind::Client, window ? window->hwnd : nullptr, nullptr));
    if (window)
        DcFromHandle(m_hDC)->font = window->font;
}

CClientDC::~CClientDC() = default;
