/*
 * Each DDX_ function exchanges one value with the control that has the given id, in the direction
 * that dx->m_bSaveAndValidate picks. A null exchange, no dialog or a missing control makes the
 * call do nothing.
 */
#include "platform/ui/CDataExchange.h"

#include "platform/ui/CButton.h"
#include "platform/ui/CWnd.h"

void DDX_Control(CDataExchange* dx, int id, CWnd& control)
{
    // A control that already holds a window stays bound, so repeated UpdateData calls subclass it
    // only once.
    if (control.m_hWnd || !dx || !dx->m_pDlgWnd)
        return;
    if (CWnd* item = dx->m_pDlgWnd->GetDlgItem(id))
        control.SubclassWindow(item->m_hWnd);
}

void DDX_Text(CDataExchange* dx, int id, CString& value)
{
    CWnd* item = dx && dx->m_pDlgWnd ? dx->m_pDlgWnd->GetDlgItem(id) : nullptr;
    if (!item)
        return;
    if (dx->m_bSaveAndValidate)
        item->GetWindowText(value);
    else
        item->SetWindowText(value);
}

void DDX_Check(CDataExchange* dx, int id, int& value)
{
    auto* item = dx && dx->m_pDlgWnd ? static_cast<CButton*>(dx->m_pDlgWnd->GetDlgItem(id)) : nullptr;
    if (!item)
        return;
    if (dx->m_bSaveAndValidate)
        value = item->GetCheck();
    else
        item->SetCheck(value);
}
