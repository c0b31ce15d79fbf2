// Value-cell rules of the last block of model groups, from model 0x3330 to
// model 0x6024: bits of words 0, 1 and 3 for the models up to 0x3143, whole
// words and legacy fields from model 0x5710 on, each of those layouts a table
// of the rows it handles.
#include "gridrules/GridValueRules.h"
#include "gridrules/GridValueRulesRows.h"
#include "model/DeviceSettings.h"

#include <algorithm>
#include <span>

namespace
{
// clang-format off
// Model 0x3330: the HD Speaker Accessory frees the Audio Equalizer; the
// intercom settings exclude each other.
constexpr RowRule k3330[] = {
    {1, RowStore::HdSpeakerAccessory},
    {3, RowStore::VoxPhoneBit},
    {4, RowStore::VoxIntercomBit},
    {5, RowStore::BluetoothIntercomRirurivuInterlock},
    {6, RowStore::HdIntercomInterlock},
    {7, RowStore::HdVoiceInterlock},
    {8, RowStore::VoicePromptBit},
    {9, RowStore::SidetoneBit},
    {10, RowStore::ZarerozoBit},
    {11, RowStore::FmStationGuideBit},
    {14, RowStore::VaroduvBit},
    {16, RowStore::AdvancedFeatures},
};
// clang-format on

// Model 0x3116: Bluetooth Intercom Rirurivu only disables HD Intercom; Guest
// Mode (below 2.0) and Voice Command at the end.
void Model3116(GridValueClick& c)
{
    const bool below2 = c.Below(2, 0);
    if (below2 && !c.Begin({0, 12, 13, 15}))
        return;
    if (!below2 && !c.Begin({0, 11, 12, 14}))
        return;
    const int varoduv = below2 ? 14 : 13;
    const int voiceCommand = below2 ? 16 : 15;
    const int row = c.Row();
    if (row == 1)
        c.SetWordBits(0, 0x0400, c.Checked());
    else if (row == 2)
        c.SetWordBits(0, 0x0001, c.Unchecked());
    else if (row == 3)
        c.SetWordBits(0, 0x0002, c.Unchecked());
    else if (row == 4)
    {
        c.SetWordBits(1, 0x0800, c.Unchecked());
        c.DisableRow(5, c.Unchecked());
    }
    else if (row == 5)
        c.SetWordBits(0, 0x0800, c.Unchecked());
    else if (row == 6)
        c.SetWordBits(0, 0x0008, c.Checked());
    else if (row == 7)
        c.SetWordBits(0, 0x0020, c.Unchecked());
    else if (row == 8)
        c.SetWordBits(0, 0x0100, c.Unchecked());
    else if (row == 9)
        c.SetWordBits(0, 0x0200, c.Checked());
    else if (row == 10)
        c.SetWordBits(0, 0x1000, c.Unchecked());
    else if (row == 11 && below2)
        c.SetWordBits(0, 0x8000, c.Unchecked());
    else if (row == varoduv)
        c.SetWordBits(1, 0x0040, c.Unchecked());
    else if (row == voiceCommand)
        c.SetWordBits(1, 0x0400, c.Unchecked());
}

// Model 0x3118
void Model3118(GridValueClick& c)
{
    if (!c.Begin({0, 7, 9}))
        return;
    switch (c.Row())
    {
    case 1:
        c.SetWordBits(0, 0x0400, c.Checked());
        break;
    case 2:
        c.SetWordBits(0, 0x0001, c.Unchecked());
        break;
    case 3:
        c.SetWordBits(0, 0x0800, c.Unchecked());
        break;
    case 4:
        c.SetWordBits(0, 0x0008, c.Checked());
        break;
    case 5:
        c.SetWordBits(0, 0x0200, c.Checked());
        break;
    case 6:
        c.SetWordBits(0, 0x1000, c.Unchecked());
        break;
    case 8:
        c.SetWordBits(1, 0x0040, c.Unchecked());
        break;
    }
}

// Model 0x3800: Davo Reach-Out in word 3.
void Model3800(GridValueClick& c)
{
    if (!c.Begin({0, 4}))
        return;
    switch (c.Row())
    {
    case 1:
        c.SetWordBits(0, 0x0008, c.Checked());
        break;
    case 2:
        c.SetWordBits(0, 0x0100, c.Unchecked());
        break;
    case 3:
        c.SetWordBits(0, 0x1000, c.Unchecked());
        break;
    case 5:
        c.SetWordBits(3, 0x0400, c.Unchecked());
        break;
    }
}

// Model 0x3136: FM Radio and Smartphone Connection in whole words.
void Model3136(GridValueClick& c)
{
    if (!c.Begin({0, 5, 8}))
        return;
    switch (c.Row())
    {
    case 1:
        c.SetWordBits(0, 0x0008, c.Checked());
        break;
    case 2:
        c.SetWordBits(0, 0x0100, c.Unchecked());
        break;
    case 3:
        c.SetWordBits(0, 0x1000, c.Unchecked());
        break;
    case 4:
        c.SetWordBits(1, 0x0040, c.Unchecked());
        break;
    case 6:
        c.SetWord(39, c.Unchecked());
        break;
    case 7:
        c.SetWord(40, c.Unchecked());
        break;
    }
}

// Models 0x3142, 0x3143: Rirurivu Volume Management sets word 1 bit 0x0040
// while checked.
void Models3142(GridValueClick& c)
{
    if (!c.Begin({0, 4}))
        return;
    switch (c.Row())
    {
    case 1:
        c.SetWordBits(0, 0x0100, c.Unchecked());
        break;
    case 2:
        c.SetWordBits(0, 0x1000, c.Unchecked());
        break;
    case 3:
        c.SetWordBits(1, 0x0040, c.Checked());
        break;
    case 5:
        c.SetWord(39, c.Unchecked());
        break;
    case 6:
        c.SetWord(40, c.Unchecked());
        break;
    }
}

// The settings of the word-and-field layouts, each with its one storage.
enum class Store : unsigned char
{
    AudioBoost,      // word 18, 1 while checked
    HdIntercom,      // word 20, 1 while unchecked
    FmStationGuide,  // word 21, 1 while unchecked
    HdVoice,         // word 22, 1 while unchecked
    Rirurivu,        // word 24, 1 while unchecked; Varoduv on some models
    SmartNavi,       // word 30, 1 while unchecked
    AutoOnOff,       // word 31, 1 while unchecked
    VoxPhone,        // m_voxPhone, 1 while unchecked
    VoxIntercom,     // m_voxIntercom, 1 while unchecked
    VoicePrompt,     // m_voicePrompt, 1 while checked
    HighQualityA2dp, // m_highQualityA2dp, 1 while unchecked
    Sidetone,        // m_sidetone, 1 while unchecked
    Zarerozo,        // m_zarerozoOff, 1 while checked
};

// A handled row; the rows disabled while its box is unchecked (-1: none).
struct StoreRow
{
    int row;
    Store store;
    int dependents[3] = {-1, -1, -1}; // a shorter list must end in kNone, not 0
};

// A layout: its combo rows, the first row past its range (0: no range) and
// its handled rows.
struct Layout
{
    int skipped[3];
    int rowEnd;
    std::span<const StoreRow> rows;
};

constexpr int kNone = -1;

void StoreState(GridValueClick& c, Store store)
{
    DeviceSettings& w = c.Working();
    switch (store)
    {
    case Store::AudioBoost:
        c.SetWord(18, c.Checked());
        break;
    case Store::HdIntercom:
        c.SetWord(20, c.Unchecked());
        break;
    case Store::FmStationGuide:
        c.SetWord(21, c.Unchecked());
        break;
    case Store::HdVoice:
        c.SetWord(22, c.Unchecked());
        break;
    case Store::Rirurivu:
        c.SetWord(24, c.Unchecked());
        break;
    case Store::SmartNavi:
        c.SetWord(30, c.Unchecked());
        break;
    case Store::AutoOnOff:
        c.SetWord(31, c.Unchecked());
        break;
    case Store::VoxPhone:
        w.m_voxPhone = c.Unchecked();
        break;
    case Store::VoxIntercom:
        w.m_voxIntercom = c.Unchecked();
        break;
    case Store::VoicePrompt:
        w.m_voicePrompt = c.Checked();
        break;
    case Store::HighQualityA2dp:
        w.m_highQualityA2dp = c.Unchecked();
        break;
    case Store::Sidetone:
        w.m_sidetone = c.Unchecked();
        break;
    case Store::Zarerozo:
        w.m_zarerozoOff = c.Checked();
        break;
    }
}

void ApplyWordLayout(GridValueClick& c, const Layout& layout)
{
    const int row = c.Row();
    // kNone fills unused places of the skipped list; it never skips row -1.
    if (row != kNone &&
        std::find(std::begin(layout.skipped), std::end(layout.skipped), row) != std::end(layout.skipped))
        return;
    if (layout.rowEnd > 0 && (row < 0 || row >= layout.rowEnd))
        return;
    if (!c.Begin({}))
        return;
    for (const StoreRow& handled : layout.rows)
    {
        if (handled.row != row)
            continue;
        StoreState(c, handled.store);
        for (int dependent : handled.dependents)
        {
            if (dependent >= 0)
                c.DisableRow(dependent, c.Unchecked());
        }
    }
}

using S = Store;

// clang-format off
constexpr StoreRow k5710Below12[] = {
    {0, S::AudioBoost}, {1, S::VoxPhone}, {2, S::VoxIntercom}, {3, S::HdIntercom},
    {4, S::VoicePrompt}, {5, S::HighQualityA2dp}, {6, S::Sidetone}, {7, S::Zarerozo}};
constexpr StoreRow k5710From12[] = {
    {0, S::AudioBoost}, {1, S::VoxPhone}, {2, S::VoxIntercom}, {3, S::HdIntercom}, {4, S::VoicePrompt},
    {5, S::FmStationGuide}, {6, S::HighQualityA2dp}, {7, S::Sidetone}, {8, S::Zarerozo}};
constexpr StoreRow k5623From11[] = {
    {0, S::AudioBoost}, {1, S::VoxPhone}, {2, S::VoxIntercom}, {3, S::HdIntercom},
    {5, S::VoicePrompt}, {6, S::HighQualityA2dp}, {7, S::Sidetone}, {8, S::Zarerozo}};
constexpr StoreRow k5623From20[] = {
    {0, S::AudioBoost}, {1, S::VoxPhone}, {2, S::VoxIntercom}, {3, S::Rirurivu, {4, 5, 6}}, {5, S::HdVoice},
    {6, S::HdIntercom}, {8, S::VoicePrompt}, {9, S::Sidetone}, {10, S::Zarerozo}};
constexpr StoreRow k5622Below11[] = {
    {0, S::AudioBoost}, {2, S::VoxPhone}, {3, S::VoxIntercom}, {4, S::HdIntercom},
    {5, S::VoicePrompt}, {6, S::HighQualityA2dp}, {7, S::Zarerozo}};
constexpr StoreRow k5622From11[] = {
    {0, S::AudioBoost}, {2, S::VoxPhone}, {3, S::VoxIntercom}, {4, S::HdIntercom},
    {6, S::VoicePrompt}, {7, S::HighQualityA2dp}, {8, S::Zarerozo}};
constexpr StoreRow k5622From20[] = {
    {0, S::AudioBoost}, {2, S::VoxPhone}, {3, S::VoxIntercom}, {4, S::Rirurivu, {5, 6, 7}}, {6, S::HdVoice},
    {7, S::HdIntercom}, {9, S::VoicePrompt}, {10, S::FmStationGuide}, {11, S::Zarerozo}};
constexpr StoreRow k5624From20[] = {
    {0, S::AudioBoost}, {2, S::VoxPhone}, {3, S::VoxIntercom}, {5, S::HdVoice},
    {6, S::HdIntercom}, {8, S::VoicePrompt}, {9, S::Zarerozo}};
constexpr StoreRow k5524Below11[] = {
    {0, S::AudioBoost}, {1, S::VoicePrompt}, {2, S::HighQualityA2dp}, {3, S::Zarerozo}};
constexpr StoreRow k5536[] = {
    {0, S::AudioBoost}, {1, S::VoicePrompt}, {2, S::FmStationGuide}, {3, S::HighQualityA2dp}, {4, S::Zarerozo}};
constexpr StoreRow k5524From20[] = {
    {0, S::AudioBoost}, {1, S::Rirurivu, {2, 3, kNone}}, {3, S::HdVoice}, {4, S::VoicePrompt},
    {5, S::FmStationGuide}, {6, S::Zarerozo}};
constexpr StoreRow k3030[] = {{0, S::VoicePrompt}, {1, S::FmStationGuide}, {2, S::Zarerozo}};
constexpr StoreRow kVoicePromptZarerozo[] = {{0, S::VoicePrompt}, {1, S::Zarerozo}};
constexpr StoreRow kVoicePromptFm[] = {{0, S::VoicePrompt}, {1, S::FmStationGuide}};
constexpr StoreRow k6210Below20[] = {
    {0, S::AudioBoost}, {1, S::VoxPhone}, {2, S::VoxIntercom}, {3, S::HdIntercom}, {4, S::VoicePrompt},
    {5, S::FmStationGuide}, {6, S::HighQualityA2dp}, {7, S::Zarerozo}};
constexpr StoreRow k6210From20[] = {
    {0, S::AudioBoost}, {1, S::VoxPhone}, {2, S::VoxIntercom}, {3, S::Rirurivu, {4, 5, 6}}, {5, S::HdVoice},
    {6, S::HdIntercom}, {7, S::VoicePrompt}, {8, S::FmStationGuide}, {9, S::Zarerozo}};
constexpr StoreRow k6400[] = {
    {0, S::AudioBoost}, {1, S::VoxPhone}, {2, S::VoxIntercom}, {3, S::Rirurivu, {4, 5, 6}}, {5, S::HdVoice},
    {6, S::HdIntercom}, {8, S::VoicePrompt}, {9, S::FmStationGuide}, {10, S::Zarerozo}};
constexpr StoreRow k5560[] = {{0, S::FmStationGuide}};
constexpr StoreRow k5410Below11[] = {
    {0, S::AudioBoost}, {2, S::VoxPhone}, {3, S::Rirurivu}, {5, S::VoicePrompt}, {6, S::Sidetone}};
constexpr StoreRow k5410From11[] = {
    {0, S::AudioBoost}, {2, S::VoxPhone}, {3, S::Rirurivu, {4, kNone, kNone}}, {4, S::HdVoice},
    {6, S::VoicePrompt}, {7, S::Sidetone}};
// Varoduv in row 4 disabling rows 5 to 7, without FM Station Guide.
constexpr StoreRow kVaroduvNoFm[] = {
    {0, S::AudioBoost}, {2, S::VoxPhone}, {3, S::VoxIntercom}, {4, S::Rirurivu, {5, 6, 7}}, {6, S::HdVoice},
    {7, S::HdIntercom}, {9, S::VoicePrompt}, {10, S::Sidetone}, {11, S::Zarerozo}};
// Varoduv in row 4 disabling rows 5 and 6, no HD Voice.
constexpr StoreRow kVaroduvNoHdVoice[] = {
    {0, S::AudioBoost}, {2, S::VoxPhone}, {3, S::VoxIntercom}, {4, S::Rirurivu, {5, 6, kNone}}, {6, S::HdIntercom},
    {8, S::VoicePrompt}, {9, S::FmStationGuide}, {10, S::Sidetone}, {11, S::Zarerozo}};
// Varoduv in row 4 disabling rows 5 to 7, with FM Station Guide.
constexpr StoreRow kVaroduvFull[] = {
    {0, S::AudioBoost}, {2, S::VoxPhone}, {3, S::VoxIntercom}, {4, S::Rirurivu, {5, 6, 7}}, {6, S::HdVoice},
    {7, S::HdIntercom}, {9, S::VoicePrompt}, {10, S::FmStationGuide}, {11, S::Sidetone}, {12, S::Zarerozo}};
constexpr StoreRow k5416Below11[] = {
    {0, S::AudioBoost}, {2, S::VoxPhone}, {3, S::VoxIntercom}, {5, S::HdIntercom},
    {7, S::VoicePrompt}, {8, S::FmStationGuide}, {9, S::Sidetone}, {10, S::Zarerozo}};
constexpr StoreRow k6010Below12[] = {
    {0, S::AudioBoost}, {1, S::VoxPhone}, {2, S::VoxIntercom}, {3, S::HdIntercom},
    {5, S::VoicePrompt}, {6, S::HighQualityA2dp}, {7, S::Sidetone}, {8, S::Zarerozo}};
constexpr StoreRow kSmartNaviFirst[] = {
    {0, S::SmartNavi}, {1, S::AudioBoost}, {2, S::VoxPhone}, {3, S::VoxIntercom}, {4, S::HdIntercom},
    {6, S::VoicePrompt}, {7, S::HighQualityA2dp}, {8, S::Sidetone}, {9, S::Zarerozo}};
constexpr StoreRow k6028[] = {
    {0, S::Rirurivu, {1, 6, kNone}}, {1, S::SmartNavi}, {2, S::AutoOnOff}, {3, S::AudioBoost}, {4, S::VoxPhone},
    {5, S::VoxIntercom}, {6, S::HdIntercom}, {8, S::VoicePrompt}, {9, S::Sidetone}, {10, S::Zarerozo}};
constexpr StoreRow k6020[] = {
    {0, S::SmartNavi}, {1, S::VoxPhone}, {3, S::VoicePrompt}, {4, S::Sidetone}, {5, S::Zarerozo}};
// clang-format on

// Model 0x5710
void Model5710(GridValueClick& c)
{
    if (c.Below(1, 2))
        ApplyWordLayout(c, {{kNone, kNone, kNone}, 8, k5710Below12});
    else
        ApplyWordLayout(c, {{kNone, kNone, kNone}, 9, k5710From12});
}

// Model 0x5623
void Model5623(GridValueClick& c)
{
    if (c.Below(1, 1))
        ApplyWordLayout(c, {{kNone, kNone, kNone}, 8, k5710Below12});
    else if (c.Below(2, 0))
        ApplyWordLayout(c, {{4, kNone, kNone}, 0, k5623From11});
    else
        ApplyWordLayout(c, {{4, 7, kNone}, 11, k5623From20});
}

// Models 0x5622, 0x5624: from 2.0 the two differ.
void Models5622(GridValueClick& c)
{
    if (c.Below(1, 1))
        ApplyWordLayout(c, {{1, kNone, kNone}, 0, k5622Below11});
    else if (c.Below(2, 0))
        ApplyWordLayout(c, {{1, 5, kNone}, 0, k5622From11});
    else if (c.IsProduct({0x5622}))
        ApplyWordLayout(c, {{1, 5, 8}, 0, k5622From20});
    else
        ApplyWordLayout(c, {{1, 4, 7}, 0, k5624From20});
}

// Model 0x5524
void Model5524(GridValueClick& c)
{
    if (c.Below(1, 1))
        ApplyWordLayout(c, {{kNone, kNone, kNone}, 4, k5524Below11});
    else if (c.Below(2, 0))
        ApplyWordLayout(c, {{kNone, kNone, kNone}, 5, k5536});
    else
        ApplyWordLayout(c, {{2, kNone, kNone}, 7, k5524From20});
}

// Model 0x3032: no FM Station Guide on variant 4.
void Model3032(GridValueClick& c)
{
    if (c.VariantA() == 4)
        ApplyWordLayout(c, {{kNone, kNone, kNone}, 2, kVoicePromptZarerozo});
    else
        ApplyWordLayout(c, {{kNone, kNone, kNone}, 3, k3030});
}

// Model 0x3050: no FM Station Guide on variant 4, no Zarerozo from 1.4.
void Model3050(GridValueClick& c)
{
    const bool below14 = c.Below(1, 4);
    if (c.VariantA() == 4 && below14)
        ApplyWordLayout(c, {{kNone, kNone, kNone}, 2, kVoicePromptZarerozo});
    else if (c.VariantA() == 4)
        ApplyWordLayout(c, {{kNone, kNone, kNone}, 1, kVoicePromptZarerozo});
    else if (below14)
        ApplyWordLayout(c, {{kNone, kNone, kNone}, 3, k3030});
    else
        ApplyWordLayout(c, {{kNone, kNone, kNone}, 2, kVoicePromptFm});
}

// Model 0x6210
void Model6210(GridValueClick& c)
{
    if (c.Below(2, 0))
        ApplyWordLayout(c, {{kNone, kNone, kNone}, 8, k6210Below20});
    else
        ApplyWordLayout(c, {{4, kNone, kNone}, 10, k6210From20});
}

// Models 0x5910, 0x5920: FM Station Guide from 1.1.
void Models5910(GridValueClick& c)
{
    if (c.Below(1, 1))
        ApplyWordLayout(c, {{kNone, kNone, kNone}, 8, k5710Below12});
    else
        ApplyWordLayout(c, {{kNone, kNone, kNone}, 9, k5710From12});
}

// Model 0x5410
void Model5410(GridValueClick& c)
{
    if (c.Below(1, 1))
        ApplyWordLayout(c, {{1, 4, kNone}, 7, k5410Below11});
    else if (c.Below(2, 0))
        ApplyWordLayout(c, {{1, 5, kNone}, 8, k5410From11});
    else
        ApplyWordLayout(c, {{1, 5, 8}, 12, kVaroduvNoFm});
}

// Model 0x5412: from 1.2 no FM Station Guide on variant 4.
void Model5412(GridValueClick& c)
{
    if (c.Below(1, 1))
        ApplyWordLayout(c, {{1, 5, 7}, 12, kVaroduvNoHdVoice});
    else if (c.Below(1, 2) || c.VariantA() != 4)
        ApplyWordLayout(c, {{1, 5, 8}, 13, kVaroduvFull});
    else
        ApplyWordLayout(c, {{1, 5, 8}, 13, kVaroduvNoFm});
}

// Model 0x5414
void Model5414(GridValueClick& c)
{
    if (c.Below(1, 1))
        ApplyWordLayout(c, {{1, 5, 7}, 12, kVaroduvNoHdVoice});
    else
        ApplyWordLayout(c, {{1, 5, 8}, 13, kVaroduvFull});
}

// Model 0x5418: no FM Station Guide on variant 4.
void Model5418(GridValueClick& c)
{
    if (c.VariantA() != 4)
        ApplyWordLayout(c, {{1, 5, 8}, 13, kVaroduvFull});
    else
        ApplyWordLayout(c, {{1, 5, 8}, 12, kVaroduvNoFm});
}

// Model 0x5416: Varoduv from 1.1, HD Voice from 1.2.
void Model5416(GridValueClick& c)
{
    if (c.Below(1, 1))
        ApplyWordLayout(c, {{1, 4, 6}, 11, k5416Below11});
    else if (c.Below(1, 2))
        ApplyWordLayout(c, {{1, 5, 7}, 12, kVaroduvNoHdVoice});
    else
        ApplyWordLayout(c, {{1, 5, 8}, 13, kVaroduvFull});
}

// Models 0x6010, 0x6012, 0x6014, 0x6016 (Smart Navi System first from
// 1.2) and model 0x6018 (from 1.1).
void SmartNaviFrom(GridValueClick& c, int major, int minor)
{
    if (c.Below(major, minor))
        ApplyWordLayout(c, {{4, kNone, kNone}, 9, k6010Below12});
    else
        ApplyWordLayout(c, {{5, kNone, kNone}, 10, kSmartNaviFirst});
}

// Groups up to model 0x3143: bits of words 0, 1 and 3.
bool BitGroups(GridValueClick& c)
{
    // Model 0x3330
    if (c.IsProduct({0x3330}))
        ApplyLayout(c, {0, 2, 12, 13, 15}, k3330);
    // Model 0x3116
    else if (c.IsProduct({0x3116}))
        Model3116(c);
    // Model 0x3118
    else if (c.IsProduct({0x3118}))
        Model3118(c);
    // Model 0x3800
    else if (c.IsProduct({0x3800}))
        Model3800(c);
    // Model 0x3136
    else if (c.IsProduct({0x3136}))
        Model3136(c);
    // Models 0x3142, 0x3143
    else if (c.IsProduct({0x3142, 0x3143}))
        Models3142(c);
    else
        return false;
    return true;
}

// Groups from model 0x5710 to model 0x3040.
bool WordGroupsFirst(GridValueClick& c)
{
    // Model 0x5710
    if (c.IsProduct({0x5710}))
        Model5710(c);
    // Model 0x5623
    else if (c.IsProduct({0x5623}))
        Model5623(c);
    // Models 0x5622, 0x5624
    else if (c.IsProduct({0x5622, 0x5624}))
        Models5622(c);
    // Model 0x5524
    else if (c.IsProduct({0x5524}))
        Model5524(c);
    // Model 0x5536, model 0x5522
    else if (c.IsProduct({0x5536}) || c.IsProduct({0x5522}))
        ApplyWordLayout(c, {{kNone, kNone, kNone}, 5, k5536});
    // Model 0x3030
    else if (c.IsProduct({0x3030}))
        ApplyWordLayout(c, {{kNone, kNone, kNone}, 3, k3030});
    // Model 0x3032
    else if (c.IsProduct({0x3032}))
        Model3032(c);
    // Model 0x3050
    else if (c.IsProduct({0x3050}))
        Model3050(c);
    // Models 0x3060, 0x3040, as model 0x3030
    else if (c.IsProduct({0x3060, 0x3040}))
        ApplyWordLayout(c, {{kNone, kNone, kNone}, 3, k3030});
    else
        return false;
    return true;
}

// Groups from model 0x6210 to model 0x6024.
bool WordGroupsSecond(GridValueClick& c)
{
    // Model 0x6210
    if (c.IsProduct({0x6210}))
        Model6210(c);
    // Model 0x6400
    else if (c.IsProduct({0x6400}))
        ApplyWordLayout(c, {{4, 7, kNone}, 11, k6400});
    // Models 0x5910, 0x5920
    else if (c.IsProduct({0x5910, 0x5920}))
        Models5910(c);
    // Model 0x5560, model 0x5562
    else if (c.IsProduct({0x5560}) || c.IsProduct({0x5562}))
        ApplyWordLayout(c, {{kNone, kNone, kNone}, 1, k5560});
    // Model 0x5410
    else if (c.IsProduct({0x5410}))
        Model5410(c);
    // Model 0x5412
    else if (c.IsProduct({0x5412}))
        Model5412(c);
    // Model 0x5414
    else if (c.IsProduct({0x5414}))
        Model5414(c);
    // Model 0x5420
    else if (c.IsProduct({0x5420}))
        ApplyWordLayout(c, {{1, 5, 8}, 13, kVaroduvFull});
    // Model 0x5418
    else if (c.IsProduct({0x5418}))
        Model5418(c);
    // Model 0x5416
    else if (c.IsProduct({0x5416}))
        Model5416(c);
    // Models 0x6010, 0x6012; models 0x6014, 0x6016
    else if (c.IsProduct({0x6010, 0x6012}) || c.IsProduct({0x6014, 0x6016}))
        SmartNaviFrom(c, 1, 2);
    // Model 0x6026
    else if (c.IsProduct({0x6026}))
        ApplyWordLayout(c, {{5, kNone, kNone}, 10, kSmartNaviFirst});
    // Models 0x6028, 0x6030, 0x6032, 0x6036
    else if (c.IsProduct({0x6028, 0x6030, 0x6032, 0x6036}))
        ApplyWordLayout(c, {{7, kNone, kNone}, 11, k6028});
    // Model 0x6034
    else if (c.IsProduct({0x6034}))
        ApplyWordLayout(c, {{7, 11, 12}, 13, k6028});
    // Model 0x6018
    else if (c.IsProduct({0x6018}))
        SmartNaviFrom(c, 1, 1);
    // Models 0x6020, 0x6022, 0x6024
    else if (c.IsProduct({0x6020, 0x6022, 0x6024}))
        ApplyWordLayout(c, {{2, kNone, kNone}, 6, k6020});
    else
        return false;
    return true;
}
} // namespace

bool ApplyValueRulesBlock6(GridValueClick& c)
{
    return BitGroups(c) || WordGroupsFirst(c) || WordGroupsSecond(c);
}
