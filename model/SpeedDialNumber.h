// A speed-dial number as the device stores it: twenty 16-bit units, one per
// character, little-endian, zero after the last character.
#pragma once

#include "platform/core/CString.h"
#include "platform/core/WinTypes.h"

constexpr int SPEED_DIAL_UNITS = 20;

// Puts the number's first 20 UTF-16 units into out (the rest 0) and returns
// the bytes used, 2 per unit stored. Characters beyond the twentieth are dropped.
int EncodeSpeedDialNumber(WORD out[SPEED_DIAL_UNITS], CString number);

// Reads 40 bytes: the low byte of each unit, up to the first zero, as 8-bit
// (Latin-1) characters. Returns the number of characters decoded.
int DecodeSpeedDialNumber(CString& out, const BYTE* data);
