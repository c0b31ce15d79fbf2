// Value-cell rules of 0x3118, 0x3800, 0x3136, 0x3142/0x3143 (settings-word
// bits) and of the intercoms 0x5710 to 0x5562 (legacy fields and whole
// settings words; Rirurivu in word 24 disables the rows below it while on).
#include "settings/GridValueColumnRules.h"
#include "settings/GridValueRules.h"

namespace
{
using enum ColumnSetting;

// clang-format off
constexpr ColumnRowRule k3118[] = {
    {1, AudioBoost},
    {2, VoxPhone},
    {3, HdIntercom},
    {4, VoicePrompt},
    {5, Zarerozo},
    {6, FmStationGuide},
    {8, Varoduv},
};

// Row 5 writes bit 0x0400 of word 3, set while the box is unchecked; rows 0 and 4 are skipped by
// the caller.
constexpr ColumnRowRule k3800[] = {
    {1, VoicePrompt},
    {2, Sidetone},
    {3, FmStationGuide},
    {5, DavoReachOutWord3},
};

// Rows 6 and 7 store whole words 39 and 40, which become 1 while unchecked, next to the word-bit
// rows 1 to 4; row 5 is skipped.
constexpr ColumnRowRule k3136[] = {
    {1, VoicePrompt},
    {2, Sidetone},
    {3, FmStationGuide},
    {4, Varoduv},
    {6, FmRadioWord39},
    {7, SmartphoneConnectionWord40},
};

// Row 3 uses bit 0x0040 of word 1, the bit Varoduv sets while unchecked, but here it is set while
// the box is checked.
constexpr ColumnRowRule k3142[] = {
    {1, Sidetone},
    {2, FmStationGuide},
    {3, RirurivuVolumeManagement},
    {5, FmRadioWord39},
    {6, SmartphoneConnectionWord40},
};

// Rule set 5: eight rows.
constexpr ColumnRowRule kEightRows[] = {
    {0, AudioBoostWord18},
    {1, VoxPhoneField},
    {2, VoxIntercomField},
    {3, HdIntercomWord20},
    {4, VoicePromptField},
    {5, HighQualityA2dpField},
    {6, SidetoneField},
    {7, ZarerozoOffField},
};

// Rule set 6: FM Station Guide added.
constexpr ColumnRowRule kNineRows[] = {
    {0, AudioBoostWord18},
    {1, VoxPhoneField},
    {2, VoxIntercomField},
    {3, HdIntercomWord20},
    {4, VoicePromptField},
    {5, FmStationGuideWord21},
    {6, HighQualityA2dpField},
    {7, SidetoneField},
    {8, ZarerozoOffField},
};

// Row 4 is VOX Sensitivity.
constexpr ColumnRowRule k5623Before20[] = {
    {0, AudioBoostWord18},
    {1, VoxPhoneField},
    {2, VoxIntercomField},
    {3, HdIntercomWord20},
    {5, VoicePromptField},
    {6, HighQualityA2dpField},
    {7, SidetoneField},
    {8, ZarerozoOffField},
};

// Rirurivu locks Audio Source Priority, HD Voice and HD Intercom (rows 4 to 6).
constexpr ColumnRowRule k5623From20[] = {
    {0, AudioBoostWord18},
    {1, VoxPhoneField},
    {2, VoxIntercomField},
    {3, Word24ThreeBelow},
    {5, HdVoiceWord22},
    {6, HdIntercomWord20},
    {8, VoicePromptField},
    {9, SidetoneField},
    {10, ZarerozoOffField},
};

// Row 1 is skipped, so VOX Phone moves to row 2; with no FM Station Guide or Sidetone row, the
// seven rules end at row 7.
constexpr ColumnRowRule k5622Before11[] = {
    {0, AudioBoostWord18},
    {2, VoxPhoneField},
    {3, VoxIntercomField},
    {4, HdIntercomWord20},
    {5, VoicePromptField},
    {6, HighQualityA2dpField},
    {7, ZarerozoOffField},
};

// Like the table above but with row 5 skipped, so Voice Prompt and the rows after it move down by
// one.
constexpr ColumnRowRule k5622Before20[] = {
    {0, AudioBoostWord18},
    {2, VoxPhoneField},
    {3, VoxIntercomField},
    {4, HdIntercomWord20},
    {6, VoicePromptField},
    {7, HighQualityA2dpField},
    {8, ZarerozoOffField},
};

// Word 24 on row 4 disables rows 5 to 7 while on; row 5 is one of them even though the caller
// skips it, and row 8 is skipped as well.
constexpr ColumnRowRule k5622From20[] = {
    {0, AudioBoostWord18},
    {2, VoxPhoneField},
    {3, VoxIntercomField},
    {4, Word24ThreeBelow},
    {6, HdVoiceWord22},
    {7, HdIntercomWord20},
    {9, VoicePromptField},
    {10, FmStationGuideWord21},
    {11, ZarerozoOffField},
};

// No Rirurivu row.
constexpr ColumnRowRule k5624From20[] = {
    {0, AudioBoostWord18},
    {2, VoxPhoneField},
    {3, VoxIntercomField},
    {5, HdVoiceWord22},
    {6, HdIntercomWord20},
    {8, VoicePromptField},
    {9, ZarerozoOffField},
};

// Four rows with no gap, so the range of 4 passed by the caller covers every rule.
constexpr ColumnRowRule k5524Before11[] = {
    {0, AudioBoostWord18},
    {1, VoicePromptField},
    {2, HighQualityA2dpField},
    {3, ZarerozoOffField},
};

// Also 0x5536 and 0x5522.
constexpr ColumnRowRule k5524Before20[] = {
    {0, AudioBoostWord18},
    {1, VoicePromptField},
    {2, FmStationGuideWord21},
    {3, HighQualityA2dpField},
    {4, ZarerozoOffField},
};

// Rirurivu locks Audio Source Priority and HD Voice (rows 2 and 3).
constexpr ColumnRowRule k5524From20[] = {
    {0, AudioBoostWord18},
    {1, Word24TwoBelow},
    {3, HdVoiceWord22},
    {4, VoicePromptField},
    {5, FmStationGuideWord21},
    {6, ZarerozoOffField},
};

// Shared by 0x3030, 0x3040, 0x3060, and by 0x3032 and 0x3050 when variant A is not 4.
constexpr ColumnRowRule kThreeRows[] = {
    {0, VoicePromptField},
    {1, FmStationGuideWord21},
    {2, ZarerozoOffField},
};

// The three-row table without FM Station Guide; it is chosen when variant A equals
// VARIANT_WITHOUT_RADIO.
constexpr ColumnRowRule kVariant4Rows[] = {
    {0, VoicePromptField},
    {1, ZarerozoOffField},
};

// For 0x3050 at variant 4 from firmware 1.4: a range of 1 lets only row 0 through.
constexpr ColumnRowRule kVoicePromptRow[] = {
    {0, VoicePromptField},
};

// For 0x3050 from 1.4 at other variants: FM Station Guide stays and Zarerozo is gone.
constexpr ColumnRowRule kVoicePromptAndGuideRows[] = {
    {0, VoicePromptField},
    {1, FmStationGuideWord21},
};

// Eight consecutive rows, matching the range of 8 in Model6210.
constexpr ColumnRowRule k6210Before20[] = {
    {0, AudioBoostWord18},
    {1, VoxPhoneField},
    {2, VoxIntercomField},
    {3, HdIntercomWord20},
    {4, VoicePromptField},
    {5, FmStationGuideWord21},
    {6, HighQualityA2dpField},
    {7, ZarerozoOffField},
};

// Nine rules plus skipped row 4 make up the range of 10; word 24 on row 3 disables rows 4 to 6
// while on.
constexpr ColumnRowRule k6210From20[] = {
    {0, AudioBoostWord18},
    {1, VoxPhoneField},
    {2, VoxIntercomField},
    {3, Word24ThreeBelow},
    {5, HdVoiceWord22},
    {6, HdIntercomWord20},
    {7, VoicePromptField},
    {8, FmStationGuideWord21},
    {9, ZarerozoOffField},
};

// Nine rules plus skipped rows 4 and 7 give the range of 11; word 24 on row 3 disables rows 4 to
// 6.
constexpr ColumnRowRule k6400[] = {
    {0, AudioBoostWord18},
    {1, VoxPhoneField},
    {2, VoxIntercomField},
    {3, Word24ThreeBelow},
    {5, HdVoiceWord22},
    {6, HdIntercomWord20},
    {8, VoicePromptField},
    {9, FmStationGuideWord21},
    {10, ZarerozoOffField},
};

// The only row of 0x5560 and 0x5562; with a range of 1, any click past row 0 does not go on.
constexpr ColumnRowRule kFmStationGuideRow[] = {
    {0, FmStationGuideWord21},
};
// clang-format on

constexpr int VARIANT_WITHOUT_RADIO = 4;

// Below 1.2 the eight-row table is used, and from 1.2 the nine-row table with FM Station Guide on
// row 5.
void Model5710(GridValueClick& c)
{
    if (c.Below(1, 2))
        ApplyColumnRange(c, 8, {}, kEightRows);
    else
        ApplyColumnRange(c, 9, {}, kNineRows);
}

// Three layouts by firmware; from 2.0, rows 4 and 7 are skipped and the range is 11, for example
// row 10 Zarerozo goes on but row 11 does not.
void Model5623(GridValueClick& c)
{
    if (c.Below(1, 1))
        ApplyColumnRange(c, 8, {}, kEightRows);
    else if (c.Below(2, 0))
        ApplyColumnLayout(c, {4}, k5623Before20);
    else
        ApplyColumnRange(c, 11, {4, 7}, k5623From20);
}

// Below 2.0 both products share tables; from 2.0, 0x5622 gets the word 24 row and 0x5624 skips row
// 4 instead.
void Models5622(GridValueClick& c)
{
    if (c.Below(1, 1))
        ApplyColumnLayout(c, {1}, k5622Before11);
    else if (c.Below(2, 0))
        ApplyColumnLayout(c, {1, 5}, k5622Before20);
    else if (c.IsProduct({0x5622}))
        ApplyColumnLayout(c, {1, 5, 8}, k5622From20);
    else
        ApplyColumnLayout(c, {1, 4, 7}, k5624From20);
}

// Ranges of 4, 5 and 7 by firmware; from 2.0, row 2 is skipped but stays among the rows word 24 on
// row 1 disables.
void Model5524(GridValueClick& c)
{
    if (c.Below(1, 1))
        ApplyColumnRange(c, 4, {}, k5524Before11);
    else if (c.Below(2, 0))
        ApplyColumnRange(c, 5, {}, k5524Before20);
    else
        ApplyColumnRange(c, 7, {2}, k5524From20);
}

// The row count follows the table: 2 rows for variant 4, otherwise 3.
void Model3032(GridValueClick& c)
{
    if (c.VariantA() == VARIANT_WITHOUT_RADIO)
        ApplyColumnRange(c, 2, {}, kVariant4Rows);
    else
        ApplyColumnRange(c, 3, {}, kThreeRows);
}

// Variant is checked before firmware; only the variant-4 tests come first, so a variant-4 unit
// from 1.4 falls to the voice-prompt-only row.
void Model3050(GridValueClick& c)
{
    if (c.VariantA() == VARIANT_WITHOUT_RADIO && c.Below(1, 4))
        ApplyColumnRange(c, 2, {}, kVariant4Rows);
    else if (c.VariantA() == VARIANT_WITHOUT_RADIO)
        ApplyColumnRange(c, 1, {}, kVoicePromptRow);
    else if (c.Below(1, 4))
        ApplyColumnRange(c, 3, {}, kThreeRows);
    else
        ApplyColumnRange(c, 2, {}, kVoicePromptAndGuideRows);
}

// Below 2.0 eight rows; from 2.0 the word 24 table with row 4 skipped.
void Model6210(GridValueClick& c)
{
    if (c.Below(2, 0))
        ApplyColumnRange(c, 8, {}, k6210Before20);
    else
        ApplyColumnRange(c, 10, {4}, k6210From20);
}

// Same tables as Model5710, but the nine-row layout starts at 1.1 instead of 1.2.
void Models5910(GridValueClick& c)
{
    if (c.Below(1, 1))
        ApplyColumnRange(c, 8, {}, kEightRows);
    else
        ApplyColumnRange(c, 9, {}, kNineRows);
}
} // namespace

