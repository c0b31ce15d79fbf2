// Window handles, messages, notification codes and window styles in the
// shapes the device manager's windows use.
#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/WinTypes.h"

typedef short SHORT;
typedef RECT* LPRECT;
typedef const RECT* LPCRECT;
typedef POINT* LPPOINT;

// Opaque handles. A window handle is never reused, so a stale handle finds no
// window instead of a newer one.
struct HWND__;
typedef HWND__* HWND;
struct HMENU__;
typedef HMENU__* HMENU;
struct HICON__;
typedef HICON__* HICON;
struct HCURSOR__;
typedef HCURSOR__* HCURSOR;

struct MSG
{
    HWND hwnd = nullptr;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    DWORD time = 0;
    POINT pt;
};
typedef MSG* LPMSG;

constexpr LPARAM MAKELPARAM(int lo, int hi)
{
    return static_cast<LPARAM>(MAKELONG(lo & 0xFFFF, hi & 0xFFFF));
}
constexpr WPARAM MAKEWPARAM(int lo, int hi)
{
    return static_cast<WPARAM>(MAKELONG(lo & 0xFFFF, hi & 0xFFFF));
}
constexpr int GET_X_LPARAM(LPARAM l)
{
    return static_cast<short>(LOWORD(l));
}
constexpr int GET_Y_LPARAM(LPARAM l)
{
    return static_cast<short>(HIWORD(l));
}

// clang-format off
// Messages
constexpr UINT WM_NULL            = 0x0000;
constexpr UINT WM_CREATE          = 0x0001;
constexpr UINT WM_DESTROY         = 0x0002;
constexpr UINT WM_MOVE            = 0x0003;
constexpr UINT WM_SIZE            = 0x0005;
constexpr UINT WM_SETFOCUS        = 0x0007;
constexpr UINT WM_KILLFOCUS       = 0x0008;
constexpr UINT WM_ENABLE          = 0x000A;
constexpr UINT WM_SETREDRAW       = 0x000B;
constexpr UINT WM_SETTEXT         = 0x000C;
constexpr UINT WM_GETTEXT         = 0x000D;
constexpr UINT WM_PAINT           = 0x000F;
constexpr UINT WM_CLOSE           = 0x0010;
constexpr UINT WM_ERASEBKGND      = 0x0014;
constexpr UINT WM_SHOWWINDOW      = 0x0018;
// Stands for every WM_CTLCOLOR* request in a message map (ON_WM_CTLCOLOR).
constexpr UINT WM_CTLCOLOR        = 0x0019;
constexpr UINT WM_SETCURSOR       = 0x0020;
constexpr UINT WM_DRAWITEM        = 0x002B;
constexpr UINT WM_MEASUREITEM     = 0x002C;
constexpr UINT WM_SETFONT         = 0x0030;
constexpr UINT WM_GETFONT         = 0x0031;
constexpr UINT WM_WINDOWPOSCHANGED = 0x0047;
constexpr UINT WM_NOTIFY          = 0x004E;
constexpr UINT WM_CONTEXTMENU     = 0x007B;
constexpr UINT WM_NCDESTROY       = 0x0082;
constexpr UINT WM_NCLBUTTONDOWN   = 0x00A1;
constexpr UINT WM_KEYDOWN         = 0x0100;
constexpr UINT WM_KEYUP           = 0x0101;
constexpr UINT WM_CHAR            = 0x0102;
constexpr UINT WM_INITDIALOG      = 0x0110;
constexpr UINT WM_COMMAND         = 0x0111;
constexpr UINT WM_SYSCOMMAND      = 0x0112;
constexpr UINT WM_TIMER           = 0x0113;
constexpr UINT WM_HSCROLL         = 0x0114;
constexpr UINT WM_VSCROLL         = 0x0115;
constexpr UINT WM_CTLCOLORMSGBOX  = 0x0132;
constexpr UINT WM_CTLCOLOREDIT    = 0x0133;
constexpr UINT WM_CTLCOLORLISTBOX = 0x0134;
constexpr UINT WM_CTLCOLORBTN     = 0x0135;
constexpr UINT WM_CTLCOLORDLG     = 0x0136;
constexpr UINT WM_CTLCOLORSCROLLBAR = 0x0137;
constexpr UINT WM_CTLCOLORSTATIC  = 0x0138;
constexpr UINT WM_MOUSEMOVE       = 0x0200;
constexpr UINT WM_LBUTTONDOWN     = 0x0201;
constexpr UINT WM_LBUTTONUP       = 0x0202;
constexpr UINT WM_LBUTTONDBLCLK   = 0x0203;
constexpr UINT WM_RBUTTONDOWN     = 0x0204;
constexpr UINT WM_RBUTTONUP       = 0x0205;
constexpr UINT WM_MOUSEWHEEL      = 0x020A;
constexpr UINT WM_CAPTURECHANGED  = 0x0215;
constexpr UINT WM_USER            = 0x0400;
constexpr UINT WM_APP             = 0x8000;

