/*
 * Releases the device's HID handles and finds where a setting page sits in the device's sub-page
 * list.
 */
#include "model/ConnectedDevice.h"

#include "model/WizardPage.h"
#include "platform/usb/HidHandle.h"

void ConnectedDevice::CloseHidHandles()
{
    // Each closed handle is set to null, so a repeated call closes nothing twice and an empty
    // second interface is skipped.
    for (HANDLE* handle : {&m_hidHandle, &m_hidHandle2})
        if (*handle)
        {
            CloseHandle(*handle);
            *handle = nullptr;
        }
}

void ConnectedDevice::ResetHidHandles()
{
    CloseHidHandles();
}

int ConnectedDevice::FindSubPageIndex(int page) const
{
    int kind = 0;
    // Any page other than the three setting pages returns -1 before the list is searched.
    switch (page)
    {
    case PAGE_DEVICE_SETTING:
        kind = SUBPAGE_BASIC;
        break;
    case PAGE_DEVICE_SETTING_SECOND:
        kind = SUBPAGE_SECOND;
        break;
    case PAGE_SPEED_DIAL:
        kind = SUBPAGE_SPEED_DIAL;
        break;
    default:
        return -1;
    }
    // The scan stops at MAX_SETTING_SUBPAGES even when m_subPageCount is larger, and the first
    // slot holding the matching kind wins.
    for (int i = 0; i < m_subPageCount && i < MAX_SETTING_SUBPAGES; ++i)
        if (m_subPageKinds[i] == kind)
            return i;
    return -1;
}
