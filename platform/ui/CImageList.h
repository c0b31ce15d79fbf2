// A list of same-sized pictures cut from one bitmap, drawn with a mask colour
// left transparent.
#pragma once

#include "platform/core/Geometry.h"
#include "platform/ui/CBitmap.h"

#include <memory>
#include <vector>

class CDC;

constexpr UINT ILC_MASK = 0x0001;
constexpr UINT ILC_COLOR24 = 0x0018;
constexpr UINT ILD_NORMAL = 0x0000;
constexpr UINT ILD_TRANSPARENT = 0x0001;

class CImageList
{
public:
    // Pictures of width cx cut from a bitmap resource; mask is the transparent colour.
    BOOL Create(UINT bitmapId, int cx, int grow, COLORREF mask);
    // An empty list of cx x cy pictures.
    BOOL Create(int cx, int cy, UINT flags, int initial, int grow);
    BOOL DeleteImageList();
    // Adds the bitmap's pictures (one per cx pixels across); the index of the first, or -1.
    int Add(CBitmap* bitmap, COLORREF mask);
    int GetImageCount() const { return static_cast<int>(m_images.size()); }
    BOOL Draw(CDC* dc, int image, POINT point, UINT style);

private:
    int m_cx = 0;
    int m_cy = 0;
    bool m_created = false;
    COLORREF m_mask = 0;
    bool m_masked = false;
    std::vector<std::unique_ptr<CBitmap>> m_images;
};
