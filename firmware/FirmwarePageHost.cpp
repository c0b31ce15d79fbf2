/*
 * Gets a page's main dialog as a FirmwarePageHost, or null if it isn't one.
 */
#include "firmware/FirmwarePageHost.h"

#include "appservices/GetMainDlg.h"

FirmwarePageHost* GetFirmwarePageHost(const CWnd* page)
{
    return dynamic_cast<FirmwarePageHost*>(GetMainDlg(page));
}
