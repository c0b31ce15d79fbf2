// A drawing surface of a given size on a new bitmap, for the program that
// draws the embedded pictures.
#pragma once

#include "platform/core/Geometry.h"
#include "platform/ui/CBitmap.h"
#include "platform/ui/CDC.h"

#include <functional>
#include <string>

class Picture
{
public:
    Picture(int width, int height);
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    CDC& Dc() { return m_dc; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    void Fill(int x, int y, int cx, int cy, COLORREF color) { m_dc.FillSolidRect(x, y, cx, cy, color); }
    // Draws with a pen of the outline colour (none for penWidth 0) and a brush of the fill colour.
    void Shape(COLORREF outline, int penWidth, COLORREF fill, const std::function<void(CDC&)>& draw);
    void Text(const char* text, CRect rect, int height, bool bold, COLORREF color, UINT format);
    // The PNG file bytes of what is drawn; ends the drawing.
    std::string Png();
    // An icon of size x size pixels with an alpha channel from what is drawn,
    // shaped by the mask (PNG file bytes, WindowImage.h); ends the drawing.
    std::string IconPng(Picture& mask, int size);
    // What is drawn as runs of colours (platform/ui/PictureRuns.h); ends the drawing.
    std::string Runs();

private:
    // Ends the drawing: the bitmap leaves the device context.
    const CBitmap& Finished();

    int m_width;
    int m_height;
    CBitmap m_bitmap;
    CDC m_dc;
    CBitmap* m_old = nullptr;
};
