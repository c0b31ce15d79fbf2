// The program's dialog templates.
#pragma once

#include "platform/ui/DialogTemplate.h"

#include <vector>

std::vector<const DialogTemplate*> ProgramDialogTemplates();
// The message box, the About box and the manager-language dialog.
std::vector<const DialogTemplate*> DialogBoxTemplates();
// The FIRMWARE UPDATE page and its new-firmware notice.
std::vector<const DialogTemplate*> FirmwareUpdateTemplates();
// The FIRMWARE RESTORE page.
std::vector<const DialogTemplate*> FirmwareRestoreTemplates();
