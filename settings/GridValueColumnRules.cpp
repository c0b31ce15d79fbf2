/*
 * Turns a click on a column of the settings grid into a change to the working settings.
 * ApplyColumnRange drops rows outside the grid, and ApplyColumnLayout lets GridValueClick::Begin
 * refuse the click, then finds the first rule for the clicked row. Store then writes what that
 * rule's setting names: bits of a settings word, a whole word, or a record field. A few settings
 * also clear opposing settings and rebuild the grid, or enable and disable the rows that depend on
 * them.
 */
#include "settings/GridValueColumnRules.h"

#include "model/DeviceSettings.h"
#include "settings/GridValueRules.h"

namespace
{
using enum ColumnSetting;

// Rirurivu and HD Intercom both use mask 0x0800, but in words 1 and 0. HD Speaker Accessory shares
// word 1 with Rirurivu under mask 0x2000.
constexpr int RIRURIVU_WORD = 1;
constexpr int RIRURIVU_MASK = 0x0800;
constexpr int HD_INTERCOM_WORD = 0;
constexpr int HD_INTERCOM_MASK = 0x0800;
constexpr int HD_VOICE_WORD = 3;
constexpr int HD_VOICE_MASK = 0x0400;
constexpr int HD_SPEAKER_ACCESSORY_WORD = 1;
constexpr int HD_SPEAKER_ACCESSORY_MASK = 0x2000;
constexpr int RIRURIVU_WHOLE_WORD = 24;

// Rirurivu switched on switches HD Intercom and HD Voice off.
void StoreRirurivu(GridValueClick& c)
{
    // Writes the new state first and then reads it back, so the exclusion runs only when the bit
    // ends up set. Switching Rirurivu off leaves HD Intercom and HD Voice as they are.
    c.SetWordBits(RIRURIVU_WORD, RIRURIVU_MASK, c.Unchecked());
    if (!c.WordBit(RIRURIVU_WORD, RIRURIVU_MASK))
        return;
    c.SetWordBits(HD_INTERCOM_WORD, HD_INTERCOM_MASK, 0);
    c.SetWordBits(HD_VOICE_WORD, HD_VOICE_MASK, 0);
    // Rebuilds the grid because rows other than the clicked one have changed their values.
    c.Rebuild();
}

// HD Intercom or HD Voice switched on switches Rirurivu off, also where the
// grid shows no Rirurivu row.
void StoreHdSetting(GridValueClick& c, int word, int mask)
{
    // Only a resulting set bit clears Rirurivu. Switching HD off changes nothing else and needs no
    // rebuild.
    c.SetWordBits(word, mask, c.Unchecked());
    if (!c.WordBit(word, mask))
        return;
    c.SetWordBits(RIRURIVU_WORD, RIRURIVU_MASK, 0);
    c.Rebuild();
}

void StoreHdSpeakerAccessory(GridValueClick& c)
{
    c.SetWordBits(HD_SPEAKER_ACCESSORY_WORD, HD_SPEAKER_ACCESSORY_MASK, c.Unchecked());
    // Disables the row directly below while the accessory bit reads back clear, and enables it
    // once the bit is set.
    c.DisableRow(c.Row() + 1, !c.WordBit(HD_SPEAKER_ACCESSORY_WORD, HD_SPEAKER_ACCESSORY_MASK));
}

void StoreRirurivuWithoutExclusion(GridValueClick& c)
{
    c.SetWordBits(RIRURIVU_WORD, RIRURIVU_MASK, c.Unchecked());
    // Unlike StoreRirurivu, this clears no HD bit, and the row below follows Unchecked() directly
    // rather than a read-back bit.
    c.DisableRow(c.Row() + 1, c.Unchecked());
}

// Word 24 and the rows that follow it, given by their distance below.
void StoreWord24(GridValueClick& c, std::initializer_list<int> dependentsBelow)
{
    // Word 24 takes the value as a whole, and each dependent row gets word 24 as its disable
    // argument. For example, Word24SmartNaviAndHdIntercom clicked on row 10 updates rows 11 and
    // 16.
    c.SetWord(RIRURIVU_WHOLE_WORD, c.Unchecked());
    for (int below : dependentsBelow)
        c.DisableRow(c.Row() + below, c.Word(RIRURIVU_WHOLE_WORD));
}

void Store(GridValueClick& c, ColumnSetting setting)
{
    // Most settings store Unchecked(). VoicePrompt, Zarerozo, AudioBoost,
    // RirurivuVolumeManagement, AudioBoostWord18, VoicePromptField and ZarerozoOffField store
    // Checked() instead.
    switch (setting)
    {
    case VoxPhone:
        c.SetWordBits(0, 0x0001, c.Unchecked());
        break;
    case VoxIntercom:
        c.SetWordBits(0, 0x0002, c.Unchecked());
        break;
    case Rirurivu:
        StoreRirurivu(c);
        break;
    case HdIntercom:
        StoreHdSetting(c, HD_INTERCOM_WORD, HD_INTERCOM_MASK);
        break;
    case HdVoice:
        StoreHdSetting(c, HD_VOICE_WORD, HD_VOICE_MASK);
        break;
    case VoicePrompt:
        c.SetWordBits(0, 0x0008, c.Checked());
        break;
    case HighQualityA2dp:
        c.SetWordBits(0, 0x0020, c.Unchecked());
        break;
    case Sidetone:
        c.SetWordBits(0, 0x0100, c.Unchecked());
        break;
    case Zarerozo:
        c.SetWordBits(0, 0x0200, c.Checked());
        break;
    case AudioBoost:
        c.SetWordBits(0, 0x0400, c.Checked());
        break;
    case FmStationGuide:
        c.SetWordBits(0, 0x1000, c.Unchecked());
        break;
    case GuestMode:
        c.SetWordBits(0, 0x8000, c.Unchecked());
        break;
    case Varoduv:
        c.SetWordBits(1, 0x0040, c.Unchecked());
        break;
    case VoiceCommand:
        c.SetWordBits(1, 0x0400, c.Unchecked());
        break;
    case AdvancedFeatures:
        c.SetWordBits(1, 0x1000, c.Unchecked());
        break;
    case HdSpeakerAccessoryEqualizerBelow:
        StoreHdSpeakerAccessory(c);
        break;
    case RirurivuHdIntercomBelow:
        StoreRirurivuWithoutExclusion(c);
        break;
    case RirurivuVolumeManagement:
        c.SetWordBits(1, 0x0040, c.Checked());
        break;
    case DavoReachOutWord3:
        c.SetWordBits(3, 0x0400, c.Unchecked());
        break;
    case FmRadioWord39:
        c.SetWord(39, c.Unchecked());
        break;
    case SmartphoneConnectionWord40:
        c.SetWord(40, c.Unchecked());
        break;
    case AudioBoostWord18:
        c.SetWord(18, c.Checked());
        break;
    case VoxPhoneField:
        // The Field cases write members of the working record rather than words of m_settings.
        c.Working().m_voxPhone = c.Unchecked();
        break;
    case VoxIntercomField:
        c.Working().m_voxIntercom = c.Unchecked();
        break;
    case HdIntercomWord20:
        c.SetWord(20, c.Unchecked());
        break;
    case VoicePromptField:
        c.Working().m_voicePrompt = c.Checked();
        break;
    case HighQualityA2dpField:
        c.Working().m_highQualityA2dp = c.Unchecked();
        break;
    case SidetoneField:
        c.Working().m_sidetone = c.Unchecked();
        break;
    case ZarerozoOffField:
        c.Working().m_zarerozoOff = c.Checked();
        break;
    case FmStationGuideWord21:
        c.SetWord(21, c.Unchecked());
        break;
    case HdVoiceWord22:
        c.SetWord(22, c.Unchecked());
        break;
    case Word24TwoBelow:
        StoreWord24(c, {1, 2});
        break;
    case Word24ThreeBelow:
        StoreWord24(c, {1, 2, 3});
        break;
    case Word24Alone:
        StoreWord24(c, {});
        break;
    case Word24OneBelow:
        StoreWord24(c, {1});
        break;
    case Word24SmartNaviAndHdIntercom:
        StoreWord24(c, {1, 6});
        break;
    case SmartNaviSystemWord30:
        c.SetWord(30, c.Unchecked());
        break;
    case AutoOnOffWord31:
        c.SetWord(31, c.Unchecked());
        break;
    }
}
} // namespace

void ApplyColumnLayout(GridValueClick& c, std::initializer_list<int> skippedRows,
                       std::span<const ColumnRowRule> rules)
{
    // When Begin refuses the click, nothing is stored; skippedRows is passed to it unchanged.
    if (!c.Begin(skippedRows))
        return;
    for (const ColumnRowRule& rule : rules)
    {
        // The first rule that names the clicked row wins and ends the search; a row that no rule
        // names stores nothing.
        if (rule.row == c.Row())
        {
            Store(c, rule.setting);
            return;
        }
    }
}

void ApplyColumnRange(GridValueClick& c, int rowCount, std::initializer_list<int> skippedRows,
                      std::span<const ColumnRowRule> rules)
{
    // Rows outside 0 to rowCount-1 stop here, before Begin runs; for example, with rowCount 12,
    // rows 12 and -1 are both dropped.
    if (c.Row() < 0 || c.Row() >= rowCount)
        return;
    ApplyColumnLayout(c, skippedRows, rules);
}
