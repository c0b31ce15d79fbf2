// Pictures of windows and bitmaps: a copy of what a window shows, PNG files,
// single pixels.
#pragma once

#include "platform/core/CString.h"
#include "platform/ui/WinGdi.h"

#include <string>

class CWnd;
class CBitmap;

// Renders the window as it looks now, frame and children included, into a new bitmap.
BOOL GrabWindow(CWnd* wnd, CBitmap& bitmap);
BOOL SaveBitmapAsPng(const CBitmap& bitmap, const CString& path);
// The PNG file bytes of the bitmap; empty on failure.
std::string EncodeBitmapAsPng(const CBitmap& bitmap);
// The PNG file bytes of an icon of size x size pixels with an alpha channel:
// the picture scaled down smoothly, opaque where the mask (of the picture's
// size) is black, transparent where it is white, and partly so between.
std::string EncodeIconAsPng(const CBitmap& picture, const CBitmap& mask, int size);
// The bitmap as runs of colours (PictureRuns.h); empty on failure.
std::string EncodeBitmapAsRuns(const CBitmap& bitmap);
// 0xFFFFFFFF outside the bitmap.
COLORREF GetBitmapPixel(const CBitmap& bitmap, int x, int y);
