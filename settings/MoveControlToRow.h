// Row placement of the DEVICE SETTING page's classic rows.
#pragma once

#include "platform/core/Geometry.h"

class CWnd;

// Splits the page's height less two margins into equal bands (a row count
// below 8 counts as 8) and centres the control vertically in band row
// (fractions allowed), keeping its left edge and size. pageRect is the
// page's window rectangle in screen coordinates.
void MoveControlToRow(const RECT* pageRect, float rows, int margin, float row, CWnd* control);
