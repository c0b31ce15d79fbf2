// The program's dialog templates.
#pragma once

#include "platform/ui/DialogTemplate.h"

#include <vector>

std::vector<const DialogTemplate*> ProgramDialogTemplates();
