// A device context: drawing on a window while it paints, on a bitmap selected
// into a memory context, or reading what a window shows (a client context).
#pragma once

#include "platform/core/CString.h"
#include "platform/core/Geometry.h"
#include "platform/ui/WinGdi.h"
#include "platform/ui/WinUser.h"

class CWnd;
class CGdiObject;
class CPen;
class CBrush;
class CFont;
class CBitmap;

class CDC
{
public:
    CDC() = default;
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    HDC m_hDC = nullptr;
    operator HDC() const { return m_hDC; }
    HDC GetSafeHdc() const { return m_hDC; }
    // The object of a context handed over in a message (WM_DRAWITEM, WM_CTLCOLOR*).
    static CDC* FromHandle(HDC dc);

    // A memory context; select a bitmap into it to draw on the bitmap.
    BOOL CreateCompatibleDC(CDC* dc);
    BOOL DeleteDC();

    CPen* SelectObject(CPen* pen);
    CBrush* SelectObject(CBrush* brush);
    CFont* SelectObject(CFont* font);
    CBitmap* SelectObject(CBitmap* bitmap);
    CGdiObject* SelectStockObject(int index);

    COLORREF SetTextColor(COLORREF color);
    COLORREF GetTextColor() const;
    COLORREF SetBkColor(COLORREF color);
    COLORREF GetBkColor() const;
    int SetBkMode(int mode);
    int GetBkMode() const;
    CPoint SetBrushOrg(int x, int y);

    // Fills with the colour; like the system call it also sets the background colour.
    void FillSolidRect(LPCRECT rect, COLORREF color);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF color);
    void FillRect(LPCRECT rect, CBrush* brush);
    void Draw3dRect(LPCRECT rect, COLORREF topLeft, COLORREF bottomRight);
    BOOL DrawEdge(LPRECT rect, UINT edge, UINT flags);
    // DFC_SCROLL with DFCS_SCROLLCOMBOBOX: a drop button, with DFCS_PUSHED,
    // DFCS_FLAT or DFCS_INACTIVE (grey arrow).
    BOOL DrawFrameControl(LPRECT rect, UINT type, UINT state);
    // A dotted rectangle that inverts what lies under it.
    void DrawFocusRect(LPCRECT rect);
    // With the selected pen and brush; the corners are elliptic arcs of the point's diameters.
    BOOL RoundRect(LPCRECT rect, POINT ellipse);
    BOOL Rectangle(LPCRECT rect);
    BOOL Ellipse(LPCRECT rect);
    BOOL Polygon(const POINT* points, int count);
    // Connected lines through the points, with the selected pen.
    BOOL Polyline(const POINT* points, int count);
    CPoint MoveTo(int x, int y);
    BOOL LineTo(int x, int y);

    // DT_SINGLELINE with DT_LEFT/DT_CENTER/DT_RIGHT and DT_VCENTER/DT_BOTTOM,
    // DT_WORDBREAK, DT_NOPREFIX, DT_END_ELLIPSIS, DT_CALCRECT. Returns the text height.
    int DrawText(const CString& text, LPRECT rect, UINT format);
    BOOL TextOut(int x, int y, const CString& text);
    CSize GetTextExtent(const CString& text) const;
    // The measures of the selected font.
    BOOL GetTextMetrics(TEXTMETRIC* metrics) const;

    BOOL BitBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY, DWORD rop);
    BOOL StretchBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY,
                    int sourceWidth, int sourceHeight, DWORD rop);
    // Copies the source, leaving every pixel of exactly the transparent colour undrawn.
    BOOL TransparentBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY,
                        int sourceWidth, int sourceHeight, UINT transparent);
    COLORREF GetPixel(int x, int y) const;
    COLORREF SetPixel(int x, int y, COLORREF color);

    int SaveDC();
    BOOL RestoreDC(int savedDC);

protected:
    // Takes ownership of a context made by the layer.
    void AttachOwned(HDC dc);

private:
    bool m_owned = false;
};

// The context of a window in its WM_PAINT handler.
class CPaintDC : public CDC
{
public:
    explicit CPaintDC(CWnd* wnd);
    ~CPaintDC() override;
};

// A window's client area: reading gives what the window shows now; drawing
// outside a paint is not kept.
class CClientDC : public CDC
{
public:
    explicit CClientDC(CWnd* wnd);
    ~CClientDC() override;
};
