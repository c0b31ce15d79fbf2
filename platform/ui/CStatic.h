// A static control: text (left, centred or right, word-wrapped), or a bitmap
// (at the top-left corner, or centred with SS_CENTERIMAGE). Before painting
// it asks its parent for colours with WM_CTLCOLORSTATIC; with SS_NOTIFY a
// click sends STN_CLICKED.
#pragma once

#include "platform/ui/CWnd.h"

class CStatic : public CWnd
{
public:
    BOOL Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id = 0xFFFF);
    // Shows the bitmap (the caller keeps it); returns the previous one.
    HBITMAP SetBitmap(HBITMAP bitmap);
    HBITMAP GetBitmap() const;
};
