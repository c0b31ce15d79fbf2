#include "platform/ui/CWebBrowser.h"

#include "platform/ui/WindowCore.h"

#include <QPalette>
#include <QWidget>

// The widget's Window colour is set to white; autoFillBackground makes Qt paint that colour behind
// the widget.
void CWebBrowser::PreSubclassWindow()
{
    WindowState* state = FindWindowState(m_hWnd);
    if (!state || !state->peer)
        return;
    QPalette palette = state->peer->palette();
    palette.setColor(QPalette::Window, Qt::white);
    state->peer->setPalette(palette);
    state->peer->setAutoFillBackground(true);
}
