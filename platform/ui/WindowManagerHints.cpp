/*
 * Collects what a shown top-level window tells the window manager into a WindowManagerHints. The
 * window is found through its window state, and the Qt window of its peer widget supplies the
 * values. The transient parent is turned back into a handle by searching the top-level widgets.
 * The minimise and taskbar values are read back through the window-manager functions.
 */
#include "platform/ui/WindowManagerHints.h"

#include "platform/ui/CWnd.h"
#include "platform/ui/WindowCore.h"
#include "platform/ui/WindowManagerFunctions.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

namespace
{
HWND WindowOfHandle(const QWindow* handle)
{
    if (!handle)
        return nullptr;
    // The top-level widgets are scanned in order, and a parent not among them gives null.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->windowHandle() == handle)
            return WindowOfWidget(widget);
    return nullptr;
}
} // namespace

BOOL GetWindowManagerHints(const CWnd& window, WindowManagerHints& hints)
{
    WindowState* state = FindWindowState(window.m_hWnd);
    QWindow* handle = state && !state->IsChild() ? state->peer->windowHandle() : nullptr;
    // On FALSE, hints is left untouched.
    if (!handle || !handle->isVisible())
        return FALSE;
    hints.transientFor = WindowOfHandle(handle->transientParent());
    // The title passes through UTF-8 into the CString.
    hints.title = CString(handle->title().toUtf8().toStdString());
    hints.dialog = handle->type() == Qt::Dialog;
    hints.modal = handle->modality() != Qt::NonModal;
    hints.minimizable = OffersMinimise(*state->peer);
    hints.taskbarEntry = ListedInTaskbar(*state->peer);
    return TRUE;
}
