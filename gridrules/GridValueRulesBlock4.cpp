// Value-cell rules of models 0x5596 to 0x3221: legacy fields and whole words,
// the word-0 setters of the 0x68xx family, bits of words 0 to 4, and the
// intercom settings of the 0x31xx and 0x32xx models that exclude each other
// (switching one on rebuilds the grid).
#include "gridrules/GridValueRules.h"
#include "gridrules/GridValueRulesRows.h"

namespace
{
using enum RowStore;

// clang-format off
constexpr RowRule k5596[] = {{2, VoxPhone}, {3, VoxIntercom}, {4, Rirurivu}, {6, HdVoice}, {7, HdIntercom}, {8, VoicePrompt}};
constexpr RowRule k6481[] = {{1, RirurivuAlone}};
constexpr RowRule k5591A4[] = {{1, VoxPhone}, {2, VoxIntercom}, {3, Rirurivu}, {5, HdVoice}, {6, HdIntercom}, {8, VoicePrompt}};
constexpr RowRule k5591[] = {{1, VoxPhone}, {2, VoxIntercom}, {3, Rirurivu}, {5, HdVoice}, {6, HdIntercom}, {8, VoicePrompt}, {9, FmStationGuide}};
constexpr RowRule k5592A4[] = {{0, VoxPhone}, {1, VoxIntercom}, {2, Rirurivu}, {4, HdVoice}, {5, HdIntercom}, {7, VoicePrompt}};
constexpr RowRule k5592[] = {{0, VoxPhone}, {1, VoxIntercom}, {2, Rirurivu}, {4, HdVoice}, {5, HdIntercom}, {7, VoicePrompt}, {8, FmStationGuide}};
constexpr RowRule k4023Below23[] = {{0, VoxPhone}, {1, HdVoice}, {2, HdIntercom}, {4, VoicePrompt}, {5, RirurivuRows1And2}};
constexpr RowRule k4023From23[] = {{0, VoxPhone}, {1, RirurivuTwoDependents}, {2, HdVoice}, {3, HdIntercom}, {5, VoicePrompt}};
constexpr RowRule k6322[] = {{0, VoxPhone}, {1, HdVoice}, {2, HdIntercom}, {4, VoicePrompt}, {5, RirurivuRows1And2}};
constexpr RowRule k3052[] = {{0, VoxPhone}, {1, HdVoice}, {2, HdIntercom}, {4, VoicePrompt}};
constexpr RowRule k6038[] = {{0, AudioBoost}, {1, HdIntercom}, {2, Sidetone}, {3, Zarerozo}, {4, SmartNaviSystem}, {5, AutoOffWord1Bit11}, {6, SimpleMode}, {7, VoxPhone}, {9, VoicePrompt}};
constexpr RowRule k4D16[] = {{0, VoxPhoneBit}, {1, Word0Bit2}, {2, HighQualityA2dpBit}, {3, SidetoneBit}};
constexpr RowRule k3150A4[] = {{1, VoicePromptBit}};
constexpr RowRule k3150[] = {{1, VoicePromptBit}, {2, FmStationGuideBit}};
constexpr RowRule k4D76[] = {{0, VoxPhoneBit}, {1, VoxIntercomBit}, {2, Word0Bit2}, {3, HighQualityA2dpBit}, {4, SidetoneBit}};
constexpr RowRule k6801[] = {{1, VoicePromptWord0}};
constexpr RowRule k6814[] = {{1, VoicePromptWord0}, {2, AdaptiveLight}};
constexpr RowRule k6804[] = {{1, VoicePromptWord0}, {3, RevuReachOutWord0}};
constexpr RowRule k68215[] = {{2, VoxPhoneWord0}, {3, VoicePromptWord0}, {5, VaroduvWord0}, {7, RevuReachOutWord0}};
constexpr RowRule k683A[] = {{2, VoxPhoneWord0}, {3, VoicePromptWord0}, {5, VaroduvWord0}, {7, RevuReachOutWord0}, {8, AutoPowerOffWord0}};
constexpr RowRule k6840[] = {{1, VoxPhoneWord0}, {2, VoicePromptWord0}, {4, RevuReachOutWord0}};
constexpr RowRule k6806[] = {{2, VoxPhoneWord0}, {3, VoicePromptWord0}, {5, VaroduvWord0}, {7, FmStationGuideWord0Bit3}};
constexpr RowRule k6808[] = {{2, VoxPhoneWord0}, {3, VoicePromptWord0}, {5, VaroduvWord0}};
constexpr RowRule k6821[] = {{1, VoxPhoneWord0}, {2, VoicePromptWord0}, {4, VaroduvWord0}, {6, AudioBoostWord0Bit7}, {7, RevuReachOutWord0}, {8, AutoOnOff}};
constexpr RowRule k6812[] = {{1, VoxPhoneWord0}, {2, VoicePromptWord0}, {4, VaroduvWord0}, {6, RevuReachOutWord0}};
constexpr RowRule k5553[] = {{1, HdVoiceWord0}, {2, VoicePromptBit}, {3, FmStationGuideBit}};
constexpr RowRule k5600[] = {{1, VoxPhoneBit}, {2, HdVoiceWord0}, {3, VoicePromptBit}, {4, FmStationGuideBit}, {6, VaroduvWord1Bit10}, {8, RevuReachOutWord2Bit5}};
constexpr RowRule k6510[] = {{1, VoxPhoneBit}, {2, HdVoiceWord0}, {3, VoicePromptBit}, {5, VaroduvWord1Bit10}};

constexpr RowRule k3170[] = {{2, VoxPhoneBit}, {3, VoxIntercomBit}, {4, BluetoothIntercomRirurivuInterlock}, {5, HdIntercomInterlock}, {6, HdVoiceInterlock}, {7, VoicePromptBit}, {8, SidetoneBit}, {9, ZarerozoBit}, {10, FmStationGuideBit}, {13, VaroduvBit}, {15, RevuReachOutWord4Bit9}};
constexpr RowRule k3264[] = {{2, AudioBoostBit}, {3, VoxPhoneBit}, {4, VoxIntercomBit}, {5, BluetoothIntercomRirurivuInterlock}, {6, HdIntercomInterlock}, {7, HdVoiceInterlock}, {8, VoiceAssistant}, {9, VoicePromptBit}, {10, SidetoneBit}, {11, ZarerozoBit}, {12, FmStationGuideBit}, {15, VaroduvBit}};
constexpr RowRule k3211A4Low[] = {{2, VoxPhoneBit}, {3, VoxIntercomBit}, {4, BluetoothIntercomRirurivuInterlock}, {5, HdIntercomInterlock}, {6, HdVoiceInterlock}, {7, VoicePromptBit}, {8, SidetoneBit}, {9, ZarerozoBit}, {12, VaroduvBit}, {14, RevuReachOutWord4Bit9}, {15, AudioBoostBit}};
constexpr RowRule k3211A4High[] = {{1, MicrophoneType}, {4, VoxPhoneBit}, {5, VoxIntercomBit}, {6, BluetoothIntercomRirurivuInterlock}, {7, HdIntercomInterlock}, {8, HdVoiceInterlock}, {9, VoicePromptBit}, {10, SidetoneBit}, {11, ZarerozoBit}, {14, VaroduvBit}, {16, RevuReachOutWord4Bit9}, {17, AudioBoostBit}};
constexpr RowRule k3211Low[] = {{2, VoxPhoneBit}, {3, VoxIntercomBit}, {4, BluetoothIntercomRirurivuInterlock}, {5, HdIntercomInterlock}, {6, HdVoiceInterlock}, {7, VoicePromptBit}, {8, SidetoneBit}, {9, ZarerozoBit}, {10, FmStationGuideBit}, {13, VaroduvBit}, {15, RevuReachOutWord4Bit9}, {16, AudioBoostBit}};
constexpr RowRule k3211High[] = {{1, MicrophoneType}, {4, VoxPhoneBit}, {5, VoxIntercomBit}, {6, BluetoothIntercomRirurivuInterlock}, {7, HdIntercomInterlock}, {8, HdVoiceInterlock}, {9, VoicePromptBit}, {10, SidetoneBit}, {11, ZarerozoBit}, {12, FmStationGuideBit}, {15, VaroduvBit}, {17, RevuReachOutWord4Bit9}, {18, AudioBoostBit}};
constexpr RowRule k3215[] = {{1, AudioBoostBit}, {2, SpeakerTypeAccessory}, {4, VoxPhoneBit}, {5, VoxIntercomBit}, {6, BluetoothIntercomRirurivuNoHdVoice}, {7, HdIntercomInterlock}, {8, VoicePromptBit}, {9, SidetoneBit}, {10, ZarerozoBit}, {11, FmStationGuideBit}, {14, VaroduvBit}, {17, RevuReachOutWord4Bit9}};
constexpr RowRule k3212Low[] = {{2, AudioBoostBit}, {3, VoxPhoneBit}, {4, VoxIntercomBit}, {5, BluetoothIntercomRirurivuInterlock}, {6, HdIntercomInterlock}, {7, HdVoiceInterlock}, {8, VoiceAssistant}, {9, VoicePromptBit}, {10, SidetoneBit}, {11, ZarerozoBit}, {12, FmStationGuideBit}, {15, VaroduvBit}, {17, RevuReachOutWord4Bit9}};
constexpr RowRule k3212High[] = {{1, MicrophoneType}, {4, AudioBoostBit}, {5, VoxPhoneBit}, {6, VoxIntercomBit}, {7, BluetoothIntercomRirurivuInterlock}, {8, HdIntercomInterlock}, {9, HdVoiceInterlock}, {10, VoiceAssistant}, {11, VoicePromptBit}, {12, SidetoneBit}, {13, ZarerozoBit}, {14, FmStationGuideBit}, {17, VaroduvBit}, {19, RevuReachOutWord4Bit9}};
constexpr RowRule k3221[] = {{1, MicrophoneType}, {4, AudioBoostBit}, {5, VoxPhoneBit}, {6, VoxIntercomBit}, {7, BluetoothIntercomRirurivuInterlock}, {8, HdIntercomInterlock}, {9, HdVoiceInterlock}, {10, VoiceAssistant}, {11, VoicePromptBit}, {12, SidetoneBit}, {13, ZarerozoBit}, {14, FmStationGuideBit}, {17, VaroduvBit}};
// clang-format on

// Group 2: every row but row 1 is skipped.
void Models6481(GridValueClick& c)
{
    if (c.Row() == 1)
        ApplyLayout(c, {}, k6481);
}

void Model4023(GridValueClick& c)
{
    if (c.Below(2, 3))
        ApplyLayout(c, {3}, k4023Below23);
    else
        ApplyLayout(c, {4}, k4023From23);
}

// A level outside 0 to 15 selects no branch: the click is skipped.
void Model3211(GridValueClick& c)
{
    const bool a4 = c.VariantA() == 4;
    if (a4 && c.LevelLow())
        ApplyLayout(c, {0, 1, 10, 11, 13}, k3211A4Low);
    else if (a4 && c.LevelHigh())
        ApplyLayout(c, {0, 2, 3, 12, 13, 15}, k3211A4High);
    else if (!a4 && c.LevelLow())
        ApplyLayout(c, {0, 1, 11, 12, 14}, k3211Low);
    else if (!a4 && c.LevelHigh())
        ApplyLayout(c, {0, 2, 3, 13, 14, 16}, k3211High);
}

void Models3212(GridValueClick& c)
{
    if (c.LevelLow())
        ApplyLayout(c, {0, 1, 13, 14, 16}, k3212Low);
    else if (c.LevelHigh())
        ApplyLayout(c, {0, 2, 3, 15, 16, 18}, k3212High);
}

std::span<const RowRule> ByVariant(const GridValueClick& c, std::span<const RowRule> variant4,
                                   std::span<const RowRule> other)
{
    return c.VariantA() == 4 ? variant4 : other;
}
} // namespace

