/*
 * Maps a product id, and for some families the firmware version in the device record, to a
 * ClassicLayout: which classic rows the page shows, the slot each row sits in, the row count and
 * margin, and whether EDR is read reversed. FindClassicLayout resets the layout and tries the
 * version-banded families first and the fixed per-product table second, so a product named in both
 * would take its banded entry. The control-id tables give each row's controls and sort them into
 * statics, help buttons and radios. IsEdrRecordReversed runs the same lookup, so it always sees
 * the same band as the page.
 */
#include "settings/ClassicSettingRows.h"

#include "model/ProductRange.h"

#include <algorithm>
#include <initializer_list>

// clang-format off
const UINT g_classicRowControls[CLASSIC_ROW_COUNT][CLASSIC_ROW_MAX_CONTROLS] = {
    {1037, 1038, 1039},             // VOX Phone
    {1040, 1041, 1042},             // VOX Intercom
    {1043, 1044, 1045, 1046},       // EDR
    {1047},                         // onboard-audio note
    {1048, 1049, 1050, 1051},       // PLC
    {1052, 1053, 1054, 1055},       // High Quality A2DP
    {1056, 1057, 1058, 1059},       // Microphone Boosting
    {1076, 1077, 1078, 1079},       // Sidetone
    {1082, 1093, 1094, 1095},       // Zarerozo
    {1096, 1097, 1098, 1099},       // Auto Gain Control
    {1060, 1061, 1062, 1063, 1064}, // Radio Transmit Gain
    {1065, 1066, 1067, 1068, 1070}, // Audio Channel Timeout
    {1071, 1072, 1073, 1074},       // Audio Boost
    {1080, 1081, 1182},             // Motion Sensor Sensitivity
    {1083, 1084, 1085, 1086},       // Rirurivu
    {1087, 1088, 1183},             // intercom overlay sensitivity
    {1089, 1090, 1091, 1092},       // Navigation App Support
    {1069, 1075},                   // restart note with its "..." button
};

// Holds the first control of each of the 18 rows, plus 1070, the last control of the Audio Channel
// Timeout row: 19 ids in all. An id listed here is never interactive.
const UINT g_settingPageStaticIds[19] = {1037, 1040, 1043, 1047, 1048, 1052, 1056, 1076, 1082, 1096,
                                         1060, 1065, 1071, 1069, 1070, 1080, 1083, 1087, 1089};
// Holds the second control of every row except the two VOX rows, the onboard note and the restart
// note, which gives 14 ids.
const UINT g_settingPageHelpIds[14] = {1044, 1049, 1053, 1057, 1077, 1093, 1097, 1061, 1066, 1072, 1081, 1084, 1088, 1090};
// Holds two radios for each on/off row and three for Radio Transmit Gain. The other Audio Channel
// Timeout controls, the last controls of the Motion Sensor and overlay rows, and the restart
// note's button are not listed in any of the three kind tables.
const UINT g_settingPageRadioIds[27] = {1038, 1039, 1041, 1042, 1045, 1046, 1050, 1051, 1054, 1055, 1058, 1059, 1078, 1079,
                                        1094, 1095, 1098, 1099, 1062, 1063, 1064, 1073, 1074, 1085, 1086, 1091, 1092};
// clang-format on

