/*
 * Keeps persistent-store keys held for DFU devices in a text file in the program folder, one line
 * a key, tagged with its owner and the firmware version that owner ran. Load gathers one owner's
 * lines into a HeldDfuKeys, Save rewrites the file with the other owners' lines plus its own, and
 * Release drops an owner's lines; one mutex serialises every read and rewrite. FateOn decides
 * whether held keys go back to the device, are dropped or stay. SettleHeldDfuKeys applies that
 * decision to the first DFU device, using its address text as the owner.
 */
#include "device/HeldDfuKeys.h"

#include "device/DfuDeviceLoop.h"
#include "platform/core/CStdioFile.h"
#include "platform/core/FileReplacement.h"
#include "platform/core/ProgramFolder.h"
#include "platform/dfu/DFUTransportCOM.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <string>

namespace
{
// One line a key: owner;major.minor.releaseType.number;key;bytes, the key
// and its bytes in hexadecimal.
constexpr const char* HELD_KEYS_FILE = "HeldDeviceKeys.kolvukeys";
constexpr int FIELDS = 4;

// The file is read and replaced whole; the runs that touch it may overlap.
std::mutex g_fileLock;

CString HeldKeysPath()
{
    const CString folder = GetProgramFolder();
    // Beside IMG, not in it: the program never makes IMG, and an update goes
    // on without it.
    return folder.IsEmpty() ? CString() : AppendPath(folder, HELD_KEYS_FILE);
}

// Always yields at least one field, and separators next to each other give empty fields: "a;;b"
// splits into "a", "", "b".
std::vector<std::string> Split(const std::string& line, char separator)
{
    std::vector<std::string> fields(1);
    for (char c : line)
    {
        if (c == separator)
            fields.emplace_back();
        else
            fields.back() += c;
    }
    return fields;
}

BOOL ParseHex(const std::string& text, std::vector<BYTE>& bytes)
{
    // An odd length is refused, but an empty text is accepted and yields no bytes.
    if (text.size() % 2 != 0)
        return FALSE;
    bytes.clear();
    for (size_t at = 0; at < text.size(); at += 2)
    {
        unsigned value = 0;
        char end = 0;
        // For "1G", %2x takes the 1 and %c takes the G, giving 2, so a bad second digit is
        // refused; a bad first digit gives 0.
        if (std::sscanf(text.substr(at, 2).c_str(), "%2x%c", &value, &end) != 1)
            return FALSE;
        bytes.push_back(static_cast<BYTE>(value));
    }
    return TRUE;
}

// One line of the file as the owner's held key; FALSE for a line that is not one.
BOOL ParseLine(const CString& line, CString& owner, FirmwareVersion& ran, HeldDfuKey& held)
{
    const std::vector<std::string> fields = Split(line.GetString(), ';');
    if (fields.size() != FIELDS)
        return FALSE;
    unsigned key = 0;
    char end = 0;
    // The trailing %c turns any extra text into one more match and a refusal; a key of "0001"
    // gives 1, but "00012" gives 2 and is refused.
    if (std::sscanf(fields[1].c_str(), "%d.%d.%d.%d%c", &ran.m_major, &ran.m_minor, &ran.m_releaseType,
                    &ran.m_number, &end) != 4 ||
        std::sscanf(fields[2].c_str(), "%4x%c", &key, &end) != 1 || !ParseHex(fields[3], held.bytes))
        return FALSE;
    owner = fields[0].c_str();
    held.key = static_cast<WORD>(key);
    return TRUE;
}

CString FormatLine(const HeldDfuKeys& held, const HeldDfuKey& key)
{
    // This mirrors ParseLine, and the closing ';' keeps the bytes field, so a key with no bytes
    // still splits into four fields.
    CString line =
        CString::Formatted("%s;%d.%d.%d.%d;%04X;", held.m_owner, held.m_ran.m_major, held.m_ran.m_minor,
                           held.m_ran.m_releaseType, held.m_ran.m_number, key.key);
    for (BYTE byte : key.bytes)
        line += CString::Formatted("%02X", byte);
    return line;
}

// Every line of the file; none when there is no file.
std::vector<CString> ReadLines()
{
    std::vector<CString> lines;
    const CString path = HeldKeysPath();
    CStdioFile file;
    if (path.IsEmpty() || !file.Open(path, CFile::modeRead | CFile::shareDenyWrite))
        return lines;
    try
    {
        CString line;
        while (file.ReadString(line))
            lines.push_back(line);
    }
    catch (const CFileException&)
    {
        // A read error discards the lines already read, so callers see no lines rather than part
        // of the file.
        lines.clear();
    }
    return lines;
}

BOOL IsOwnersLine(const CString& line, const CString& owner)
{
    CString lineOwner;
    FirmwareVersion ran;
    HeldDfuKey key;
    return ParseLine(line, lineOwner, ran, key) && lineOwner == owner;
}

// The file replaced by lines; no lines remove it.
BOOL WriteLines(const std::vector<CString>& lines)
{
    const CString path = HeldKeysPath();
    if (path.IsEmpty())
        return FALSE;
    // An empty list deletes the file instead of leaving it empty; the removal's result is ignored,
    // so this returns TRUE even when there was no file.
    if (lines.empty())
    {
        std::remove(path.GetString());
        return TRUE;
    }
    FileReplacement replacement(path);
    CStdioFile file;
    if (!replacement.Open(file))
        return FALSE;
    try
    {
        for (const CString& line : lines)
            file.WriteString(line + "\n");
        return replacement.Commit(file);
    }
    catch (const CFileException&)
    {
        return FALSE;
    }
}

// The lines of every other owner.
std::vector<CString> LinesOfOthers(const CString& owner)
{
    std::vector<CString> lines = ReadLines();
    // A line that does not parse is not the owner's, so it is kept and carried through every
    // rewrite.
    lines.erase(std::remove_if(lines.begin(), lines.end(),
                               [&owner](const CString& line) { return IsOwnersLine(line, owner); }),
                lines.end());
    return lines;
}

bool SameVersion(const FirmwareVersion& a, const FirmwareVersion& b)
{
    return CompareFirmwareVersions(a.m_major, a.m_minor, a.m_releaseType, a.m_number, b.m_major, b.m_minor,
                                   b.m_releaseType, b.m_number, FALSE) == 0;
}
} // namespace

