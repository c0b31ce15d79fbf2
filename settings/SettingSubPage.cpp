/*
 * Maps a setting page to its sub-page kind and finds the first matching entry among at most three
 * of the main window's sub-pages.
 */
#include "settings/SettingSubPage.h"

#include "app/CUpdaterDlg.h"
#include "model/SettingSubPageKind.h"

int FindSettingSubPageIndex(const CUpdaterDlg& main, int page)
{
    int kind = page == PAGE_DEVICE_SETTING          ? SUBPAGE_BASIC
               : page == PAGE_DEVICE_SETTING_SECOND ? SUBPAGE_SECOND
               : page == PAGE_SPEED_DIAL            ? SUBPAGE_SPEED_DIAL
                                                    : 0;
    // Kind 0 skips the loop.
    for (int i = 0; kind != 0 && i < main.m_subPageCount && i < 3; ++i)
        if (main.m_subPageKinds[i] == kind)
            return i;
    return -1;
}
