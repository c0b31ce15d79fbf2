// Value-cell rules of the model groups from 0x3300 to the camera model 0x5510:
// whole settings words and the record's legacy on/off fields, a few bits of
// word 1, and the camera's speaker recording with its four sources. Each
// layout is a table of the rows it handles, one row per setting.
#include "gridrules/GridValueRules.h"
#include "gridrules/GridValueRulesRows.h"

#include <span>

namespace
{
using enum RowStore;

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
