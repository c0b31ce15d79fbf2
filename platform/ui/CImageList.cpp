/*
 * Keeps each picture as its own CBitmap, cut from a horizontal strip by Add. Draw copies one
 * picture to a device context. When the list is masked, Draw leaves the mask colour transparent.
 */
#include "platform/ui/CImageList.h"

#include "platform/ui/CDC.h"

BOOL CImageList::Create(UINT bitmapId, int cx, int, COLORREF mask)
{
    CBitmap bitmap;
    if (!bitmap.LoadBitmap(bitmapId))
        return FALSE;
    m_cx = cx;
    // The height of every picture is the strip's height.
    m_cy = bitmap.GetSize().cy;
    m_created = true;
    return Add(&bitmap, mask) >= 0;
}

BOOL CImageList::Create(int cx, int cy, UINT flags, int, int)
{
    m_cx = cx;
    m_cy = cy;
    m_masked = flags & ILC_MASK;
    m_created = true;
    m_images.clear();
    return TRUE;
}

BOOL CImageList::DeleteImageList()
{
    BOOL was = m_created;
    m_created = false;
    m_images.clear();
    return was;
}

int CImageList::Add(CBitmap* bitmap, COLORREF mask)
{
    if (!m_created || !bitmap || m_cx <= 0)
        return -1;
    CSize size = bitmap->GetSize();
    // Whole pictures only. A strip 70 pixels wide with cx 16 gives 4 pictures, and its last 6
    // columns are dropped.
    int count = size.cx / m_cx;
    if (count <= 0)
        return -1;
    // Each Add turns masking on and replaces the mask colour for every picture already in the
    // list.
    m_mask = mask;
    m_masked = true;
    int first = GetImageCount();
    CDC source, target;
    source.CreateCompatibleDC(nullptr);
    target.CreateCompatibleDC(nullptr);
    CBitmap* oldSource = source.SelectObject(bitmap);
    for (int i = 0; i < count; ++i)
    {
        auto image = std::make_unique<CBitmap>();
        image->CreateBitmap(m_cx, m_cy);
        CBitmap* oldTarget = target.SelectObject(image.get());
        target.BitBlt(0, 0, m_cx, m_cy, &source, i * m_cx, 0, SRCCOPY);
        // The picture is deselected before it is stored, so no picture stays selected into the
        // work DC.
        target.SelectObject(oldTarget);
        m_images.push_back(std::move(image));
    }
    source.SelectObject(oldSource);
    return first;
}

BOOL CImageList::Draw(CDC* dc, int image, POINT point, UINT)
{
    // An index outside the list draws nothing and returns FALSE.
    if (!dc || image < 0 || image >= GetImageCount())
        return FALSE;
    CDC source;
    source.CreateCompatibleDC(dc);
    CBitmap* old = source.SelectObject(m_images[static_cast<size_t>(image)].get());
    if (m_masked)
        dc->TransparentBlt(point.x, point.y, m_cx, m_cy, &source, 0, 0, m_cx, m_cy, m_mask);
    else
        dc->BitBlt(point.x, point.y, m_cx, m_cy, &source, 0, 0, SRCCOPY);
    source.SelectObject(old);
    return TRUE;
}
