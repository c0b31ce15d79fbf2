// A brush: solid, or a pattern tiled from a bitmap from the drawing origin.
#pragma once

#include "platform/ui/CGdiObject.h"

class CBitmap;

class CBrush : public CGdiObject
{
public:
    CBrush() = default;
    explicit CBrush(COLORREF color) { CreateSolidBrush(color); }
    BOOL CreateSolidBrush(COLORREF color);
    // The pattern is a copy of the bitmap's pixels as they are now.
    BOOL CreatePatternBrush(CBitmap* bitmap);
    operator HBRUSH() const { return reinterpret_cast<HBRUSH>(m_hObject); }
    static CBrush* FromHandle(HBRUSH brush);
};
