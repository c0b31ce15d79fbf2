// The pages of the main window: the values of CUpdaterDlg::m_page.
#pragma once

enum WizardPage : int
{
    PAGE_NONE = 0,
    PAGE_WELCOME = 1,
    PAGE_RECOGNITION = 2,
    PAGE_FIRMWARE_UPDATE = 3,
    PAGE_FIRMWARE_RESTORE = 4,
    PAGE_DEVICE_SETTING = 5,
    PAGE_DEVICE_SETTING_SECOND = 6,
    PAGE_SPEED_DIAL = 7,
};

constexpr int WIZARD_PAGE_COUNT = 7;
