// Questions the per-model rules ask about the connected device: two fixed
// values, the hardware variant code over HID and two tests of the Bluetooth
// address. The address text is the last three address bytes as six
// hexadecimal digits; only its first six characters are read, up to the first
// character that is no hexadecimal digit (no digit reads as 0).
#pragma once

#include "platform/core/CString.h"

int QueryVariantA();
int QueryDeviceMode();
// The device's variant code (command 3, key 5; answer byte 5 after the word
// swap), asked twice at most; 0 when both exchanges fail.
int QueryVariantCode(HANDLE& handle);
// TRUE when productId has an address threshold and the address lies above it.
BOOL IsAddressAboveThreshold(int productId, const CString& addressText);
// TRUE when productId is 0x5060 and the address lies in 3323F1..333584.
BOOL MatchesAddressRange(int productId, const CString& addressText);