// The colour request kinds handed to OnCtlColor.
constexpr UINT CTLCOLOR_MSGBOX    = 0;
constexpr UINT CTLCOLOR_EDIT      = 1;
constexpr UINT CTLCOLOR_LISTBOX   = 2;
constexpr UINT CTLCOLOR_BTN       = 3;
constexpr UINT CTLCOLOR_DLG       = 4;
constexpr UINT CTLCOLOR_SCROLLBAR = 5;
constexpr UINT CTLCOLOR_STATIC    = 6;

// Mouse key flags (wParam of mouse messages)
constexpr UINT MK_LBUTTON = 0x0001;
constexpr UINT MK_RBUTTON = 0x0002;
constexpr UINT MK_SHIFT   = 0x0004;
constexpr UINT MK_CONTROL = 0x0008;

// Hit-test codes
constexpr UINT HTCLIENT  = 1;
constexpr UINT HTCAPTION = 2;

// Virtual keys
constexpr UINT VK_BACK   = 0x08;
constexpr UINT VK_TAB    = 0x09;
constexpr UINT VK_RETURN = 0x0D;
constexpr UINT VK_SHIFT  = 0x10;
constexpr UINT VK_CONTROL = 0x11;
constexpr UINT VK_ESCAPE = 0x1B;
constexpr UINT VK_SPACE  = 0x20;
constexpr UINT VK_PRIOR  = 0x21;
constexpr UINT VK_NEXT   = 0x22;
constexpr UINT VK_END    = 0x23;
constexpr UINT VK_HOME   = 0x24;
constexpr UINT VK_LEFT   = 0x25;
constexpr UINT VK_UP     = 0x26;
constexpr UINT VK_RIGHT  = 0x27;
constexpr UINT VK_DOWN   = 0x28;
constexpr UINT VK_DELETE = 0x2E;
constexpr UINT VK_APPS   = 0x5D; // the Menu key
constexpr UINT VK_F4     = 0x73;
constexpr UINT VK_F10    = 0x79;

// Dialog results and standard command ids
constexpr int IDOK     = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT  = 3;
constexpr int IDRETRY  = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES    = 6;
constexpr int IDNO     = 7;
constexpr int IDC_STATIC = -1;

// Window styles
constexpr DWORD WS_OVERLAPPED  = 0x00000000;
constexpr DWORD WS_POPUP       = 0x80000000;
constexpr DWORD WS_CHILD       = 0x40000000;
constexpr DWORD WS_VISIBLE     = 0x10000000;
constexpr DWORD WS_DISABLED    = 0x08000000;
constexpr DWORD WS_CLIPSIBLINGS = 0x04000000;
constexpr DWORD WS_CLIPCHILDREN = 0x02000000;
constexpr DWORD WS_CAPTION     = 0x00C00000;
constexpr DWORD WS_BORDER      = 0x00800000;
constexpr DWORD WS_DLGFRAME    = 0x00400000;
constexpr DWORD WS_VSCROLL     = 0x00200000;
constexpr DWORD WS_HSCROLL     = 0x00100000;
constexpr DWORD WS_SYSMENU     = 0x00080000;
constexpr DWORD WS_THICKFRAME  = 0x00040000;
constexpr DWORD WS_GROUP       = 0x00020000;
constexpr DWORD WS_TABSTOP     = 0x00010000;
constexpr DWORD WS_MINIMIZEBOX = 0x00020000;
constexpr DWORD WS_MAXIMIZEBOX = 0x00010000;