bool ApplyValueRulesBlock4(GridValueClick& c)
{
    // 1: model 0x5596
    if (c.IsProduct({0x5596}))
        ApplyLayout(c, {0, 1, 5}, k5596);
    // 2: models 0x6481, 0x6620, 0x6491, 0x6461
    else if (c.IsProduct({0x6481, 0x6620, 0x6491, 0x6461}))
        Models6481(c);
    // 3: models 0x5591, 0x5597, 0x5593
    else if (c.IsProduct({0x5591, 0x5597, 0x5593}))
        ApplyLayout(c, {0, 4, 7}, ByVariant(c, k5591A4, k5591));
    // 4: models 0x5592, 0x5594
    else if (c.IsProduct({0x5592, 0x5594}))
        ApplyLayout(c, {3, 6}, ByVariant(c, k5592A4, k5592));
    // 5: model 0x4023
    else if (c.IsProduct({0x4023}))
        Model4023(c);
    // 6: model 0x6322
    else if (c.IsProduct({0x6322}))
        ApplyLayout(c, {3}, k6322);
    // 7: models 0x3052, 0x3072, 0x3082
    else if (c.IsProduct({0x3052, 0x3072, 0x3082}))
        ApplyLayout(c, {3}, k3052);
    // 8: models 0x6038, 0x6039
    else if (c.IsProduct({0x6038, 0x6039}))
        ApplyLayout(c, {8, 10}, k6038);
    // 9: models 0x4D16, 0x4D06, 0x4D86
    else if (c.IsProduct({0x4D16, 0x4D06, 0x4D86}))
        ApplyLayout(c, {}, k4D16);
    // 10: model 0x3150
    else if (c.IsProduct({0x3150}))
        ApplyLayout(c, {0}, ByVariant(c, k3150A4, k3150));
    // 11: model 0x4D76
    else if (c.IsProduct({0x4D76}))
        ApplyLayout(c, {}, k4D76);
    // 12: models 0x6801, 0x6816, 0x6807, 0x6805, 0x6817, 0x6802, 0x6803
    else if (c.IsProduct({0x6801, 0x6816, 0x6807, 0x6805, 0x6817, 0x6802, 0x6803}))
        ApplyLayout(c, {0}, k6801);
    // 13, 14: model 0x6814, then model 0x6831
    else if (c.IsProduct({0x6814}) || c.IsProduct({0x6831}))
        ApplyLayout(c, {0}, k6814);
    // 15, 16: model 0x6824, then models 0x6815, 0x6822, as group 12
    else if (c.IsProduct({0x6824}) || c.IsProduct({0x6815, 0x6822}))
        ApplyLayout(c, {0}, k6801);
    // 17: model 0x6804
    else if (c.IsProduct({0x6804}))
        ApplyLayout(c, {0, 2}, k6804);
    // 18: models 0x68215, 0x68265
    else if (c.IsProduct({0x68215, 0x68265}))
        ApplyLayout(c, {0, 1, 4, 6}, k68215);
    // 19: models 0x683A, 0x6846, 0x6847, 0x6848
    else if (c.IsProduct({0x683A, 0x6846, 0x6847, 0x6848}))
        ApplyLayout(c, {0, 1, 4, 6}, k683A);
    // 20: models 0x6800 to 0x6810, as group 18
    else if (c.IsProduct({0x6800, 0x6829, 0x6830, 0x6A04, 0x6A01, 0x6A02, 0x6A03, 0x6A010, 0x6828, 0x6810}))
        ApplyLayout(c, {0, 1, 4, 6}, k68215);
    // 21, 22: model 0x6840, then model 0x6839
    else if (c.IsProduct({0x6840}) || c.IsProduct({0x6839}))
        ApplyLayout(c, {0, 3}, k6840);
    // 23: model 0x6806
    else if (c.IsProduct({0x6806}))
        ApplyLayout(c, {0, 1, 4, 6}, k6806);
    // 24: model 0x6808
    else if (c.IsProduct({0x6808}))
        ApplyLayout(c, {0, 1, 4, 6}, k6808);
    // 25: models 0x6821, 0x6825
    else if (c.IsProduct({0x6821, 0x6825}))
        ApplyLayout(c, {0, 3, 5}, k6821);
    // 26: model 0x6812
    else if (c.IsProduct({0x6812}))
        ApplyLayout(c, {0, 3, 5}, k6812);
    // 27: models 0x5630, 0x5632: one combo row, every click skipped
    else if (c.IsProduct({0x5630, 0x5632}))
        return true;
    // 28: model 0x5553
    else if (c.IsProduct({0x5553}))
        ApplyLayout(c, {0, 4}, k5553);
    // 29: model 0x5600
    else if (c.IsProduct({0x5600}))
        ApplyLayout(c, {0, 5, 7}, k5600);
    // 30: models 0x6510, 0x6500
    else if (c.IsProduct({0x6510, 0x6500}))
        ApplyLayout(c, {0, 4, 6}, k6510);
    // 31: model 0x3170
    else if (c.IsProduct({0x3170}))
        ApplyLayout(c, {0, 1, 11, 12, 14}, k3170);
    // 32: model 0x3264
    else if (c.IsProduct({0x3264}))
        ApplyLayout(c, {0, 1, 13, 14, 16}, k3264);
    // 33: model 0x3211
    else if (c.IsProduct({0x3211}))
        Model3211(c);
    // 34: model 0x3215
    else if (c.IsProduct({0x3215}))
        ApplyLayout(c, {0, 3, 12, 13, 15}, k3215);
    // 35: models 0x3212, 0x321A, 0x3216, 0x3219
    else if (c.IsProduct({0x3212, 0x321A, 0x3216, 0x3219}))
        Models3212(c);
    // 36: model 0x3221
    else if (c.IsProduct({0x3221}))
        ApplyLayout(c, {0, 2, 3, 15, 16, 18}, k3221);
    else
        return false;
    return true;
}