const HeldDfuKey* HeldDfuKeys::Find(WORD key) const
{
    // The returned pointer points into m_keys, so a later Add can invalidate it.
    auto held =
        std::find_if(m_keys.begin(), m_keys.end(), [key](const HeldDfuKey& k) { return k.key == key; });
    return held != m_keys.end() ? &*held : nullptr;
}

void HeldDfuKeys::Add(WORD key, const BYTE* bytes, UINT length)
{
    // A key that is already held keeps its first bytes, and later adds of it are ignored.
    if (!Find(key))
        m_keys.push_back({key, std::vector<BYTE>(bytes, bytes + length)});
}

HeldKeysFate HeldDfuKeys::FateOn(BOOL versionKeyEmpty, const FirmwareVersion& running,
                                 HeldKeysMoment moment) const
{
    // A held version key settles it alone: if the device's version key still reads empty, the keys
    // go back; otherwise they are dropped.
    if (Find(DFU_KEY_VERSION))
        return versionKeyEmpty ? HELD_KEYS_GIVE_BACK : HELD_KEYS_RELEASE;
    // A device running a version other than the recorded one has started other firmware, so its
    // keys are dropped.
    if (!SameVersion(running, m_ran))
        return HELD_KEYS_RELEASE;
    // On the same version, keys go back only after a failure and otherwise stay in the file.
    return moment == HELD_KEYS_AFTER_FAILURE ? HELD_KEYS_GIVE_BACK : HELD_KEYS_KEEP;
}

