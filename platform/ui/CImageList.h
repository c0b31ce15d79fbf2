// A row of equally wide images cut from one bitmap, drawn with one colour
// left transparent.
#pragma once

#include "platform/core/Geometry.h"
#include "platform/ui/CBitmap.h"

class CDC;

class CImageList
{
public:
    // The bitmap resource cut into images imageWidth wide; pixels of the mask
    // colour are not drawn. FALSE when the resource does not exist.
    BOOL Create(UINT bitmapId, int imageWidth, int grow, COLORREF mask);
    int GetImageCount() const;
    BOOL Draw(CDC* dc, int image, POINT point, UINT style);

private:
    CBitmap m_bitmap;
    int m_imageWidth = 0;
    COLORREF m_mask = 0;
};