constexpr DWORD WS_EX_DLGMODALFRAME = 0x00000001;
constexpr DWORD WS_EX_TOPMOST       = 0x00000008;
constexpr DWORD WS_EX_TRANSPARENT   = 0x00000020;
constexpr DWORD WS_EX_TOOLWINDOW    = 0x00000080;
constexpr DWORD WS_EX_CLIENTEDGE    = 0x00000200;
constexpr DWORD WS_EX_STATICEDGE    = 0x00020000;
constexpr DWORD WS_EX_APPWINDOW     = 0x00040000;

// Dialog styles
constexpr DWORD DS_SETFONT       = 0x0040;
constexpr DWORD DS_MODALFRAME    = 0x0080;
constexpr DWORD DS_SETFOREGROUND = 0x0200;
constexpr DWORD DS_3DLOOK        = 0x0004;
constexpr DWORD DS_CONTROL       = 0x0400;
constexpr DWORD DS_CENTER        = 0x0800;

// Static styles and notifications
constexpr DWORD SS_LEFT         = 0x0000;
constexpr DWORD SS_CENTER       = 0x0001;
constexpr DWORD SS_RIGHT        = 0x0002;
constexpr DWORD SS_ICON         = 0x0003;
constexpr DWORD SS_BLACKFRAME   = 0x0007;
constexpr DWORD SS_LEFTNOWORDWRAP = 0x000C;
constexpr DWORD SS_OWNERDRAW    = 0x000D;
constexpr DWORD SS_BITMAP       = 0x000E;
constexpr DWORD SS_TYPEMASK     = 0x001F;
constexpr DWORD SS_NOPREFIX     = 0x0080;
constexpr DWORD SS_NOTIFY       = 0x0100;
constexpr DWORD SS_CENTERIMAGE  = 0x0200;
constexpr DWORD SS_SUNKEN       = 0x1000;
constexpr UINT STN_CLICKED      = 0;
constexpr UINT STN_DBLCLK       = 1;

// Button styles, states and notifications
constexpr DWORD BS_PUSHBUTTON    = 0x0000;
constexpr DWORD BS_DEFPUSHBUTTON = 0x0001;
constexpr DWORD BS_CHECKBOX      = 0x0002;
constexpr DWORD BS_AUTOCHECKBOX  = 0x0003;
constexpr DWORD BS_RADIOBUTTON   = 0x0004;
constexpr DWORD BS_3STATE        = 0x0005;
constexpr DWORD BS_AUTO3STATE    = 0x0006;
constexpr DWORD BS_GROUPBOX      = 0x0007;
constexpr DWORD BS_AUTORADIOBUTTON = 0x0009;
constexpr DWORD BS_OWNERDRAW     = 0x000B;
constexpr DWORD BS_TYPEMASK      = 0x000F;
constexpr DWORD BS_LEFTTEXT      = 0x0020;
constexpr DWORD BS_LEFT          = 0x0100;
constexpr DWORD BS_RIGHT         = 0x0200;
constexpr DWORD BS_CENTER        = 0x0300;
constexpr DWORD BS_TOP           = 0x0400;
constexpr DWORD BS_BOTTOM        = 0x0800;
constexpr DWORD BS_VCENTER       = 0x0C00;
constexpr DWORD BS_MULTILINE     = 0x2000;
constexpr DWORD BS_NOTIFY        = 0x4000;
constexpr DWORD BS_FLAT          = 0x8000;
constexpr UINT BST_UNCHECKED     = 0x0000;
constexpr UINT BST_CHECKED       = 0x0001;
constexpr UINT BST_INDETERMINATE = 0x0002;
constexpr UINT BST_PUSHED        = 0x0004;
constexpr UINT BST_FOCUS         = 0x0008;
constexpr UINT BN_CLICKED        = 0;
constexpr UINT BN_SETFOCUS       = 6;
constexpr UINT BN_KILLFOCUS      = 7;
constexpr UINT BM_GETCHECK       = 0x00F0;
constexpr UINT BM_SETCHECK       = 0x00F1;
constexpr UINT BM_GETSTATE       = 0x00F2;
constexpr UINT BM_SETSTATE       = 0x00F3;
constexpr UINT BM_CLICK          = 0x00F5;

// List box styles and notifications
constexpr DWORD LBS_NOTIFY          = 0x0001;
constexpr DWORD LBS_SORT            = 0x0002;
constexpr DWORD LBS_NOINTEGRALHEIGHT = 0x0100;
constexpr UINT LBN_SELCHANGE        = 1;
constexpr UINT LBN_DBLCLK           = 2;
constexpr int LB_ERR                = -1;

