/*
 * Reaches the main window two levels above a page, and applies the pages' busy-cursor rule.
 */
#include "appservices/GetMainDlg.h"

#include "appservices/MainWindowHost.h"
#include "platform/ui/Cursor.h"

MainWindowHost* GetMainDlg(const CWnd* page)
{
    CWnd* area = page ? page->GetParent() : nullptr;
    // dynamic_cast gives null when the grandparent is not a MainWindowHost.
    return dynamic_cast<MainWindowHost*>(area ? area->GetParent() : nullptr);
}

BOOL SetPageBusyCursor(const MainWindowHost& main)
{
    if (!main.IsBusy())
        return FALSE;
    SetCursor(LoadStandardCursor(IDC_WAIT));
    return TRUE;
}
