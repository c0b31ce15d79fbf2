/*
 * Turns a click on a grid value cell into a change of the working settings, and is the engine that
 * every block's layout tables feed. ApplyLayout is the entry point: a null layout means the block
 * does not name the product, and any other layout counts the click as handled even when nothing
 * changes. A closed layout first rejects rows past its count, then Begin gets the skipped rows,
 * and RuleOf finds the row's RowStore along the layout and its sharedRules chain. ApplyRowRule
 * then writes a DeviceSettings setter, a whole word or word bits, and some rules also disable
 * neighbouring rows, remake the Audio Boost row or rebuild the grid.
 */
#include "gridrules/GridValueRulesRows.h"

#include "gridrules/GridValueRules.h"
#include "model/DeviceSettings.h"

#include <utility>

namespace
{
using enum RowStore;

// The camera's source rows follow its Speaker Sound Recording row in this order.
constexpr int SOURCE_ROW_COUNT = 4;

// Disables the source rows while recording is off; with the recording row at 5, rows 6 to 9 are
// affected.
void SetSourceRowsDisabled(GridValueClick& c, int recordingRow)
{
    for (int row = recordingRow + 1; row <= recordingRow + SOURCE_ROW_COUNT; ++row)
        c.DisableRow(row, !c.Working().GetSpeakerSoundRecording());
}

// Recording switched on with no source chosen starts with music, FM radio and intercom.
void RecordingSwitched(GridValueClick& c, int row)
{
    DeviceSettings& w = c.Working();
    // As in most rules here, the setting takes Unchecked(), so a click on an unchecked box
    // switches it on.
    w.SetSpeakerSoundRecording(c.Unchecked());
    // Run before the defaults below, so the source rows are enabled as soon as recording goes on.
    SetSourceRowsDisabled(c, row);
    if (w.GetSpeakerSoundRecording() && w.HasNoSpeakerRecordingSource())
    {
        // Only three of the four sources get a default; the phone source and its row are left as
        // they were.
        w.SetSpeakerRecordingMusic(1);
        w.SetSpeakerRecordingFmRadio(1);
        w.SetSpeakerRecordingIntercom(1);
        // Check state 0 is the on state, the opposite of the 1 that SourceSwitched writes for off.
        c.SetRowCheck(row + 1, 0);
        c.SetRowCheck(row + 2, 0);
        c.SetRowCheck(row + 3, 0);
    }
}

// Switching the last source off switches recording off. The recording box is
// set to the off state rather than toggled: a click on a disabled source row
// while recording is already off must not show recording switched on.
void SourceSwitched(GridValueClick& c, int recordingRow)
{
    DeviceSettings& w = c.Working();
    // Nothing happens while at least one source is still on.
    if (!w.HasNoSpeakerRecordingSource())
        return;
    w.SetSpeakerSoundRecording(0);
    c.SetRowCheckAndRepaint(recordingRow, 1);
    // Recording is now off, so all four source rows are disabled again.
    SetSourceRowsDisabled(c, recordingRow);
}

// Rirurivu in word 2 on (box unchecked) enables the rows below that depend on it.
void RirurivuWord2Rule(GridValueClick& c, int dependents)
{
    DeviceSettings& w = c.Working();
    w.SetRirurivu(c.Unchecked());
    // Dependent rows are disabled while Rirurivu is off; clicked row 3 with two dependents affects
    // rows 4 and 5.
    for (int row = c.Row() + 1; row <= c.Row() + dependents; ++row)
        c.DisableRow(row, !w.GetRirurivu());
}

void RirurivuRule(GridValueClick& c, int dependents)
{
    // In word 24 the sense is the reverse of the word-2 rule: a nonzero value disables the
    // dependents, and with zero dependents the loop does not run.
    c.SetWord(24, c.Unchecked());
    for (int row = c.Row() + 1; row <= c.Row() + dependents; ++row)
        c.DisableRow(row, c.Word(24));
}

// An HD speaker accessory excludes Audio Boost (the row above) and allows the
// Audio Equalizer (the row below).
void AccessoryNeighbours(GridValueClick& c)
{
    // Assumes the accessory row sits between Audio Boost and the Audio Equalizer: switching on
    // disables the row above, and switching off disables the row below.
    c.DisableRow(c.Row() - 1, c.Unchecked());
    c.DisableRow(c.Row() + 1, c.Checked());
}

// The accessory switched on clears Audio Boost (word 2 bit 7) and remakes its row.
void AccessoryWord4Bit15(GridValueClick& c)
{
    DeviceSettings& w = c.Working();
    w.SetHdSpeakerAccessoryWord4Bit15(c.Unchecked());
    AccessoryNeighbours(c);
    // Acts only when Audio Boost was on and the accessory is now on.
    if (!w.GetAudioBoostWord2Bit7() || !w.GetHdSpeakerAccessoryWord4Bit15())
        return;
    w.SetAudioBoostWord2Bit7(0);
    c.MakeAudioBoostRow(c.Row() - 1, 1, w.GetHdSpeakerAccessoryWord4Bit15());
}

// The accessory switched on turns Audio Boost on (word 18) and remakes its row.
void AccessoryWord1Bit9(GridValueClick& c)
{
    DeviceSettings& w = c.Working();
    w.SetHdSpeakerAccessoryWord1Bit9(c.Unchecked());
    AccessoryNeighbours(c);
    // Acts only when word 18 is still zero and the accessory is now on.
    if (c.Word(18) != 0 || !w.GetHdSpeakerAccessoryWord1Bit9())
        return;
    c.SetWord(18, 1);
    c.MakeAudioBoostRow(c.Row() - 1, 1, w.GetHdSpeakerAccessoryWord1Bit9());
}

// The accessory switched on turns Audio Boost on (word 0 bit 0x0400) and
// remakes its row, whatever Audio Boost held.
void AccessoryWord3Bit10(GridValueClick& c)
{
    c.SetWordBits(3, 0x0400, c.Unchecked());
    AccessoryNeighbours(c);
    // A checked box means the accessory is switching off, so Audio Boost is left alone.
    if (c.Checked())
        return;
    // Audio Boost is set without reading its earlier value.
    c.SetWordBits(0, 0x0400, 1);
    c.MakeAudioBoostRow(c.Row() - 1, 1, c.WordBit(3, 0x0400));
}

// The Audio Boost row above is forced on and remade while the accessory is on.
void AccessorySpeakerType(GridValueClick& c)
{
    // A checked box stores 2 in bits 0 to 3 and returns below; an unchecked box stores 0 and
    // forces Audio Boost on.
    c.Working().SetSpeakerTypeWord4Bits0To3(c.Checked() ? 2 : 0);
    AccessoryNeighbours(c);
    if (c.Checked())
        return;
    c.SetWordBits(0, 0x0400, 1);
    c.MakeAudioBoostRow(c.Row() - 1, c.WordBit(0, 0x0400), c.Unchecked());
}

// Switching one intercom setting on switches the others off; the grid is then
// built anew, which replaces every cell, the clicked one included.
void Interlock(GridValueClick& c, int word, int mask, std::initializer_list<std::pair<int, int>> cleared)
{
    // Switching off writes only the clicked bit: the other settings stay as they are and no
    // rebuild happens.
    c.SetWordBits(word, mask, c.Unchecked());
    if (!c.WordBit(word, mask))
        return;
    for (auto [clearedWord, clearedMask] : cleared)
        c.SetWordBits(clearedWord, clearedMask, 0);
    // Because the rebuild replaces every cell, any row change made by the caller after this call
    // acts on the new grid.
    c.Rebuild();
}

// One case for each RowStore. Rows marked Checked() store the box's prior state directly, so their
// bit or field holds the opposite sense of the Unchecked() rows.
void ApplyRowRule(GridValueClick& c, RowStore store)
{
    DeviceSettings& w = c.Working();
    const int row = c.Row();
    switch (store)
    {
    // clang-format off
    case VoxPhoneWord2:                w.SetVoxPhoneWord2Bit15(c.Unchecked()); break;
    case SidetoneWord2:                w.SetSidetone(c.Unchecked()); break;
    case NavigationAppSupport:         w.SetNavigationAppSupport(c.Unchecked()); break;
    case AudioBoostWord2:              w.SetAudioBoostWord2Bit7(c.Unchecked()); break;
    case HdIntercomWord2:              w.SetHdIntercom(c.Unchecked()); break;
    case EightWayIntercom:             w.SetEightWayIntercom(c.Unchecked()); break;
    case VoicePromptWord2:             w.SetVoicePromptWord2Bit10(c.Unchecked()); break;
    case FmStationGuideWord2:          w.SetFmStationGuideWord2Bit5(c.Unchecked()); break;
    case ZarerozoWord2:                w.SetZarerozo(c.Unchecked()); break;
    case VoiceCommandWord2:            w.SetVoiceCommand(c.Unchecked()); break;
    case WhiteLedAlwaysOn:             w.SetHdSpeakerAccessoryWord4Bit15(c.Unchecked()); break;
    case RirurivuWord2:                RirurivuWord2Rule(c, 2); break;
    case RirurivuWord2OneDependent:    RirurivuWord2Rule(c, 1); break;
    case HdSpeakerAccessoryWord4:      AccessoryWord4Bit15(c); break;
    // Word 18 takes Checked(), the opposite sense of the HD Voice, HD Intercom and FM Station
    // Guide words below.
    case AudioBoost:                   c.SetWord(18, c.Checked()); break;
    case AutoStartRecording:           c.SetWord(19, c.Checked()); break;
    case VoxPhone:                     w.m_voxPhone = c.Unchecked(); break;
    case VoxIntercom:                  w.m_voxIntercom = c.Unchecked(); break;
    case Rirurivu:                     RirurivuRule(c, 3); break;
    case RirurivuTwoDependents:        RirurivuRule(c, 2); break;
    case HdVoice:                      c.SetWord(22, c.Unchecked()); break;
    case HdIntercom:                   c.SetWord(20, c.Unchecked()); break;
    case VoicePrompt:                  w.m_voicePrompt = c.Checked(); break;
    case FmStationGuide:               c.SetWord(21, c.Unchecked()); break;
    case HighQualityA2dp:              w.m_highQualityA2dp = c.Unchecked(); break;
    case Sidetone:                     w.m_sidetone = c.Unchecked(); break;
    case Zarerozo:                     w.m_zarerozoOff = c.Checked(); break;
    case HdSpeakerAccessory:
        // The row below (the Audio Equalizer) is disabled while word 1 bit 0x2000 is clear.
        c.SetWordBits(1, 0x2000, c.Unchecked());
        c.DisableRow(row + 1, !c.WordBit(1, 0x2000));
        break;
    case HdSpeakerAccessoryWord1Bit9:  AccessoryWord1Bit9(c); break;
    case AdvancedFeatures:             c.SetWordBits(1, 0x1000, c.Unchecked()); break;
    case AutoOffWord1:                 c.SetWordBits(1, 0x1000, c.Unchecked()); break;
    case HdVoiceWord0:                 c.SetWordBits(0, 0x2000, c.Unchecked()); break;
    case VoxPhoneWord0:                w.SetVoxPhoneWord0Bit0(c.Unchecked()); break;
    case VoicePromptWord0:             w.SetVoicePromptWord0Bit1(c.Unchecked()); break;
    case VaroduvWord0:                 w.SetVaroduvVolumeManagement(c.Unchecked()); break;
    case DateCaption:                  w.SetDateCaption(c.Unchecked()); break;
    case SpeakerSoundRecording:        RecordingSwitched(c, row); break;
    // The source rows follow the recording row in the order music, FM radio, intercom, phone, so
    // each passes the recording row by subtracting its own offset.
    case RecordingMusic:               w.SetSpeakerRecordingMusic(c.Unchecked()); SourceSwitched(c, row - 1); break;
    case RecordingFmRadio:             w.SetSpeakerRecordingFmRadio(c.Unchecked()); SourceSwitched(c, row - 2); break;
    case RecordingIntercom:            w.SetSpeakerRecordingIntercom(c.Unchecked()); SourceSwitched(c, row - 3); break;
    case RecordingPhone:               w.SetSpeakerRecordingPhone(c.Unchecked()); SourceSwitched(c, row - 4); break;
    case AutoCameraSleep:              w.SetAutoCameraSleep(c.Unchecked()); break;
    case AudioBoostBit:                c.SetWordBits(0, 0x0400, c.Checked()); break;
    case VoxPhoneBit:                  c.SetWordBits(0, 0x0001, c.Unchecked()); break;
    case VoxIntercomBit:               c.SetWordBits(0, 0x0002, c.Unchecked()); break;
    case BluetoothIntercomRirurivuBit:
        c.SetWordBits(1, 0x0800, c.Unchecked());
        // Switching on disables the row below.
        c.DisableRow(row + 1, c.Unchecked());
        break;
    case HdIntercomBit:                c.SetWordBits(0, 0x0800, c.Unchecked()); break;
    case VoicePromptBit:               c.SetWordBits(0, 0x0008, c.Checked()); break;
    case HighQualityA2dpBit:           c.SetWordBits(0, 0x0020, c.Unchecked()); break;
    case SidetoneBit:                  c.SetWordBits(0, 0x0100, c.Unchecked()); break;
    case ZarerozoBit:                  c.SetWordBits(0, 0x0200, c.Checked()); break;
    case FmStationGuideBit:            c.SetWordBits(0, 0x1000, c.Unchecked()); break;
    case GuestModeBit:                 c.SetWordBits(0, 0x8000, c.Unchecked()); break;
    case VaroduvBit:                   c.SetWordBits(1, 0x0040, c.Unchecked()); break;
    case VoiceCommandBit:              c.SetWordBits(1, 0x0400, c.Unchecked()); break;
    case HdSpeakerAccessoryBit:        AccessoryWord3Bit10(c); break;
    case RevuReachOutBit:              c.SetWordBits(3, 0x4000, c.Unchecked()); break;
    case HdVoiceWord3Bit10:            c.SetWordBits(3, 0x0400, c.Unchecked()); break;
    case RevuReachOutWord3Bit10:       c.SetWordBits(3, 0x0400, c.Unchecked()); break;
    case RirurivuVolumeManagementBit:  c.SetWordBits(1, 0x0040, c.Checked()); break;
    case RirurivuAlone:                RirurivuRule(c, 0); break;
    case RirurivuOneDependent:         RirurivuRule(c, 1); break;
    // Rows 1 and 2 are absolute grid rows, not offsets from the clicked row.
    case RirurivuRows1And2:
        c.SetWord(24, c.Unchecked());
        c.DisableRow(1, c.Word(24));
        c.DisableRow(2, c.Word(24));
        break;
    case RirurivuRows1And6:
        c.SetWord(24, c.Unchecked());
        c.DisableRow(1, c.Word(24));
        c.DisableRow(6, c.Word(24));
        break;
    case SmartNaviSystem:              c.SetWord(30, c.Unchecked()); break;
    case AutoOnOffWord31:              c.SetWord(31, c.Unchecked()); break;
    case FmRadioFeature:               c.SetWord(39, c.Unchecked()); break;
    case SmartphoneConnection:         c.SetWord(40, c.Unchecked()); break;
    case AutoOffWord1Bit11:            c.SetWordBits(1, 0x0800, c.Unchecked()); break;
    case SimpleMode:                   c.SetWordBits(1, 0x0400, c.Unchecked()); break;
    case Word0Bit2:                    c.SetWordBits(0, 0x0004, c.Unchecked()); break;
    case FmStationGuideWord0Bit3:      w.SetFmStationGuideWord0Bit3(c.Unchecked()); break;
    case RevuReachOutWord0:            w.SetRevuReachOut(c.Unchecked()); break;
    case AdaptiveLight:                w.SetAdaptiveLight(c.Unchecked()); break;
    case AudioBoostWord0Bit7:          w.SetAudioBoostWord0Bit7(c.Unchecked()); break;
    case AutoOnOff:                    w.SetAutoOnOff(c.Unchecked()); break;
    case AutoPowerOffWord0:            w.SetAutoPowerOff(c.Unchecked()); break;
    case VaroduvWord1Bit10:            c.SetWordBits(1, 0x0400, c.Unchecked()); break;
    case RevuReachOutWord2Bit5:        c.SetWordBits(2, 0x0020, c.Unchecked()); break;
    case RevuReachOutWord4Bit9:        c.SetWordBits(4, 0x0200, c.Unchecked()); break;
    case VoiceAssistant:               c.SetWordBits(4, 0x0100, c.Unchecked()); break;
    // The microphone field is 0 when the box was checked and 1 otherwise.
    case MicrophoneType:               w.SetAccessoryMic(c.Checked() ? 0 : 1); break;
    case SpeakerTypeAccessory:         AccessorySpeakerType(c); break;
    // Switching Bluetooth Intercom Rirurivu on clears HD Intercom (word 0 bit 0x0800) and HD Voice
    // (word 3 bit 0x0400). The two cases after it clear the Rirurivu bit in return.
    case BluetoothIntercomRirurivuInterlock: Interlock(c, 1, 0x0800, {{0, 0x0800}, {3, 0x0400}}); break;
    case BluetoothIntercomRirurivuNoHdVoice:
        Interlock(c, 1, 0x0800, {{0, 0x0800}});
        c.DisableRow(row + 1, c.Unchecked());
        break;
    case HdIntercomInterlock:          Interlock(c, 0, 0x0800, {{1, 0x0800}}); break;
    case HdVoiceInterlock:             Interlock(c, 3, 0x0400, {{1, 0x0800}}); break;
    // Writes nothing; the click still counts as handled, so the caller's refresh runs.
    case RefreshOnly:                  break;
        // clang-format on
    }
}
// Counts only the top layout's skipped rows plus the rules of every link in the chain. For k6034
// that is 3 skipped rows and the 10 rules of k6028, giving rows 0 to 12.
int RowCount(const RowLayout& layout)
{
    int count = static_cast<int>(layout.skippedRows.size());
    for (const RowLayout* rules = &layout; rules != nullptr; rules = rules->sharedRules)
        count += static_cast<int>(rules->rules.size());
    return count;
}

bool OutsideRows(const GridValueClick& c, const RowLayout& layout)
{
    // Open layouts accept any row; a closed layout rejects a negative row or any row at or past
    // its count.
    return layout.end == LayoutEnd::Closed && (c.Row() < 0 || c.Row() >= RowCount(layout));
}

// The first match wins, and the top layout is searched before its shared ones, so an own rule
// overrides a shared rule for the same row; skipped rows find nothing.
const RowRule* RuleOf(const RowLayout& layout, int row)
{
    for (const RowLayout* rules = &layout; rules != nullptr; rules = rules->sharedRules)
    {
        for (const RowRule& rule : rules->rules)
        {
            if (rule.row == row)
                return &rule;
        }
    }
    return nullptr;
}
} // namespace

// Zero rows and closed, so every row is outside: the click is handled and nothing changes.
const RowLayout kNoValueRows = {{}, {}, LayoutEnd::Closed};

const RowLayout& ByVariantA(const GridValueClick& c, const RowLayout& variant4, const RowLayout& other)
{
    // Any variant other than 4 gets the other layout.
    return c.VariantA() == 4 ? variant4 : other;
}

const RowLayout& ByLevel(const GridValueClick& c, const RowLayout& low, const RowLayout& high)
{
    if (c.LevelLow())
        return low;
    // Neither level range matches, so the empty layout absorbs the click.
    return c.LevelHigh() ? high : kNoValueRows;
}

bool ApplyLayout(GridValueClick& c, const RowLayout* layout)
{
    // False tells the caller that this block does not name the product.
    if (layout == nullptr)
        return false;
    // The range check comes before Begin, so rejected rows never reach it; when Begin returns
    // false, no rule runs but the click still counts as handled.
    if (OutsideRows(c, *layout) || !c.Begin(layout->skippedRows))
        return true;
    if (const RowRule* rule = RuleOf(*layout, c.Row()))
        ApplyRowRule(c, rule->store);
    return true;
}