BOOL HeldDfuKeys::WriteBack(DFUTransportCOM& transport) const
{
    BOOL taken = TRUE;
    for (const HeldDfuKey& key : m_keys)
    {
        std::vector<BYTE> bytes = key.bytes;
        // The call comes before the && so every key is written even after one fails.
        taken =
            static_cast<bool>(transport.BCCMDSetPS(key.key, bytes.data(), static_cast<UINT>(bytes.size()))) &&
            taken;
    }
    return taken;
}

BOOL HeldDfuKeys::Load(const CString& owner, HeldDfuKeys& held)
{
    std::lock_guard<std::mutex> lock(g_fileLock);
    // Resetting first means a load that finds nothing leaves an empty record carrying only the
    // owner.
    held = HeldDfuKeys();
    held.m_owner = owner;
    for (const CString& line : ReadLines())
    {
        CString lineOwner;
        FirmwareVersion ran;
        HeldDfuKey key;
        if (!ParseLine(line, lineOwner, ran, key) || lineOwner != owner)
            continue;
        // Each matching line overwrites m_ran, so the owner's last line sets the version for all
        // its keys.
        held.m_ran = ran;
        held.m_keys.push_back(key);
    }
    return !held.m_keys.empty();
}

BOOL HeldDfuKeys::Save() const
{
    std::lock_guard<std::mutex> lock(g_fileLock);
    // The owner's old lines are replaced, so saving an empty record drops the owner, and deletes
    // the file when no other owner is held.
    std::vector<CString> lines = LinesOfOthers(m_owner);
    for (const HeldDfuKey& key : m_keys)
        lines.push_back(FormatLine(*this, key));
    return WriteLines(lines);
}

void HeldDfuKeys::Release(const CString& owner)
{
    std::lock_guard<std::mutex> lock(g_fileLock);
    const std::vector<CString> all = ReadLines();
    const std::vector<CString> others = LinesOfOthers(owner);
    // The file is rewritten only when it held some of the owner's lines.
    if (others.size() != all.size())
        WriteLines(others);
}

BOOL HeldDfuKeys::AnyHeld()
{
    std::lock_guard<std::mutex> lock(g_fileLock);
    const std::vector<CString> lines = ReadLines();
    CString owner;
    FirmwareVersion ran;
    HeldDfuKey key;
    return std::any_of(lines.begin(), lines.end(),
                       [&](const CString& line) { return ParseLine(line, owner, ran, key); });
}

BOOL SettleHeldDfuKeys(HeldKeysMoment moment)
{
    // Without held keys no DFU device is opened, and the result is TRUE.
    if (!HeldDfuKeys::AnyHeld())
        return TRUE;
    BOOL settled = FALSE;
    // settled is set only inside the callback, so if the callback does not run, the result stays
    // FALSE.
    WithFirstDfuDevice(
        [&](DFUTransportCOM& transport)
        {
            CString owner;
            FirmwareVersion running;
            if (!ReadDfuAddressText(transport, owner))
                return;
            HeldDfuKeys held;
            // An owner with nothing held counts as settled, even when other owners still have
            // lines.
            if (!HeldDfuKeys::Load(owner, held))
            {
                settled = TRUE;
                return;
            }
            const DfuVersionReading reading = ReadDfuVersion(transport, running);
            // An unreachable device leaves the file untouched and the result FALSE.
            if (reading == DFU_VERSION_NOT_REACHABLE)
                return;
            switch (held.FateOn(reading == DFU_VERSION_KEY_CLEARED, running, moment))
            {
            case HELD_KEYS_GIVE_BACK:
                // Keys are released only when every write was taken; after a partial write they
                // stay in the file and the result is FALSE.
                if (!held.WriteBack(transport))
                    return;
                HeldDfuKeys::Release(owner);
                break;
            case HELD_KEYS_RELEASE:
                HeldDfuKeys::Release(owner);
                break;
            case HELD_KEYS_KEEP:
                break;
            }
            settled = TRUE;
        });
    return settled;
}
