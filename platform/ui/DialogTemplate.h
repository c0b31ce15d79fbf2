// Dialog templates as C++ tables: the dialog's frame and font, then one row per
// control in creation (and tab) order, positions in dialog units. The layer
// turns dialog units into pixels with the template font's base units (Arial
// 10 pt: 1 unit is 1.75 pixels across and 2 pixels down).
#pragma once

#include "platform/ui/WinUser.h"

// Window classes of template rows.
#define WC_STATIC "Static"
#define WC_BUTTON "Button"
#define WC_LISTBOX "ListBox"
#define WC_EDIT "Edit"
#define WC_COMBOBOX "ComboBox"
#define PROGRESS_CLASS "msctls_progress32"

struct DialogControl
{
    int id;
    const char* className;
    const char* text; // caption; empty for none
    DWORD style;      // WS_VISIBLE, WS_DISABLED and the class's styles
    DWORD exStyle;
    short x, y, cx, cy;
    UINT imageId; // bitmap resource of an SS_BITMAP static, 0 for none
};

struct DialogTemplate
{
    UINT id;
    DWORD style;
    DWORD exStyle;
    short x, y, cx, cy;
    const char* caption;
    const char* fontFace;
    int fontPointSize;
    const DialogControl* controls;
    int controlCount;
};

// The base units of a template font: the average character width and the
// character height in pixels.
SIZE DialogBaseUnits(const char* fontFace, int pointSize);
// A rectangle in dialog units of the template, turned into pixels.
RECT DialogUnitsToPixels(const DialogTemplate& dialogTemplate, RECT units);
