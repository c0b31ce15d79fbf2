// Styles, messages and records of the common controls the settings grid is
// made of: the report list, its header, scroll bars, image lists, and the
// system metrics and frame controls they are drawn with.
#pragma once

#include "platform/ui/Input.h"
#include "platform/ui/WinUser.h"

// clang-format off
// Messages
constexpr short WHEEL_DELTA        = 120; // one notch of the wheel
constexpr UINT WM_THEMECHANGED     = 0x031A;

// SetWindowPos
constexpr UINT SWP_NOOWNERZORDER = 0x0200;

// List view styles, item states and fields
constexpr DWORD LVS_REPORT         = 0x0001;
constexpr DWORD LVS_SINGLESEL      = 0x0004;
constexpr DWORD LVS_SHOWSELALWAYS  = 0x0008;
constexpr DWORD LVS_OWNERDRAWFIXED = 0x0400;
constexpr DWORD LVS_ALIGNLEFT      = 0x0800;
constexpr DWORD LVS_NOCOLUMNHEADER = 0x4000;
constexpr UINT LVIS_FOCUSED  = 0x0001;
constexpr UINT LVIS_SELECTED = 0x0002;
constexpr UINT LVIF_TEXT  = 0x0001;
constexpr UINT LVIF_IMAGE = 0x0002;
constexpr UINT LVIF_PARAM = 0x0004;
constexpr UINT LVIF_STATE = 0x0008;
constexpr int LVIR_BOUNDS = 0;
constexpr int LVIR_ICON   = 1;
constexpr int LVIR_LABEL  = 2;
constexpr int LVCFMT_LEFT   = 0;
constexpr int LVCFMT_RIGHT  = 1;
constexpr int LVCFMT_CENTER = 2;
constexpr UINT LVHT_NOWHERE     = 0x0001;
constexpr UINT LVHT_ONITEMLABEL = 0x0004;
constexpr UINT ODT_LISTVIEW = 102;

// Header messages and hit-test flags
constexpr UINT HDM_GETITEMCOUNT = 0x1200;
constexpr UINT HDM_LAYOUT       = 0x1205;
constexpr UINT HDM_HITTEST      = 0x1206;
constexpr UINT HHT_NOWHERE   = 0x0001;
constexpr UINT HHT_ONHEADER  = 0x0002;
constexpr UINT HHT_ONDIVIDER = 0x0004;
constexpr UINT HHT_ONDIVOPEN = 0x0008;

// Scroll bars
constexpr DWORD SBS_VERT       = 0x0001;
constexpr DWORD SBS_RIGHTALIGN = 0x0004;
constexpr UINT SB_TOP           = 6;
constexpr UINT SB_BOTTOM        = 7;
constexpr UINT SIF_RANGE    = 0x0001;
constexpr UINT SIF_PAGE     = 0x0002;
constexpr UINT SIF_POS      = 0x0004;
constexpr UINT SIF_TRACKPOS = 0x0010;
constexpr UINT SIF_ALL      = 0x0017;

// Frame controls
constexpr UINT DFC_SCROLL          = 3;
constexpr UINT DFCS_SCROLLCOMBOBOX = 0x0005;
constexpr UINT DFCS_INACTIVE       = 0x0100;
constexpr UINT DFCS_PUSHED         = 0x0200;
constexpr UINT DFCS_FLAT           = 0x4000;
// clang-format on

constexpr short GET_WHEEL_DELTA_WPARAM(WPARAM w)
{
    return static_cast<short>(HIWORD(w));
}
constexpr UINT GET_KEYSTATE_WPARAM(WPARAM w)
{
    return LOWORD(w);
}

struct WINDOWPOS
{
    HWND hwnd = nullptr;
    HWND hwndInsertAfter = nullptr;
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
    UINT flags = 0;
};

struct LVHITTESTINFO
{
    POINT pt;
    UINT flags = 0;
    int iItem = -1;
    int iSubItem = -1;
};

struct HDHITTESTINFO
{
    POINT pt;
    UINT flags = 0;
    int iItem = -1;
};

struct HDLAYOUT
{
    RECT* prc = nullptr;
    WINDOWPOS* pwpos = nullptr;
};

struct SCROLLINFO
{
    UINT cbSize = sizeof(SCROLLINFO);
    UINT fMask = 0;
    int nMin = 0;
    int nMax = 0;
    UINT nPage = 0;
    int nPos = 0;
    int nTrackPos = 0;
};
typedef SCROLLINFO* LPSCROLLINFO;
