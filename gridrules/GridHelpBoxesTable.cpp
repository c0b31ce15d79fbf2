/*
 * Maps each product, its firmware and its device variant to the help entries of its grid rows.
 * kHelpGroups lists model groups in test order. FindHelpCase takes the first group whose ids hold
 * the product, then the first case in it whose HelpWhen conditions hold, so the order of cases
 * decides any overlap. Each entry names a row, a help text, an optional box height that overrides
 * GetHelpTextHeight, and a kind that ChooseText and ShowGridHelpBox use to switch texts, open the
 * mail box or refresh the page. Firmware bounds are half-open: From(a, b) holds at a.b, Below(a,
 * b) does not.
 */
#include "gridrules/GridHelpBoxesTable.h"

#include "model/FirmwareVersion.h"

#include <algorithm>

namespace
{
using enum HelpText;

// Chained calls on kAlways build each case's conditions, which HelpCaseHolds tests field by field.
// A group whose single case is kAlways alone shows the same rows at every firmware and variant.
constexpr HelpWhen kAlways{};

// Builds a row whose text depends on the working settings. ChooseText shows text when the speaker
// bits of word 4 equal speaker, and otherText otherwise. The height applies to whichever text is
// shown, since ShowGridHelpBox prefers a nonzero entry height.
constexpr HelpEntry IfSpeaker(int row, int speaker, HelpText text, HelpText otherText, int height)
{
    return {row, text, height, HelpEntryKind::IfSpeaker, otherText, speaker};
}

// As IfSpeaker, but the first text also shows while the firmware's major.minor is below
// major.minor. These bounds are the belowMajor and belowMinor that ChooseText compares against.
constexpr HelpEntry IfSpeakerOrBelow(int row, int speaker, int major, int minor, HelpText text,
                                     HelpText otherText, int height)
{
    return {row, text, height, HelpEntryKind::IfSpeakerOrBelow, otherText, speaker, major, minor};
}

// Builds a row whose click opens ShowMailBox. The entry's text and zero height are not read on
// that path, because ShowGridHelpBox returns before ChooseText.
constexpr HelpEntry MailBox(int row)
{
    return {row, EnhancedDataRate, 0, HelpEntryKind::MailBox};
}

// Builds a marker, not a row. ShowGridHelpBox skips it when matching rows, so its row -1 and its
// text are never used. Its presence anywhere in a list makes a click on a row without an entry
// call inputs.refresh.
constexpr HelpEntry RefreshOtherRows()
{
    return {-1, VoicePrompt, 0, HelpEntryKind::RefreshOtherRows};
}

// One block per model group, in the order the groups are tested: the group's
// product ids, the row lists of its cases, then its cases in order. A group
// that shares another group's rows names that group's lists.
// clang-format off
// 0x4210
constexpr int k4210Ids[] = {0x4210};
// Four rows before firmware 1.1. The cases use this list, like the two 1.1 and 1.2 lists after it,
// for ModeOne and ModeNotOne alike.
constexpr HelpEntry k4210Mode1Below11[] = {{0, VoxPhone}, {1, Sidetone}, {2, RirurivuBackgroundAudio}, {3, IntercomOverlaySensitivityTenLevels}};
// From 1.1 to 1.2, MotionSensorSensitivity enters at row 2 and NavigationAppSupport at row 5. The
// two rows that were 2 and 3 move down to 3 and 4.
constexpr HelpEntry k4210Mode1From11Below12[] = {{0, VoxPhone}, {1, Sidetone}, {2, MotionSensorSensitivity}, {3, RirurivuBackgroundAudio}, {4, IntercomOverlaySensitivityTenLevels}, {5, NavigationAppSupport}};
// From 1.2, RirurivuBackgroundAudio, IntercomOverlaySensitivityTenLevels and NavigationAppSupport
// lead at rows 0 to 2, and VoxPhone and Sidetone fall to rows 5 and 9. AudioBoostMaximumLevels,
// HdIntercom, EightWayIntercom, VoicePrompt and Zarerozo are new, giving eleven rows.
constexpr HelpEntry k4210Mode1From12Below15[] = {{0, RirurivuBackgroundAudio}, {1, IntercomOverlaySensitivityTenLevels}, {2, NavigationAppSupport}, {3, AudioBoostMaximumLevels}, {4, MotionSensorSensitivity}, {5, VoxPhone}, {6, HdIntercom}, {7, EightWayIntercom}, {8, VoicePrompt}, {9, Sidetone}, {10, Zarerozo}};
// From 1.5, SmartVolumeControl enters at row 4 and FmStationGuide at row 10, so each later row
// moves down. Mode one keeps this list up to 2.5; the other modes keep it while the full version
// is below 2.0.3.
constexpr HelpEntry k4210Mode1From15Below25[] = {{0, RirurivuBackgroundAudio}, {1, IntercomOverlaySensitivityTenLevels}, {2, NavigationAppSupport}, {3, AudioBoostMaximumLevels}, {4, SmartVolumeControl}, {5, MotionSensorSensitivity}, {6, VoxPhone}, {7, HdIntercom}, {8, EightWayIntercom}, {9, VoicePrompt}, {10, FmStationGuide}, {11, Sidetone}, {12, Zarerozo}};
// From 2.5 in mode one, AudioBoostMaximumLevels leaves row 3 for row 12. SpeakerSelection and
// AudioEqualizerMusicPresets are added at rows 13 and 14, at heights 160 and 270 instead of their
// own 180 and 310.
constexpr HelpEntry k4210Mode1From25[] = {{0, RirurivuBackgroundAudio}, {1, IntercomOverlaySensitivityTenLevels}, {2, NavigationAppSupport}, {3, SmartVolumeControl}, {4, MotionSensorSensitivity}, {5, VoxPhone}, {6, HdIntercom}, {7, EightWayIntercom}, {8, VoicePrompt}, {9, FmStationGuide}, {10, Sidetone}, {11, Zarerozo}, {12, AudioBoostMaximumLevels}, {13, SpeakerSelection, 160}, {14, AudioEqualizerMusicPresets, 270}};
// Rows 0 to 12 match the mode-one 2.5 list, followed by HdSpeakerAccessory at height 160 and
// AudioEqualizerBasic. The other modes use it from full version 2.0.3 to 2.2, and from 2.2 through
// the last case when the variant pair is none of the three listed.
constexpr HelpEntry k4210ModeNot1FullFrom203Below22[] = {{0, RirurivuBackgroundAudio}, {1, IntercomOverlaySensitivityTenLevels}, {2, NavigationAppSupport}, {3, SmartVolumeControl}, {4, MotionSensorSensitivity}, {5, VoxPhone}, {6, HdIntercom}, {7, EightWayIntercom}, {8, VoicePrompt}, {9, FmStationGuide}, {10, Sidetone}, {11, Zarerozo}, {12, AudioBoostMaximumLevels}, {13, HdSpeakerAccessory, 160}, {14, AudioEqualizerBasic}};
// Used from 2.2 with variant A 4 and B 5: the full list without FmStationGuide, so Sidetone
// through AudioEqualizerBasic sit one row higher, at rows 9 to 13.
constexpr HelpEntry k4210ModeNot1From22A4B5[] = {{0, RirurivuBackgroundAudio}, {1, IntercomOverlaySensitivityTenLevels}, {2, NavigationAppSupport}, {3, SmartVolumeControl}, {4, MotionSensorSensitivity}, {5, VoxPhone}, {6, HdIntercom}, {7, EightWayIntercom}, {8, VoicePrompt}, {9, Sidetone}, {10, Zarerozo}, {11, AudioBoostMaximumLevels}, {12, HdSpeakerAccessory, 160}, {13, AudioEqualizerBasic}};
// With A 4 and B 6, MotionSensorSensitivity is dropped as well, leaving thirteen rows, 0 to 12.
constexpr HelpEntry k4210ModeNot1From22A4B6[] = {{0, RirurivuBackgroundAudio}, {1, IntercomOverlaySensitivityTenLevels}, {2, NavigationAppSupport}, {3, SmartVolumeControl}, {4, VoxPhone}, {5, HdIntercom}, {6, EightWayIntercom}, {7, VoicePrompt}, {8, Sidetone}, {9, Zarerozo}, {10, AudioBoostMaximumLevels}, {11, HdSpeakerAccessory, 160}, {12, AudioEqualizerBasic}};
// With A 3 and B 6, MotionSensorSensitivity is dropped but FmStationGuide stays, at row 8.
constexpr HelpEntry k4210ModeNot1From22A3B6[] = {{0, RirurivuBackgroundAudio}, {1, IntercomOverlaySensitivityTenLevels}, {2, NavigationAppSupport}, {3, SmartVolumeControl}, {4, VoxPhone}, {5, HdIntercom}, {6, EightWayIntercom}, {7, VoicePrompt}, {8, FmStationGuide}, {9, Sidetone}, {10, Zarerozo}, {11, AudioBoostMaximumLevels}, {12, HdSpeakerAccessory, 160}, {13, AudioEqualizerBasic}};
// The first case that holds wins. Example: mode one at 2.0 fails the three ranges below 1.5, then
// takes From(1, 5).Below(2, 5). Another mode at 2.3 with variants A 4 and B 7 fails both
// full-version cases, then fails the B test of the first two variant cases and the A test of the
// third, so the final From(2, 2) case catches it.
constexpr HelpCase k4210Cases[] = {
    {kAlways.ModeOne().Below(1, 1), k4210Mode1Below11},
    {kAlways.ModeOne().From(1, 1).Below(1, 2), k4210Mode1From11Below12},
    {kAlways.ModeOne().From(1, 2).Below(1, 5), k4210Mode1From12Below15},
    {kAlways.ModeOne().From(1, 5).Below(2, 5), k4210Mode1From15Below25},
    {kAlways.ModeOne().From(2, 5), k4210Mode1From25},
    {kAlways.ModeNotOne().Below(1, 1), k4210Mode1Below11},
    {kAlways.ModeNotOne().From(1, 1).Below(1, 2), k4210Mode1From11Below12},
    {kAlways.ModeNotOne().From(1, 2).Below(1, 5), k4210Mode1From12Below15},
    {kAlways.ModeNotOne().From(1, 5).FullVersionBelow203(), k4210Mode1From15Below25},
    {kAlways.ModeNotOne().FullVersionFrom203().Below(2, 2), k4210ModeNot1FullFrom203Below22},
    {kAlways.ModeNotOne().From(2, 2).VariantA(4).VariantB(5), k4210ModeNot1From22A4B5},
    {kAlways.ModeNotOne().From(2, 2).VariantA(4).VariantB(6), k4210ModeNot1From22A4B6},
    {kAlways.ModeNotOne().From(2, 2).VariantA(3).VariantB(6), k4210ModeNot1From22A3B6},
    {kAlways.ModeNotOne().From(2, 2), k4210ModeNot1FullFrom203Below22},
};

// 0x4310, 0x4350, 0x4330
constexpr int k4310Ids[] = {0x4310, 0x4350, 0x4330};
// Thirteen rows with no condition. The 0x4510, 0x4530 and 0x2030 groups share them through
// kHelpGroups.
constexpr HelpEntry k4310Always[] = {{0, RirurivuBackgroundAudio}, {1, IntercomOverlaySensitivityTenLevels}, {2, VaroduvVolumeManagementMusicRadioGps}, {3, AudioBoostMaximumLevels}, {4, SmartVolumeControl}, {5, VoxPhone}, {6, HdIntercom}, {7, EightWayIntercom}, {8, VoicePrompt}, {9, FmStationGuide}, {10, Sidetone}, {11, Zarerozo}, {12, VoiceCommand}};
constexpr HelpCase k4310Cases[] = {
    {kAlways, k4310Always},
};

// 0x6838
constexpr int k6838Ids[] = {0x6838};
// Rows 0 to 7 equal the 0x68215 list and the start of 0x683A's; this list ends with AutoOff where
// 0x683A's ends with AutomaticPowerOff.
constexpr HelpEntry k6838Always[] = {{0, HeadsetLanguage}, {1, AudioEqualizerBasic}, {2, VoxPhone}, {3, VoicePrompt}, {4, VoxSensitivityPhone}, {5, VaroduvVolumeManagementMusicRadioGps}, {6, IntercomOverlaySensitivityMusicRadioGps}, {7, RevuReachOut}, {8, AutoOff}};
constexpr HelpCase k6838Cases[] = {
    {kAlways, k6838Always},
};

// 0x4510
constexpr int k4510Ids[] = {0x4510};

// 0x4530
constexpr int k4530Ids[] = {0x4530};

// 0x4610
constexpr int k4610Ids[] = {0x4610};
// The 0x4310 rows with WhiteLedAlwaysOn added as row 13.
constexpr HelpEntry k4610Always[] = {{0, RirurivuBackgroundAudio}, {1, IntercomOverlaySensitivityTenLevels}, {2, VaroduvVolumeManagementMusicRadioGps}, {3, AudioBoostMaximumLevels}, {4, SmartVolumeControl}, {5, VoxPhone}, {6, HdIntercom}, {7, EightWayIntercom}, {8, VoicePrompt}, {9, FmStationGuide}, {10, Sidetone}, {11, Zarerozo}, {12, VoiceCommand}, {13, WhiteLedAlwaysOn}};
constexpr HelpCase k4610Cases[] = {
    {kAlways, k4610Always},
};

// 0x2030
constexpr int k2030Ids[] = {0x2030};

// 0x4410, 0x4430
constexpr int k4410Ids[] = {0x4410, 0x4430};
// The 0x4310 rows without VoxPhone, so HdIntercom through VoiceCommand sit one row higher, at rows
// 5 to 11.
constexpr HelpEntry k4410Always[] = {{0, RirurivuBackgroundAudio}, {1, IntercomOverlaySensitivityTenLevels}, {2, VaroduvVolumeManagementMusicRadioGps}, {3, AudioBoostMaximumLevels}, {4, SmartVolumeControl}, {5, HdIntercom}, {6, EightWayIntercom}, {7, VoicePrompt}, {8, FmStationGuide}, {9, Sidetone}, {10, Zarerozo}, {11, VoiceCommand}};
constexpr HelpCase k4410Cases[] = {
    {kAlways, k4410Always},
};

// 0x3300
constexpr int k3300Ids[] = {0x3300};
constexpr HelpEntry k3300Always[] = {{0, UnitLanguage}, {1, AudioEqualizerBasic}, {2, VoxPhone}, {3, VoxIntercom}, {4, RirurivuMusicRadioGps}, {5, AudioSourcePriority}, {6, HdVoice}, {7, HdIntercom}, {8, VoicePrompt}, {9, Sidetone}, {10, Zarerozo}};
constexpr HelpCase k3300Cases[] = {
    {kAlways, k3300Always},
};

// 0x5520
constexpr int k5520Ids[] = {0x5520};
// Eight rows before 1.1, with no HdIntercom.
constexpr HelpEntry k5520Below11[] = {{0, AudioBoostMaximumLevels}, {1, VoxPhone}, {2, VoxIntercom}, {3, VoxSensitivityPhoneIntercom}, {4, VoicePrompt}, {5, HighQualityA2dp}, {6, Sidetone}, {7, Zarerozo}};
// From 1.1, HdIntercom enters at row 3; FmStationGuide is not listed yet.
constexpr HelpEntry k5520From11Below13[] = {{0, AudioBoostMaximumLevels}, {1, VoxPhone}, {2, VoxIntercom}, {3, HdIntercom}, {4, VoxSensitivityPhoneIntercom}, {5, VoicePrompt}, {6, HighQualityA2dp}, {7, Sidetone}, {8, Zarerozo}};
// From 1.3, FmStationGuide is row 6. 0x5526 before 2.0, and 0x5720 at every firmware, reuse this
// list.
constexpr HelpEntry k5520From13Below20[] = {{0, AudioBoostMaximumLevels}, {1, VoxPhone}, {2, VoxIntercom}, {3, HdIntercom}, {4, VoxSensitivityPhoneIntercom}, {5, VoicePrompt}, {6, FmStationGuide}, {7, HighQualityA2dp}, {8, Sidetone}, {9, Zarerozo}};
// From 2.0 with variant A 4, HighQualityA2dp is gone and RirurivuMusicRadioGps,
// AudioSourcePriority and HdVoice take rows 3 to 5. There is no FmStationGuide row.
constexpr HelpEntry k5520From20A4[] = {{0, AudioBoostMaximumLevels}, {1, VoxPhone}, {2, VoxIntercom}, {3, RirurivuMusicRadioGps}, {4, AudioSourcePriority}, {5, HdVoice}, {6, HdIntercom}, {7, VoxSensitivityPhoneIntercom}, {8, VoicePrompt}, {9, Sidetone}, {10, Zarerozo}};
// From 2.0 with any other variant A, the same rows include FmStationGuide at row 9. 0x6112, and
// 0x5526 from 2.0, use this list whatever their variant.
constexpr HelpEntry k5520From20ANot4[] = {{0, AudioBoostMaximumLevels}, {1, VoxPhone}, {2, VoxIntercom}, {3, RirurivuMusicRadioGps}, {4, AudioSourcePriority}, {5, HdVoice}, {6, HdIntercom}, {7, VoxSensitivityPhoneIntercom}, {8, VoicePrompt}, {9, FmStationGuide}, {10, Sidetone}, {11, Zarerozo}};
// Each From repeats the previous Below, so the firmware ranges leave no gap. Example: 1.2 fails
// Below(1, 1) and holds From(1, 1).Below(1, 3).
constexpr HelpCase k5520Cases[] = {
    {kAlways.Below(1, 1), k5520Below11},
    {kAlways.From(1, 1).Below(1, 3), k5520From11Below13},
    {kAlways.From(1, 3).Below(2, 0), k5520From13Below20},
    {kAlways.From(2, 0).VariantA(4), k5520From20A4},
    {kAlways.From(2, 0).VariantANot(4), k5520From20ANot4},
};

// 0x5428, 0x5424, 0x5434, 0x5430, 0x5432
constexpr int k5428Ids[] = {0x5428, 0x5424, 0x5434, 0x5430, 0x5432};
// In the 0x5428 pair the variant A 4 list lacks FmStationGuide, so Sidetone and Zarerozo sit at
// rows 11 and 12 instead of 12 and 13.
constexpr HelpEntry k5428A4[] = {{0, UnitLanguage}, {1, AudioBoostMaximumLevels}, {2, VoxPhone}, {3, VoxIntercom}, {4, RirurivuMusicRadioGps}, {5, AudioSourcePriority}, {6, HdVoice}, {7, HdIntercom}, {8, VoxSensitivityPhoneIntercom}, {9, SmartVolumeControl}, {10, VoicePrompt}, {11, Sidetone}, {12, Zarerozo}};
constexpr HelpEntry k5428ANot4[] = {{0, UnitLanguage}, {1, AudioBoostMaximumLevels}, {2, VoxPhone}, {3, VoxIntercom}, {4, RirurivuMusicRadioGps}, {5, AudioSourcePriority}, {6, HdVoice}, {7, HdIntercom}, {8, VoxSensitivityPhoneIntercom}, {9, SmartVolumeControl}, {10, VoicePrompt}, {11, FmStationGuide}, {12, Sidetone}, {13, Zarerozo}};
constexpr HelpCase k5428Cases[] = {
    {kAlways.VariantA(4), k5428A4},
    {kAlways.VariantANot(4), k5428ANot4},
};

// 0x5426
constexpr int k5426Ids[] = {0x5426};
// The 0x5428 lists without the UnitLanguage row 0, so every other row is one higher.
constexpr HelpEntry k5426A4[] = {{0, AudioBoostMaximumLevels}, {1, VoxPhone}, {2, VoxIntercom}, {3, RirurivuMusicRadioGps}, {4, AudioSourcePriority}, {5, HdVoice}, {6, HdIntercom}, {7, VoxSensitivityPhoneIntercom}, {8, SmartVolumeControl}, {9, VoicePrompt}, {10, Sidetone}, {11, Zarerozo}};
constexpr HelpEntry k5426ANot4[] = {{0, AudioBoostMaximumLevels}, {1, VoxPhone}, {2, VoxIntercom}, {3, RirurivuMusicRadioGps}, {4, AudioSourcePriority}, {5, HdVoice}, {6, HdIntercom}, {7, VoxSensitivityPhoneIntercom}, {8, SmartVolumeControl}, {9, VoicePrompt}, {10, FmStationGuide}, {11, Sidetone}, {12, Zarerozo}};
constexpr HelpCase k5426Cases[] = {
    {kAlways.VariantA(4), k5426A4},
    {kAlways.VariantANot(4), k5426ANot4},
};

// 0x6112
constexpr int k6112Ids[] = {0x6112};
// 0x6112 takes 0x5520's list for 2.0 and later with variant A other than 4, at every firmware and
// variant.
constexpr HelpCase k6112Cases[] = {
    {kAlways, k5520From20ANot4},
};

// 0x6114
constexpr int k6114Ids[] = {0x6114};
// Eight rows with no firmware or variant test.
constexpr HelpEntry k6114Always[] = {{0, AudioBoostMaximumLevels}, {1, VoxPhone}, {2, VoxIntercom}, {3, VoxSensitivityPhoneIntercom}, {4, VoicePrompt}, {5, FmStationGuide}, {6, Sidetone}, {7, Zarerozo}};
constexpr HelpCase k6114Cases[] = {
    {kAlways, k6114Always},
};

// 0x5534, 0x5538
constexpr int k5534Ids[] = {0x5534, 0x5538};
// The variant A 4 list drops FmStationGuide from row 9; the two lists otherwise match row for row.
constexpr HelpEntry k5534A4[] = {{0, AudioEqualizerBasic}, {1, VoxPhone}, {2, VoxIntercom}, {3, RirurivuMusicRadioGps}, {4, AudioSourcePriority}, {5, HdVoice}, {6, HdIntercom}, {7, HeadsetLanguageWithVoiceCommand}, {8, VoicePrompt}, {9, Sidetone}, {10, Zarerozo}};
constexpr HelpEntry k5534ANot4[] = {{0, AudioEqualizerBasic}, {1, VoxPhone}, {2, VoxIntercom}, {3, RirurivuMusicRadioGps}, {4, AudioSourcePriority}, {5, HdVoice}, {6, HdIntercom}, {7, HeadsetLanguageWithVoiceCommand}, {8, VoicePrompt}, {9, FmStationGuide}, {10, Sidetone}, {11, Zarerozo}};
constexpr HelpCase k5534Cases[] = {
    {kAlways.VariantA(4), k5534A4},
    {kAlways.VariantANot(4), k5534ANot4},
};

// 0x6310, 0x6340
constexpr int k6310Ids[] = {0x6310, 0x6340};
// Also the variant A 4 list of 0x3150, whose other variants add FmStationGuide at row 2.
constexpr HelpEntry k6310Always[] = {{0, UnitLanguage}, {1, VoicePrompt}};
constexpr HelpCase k6310Cases[] = {
    {kAlways, k6310Always},
};

// 0x3080
constexpr int k3080Ids[] = {0x3080};
// Also 0x3070's list for variant A 4.
constexpr HelpEntry k3080Always[] = {{0, UnitLanguage}, {1, VoicePrompt}, {2, Sidetone}};
constexpr HelpCase k3080Cases[] = {
    {kAlways, k3080Always},
};

// 0x3070
constexpr int k3070Ids[] = {0x3070};
// For 0x3070 with another variant A, FmStationGuide at row 2 moves Sidetone down to row 3.
constexpr HelpEntry k3070ANot4[] = {{0, UnitLanguage}, {1, VoicePrompt}, {2, FmStationGuide}, {3, Sidetone}};
constexpr HelpCase k3070Cases[] = {
    {kAlways.VariantA(4), k3080Always},
    {kAlways.VariantANot(4), k3070ANot4},
};

// 0x6320
constexpr int k6320Ids[] = {0x6320};
// Shared with 0x6335 and 0x6330 through kHelpGroups.
constexpr HelpEntry k6320Always[] = {{0, UnitLanguage}, {1, VoxPhone}, {2, HdVoice}, {3, HdIntercom}, {4, VoicePrompt}, {5, Zarerozo}};
constexpr HelpCase k6320Cases[] = {
    {kAlways, k6320Always},
};

// 0x6335
constexpr int k6335Ids[] = {0x6335};

// 0x6330
constexpr int k6330Ids[] = {0x6330};

// 0x5526
constexpr int k5526Ids[] = {0x5526};
// 0x5526 switches at 2.0 between two of 0x5520's lists. From 2.0 it takes the FmStationGuide list
// with no variant test.
constexpr HelpCase k5526Cases[] = {
    {kAlways.Below(2, 0), k5520From13Below20},
    {kAlways.From(2, 0), k5520From20ANot4},
};

// 0x5720
constexpr int k5720Ids[] = {0x5720};
constexpr HelpCase k5720Cases[] = {
    {kAlways, k5520From13Below20},
};

// 0x5610, 0x5611, 0x5612, 0x5620, 0x5621
constexpr int k5610Ids[] = {0x5610, 0x5611, 0x5612, 0x5620, 0x5621};
// Seven rows for 0x5610 to 0x5621 before 1.1.
constexpr HelpEntry k5610Below11[] = {{0, AudioBoostMaximumLevels}, {1, VoxPhone}, {2, VoxIntercom}, {3, VoicePrompt}, {4, HighQualityA2dp}, {5, Sidetone}, {6, Zarerozo}};
// From 1.1, HdIntercom is row 3. 0x5530 below 1.4, 0x5623 and 0x5910 below 1.1, and 0x5710 below
// 1.2 reuse this list.
constexpr HelpEntry k5610From11Below20[] = {{0, AudioBoostMaximumLevels}, {1, VoxPhone}, {2, VoxIntercom}, {3, HdIntercom}, {4, VoicePrompt}, {5, HighQualityA2dp}, {6, Sidetone}, {7, Zarerozo}};
// From 2.0, HighQualityA2dp is gone, RirurivuMusicRadioGps, AudioSourcePriority and HdVoice take
// rows 3 to 5, and FmStationGuide is row 8. 0x5530 also uses this list from 2.0 to 2.1, and from
// 2.1 for variants other than A 4.
constexpr HelpEntry k5610From20[] = {{0, AudioBoostMaximumLevels}, {1, VoxPhone}, {2, VoxIntercom}, {3, RirurivuMusicRadioGps}, {4, AudioSourcePriority}, {5, HdVoice}, {6, HdIntercom}, {7, VoicePrompt}, {8, FmStationGuide}, {9, Sidetone}, {10, Zarerozo}};
constexpr HelpCase k5610Cases[] = {
    {kAlways.Below(1, 1), k5610Below11},
    {kAlways.From(1, 1).Below(2, 0), k5610From11Below20},
    {kAlways.From(2, 0), k5610From20},
};

// 0x5510
constexpr int k5510Ids[] = {0x5510};
// Before 2.0 the rows run 0 to 12, then AutoCameraSleep at 17. A click on rows 13 to 16 finds no
// entry and, through RefreshOtherRows, refreshes the page. VideoMode asks for height 190 instead
// of its own 250, and BuildHelpText passes its getter a negative comparison, since the firmware is
// below 2.0.
constexpr HelpEntry k5510Below20[] = {{0, AudioBoostMaximumLevels}, {1, VoxPhone}, {2, VoxIntercom}, {3, VoicePrompt}, {4, HighQualityA2dp}, {5, Sidetone}, {6, Zarerozo}, {7, PhotoMode}, {8, VideoMode, 190}, {9, VideoResolution}, {10, TimelapseInterval}, {11, DateCaption}, {12, SpeakerSoundRecording}, {17, AutoCameraSleep}, RefreshOtherRows()};
// From 2.0, HdIntercom at row 3 and three video rows at 12 to 14 push the later rows down by four.
// The four-row gap before AutoCameraSleep moves to rows 17 to 20.
constexpr HelpEntry k5510From20Below22[] = {{0, AudioBoostMaximumLevels}, {1, VoxPhone}, {2, VoxIntercom}, {3, HdIntercom}, {4, VoicePrompt}, {5, HighQualityA2dp}, {6, Sidetone}, {7, Zarerozo}, {8, PhotoMode}, {9, VideoMode}, {10, VideoResolution}, {11, TimelapseInterval}, {12, VideoTaggingInterval}, {13, LoopRecordingInterval}, {14, VideoMicrophoneGain}, {15, DateCaption}, {16, SpeakerSoundRecording}, {21, AutoCameraSleep}, RefreshOtherRows()};
// From 2.2, FmStationGuide at row 5 shifts everything after it by one. The gap becomes rows 18 to
// 21, and AutoCameraSleep is row 22.
constexpr HelpEntry k5510From22Below30[] = {{0, AudioBoostMaximumLevels}, {1, VoxPhone}, {2, VoxIntercom}, {3, HdIntercom}, {4, VoicePrompt}, {5, FmStationGuide}, {6, HighQualityA2dp}, {7, Sidetone}, {8, Zarerozo}, {9, PhotoMode}, {10, VideoMode}, {11, VideoResolution}, {12, TimelapseInterval}, {13, VideoTaggingInterval}, {14, LoopRecordingInterval}, {15, VideoMicrophoneGain}, {16, DateCaption}, {17, SpeakerSoundRecording}, {22, AutoCameraSleep}, RefreshOtherRows()};
// From 3.0, HighQualityA2dp is gone and RirurivuMusicRadioGps, AudioSourcePriority and HdVoice
// take rows 3 to 5. The gap becomes rows 20 to 23, before AutoCameraSleep at 24.
constexpr HelpEntry k5510From30[] = {{0, AudioBoostMaximumLevels}, {1, VoxPhone}, {2, VoxIntercom}, {3, RirurivuMusicRadioGps}, {4, AudioSourcePriority}, {5, HdVoice}, {6, HdIntercom}, {7, VoicePrompt}, {8, FmStationGuide}, {9, Sidetone}, {10, Zarerozo}, {11, PhotoMode}, {12, VideoMode}, {13, VideoResolution}, {14, TimelapseInterval}, {15, VideoTaggingInterval}, {16, LoopRecordingInterval}, {17, VideoMicrophoneGain}, {18, DateCaption}, {19, SpeakerSoundRecording}, {24, AutoCameraSleep}, RefreshOtherRows()};
constexpr HelpCase k5510Cases[] = {
    {kAlways.Below(2, 0), k5510Below20},
    {kAlways.From(2, 0).Below(2, 2), k5510From20Below22},
    {kAlways.From(2, 2).Below(3, 0), k5510From22Below30},
    {kAlways.From(3, 0), k5510From30},
};

// 0x5580
constexpr int k5580Ids[] = {0x5580};
// Every 0x5580 list ends with RefreshOtherRows, so a click on any row without an entry refreshes
// the page. Example: row 9 before 2.0, where the rows run 0 to 8.
constexpr HelpEntry k5580Below20[] = {{0, AudioBoostMaximumLevels}, {1, VoxPhone}, {2, VoxIntercom}, {3, HdIntercom}, {4, VoicePrompt}, {5, FmStationGuide}, {6, HighQualityA2dp}, {7, Sidetone}, {8, Zarerozo}, RefreshOtherRows()};
constexpr HelpEntry k5580From20Below26[] = {{0, AudioBoostMaximumLevels}, {1, VoxPhone}, {2, VoxIntercom}, {3, RirurivuMusicRadioGps}, {4, AudioSourcePriority}, {5, HdVoice}, {6, HdIntercom}, {7, VoicePrompt}, {8, FmStationGuide}, {9, Sidetone}, {10, Zarerozo}, RefreshOtherRows()};
// From 2.6, AudioBoostMaximumLevels leaves row 0 for row 10, followed by HdSpeakerAccessory at
// height 160 and AudioEqualizerBasic. 0x5570 from 1.4 uses this list for variants other than A 4.
constexpr HelpEntry k5580From26[] = {{0, VoxPhone}, {1, VoxIntercom}, {2, RirurivuMusicRadioGps}, {3, AudioSourcePriority}, {4, HdVoice}, {5, HdIntercom}, {6, VoicePrompt}, {7, FmStationGuide}, {8, Sidetone}, {9, Zarerozo}, {10, AudioBoostMaximumLevels}, {11, HdSpeakerAccessory, 160}, {12, AudioEqualizerBasic}, RefreshOtherRows()};
constexpr HelpCase k5580Cases[] = {
    {kAlways.Below(2, 0), k5580Below20},
    {kAlways.From(2, 0).Below(2, 6), k5580From20Below26},
    {kAlways.From(2, 6), k5580From26},
};

// 0x5570
constexpr int k5570Ids[] = {0x5570};
// Used by 0x5570 from 1.4 with variant A 4: the 0x5580 2.6 rows without FmStationGuide, so
// Sidetone onwards sit one row higher.
constexpr HelpEntry k5570From14A4[] = {{0, VoxPhone}, {1, VoxIntercom}, {2, RirurivuMusicRadioGps}, {3, AudioSourcePriority}, {4, HdVoice}, {5, HdIntercom}, {6, VoicePrompt}, {7, Sidetone}, {8, Zarerozo}, {9, AudioBoostMaximumLevels}, {10, HdSpeakerAccessory, 160}, {11, AudioEqualizerBasic}, RefreshOtherRows()};
// Before 1.4, 0x5570 borrows 0x5580's list for 2.0 to 2.6.
constexpr HelpCase k5570Cases[] = {
    {kAlways.Below(1, 4), k5580From20Below26},
    {kAlways.From(1, 4).VariantA(4), k5570From14A4},
    {kAlways.From(1, 4).VariantANot(4), k5580From26},
};

// 0x5576
constexpr int k5576Ids[] = {0x5576};
// AutoStartRecording heads these rows. Like 0x5580's lists, this one ends with the refresh marker.
constexpr HelpEntry k5576Always[] = {{0, AutoStartRecording}, {1, AudioBoostMaximumLevels}, {2, VoxPhone}, {3, VoxIntercom}, {4, RirurivuMusicRadioGps}, {5, AudioSourcePriority}, {6, HdVoice}, {7, HdIntercom}, {8, VoicePrompt}, {9, FmStationGuide}, {10, Sidetone}, {11, Zarerozo}, RefreshOtherRows()};
constexpr HelpCase k5576Cases[] = {
    {kAlways, k5576Always},
};

// 0x5530
constexpr int k5530Ids[] = {0x5530};
// 0x5530 from 1.4 to 2.0 uses 0x5610's 1.1 rows with HdVoice added at row 3 and FmStationGuide at
// row 6. 0x5532 uses this list at every firmware.
constexpr HelpEntry k5530From14Below20[] = {{0, AudioBoostMaximumLevels}, {1, VoxPhone}, {2, VoxIntercom}, {3, HdVoice}, {4, HdIntercom}, {5, VoicePrompt}, {6, FmStationGuide}, {7, HighQualityA2dp}, {8, Sidetone}, {9, Zarerozo}};
// From 2.1 with variant A 4, 0x5610's 2.0 rows are used without FmStationGuide.
constexpr HelpEntry k5530From21A4[] = {{0, AudioBoostMaximumLevels}, {1, VoxPhone}, {2, VoxIntercom}, {3, RirurivuMusicRadioGps}, {4, AudioSourcePriority}, {5, HdVoice}, {6, HdIntercom}, {7, VoicePrompt}, {8, Sidetone}, {9, Zarerozo}};
// From 2.0 to 2.1 every variant gets 0x5610's 2.0 list. From 2.1, only variant A 4 changes, to the
// list without FmStationGuide.
constexpr HelpCase k5530Cases[] = {
    {kAlways.Below(1, 4), k5610From11Below20},
    {kAlways.From(1, 4).Below(2, 0), k5530From14Below20},
    {kAlways.From(2, 0).Below(2, 1), k5610From20},
    {kAlways.From(2, 1).VariantA(4), k5530From21A4},
    {kAlways.From(2, 1).VariantANot(4), k5610From20},
};

// 0x5532
constexpr int k5532Ids[] = {0x5532};
constexpr HelpCase k5532Cases[] = {
    {kAlways, k5530From14Below20},
};

// 0x5550
constexpr int k5550Ids[] = {0x5550};
// Before 1.2, HdIntercom is row 1.
constexpr HelpEntry k5550Below12[] = {{0, AudioBoostMaximumLevels}, {1, HdIntercom}, {2, VoicePrompt}, {3, FmStationGuide}, {4, HighQualityA2dp}, {5, Zarerozo}};
// From 1.2, HdIntercom is dropped, leaving five rows. 0x5524 from 1.1 to 2.0, and 0x5536 and
// 0x5522 at every firmware, reuse this list.
constexpr HelpEntry k5550From12Below20[] = {{0, AudioBoostMaximumLevels}, {1, VoicePrompt}, {2, FmStationGuide}, {3, HighQualityA2dp}, {4, Zarerozo}};
// From 2.0, HighQualityA2dp is dropped and RirurivuMusicRadioGps, AudioSourcePriority and HdVoice
// take rows 1 to 3. 0x5524 uses this list from 2.0 as well.
constexpr HelpEntry k5550From20[] = {{0, AudioBoostMaximumLevels}, {1, RirurivuMusicRadioGps}, {2, AudioSourcePriority}, {3, HdVoice}, {4, VoicePrompt}, {5, FmStationGuide}, {6, Zarerozo}};
constexpr HelpCase k5550Cases[] = {
    {kAlways.Below(1, 2), k5550Below12},
    {kAlways.From(1, 2).Below(2, 0), k5550From12Below20},
    {kAlways.From(2, 0), k5550From20},
};

// 0x3110
constexpr int k3110Ids[] = {0x3110};
// Fifteen rows before 1.1, with AudioBoostMaximumLevels first. 0x3112 and 0x3114 reuse this list
// below 1.1.
constexpr HelpEntry k3110Below11[] = {{0, AudioBoostMaximumLevels}, {1, VoxPhone}, {2, VoxIntercom}, {3, HdIntercom}, {4, VoicePrompt}, {5, HighQualityA2dp}, {6, Sidetone}, {7, Zarerozo}, {8, FmStationGuide}, {9, GuestMode}, {10, VoxSensitivityPhoneIntercom}, {11, SmartVolumeControl}, {12, VaroduvVolumeManagementMusicRadioGps}, {13, IntercomOverlaySensitivityMusicRadioGps}, {14, VoiceCommand}};
// From 1.1, BluetoothIntercomRirurivu enters at row 3. 0x3112 and 0x3114 keep this list up to 3.0,
// and 0x3127 uses it at every firmware.
constexpr HelpEntry k3110From11Below21[] = {{0, AudioBoostMaximumLevels}, {1, VoxPhone}, {2, VoxIntercom}, {3, BluetoothIntercomRirurivu}, {4, HdIntercom}, {5, VoicePrompt}, {6, HighQualityA2dp}, {7, Sidetone}, {8, Zarerozo}, {9, FmStationGuide}, {10, GuestMode}, {11, VoxSensitivityPhoneIntercom}, {12, SmartVolumeControl}, {13, VaroduvVolumeManagementMusicRadioGps}, {14, IntercomOverlaySensitivityMusicRadioGps}, {15, VoiceCommand}};
// From 2.1, UnitLanguage enters at row 0 and every other row moves down one. 0x3116 uses this list
// before 2.0.
constexpr HelpEntry k3110From21Below30[] = {{0, UnitLanguage}, {1, AudioBoostMaximumLevels}, {2, VoxPhone}, {3, VoxIntercom}, {4, BluetoothIntercomRirurivu}, {5, HdIntercom}, {6, VoicePrompt}, {7, HighQualityA2dp}, {8, Sidetone}, {9, Zarerozo}, {10, FmStationGuide}, {11, GuestMode}, {12, VoxSensitivityPhoneIntercom}, {13, SmartVolumeControl}, {14, VaroduvVolumeManagementMusicRadioGps}, {15, IntercomOverlaySensitivityMusicRadioGps}, {16, VoiceCommand}};
// From 3.0, GuestMode is dropped. 0x3140 at every firmware, and 0x3116 from 2.0, reuse this list.
constexpr HelpEntry k3110From30Below31[] = {{0, UnitLanguage}, {1, AudioBoostMaximumLevels}, {2, VoxPhone}, {3, VoxIntercom}, {4, BluetoothIntercomRirurivu}, {5, HdIntercom}, {6, VoicePrompt}, {7, HighQualityA2dp}, {8, Sidetone}, {9, Zarerozo}, {10, FmStationGuide}, {11, VoxSensitivityPhoneIntercom}, {12, SmartVolumeControl}, {13, VaroduvVolumeManagementMusicRadioGps}, {14, IntercomOverlaySensitivityMusicRadioGps}, {15, VoiceCommand}};
// From 3.1 with variant A 4, AudioBoostMaximumLevels moves from row 1 to row 14,
// HdSpeakerAccessory and AudioEqualizerBasic follow it, and FmStationGuide is absent.
constexpr HelpEntry k3110From31Below34A4[] = {{0, UnitLanguage}, {1, VoxPhone}, {2, VoxIntercom}, {3, BluetoothIntercomRirurivu}, {4, HdIntercom}, {5, VoicePrompt}, {6, HighQualityA2dp}, {7, Sidetone}, {8, Zarerozo}, {9, VoxSensitivityPhoneIntercom}, {10, SmartVolumeControl}, {11, VaroduvVolumeManagementMusicRadioGps}, {12, IntercomOverlaySensitivityMusicRadioGps}, {13, VoiceCommand}, {14, AudioBoostMaximumLevels}, {15, HdSpeakerAccessory}, {16, AudioEqualizerBasic}};
constexpr HelpEntry k3110From31Below34ANot4[] = {{0, UnitLanguage}, {1, VoxPhone}, {2, VoxIntercom}, {3, BluetoothIntercomRirurivu}, {4, HdIntercom}, {5, VoicePrompt}, {6, HighQualityA2dp}, {7, Sidetone}, {8, Zarerozo}, {9, FmStationGuide}, {10, VoxSensitivityPhoneIntercom}, {11, SmartVolumeControl}, {12, VaroduvVolumeManagementMusicRadioGps}, {13, IntercomOverlaySensitivityMusicRadioGps}, {14, VoiceCommand}, {15, AudioBoostMaximumLevels}, {16, HdSpeakerAccessory}, {17, AudioEqualizerBasic}};
constexpr HelpEntry k3110From34A4[] = {{0, UnitLanguage}, {1, VoxPhone}, {2, VoxIntercom}, {3, BluetoothIntercomRirurivu}, {4, HdIntercom}, {5, VoicePrompt}, {6, HighQualityA2dp}, {7, Sidetone}, {8, Zarerozo}, {9, VoxSensitivityPhoneIntercom}, {10, SmartVolumeControl}, {11, VaroduvVolumeManagementMusicRadioGps}, {12, IntercomOverlaySensitivityMusicRadioGps}, {13, VoiceCommand}, {14, AudioBoostMaximumLevels}, {15, HdSpeakerAccessory}, {16, AudioEqualizerBasic}, {17, RevuReachOut}};
// From 3.4, both 3.1 lists gain RevuReachOut as their last row: row 17 with variant A 4 and row 18
// otherwise.
constexpr HelpEntry k3110From34ANot4[] = {{0, UnitLanguage}, {1, VoxPhone}, {2, VoxIntercom}, {3, BluetoothIntercomRirurivu}, {4, HdIntercom}, {5, VoicePrompt}, {6, HighQualityA2dp}, {7, Sidetone}, {8, Zarerozo}, {9, FmStationGuide}, {10, VoxSensitivityPhoneIntercom}, {11, SmartVolumeControl}, {12, VaroduvVolumeManagementMusicRadioGps}, {13, IntercomOverlaySensitivityMusicRadioGps}, {14, VoiceCommand}, {15, AudioBoostMaximumLevels}, {16, HdSpeakerAccessory}, {17, AudioEqualizerBasic}, {18, RevuReachOut}};
// Example: firmware 3.2 with variant A 4 fails the four ranges below 3.1 and takes From(3,
// 1).Below(3, 4).VariantA(4). At 3.4 that case fails its Below and the From(3, 4) pair decides.
constexpr HelpCase k3110Cases[] = {
    {kAlways.Below(1, 1), k3110Below11},
    {kAlways.From(1, 1).Below(2, 1), k3110From11Below21},
    {kAlways.From(2, 1).Below(3, 0), k3110From21Below30},
    {kAlways.From(3, 0).Below(3, 1), k3110From30Below31},
    {kAlways.From(3, 1).Below(3, 4).VariantA(4), k3110From31Below34A4},
    {kAlways.From(3, 1).Below(3, 4).VariantANot(4), k3110From31Below34ANot4},
    {kAlways.From(3, 4).VariantA(4), k3110From34A4},
    {kAlways.From(3, 4).VariantANot(4), k3110From34ANot4},
};

// 0x3146
constexpr int k3146Ids[] = {0x3146};
// 0x3110's 3.1 list for variants other than A 4, with HeadsetLanguage instead of UnitLanguage at
// row 0.
constexpr HelpEntry k3146Always[] = {{0, HeadsetLanguage}, {1, VoxPhone}, {2, VoxIntercom}, {3, BluetoothIntercomRirurivu}, {4, HdIntercom}, {5, VoicePrompt}, {6, HighQualityA2dp}, {7, Sidetone}, {8, Zarerozo}, {9, FmStationGuide}, {10, VoxSensitivityPhoneIntercom}, {11, SmartVolumeControl}, {12, VaroduvVolumeManagementMusicRadioGps}, {13, IntercomOverlaySensitivityMusicRadioGps}, {14, VoiceCommand}, {15, AudioBoostMaximumLevels}, {16, HdSpeakerAccessory}, {17, AudioEqualizerBasic}};
constexpr HelpCase k3146Cases[] = {
    {kAlways, k3146Always},
};

// 0x3140
constexpr int k3140Ids[] = {0x3140};
constexpr HelpCase k3140Cases[] = {
    {kAlways, k3110From30Below31},
};

// 0x3112
constexpr int k3112Ids[] = {0x3112};
// For 0x3112 from 3.0 to 3.1: 0x3110's 1.1 rows, which have no UnitLanguage, without GuestMode.
// 0x3114 keeps this list from 3.0 on.
constexpr HelpEntry k3112From30Below31[] = {{0, AudioBoostMaximumLevels}, {1, VoxPhone}, {2, VoxIntercom}, {3, BluetoothIntercomRirurivu}, {4, HdIntercom}, {5, VoicePrompt}, {6, HighQualityA2dp}, {7, Sidetone}, {8, Zarerozo}, {9, FmStationGuide}, {10, VoxSensitivityPhoneIntercom}, {11, SmartVolumeControl}, {12, VaroduvVolumeManagementMusicRadioGps}, {13, IntercomOverlaySensitivityMusicRadioGps}, {14, VoiceCommand}};
// From 3.1, AudioBoostMaximumLevels moves to row 14, followed by HdSpeakerAccessory and
// AudioEqualizerBasic.
constexpr HelpEntry k3112From31Below33[] = {{0, VoxPhone}, {1, VoxIntercom}, {2, BluetoothIntercomRirurivu}, {3, HdIntercom}, {4, VoicePrompt}, {5, HighQualityA2dp}, {6, Sidetone}, {7, Zarerozo}, {8, FmStationGuide}, {9, VoxSensitivityPhoneIntercom}, {10, SmartVolumeControl}, {11, VaroduvVolumeManagementMusicRadioGps}, {12, IntercomOverlaySensitivityMusicRadioGps}, {13, VoiceCommand}, {14, AudioBoostMaximumLevels}, {15, HdSpeakerAccessory}, {16, AudioEqualizerBasic}};
// From 3.3, those last two rows become SpeakerSelection at its own 180 height and
// AudioEqualizerMusicPresets at 270.
constexpr HelpEntry k3112From33[] = {{0, VoxPhone}, {1, VoxIntercom}, {2, BluetoothIntercomRirurivu}, {3, HdIntercom}, {4, VoicePrompt}, {5, HighQualityA2dp}, {6, Sidetone}, {7, Zarerozo}, {8, FmStationGuide}, {9, VoxSensitivityPhoneIntercom}, {10, SmartVolumeControl}, {11, VaroduvVolumeManagementMusicRadioGps}, {12, IntercomOverlaySensitivityMusicRadioGps}, {13, VoiceCommand}, {14, AudioBoostMaximumLevels}, {15, SpeakerSelection}, {16, AudioEqualizerMusicPresets, 270}};
// 0x3112 keeps 0x3110's 1.1 list up to 3.0, even between 2.1 and 3.0 where 0x3110 itself adds
// UnitLanguage, so 0x3112's rows never include that row.
constexpr HelpCase k3112Cases[] = {
    {kAlways.Below(1, 1), k3110Below11},
    {kAlways.From(1, 1).Below(3, 0), k3110From11Below21},
    {kAlways.From(3, 0).Below(3, 1), k3112From30Below31},
    {kAlways.From(3, 1).Below(3, 3), k3112From31Below33},
    {kAlways.From(3, 3), k3112From33},
};

// 0x3114
constexpr int k3114Ids[] = {0x3114};
// 0x3114 keeps 0x3112's 3.0 list from 3.0 on, with no upper bound.
constexpr HelpCase k3114Cases[] = {
    {kAlways.Below(1, 1), k3110Below11},
    {kAlways.From(1, 1).Below(3, 0), k3110From11Below21},
    {kAlways.From(3, 0), k3112From30Below31},
};

// 0x3128
constexpr int k3128Ids[] = {0x3128};
// ChannelSetting leads the 0x3128 lists. The variant A 4 list lacks the final FmStationGuide row
// 4.
constexpr HelpEntry k3128A4[] = {{0, ChannelSetting}, {1, VoicePrompt}, {2, Sidetone}, {3, Zarerozo}};
constexpr HelpEntry k3128ANot4[] = {{0, ChannelSetting}, {1, VoicePrompt}, {2, Sidetone}, {3, Zarerozo}, {4, FmStationGuide}};
constexpr HelpCase k3128Cases[] = {
    {kAlways.VariantA(4), k3128A4},
    {kAlways.VariantANot(4), k3128ANot4},
};

// 0x3124, 0x3126
constexpr int k3124Ids[] = {0x3124, 0x3126};
// The variant A 4 list lacks FmStationGuide, so VoiceCommand is row 3 instead of 4.
constexpr HelpEntry k3124A4[] = {{0, UnitLanguage}, {1, VoicePrompt}, {2, Sidetone}, {3, VoiceCommand}};
constexpr HelpEntry k3124ANot4[] = {{0, UnitLanguage}, {1, VoicePrompt}, {2, Sidetone}, {3, FmStationGuide}, {4, VoiceCommand}};
constexpr HelpCase k3124Cases[] = {
    {kAlways.VariantA(4), k3124A4},
    {kAlways.VariantANot(4), k3124ANot4},
};

// 0x3152
constexpr int k3152Ids[] = {0x3152};
// 0x3152 always takes 0x3124's variant A 4 list, whatever its own variant.
constexpr HelpCase k3152Cases[] = {
    {kAlways, k3124A4},
};

// 0x3144
constexpr int k3144Ids[] = {0x3144};

// 0x3127
constexpr int k3127Ids[] = {0x3127};
constexpr HelpCase k3127Cases[] = {
    {kAlways, k3110From11Below21},
};

// 0x3400
constexpr int k3400Ids[] = {0x3400};
constexpr HelpEntry k3400Always[] = {{0, AudioEqualizerBasic}, {1, VoxPhone}, {2, HdVoice}, {3, HdIntercom}, {4, HeadsetLanguageWithVoiceCommand}, {5, VoicePrompt}};
constexpr HelpCase k3400Cases[] = {
    {kAlways, k3400Always},
};

// 0x6811
constexpr int k6811Ids[] = {0x6811};
constexpr HelpEntry k6811Always[] = {{0, UnitLanguage}, {1, AudioEqualizerBasic}, {2, VoxPhone}, {3, VoicePrompt}, {4, VoxSensitivityPhone}, {5, VaroduvVolumeManagementMusicRadioGps}, {6, IntercomOverlaySensitivityMusicRadioGps}};
constexpr HelpCase k6811Cases[] = {
    {kAlways, k6811Always},
};

// 0x3420, 0x3430
constexpr int k3420Ids[] = {0x3420, 0x3430};
// Shared with 0x3340. AdvancedFeatures closes it at row 10.
constexpr HelpEntry k3420Always[] = {{0, HdSpeakerAccessory}, {1, AudioEqualizerBasic}, {2, VoxPhone}, {3, VoxIntercom}, {4, RirurivuMusicRadioGps}, {5, AudioSourcePriority}, {6, HdVoice}, {7, HdIntercom}, {8, UnitLanguage}, {9, VoicePrompt}, {10, AdvancedFeatures}};
constexpr HelpCase k3420Cases[] = {
    {kAlways, k3420Always},
};

// 0x3340
constexpr int k3340Ids[] = {0x3340};

// 0x3341, 0x3342, 0x3343
constexpr int k3341Ids[] = {0x3341, 0x3342, 0x3343};
constexpr HelpEntry k3341Always[] = {{0, AudioEqualizerBasic}, {1, VoxPhone}, {2, VoxIntercom}, {3, RirurivuMusicRadioGps}, {4, AudioSourcePriority}, {5, HdVoice}, {6, HdIntercom}, {7, HeadsetLanguageWithVoiceCommand}, {8, VoicePrompt}, {9, AdvancedFeatures}};
constexpr HelpCase k3341Cases[] = {
    {kAlways, k3341Always},
};

// 0x321B
constexpr int k321BIds[] = {0x321B};
constexpr HelpEntry k321BAlways[] = {{0, AudioEqualizerBasic}, {1, VoxPhone}, {2, VoxIntercom}, {3, AudioSourcePriority}, {4, HdVoice}, {5, HdIntercom}, {6, HeadsetLanguageWithVoiceCommand}, {7, VoicePrompt}, {8, FmStationGuide}, {9, Sidetone}};
constexpr HelpCase k321BCases[] = {
    {kAlways, k321BAlways},
};

// 0x6042
constexpr int k6042Ids[] = {0x6042};
constexpr HelpEntry k6042Always[] = {{0, AudioEqualizerBasic}, {1, VoxPhone}, {2, VoxIntercom}, {3, AudioSourcePriority}, {4, HdVoice}, {5, HdIntercom}, {6, HeadsetLanguageWithVoiceCommand}, {7, VoicePrompt}, {8, Sidetone}, {9, AutoOff}, {10, VoxSensitivityPhoneIntercom}};
constexpr HelpCase k6042Cases[] = {
    {kAlways, k6042Always},
};

// 0x5590
constexpr int k5590Ids[] = {0x5590};
// These two lists also serve 0x6900, 0x6910, 0x5442, 0x5444, 0x5445 and 0x5591, 0x5597, 0x5593.
// Variant A 4 drops the last row, FmStationGuide.
constexpr HelpEntry k5590A4[] = {{0, AudioEqualizerBasic}, {1, VoxPhone}, {2, VoxIntercom}, {3, RirurivuMusicRadioGps}, {4, AudioSourcePriority}, {5, HdVoice}, {6, HdIntercom}, {7, HeadsetLanguageWithVoiceCommand}, {8, VoicePrompt}};
constexpr HelpEntry k5590ANot4[] = {{0, AudioEqualizerBasic}, {1, VoxPhone}, {2, VoxIntercom}, {3, RirurivuMusicRadioGps}, {4, AudioSourcePriority}, {5, HdVoice}, {6, HdIntercom}, {7, HeadsetLanguageWithVoiceCommand}, {8, VoicePrompt}, {9, FmStationGuide}};
constexpr HelpCase k5590Cases[] = {
    {kAlways.VariantA(4), k5590A4},
    {kAlways.VariantANot(4), k5590ANot4},
};

// 0x3085
constexpr int k3085Ids[] = {0x3085};
constexpr HelpEntry k3085Always[] = {{0, HeadsetLanguageWithVoiceCommand}, {1, VoicePrompt}};
constexpr HelpCase k3085Cases[] = {
    {kAlways, k3085Always},
};

// 0x5552, 0x55533
constexpr int k5552Ids[] = {0x5552, 0x55533};
constexpr HelpEntry k5552Always[] = {{0, AudioEqualizerBasic}, {1, HdVoice}, {2, HeadsetLanguageWithVoiceCommand}, {3, VoicePrompt}, {4, FmStationGuide}};
constexpr HelpCase k5552Cases[] = {
    {kAlways, k5552Always},
};

// 0x5441, 0x5451
constexpr int k5441Ids[] = {0x5441, 0x5451};
// Also the list of 0x3370.
constexpr HelpEntry k5441Always[] = {{0, VoxPhone}, {1, VoxIntercom}, {2, RirurivuMusicRadioGps}, {3, AudioSourcePriority}, {4, HdVoice}, {5, HdIntercom}, {6, HeadsetLanguageWithVoiceCommand}, {7, VoicePrompt}, {8, FmStationGuide}, {9, Sidetone}, {10, VoxSensitivityPhoneIntercom}};
constexpr HelpCase k5441Cases[] = {
    {kAlways, k5441Always},
};

// 0x3380
constexpr int k3380Ids[] = {0x3380};
// Also the list of 0x3350 and 0x3360.
constexpr HelpEntry k3380Always[] = {{0, VoxPhone}, {1, VoxIntercom}, {2, RirurivuMusicRadioGps}, {3, AudioSourcePriority}, {4, HdVoice}, {5, HdIntercom}, {6, HeadsetLanguageWithVoiceCommand}, {7, VoicePrompt}, {8, Sidetone}, {9, VoxSensitivityPhoneIntercom}};
constexpr HelpCase k3380Cases[] = {
    {kAlways, k3380Always},
};

// 0x3701
constexpr int k3701Ids[] = {0x3701};
constexpr HelpEntry k3701Always[] = {{0, VoxPhone}, {1, VoxIntercom}, {2, RirurivuMusicRadioGps}, {3, AudioSourcePriority}, {4, HdVoice}, {5, HdIntercom}, {6, VoicePrompt}, {7, Sidetone}, {8, VoxSensitivityPhoneIntercom}};
constexpr HelpCase k3701Cases[] = {
    {kAlways, k3701Always},
};

// 0x3410
constexpr int k3410Ids[] = {0x3410};
constexpr HelpEntry k3410Always[] = {{0, VoxPhone}, {1, VoxIntercom}, {2, RirurivuMusicRadioGps}, {3, AudioSourcePriority}, {4, HdVoice}, {5, HdIntercom}, {6, HeadsetLanguageWithVoiceCommand}, {7, VoicePrompt}, {8, FmStationGuide}, {9, Sidetone}, {10, VoxSensitivityPhoneIntercom}, {11, AudioEqualizerBasic}};
constexpr HelpCase k3410Cases[] = {
    {kAlways, k3410Always},
};

// 0x3370
constexpr int k3370Ids[] = {0x3370};

// 0x3350, 0x3360
constexpr int k3350Ids[] = {0x3350, 0x3360};

// 0x5443, 0x5440
constexpr int k5443Ids[] = {0x5443, 0x5440};
constexpr HelpEntry k5443Always[] = {{0, HeadsetLanguageWithVoiceCommand}, {1, VoxPhone}, {2, VoxIntercom}, {3, RirurivuMusicRadioGps}, {4, AudioSourcePriority}, {5, HdVoice}, {6, HdIntercom}, {7, Sidetone}, {8, VoxSensitivityPhoneIntercom}, {9, VoicePrompt}};
constexpr HelpCase k5443Cases[] = {
    {kAlways, k5443Always},
};

// 0x6900, 0x6910, 0x5442, 0x5444, 0x5445
constexpr int k6900Ids[] = {0x6900, 0x6910, 0x5442, 0x5444, 0x5445};

// 0x5595, 0x5598
constexpr int k5595Ids[] = {0x5595, 0x5598};
constexpr HelpEntry k5595Always[] = {{0, AudioEqualizerBasic}, {1, VoxPhone}, {2, VoxIntercom}, {3, RirurivuMusicRadioGps}, {4, AudioSourcePriority}, {5, HdVoice}, {6, HdIntercom}, {7, VoicePrompt}};
constexpr HelpCase k5595Cases[] = {
    {kAlways, k5595Always},
};

// 0x5596
constexpr int k5596Ids[] = {0x5596};
constexpr HelpEntry k5596Always[] = {{0, AudioEqualizerBasic}, {1, HeadsetLanguageWithVoiceCommand}, {2, VoxPhone}, {3, VoxIntercom}, {4, RirurivuMusicRadioGps}, {5, AudioSourcePriority}, {6, HdVoice}, {7, HdIntercom}, {8, VoicePrompt}};
constexpr HelpCase k5596Cases[] = {
    {kAlways, k5596Always},
};

// 0x6481, 0x6491, 0x6620, 0x6461
constexpr int k6481Ids[] = {0x6481, 0x6491, 0x6620, 0x6461};
// Two rows for 0x6481, 0x6491, 0x6620 and 0x6461. With no RefreshOtherRows entry, a click on any
// other row does nothing.
constexpr HelpEntry k6481Always[] = {{0, BackgroundVolume}, {1, RirurivuMusicOnly}};
constexpr HelpCase k6481Cases[] = {
    {kAlways, k6481Always},
};

// 0x5591, 0x5597, 0x5593
constexpr int k5591Ids[] = {0x5591, 0x5597, 0x5593};

// 0x5592, 0x5594
constexpr int k5592Ids[] = {0x5592, 0x5594};
constexpr HelpEntry k5592A4[] = {{0, VoxPhone}, {1, VoxIntercom}, {2, RirurivuMusicRadioGps}, {3, AudioSourcePriority}, {4, HdVoice}, {5, HdIntercom}, {6, HeadsetLanguageWithVoiceCommand}, {7, VoicePrompt}};
constexpr HelpEntry k5592ANot4[] = {{0, VoxPhone}, {1, VoxIntercom}, {2, RirurivuMusicRadioGps}, {3, AudioSourcePriority}, {4, HdVoice}, {5, HdIntercom}, {6, HeadsetLanguageWithVoiceCommand}, {7, VoicePrompt}, {8, FmStationGuide}};
constexpr HelpCase k5592Cases[] = {
    {kAlways.VariantA(4), k5592A4},
    {kAlways.VariantANot(4), k5592ANot4},
};

// 0x4023
constexpr int k4023Ids[] = {0x4023};
// From 2.3, RirurivuMusicOnly is row 1. Below 2.3 it is the last row, 5, and the rows between sit
// one higher.
constexpr HelpEntry k4023From23[] = {{0, VoxPhone}, {1, RirurivuMusicOnly}, {2, HdVoice}, {3, HdIntercom}, {4, HeadsetLanguageWithVoiceCommand}, {5, VoicePrompt}};
constexpr HelpEntry k4023Below23[] = {{0, VoxPhone}, {1, HdVoice}, {2, HdIntercom}, {3, HeadsetLanguageWithVoiceCommand}, {4, VoicePrompt}, {5, RirurivuMusicOnly}};
// From(2, 3) comes before Below(2, 3), but the ranges do not overlap, so the order does not change
// which list is chosen.
constexpr HelpCase k4023Cases[] = {
    {kAlways.From(2, 3), k4023From23},
    {kAlways.Below(2, 3), k4023Below23},
};

// 0x6322
constexpr int k6322Ids[] = {0x6322};
constexpr HelpEntry k6322Always[] = {{0, VoxPhone}, {1, HdVoice}, {2, HdIntercom}, {3, HeadsetLanguageWithVoiceCommand}, {4, VoicePrompt}, {5, RirurivuMusicRadioGps}};
constexpr HelpCase k6322Cases[] = {
    {kAlways, k6322Always},
};

// 0x3052, 0x3072, 0x3082
constexpr int k3052Ids[] = {0x3052, 0x3072, 0x3082};
constexpr HelpEntry k3052Always[] = {{0, VoxPhone}, {1, HdVoice}, {2, HdIntercom}, {3, HeadsetLanguageWithVoiceCommand}, {4, VoicePrompt}};
constexpr HelpCase k3052Cases[] = {
    {kAlways, k3052Always},
};

// 0x6038, 0x6039
constexpr int k6038Ids[] = {0x6038, 0x6039};
constexpr HelpEntry k6038Always[] = {{0, AudioBoostMaximumLevels}, {1, HdIntercom}, {2, Sidetone}, {3, Zarerozo}, {4, SmartNaviSystem}, {5, AutoOff}, {6, SimpleMode}, {7, VoxPhone}, {8, VoxSensitivityFiveToOne}, {9, VoicePrompt}, {10, Language}};
constexpr HelpCase k6038Cases[] = {
    {kAlways, k6038Always},
};

// 0x4D16, 0x4D06, 0x4D86
constexpr int k4D16Ids[] = {0x4D16, 0x4D06, 0x4D86};
// Row 1 is a MailBox entry: its click opens the box with SEND Email and the EnhancedDataRate text,
// not a plain text box.
constexpr HelpEntry k4D16Always[] = {{0, VoxPhone}, MailBox(1), {2, HighQualityA2dp}, {3, Sidetone}};
constexpr HelpCase k4D16Cases[] = {
    {kAlways, k4D16Always},
};

// 0x4D76
constexpr int k4D76Ids[] = {0x4D76};
// VoxIntercom added at row 1 moves the MailBox row to 2.
constexpr HelpEntry k4D76Always[] = {{0, VoxPhone}, {1, VoxIntercom}, MailBox(2), {3, HighQualityA2dp}, {4, Sidetone}};
constexpr HelpCase k4D76Cases[] = {
    {kAlways, k4D76Always},
};

// 0x3150
constexpr int k3150Ids[] = {0x3150};
constexpr HelpEntry k3150ANot4[] = {{0, UnitLanguage}, {1, VoicePrompt}, {2, FmStationGuide}};
constexpr HelpCase k3150Cases[] = {
    {kAlways.VariantA(4), k6310Always},
    {kAlways.VariantANot(4), k3150ANot4},
};

// 0x321D
constexpr int k321DIds[] = {0x321D};
constexpr HelpEntry k321DAlways[] = {{0, HeadsetLanguageWithVoiceCommand}, {1, AudioEqualizerBasic}, {2, VoxPhone}, {3, VoxIntercom}, {4, HdIntercom}, {5, HdVoice}, {6, VoicePrompt}, {7, Sidetone}, {8, FmStationGuide}, {9, VoxSensitivityPhoneIntercom}};
constexpr HelpCase k321DCases[] = {
    {kAlways, k321DAlways},
};

// 0x6801, 0x6816, 0x6807, 0x6805, 0x6817, 0x6802, 0x6803
constexpr int k6801Ids[] = {0x6801, 0x6816, 0x6807, 0x6805, 0x6817, 0x6802, 0x6803};
// Shared by 0x6824, 0x6815 and 0x6822.
constexpr HelpEntry k6801Always[] = {{0, HeadsetLanguage}, {1, VoicePrompt}};
constexpr HelpCase k6801Cases[] = {
    {kAlways, k6801Always},
};

// 0x6814
constexpr int k6814Ids[] = {0x6814};
// Also 0x6831's list.
constexpr HelpEntry k6814Always[] = {{0, HeadsetLanguage}, {1, VoicePrompt}, {2, AdaptiveLight}};
constexpr HelpCase k6814Cases[] = {
    {kAlways, k6814Always},
};

// 0x6831
constexpr int k6831Ids[] = {0x6831};

// 0x6824
constexpr int k6824Ids[] = {0x6824};

// 0x6815, 0x6822
constexpr int k6815Ids[] = {0x6815, 0x6822};

// 0x6804
constexpr int k6804Ids[] = {0x6804};
constexpr HelpEntry k6804Always[] = {{0, HeadsetLanguage}, {1, VoicePrompt}, {2, RevuIntercomVoxSensitivity}, {3, RevuReachOut}};
constexpr HelpCase k6804Cases[] = {
    {kAlways, k6804Always},
};

// 0x68215, 0x68265
constexpr int k68215Ids[] = {0x68215, 0x68265};
// Also used by the ten ids of the 0x6800 group. These eight rows are the first eight of 0x683A's
// list.
constexpr HelpEntry k68215Always[] = {{0, HeadsetLanguage}, {1, AudioEqualizerBasic}, {2, VoxPhone}, {3, VoicePrompt}, {4, VoxSensitivityPhone}, {5, VaroduvVolumeManagementMusicRadioGps}, {6, IntercomOverlaySensitivityMusicRadioGps}, {7, RevuReachOut}};
constexpr HelpCase k68215Cases[] = {
    {kAlways, k68215Always},
};

// 0x683A, 0x6846, 0x6847, 0x6848
constexpr int k683AIds[] = {0x683A, 0x6846, 0x6847, 0x6848};
constexpr HelpEntry k683AAlways[] = {{0, HeadsetLanguage}, {1, AudioEqualizerBasic}, {2, VoxPhone}, {3, VoicePrompt}, {4, VoxSensitivityPhone}, {5, VaroduvVolumeManagementMusicRadioGps}, {6, IntercomOverlaySensitivityMusicRadioGps}, {7, RevuReachOut}, {8, AutomaticPowerOff}};
constexpr HelpCase k683ACases[] = {
    {kAlways, k683AAlways},
};

// 0x6800, 0x6829, 0x6830, 0x6A04, 0x6A01, 0x6A02, 0x6A03, 0x6A010, 0x6828, 0x6810
constexpr int k6800Ids[] = {0x6800, 0x6829, 0x6830, 0x6A04, 0x6A01, 0x6A02, 0x6A03, 0x6A010, 0x6828, 0x6810};

// 0x6840
constexpr int k6840Ids[] = {0x6840};
// Also 0x6839's list.
constexpr HelpEntry k6840Always[] = {{0, HeadsetLanguage}, {1, VoxPhone}, {2, VoicePrompt}, {3, VoxSensitivityPhone}, {4, RevuReachOut}};
constexpr HelpCase k6840Cases[] = {
    {kAlways, k6840Always},
};

// 0x6839
constexpr int k6839Ids[] = {0x6839};

// 0x6806
constexpr int k6806Ids[] = {0x6806};
constexpr HelpEntry k6806Always[] = {{0, HeadsetLanguage}, {1, AudioEqualizerBasic}, {2, VoxPhone}, {3, VoicePrompt}, {4, VoxSensitivityPhone}, {5, VaroduvVolumeManagementMusicRadioGps}, {6, IntercomOverlaySensitivityMusicRadioGps}, {7, FmStationGuide}};
constexpr HelpCase k6806Cases[] = {
    {kAlways, k6806Always},
};

// 0x6821, 0x6825
constexpr int k6821Ids[] = {0x6821, 0x6825};
constexpr HelpEntry k6821Always[] = {{0, HeadsetLanguage}, {1, VoxPhone}, {2, VoicePrompt}, {3, VoxSensitivityPhone}, {4, VaroduvVolumeManagementMusicRadioGps}, {5, IntercomOverlaySensitivityMusicRadioGps}, {6, AudioBoostMaximumLevels}, {7, RevuReachOut}, {8, AutoOnOff}};
constexpr HelpCase k6821Cases[] = {
    {kAlways, k6821Always},
};

// 0x6808
constexpr int k6808Ids[] = {0x6808};
constexpr HelpEntry k6808Always[] = {{0, HeadsetLanguage}, {1, AudioEqualizerBasic}, {2, VoxPhone}, {3, VoicePrompt}, {4, VoxSensitivityPhone}, {5, VaroduvVolumeManagementMusicOnly}, {6, IntercomOverlaySensitivityMusicOnly}};
constexpr HelpCase k6808Cases[] = {
    {kAlways, k6808Always},
};

// 0x6812
constexpr int k6812Ids[] = {0x6812};
constexpr HelpEntry k6812Always[] = {{0, HeadsetLanguage}, {1, VoxPhone}, {2, VoicePrompt}, {3, VoxSensitivityPhone}, {4, VaroduvVolumeManagementMusicRadioGps}, {5, IntercomOverlaySensitivityMusicRadioGps}, {6, RevuReachOut}};
constexpr HelpCase k6812Cases[] = {
    {kAlways, k6812Always},
};

// 0x5630, 0x5632
constexpr int k5630Ids[] = {0x5630, 0x5632};
// 0x5630 and 0x5632 list only row 0, so every other row's help click does nothing.
constexpr HelpEntry k5630Always[] = {{0, VoxSensitivityPhone}};
constexpr HelpCase k5630Cases[] = {
    {kAlways, k5630Always},
};

// 0x5553
constexpr int k5553Ids[] = {0x5553};
constexpr HelpEntry k5553Always[] = {{0, AudioEqualizerBasic}, {1, HdVoice}, {2, VoicePrompt}, {3, FmStationGuide}, {4, HeadsetLanguageWithVoiceCommand}};
constexpr HelpCase k5553Cases[] = {
    {kAlways, k5553Always},
};

// 0x5600
constexpr int k5600Ids[] = {0x5600};
constexpr HelpEntry k5600Always[] = {{0, HeadsetLanguageWithVoiceCommand}, {1, VoxPhone}, {2, HdVoice}, {3, VoicePrompt}, {4, FmStationGuide}, {5, VoxSensitivityPhone}, {6, VaroduvVolumeManagementMusicRadioGps}, {7, IntercomOverlaySensitivityMusicRadioGps}, {8, RevuReachOut}};
constexpr HelpCase k5600Cases[] = {
    {kAlways, k5600Always},
};

// 0x6510, 0x6500
constexpr int k6510Ids[] = {0x6510, 0x6500};
constexpr HelpEntry k6510Always[] = {{0, AudioEqualizerBasic}, {1, VoxPhone}, {2, HdVoice}, {3, VoicePrompt}, {4, VoxSensitivityPhone}, {5, VaroduvVolumeManagementMusicRadioGps}, {6, IntercomOverlaySensitivityMusicRadioGps}};
constexpr HelpCase k6510Cases[] = {
    {kAlways, k6510Always},
};

// 0x3170
constexpr int k3170Ids[] = {0x3170};
// Used by 0x3170 at every firmware, and by the 0x32640 group before 1.1.
constexpr HelpEntry k3170Always[] = {{0, HeadsetLanguageWithVoiceCommand}, {1, AudioEqualizerBasic}, {2, VoxPhone}, {3, VoxIntercom}, {4, BluetoothIntercomRirurivu}, {5, HdIntercom}, {6, HdVoice}, {7, VoicePrompt}, {8, Sidetone}, {9, Zarerozo}, {10, FmStationGuide}, {11, VoxSensitivityPhoneIntercom}, {12, SmartVolumeControl}, {13, VaroduvVolumeManagementMusicRadioGps}, {14, IntercomOverlaySensitivityMusicRadioGps}, {15, RevuReachOut}};
constexpr HelpCase k3170Cases[] = {
    {kAlways, k3170Always},
};

// 0x3264
constexpr int k3264Ids[] = {0x3264};
constexpr HelpEntry k3264Always[] = {{0, HeadsetLanguageWithVoiceCommand}, {1, AudioEqualizerMusicPresets}, {2, AudioBoostMaximumLevels}, {3, VoxPhone}, {4, VoxIntercom}, {5, BluetoothIntercomRirurivu}, {6, HdIntercom}, {7, HdVoice}, {8, VoiceAssistant}, {9, VoicePrompt}, {10, Sidetone}, {11, Zarerozo}, {12, FmStationGuide}, {13, VoxSensitivityPhoneIntercom}, {14, SmartVolumeControl}, {15, VaroduvVolumeManagementMusicRadioGps}, {16, IntercomOverlaySensitivityMusicRadioGps}};
constexpr HelpCase k3264Cases[] = {
    {kAlways, k3264Always},
};

// 0x3211
constexpr int k3211Ids[] = {0x3211};
// For variant levels 0 to 7, row 1 shows AudioEqualizerMusicPresets when the speaker bits of word
// 4 equal 1 and AudioEqualizerBasic otherwise. Both open at height 310; elsewhere the basic text's
// own height is 270.
constexpr HelpEntry k3211A4Level0to7[] = {{0, HeadsetLanguage}, IfSpeaker(1, 1, AudioEqualizerMusicPresets, AudioEqualizerBasic, 310), {2, VoxPhone}, {3, VoxIntercom}, {4, BluetoothIntercomRirurivu}, {5, HdIntercom}, {6, HdVoice}, {7, VoicePrompt}, {8, Sidetone}, {9, Zarerozo}, {10, VoxSensitivityPhoneIntercom}, {11, SmartVolumeControl}, {12, VaroduvVolumeManagementMusicRadioGps}, {13, IntercomOverlaySensitivityMusicRadioGps}, {14, RevuReachOut}, {15, AudioBoostShort}};
// Levels 8 to 15 insert MicrophoneSelection and SpeakerSelection at rows 1 and 2. The equalizer
// row moves to 3 and tests speaker value 9 instead of 1, and every later row is two higher.
constexpr HelpEntry k3211A4Level8to15[] = {{0, HeadsetLanguage}, {1, MicrophoneSelection}, {2, SpeakerSelection}, IfSpeaker(3, 9, AudioEqualizerMusicPresets, AudioEqualizerBasic, 310), {4, VoxPhone}, {5, VoxIntercom}, {6, BluetoothIntercomRirurivu}, {7, HdIntercom}, {8, HdVoice}, {9, VoicePrompt}, {10, Sidetone}, {11, Zarerozo}, {12, VoxSensitivityPhoneIntercom}, {13, SmartVolumeControl}, {14, VaroduvVolumeManagementMusicRadioGps}, {15, IntercomOverlaySensitivityMusicRadioGps}, {16, RevuReachOut}, {17, AudioBoostShort}};
// Another variant A adds FmStationGuide at row 10.
constexpr HelpEntry k3211ANot4Level0to7[] = {{0, HeadsetLanguage}, IfSpeaker(1, 1, AudioEqualizerMusicPresets, AudioEqualizerBasic, 310), {2, VoxPhone}, {3, VoxIntercom}, {4, BluetoothIntercomRirurivu}, {5, HdIntercom}, {6, HdVoice}, {7, VoicePrompt}, {8, Sidetone}, {9, Zarerozo}, {10, FmStationGuide}, {11, VoxSensitivityPhoneIntercom}, {12, SmartVolumeControl}, {13, VaroduvVolumeManagementMusicRadioGps}, {14, IntercomOverlaySensitivityMusicRadioGps}, {15, RevuReachOut}, {16, AudioBoostShort}};
constexpr HelpEntry k3211ANot4Level8to15[] = {{0, HeadsetLanguage}, {1, MicrophoneSelection}, {2, SpeakerSelection}, IfSpeaker(3, 9, AudioEqualizerMusicPresets, AudioEqualizerBasic, 310), {4, VoxPhone}, {5, VoxIntercom}, {6, BluetoothIntercomRirurivu}, {7, HdIntercom}, {8, HdVoice}, {9, VoicePrompt}, {10, Sidetone}, {11, Zarerozo}, {12, FmStationGuide}, {13, VoxSensitivityPhoneIntercom}, {14, SmartVolumeControl}, {15, VaroduvVolumeManagementMusicRadioGps}, {16, IntercomOverlaySensitivityMusicRadioGps}, {17, RevuReachOut}, {18, AudioBoostShort}};
// A variantLevel outside 0 to 15 passes none of the four cases. FindHelpCase then returns no
// entries, and no row of the grid opens a help box.
constexpr HelpCase k3211Cases[] = {
    {kAlways.VariantA(4).Level(0, 7), k3211A4Level0to7},
    {kAlways.VariantA(4).Level(8, 15), k3211A4Level8to15},
    {kAlways.VariantANot(4).Level(0, 7), k3211ANot4Level0to7},
    {kAlways.VariantANot(4).Level(8, 15), k3211ANot4Level8to15},
};

// 0x3215
constexpr int k3215Ids[] = {0x3215};
// HdSpeakerAccessory is fixed at row 2, and the equalizer row at 3 tests speaker value 9 at every
// variant level.
constexpr HelpEntry k3215Always[] = {{0, HeadsetLanguage}, {1, AudioBoostMaximumLevels}, {2, HdSpeakerAccessory}, IfSpeaker(3, 9, AudioEqualizerMusicPresets, AudioEqualizerBasic, 310), {4, VoxPhone}, {5, VoxIntercom}, {6, BluetoothIntercomRirurivu}, {7, HdIntercom}, {8, VoicePrompt}, {9, Sidetone}, {10, Zarerozo}, {11, FmStationGuide}, {12, VoxSensitivityPhoneIntercom}, {13, SmartVolumeControl}, {14, VaroduvVolumeManagementMusicRadioGps}, {15, IntercomOverlaySensitivityMusicRadioGps}};
constexpr HelpCase k3215Cases[] = {
    {kAlways, k3215Always},
};

// 0x3212, 0x321A, 0x3216, 0x3219
constexpr int k3212Ids[] = {0x3212, 0x321A, 0x3216, 0x3219};
// Used by 0x3212, 0x321A, 0x3216, 0x3219 and by the 0x32640 group from 1.1. It has the same level
// split as 0x3211, with AudioBoostMaximumLevels at row 2 and VoiceAssistant at row 8.
constexpr HelpEntry k3212Level0to7[] = {{0, HeadsetLanguageWithVoiceCommand}, IfSpeaker(1, 1, AudioEqualizerMusicPresets, AudioEqualizerBasic, 310), {2, AudioBoostMaximumLevels}, {3, VoxPhone}, {4, VoxIntercom}, {5, BluetoothIntercomRirurivu}, {6, HdIntercom}, {7, HdVoice}, {8, VoiceAssistant}, {9, VoicePrompt}, {10, Sidetone}, {11, Zarerozo}, {12, FmStationGuide}, {13, VoxSensitivityPhoneIntercom}, {14, SmartVolumeControl}, {15, VaroduvVolumeManagementMusicRadioGps}, {16, IntercomOverlaySensitivityMusicRadioGps}, {17, RevuReachOut}};
// At levels 8 to 15 the two selection rows push AudioBoostMaximumLevels to row 4 and
// VoiceAssistant to row 10, giving twenty rows, 0 to 19.
constexpr HelpEntry k3212Level8to15[] = {{0, HeadsetLanguageWithVoiceCommand}, {1, MicrophoneSelection}, {2, SpeakerSelection}, IfSpeaker(3, 9, AudioEqualizerMusicPresets, AudioEqualizerBasic, 310), {4, AudioBoostMaximumLevels}, {5, VoxPhone}, {6, VoxIntercom}, {7, BluetoothIntercomRirurivu}, {8, HdIntercom}, {9, HdVoice}, {10, VoiceAssistant}, {11, VoicePrompt}, {12, Sidetone}, {13, Zarerozo}, {14, FmStationGuide}, {15, VoxSensitivityPhoneIntercom}, {16, SmartVolumeControl}, {17, VaroduvVolumeManagementMusicRadioGps}, {18, IntercomOverlaySensitivityMusicRadioGps}, {19, RevuReachOut}};
constexpr HelpCase k3212Cases[] = {
    {kAlways.Level(0, 7), k3212Level0to7},
    {kAlways.Level(8, 15), k3212Level8to15},
};

// 0x3221
constexpr int k3221Ids[] = {0x3221};
// 0x3221 has only the high-level layout, at every level: MicrophoneSelection and SpeakerSelection
// at rows 1 and 2, and the equalizer row at 3 tests speaker 9.
constexpr HelpEntry k3221Always[] = {{0, HeadsetLanguageWithVoiceCommand}, {1, MicrophoneSelection}, {2, SpeakerSelection}, IfSpeaker(3, 9, AudioEqualizerMusicPresets, AudioEqualizerBasic, 310), {4, AudioBoostMaximumLevels}, {5, VoxPhone}, {6, VoxIntercom}, {7, BluetoothIntercomRirurivu}, {8, HdIntercom}, {9, HdVoice}, {10, VoiceAssistant}, {11, VoicePrompt}, {12, Sidetone}, {13, Zarerozo}, {14, FmStationGuide}, {15, VoxSensitivityPhoneIntercom}, {16, SmartVolumeControl}, {17, VaroduvVolumeManagementMusicRadioGps}, {18, IntercomOverlaySensitivityMusicRadioGps}};
constexpr HelpCase k3221Cases[] = {
    {kAlways, k3221Always},
};

// 0x3134, 0x3132
constexpr int k3134Ids[] = {0x3134, 0x3132};
// Before 1.1, the equalizer and audio boost rows (1 and 16) are plain entries with no speaker
// test.
constexpr HelpEntry k3134Below11[] = {{0, HeadsetLanguageWithVoiceCommand}, {1, AudioEqualizerBasic}, {2, VoxPhone}, {3, VoxIntercom}, {4, BluetoothIntercomRirurivu}, {5, HdIntercom}, {6, HdVoice}, {7, VoicePrompt}, {8, Sidetone}, {9, Zarerozo}, {10, FmStationGuide}, {11, VoxSensitivityPhoneIntercom}, {12, SmartVolumeControl}, {13, VaroduvVolumeManagementMusicRadioGps}, {14, IntercomOverlaySensitivityMusicRadioGps}, {15, RevuReachOut}, {16, AudioBoostWithEqualizer}};
// From 1.1 at levels 0 to 7, row 2 shows AudioBoostWithEqualizer when the speaker bits equal 1 or
// the firmware is below 1.4, and AudioBoostShort otherwise, at height 150. Example: at 1.2 it
// shows AudioBoostWithEqualizer for any speaker; at 1.5 with speaker bits 0 it shows
// AudioBoostShort.
constexpr HelpEntry k3134From11Level0to7[] = {{0, HeadsetLanguageWithVoiceCommand}, IfSpeaker(1, 1, AudioEqualizerMusicPresets, AudioEqualizerBasic, 310), IfSpeakerOrBelow(2, 1, 1, 4, AudioBoostWithEqualizer, AudioBoostShort, 150), {3, VoxPhone}, {4, VoxIntercom}, {5, BluetoothIntercomRirurivu}, {6, HdIntercom}, {7, HdVoice}, {8, VoiceAssistant}, {9, VoicePrompt}, {10, Sidetone}, {11, Zarerozo}, {12, FmStationGuide}, {13, VoxSensitivityPhoneIntercom}, {14, SmartVolumeControl}, {15, VaroduvVolumeManagementMusicRadioGps}, {16, IntercomOverlaySensitivityMusicRadioGps}, {17, RevuReachOut}};
// Levels 8 to 15 move both speaker-dependent rows down two, to 3 and 4, and both test speaker
// value 9.
constexpr HelpEntry k3134From11Level8to15[] = {{0, HeadsetLanguageWithVoiceCommand}, {1, MicrophoneSelection}, {2, SpeakerSelection}, IfSpeaker(3, 9, AudioEqualizerMusicPresets, AudioEqualizerBasic, 310), IfSpeakerOrBelow(4, 9, 1, 4, AudioBoostWithEqualizer, AudioBoostShort, 150), {5, VoxPhone}, {6, VoxIntercom}, {7, BluetoothIntercomRirurivu}, {8, HdIntercom}, {9, HdVoice}, {10, VoiceAssistant}, {11, VoicePrompt}, {12, Sidetone}, {13, Zarerozo}, {14, FmStationGuide}, {15, VoxSensitivityPhoneIntercom}, {16, SmartVolumeControl}, {17, VaroduvVolumeManagementMusicRadioGps}, {18, IntercomOverlaySensitivityMusicRadioGps}, {19, RevuReachOut}};
constexpr HelpCase k3134Cases[] = {
    {kAlways.Below(1, 1), k3134Below11},
    {kAlways.From(1, 1).Level(0, 7), k3134From11Level0to7},
    {kAlways.From(1, 1).Level(8, 15), k3134From11Level8to15},
};

// 0x32640, 0x3210, 0x321C, 0x3218
constexpr int k32640Ids[] = {0x32640, 0x3210, 0x321C, 0x3218};
// The 0x32640 group borrows 0x3170's list before 1.1 and 0x3212's level lists from 1.1.
constexpr HelpCase k32640Cases[] = {
    {kAlways.Below(1, 1), k3170Always},
    {kAlways.From(1, 1).Level(0, 7), k3212Level0to7},
    {kAlways.From(1, 1).Level(8, 15), k3212Level8to15},
};

// 0x3223
constexpr int k3223Ids[] = {0x3223};
// SpeakerSelection at row 1 has no MicrophoneSelection beside it, and the equalizer row 2 tests
// speaker value 9.
constexpr HelpEntry k3223Always[] = {{0, HeadsetLanguageWithVoiceCommand}, {1, SpeakerSelection}, IfSpeaker(2, 9, AudioEqualizerMusicPresets, AudioEqualizerBasic, 310), {3, AudioBoostMaximumLevels}, {4, VoxPhone}, {5, VoxIntercom}, {6, BluetoothIntercomRirurivu}, {7, HdIntercom}, {8, HdVoice}, {9, VoiceAssistant}, {10, VoicePrompt}, {11, Sidetone}, {12, Zarerozo}, {13, VoxSensitivityPhoneIntercom}, {14, SmartVolumeControl}, {15, VaroduvVolumeManagementMusicRadioGps}, {16, IntercomOverlaySensitivityMusicRadioGps}, {17, RevuReachOut}};
constexpr HelpCase k3223Cases[] = {
    {kAlways, k3223Always},
};

// 0x3214
constexpr int k3214Ids[] = {0x3214};
// VoiceAssistant sits near the end: row 15 for levels 0 to 7 and row 17 for levels 8 to 15.
constexpr HelpEntry k3214Level0to7[] = {{0, HeadsetLanguageWithVoiceCommand}, IfSpeaker(1, 1, AudioEqualizerMusicPresets, AudioEqualizerBasic, 310), {2, VoxPhone}, {3, VoxIntercom}, {4, BluetoothIntercomRirurivu}, {5, HdIntercom}, {6, HdVoice}, {7, VoicePrompt}, {8, Sidetone}, {9, Zarerozo}, {10, FmStationGuide}, {11, VoxSensitivityPhoneIntercom}, {12, SmartVolumeControl}, {13, VaroduvVolumeManagementMusicRadioGps}, {14, IntercomOverlaySensitivityMusicRadioGps}, {15, VoiceAssistant}, {16, RevuReachOut}};
constexpr HelpEntry k3214Level8to15[] = {{0, HeadsetLanguageWithVoiceCommand}, {1, MicrophoneSelection}, {2, SpeakerSelection}, IfSpeaker(3, 9, AudioEqualizerMusicPresets, AudioEqualizerBasic, 310), {4, VoxPhone}, {5, VoxIntercom}, {6, BluetoothIntercomRirurivu}, {7, HdIntercom}, {8, HdVoice}, {9, VoicePrompt}, {10, Sidetone}, {11, Zarerozo}, {12, FmStationGuide}, {13, VoxSensitivityPhoneIntercom}, {14, SmartVolumeControl}, {15, VaroduvVolumeManagementMusicRadioGps}, {16, IntercomOverlaySensitivityMusicRadioGps}, {17, VoiceAssistant}, {18, RevuReachOut}};
constexpr HelpCase k3214Cases[] = {
    {kAlways.Level(0, 7), k3214Level0to7},
    {kAlways.Level(8, 15), k3214Level8to15},
};

// 0x3217
constexpr int k3217Ids[] = {0x3217};
// The 0x3214 lists without VoiceAssistant, so RevuReachOut is row 15 or 17.
constexpr HelpEntry k3217Level0to7[] = {{0, HeadsetLanguageWithVoiceCommand}, IfSpeaker(1, 1, AudioEqualizerMusicPresets, AudioEqualizerBasic, 310), {2, VoxPhone}, {3, VoxIntercom}, {4, BluetoothIntercomRirurivu}, {5, HdIntercom}, {6, HdVoice}, {7, VoicePrompt}, {8, Sidetone}, {9, Zarerozo}, {10, FmStationGuide}, {11, VoxSensitivityPhoneIntercom}, {12, SmartVolumeControl}, {13, VaroduvVolumeManagementMusicRadioGps}, {14, IntercomOverlaySensitivityMusicRadioGps}, {15, RevuReachOut}};
constexpr HelpEntry k3217Level8to15[] = {{0, HeadsetLanguageWithVoiceCommand}, {1, MicrophoneSelection}, {2, SpeakerSelection}, IfSpeaker(3, 9, AudioEqualizerMusicPresets, AudioEqualizerBasic, 310), {4, VoxPhone}, {5, VoxIntercom}, {6, BluetoothIntercomRirurivu}, {7, HdIntercom}, {8, HdVoice}, {9, VoicePrompt}, {10, Sidetone}, {11, Zarerozo}, {12, FmStationGuide}, {13, VoxSensitivityPhoneIntercom}, {14, SmartVolumeControl}, {15, VaroduvVolumeManagementMusicRadioGps}, {16, IntercomOverlaySensitivityMusicRadioGps}, {17, RevuReachOut}};
constexpr HelpCase k3217Cases[] = {
    {kAlways.Level(0, 7), k3217Level0to7},
    {kAlways.Level(8, 15), k3217Level8to15},
};

// 0x3232, 0x3233
constexpr int k3232Ids[] = {0x3232, 0x3233};
constexpr HelpEntry k3232Always[] = {{0, HeadsetLanguageWithVoiceCommand}, {1, AudioEqualizerMusicPresets}, {2, AudioBoostMaximumLevels}, {3, VoxPhone}, {4, VoxIntercom}, {5, BluetoothIntercomRirurivu}, {6, HdIntercom}, {7, HdVoice}, {8, VoiceAssistant}, {9, VoicePrompt}, {10, Sidetone}, {11, Zarerozo}, {12, FmStationGuide}, {13, VoxSensitivityPhoneIntercom}, {14, SmartVolumeControl}, {15, VaroduvVolumeManagementMusicRadioGps}, {16, IntercomOverlaySensitivityMusicRadioGps}, {17, RevuReachOut}};
constexpr HelpCase k3232Cases[] = {
    {kAlways, k3232Always},
};

// 0x3162, 0x3900
constexpr int k3162Ids[] = {0x3162, 0x3900};
constexpr HelpEntry k3162Always[] = {{0, HeadsetLanguage}, {1, AudioEqualizerBasic}, {2, VoxPhone}, {3, VoxIntercom}, {4, BluetoothIntercomRirurivu}, {5, HdIntercom}, {6, HdVoice}, {7, VoicePrompt}, {8, Sidetone}, {9, Zarerozo}, {10, FmStationGuide}, {11, VoxSensitivityPhoneIntercom}, {12, SmartVolumeControl}, {13, VaroduvVolumeManagementMusicRadioGps}, {14, IntercomOverlaySensitivityMusicRadioGps}};
constexpr HelpCase k3162Cases[] = {
    {kAlways, k3162Always},
};

// 0x3260
constexpr int k3260Ids[] = {0x3260};
constexpr HelpEntry k3260Always[] = {{0, HeadsetLanguage}, {1, AudioEqualizerBasic}, {2, VoxPhone}, {3, VoxIntercom}, {4, HdIntercom}, {5, HdVoice}, {6, VoicePrompt}, {7, Sidetone}, {8, Zarerozo}, {9, FmStationGuide}, {10, VoxSensitivityPhoneIntercom}, {11, SmartVolumeControl}, {12, VaroduvVolumeManagementMusicRadioGps}, {13, IntercomOverlaySensitivityMusicRadioGps}};
constexpr HelpCase k3260Cases[] = {
    {kAlways, k3260Always},
};

// 0x3156, 0x3240, 0x3213
constexpr int k3156Ids[] = {0x3156, 0x3240, 0x3213};
// AudioEqualizerMusicPresetsNoRanges at row 1 is a plain entry and opens at its own 270 height.
constexpr HelpEntry k3156Always[] = {{0, HeadsetLanguageWithVoiceCommand}, {1, AudioEqualizerMusicPresetsNoRanges}, {2, VoxPhone}, {3, VoxIntercom}, {4, BluetoothIntercomRirurivu}, {5, HdIntercom}, {6, HdVoice}, {7, VoicePrompt}, {8, Sidetone}, {9, Zarerozo}, {10, FmStationGuide}, {11, VoxSensitivityPhoneIntercom}, {12, SmartVolumeControl}, {13, VaroduvVolumeManagementMusicRadioGps}, {14, IntercomOverlaySensitivityMusicRadioGps}};
constexpr HelpCase k3156Cases[] = {
    {kAlways, k3156Always},
};

// 0x3148, 0x3154
constexpr int k3148Ids[] = {0x3148, 0x3154};
constexpr HelpEntry k3148Always[] = {{0, UnitLanguage}, {1, AudioEqualizerBasic}, {2, AudioBoostMaximumLevels}, {3, VoxPhone}, {4, VoxIntercom}, {5, BluetoothIntercomRirurivu}, {6, HdIntercom}, {7, HdVoice}, {8, VoiceAssistant}, {9, VoicePrompt}, {10, Sidetone}, {11, Zarerozo}, {12, FmStationGuide}, {13, VoxSensitivityPhoneIntercom}, {14, SmartVolumeControl}, {15, VaroduvVolumeManagementMusicRadioGps}, {16, IntercomOverlaySensitivityMusicRadioGps}, {17, RevuReachOut}};
constexpr HelpCase k3148Cases[] = {
    {kAlways, k3148Always},
};

// 0x3320
constexpr int k3320Ids[] = {0x3320};
constexpr HelpEntry k3320Always[] = {{0, UnitLanguage}, {1, AudioEqualizerBasic}, {2, VoxPhone}, {3, VoxIntercom}, {4, BluetoothIntercomRirurivu}, {5, HdIntercom}, {6, HdVoice}, {7, VoicePrompt}, {8, Sidetone}, {9, Zarerozo}, {10, FmStationGuide}, {11, VoxSensitivityPhoneIntercom}, {12, SmartVolumeControl}, {13, VaroduvVolumeManagementMusicRadioGps}, {14, IntercomOverlaySensitivityMusicRadioGps}, {15, AdvancedFeatures}};
constexpr HelpCase k3320Cases[] = {
    {kAlways, k3320Always},
};

// 0x3310
constexpr int k3310Ids[] = {0x3310};
// Shared with 0x3330.
constexpr HelpEntry k3310Always[] = {{0, UnitLanguage}, {1, HdSpeakerAccessory}, {2, AudioEqualizerBasic}, {3, VoxPhone}, {4, VoxIntercom}, {5, BluetoothIntercomRirurivu}, {6, HdIntercom}, {7, HdVoice}, {8, VoicePrompt}, {9, Sidetone}, {10, Zarerozo}, {11, FmStationGuide}, {12, VoxSensitivityPhoneIntercom}, {13, SmartVolumeControl}, {14, VaroduvVolumeManagementMusicRadioGps}, {15, IntercomOverlaySensitivityMusicRadioGps}, {16, AdvancedFeatures}};
constexpr HelpCase k3310Cases[] = {
    {kAlways, k3310Always},
};

// 0x3330
constexpr int k3330Ids[] = {0x3330};

// 0x3116
constexpr int k3116Ids[] = {0x3116};
// 0x3116 takes 0x3110's 2.1 list before 2.0 and its 3.0 list, without GuestMode, from 2.0.
constexpr HelpCase k3116Cases[] = {
    {kAlways.Below(2, 0), k3110From21Below30},
    {kAlways.From(2, 0), k3110From30Below31},
};

// 0x3118
constexpr int k3118Ids[] = {0x3118};
constexpr HelpEntry k3118Always[] = {{0, UnitLanguage}, {1, AudioBoostMaximumLevels}, {2, VoxPhone}, {3, HdIntercom}, {4, VoicePrompt}, {5, Zarerozo}, {6, FmStationGuide}, {7, VoxSensitivityPhoneIntercom}, {8, VaroduvVolumeManagementMusicRadioGps}, {9, IntercomOverlaySensitivityMusicRadioGps}};
constexpr HelpCase k3118Cases[] = {
    {kAlways, k3118Always},
};

// 0x3800
constexpr int k3800Ids[] = {0x3800};
constexpr HelpEntry k3800Always[] = {{0, UnitLanguage}, {1, VoicePrompt}, {2, Sidetone}, {3, FmStationGuide}, {4, RevuIntercomVoxSensitivity}, {5, RevuReachOut}};
constexpr HelpCase k3800Cases[] = {
    {kAlways, k3800Always},
};

// 0x3136
constexpr int k3136Ids[] = {0x3136};
constexpr HelpEntry k3136Always[] = {{0, UnitLanguage}, {1, VoicePrompt}, {2, Sidetone}, {3, FmStationGuide}, {4, VaroduvVolumeManagementMusicRadioGps}, {5, IntercomOverlaySensitivityMusicRadioGps}, {6, FmRadioFeature}, {7, SmartphoneConnection}};
constexpr HelpCase k3136Cases[] = {
    {kAlways, k3136Always},
};

// 0x3142, 0x3143
constexpr int k3142Ids[] = {0x3142, 0x3143};
// FmRadioFeature and SmartphoneConnection open at height 190 here, below the 240 that 0x3136's
// plain entries for the same texts keep.
constexpr HelpEntry k3142Always[] = {{0, UnitLanguage}, {1, Sidetone}, {2, FmStationGuide}, {3, RirurivuVolumeManagement}, {4, MicrophoneSensitivity}, {5, FmRadioFeature, 190}, {6, SmartphoneConnection, 190}};
constexpr HelpCase k3142Cases[] = {
    {kAlways, k3142Always},
};

// 0x5710
constexpr int k5710Ids[] = {0x5710};
// 0x5610's 1.1 rows with FmStationGuide added at row 5. 0x5710 switches to this list at 1.2;
// 0x5910 and 0x5920 switch at 1.1.
constexpr HelpEntry k5710From12[] = {{0, AudioBoostMaximumLevels}, {1, VoxPhone}, {2, VoxIntercom}, {3, HdIntercom}, {4, VoicePrompt}, {5, FmStationGuide}, {6, HighQualityA2dp}, {7, Sidetone}, {8, Zarerozo}};
constexpr HelpCase k5710Cases[] = {
    {kAlways.Below(1, 2), k5610From11Below20},
    {kAlways.From(1, 2), k5710From12},
};

// 0x5623
constexpr int k5623Ids[] = {0x5623};
// From 1.1, VoxSensitivityHighMediumLow enters at row 4.
constexpr HelpEntry k5623From11Below20[] = {{0, AudioBoostMaximumLevels}, {1, VoxPhone}, {2, VoxIntercom}, {3, HdIntercom}, {4, VoxSensitivityHighMediumLow}, {5, VoicePrompt}, {6, HighQualityA2dp}, {7, Sidetone}, {8, Zarerozo}};
constexpr HelpEntry k5623From20[] = {{0, AudioBoostMaximumLevels}, {1, VoxPhone}, {2, VoxIntercom}, {3, RirurivuMusicRadioGps}, {4, AudioSourcePriority}, {5, HdVoice}, {6, HdIntercom}, {7, VoxSensitivityHighMediumLow}, {8, VoicePrompt}, {9, Sidetone}, {10, Zarerozo}};
// Before 1.1, 0x5623 borrows 0x5610's 1.1 list, which already has HdIntercom.
constexpr HelpCase k5623Cases[] = {
    {kAlways.Below(1, 1), k5610From11Below20},
    {kAlways.From(1, 1).Below(2, 0), k5623From11Below20},
    {kAlways.From(2, 0), k5623From20},
};

// 0x5622, 0x5624
constexpr int k5622Ids[] = {0x5622, 0x5624};
// 0x5622 and 0x5624 share both lists below 2.0: SmartVolumeControl at row 1 and no Sidetone row.
constexpr HelpEntry k5622Below11[] = {{0, AudioBoostMaximumLevels}, {1, SmartVolumeControl}, {2, VoxPhone}, {3, VoxIntercom}, {4, HdIntercom}, {5, VoicePrompt}, {6, HighQualityA2dp}, {7, Zarerozo}};
constexpr HelpEntry k5622From11Below20[] = {{0, AudioBoostMaximumLevels}, {1, SmartVolumeControl}, {2, VoxPhone}, {3, VoxIntercom}, {4, HdIntercom}, {5, VoxSensitivityHighMediumLow}, {6, VoicePrompt}, {7, HighQualityA2dp}, {8, Zarerozo}};
constexpr HelpEntry k5622Model0x5622From20[] = {{0, AudioBoostMaximumLevels}, {1, SmartVolumeControl}, {2, VoxPhone}, {3, VoxIntercom}, {4, RirurivuMusicRadioGps}, {5, AudioSourcePriority}, {6, HdVoice}, {7, HdIntercom}, {8, VoxSensitivityHighMediumLow}, {9, VoicePrompt}, {10, FmStationGuide}, {11, Zarerozo}};
constexpr HelpEntry k5622Model0x5624From20[] = {{0, AudioBoostMaximumLevels}, {1, SmartVolumeControl}, {2, VoxPhone}, {3, VoxIntercom}, {4, AudioSourcePriority}, {5, HdVoice}, {6, HdIntercom}, {7, VoxSensitivityHighMediumLow}, {8, VoicePrompt}, {9, Zarerozo}};
// From 2.0, Product picks the list. 0x5624's list lacks RirurivuMusicRadioGps and FmStationGuide,
// so its rows from AudioSourcePriority on sit one higher and end at row 9.
constexpr HelpCase k5622Cases[] = {
    {kAlways.Below(1, 1), k5622Below11},
    {kAlways.From(1, 1).Below(2, 0), k5622From11Below20},
    {kAlways.Product(0x5622).From(2, 0), k5622Model0x5622From20},
    {kAlways.Product(0x5624).From(2, 0), k5622Model0x5624From20},
};

// 0x5524
constexpr int k5524Ids[] = {0x5524};
// Four rows before 1.1; from 1.1, 0x5524 follows 0x5550's lists from 1.2.
constexpr HelpEntry k5524Below11[] = {{0, AudioBoostMaximumLevels}, {1, VoicePrompt}, {2, HighQualityA2dp}, {3, Zarerozo}};
constexpr HelpCase k5524Cases[] = {
    {kAlways.Below(1, 1), k5524Below11},
    {kAlways.From(1, 1).Below(2, 0), k5550From12Below20},
    {kAlways.From(2, 0), k5550From20},
};

// 0x5536
constexpr int k5536Ids[] = {0x5536};
// Also 0x5522's list.
constexpr HelpCase k5536Cases[] = {
    {kAlways, k5550From12Below20},
};

// 0x5522
constexpr int k5522Ids[] = {0x5522};

// 0x3030
constexpr int k3030Ids[] = {0x3030};
// Shared by 0x3060 and 0x3040. It is also 0x3032's list for variants other than A 4, and 0x3050's
// below 1.4 for those variants.
constexpr HelpEntry k3030Always[] = {{0, VoicePrompt}, {1, FmStationGuide}, {2, Zarerozo}};
constexpr HelpCase k3030Cases[] = {
    {kAlways, k3030Always},
};

// 0x3032
constexpr int k3032Ids[] = {0x3032};
constexpr HelpEntry k3032A4[] = {{0, VoicePrompt}, {1, Zarerozo}};
constexpr HelpCase k3032Cases[] = {
    {kAlways.VariantA(4), k3032A4},
    {kAlways.VariantANot(4), k3030Always},
};

// 0x3050
constexpr int k3050Ids[] = {0x3050};
// From 1.4, 0x3050 drops Zarerozo: variant A 4 keeps only VoicePrompt.
constexpr HelpEntry k3050From14A4[] = {{0, VoicePrompt}};
// Other variants add FmStationGuide as row 1.
constexpr HelpEntry k3050From14ANot4[] = {{0, VoicePrompt}, {1, FmStationGuide}};
// Two firmware ranges cross two variant tests. Example: 1.5 with variant A 3 fails Below(1, 4) in
// the first and third cases and VariantA(4) in the second, which leaves From(1, 4).VariantANot(4).
constexpr HelpCase k3050Cases[] = {
    {kAlways.Below(1, 4).VariantA(4), k3032A4},
    {kAlways.From(1, 4).VariantA(4), k3050From14A4},
    {kAlways.Below(1, 4).VariantANot(4), k3030Always},
    {kAlways.From(1, 4).VariantANot(4), k3050From14ANot4},
};

// 0x3060
constexpr int k3060Ids[] = {0x3060};

// 0x3040
constexpr int k3040Ids[] = {0x3040};

// 0x6210
constexpr int k6210Ids[] = {0x6210};
// Eight rows before 2.0, with HighQualityA2dp and no Sidetone.
constexpr HelpEntry k6210Below20[] = {{0, AudioBoostMaximumLevels}, {1, VoxPhone}, {2, VoxIntercom}, {3, HdIntercom}, {4, VoicePrompt}, {5, FmStationGuide}, {6, HighQualityA2dp}, {7, Zarerozo}};
// From 2.0, HighQualityA2dp is dropped and RirurivuMusicRadioGps, AudioSourcePriority and HdVoice
// take rows 3 to 5.
constexpr HelpEntry k6210From20[] = {{0, AudioBoostMaximumLevels}, {1, VoxPhone}, {2, VoxIntercom}, {3, RirurivuMusicRadioGps}, {4, AudioSourcePriority}, {5, HdVoice}, {6, HdIntercom}, {7, VoicePrompt}, {8, FmStationGuide}, {9, Zarerozo}};
constexpr HelpCase k6210Cases[] = {
    {kAlways.Below(2, 0), k6210Below20},
    {kAlways.From(2, 0), k6210From20},
};

// 0x6400
constexpr int k6400Ids[] = {0x6400};
constexpr HelpEntry k6400Always[] = {{0, AudioBoostMaximumLevels}, {1, VoxPhone}, {2, VoxIntercom}, {3, RirurivuMusicRadioGps}, {4, AudioSourcePriority}, {5, HdVoice}, {6, HdIntercom}, {7, VoxSensitivityHighMediumLow}, {8, VoicePrompt}, {9, FmStationGuide}, {10, Zarerozo}};
constexpr HelpCase k6400Cases[] = {
    {kAlways, k6400Always},
};

// 0x5910, 0x5920
constexpr int k5910Ids[] = {0x5910, 0x5920};
constexpr HelpCase k5910Cases[] = {
    {kAlways.Below(1, 1), k5610From11Below20},
    {kAlways.From(1, 1), k5710From12},
};

// 0x5560
constexpr int k5560Ids[] = {0x5560};
// Also 0x5562's list.
constexpr HelpEntry k5560Always[] = {{0, FmStationGuide}};
constexpr HelpCase k5560Cases[] = {
    {kAlways, k5560Always},
};

// 0x5562
constexpr int k5562Ids[] = {0x5562};

// 0x5564
constexpr int k5564Ids[] = {0x5564};
// Also 0x4050's list.
constexpr HelpEntry k5564Always[] = {{0, UnitLanguage}};
constexpr HelpCase k5564Cases[] = {
    {kAlways, k5564Always},
};

// 0x4050
constexpr int k4050Ids[] = {0x4050};

// 0x5410
constexpr int k5410Ids[] = {0x5410};
// 0x5410 names VaroduvMusicGps where 0x5412 has VaroduvMusicRadioGps. From 1.1, HdVoice enters at
// row 4.
constexpr HelpEntry k5410Below11[] = {{0, AudioBoostMaximumLevels}, {1, SmartVolumeControl}, {2, VoxPhone}, {3, VaroduvMusicGps}, {4, VoxSensitivityPhoneIntercom}, {5, VoicePrompt}, {6, Sidetone}};
constexpr HelpEntry k5410From11Below20[] = {{0, AudioBoostMaximumLevels}, {1, SmartVolumeControl}, {2, VoxPhone}, {3, VaroduvMusicGps}, {4, HdVoice}, {5, VoxSensitivityPhoneIntercom}, {6, VoicePrompt}, {7, Sidetone}};
// From 2.0, VoxIntercom, AudioSourcePriority, HdIntercom and Zarerozo join, giving twelve rows.
constexpr HelpEntry k5410From20[] = {{0, AudioBoostMaximumLevels}, {1, SmartVolumeControl}, {2, VoxPhone}, {3, VoxIntercom}, {4, VaroduvMusicGps}, {5, AudioSourcePriority}, {6, HdVoice}, {7, HdIntercom}, {8, VoxSensitivityPhoneIntercom}, {9, VoicePrompt}, {10, Sidetone}, {11, Zarerozo}};
constexpr HelpCase k5410Cases[] = {
    {kAlways.Below(1, 1), k5410Below11},
    {kAlways.From(1, 1).Below(2, 0), k5410From11Below20},
    {kAlways.From(2, 0), k5410From20},
};

// 0x5412
constexpr int k5412Ids[] = {0x5412};
// Used by 0x5412 before 1.1, by 0x5414 before 1.1, and by 0x5416 from 1.1 to 1.2.
constexpr HelpEntry k5412Below11[] = {{0, AudioBoostMaximumLevels}, {1, SmartVolumeControl}, {2, VoxPhone}, {3, VoxIntercom}, {4, VaroduvMusicRadioGps}, {5, AudioSourcePriority}, {6, HdIntercom}, {7, VoxSensitivityPhoneIntercom}, {8, VoicePrompt}, {9, FmStationGuide}, {10, Sidetone}, {11, Zarerozo}};
// From 1.1, HdVoice enters at row 6. Variants other than A 4 keep this list from 1.2 as well.
constexpr HelpEntry k5412From11Below12[] = {{0, AudioBoostMaximumLevels}, {1, SmartVolumeControl}, {2, VoxPhone}, {3, VoxIntercom}, {4, VaroduvMusicRadioGps}, {5, AudioSourcePriority}, {6, HdVoice}, {7, HdIntercom}, {8, VoxSensitivityPhoneIntercom}, {9, VoicePrompt}, {10, FmStationGuide}, {11, Sidetone}, {12, Zarerozo}};
// From 1.2 with variant A 4, FmStationGuide is dropped and Sidetone and Zarerozo sit at rows 10
// and 11.
constexpr HelpEntry k5412From12A4[] = {{0, AudioBoostMaximumLevels}, {1, SmartVolumeControl}, {2, VoxPhone}, {3, VoxIntercom}, {4, VaroduvMusicRadioGps}, {5, AudioSourcePriority}, {6, HdVoice}, {7, HdIntercom}, {8, VoxSensitivityPhoneIntercom}, {9, VoicePrompt}, {10, Sidetone}, {11, Zarerozo}};
constexpr HelpCase k5412Cases[] = {
    {kAlways.Below(1, 1), k5412Below11},
    {kAlways.From(1, 1).Below(1, 2), k5412From11Below12},
    {kAlways.From(1, 2).VariantA(4), k5412From12A4},
    {kAlways.From(1, 2).VariantANot(4), k5412From11Below12},
};

// 0x5414
constexpr int k5414Ids[] = {0x5414};
// 0x5414 never takes the variant A 4 list: from 1.1 it keeps the HdVoice list at every firmware.
constexpr HelpCase k5414Cases[] = {
    {kAlways.Below(1, 1), k5412Below11},
    {kAlways.From(1, 1), k5412From11Below12},
};

// 0x5420
constexpr int k5420Ids[] = {0x5420};
constexpr HelpCase k5420Cases[] = {
    {kAlways, k5412From11Below12},
};

// 0x5418
constexpr int k5418Ids[] = {0x5418};
// 0x5418 splits on variant only, with no firmware test.
constexpr HelpCase k5418Cases[] = {
    {kAlways.VariantA(4), k5412From12A4},
    {kAlways.VariantANot(4), k5412From11Below12},
};

// 0x5416
constexpr int k5416Ids[] = {0x5416};
// 0x5412's pre-1.1 rows without VaroduvMusicRadioGps. 0x5416 then follows 0x5412's lists one minor
// version late, at 1.1 and 1.2.
constexpr HelpEntry k5416Below11[] = {{0, AudioBoostMaximumLevels}, {1, SmartVolumeControl}, {2, VoxPhone}, {3, VoxIntercom}, {4, AudioSourcePriority}, {5, HdIntercom}, {6, VoxSensitivityPhoneIntercom}, {7, VoicePrompt}, {8, FmStationGuide}, {9, Sidetone}, {10, Zarerozo}};
constexpr HelpCase k5416Cases[] = {
    {kAlways.Below(1, 1), k5416Below11},
    {kAlways.From(1, 1).Below(1, 2), k5412Below11},
    {kAlways.From(1, 2), k5412From11Below12},
};

// 0x6010, 0x6012
constexpr int k6010Ids[] = {0x6010, 0x6012};
// The 0x6014 rows with EssConfiguration and EssSensitivity appended.
constexpr HelpEntry k6010Below12[] = {{0, AudioBoostMaximumLevels}, {1, VoxPhone}, {2, VoxIntercom}, {3, HdIntercom}, {4, VoxSensitivityFiveToOne}, {5, VoicePrompt}, {6, HighQualityA2dp}, {7, Sidetone}, {8, Zarerozo}, {9, EssConfiguration}, {10, EssSensitivity}};
// From 1.2, SmartNaviSystem takes row 0 and every other row moves down one.
constexpr HelpEntry k6010From12[] = {{0, SmartNaviSystem}, {1, AudioBoostMaximumLevels}, {2, VoxPhone}, {3, VoxIntercom}, {4, HdIntercom}, {5, VoxSensitivityFiveToOne}, {6, VoicePrompt}, {7, HighQualityA2dp}, {8, Sidetone}, {9, Zarerozo}, {10, EssConfiguration}, {11, EssSensitivity}};
constexpr HelpCase k6010Cases[] = {
    {kAlways.Below(1, 2), k6010Below12},
    {kAlways.From(1, 2), k6010From12},
};

// 0x6014, 0x6016
constexpr int k6014Ids[] = {0x6014, 0x6016};
constexpr HelpEntry k6014Below12[] = {{0, AudioBoostMaximumLevels}, {1, VoxPhone}, {2, VoxIntercom}, {3, HdIntercom}, {4, VoxSensitivityFiveToOne}, {5, VoicePrompt}, {6, HighQualityA2dp}, {7, Sidetone}, {8, Zarerozo}};
constexpr HelpEntry k6014From12[] = {{0, SmartNaviSystem}, {1, AudioBoostMaximumLevels}, {2, VoxPhone}, {3, VoxIntercom}, {4, HdIntercom}, {5, VoxSensitivityFiveToOne}, {6, VoicePrompt}, {7, HighQualityA2dp}, {8, Sidetone}, {9, Zarerozo}};
constexpr HelpCase k6014Cases[] = {
    {kAlways.Below(1, 2), k6014Below12},
    {kAlways.From(1, 2), k6014From12},
};

// 0x6026
constexpr int k6026Ids[] = {0x6026};
// 0x6026 always uses the SmartNaviSystem list.
constexpr HelpCase k6026Cases[] = {
    {kAlways, k6014From12},
};

// 0x6028, 0x6030, 0x6032, 0x6036
constexpr int k6028Ids[] = {0x6028, 0x6030, 0x6032, 0x6036};
constexpr HelpEntry k6028Always[] = {{0, RirurivuSimultaneousSources}, {1, SmartNaviSystem}, {2, AutoOnOff}, {3, AudioBoostMaximumLevels}, {4, VoxPhone}, {5, VoxIntercom}, {6, HdIntercom}, {7, VoxSensitivityFiveToOne}, {8, VoicePrompt}, {9, Sidetone}, {10, Zarerozo}};
constexpr HelpCase k6028Cases[] = {
    {kAlways, k6028Always},
};

// 0x6034
constexpr int k6034Ids[] = {0x6034};
// The 0x6028 rows with the two Ess rows appended at 11 and 12.
constexpr HelpEntry k6034Always[] = {{0, RirurivuSimultaneousSources}, {1, SmartNaviSystem}, {2, AutoOnOff}, {3, AudioBoostMaximumLevels}, {4, VoxPhone}, {5, VoxIntercom}, {6, HdIntercom}, {7, VoxSensitivityFiveToOne}, {8, VoicePrompt}, {9, Sidetone}, {10, Zarerozo}, {11, EssConfiguration}, {12, EssSensitivity}};
constexpr HelpCase k6034Cases[] = {
    {kAlways, k6034Always},
};

// 0x6018
constexpr int k6018Ids[] = {0x6018};
// 0x6018 switches to the SmartNaviSystem list at 1.1, one minor version before 0x6014.
constexpr HelpCase k6018Cases[] = {
    {kAlways.Below(1, 1), k6014Below12},
    {kAlways.From(1, 1), k6014From12},
};

// 0x6020, 0x6022, 0x6024
constexpr int k6020Ids[] = {0x6020, 0x6022, 0x6024};
constexpr HelpEntry k6020Always[] = {{0, SmartNaviSystem}, {1, VoxPhone}, {2, VoxSensitivityFiveToOne}, {3, VoicePrompt}, {4, Sidetone}, {5, Zarerozo}};
constexpr HelpCase k6020Cases[] = {
    {kAlways, k6020Always},
};

// Groups are tested in this order, and only the first group whose ids hold the product is
// consulted, so an id listed in two groups would never reach the later one. A group without cases
// of its own names another group's cases and shares its rows and firmware splits.
constexpr HelpGroup kHelpGroups[] = {
    {k4210Ids, k4210Cases},
    {k4310Ids, k4310Cases},
    {k6838Ids, k6838Cases},
    {k4510Ids, k4310Cases}, // as 0x4310, 0x4350, 0x4330
    {k4530Ids, k4310Cases}, // as 0x4310, 0x4350, 0x4330
    {k4610Ids, k4610Cases},
    {k2030Ids, k4310Cases}, // as 0x4310, 0x4350, 0x4330
    {k4410Ids, k4410Cases},
    {k3300Ids, k3300Cases},
    {k5520Ids, k5520Cases},
    {k5428Ids, k5428Cases},
    {k5426Ids, k5426Cases},
    {k6112Ids, k6112Cases},
    {k6114Ids, k6114Cases},
    {k5534Ids, k5534Cases},
    {k6310Ids, k6310Cases},
    {k3080Ids, k3080Cases},
    {k3070Ids, k3070Cases},
    {k6320Ids, k6320Cases},
    {k6335Ids, k6320Cases}, // as 0x6320
    {k6330Ids, k6320Cases}, // as 0x6320
    {k5526Ids, k5526Cases},
    {k5720Ids, k5720Cases},
    {k5610Ids, k5610Cases},
    {k5510Ids, k5510Cases},
    {k5580Ids, k5580Cases},
    {k5570Ids, k5570Cases},
    {k5576Ids, k5576Cases},
    {k5530Ids, k5530Cases},
    {k5532Ids, k5532Cases},
    {k5550Ids, k5550Cases},
    {k3110Ids, k3110Cases},
    {k3146Ids, k3146Cases},
    {k3140Ids, k3140Cases},
    {k3112Ids, k3112Cases},
    {k3114Ids, k3114Cases},
    {k3128Ids, k3128Cases},
    {k3124Ids, k3124Cases},
    {k3152Ids, k3152Cases},
    {k3144Ids, k3124Cases}, // as 0x3124, 0x3126
    {k3127Ids, k3127Cases},
    {k3400Ids, k3400Cases},
    {k6811Ids, k6811Cases},
    {k3420Ids, k3420Cases},
    {k3340Ids, k3420Cases}, // as 0x3420, 0x3430
    {k3341Ids, k3341Cases},
    {k321BIds, k321BCases},
    {k6042Ids, k6042Cases},
    {k5590Ids, k5590Cases},
    {k3085Ids, k3085Cases},
    {k5552Ids, k5552Cases},
    {k5441Ids, k5441Cases},
    {k3380Ids, k3380Cases},
    {k3701Ids, k3701Cases},
    {k3410Ids, k3410Cases},
    {k3370Ids, k5441Cases}, // as 0x5441, 0x5451
    {k3350Ids, k3380Cases}, // as 0x3380
    {k5443Ids, k5443Cases},
    {k6900Ids, k5590Cases}, // as 0x5590
    {k5595Ids, k5595Cases},
    {k5596Ids, k5596Cases},
    {k6481Ids, k6481Cases},
    {k5591Ids, k5590Cases}, // as 0x5590
    {k5592Ids, k5592Cases},
    {k4023Ids, k4023Cases},
    {k6322Ids, k6322Cases},
    {k3052Ids, k3052Cases},
    {k6038Ids, k6038Cases},
    {k4D16Ids, k4D16Cases},
    {k4D76Ids, k4D76Cases},
    {k3150Ids, k3150Cases},
    {k321DIds, k321DCases},
    {k6801Ids, k6801Cases},
    {k6814Ids, k6814Cases},
    {k6831Ids, k6814Cases}, // as 0x6814
    {k6824Ids, k6801Cases}, // as 0x6801, 0x6816, 0x6807, 0x6805, 0x6817, 0x6802, 0x6803
    {k6815Ids, k6801Cases}, // as 0x6801, 0x6816, 0x6807, 0x6805, 0x6817, 0x6802, 0x6803
    {k6804Ids, k6804Cases},
    {k68215Ids, k68215Cases},
    {k683AIds, k683ACases},
    {k6800Ids, k68215Cases}, // as 0x68215, 0x68265
    {k6840Ids, k6840Cases},
    {k6839Ids, k6840Cases}, // as 0x6840
    {k6806Ids, k6806Cases},
    {k6821Ids, k6821Cases},
    {k6808Ids, k6808Cases},
    {k6812Ids, k6812Cases},
    {k5630Ids, k5630Cases},
    {k5553Ids, k5553Cases},
    {k5600Ids, k5600Cases},
    {k6510Ids, k6510Cases},
    {k3170Ids, k3170Cases},
    {k3264Ids, k3264Cases},
    {k3211Ids, k3211Cases},
    {k3215Ids, k3215Cases},
    {k3212Ids, k3212Cases},
    {k3221Ids, k3221Cases},
    {k3134Ids, k3134Cases},
    {k32640Ids, k32640Cases},
    {k3223Ids, k3223Cases},
    {k3214Ids, k3214Cases},
    {k3217Ids, k3217Cases},
    {k3232Ids, k3232Cases},
    {k3162Ids, k3162Cases},
    {k3260Ids, k3260Cases},
    {k3156Ids, k3156Cases},
    {k3148Ids, k3148Cases},
    {k3320Ids, k3320Cases},
    {k3310Ids, k3310Cases},
    {k3330Ids, k3310Cases}, // as 0x3310
    {k3116Ids, k3116Cases},
    {k3118Ids, k3118Cases},
    {k3800Ids, k3800Cases},
    {k3136Ids, k3136Cases},
    {k3142Ids, k3142Cases},
    {k5710Ids, k5710Cases},
    {k5623Ids, k5623Cases},
    {k5622Ids, k5622Cases},
    {k5524Ids, k5524Cases},
    {k5536Ids, k5536Cases},
    {k5522Ids, k5536Cases}, // as 0x5536
    {k3030Ids, k3030Cases},
    {k3032Ids, k3032Cases},
    {k3050Ids, k3050Cases},
    {k3060Ids, k3030Cases}, // as 0x3030
    {k3040Ids, k3030Cases}, // as 0x3030
    {k6210Ids, k6210Cases},
    {k6400Ids, k6400Cases},
    {k5910Ids, k5910Cases},
    {k5560Ids, k5560Cases},
    {k5562Ids, k5560Cases}, // as 0x5560
    {k5564Ids, k5564Cases},
    {k4050Ids, k5564Cases}, // as 0x5564
    {k5410Ids, k5410Cases},
    {k5412Ids, k5412Cases},
    {k5414Ids, k5414Cases},
    {k5420Ids, k5420Cases},
    {k5418Ids, k5418Cases},
    {k5416Ids, k5416Cases},
    {k6010Ids, k6010Cases},
    {k6014Ids, k6014Cases},
    {k6026Ids, k6026Cases},
    {k6028Ids, k6028Cases},
    {k6034Ids, k6034Cases},
    {k6018Ids, k6018Cases},
    {k6020Ids, k6020Cases},
};
// clang-format on

bool Matches(int wanted, int value)
{
    // ANY matches every value. It is tested before the sign check, so its own sign plays no part.
    if (wanted == HelpWhen::ANY)
        return true;
    // A negative wanted matches every value except its negation. Example: wanted -4 fails value 4
    // and passes 3; wanted 4 passes only 4.
    return wanted < 0 ? value != -wanted : value == wanted;
}
} // namespace

