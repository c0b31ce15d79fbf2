#include "platform/ui/DeviceContext.h"

#include "platform/ui/GdiHandles.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <unordered_set>

namespace
{
std::unordered_set<DcState*>& LiveContexts()
{
    static auto* live = new std::unordered_set<DcState*>();
    return *live;
}
} // namespace

HDC NewDeviceContext(DcKind kind, HWND window, QPainter* painter)
{
    auto* state = new DcState();
    state->kind = kind;
    state->window = window;
    state->painter = painter;
    state->pen = reinterpret_cast<HPEN>(GetStockObject(BLACK_PEN));
    state->brush = reinterpret_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    state->font = reinterpret_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    HDC dc = reinterpret_cast<HDC>(state);
    state->wrapper.m_hDC = dc;
    LiveContexts().insert(state);
    return dc;
}

void DrawPicture(QPainter* painter, const QPoint& at, const QImage& picture, const QRect& part)
{
    constexpr int kBandPixels = 16384;
    int band = std::max(1, kBandPixels / std::max(1, part.width()));
    for (int row = 0; row < part.height(); row += band)
        painter->drawImage(
            at + QPoint(0, row), picture,
            QRect(part.x(), part.y() + row, part.width(), std::min(band, part.height() - row)));
}

void DeleteDeviceContext(HDC dc)
{
    DcState* state = DcFromHandle(dc);
    if (!state)
        return;
    LiveContexts().erase(state);
    state->wrapper.m_hDC = nullptr;
    delete state;
}

DcState* DcFromHandle(HDC dc)
{
    auto* state = reinterpret_cast<DcState*>(dc);
    return state && LiveContexts().count(state) ? state : nullptr;
}

QColor ToQColor(COLORREF color)
{
    return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

COLORREF FromQColor(const QColor& color)
{
    return RGB(color.red(), color.green(), color.blue());
}

QFont FontFromLogFont(const LOGFONT& logFont)
{
    QFont font(QString::fromUtf8(logFont.lfFaceName[0] ? logFont.lfFaceName : "Arial"));
    // A negative height is the character height; a positive one the cell height,
    // of which the character takes about four fifths.
    int pixels = logFont.lfHeight < 0 ? -logFont.lfHeight : logFont.lfHeight * 4 / 5;
    font.setPixelSize(pixels > 0 ? pixels : 13);
    font.setBold(logFont.lfWeight >= FW_BOLD);
    font.setItalic(logFont.lfItalic != 0);
    font.setUnderline(logFont.lfUnderline != 0);
    font.setStrikeOut(logFont.lfStrikeOut != 0);
    font.setHintingPreference(QFont::PreferFullHinting);
    AddGlyphFallbacks(font);
    return font;
}

QFont FontFromHandle(HFONT font)
{
    GdiObjectData data = GdiLookup(reinterpret_cast<HGDIOBJ>(font));
    if (data.kind == GdiKind::Font)
        return FontFromLogFont(data.font);
    LOGFONT fallback;
    fallback.lfHeight = -13;
    return FontFromLogFont(fallback);
}

CString StripPrefix(const CString& text)
{
    std::string out;
    const std::string& in = text.str();
    for (size_t i = 0; i < in.size(); ++i)
    {
        if (in[i] == '&')
        {
            if (i + 1 < in.size() && in[i + 1] == '&')
                out += '&', ++i;
            continue;
        }
        out += in[i];
    }
    return CString(out);
}
