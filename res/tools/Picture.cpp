#include "res/tools/Picture.h"

#include "platform/ui/CBrush.h"
#include "platform/ui/CFont.h"
#include "platform/ui/CPen.h"
#include "platform/ui/WindowImage.h"

#include <cstdio>

Picture::Picture(int width, int height) : m_width(width), m_height(height)
{
    m_bitmap.CreateBitmap(width, height);
    m_dc.CreateCompatibleDC(nullptr);
    m_old = m_dc.SelectObject(&m_bitmap);
}

Picture::~Picture()
{
    m_dc.SelectObject(m_old);
}

void Picture::Shape(COLORREF outline, int penWidth, COLORREF fill, const std::function<void(CDC&)>& draw)
{
    CPen pen(penWidth > 0 ? PS_SOLID : PS_NULL, penWidth > 0 ? penWidth : 1, outline);
    CBrush brush(fill);
    CPen* oldPen = m_dc.SelectObject(&pen);
    CBrush* oldBrush = m_dc.SelectObject(&brush);
    draw(m_dc);
    m_dc.SelectObject(oldPen);
    m_dc.SelectObject(oldBrush);
}

void Picture::Text(const char* text, CRect rect, int height, bool bold, COLORREF color, UINT format)
{
    LOGFONT logFont;
    logFont.lfHeight = -height;
    logFont.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    std::snprintf(logFont.lfFaceName, LF_FACESIZE, "%s", "Arial");
    CFont font;
    font.CreateFontIndirect(&logFont);
    CFont* old = m_dc.SelectObject(&font);
    m_dc.SetBkMode(TRANSPARENT);
    m_dc.SetTextColor(color);
    m_dc.DrawText(text, &rect, format | DT_NOPREFIX);
    m_dc.SelectObject(old);
}

std::string Picture::Png()
{
    return EncodeBitmapAsPng(Finished());
}

std::string Picture::IconPng(Picture& mask, int size)
{
    return EncodeIconAsPng(Finished(), mask.Finished(), size);
}

std::string Picture::Runs()
{
    return EncodeBitmapAsRuns(Finished());
}

const CBitmap& Picture::Finished()
{
    m_dc.SelectObject(m_old);
    m_old = nullptr;
    return m_bitmap;
}
