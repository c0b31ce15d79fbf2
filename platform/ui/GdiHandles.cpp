#include "platform/ui/GdiHandles.h"

#include "platform/ui/CBitmap.h"
#include "platform/ui/CBrush.h"
#include "platform/ui/CFont.h"
#include "platform/ui/CPen.h"
#include "platform/ui/ResourcePicture.h"

#include <QImage>

#include <cstdio>
#include <mutex>
#include <unordered_map>

namespace
{
struct Entry
{
    GdiObjectData data;
    std::unique_ptr<CGdiObject> wrapper;
    bool stock = false;
};

std::mutex g_mutex;
std::unordered_map<uintptr_t, Entry>& Table()
{
    static auto* table = new std::unordered_map<uintptr_t, Entry>();
    return *table;
}
uintptr_t g_nextHandle = 0x10000;

std::unique_ptr<CGdiObject> MakeWrapper(GdiKind kind)
{
    switch (kind)
    {
    case GdiKind::Brush:
        return std::make_unique<CBrush>();
    case GdiKind::Pen:
        return std::make_unique<CPen>();
    case GdiKind::Font:
        return std::make_unique<CFont>();
    case GdiKind::Bitmap:
        return std::make_unique<CBitmap>();
    case GdiKind::None:
        break;
    }
    return std::make_unique<CGdiObject>();
}

HGDIOBJ RegisterLocked(GdiObjectData data, bool stock)
{
    uintptr_t handle = g_nextHandle++;
    Entry& entry = Table()[handle];
    entry.data = std::move(data);
    entry.stock = stock;
    return reinterpret_cast<HGDIOBJ>(handle);
}

GdiObjectData StockData(int index)
{
    GdiObjectData data;
    switch (index)
    {
    case WHITE_BRUSH:
    case LTGRAY_BRUSH:
    case GRAY_BRUSH:
    case BLACK_BRUSH:
    case NULL_BRUSH:
    {
        static const COLORREF colors[] = {
            RGB(255, 255, 255), RGB(192, 192, 192), RGB(128, 128, 128), 0, RGB(0, 0, 0), 0};
        data.kind = GdiKind::Brush;
        data.color = colors[index];
        data.brushStyle = index == NULL_BRUSH ? BrushStyle::Hollow : BrushStyle::Solid;
        break;
    }
    case WHITE_PEN:
    case BLACK_PEN:
    case NULL_PEN:
        data.kind = GdiKind::Pen;
        data.color = index == WHITE_PEN ? RGB(255, 255, 255) : RGB(0, 0, 0);
        data.penStyle = index == NULL_PEN ? PS_NULL : PS_SOLID;
        break;
    case DEFAULT_GUI_FONT:
        data.kind = GdiKind::Font;
        data.font.lfHeight = -11;
        data.font.lfWeight = FW_NORMAL;
        std::snprintf(data.font.lfFaceName, LF_FACESIZE, "%s", "Arial");
        break;
    default:
        break;
    }
    return data;
}

// The data of a live bitmap handle, or null; the caller holds g_mutex.
GdiObjectData* BitmapLocked(HGDIOBJ handle)
{
    auto it = Table().find(reinterpret_cast<uintptr_t>(handle));
    return it == Table().end() || it->second.data.kind != GdiKind::Bitmap ? nullptr : &it->second.data;
}
} // namespace

HGDIOBJ GdiRegister(GdiObjectData data)
{
    std::lock_guard lock(g_mutex);
    return RegisterLocked(std::move(data), false);
}

GdiObjectData GdiLookup(HGDIOBJ handle)
{
    std::lock_guard lock(g_mutex);
    auto it = Table().find(reinterpret_cast<uintptr_t>(handle));
    return it == Table().end() ? GdiObjectData() : it->second.data;
}

