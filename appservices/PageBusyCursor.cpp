/*
 * Shows the wait cursor only while a run holds the main window; otherwise returns FALSE untouched.
 */
#include "appservices/PageBusyCursor.h"

#include "appservices/MainWindowHost.h"
#include "platform/ui/Cursor.h"

BOOL SetPageBusyCursor(const MainWindowHost& main)
{
    if (!main.IsBusy())
        return FALSE;
    SetCursor(LoadStandardCursor(IDC_WAIT));
    return TRUE;
}
