// The setting pages' place in the device's sub-page list.
#pragma once

class CUpdaterDlg;

// Index in the main window's sub-page list of setting page 5, 6 or 7 (kinds
// 1, 3 and 2); -1 when the device offers no such sub-page.
int FindSettingSubPageIndex(const CUpdaterDlg& main, int page);