// Exposes the whole table in test order as a view of static data, valid for the program's
// lifetime.
std::span<const HelpGroup> GetHelpGroups()
{
    return kHelpGroups;
}

// Every condition set in when must hold. A field at ANY, or a fullVersion of 0, is not tested. The
// tests run mode, firmware range, full version, variants, level, then product, and return false at
// the first one that fails.
bool HelpCaseHolds(const HelpWhen& when, const GridBuildInputs& device)
{
    const FirmwareVersion& version = device.firmware;
    if (!Matches(when.mode, device.deviceMode))
        return false;
    // The lower bound is inclusive: From(1, 1) holds at 1.1 and later. Only major and minor take
    // part, so the number after them has no effect here.
    if (when.fromMajor != HelpWhen::ANY &&
        CompareVersion(version.m_major, version.m_minor, when.fromMajor, when.fromMinor) < 0)
        return false;
    // The upper bound is exclusive: Below(1, 2) fails at 1.2 itself, so From(1, 1).Below(1, 2) and
    // From(1, 2) never hold together.
    if (when.belowMajor != HelpWhen::ANY &&
        CompareVersion(version.m_major, version.m_minor, when.belowMajor, when.belowMinor) >= 0)
        return false;
    // Its sign picks the side of 2.0 with RELEASE_TYPE_MAINTENANCE number 3 that the firmware must
    // be on. Unlike the major.minor tests, this comparison includes release type and number.
    if (when.fullVersion != 0)
    {
        bool below = CompareFirmwareVersions(version.m_major, version.m_minor, version.m_releaseType,
                                             version.m_number, 2, 0, RELEASE_TYPE_MAINTENANCE, 3, FALSE) < 0;
        // Example: a negative fullVersion with firmware below that version gives below true and
        // fullVersion < 0 true, so the test passes; firmware at or after it fails. A positive
        // fullVersion needs the reverse.
        if (below != (when.fullVersion < 0))
            return false;
    }
    // Both variant values go through Matches, so each may be ANY, an exact value or a negated one.
    if (!Matches(when.variantA, device.variantA) || !Matches(when.variantB, device.variantB))
        return false;
    // levelLow gates the test, and levelHigh is read only then. Both ends are inclusive: Level(8,
    // 15) holds for 8 and 15 and fails for 7 and 16.
    if (when.levelLow != HelpWhen::ANY &&
        (device.variantLevel < when.levelLow || device.variantLevel > when.levelHigh))
        return false;
    // Product narrows a case inside a group that holds several ids, as in 0x5622's group.
    return when.productId == HelpWhen::ANY || when.productId == device.productId;
}

