// Questions the per-model rules ask about the connected device: two fixed
// values, the hardware variant code over HID and two tests of the Bluetooth
// address. The address text is the last three address bytes as six
// hexadecimal digits; only its first six characters are read, up to the first
// character that is no hexadecimal digit (no digit reads as 0).
#pragma once

#include "platform/core/CString.h"

class ConnectedDevice;

int QueryVariantA();
int QueryDeviceMode();
// The device's variant code (command 3, key 5; answer byte 5 after the word
// swap), asked twice at most; 0 when both exchanges fail.
int QueryVariantCode(HANDLE& handle);
// The variant code a recognition hands back with the device: asked over the
// device's first HID handle when the device is recognised in run mode, its
// picture depends on the code and no code is known for it yet; a code is known
// only while the device stays recognised (recognizedBefore: it was recognised
// when the recognition began). Every other device holds -1.
void UpdateVariantCode(ConnectedDevice& device, BOOL recognizedBefore);
// TRUE when productId has an address threshold and the address lies above it.
BOOL IsAddressAboveThreshold(int productId, const CString& addressText);
// TRUE when productId is 0x5060 and the address lies in 3323F1..333584.
BOOL MatchesAddressRange(int productId, const CString& addressText);
