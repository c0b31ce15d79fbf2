/*
 * Creates pens as registered GDI objects and finds the wrapper for a pen handle.
 */
#include "platform/ui/CPen.h"

#include "platform/ui/GdiHandles.h"

BOOL CPen::CreatePen(int style, int width, COLORREF color)
{
    GdiObjectData data;
    data.kind = GdiKind::Pen;
    data.penStyle = style;
    // A width of 0 or less becomes 1 pixel.
    data.penWidth = width < 1 ? 1 : width;
    data.color = color;
    // The new handle is attached to this object; the result is Attach's.
    return Attach(GdiRegister(std::move(data)));
}

CPen* CPen::FromHandle(HPEN pen)
{
    // Maps the handle back to the CPen that wraps it through the GDI handle table.
    return static_cast<CPen*>(GdiWrapper(reinterpret_cast<HGDIOBJ>(pen)));
}
