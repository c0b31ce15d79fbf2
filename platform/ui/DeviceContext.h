// Inside the window layer: the state behind a device-context handle, and the
// conversions between our drawing values and Qt's. Qt types appear only as
// forward declarations.
#pragma once

#include "platform/ui/CDC.h"

#include <memory>
#include <vector>

class QColor;
class QFont;
class QString;
class QImage;
class QPainter;
class QPoint;
class QRect;

enum class DcKind
{
    Memory,
    Paint,
    Client,
};

struct DcSaved
{
    COLORREF textColor;
    COLORREF bkColor;
    int bkMode;
    HPEN pen;
    HBRUSH brush;
    HFONT font;
    CPoint brushOrigin;
};

struct DcState
{
    DcKind kind = DcKind::Memory;
    QPainter* painter = nullptr; // a window's painter while it paints
    std::unique_ptr<QPainter> ownPainter;
    HBITMAP bitmap = nullptr;
    std::shared_ptr<QImage> image;   // a memory context's selected bitmap
    std::shared_ptr<QImage> grabbed; // a client context's pixels, taken at the first read
    HWND window = nullptr;
    COLORREF textColor = 0;
    COLORREF bkColor = 0xFFFFFF;
    int bkMode = 2; // OPAQUE
    HPEN pen = nullptr;
    HBRUSH brush = nullptr;
    HFONT font = nullptr;
    CPoint position;
    CPoint brushOrigin;
    std::vector<DcSaved> saved;
    CDC wrapper; // the object FromHandle gives for this context
};

HDC NewDeviceContext(DcKind kind, HWND window, QPainter* painter);
// Draws a part of a picture at its own size. A large picture goes in bands of
// rows: in one piece the painter would start a pool of threads to share the copy,
// which costs far more than copying a window-sized picture.
void DrawPicture(QPainter* painter, const QPoint& at, const QImage& picture, const QRect& part);
void DeleteDeviceContext(HDC dc);
DcState* DcFromHandle(HDC dc);

QColor ToQColor(COLORREF color);
COLORREF FromQColor(const QColor& color);
QFont FontFromHandle(HFONT font);
QFont FontFromLogFont(const LOGFONT& logFont);
// Adds the glyph fonts of the user-interface language after the font's family (UiLocale.h).
void AddGlyphFallbacks(QFont& font);
// The family of the font that draws the first character of the text in the font (UiLocale.h).
QString FamilyOfFirstGlyph(const QFont& font, const QString& text);
// Drawing text without the system's mnemonic marks: "&&" is one "&", a lone "&" is dropped.
CString StripPrefix(const CString& text);
