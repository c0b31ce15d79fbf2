// Which products have the settings grid and which the FM presets page; most
// have both, so the two share one list.
#pragma once

#include "platform/core/WinTypes.h"

// The products whose settings the grid shows in place of the classic rows.
BOOL IsSettingGridProduct(int productId);
// The products whose FM presets the FM page edits.
BOOL IsFmPresetProduct(int productId);
