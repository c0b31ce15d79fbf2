#include "platform/ui/CComboBox.h"

#include "platform/ui/WindowCore.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace
{
QComboBox* ComboOf(HWND hwnd)
{
    WindowState* state = FindWindowState(hwnd);
    return state && state->kind == WindowKind::ComboBox ? static_cast<QComboBox*>(state->peer) : nullptr;
}

QString ToQString(LPCTSTR text)
{
    return QString::fromUtf8(text ? text : "");
}
} // namespace

BOOL CComboBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create("ComboBox", "", style, rect, parent, id);
}

int CComboBox::AddString(LPCTSTR text)
{
    QComboBox* combo = ComboOf(m_hWnd);
    if (!combo)
        return CB_ERR;
    QSignalBlocker blocker(combo);
    int current = combo->currentIndex();
    combo->addItem(ToQString(text));
    // Adding a line chooses nothing.
    combo->setCurrentIndex(current);
    return combo->count() - 1;
}

int CComboBox::InsertString(int index, LPCTSTR text)
{
    QComboBox* combo = ComboOf(m_hWnd);
    if (!combo || index > combo->count())
        return CB_ERR;
    QSignalBlocker blocker(combo);
    int at = index < 0 ? combo->count() : index;
    int current = combo->currentIndex();
    combo->insertItem(at, ToQString(text));
    combo->setCurrentIndex(current < 0 ? -1 : (current >= at ? current + 1 : current));
    return at;
}

int CComboBox::DeleteString(int index)
{
    QComboBox* combo = ComboOf(m_hWnd);
    if (!combo || index < 0 || index >= combo->count())
        return CB_ERR;
    QSignalBlocker blocker(combo);
    combo->removeItem(index);
    return combo->count();
}

void CComboBox::ResetContent()
{
    if (QComboBox* combo = ComboOf(m_hWnd))
    {
        QSignalBlocker blocker(combo);
        combo->clear();
    }
}

int CComboBox::GetCount() const
{
    // Worker threads ask too; the user-interface thread answers.
    int count = CB_ERR;
    RunOnUiThreadAndWait(
        [&]
        {
            if (QComboBox* combo = ComboOf(m_hWnd))
                count = combo->count();
        });
    return count;
}

int CComboBox::GetCurSel() const
{
    QComboBox* combo = ComboOf(m_hWnd);
    return combo && combo->currentIndex() >= 0 ? combo->currentIndex() : CB_ERR;
}

int CComboBox::SetCurSel(int index)
{
    QComboBox* combo = ComboOf(m_hWnd);
    if (!combo || index >= combo->count())
        return CB_ERR;
    QSignalBlocker blocker(combo);
    combo->setCurrentIndex(index < 0 ? -1 : index);
    return index < 0 ? CB_ERR : index;
}

int CComboBox::GetLBText(int index, CString& text) const
{
    QComboBox* combo = ComboOf(m_hWnd);
    if (!combo || index < 0 || index >= combo->count())
        return CB_ERR;
    text = CString(combo->itemText(index).toUtf8().toStdString());
    return text.GetLength();
}

int CComboBox::GetLBTextLen(int index) const
{
    CString text;
    return GetLBText(index, text);
}

int CComboBox::FindStringExact(int start, LPCTSTR text) const
{
    QComboBox* combo = ComboOf(m_hWnd);
    if (!combo)
        return CB_ERR;
    QString wanted = ToQString(text);
    int count = combo->count();
    for (int step = 1; step <= count; ++step)
    {
        int index = (start + step) % count;
        if (index < 0)
            index += count;
        if (combo->itemText(index).compare(wanted, Qt::CaseInsensitive) == 0)
            return index;
    }
    return CB_ERR;
}
