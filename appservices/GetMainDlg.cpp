#include "appservices/GetMainDlg.h"

#include "app/CUpdaterDlg.h"
#include "platform/ui/Cursor.h"

CUpdaterDlg* GetMainDlg(const CWnd* page)
{
    CWnd* area = page ? page->GetParent() : nullptr;
    return dynamic_cast<CUpdaterDlg*>(area ? area->GetParent() : nullptr);
}

BOOL SetPageBusyCursor(const CWnd* page)
{
    CUpdaterDlg* main = GetMainDlg(page);
    if (!main || !main->m_busy)
        return FALSE;
    SetCursor(LoadStandardCursor(IDC_WAIT));
    return TRUE;
}
