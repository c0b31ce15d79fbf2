/*
 * Edit box operations act on the Qt widget behind the window. Read-only applies to both one-line
 * and multi-line widgets. The limit and selection calls apply only to a one-line QLineEdit and do
 * nothing for any other widget.
 */
#include "platform/ui/CEdit.h"

#include "platform/ui/WindowCore.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace
{
QLineEdit* LineOf(HWND hwnd)
{
    WindowState* state = FindWindowState(hwnd);
    return state ? qobject_cast<QLineEdit*>(state->peer) : nullptr;
}
} // namespace

BOOL CEdit::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create("Edit", "", style, rect, parent, id);
}

void CEdit::SetReadOnly(BOOL readOnly)
{
    WindowState* state = FindWindowState(m_hWnd);
    if (!state)
        return;
    // The style bit is kept in step with the widget so that the window's style also reports
    // read-only.
    state->style = readOnly ? state->style | ES_READONLY : state->style & ~ES_READONLY;
    if (auto* line = qobject_cast<QLineEdit*>(state->peer))
        line->setReadOnly(readOnly);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(state->peer))
        plain->setReadOnly(readOnly);
}

void CEdit::SetLimitText(UINT maxChars)
{
    if (QLineEdit* line = LineOf(m_hWnd))
        line->setMaxLength(maxChars ? static_cast<int>(maxChars) : 32767);
}

void CEdit::SetSel(int start, int end)
{
    if (QLineEdit* line = LineOf(m_hWnd))
    {
        int length = static_cast<int>(line->text().size());
        // A negative position means the end of the text, and larger positions are clamped to it:
        // on "abc", SetSel(1, -1) selects from 1 to 3.
        int from = start < 0 ? length : std::min(start, length);
        int to = end < 0 ? length : std::min(end, length);
        line->setSelection(from, to - from);
    }
}

void CEdit::GetSel(int& start, int& end) const
{
    start = end = 0;
    if (QLineEdit* line = LineOf(m_hWnd))
    {
        // Without a selection, both ends are the cursor position.
        start = line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
        end = line->hasSelectedText() ? line->selectionEnd() : start;
    }
}
