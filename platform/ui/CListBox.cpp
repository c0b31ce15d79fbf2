/*
 * Maps list-box calls onto the QListWidget peer of the window. Each call returns LB_ERR, or does
 * nothing, when the handle is not a list box. Changes made from code block the widget's signals.
 * As a result, only choices the user makes report a selection change.
 */
#include "platform/ui/CListBox.h"

#include "platform/ui/WindowCore.h"

#include <QListWidget>
#include <QSignalBlocker>

namespace
{
QListWidget* ListOf(HWND hwnd)
{
    WindowState* state = FindWindowState(hwnd);
    return state && state->kind == WindowKind::ListBox ? static_cast<QListWidget*>(state->peer) : nullptr;
}

QString ToQString(LPCTSTR text)
{
    return QString::fromUtf8(text ? text : "");
}
} // namespace

BOOL CListBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create("ListBox", "", style, rect, parent, id);
}

int CListBox::AddString(LPCTSTR text)
{
    QListWidget* list = ListOf(m_hWnd);
    if (!list)
        return LB_ERR;
    list->addItem(ToQString(text));
    return list->count() - 1;
}

int CListBox::InsertString(int index, LPCTSTR text)
{
    QListWidget* list = ListOf(m_hWnd);
    // An index of -1 appends. An index equal to the count also appends, and any larger index is
    // refused.
    if (!list || index > list->count())
        return LB_ERR;
    int at = index < 0 ? list->count() : index;
    list->insertItem(at, ToQString(text));
    return at;
}

int CListBox::DeleteString(int index)
{
    QListWidget* list = ListOf(m_hWnd);
    if (!list || index < 0 || index >= list->count())
        return LB_ERR;
    // Blocked so a removal that moves the current row sends no selection change. The result is the
    // number of lines left.
    QSignalBlocker blocker(list);
    delete list->takeItem(index);
    return list->count();
}

void CListBox::ResetContent()
{
    if (QListWidget* list = ListOf(m_hWnd))
    {
        QSignalBlocker blocker(list);
        list->clear();
    }
}

int CListBox::GetCount() const
{
    QListWidget* list = ListOf(m_hWnd);
    return list ? list->count() : LB_ERR;
}

int CListBox::GetCurSel() const
{
    QListWidget* list = ListOf(m_hWnd);
    // Qt can keep a current row that is not selected, so both are required before it counts as a
    // choice.
    if (!list || list->currentRow() < 0 || !list->currentItem() || !list->currentItem()->isSelected())
        return LB_ERR;
    return list->currentRow();
}

int CListBox::SetCurSel(int index)
{
    QListWidget* list = ListOf(m_hWnd);
    if (!list || index >= list->count())
        return LB_ERR;
    QSignalBlocker blocker(list);
    if (index < 0)
    {
        // Clearing the current row alone could leave a highlighted line, so the selection is
        // cleared too; LB_ERR is the documented answer for -1.
        list->setCurrentRow(-1);
        list->clearSelection();
        return LB_ERR;
    }
    list->setCurrentRow(index);
    return index;
}

int CListBox::GetText(int index, CString& text) const
{
    QListWidget* list = ListOf(m_hWnd);
    if (!list || index < 0 || index >= list->count())
        return LB_ERR;
    text = CString(list->item(index)->text().toUtf8().toStdString());
    return text.GetLength();
}

int CListBox::GetTextLen(int index) const
{
    CString text;
    // The length of the line's text, or LB_ERR for a bad index.
    return GetText(index, text);
}
