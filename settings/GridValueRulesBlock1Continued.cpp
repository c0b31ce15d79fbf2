// Value-cell rules of the model groups from 0x3300 to the camera model 0x5510:
// whole settings words and the record's legacy on/off fields, a few bits of
// word 1, and the camera's speaker recording with its four sources. Each
// layout is a table of the rows it handles, one row per setting.
#include "model/DeviceSettings.h"
#include "settings/GridValueRules.h"

#include <span>

namespace
{
// The settings of these layouts, each with its one way of storing the box.
enum class Store : unsigned char
{
    AudioBoost,            // word 18, 1 while checked
    VoxPhone,              // m_voxPhone, 1 while unchecked
    VoxIntercom,           // m_voxIntercom, 1 while unchecked
    Rirurivu,              // word 24, 1 while unchecked; the next three rows follow it
    HdVoice,               // word 22, 1 while unchecked
    HdIntercom,            // word 20, 1 while unchecked
    VoicePrompt,           // m_voicePrompt, 1 while checked
    FmStationGuide,        // word 21, 1 while unchecked
    HighQualityA2dp,       // m_highQualityA2dp, 1 while unchecked
    Sidetone,              // m_sidetone, 1 while unchecked
    Zarerozo,              // m_zarerozoOff, 1 while checked
    HdSpeakerAccessory,    // word 1 bit 0x2000 while unchecked; the equalizer row below follows it
    AdvancedFeatures,      // word 1 bit 0x1000 while unchecked
    VoxPhoneWord0,         // word 0 bit 0x0001 while unchecked
    VoicePromptWord0,      // word 0 bit 0x0002 while unchecked
    VaroduvWord0,          // word 0 bit 0x0010 while unchecked
    DateCaption,           // word 10 bit 0x0020 while unchecked
    SpeakerSoundRecording, // word 10 bit 0x0040 while unchecked; the four source rows below follow it
    RecordingMusic,        // the sources, word 10 bits 0x0100, 0x0200, 0x0400, 0x0800
    RecordingFmRadio,
    RecordingIntercom,
    RecordingPhone,
    AutoCameraSleep, // word 10 bit 0x0080 while unchecked
};

struct RowRule
{
    int row;
    Store store;
};

using enum Store;

// The camera's source rows follow its Speaker Sound Recording row in this order.
constexpr int SOURCE_ROW_COUNT = 4;

void SetSourceRowsDisabled(GridValueClick& c, int recordingRow)
{
    for (int row = recordingRow + 1; row <= recordingRow + SOURCE_ROW_COUNT; ++row)
        c.DisableRow(row, !c.Working().GetSpeakerSoundRecording());
}

// Recording switched on with no source chosen starts with music, FM radio and intercom.
void RecordingSwitched(GridValueClick& c, int row)
{
    DeviceSettings& w = c.Working();
    w.SetSpeakerSoundRecording(c.Unchecked());
    SetSourceRowsDisabled(c, row);
    if (w.GetSpeakerSoundRecording() && w.HasNoSpeakerRecordingSource())
    {
        w.SetSpeakerRecordingMusic(1);
        w.SetSpeakerRecordingFmRadio(1);
        w.SetSpeakerRecordingIntercom(1);
        c.SetRowCheck(row + 1, 0);
        c.SetRowCheck(row + 2, 0);
        c.SetRowCheck(row + 3, 0);
    }
}

// Switching the last source off switches recording off.
void SourceSwitched(GridValueClick& c, int recordingRow)
{
    DeviceSettings& w = c.Working();
    if (!w.HasNoSpeakerRecordingSource())
        return;
    w.SetSpeakerSoundRecording(0);
    c.ToggleRow(recordingRow);
    SetSourceRowsDisabled(c, recordingRow);
}

void ApplyRowRule(GridValueClick& c, Store store)
{
    DeviceSettings& w = c.Working();
    const int row = c.Row();
    switch (store)
    {
    case AudioBoost:
        c.SetWord(18, c.Checked());
        break;
    case VoxPhone:
        w.m_voxPhone = c.Unchecked();
        break;
    case VoxIntercom:
        w.m_voxIntercom = c.Unchecked();
        break;
    case Rirurivu:
        c.SetWord(24, c.Unchecked());
        for (int dependent = row + 1; dependent <= row + 3; ++dependent)
            c.DisableRow(dependent, c.Word(24));
        break;
    case HdVoice:
        c.SetWord(22, c.Unchecked());
        break;
    case HdIntercom:
        c.SetWord(20, c.Unchecked());
        break;
    case VoicePrompt:
        w.m_voicePrompt = c.Checked();
        break;
    case FmStationGuide:
        c.SetWord(21, c.Unchecked());
        break;
    case HighQualityA2dp:
        w.m_highQualityA2dp = c.Unchecked();
        break;
    case Sidetone:
        w.m_sidetone = c.Unchecked();
        break;
    case Zarerozo:
        w.m_zarerozoOff = c.Checked();
        break;
    case HdSpeakerAccessory:
        c.SetWordBits(1, 0x2000, c.Unchecked());
        c.DisableRow(row + 1, !c.WordBit(1, 0x2000));
        break;
    case AdvancedFeatures:
        c.SetWordBits(1, 0x1000, c.Unchecked());
        break;
    case VoxPhoneWord0:
        w.SetVoxPhoneWord0Bit0(c.Unchecked());
        break;
    case VoicePromptWord0:
        w.SetVoicePromptWord0Bit1(c.Unchecked());
        break;
    case VaroduvWord0:
        w.SetVaroduvVolumeManagement(c.Unchecked());
        break;
    case DateCaption:
        w.SetDateCaption(c.Unchecked());
        break;
    case SpeakerSoundRecording:
        RecordingSwitched(c, row);
        break;
    case RecordingMusic:
        w.SetSpeakerRecordingMusic(c.Unchecked());
        SourceSwitched(c, row - 1);
        break;
    case RecordingFmRadio:
        w.SetSpeakerRecordingFmRadio(c.Unchecked());
        SourceSwitched(c, row - 2);
        break;
    case RecordingIntercom:
        w.SetSpeakerRecordingIntercom(c.Unchecked());
        SourceSwitched(c, row - 3);
        break;
    case RecordingPhone:
        w.SetSpeakerRecordingPhone(c.Unchecked());
        SourceSwitched(c, row - 4);
        break;
    case AutoCameraSleep:
        w.SetAutoCameraSleep(c.Unchecked());
        break;
    }
}

// Runs the rule of the clicked row, if the layout has one; any other row
// that is not skipped only refreshes.
void ApplyLayout(GridValueClick& c, std::initializer_list<int> skippedRows, std::span<const RowRule> rules)
{
    if (!c.Begin(skippedRows))
        return;
    for (const RowRule& rule : rules)
    {
        if (rule.row == c.Row())
        {
            ApplyRowRule(c, rule.store);
            return;
        }
    }
}

// Layouts whose rows past the last one, and negative rows, are skipped too.
void ApplyClosedLayout(GridValueClick& c, std::initializer_list<int> skippedRows,
                       std::span<const RowRule> rules)
{
    if (c.Row() < 0 || c.Row() >= static_cast<int>(rules.size() + skippedRows.size()))
        return;
    ApplyLayout(c, skippedRows, rules);
}

// clang-format off
constexpr RowRule k3300[] = {{2, VoxPhone}, {3, VoxIntercom}, {4, Rirurivu}, {6, HdVoice}, {7, HdIntercom}, {8, VoicePrompt}, {9, Sidetone}, {10, Zarerozo}};

constexpr RowRule k5520Below11[] = {{0, AudioBoost}, {1, VoxPhone}, {2, VoxIntercom}, {4, VoicePrompt}, {5, HighQualityA2dp}, {6, Sidetone}, {7, Zarerozo}};
constexpr RowRule k5520Below13[] = {{0, AudioBoost}, {1, VoxPhone}, {2, VoxIntercom}, {3, HdIntercom}, {5, VoicePrompt}, {6, HighQualityA2dp}, {7, Sidetone}, {8, Zarerozo}};
constexpr RowRule k5520Below20[] = {{0, AudioBoost}, {1, VoxPhone}, {2, VoxIntercom}, {3, HdIntercom}, {5, VoicePrompt}, {6, FmStationGuide}, {7, HighQualityA2dp}, {8, Sidetone}, {9, Zarerozo}};
constexpr RowRule k5520From20[] = {{0, AudioBoost}, {1, VoxPhone}, {2, VoxIntercom}, {3, Rirurivu}, {5, HdVoice}, {6, HdIntercom}, {8, VoicePrompt}, {9, FmStationGuide}, {10, Sidetone}, {11, Zarerozo}};
constexpr RowRule k5520From20A4[] = {{0, AudioBoost}, {1, VoxPhone}, {2, VoxIntercom}, {3, Rirurivu}, {5, HdVoice}, {6, HdIntercom}, {8, VoicePrompt}, {9, Sidetone}, {10, Zarerozo}};

constexpr RowRule k5428[] = {{1, AudioBoost}, {2, VoxPhone}, {3, VoxIntercom}, {4, Rirurivu}, {6, HdVoice}, {7, HdIntercom}, {10, VoicePrompt}, {11, FmStationGuide}, {12, Sidetone}, {13, Zarerozo}};
constexpr RowRule k5428A4[] = {{1, AudioBoost}, {2, VoxPhone}, {3, VoxIntercom}, {4, Rirurivu}, {6, HdVoice}, {7, HdIntercom}, {10, VoicePrompt}, {11, Sidetone}, {12, Zarerozo}};

constexpr RowRule k5426[] = {{0, AudioBoost}, {1, VoxPhone}, {2, VoxIntercom}, {3, Rirurivu}, {5, HdVoice}, {6, HdIntercom}, {9, VoicePrompt}, {10, FmStationGuide}, {11, Sidetone}, {12, Zarerozo}};
constexpr RowRule k5426A4[] = {{0, AudioBoost}, {1, VoxPhone}, {2, VoxIntercom}, {3, Rirurivu}, {5, HdVoice}, {6, HdIntercom}, {9, VoicePrompt}, {10, Sidetone}, {11, Zarerozo}};

constexpr RowRule k6114[] = {{0, AudioBoost}, {1, VoxPhone}, {2, VoxIntercom}, {4, VoicePrompt}, {5, FmStationGuide}, {6, Sidetone}, {7, Zarerozo}};

constexpr RowRule k5534[] = {{1, VoxPhone}, {2, VoxIntercom}, {3, Rirurivu}, {5, HdVoice}, {6, HdIntercom}, {8, VoicePrompt}, {9, FmStationGuide}, {10, Sidetone}, {11, Zarerozo}};
constexpr RowRule k5534A4[] = {{1, VoxPhone}, {2, VoxIntercom}, {3, Rirurivu}, {5, HdVoice}, {6, HdIntercom}, {8, VoicePrompt}, {9, Sidetone}, {10, Zarerozo}};

constexpr RowRule k3400[] = {{1, VoxPhone}, {2, HdVoice}, {3, HdIntercom}, {5, VoicePrompt}};
constexpr RowRule k6811[] = {{2, VoxPhoneWord0}, {3, VoicePromptWord0}, {5, VaroduvWord0}};
constexpr RowRule k3420[] = {{0, HdSpeakerAccessory}, {2, VoxPhone}, {3, VoxIntercom}, {4, Rirurivu}, {6, HdVoice}, {7, HdIntercom}, {9, VoicePrompt}, {10, AdvancedFeatures}};
constexpr RowRule k3341[] = {{1, VoxPhone}, {2, VoxIntercom}, {3, Rirurivu}, {5, HdVoice}, {6, HdIntercom}, {8, VoicePrompt}, {9, AdvancedFeatures}};
constexpr RowRule k6310[] = {{1, VoicePrompt}};
constexpr RowRule k3080[] = {{1, VoicePrompt}, {2, Sidetone}};
constexpr RowRule k3070[] = {{1, VoicePrompt}, {2, FmStationGuide}, {3, Sidetone}};
constexpr RowRule k6320[] = {{1, VoxPhone}, {2, HdVoice}, {3, HdIntercom}, {4, VoicePrompt}, {5, Zarerozo}};

constexpr RowRule k5610Below11[] = {{0, AudioBoost}, {1, VoxPhone}, {2, VoxIntercom}, {3, VoicePrompt}, {4, HighQualityA2dp}, {5, Sidetone}, {6, Zarerozo}};
constexpr RowRule k5610Below20[] = {{0, AudioBoost}, {1, VoxPhone}, {2, VoxIntercom}, {3, HdIntercom}, {4, VoicePrompt}, {5, HighQualityA2dp}, {6, Sidetone}, {7, Zarerozo}};
constexpr RowRule k5610From20[] = {{0, AudioBoost}, {1, VoxPhone}, {2, VoxIntercom}, {3, Rirurivu}, {5, HdVoice}, {6, HdIntercom}, {7, VoicePrompt}, {8, FmStationGuide}, {9, Sidetone}, {10, Zarerozo}};

constexpr RowRule k5510Below20[] = {{0, AudioBoost}, {1, VoxPhone}, {2, VoxIntercom}, {3, VoicePrompt}, {4, HighQualityA2dp}, {5, Sidetone}, {6, Zarerozo},
    {11, DateCaption}, {12, SpeakerSoundRecording}, {13, RecordingMusic}, {14, RecordingFmRadio}, {15, RecordingIntercom}, {16, RecordingPhone}, {17, AutoCameraSleep}};
constexpr RowRule k5510Below22[] = {{0, AudioBoost}, {1, VoxPhone}, {2, VoxIntercom}, {3, HdIntercom}, {4, VoicePrompt}, {5, HighQualityA2dp}, {6, Sidetone}, {7, Zarerozo},
    {15, DateCaption}, {16, SpeakerSoundRecording}, {17, RecordingMusic}, {18, RecordingFmRadio}, {19, RecordingIntercom}, {20, RecordingPhone}, {21, AutoCameraSleep}};
constexpr RowRule k5510Below30[] = {{0, AudioBoost}, {1, VoxPhone}, {2, VoxIntercom}, {3, HdIntercom}, {4, VoicePrompt}, {5, FmStationGuide}, {6, HighQualityA2dp}, {7, Sidetone}, {8, Zarerozo},
    {16, DateCaption}, {17, SpeakerSoundRecording}, {18, RecordingMusic}, {19, RecordingFmRadio}, {20, RecordingIntercom}, {21, RecordingPhone}, {22, AutoCameraSleep}};
constexpr RowRule k5510From30[] = {{0, AudioBoost}, {1, VoxPhone}, {2, VoxIntercom}, {3, Rirurivu}, {5, HdVoice}, {6, HdIntercom}, {7, VoicePrompt}, {8, FmStationGuide}, {9, Sidetone}, {10, Zarerozo},
    {18, DateCaption}, {19, SpeakerSoundRecording}, {20, RecordingMusic}, {21, RecordingFmRadio}, {22, RecordingIntercom}, {23, RecordingPhone}, {24, AutoCameraSleep}};
// clang-format on

void Model5520From20(GridValueClick& c)
{
    if (c.VariantA() == 4)
        ApplyLayout(c, {4, 7}, k5520From20A4);
    else
        ApplyLayout(c, {4, 7}, k5520From20);
}

void Model5520(GridValueClick& c)
{
    if (c.Below(1, 1))
        ApplyLayout(c, {3}, k5520Below11);
    else if (c.Below(1, 3))
        ApplyLayout(c, {4}, k5520Below13);
    else if (c.Below(2, 0))
        ApplyLayout(c, {4}, k5520Below20);
    else
        Model5520From20(c);
}

void Model5526(GridValueClick& c)
{
    if (c.Below(2, 0))
        ApplyLayout(c, {4}, k5520Below20);
    else
        ApplyLayout(c, {4, 7}, k5520From20);
}

void Model5510(GridValueClick& c)
{
    if (c.Below(2, 0))
        ApplyLayout(c, {7, 8, 9, 10}, k5510Below20);
    else if (c.Below(2, 2))
        ApplyLayout(c, {8, 9, 10, 11, 12, 13, 14}, k5510Below22);
    else if (c.Below(3, 0))
        ApplyLayout(c, {9, 10, 11, 12, 13, 14, 15}, k5510Below30);
    else
        ApplyLayout(c, {4, 11, 12, 13, 14, 15, 16, 17}, k5510From30);
}

void Models5610(GridValueClick& c)
{
    if (c.Below(1, 1))
        ApplyClosedLayout(c, {}, k5610Below11);
    else if (c.Below(2, 0))
        ApplyClosedLayout(c, {}, k5610Below20);
    else
        ApplyClosedLayout(c, {4}, k5610From20);
}
} // namespace

