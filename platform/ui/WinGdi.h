// Drawing handles, logical fonts and the drawing constants of the device
// manager's painting code.
#pragma once

#include "platform/core/WinTypes.h"

// Opaque drawing-object handles. Deleting an object invalidates its handle;
// a deleted handle draws nothing instead of reaching freed memory.
struct HGDIOBJ__;
typedef HGDIOBJ__* HGDIOBJ;
struct HBRUSH__;
typedef HBRUSH__* HBRUSH;
struct HPEN__;
typedef HPEN__* HPEN;
struct HFONT__;
typedef HFONT__* HFONT;
struct HBITMAP__;
typedef HBITMAP__* HBITMAP;

constexpr int LF_FACESIZE = 32;

struct LOGFONT
{
    LONG lfHeight = 0; // negative: character height in pixels; positive: cell height
    LONG lfWidth = 0;
    LONG lfEscapement = 0;
    LONG lfOrientation = 0;
    LONG lfWeight = 0;
    BYTE lfItalic = 0;
    BYTE lfUnderline = 0;
    BYTE lfStrikeOut = 0;
    BYTE lfCharSet = 0;
    BYTE lfOutPrecision = 0;
    BYTE lfClipPrecision = 0;
    BYTE lfQuality = 0;
    BYTE lfPitchAndFamily = 0;
    char lfFaceName[LF_FACESIZE] = {};
};
typedef LOGFONT* LPLOGFONT;

// A font's line measures in pixels: the line's height, and the parts of it
// above and below the baseline.
struct TEXTMETRIC
{
    LONG tmHeight = 0;
    LONG tmAscent = 0;
    LONG tmDescent = 0;
};

struct BITMAP
{
    LONG bmType = 0;
    LONG bmWidth = 0;
    LONG bmHeight = 0;
    LONG bmWidthBytes = 0;
    WORD bmPlanes = 1;
    WORD bmBitsPixel = 32;
    void* bmBits = nullptr;
};

// clang-format off
constexpr int FW_NORMAL = 400;
constexpr int FW_BOLD   = 700;

// Background modes
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE      = 2;

// Pen styles
constexpr int PS_SOLID = 0;
constexpr int PS_DASH  = 1;
constexpr int PS_DOT   = 2;
constexpr int PS_NULL  = 5;

// Stock objects
constexpr int WHITE_BRUSH  = 0;
constexpr int LTGRAY_BRUSH = 1;
constexpr int GRAY_BRUSH   = 2;
constexpr int BLACK_BRUSH  = 4;
constexpr int NULL_BRUSH   = 5;
constexpr int HOLLOW_BRUSH = NULL_BRUSH;
constexpr int WHITE_PEN    = 6;
constexpr int BLACK_PEN    = 7;
constexpr int NULL_PEN     = 8;
constexpr int DEFAULT_GUI_FONT = 17;

// DrawText formats
constexpr UINT DT_TOP        = 0x00000000;
constexpr UINT DT_LEFT       = 0x00000000;
constexpr UINT DT_CENTER     = 0x00000001;
constexpr UINT DT_RIGHT      = 0x00000002;
constexpr UINT DT_VCENTER    = 0x00000004;
constexpr UINT DT_BOTTOM     = 0x00000008;
constexpr UINT DT_WORDBREAK  = 0x00000010;
constexpr UINT DT_SINGLELINE = 0x00000020;
constexpr UINT DT_NOCLIP     = 0x00000100;
constexpr UINT DT_CALCRECT   = 0x00000400;
constexpr UINT DT_NOPREFIX   = 0x00000800;
constexpr UINT DT_END_ELLIPSIS = 0x00008000;

// DrawEdge
constexpr UINT BDR_RAISEDOUTER = 0x0001;
constexpr UINT BDR_SUNKENOUTER = 0x0002;
constexpr UINT BDR_RAISEDINNER = 0x0004;
constexpr UINT BDR_SUNKENINNER = 0x0008;
constexpr UINT EDGE_RAISED = BDR_RAISEDOUTER | BDR_RAISEDINNER;
constexpr UINT EDGE_SUNKEN = BDR_SUNKENOUTER | BDR_SUNKENINNER;
constexpr UINT EDGE_ETCHED = BDR_SUNKENOUTER | BDR_RAISEDINNER;
constexpr UINT EDGE_BUMP   = BDR_RAISEDOUTER | BDR_SUNKENINNER;
constexpr UINT BF_LEFT   = 0x0001;
constexpr UINT BF_TOP    = 0x0002;
constexpr UINT BF_RIGHT  = 0x0004;
constexpr UINT BF_BOTTOM = 0x0008;
constexpr UINT BF_RECT   = BF_LEFT | BF_TOP | BF_RIGHT | BF_BOTTOM;
constexpr UINT BF_ADJUST = 0x2000;

// Raster operations
constexpr DWORD SRCCOPY = 0x00CC0020;

// System colours (the classic scheme)
constexpr int COLOR_WINDOW     = 5;
constexpr int COLOR_WINDOWTEXT = 8;
constexpr int COLOR_BTNFACE    = 15;
constexpr int COLOR_3DFACE     = COLOR_BTNFACE;
constexpr int COLOR_BTNSHADOW  = 16;
constexpr int COLOR_3DSHADOW   = COLOR_BTNSHADOW;
constexpr int COLOR_GRAYTEXT   = 17;
constexpr int COLOR_BTNTEXT    = 18;
constexpr int COLOR_BTNHIGHLIGHT = 20;
constexpr int COLOR_3DHILIGHT  = COLOR_BTNHIGHLIGHT;
constexpr int COLOR_3DDKSHADOW = 21;
constexpr int COLOR_3DLIGHT    = 22;
constexpr int COLOR_HIGHLIGHT  = 13;
constexpr int COLOR_HIGHLIGHTTEXT = 14;
// clang-format on

COLORREF GetSysColor(int index);
// A solid brush of a system colour; it lives as long as the program.
HBRUSH GetSysColorBrush(int index);
HGDIOBJ GetStockObject(int index);
BOOL DeleteObject(HGDIOBJ object);