// Edit styles and notifications
constexpr DWORD ES_LEFT        = 0x0000;
constexpr DWORD ES_CENTER      = 0x0001;
constexpr DWORD ES_RIGHT       = 0x0002;
constexpr DWORD ES_MULTILINE   = 0x0004;
constexpr DWORD ES_AUTOHSCROLL = 0x0080;
constexpr DWORD ES_READONLY    = 0x0800;
constexpr DWORD ES_NUMBER      = 0x2000;
constexpr UINT EN_SETFOCUS     = 0x0100;
constexpr UINT EN_KILLFOCUS    = 0x0200;
constexpr UINT EN_CHANGE       = 0x0300;

// Combo box styles and notifications
constexpr DWORD CBS_SIMPLE       = 0x0001;
constexpr DWORD CBS_DROPDOWN     = 0x0002;
constexpr DWORD CBS_DROPDOWNLIST = 0x0003;
constexpr UINT CBN_SELCHANGE     = 1;
constexpr int CB_ERR             = -1;

// Progress bar styles
constexpr DWORD PBS_SMOOTH = 0x01;

// List views and their headers
constexpr DWORD LVS_REPORT          = 0x0001;
constexpr DWORD LVS_SINGLESEL       = 0x0004;
constexpr DWORD LVS_SHOWSELALWAYS   = 0x0008;
constexpr DWORD LVS_OWNERDRAWFIXED  = 0x0400;
constexpr DWORD LVS_ALIGNLEFT       = 0x0800;
constexpr DWORD LVS_NOCOLUMNHEADER  = 0x4000;
constexpr int LVCFMT_LEFT   = 0;
constexpr int LVCFMT_RIGHT  = 1;
constexpr int LVCFMT_CENTER = 2;
constexpr UINT LVIF_TEXT  = 0x0001;
constexpr UINT LVIF_PARAM = 0x0004;
constexpr UINT LVIF_STATE = 0x0008;
constexpr UINT LVIS_FOCUSED  = 0x0001;
constexpr UINT LVIS_SELECTED = 0x0002;
constexpr UINT LVIR_BOUNDS = 0;
constexpr UINT LVIR_LABEL  = 2;
constexpr UINT LVHT_NOWHERE     = 0x0001;
constexpr UINT LVHT_ONITEMLABEL = 0x0004;
constexpr UINT HDM_GETITEMCOUNT = 0x1200;

// Owner drawing
constexpr UINT ODT_MENU     = 1;
constexpr UINT ODT_LISTBOX  = 2;
constexpr UINT ODT_COMBOBOX = 3;
constexpr UINT ODT_BUTTON   = 4;
constexpr UINT ODT_STATIC   = 5;
constexpr UINT ODT_LISTVIEW = 102;
constexpr UINT ODA_DRAWENTIRE = 0x0001;
constexpr UINT ODA_SELECT   = 0x0002;
constexpr UINT ODA_FOCUS    = 0x0004;
constexpr UINT ODS_SELECTED = 0x0001;
constexpr UINT ODS_GRAYED   = 0x0002;
constexpr UINT ODS_DISABLED = 0x0004;
constexpr UINT ODS_CHECKED  = 0x0008;
constexpr UINT ODS_FOCUS    = 0x0010;

// ShowWindow
constexpr int SW_HIDE       = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOW       = 5;
constexpr int SW_SHOWNA     = 8;

// SetWindowPos
constexpr UINT SWP_NOSIZE       = 0x0001;
constexpr UINT SWP_NOMOVE       = 0x0002;
constexpr UINT SWP_NOZORDER     = 0x0004;
constexpr UINT SWP_NOREDRAW     = 0x0008;
constexpr UINT SWP_NOACTIVATE   = 0x0010;
constexpr UINT SWP_FRAMECHANGED = 0x0020;
constexpr UINT SWP_SHOWWINDOW   = 0x0040;
constexpr UINT SWP_HIDEWINDOW   = 0x0080;

// RedrawWindow
constexpr UINT RDW_INVALIDATE  = 0x0001;
constexpr UINT RDW_ERASE       = 0x0004;
constexpr UINT RDW_ALLCHILDREN = 0x0080;
constexpr UINT RDW_UPDATENOW   = 0x0100;
constexpr UINT RDW_FRAME       = 0x0400;

