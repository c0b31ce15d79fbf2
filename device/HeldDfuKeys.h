// The persistent-store keys that an update clears on a DFU device before its
// transfer (the version key, the VOX keys of older firmware), with what they
// held, kept for the device until it is seen running new firmware or has them
// back. They live in a file of the program folder from before the keys are
// cleared, so that a run that fails while the device cannot be reached (left
// in DFU mode, the cable pulled) or a program closed meanwhile gives them back
// at the device's next recognition, whichever start of the program that is.
//
// A device is told by its address text (the recognition's, from key 0x0001);
// the keys of several devices are kept apart.
#pragma once

#include "model/FirmwareVersion.h"
#include "platform/core/CString.h"
#include "platform/core/WinTypes.h"

#include <vector>

class DFUTransportCOM;

// A key with the bytes it held.
struct HeldDfuKey
{
    WORD key = 0;
    std::vector<BYTE> bytes;
};

// When held keys are looked at.
enum HeldKeysMoment
{
    // A run has ended but not yet been judged: a device that shows the
    // version it ran may have had it sent again.
    HELD_KEYS_BEFORE_VERDICT,
    // The run failed, or no run is under way (a recognition): a device that
    // shows the version it ran still runs that firmware.
    HELD_KEYS_AFTER_FAILURE,
};

enum HeldKeysFate
{
    HELD_KEYS_GIVE_BACK, // the device runs the firmware it ran: the keys go back
    HELD_KEYS_RELEASE,   // it runs other firmware, whose keys they are now
    HELD_KEYS_KEEP,      // not known yet
};

class HeldDfuKeys
{
public:
    CString m_owner;       // the address text of the device
    FirmwareVersion m_ran; // the firmware it ran when they were cleared
    std::vector<HeldDfuKey> m_keys;

    // The held bytes of key; null when it is not held.
    const HeldDfuKey* Find(WORD key) const;
    // Adds key with its bytes unless it is held already: a key an earlier
    // run cleared keeps the bytes it held before that run.
    void Add(WORD key, const BYTE* bytes, UINT length);

    // What becomes of the keys on their device, which reads its version key
    // empty (or not at all) or not, and runs running. With the version key
    // held, an empty key is the firmware that ran (new firmware writes its
    // own); without it, the version the device shows tells.
    HeldKeysFate FateOn(BOOL versionKeyEmpty, const FirmwareVersion& running, HeldKeysMoment moment) const;
    // Every held key written back; TRUE when the device took them all.
    BOOL WriteBack(DFUTransportCOM& transport) const;

    // The keys held for owner; FALSE when none are (or the file cannot be read).
    static BOOL Load(const CString& owner, HeldDfuKeys& held);
    // Keeps these keys for their owner, in place of what was held for it.
    // FALSE when they could not be kept: nothing changed then.
    BOOL Save() const;
    // Nothing is held for owner any more.
    static void Release(const CString& owner);
    // TRUE when keys are held for any device.
    static BOOL AnyHeld();
};

// The keys held for the first DFU device of the maker's family settled on
// it: given back, released or kept by their fate (HeldDfuKeys::FateOn); a
// device they were not held for changes nothing. FALSE while the device
// cannot be reached or is lost while being read.
BOOL SettleHeldDfuKeys(HeldKeysMoment moment);
