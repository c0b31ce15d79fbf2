/*
 * Records only which window owns the single caret: creation stores the handle, and destruction
 * clears it and reports whether one existed.
 */
#include "platform/ui/Caret.h"

#include "platform/ui/WindowCore.h"

#include <utility>

namespace
{
HWND g_caretWindow = nullptr;
} // namespace

BOOL CreateCaret(HWND hwnd, HBITMAP, int width, int height)
{
    if (!FindWindowState(hwnd) || width < 0 || height < 0)
        return FALSE;
    g_caretWindow = hwnd;
    return TRUE;
}

BOOL DestroyCaret()
{
    return std::exchange(g_caretWindow, nullptr) != nullptr;
}
