// Inside the window layer: the table behind drawing-object handles. Qt types
// appear only as forward declarations.
#pragma once

#include "platform/ui/WinGdi.h"

#include <memory>

class QImage;
class CGdiObject;
class ResourcePicture;

enum class GdiKind
{
    None,
    Brush,
    Pen,
    Font,
    Bitmap,
};

enum class BrushStyle
{
    Solid,
    Hollow,
    Pattern,
};

struct GdiObjectData
{
    GdiKind kind = GdiKind::None;
    COLORREF color = 0; // brush and pen
    BrushStyle brushStyle = BrushStyle::Solid;
    int penStyle = PS_SOLID;
    int penWidth = 1;
    LOGFONT font;
    std::shared_ptr<QImage> image; // a bitmap, or a pattern brush's tile
    // A bitmap loaded from a resource: the picture it shares with the other
    // handles of the resource, which gives its size and, when first needed, its pixels.
    std::shared_ptr<ResourcePicture> picture;
};

// Registers an object and returns its new handle.
HGDIOBJ GdiRegister(GdiObjectData data);
// The object's data (sharing a bitmap's pixels); kind None when the handle is
// unknown or deleted.
GdiObjectData GdiLookup(HGDIOBJ handle);
// A bitmap's pixels, or null when the handle is no bitmap. A loaded bitmap's
// pixels come from its resource's picture at the first call (shared with the
// other handles until one of them is drawn on).
std::shared_ptr<QImage> GdiBitmapPixels(HGDIOBJ handle);
// A bitmap's size without decoding its pixels; false when the handle is no bitmap.
bool GdiBitmapSize(HGDIOBJ handle, int& width, int& height);
// Deletes the object; stock objects stay.
bool GdiUnregister(HGDIOBJ handle);
// The non-owning wrapper object of a handle, kept while the handle lives.
CGdiObject* GdiWrapper(HGDIOBJ handle);
