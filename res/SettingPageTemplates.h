// The controls of the three DEVICE SETTING page templates (187, 189, 193).
#pragma once

#include "platform/ui/DialogTemplate.h"

extern const DialogControl g_deviceSettingControls[];
extern const int g_deviceSettingControlCount;
extern const DialogControl g_deviceSettingSecondControls[];
extern const int g_deviceSettingSecondControlCount;
extern const DialogControl g_speedDialControls[];
extern const int g_speedDialControlCount;