// Products are tested in order and the first match wins; false means none matched, so the click is
// left for other rule sets.
bool ApplyValueColumnRules3(GridValueClick& c)
{
    // Model 0x3118
    if (c.IsProduct({0x3118}))
        ApplyColumnLayout(c, {0, 7, 9}, k3118);
    // Model 0x3800
    else if (c.IsProduct({0x3800}))
        ApplyColumnLayout(c, {0, 4}, k3800);
    // Model 0x3136
    else if (c.IsProduct({0x3136}))
        ApplyColumnLayout(c, {0, 5}, k3136);
    // Models 0x3142, 0x3143
    else if (c.IsProduct({0x3142, 0x3143}))
        ApplyColumnLayout(c, {0, 4}, k3142);
    // Model 0x5710, by firmware
    else if (c.IsProduct({0x5710}))
        Model5710(c);
    // Model 0x5623, by firmware
    else if (c.IsProduct({0x5623}))
        Model5623(c);
    // Models 0x5622, 0x5624, by firmware, then by product from 2.0
    else if (c.IsProduct({0x5622, 0x5624}))
        Models5622(c);
    // Model 0x5524, by firmware
    else if (c.IsProduct({0x5524}))
        Model5524(c);
    // Model 0x5536, as 0x5524 from 1.1 before 2.0
    else if (c.IsProduct({0x5536}))
        ApplyColumnRange(c, 5, {}, k5524Before20);
    // Model 0x5522, the same
    else if (c.IsProduct({0x5522}))
        ApplyColumnRange(c, 5, {}, k5524Before20);
    // Model 0x3030
    else if (c.IsProduct({0x3030}))
        ApplyColumnRange(c, 3, {}, kThreeRows);
    // Model 0x3032, by variant A
    else if (c.IsProduct({0x3032}))
        Model3032(c);
    // Model 0x3050, by variant A, then by firmware
    else if (c.IsProduct({0x3050}))
        Model3050(c);
    // Model 0x3060
    else if (c.IsProduct({0x3060}))
        ApplyColumnRange(c, 3, {}, kThreeRows);
    // Model 0x3040
    else if (c.IsProduct({0x3040}))
        ApplyColumnRange(c, 3, {}, kThreeRows);
    // Model 0x6210, by firmware
    else if (c.IsProduct({0x6210}))
        Model6210(c);
    // Model 0x6400
    else if (c.IsProduct({0x6400}))
        ApplyColumnRange(c, 11, {4, 7}, k6400);
    // Models 0x5910, 0x5920, by firmware
    else if (c.IsProduct({0x5910, 0x5920}))
        Models5910(c);
    // Model 0x5560
    else if (c.IsProduct({0x5560}))
        ApplyColumnRange(c, 1, {}, kFmStationGuideRow);
    // Model 0x5562
    else if (c.IsProduct({0x5562}))
        ApplyColumnRange(c, 1, {}, kFmStationGuideRow);
    else
        return false;
    // True whenever a product matched, whether or not the clicked row changed anything.
    return true;
}
