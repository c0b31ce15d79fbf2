// Inside the window layer: the table behind drawing-object handles. Qt types
// appear only as forward declarations.
#pragma once

#include "platform/ui/WinGdi.h"

#include <memory>

class QImage;
class CGdiObject;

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
};

// Registers an object and returns its new handle.
HGDIOBJ GdiRegister(GdiObjectData data);
// The object's data (sharing a bitmap's pixels); kind None when the handle is
// unknown or deleted.
GdiObjectData GdiLookup(HGDIOBJ handle);
// Deletes the object; stock objects stay.
bool GdiUnregister(HGDIOBJ handle);
// The non-owning wrapper object of a handle, kept while the handle lives.
CGdiObject* GdiWrapper(HGDIOBJ handle);
