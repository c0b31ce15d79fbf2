// Messages, flags and records of the header control and the frame controls
// that the settings grid uses beyond those of WinUser.h.
#pragma once

#include "platform/ui/Input.h"
#include "platform/ui/WinUser.h"

// clang-format off
constexpr UINT WM_THEMECHANGED   = 0x031A;
constexpr UINT SWP_NOOWNERZORDER = 0x0200;
constexpr short WHEEL_DELTA      = 120; // one notch of the wheel

// Header messages and hit-test flags
constexpr UINT HDM_LAYOUT    = 0x1205;
constexpr UINT HDM_HITTEST   = 0x1206;
constexpr UINT HHT_NOWHERE   = 0x0001;
constexpr UINT HHT_ONHEADER  = 0x0002;
constexpr UINT HHT_ONDIVIDER = 0x0004;
constexpr UINT HHT_ONDIVOPEN = 0x0008;

// Frame controls
constexpr UINT DFC_SCROLL          = 3;
constexpr UINT DFCS_SCROLLCOMBOBOX = 0x0005;
constexpr UINT DFCS_INACTIVE       = 0x0100;
constexpr UINT DFCS_PUSHED         = 0x0200;
constexpr UINT DFCS_FLAT           = 0x4000;
// clang-format on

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