// Returns the entries of the first case that holds. The span is empty when the product is in no
// group or when no case of its group holds.
std::span<const HelpEntry> FindHelpCase(const GridBuildInputs& device)
{
    for (const HelpGroup& group : kHelpGroups)
    {
        if (std::find(group.productIds.begin(), group.productIds.end(), device.productId) ==
            group.productIds.end())
            continue;
        for (const HelpCase& helpCase : group.cases)
        {
            if (HelpCaseHolds(helpCase.when, device))
                return helpCase.entries;
        }
        // The product's group matched but none of its cases held. The search stops here with no
        // entries instead of trying later groups.
        return {};
    }
    return {};
}

// The box height used when an entry gives no height of its own; ShowGridHelpBox pairs it with
// HELP_BOX_WIDTH.
int GetHelpTextHeight(HelpText text)
{
    switch (text)
    {
    // clang-format off
    case VoicePrompt: return 130;
    case VoxPhone: return 150;
    case HdIntercom: return 160;
    case Sidetone: return 160;
    case Zarerozo: return 160;
    case VoxIntercom: return 230;
    case FmStationGuide: return 190;
    case AudioBoostMaximumLevels: return 150;
    case HdVoice: return 160;
    case VoxSensitivityPhoneIntercom: return 180;
    case SmartVolumeControl: return 170;
    case AudioEqualizerBasic: return 270;
    case VaroduvVolumeManagementMusicRadioGps: return 220;
    case AudioSourcePriority: return 230;
    case IntercomOverlaySensitivityMusicRadioGps: return 240;
    case HighQualityA2dp: return 160;
    case RirurivuMusicRadioGps: return 280;
    case HeadsetLanguageWithVoiceCommand: return 180;
    case BluetoothIntercomRirurivu: return 280;
    case UnitLanguage: return 180;
    case RevuReachOut: return 240;
    case VoiceCommand: return 180;
    case HeadsetLanguage: return 180;
    // IfSpeaker entries pass this same 310 for both their texts, so AudioEqualizerBasic opens at
    // 310 there and at 270 elsewhere.
    case AudioEqualizerMusicPresets: return 310;
    case RirurivuBackgroundAudio: return 260;
    case IntercomOverlaySensitivityTenLevels: return 240;
    case HdSpeakerAccessory: return 180;
    case EightWayIntercom: return 190;
    case VoxSensitivityPhone: return 180;
    case VoiceAssistant: return 240;
    case NavigationAppSupport: return 190;
    case SpeakerSelection: return 180;
    case VoxSensitivityFiveToOne: return 180;
    case VaroduvMusicRadioGps: return 280;
    case MotionSensorSensitivity: return 170;
    case GuestMode: return 260;
    case SmartNaviSystem: return 180;
    case MicrophoneSelection: return 150;
    case AdvancedFeatures: return 240;
    case AudioBoostShort: return 150;
    case VoxSensitivityHighMediumLow: return 180;
    case PhotoMode: return 170;
    // k5510Below20 asks for 190 for this text; the later 0x5510 lists leave it at 250.
    case VideoMode: return 250;
    case VideoResolution: return 160;
    case TimelapseInterval: return 160;
    case DateCaption: return 170;
    case SpeakerSoundRecording: return 190;
    case AutoCameraSleep: return 200;
    case AutoOff: return 180;
    case VideoTaggingInterval: return 160;
    case LoopRecordingInterval: return 160;
    case VideoMicrophoneGain: return 160;
    case RirurivuMusicOnly: return 280;
    case AutoOnOff: return 180;
    case AudioBoostWithEqualizer: return 150;
    case VaroduvMusicGps: return 280;
    case EssConfiguration: return 200;
    case EssSensitivity: return 200;
    case ChannelSetting: return 200;
    // No plain entry names this text. The MailBox entries that carry it open ShowMailBox, which
    // sizes its box with HELP_BOX_MAIL_WIDTH and HELP_BOX_MAIL_HEIGHT instead.
    case EnhancedDataRate: return 200;
    case AdaptiveLight: return 160;
    case RevuIntercomVoxSensitivity: return 240;
    case FmRadioFeature: return 240;
    case SmartphoneConnection: return 240;
    case RirurivuSimultaneousSources: return 260;
    case WhiteLedAlwaysOn: return 180;
    case AutoStartRecording: return 160;
    case BackgroundVolume: return 280;
    case SimpleMode: return 180;
    case Language: return 180;
    case AutomaticPowerOff: return 180;
    case VaroduvVolumeManagementMusicOnly: return 220;
    case IntercomOverlaySensitivityMusicOnly: return 240;
    case AudioEqualizerMusicPresetsNoRanges: return 270;
    case RirurivuVolumeManagement: return 220;
    case MicrophoneSensitivity: return 240;
        // clang-format on
    }
    // Reached only for a HelpText value that the switch does not list.
    return 180;
}
