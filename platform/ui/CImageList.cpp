#include "platform/ui/CImageList.h"

#include "platform/ui/CDC.h"

BOOL CImageList::Create(UINT bitmapId, int imageWidth, int, COLORREF mask)
{
    if (imageWidth <= 0 || m_bitmap.GetSafeHandle() || !m_bitmap.LoadBitmap(bitmapId))
        return FALSE;
    m_imageWidth = imageWidth;
    m_mask = mask;
    return TRUE;
}

int CImageList::GetImageCount() const
{
    return m_imageWidth > 0 ? m_bitmap.GetSize().cx / m_imageWidth : 0;
}

BOOL CImageList::Draw(CDC* dc, int image, POINT point, UINT)
{
    if (!dc || image < 0 || image >= GetImageCount())
        return FALSE;
    CDC memory;
    memory.CreateCompatibleDC(dc);
    CBitmap* old = memory.SelectObject(&m_bitmap);
    int height = m_bitmap.GetSize().cy;
    BOOL drawn = dc->TransparentBlt(point.x, point.y, m_imageWidth, height, &memory, image * m_imageWidth, 0,
                                    m_imageWidth, height, m_mask);
    memory.SelectObject(old);
    return drawn;
}
