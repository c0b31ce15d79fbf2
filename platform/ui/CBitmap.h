// A bitmap: loaded from the program's resources by id, or made empty to be
// drawn on through a memory device context.
#pragma once

#include "platform/core/Geometry.h"
#include "platform/ui/CGdiObject.h"

class CDC;

class CBitmap : public CGdiObject
{
public:
    // FALSE (and the object stays empty) when no bitmap has the id.
    BOOL LoadBitmap(UINT resourceId);
    BOOL CreateCompatibleBitmap(CDC* dc, int width, int height);
    // A white bitmap of the size.
    BOOL CreateBitmap(int width, int height);
    int GetBitmap(BITMAP* info) const;
    CSize GetSize() const;
    operator HBITMAP() const { return reinterpret_cast<HBITMAP>(m_hObject); }
    static CBitmap* FromHandle(HBITMAP bitmap);
};