// SetIcon
constexpr BOOL ICON_SMALL = FALSE;
constexpr BOOL ICON_BIG   = TRUE;

// Menus
constexpr UINT MF_STRING     = 0x0000;
constexpr UINT MF_BYCOMMAND  = 0x0000;
constexpr UINT MF_GRAYED     = 0x0001;
constexpr UINT MF_DISABLED   = 0x0002;
constexpr UINT MF_CHECKED    = 0x0008;
constexpr UINT MF_POPUP      = 0x0010;
constexpr UINT MF_BYPOSITION = 0x0400;
constexpr UINT MF_SEPARATOR  = 0x0800;
constexpr UINT TPM_LEFTALIGN   = 0x0000;
constexpr UINT TPM_RIGHTBUTTON = 0x0002;
constexpr UINT TPM_RETURNCMD   = 0x0100;

// Scroll bars and up-down controls
constexpr UINT SB_LINEUP        = 0;
constexpr UINT SB_LINEDOWN      = 1;
constexpr UINT SB_PAGEUP        = 2;
constexpr UINT SB_PAGEDOWN      = 3;
constexpr UINT SB_THUMBPOSITION = 4;
constexpr UINT SB_THUMBTRACK    = 5;
constexpr UINT SB_ENDSCROLL     = 8;
constexpr DWORD UDS_SETBUDDYINT = 0x0002;
constexpr DWORD UDS_ALIGNRIGHT  = 0x0004;
constexpr DWORD UDS_AUTOBUDDY   = 0x0010;
constexpr DWORD UDS_ARROWKEYS   = 0x0020;

// Scroll bar styles and information
constexpr DWORD SBS_HORZ       = 0x0000;
constexpr DWORD SBS_VERT       = 0x0001;
constexpr DWORD SBS_RIGHTALIGN = 0x0004;
constexpr UINT SIF_RANGE    = 0x0001;
constexpr UINT SIF_PAGE     = 0x0002;
constexpr UINT SIF_POS      = 0x0004;
constexpr UINT SIF_TRACKPOS = 0x0010;
constexpr UINT SIF_ALL      = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS;
constexpr UINT SB_TOP       = 6;
constexpr UINT SB_BOTTOM    = 7;

// System metrics (the classic values the layout code counts on)
constexpr int SM_CXSCREEN      = 0;
constexpr int SM_CYSCREEN      = 1;
constexpr int SM_CXVSCROLL     = 2;
constexpr int SM_CYHSCROLL     = 3;
constexpr int SM_CXBORDER      = 5;
constexpr int SM_CYBORDER      = 6;
constexpr int SM_CXFIXEDFRAME  = 7;
constexpr int SM_CYFIXEDFRAME  = 8;
constexpr int SM_CYVTHUMB      = 9;
constexpr int SM_CXEDGE        = 45;
constexpr int SM_CYEDGE        = 46;

// Mouse buttons as keys
constexpr UINT VK_LBUTTON = 0x01;
constexpr UINT VK_RBUTTON = 0x02;

// Standard cursors
constexpr UINT IDC_ARROW = 32512;
constexpr UINT IDC_IBEAM = 32513;
constexpr UINT IDC_WAIT  = 32514;
constexpr UINT IDC_HAND  = 32649;
// clang-format on

struct NMHDR
{
    HWND hwndFrom = nullptr;
    UINT_PTR idFrom = 0;
    UINT code = 0;
};
typedef NMHDR* LPNMHDR;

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

struct HDC__;
typedef HDC__* HDC;

struct DRAWITEMSTRUCT
{
    UINT CtlType = 0;
    UINT CtlID = 0;
    UINT itemID = 0;
    UINT itemAction = 0;
    UINT itemState = 0;
    HWND hwndItem = nullptr;
    HDC hDC = nullptr;
    RECT rcItem;
    uintptr_t itemData = 0;
};
typedef DRAWITEMSTRUCT* LPDRAWITEMSTRUCT;

struct MEASUREITEMSTRUCT
{
    UINT CtlType = 0;
    UINT CtlID = 0;
    UINT itemID = 0;
    UINT itemWidth = 0;
    UINT itemHeight = 0;
    uintptr_t itemData = 0;
};
typedef MEASUREITEMSTRUCT* LPMEASUREITEMSTRUCT;