bool ApplyValueRulesBlock1Continued(GridValueClick& c)
{
    // Model 0x3300
    if (c.IsProduct({0x3300}))
        ApplyLayout(c, {0, 1, 5}, k3300);
    // Model 0x5520
    else if (c.IsProduct({0x5520}))
        Model5520(c);
    // Models 0x5428, 0x5424, 0x5434, 0x5430, 0x5432
    else if (c.IsProduct({0x5428, 0x5424, 0x5434, 0x5430, 0x5432}))
        ApplyLayout(c, {0, 5, 8, 9}, c.VariantA() == 4 ? std::span<const RowRule>(k5428A4) : k5428);
    // Model 0x5426
    else if (c.IsProduct({0x5426}))
        ApplyLayout(c, {4, 7, 8}, c.VariantA() == 4 ? std::span<const RowRule>(k5426A4) : k5426);
    // Model 0x6112, as model 0x5520 from 2.0 with variant A other than 4
    else if (c.IsProduct({0x6112}))
        ApplyLayout(c, {4, 7}, k5520From20);
    // Model 0x6114
    else if (c.IsProduct({0x6114}))
        ApplyLayout(c, {3}, k6114);
    // Models 0x5534, 0x5538
    else if (c.IsProduct({0x5534, 0x5538}))
        ApplyLayout(c, {0, 4, 7}, c.VariantA() == 4 ? std::span<const RowRule>(k5534A4) : k5534);
    // Model 0x3400
    else if (c.IsProduct({0x3400}))
        ApplyLayout(c, {0, 4}, k3400);
    // Model 0x6811
    else if (c.IsProduct({0x6811}))
        ApplyLayout(c, {0, 1, 4, 6}, k6811);
    // Models 0x3420, 0x3430, then model 0x3340 (its own group, same rules)
    else if (c.IsProduct({0x3420, 0x3430}) || c.IsProduct({0x3340}))
        ApplyLayout(c, {1, 5, 8}, k3420);
    // Models 0x3341, 0x3342, 0x3343
    else if (c.IsProduct({0x3341, 0x3342, 0x3343}))
        ApplyLayout(c, {0, 4, 7}, k3341);
    // Models 0x6310, 0x6340
    else if (c.IsProduct({0x6310, 0x6340}))
        ApplyLayout(c, {0}, k6310);
    // Model 0x3080
    else if (c.IsProduct({0x3080}))
        ApplyLayout(c, {0}, k3080);
    // Model 0x3070: as model 0x3080 with variant A 4
    else if (c.IsProduct({0x3070}))
        ApplyLayout(c, {0}, c.VariantA() == 4 ? std::span<const RowRule>(k3080) : k3070);
    // Model 0x6320, then models 0x6335 and 0x6330 (groups of their own, same rules)
    else if (c.IsProduct({0x6320}) || c.IsProduct({0x6335}) || c.IsProduct({0x6330}))
        ApplyLayout(c, {0}, k6320);
    // Model 0x5526: below 2.0 the 0x5520 layout of 1.3, from 2.0 that of 2.0
    else if (c.IsProduct({0x5526}))
        Model5526(c);
    // Model 0x5720, as model 0x5526 below 2.0
    else if (c.IsProduct({0x5720}))
        ApplyLayout(c, {4}, k5520Below20);
    // Models 0x5610, 0x5611, 0x5612, 0x5620, 0x5621
    else if (c.IsProduct({0x5610, 0x5611, 0x5612, 0x5620, 0x5621}))
        Models5610(c);
    // Model 0x5510, the camera
    else if (c.IsProduct({0x5510}))
        Model5510(c);
    else
        return false;
    return true;
}