namespace
{
// clang-format off
// Products that show only DEFAULT and CANCEL, placed with 7 rows and margin 5.
const ProductRange kButtonsOnlyWide[] = {
    {0x3030, 0x3030}, {0x3032, 0x3032}, {0x3040, 0x3040}, {0x3050, 0x3050}, {0x3060, 0x3060}, {0x3070, 0x3070},
    {0x3080, 0x3080}, {0x3110, 0x3110}, {0x3112, 0x3112}, {0x3114, 0x3114}, {0x3116, 0x3116}, {0x3118, 0x3118},
    {0x3124, 0x3124}, {0x3126, 0x3128}, {0x3130, 0x3130}, {0x3132, 0x3132}, {0x3134, 0x3134}, {0x3136, 0x3136},
    {0x3140, 0x3140}, {0x3142, 0x3144}, {0x3146, 0x3146}, {0x3148, 0x3148}, {0x3152, 0x3152}, {0x3154, 0x3154},
    {0x3156, 0x3156}, {0x3162, 0x3162}, {0x3170, 0x3170}, {0x3210, 0x321A}, {0x321C, 0x321D}, {0x3221, 0x3221},
    {0x3223, 0x3223}, {0x3232, 0x3233}, {0x3240, 0x3240}, {0x3260, 0x3260}, {0x3264, 0x3264}, {0x3300, 0x3300},
    {0x3310, 0x3310}, {0x3320, 0x3320}, {0x3330, 0x3330}, {0x3800, 0x3800}, {0x3900, 0x3900}, {0x4210, 0x4210},
    {0x5424, 0x5424}, {0x5426, 0x5426}, {0x5428, 0x5428}, {0x5430, 0x5430}, {0x5432, 0x5432}, {0x5434, 0x5434},
    {0x5510, 0x5510}, {0x5520, 0x5520}, {0x5522, 0x5522}, {0x5524, 0x5524}, {0x5526, 0x5526}, {0x5530, 0x5530},
    {0x5532, 0x5532}, {0x5534, 0x5534}, {0x5536, 0x5536}, {0x5538, 0x5538}, {0x5550, 0x5550}, {0x5570, 0x5570},
    {0x5576, 0x5576}, {0x5580, 0x5580}, {0x5610, 0x5612}, {0x5620, 0x5624}, {0x5710, 0x5710}, {0x5720, 0x5720},
    {0x5910, 0x5910}, {0x5920, 0x5920}, {0x6010, 0x6010}, {0x6012, 0x6012}, {0x6014, 0x6014}, {0x6016, 0x6016},
    {0x6018, 0x6018}, {0x6020, 0x6020}, {0x6022, 0x6022}, {0x6024, 0x6024}, {0x6026, 0x6026}, {0x6028, 0x6028},
    {0x6030, 0x6030}, {0x6032, 0x6032}, {0x6034, 0x6034}, {0x6036, 0x6036}, {0x6112, 0x6112}, {0x6114, 0x6114},
    {0x6210, 0x6210}, {0x6310, 0x6310}, {0x6320, 0x6320}, {0x6330, 0x6330}, {0x6335, 0x6335}, {0x6340, 0x6340},
    {0x6400, 0x6400},
};

// Products that show only DEFAULT and CANCEL, placed with 6 rows and margin 2.
const ProductRange kButtonsOnlyNarrow[] = {
    {0x3052, 0x3052}, {0x3072, 0x3072}, {0x3082, 0x3082}, {0x3085, 0x3085}, {0x321B, 0x321B}, {0x3340, 0x3343},
    {0x3350, 0x3350}, {0x3360, 0x3360}, {0x3370, 0x3370}, {0x3380, 0x3380}, {0x3400, 0x3400}, {0x3410, 0x3410},
    {0x3420, 0x3420}, {0x3430, 0x3430}, {0x3701, 0x3701}, {0x4023, 0x4023}, {0x5440, 0x5445}, {0x5451, 0x5451},
    {0x5590, 0x5598}, {0x6038, 0x6039}, {0x6042, 0x6042}, {0x6322, 0x6322}, {0x6461, 0x6461}, {0x6481, 0x6481},
    {0x6491, 0x6491}, {0x6600, 0x6600}, {0x6610, 0x6610}, {0x6620, 0x6620}, {0x6700, 0x6700}, {0x6900, 0x6900},
    {0x6910, 0x6910},
};
// clang-format on

bool IsOneOf(int id, std::initializer_list<int> ids)
{
    // Does a linear scan; an id matches when it equals any entry in the short list.
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Replaces the layout's whole row placement, copying the slots in the order given. slots holds
// eight entries, and the longest list passed here (the 4D10 band below firmware 4.2) has exactly
// eight.
void Set(ClassicLayout& layout, float rowCount, int margin, std::initializer_list<ClassicSlot> slots)
{
    layout.rowCount = rowCount;
    layout.margin = margin;
    // Resets the count so that a second Set on the same layout keeps none of the first call's
    // slots.
    layout.slotCount = 0;
    for (const ClassicSlot& slot : slots)
        layout.slots[layout.slotCount++] = slot;
    // An empty slot list, as for the buttons-only products, leaves hasRows FALSE; the restart note
    // counts as a row here.
    layout.hasRows = layout.slotCount > 0;
}

BOOL Below(const DeviceSettings& device, int major, int minor)
{
    // Returns TRUE when the record's firmware compares below major.minor, matching the header's
    // "before firmware 4.0" for the EDR case. A record at exactly major.minor is not below it.
    return device.CompareFirmwareVersion(major, minor) < 0;
}

// Families 4D10, 4D20 and 5020, whose rows grow with the firmware version.
void FamilyLayout(ClassicLayout& layout, const DeviceSettings& device, bool family4D10, bool sidetoneFrom5)
{
    // Tests the bands from oldest up, so each later test only sees firmware at or above the
    // previous bound. For example, a 4D30 (family4D10) at firmware 5.1 fails the first four tests
    // and also the fifth, because it is not below 5.0 and sidetoneFrom5 is true. It lands in the
    // family4D10 band, with Sidetone in slot 5 and Mic Boost in slot 6.
    if (Below(device, 4, 0))
    {
        // A slot may be fractional, like PLC at 5.5 in the next bands, and rowCount is a float to
        // go with such slots.
        Set(layout, 6.5f, 5,
            {{ROW_VOX_PHONE, 1},
             {ROW_VOX_INTERCOM, 2},
             {ROW_EDR, 3},
             {ROW_ONBOARD_NOTE, 4},
             {ROW_RESTART_NOTE, 7}});
        // This is the only band that sets edrReversed. Set leaves the flag alone, so every other
        // band keeps the FALSE from the reset in FindClassicLayout.
        layout.edrReversed = TRUE;
    }
    else if (Below(device, 4, 1))
        Set(layout, 7.5f, 5,
            {{ROW_VOX_PHONE, 1},
             {ROW_VOX_INTERCOM, 2},
             {ROW_EDR, 3},
             {ROW_ONBOARD_NOTE, 4},
             {ROW_PLC, 5.5f},
             {ROW_RESTART_NOTE, 7}});
    else if (Below(device, 4, 2) && family4D10)
        Set(layout, 9.5f, 2,
            {{ROW_VOX_PHONE, 1},
             {ROW_VOX_INTERCOM, 2},
             {ROW_EDR, 3},
             {ROW_ONBOARD_NOTE, 4},
             {ROW_PLC, 5.5f},
             {ROW_HIGH_QUALITY_A2DP, 6.5f},
             {ROW_MIC_BOOST, 7.5f},
             {ROW_RESTART_NOTE, 8.5f}});
    else if (Below(device, 4, 2))
        Set(layout, 8.5f, 2,
            {{ROW_VOX_PHONE, 1},
             {ROW_VOX_INTERCOM, 2},
             {ROW_EDR, 3},
             {ROW_ONBOARD_NOTE, 4},
             {ROW_PLC, 5.5f},
             {ROW_HIGH_QUALITY_A2DP, 6.5f},
             {ROW_RESTART_NOTE, 7.5f}});
    else if (family4D10 && (Below(device, 5, 0) || !sidetoneFrom5))
        Set(layout, 8, 5,
            {{ROW_VOX_PHONE, 1},
             {ROW_VOX_INTERCOM, 2},
             {ROW_EDR, 3},
             {ROW_HIGH_QUALITY_A2DP, 4},
             {ROW_MIC_BOOST, 5},
             {ROW_RESTART_NOTE, 7}});
    else if (family4D10)
        Set(layout, 8, 5,
            {{ROW_VOX_PHONE, 1},
             {ROW_VOX_INTERCOM, 2},
             {ROW_EDR, 3},
             {ROW_HIGH_QUALITY_A2DP, 4},
             {ROW_SIDETONE, 5},
             {ROW_MIC_BOOST, 6},
             {ROW_RESTART_NOTE, 7}});
    else if (Below(device, 5, 0) || !sidetoneFrom5)
        Set(layout, 7, 5,
            {{ROW_VOX_PHONE, 1},
             {ROW_VOX_INTERCOM, 2},
             {ROW_EDR, 3},
             {ROW_HIGH_QUALITY_A2DP, 4},
             {ROW_RESTART_NOTE, 7}});
    else
        Set(layout, 7, 5,
            {{ROW_VOX_PHONE, 1},
             {ROW_VOX_INTERCOM, 2},
             {ROW_EDR, 3},
             {ROW_HIGH_QUALITY_A2DP, 4},
             {ROW_SIDETONE, 5},
             {ROW_RESTART_NOTE, 7}});
}

// Handles the products whose rows depend on the firmware version, and returns FALSE for any other
// id so that FindFixedLayout is tried. The three family lists differ only in the two flags they
// pass to FamilyLayout: the 4D10 list gets Mic Boost from 4.1 on, the middle list gets Sidetone
// from 5.0, and the 5020 list never gets Sidetone.
BOOL FindBandedLayout(int id, const DeviceSettings& device, ClassicLayout& layout)
{
    if (IsOneOf(id, {0x4D10, 0x4D30, 0x4D40}))
        FamilyLayout(layout, device, true, true);
    else if (IsOneOf(id, {0x4D20, 0x4D50, 0x5010, 0x5030, 0x5040, 0x5050, 0x5060, 0x5061, 0x5080}))
        FamilyLayout(layout, device, false, true);
    else if (IsOneOf(id, {0x5020, 0x5070}))
        FamilyLayout(layout, device, false, false);
    else if (IsOneOf(id, {0x4D05, 0x4D15, 0x4D35, 0x4D45, 0x4D55, 0x4D65}))
    {
        // This group has no VOX Intercom row. Below 1.2 it shows PLC; from 1.2 it shows High
        // Quality A2DP instead, and from 2.0 Sidetone as well. None of its bands sets edrReversed.
        if (Below(device, 1, 2))
            Set(layout, 6.5f, 5,
                {{ROW_VOX_PHONE, 1},
                 {ROW_EDR, 2},
                 {ROW_ONBOARD_NOTE, 3},
                 {ROW_PLC, 4.5f},
                 {ROW_RESTART_NOTE, 7}});
        else if (Below(device, 2, 0))
            Set(layout, 6, 2,
                {{ROW_VOX_PHONE, 1}, {ROW_EDR, 2}, {ROW_HIGH_QUALITY_A2DP, 3}, {ROW_RESTART_NOTE, 7}});
        else
            Set(layout, 6, 2,
                {{ROW_VOX_PHONE, 1},
                 {ROW_EDR, 2},
                 {ROW_HIGH_QUALITY_A2DP, 3},
                 {ROW_SIDETONE, 4},
                 {ROW_RESTART_NOTE, 7}});
    }
    else if (id == 0x2020)
    {
        // Firmware 1.1 and later adds the Zarerozo row in slot 6; both bands keep seven rows and
        // margin 5.
        if (Below(device, 1, 1))
            Set(layout, 7, 5,
                {{ROW_VOX_PHONE, 1},
                 {ROW_VOX_INTERCOM, 2},
                 {ROW_EDR, 3},
                 {ROW_HIGH_QUALITY_A2DP, 4},
                 {ROW_SIDETONE, 5},
                 {ROW_RESTART_NOTE, 7}});
        else
            Set(layout, 7, 5,
                {{ROW_VOX_PHONE, 1},
                 {ROW_VOX_INTERCOM, 2},
                 {ROW_EDR, 3},
                 {ROW_HIGH_QUALITY_A2DP, 4},
                 {ROW_SIDETONE, 5},
                 {ROW_ZAREROZO, 6},
                 {ROW_RESTART_NOTE, 7}});
    }
    else
        return FALSE;
    // Every branch that called Set or FamilyLayout reaches this return.
    return TRUE;
}

// Holds the version-independent layouts; the device record is never consulted here. Named ids are
// tested before the two range tables, so an id listed in both would take its named entry. Range
// products get an empty slot list.
BOOL FindFixedLayout(int id, ClassicLayout& layout)
{
    // The restart note sits in slot 7 for most entries, which leaves a gap after the last setting
    // row. 0x4D21 and the 0x6110 group place it at 6 and 5, and the 0x6420 group and 0x6430 show
    // no restart note.
    if (IsOneOf(id, {0x2010, 0x2011, 0x2110, 0x2210, 0x2310, 0x4010, 0x4020, 0x4030}))
        Set(layout, 6, 2,
            {{ROW_VOX_PHONE, 1}, {ROW_EDR, 2}, {ROW_HIGH_QUALITY_A2DP, 3}, {ROW_RESTART_NOTE, 7}});
    else if (IsOneOf(id, {0x2120, 0x4021}))
        Set(layout, 6, 2, {{ROW_VOX_PHONE, 1}, {ROW_RESTART_NOTE, 7}});
    else if (id == 0x4040)
        Set(layout, 7, 5, {{ROW_SIDETONE, 1}, {ROW_RESTART_NOTE, 7}});
    else if (IsOneOf(id, {0x4110, 0x4111, 0x4112, 0x4113}))
        Set(layout, 7, 5, {{ROW_EDR, 1}, {ROW_HIGH_QUALITY_A2DP, 2}, {ROW_RESTART_NOTE, 7}});
    else if (id == 0x4120)
        Set(layout, 7, 5,
            {{ROW_EDR, 1},
             {ROW_HIGH_QUALITY_A2DP, 2},
             {ROW_SIDETONE, 3},
             {ROW_ZAREROZO, 4},
             {ROW_AUTO_GAIN_CONTROL, 5},
             {ROW_RESTART_NOTE, 7}});
    else if (IsOneOf(id, {0x4D06, 0x4D16, 0x4D86, 0x4D85}))
        Set(layout, 6, 2,
            {{ROW_VOX_PHONE, 1},
             {ROW_EDR, 2},
             {ROW_HIGH_QUALITY_A2DP, 3},
             {ROW_SIDETONE, 4},
             {ROW_RESTART_NOTE, 7}});
    else if (id == 0x4D76)
        Set(layout, 7, 2,
            {{ROW_VOX_PHONE, 1},
             {ROW_VOX_INTERCOM, 2},
             {ROW_EDR, 3},
             {ROW_HIGH_QUALITY_A2DP, 4},
             {ROW_SIDETONE, 5},
             {ROW_RESTART_NOTE, 7}});
    else if (id == 0x4D21)
        Set(layout, 7, 5, {{ROW_SIDETONE, 1}, {ROW_RESTART_NOTE, 6}});
    else if (IsOneOf(id, {0x4D75, 0x5011}))
        Set(layout, 7, 5,
            {{ROW_VOX_PHONE, 1},
             {ROW_VOX_INTERCOM, 2},
             {ROW_EDR, 3},
             {ROW_HIGH_QUALITY_A2DP, 4},
             {ROW_SIDETONE, 5},
             {ROW_RESTART_NOTE, 7}});
    else if (id == 0x5210)
        Set(layout, 4, 5, {{ROW_RESTART_NOTE, 7}});
    else if (id == 0x6000)
        Set(layout, 7, 5,
            {{ROW_VOX_PHONE, 1},
             {ROW_EDR, 2},
             {ROW_HIGH_QUALITY_A2DP, 3},
             {ROW_SIDETONE, 4},
             {ROW_RESTART_NOTE, 7}});
    else if (IsOneOf(id, {0x6110, 0x6111, 0x6120, 0x6121}))
        Set(layout, 7, 5,
            {{ROW_EDR, 1},
             {ROW_HIGH_QUALITY_A2DP, 2},
             {ROW_SIDETONE, 3},
             {ROW_ZAREROZO, 4},
             {ROW_RESTART_NOTE, 5}});
    else if (IsOneOf(id, {0x6420, 0x6440, 0x6450, 0x6460, 0x6470, 0x6480, 0x6490}))
        Set(layout, 6, 2, {{ROW_VOX_PHONE, 1}, {ROW_EDR, 2}});
    else if (id == 0x6430)
        Set(layout, 6, 2, {{ROW_VOX_PHONE, 1}});
    else if (InProductRanges(kButtonsOnlyWide, id))
        Set(layout, 7, 5, {});
    else if (InProductRanges(kButtonsOnlyNarrow, id))
        Set(layout, 6, 2, {});
    else
        return FALSE;
    // Every branch that called Set reaches this return.
    return TRUE;
}
} // namespace

// Returns TRUE for every id outside the static list, including an id that belongs to no row. The
// answer is only meaningful for ids taken from g_classicRowControls.
BOOL IsClassicInteractiveControl(UINT id)
{
    // Captions, notes and the unit label are the statics; everything else in a row acts.
    return std::find(std::begin(g_settingPageStaticIds), std::end(g_settingPageStaticIds), id) ==
           std::end(g_settingPageStaticIds);
}

// Fills layout for productId, or leaves it at its defaults and returns FALSE.
BOOL FindClassicLayout(int productId, const DeviceSettings& device, ClassicLayout& layout)
{
    // Resetting first keeps the slots and edrReversed of an earlier lookup out of this one; this
    // matters because Set never clears edrReversed.
    layout = ClassicLayout();
    // The || stops at the first table that names the product, so a banded entry wins and the fixed
    // table never sees the device record.
    return FindBandedLayout(productId, device, layout) || FindFixedLayout(productId, layout);
}

BOOL UsesSettingsWord0Bits(int productId)
{
    // Only these four ids answer TRUE; any other product does not, including ones that have
    // layouts above.
    return IsOneOf(productId, {0x4D06, 0x4D16, 0x4D76, 0x4D86});
}

BOOL IsEdrRecordReversed(int productId, const DeviceSettings& device)
{
    // Uses a fresh layout on each call, so no earlier result leaks in.
    ClassicLayout layout;
    // Returns FALSE when the product has no layout. It returns TRUE only in the lowest band of the
    // three FamilyLayout families, the one branch that sets edrReversed: for example, a 4D20 at
    // firmware 3.9 is reversed, but at 4.0 it is not.
    return FindClassicLayout(productId, device, layout) && layout.edrReversed;
}
