// Value-cell rules of the model groups from 0x3300 to the camera model 0x5510:
// whole settings words and the record's legacy on/off fields, a few bits of
// word 1, and the camera's speaker recording with its four sources. Each
// layout is a table of the rows it handles, one row per setting.
#include "gridrules/GridValueRules.h"
#include "gridrules/GridValueRulesRows.h"

namespace
{
using enum RowStore;
using enum LayoutEnd;

// clang-format off
const RowLayout k3300 = {{0, 1, 5}, {{2, VoxPhone}, {3, VoxIntercom}, {4, Rirurivu}, {6, HdVoice}, {7, HdIntercom}, {8, VoicePrompt}, {9, Sidetone}, {10, Zarerozo}}};
// Compared with k5520Below13 below, firmware from 1.1 puts HD Intercom in row 3 and moves each
// later row down one, so the skipped row goes from 3 to 4. A click on row 4 stores Voice Prompt
// below 1.1 but is skipped from 1.1 to below 1.3.
const RowLayout k5520Below11 = {{3}, {{0, AudioBoost}, {1, VoxPhone}, {2, VoxIntercom}, {4, VoicePrompt}, {5, HighQualityA2dp}, {6, Sidetone}, {7, Zarerozo}}};
const RowLayout k5520Below13 = {{4}, {{0, AudioBoost}, {1, VoxPhone}, {2, VoxIntercom}, {3, HdIntercom}, {5, VoicePrompt}, {6, HighQualityA2dp}, {7, Sidetone}, {8, Zarerozo}}};
// From 1.3 FM Station Guide takes row 6, pushing High Quality A2DP, Sidetone and Zarerozo down to
// rows 7 to 9.
const RowLayout k5520Below20 = {{4}, {{0, AudioBoost}, {1, VoxPhone}, {2, VoxIntercom}, {3, HdIntercom}, {5, VoicePrompt}, {6, FmStationGuide}, {7, HighQualityA2dp}, {8, Sidetone}, {9, Zarerozo}}};
const RowLayout k5428 = {{0, 5, 8, 9}, {{1, AudioBoost}, {2, VoxPhone}, {3, VoxIntercom}, {4, Rirurivu}, {6, HdVoice}, {7, HdIntercom}, {10, VoicePrompt}, {11, FmStationGuide}, {12, Sidetone}, {13, Zarerozo}}};
// This differs from k5428 only from row 11 on. Sidetone sits in row 11 and Zarerozo in row 12,
// where k5428 has FM Station Guide and Sidetone, and row 13 is neither skipped nor listed here.
const RowLayout k5428A4 = {{0, 5, 8, 9}, {{1, AudioBoost}, {2, VoxPhone}, {3, VoxIntercom}, {4, Rirurivu}, {6, HdVoice}, {7, HdIntercom}, {10, VoicePrompt}, {11, Sidetone}, {12, Zarerozo}}};
// These are the 0x5428 rows moved up one place without that table's skipped row 0, so Audio Boost
// is row 0 and the skipped rows become 4, 7 and 8.
const RowLayout k5426 = {{4, 7, 8}, {{0, AudioBoost}, {1, VoxPhone}, {2, VoxIntercom}, {3, Rirurivu}, {5, HdVoice}, {6, HdIntercom}, {9, VoicePrompt}, {10, FmStationGuide}, {11, Sidetone}, {12, Zarerozo}}};
const RowLayout k5426A4 = {{4, 7, 8}, {{0, AudioBoost}, {1, VoxPhone}, {2, VoxIntercom}, {3, Rirurivu}, {5, HdVoice}, {6, HdIntercom}, {9, VoicePrompt}, {10, Sidetone}, {11, Zarerozo}}};
// This is k5520Below11 with FM Station Guide in row 5, where that table keeps High Quality A2DP.
const RowLayout k6114 = {{3}, {{0, AudioBoost}, {1, VoxPhone}, {2, VoxIntercom}, {4, VoicePrompt}, {5, FmStationGuide}, {6, Sidetone}, {7, Zarerozo}}};
const RowLayout k5534 = {{0, 4, 7}, {{1, VoxPhone}, {2, VoxIntercom}, {3, Rirurivu}, {5, HdVoice}, {6, HdIntercom}, {8, VoicePrompt}, {9, FmStationGuide}, {10, Sidetone}, {11, Zarerozo}}};
const RowLayout k5534A4 = {{0, 4, 7}, {{1, VoxPhone}, {2, VoxIntercom}, {3, Rirurivu}, {5, HdVoice}, {6, HdIntercom}, {8, VoicePrompt}, {9, Sidetone}, {10, Zarerozo}}};
// Model 0x5520 from 2.0: the 0x5534 rows and Audio Boost in row 0.
const RowLayout k5520From20 = {{4, 7}, {{0, AudioBoost}}, Open, &k5534};
const RowLayout k5520From20A4 = {{4, 7}, {{0, AudioBoost}}, Open, &k5534A4};
const RowLayout k3400 = {{0, 4}, {{1, VoxPhone}, {2, HdVoice}, {3, HdIntercom}, {5, VoicePrompt}}};
// This matches model 0x6838's table in the first block for rows 0 to 6, without the Revu Reach-Out
// and Auto Power Off entries of rows 7 and 8.
const RowLayout k6811 = {{0, 1, 4, 6}, {{2, VoxPhoneWord0}, {3, VoicePromptWord0}, {5, VaroduvWord0}}};
// Row 0 holds HD Speaker Accessory and row 10 holds Advanced Features. Models 0x3420, 0x3430 and
// 0x3340 all get this table.
const RowLayout k3420 = {{1, 5, 8}, {{0, HdSpeakerAccessory}, {2, VoxPhone}, {3, VoxIntercom}, {4, Rirurivu}, {6, HdVoice}, {7, HdIntercom}, {9, VoicePrompt}, {10, AdvancedFeatures}}};
// These are the k3420 rows moved up one place without HD Speaker Accessory, so row 0 is skipped
// and Advanced Features lands in row 9.
const RowLayout k3341 = {{0, 4, 7}, {{1, VoxPhone}, {2, VoxIntercom}, {3, Rirurivu}, {5, HdVoice}, {6, HdIntercom}, {8, VoicePrompt}, {9, AdvancedFeatures}}};
const RowLayout k6310 = {{0}, {{1, VoicePrompt}}};
const RowLayout k3080 = {{0}, {{1, VoicePrompt}, {2, Sidetone}}};
const RowLayout k3070 = {{0}, {{1, VoicePrompt}, {2, FmStationGuide}, {3, Sidetone}}};
const RowLayout k6320 = {{0}, {{1, VoxPhone}, {2, HdVoice}, {3, HdIntercom}, {4, VoicePrompt}, {5, Zarerozo}}};
// Below 2.0 the 0x5610 tables are Closed and skip no row. Each row from 0 to 6, or 0 to 7 from
// 1.1, has its own entry.
const RowLayout k5610Below11 = {{}, {{0, AudioBoost}, {1, VoxPhone}, {2, VoxIntercom}, {3, VoicePrompt}, {4, HighQualityA2dp}, {5, Sidetone}, {6, Zarerozo}}, Closed};
const RowLayout k5610Below20 = {{}, {{0, AudioBoost}, {1, VoxPhone}, {2, VoxIntercom}, {3, HdIntercom}, {4, VoicePrompt}, {5, HighQualityA2dp}, {6, Sidetone}, {7, Zarerozo}}, Closed};
// From 2.0 Rirurivu and HD Voice join, with row 4 skipped between them.
const RowLayout k5610From20 = {{4}, {{0, AudioBoost}, {1, VoxPhone}, {2, VoxIntercom}, {3, Rirurivu}, {5, HdVoice}, {6, HdIntercom}, {7, VoicePrompt}, {8, FmStationGuide}, {9, Sidetone}, {10, Zarerozo}}, Closed};
// In the camera tables the headset rows come first, then a run of skipped rows, then Date Caption,
// Speaker Sound Recording, its four recording sources and Auto Camera Sleep. Each firmware step
// lengthens the headset part, so Date Caption moves from row 11 to 15, then 16, and from 3.0 to
// 18.
const RowLayout k5510Below20 = {{7, 8, 9, 10}, {{0, AudioBoost}, {1, VoxPhone}, {2, VoxIntercom}, {3, VoicePrompt}, {4, HighQualityA2dp}, {5, Sidetone}, {6, Zarerozo}, {11, DateCaption}, {12, SpeakerSoundRecording}, {13, RecordingMusic}, {14, RecordingFmRadio}, {15, RecordingIntercom}, {16, RecordingPhone}, {17, AutoCameraSleep}}};
const RowLayout k5510Below22 = {{8, 9, 10, 11, 12, 13, 14}, {{0, AudioBoost}, {1, VoxPhone}, {2, VoxIntercom}, {3, HdIntercom}, {4, VoicePrompt}, {5, HighQualityA2dp}, {6, Sidetone}, {7, Zarerozo}, {15, DateCaption}, {16, SpeakerSoundRecording}, {17, RecordingMusic}, {18, RecordingFmRadio}, {19, RecordingIntercom}, {20, RecordingPhone}, {21, AutoCameraSleep}}};
const RowLayout k5510Below30 = {{9, 10, 11, 12, 13, 14, 15}, {{0, AudioBoost}, {1, VoxPhone}, {2, VoxIntercom}, {3, HdIntercom}, {4, VoicePrompt}, {5, FmStationGuide}, {6, HighQualityA2dp}, {7, Sidetone}, {8, Zarerozo}, {16, DateCaption}, {17, SpeakerSoundRecording}, {18, RecordingMusic}, {19, RecordingFmRadio}, {20, RecordingIntercom}, {21, RecordingPhone}, {22, AutoCameraSleep}}};
const RowLayout k5510From30 = {{4, 11, 12, 13, 14, 15, 16, 17}, {{0, AudioBoost}, {1, VoxPhone}, {2, VoxIntercom}, {3, Rirurivu}, {5, HdVoice}, {6, HdIntercom}, {7, VoicePrompt}, {8, FmStationGuide}, {9, Sidetone}, {10, Zarerozo}, {18, DateCaption}, {19, SpeakerSoundRecording}, {20, RecordingMusic}, {21, RecordingFmRadio}, {22, RecordingIntercom}, {23, RecordingPhone}, {24, AutoCameraSleep}}};
// clang-format on

const RowLayout& Layout5520(const GridValueClick& c)
{
    // The thresholds rise, so the first true test picks the table. Firmware 1.2 fails Below(1, 1),
    // passes Below(1, 3) and gets k5520Below13.
    if (c.Below(1, 1))
        return k5520Below11;
    if (c.Below(1, 3))
        return k5520Below13;
    if (c.Below(2, 0))
        return k5520Below20;
    // From 2.0, variant A 4 gets the form without FM Station Guide, where row 9 stores Sidetone
    // rather than FM Station Guide.
    return c.VariantA() == 4 ? k5520From20A4 : k5520From20;
}

const RowLayout& Layout5510(const GridValueClick& c)
{
    // The tests run in the same rising order. Firmware 2.1 fails Below(2, 0) and passes Below(2,
    // 2), so it gets k5510Below22 with Date Caption in row 15.
    if (c.Below(2, 0))
        return k5510Below20;
    if (c.Below(2, 2))
        return k5510Below22;
    if (c.Below(3, 0))
        return k5510Below30;
    return k5510From30;
}

const RowLayout& Layout5610(const GridValueClick& c)
{
    if (c.Below(1, 1))
        return k5610Below11;
    if (c.Below(2, 0))
        return k5610Below20;
    return k5610From20;
}

// The layout of the clicked product, or null when no group of this block names it.
const RowLayout* LayoutOf(const GridValueClick& c)
{
    // The tests run top to bottom, and the first group that names the product decides the table.
    // The Layout helpers then choose by firmware and variant.
    if (c.IsProduct({0x3300}))
        return &k3300;
    if (c.IsProduct({0x5520}))
        return &Layout5520(c);
    // All five models of this group share one pair of tables. The pair differs only in FM Station
    // Guide and the rows after it.
    if (c.IsProduct({0x5428, 0x5424, 0x5434, 0x5430, 0x5432}))
        return &ByVariantA(c, k5428A4, k5428);
    if (c.IsProduct({0x5426}))
        return &ByVariantA(c, k5426A4, k5426);
    // Model 0x6112, as model 0x5520 from 2.0 with variant A other than 4
    if (c.IsProduct({0x6112}))
        return &k5520From20;
    if (c.IsProduct({0x6114}))
        return &k6114;
    if (c.IsProduct({0x5534, 0x5538}))
        return &ByVariantA(c, k5534A4, k5534);
    if (c.IsProduct({0x3400}))
        return &k3400;
    if (c.IsProduct({0x6811}))
        return &k6811;
    // Models 0x3420, 0x3430, then model 0x3340 (its own group, same rules)
    if (c.IsProduct({0x3420, 0x3430}) || c.IsProduct({0x3340}))
        return &k3420;
    if (c.IsProduct({0x3341, 0x3342, 0x3343}))
        return &k3341;
    if (c.IsProduct({0x6310, 0x6340}))
        return &k6310;
    if (c.IsProduct({0x3080}))
        return &k3080;
    // Model 0x3070: as model 0x3080 with variant A 4
    if (c.IsProduct({0x3070}))
        return &ByVariantA(c, k3080, k3070);
    // Model 0x6320, then models 0x6335 and 0x6330 (groups of their own, same rules)
    if (c.IsProduct({0x6320}) || c.IsProduct({0x6335}) || c.IsProduct({0x6330}))
        return &k6320;
    // Model 0x5526: below 2.0 the 0x5520 layout of 1.3, from 2.0 that of 2.0
    if (c.IsProduct({0x5526}))
        return c.Below(2, 0) ? &k5520Below20 : &k5520From20;
    // Model 0x5720, as model 0x5526 below 2.0
    if (c.IsProduct({0x5720}))
        return &k5520Below20;
    if (c.IsProduct({0x5610, 0x5611, 0x5612, 0x5620, 0x5621}))
        return &Layout5610(c);
    // Model 0x5510, the camera
    if (c.IsProduct({0x5510}))
        return &Layout5510(c);
    return nullptr;
}
} // namespace

bool ApplyValueRulesBlock1Continued(GridValueClick& c)
{
    // Each block of the chain ends in this same ApplyLayout call; only the table it passes
    // differs.
    return ApplyLayout(c, LayoutOf(c));
}