std::shared_ptr<QImage> GdiBitmapPixels(HGDIOBJ handle)
{
    std::shared_ptr<ResourcePicture> picture;
    {
        std::lock_guard lock(g_mutex);
        GdiObjectData* data = BitmapLocked(handle);
        if (!data)
            return nullptr;
        if (data->image || !data->picture)
            return data->image;
        picture = data->picture;
    }
    // Decoded outside the table's lock: the picture keeps its own.
    QImage pixels = picture->Pixels();
    if (pixels.isNull())
        return nullptr;
    std::lock_guard lock(g_mutex);
    GdiObjectData* data = BitmapLocked(handle);
    if (!data)
        return nullptr;
    if (!data->image)
        data->image = std::make_shared<QImage>(pixels);
    return data->image;
}

bool GdiBitmapSize(HGDIOBJ handle, int& width, int& height)
{
    std::lock_guard lock(g_mutex);
    const GdiObjectData* data = BitmapLocked(handle);
    if (!data)
        return false;
    if (data->image)
    {
        width = data->image->width();
        height = data->image->height();
        return true;
    }
    if (!data->picture)
        return false;
    width = data->picture->Width();
    height = data->picture->Height();
    return true;
}

bool GdiUnregister(HGDIOBJ handle)
{
    std::unique_ptr<CGdiObject> wrapper;
    {
        std::lock_guard lock(g_mutex);
        auto it = Table().find(reinterpret_cast<uintptr_t>(handle));
        if (it == Table().end() || it->second.stock)
            return false;
        wrapper = std::move(it->second.wrapper);
        Table().erase(it);
    }
    if (wrapper)
        wrapper->m_hObject = nullptr;
    return true;
}

CGdiObject* GdiWrapper(HGDIOBJ handle)
{
    std::lock_guard lock(g_mutex);
    auto it = Table().find(reinterpret_cast<uintptr_t>(handle));
    if (it == Table().end())
        return nullptr;
    if (!it->second.wrapper)
    {
        it->second.wrapper = MakeWrapper(it->second.data.kind);
        it->second.wrapper->m_hObject = handle;
    }
    return it->second.wrapper.get();
}

HGDIOBJ GetStockObject(int index)
{
    static std::unordered_map<int, HGDIOBJ>* stock = new std::unordered_map<int, HGDIOBJ>();
    std::lock_guard lock(g_mutex);
    auto it = stock->find(index);
    if (it != stock->end())
        return it->second;
    GdiObjectData data = StockData(index);
    if (data.kind == GdiKind::None)
        return nullptr;
    HGDIOBJ handle = RegisterLocked(std::move(data), true);
    (*stock)[index] = handle;
    return handle;
}

HBRUSH GetSysColorBrush(int index)
{
    static std::unordered_map<int, HGDIOBJ>* brushes = new std::unordered_map<int, HGDIOBJ>();
    std::lock_guard lock(g_mutex);
    auto it = brushes->find(index);
    if (it != brushes->end())
        return reinterpret_cast<HBRUSH>(it->second);
    GdiObjectData data;
    data.kind = GdiKind::Brush;
    data.color = GetSysColor(index);
    HGDIOBJ handle = RegisterLocked(std::move(data), true);
    (*brushes)[index] = handle;
    return reinterpret_cast<HBRUSH>(handle);
}

BOOL DeleteObject(HGDIOBJ object)
{
    return GdiUnregister(object) ? TRUE : FALSE;
}

COLORREF GetSysColor(int index)
{
    switch (index)
    {
    case COLOR_WINDOW:
    case COLOR_3DHILIGHT:
    case COLOR_HIGHLIGHTTEXT:
        return RGB(255, 255, 255);
    case COLOR_WINDOWTEXT:
    case COLOR_BTNTEXT:
        return RGB(0, 0, 0);
    case COLOR_3DFACE:
        return RGB(240, 240, 240);
    case COLOR_3DSHADOW:
        return RGB(160, 160, 160);
    case COLOR_GRAYTEXT:
        return RGB(109, 109, 109);
    case COLOR_3DDKSHADOW:
        return RGB(105, 105, 105);
    case COLOR_3DLIGHT:
        return RGB(227, 227, 227);
    case COLOR_HIGHLIGHT:
        return RGB(0, 120, 215);
    default:
        return RGB(0, 0, 0);
    }
}
