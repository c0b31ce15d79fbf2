// The persistent store of a device reached over the chip vendor's DFU
// library, as the settings writers and the recognition write it.
//
// DfuPersistentStore is the one way the settings writers reach the store:
// whole keys of words or bytes, on each device that WriteMatchingDfuDevices
// finds to be the recorded one.
//
// The recognition's own writes on the transport of the device it recognises:
// the write-back of a handed settings record, the radio configuration and
// power table of some units, the clearing of the version key, the reset of a
// bad FM block and the USB identity of a device that enumerates as 0x0001.
//
// Each value goes from a cleared 512-byte buffer as 16-bit words, low byte
// first; values taken from the record are their low 16 bits. Only the
// write-back tells whether the device took its writes; the settings the
// recognition reads afterwards show what the device holds.
#pragma once

#include "device/DfuDeviceLoop.h"
#include "model/DeviceSettings.h"
#include "platform/dfu/DFUEngine.h"

#include <functional>

class DFUTransportCOM;

// The store of one connected device. Every write is TRUE when the device took it.
class DfuPersistentStore
{
public:
    explicit DfuPersistentStore(DFUTransportCOM& transport) : m_transport(transport) {}

    // The words (low byte first) from the start of a cleared buffer of
    // lengthBytes bytes, at most 512; lengthBytes may exceed the words given.
    BOOL WriteWords(WORD key, const WORD* words, int count, UINT lengthBytes);
    // The low 16 bits of value as a key of one word.
    BOOL WriteWord(WORD key, int value);
    // The bytes as they stand.
    BOOL WriteBytes(WORD key, const BYTE* bytes, UINT length);

private:
    DFUTransportCOM& m_transport;
};

// CheckDfuDevices (device/DfuDeviceLoop.h) with the store of each device that
// matches the record handed to write.
DfuDeviceCheck WriteMatchingDfuDevices(const DeviceSettings& record, int deviceLimit,
                                       const std::function<void(DfuPersistentStore& store)>& write);

// A key that the device lacks or refuses is a failed read; any other failure
// means the device can no longer be reached.
bool IsLinkLost(const DFUEngine::Result& result);

// The record's settings that productId keeps in its store, chosen by the
// record's own firmware version (not the device's); before firmware 4.0 also
// the record's EDR choice when the device's mask holds the other one. TRUE
// when the device took every write (also when the product keeps none of them).
BOOL WriteBackSettingsOverDfu(DFUTransportCOM& transport, ProductId productId, const DeviceSettings& record);
// The fixed radio configuration of productId (keys 0x0017, 0x0021, 0x002D,
// 0x0031, 0x01F6, 0x0209, 0x0242 as the product has them); nothing for a
// product without one.
void WriteRadioConfiguration(DFUTransportCOM& transport, ProductId productId);
// The power table (key 0x0031) of 0x4D35 and 0x4D55 units at or below their
// address threshold.
void WritePowerTable(DFUTransportCOM& transport);
// Four zero bytes into the version key 0x02A4.
void ClearVersionKey(DFUTransportCOM& transport);
// The FM block (key 0x029F) as marker 0x56E9 and fourteen zero words.
void ResetFmBlock(DFUTransportCOM& transport);
// The maker's vendor id, productWord and productWord + 0x8000 as the USB
// identity, and the three words 0x00FF, 0x0001, 0x0001 into keys 0x02BD,
// 0x02C7 and 0x02D4.
void WriteUsbIdentity(DFUTransportCOM& transport, int productWord);
