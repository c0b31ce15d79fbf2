// The factory defaults of each model, applied on top of a copy of the
// device's own record: a product's rule names the members it sets, every other
// member keeps the device's value.
#include "model/DeviceSettings.h"

#include <algorithm>
#include <initializer_list>

namespace
{
// A legacy setting a rule leaves as the device has it.
constexpr int KEEP = -1;

// The legacy settings a rule sets; the rest stay KEEP.
struct LegacyDefaults
{
    // Every field defaults to KEEP, so a rule's designated initializers set only the members they
    // name. A rule cannot set a member to -1, because that value means KEEP.
    int voxPhone = KEEP;
    int voxIntercom = KEEP;
    int edrOff = KEEP;
    int voicePrompt = KEEP;
    int plc = KEEP;
    int highQualityA2dp = KEEP;
    int micBoost = KEEP;
    int sidetone = KEEP;
    int zarerozoOff = KEEP;
    int autoGainControlOff = KEEP;
    int radioTransmitGain = KEEP;
    int audioChannelTimeout = KEEP;
};

struct WordDefault
{
    // Index into m_settings. Apply writes to it without a range check, so it must name a valid
    // settings word.
    int word;
    // Written as is over the device's value.
    int value;
};

// What a rule does to the FM block (words 41..55).
enum FmDefaults
{
    // Leaves every FM word as the device has it.
    FM_KEEP,
    FM10_RDS_OFF,         // region 0, marker, frequency and preset 0, ten presets empty; RDS off
    FM10_REGION1_RDS_OFF, // the same with region 1
    FM10_RDS_ON,          // the ten-preset block with RDS on
    FM6_RDS_ON,           // region to preset 6 only (presets 7..10 kept); RDS on
    FM_PRESETS_RDS_OFF,   // only the ten presets emptied and RDS off
    FM_RDS_ON,            // only RDS on
};

// Marks a FirmwareBound field that is not given. An unset major makes the bound match any
// firmware.
constexpr int NO_BOUND = -1;

// The firmware a step is for: older than major.minor; with a maintenance
// number, older than that maintenance release of major.minor (so a release
// or release candidate of major.minor is older). Without a major, any firmware.
struct FirmwareBound
{
    // Defaults to NO_BOUND, so a step written without .below applies to any firmware. Within a
    // rule it must come last, because the search stops at the first step that applies.
    int major = NO_BOUND;
    int minor = 0;
    // When given, Below compares the settings object's full firmware version (major, minor,
    // release type and number) against the maintenance release, rather than only major.minor.
    int maintenance = NO_BOUND;
};

// What a product group's rule sets for the firmware below a bound.
struct DefaultsStep
{
    // Example: {4, 1} covers firmware 4.0 and older but not 4.1. {1, 0, 1} covers 1.0 releases and
    // release candidates but not maintenance release 1.0.1.
    FirmwareBound below = {};
    LegacyDefaults legacy = {};
    // Empty by default, so a step with only a bound writes nothing. 0x3500 below 2.2 keeps its
    // rule-free state, and from 2.2 on gets word 0 set to 1.
    std::initializer_list<WordDefault> words = {};
    FmDefaults fm = FM_KEEP;
};

// A product group and its steps, oldest firmware first: the first step whose
// bound the firmware is below applies; past every bound, nothing is set.
struct ModelDefaultsRule
{
    // Ids are matched exactly. FindModelDefaultsRule returns the first rule that lists the id, so
    // an id placed in two rules only ever gets the earlier one.
    std::initializer_list<ProductId> products;
    // Example for 0x4D10 on firmware 4.1: it is not below {4, 0} or {4, 1} but is below {4, 2}, so
    // that step sets plc, highQualityA2dp and micBoost to 1. On 5.0 the last step applies and
    // leaves plc as the device has it.
    std::initializer_list<DefaultsStep> steps;
};

// The rules are tried in order; the first that lists the product applies.
// clang-format off
const ModelDefaultsRule kModelDefaultsRules[] = {
    // Models whose switches are the legacy on/off settings.
    // The target family of this build
    {{0x4D10, 0x4D30, 0x4D40},
     {{.below = {4, 0}, .legacy = {.voxPhone = 0, .voxIntercom = 0, .edrOff = 0}},
      {.below = {4, 1}, .legacy = {.voxPhone = 1, .voxIntercom = 0, .edrOff = 0, .plc = 1}},
      {.below = {4, 2},
       .legacy = {.voxPhone = 1, .voxIntercom = 0, .edrOff = 0, .plc = 1, .highQualityA2dp = 1,
                  .micBoost = 1}},
      {.below = {5, 0},
       .legacy = {.voxPhone = 1, .voxIntercom = 0, .edrOff = 0, .highQualityA2dp = 1, .micBoost = 1}},
      {.legacy = {.voxPhone = 1, .voxIntercom = 0, .edrOff = 0, .highQualityA2dp = 1, .micBoost = 1,
                  .sidetone = 0}}}},
    {{0x4D20, 0x4D50, 0x5010, 0x5060, 0x5061, 0x5020, 0x5070, 0x5030, 0x5080},
     {{.below = {4, 0}, .legacy = {.voxPhone = 0, .voxIntercom = 0, .edrOff = 0}},
      {.below = {4, 1}, .legacy = {.voxPhone = 1, .voxIntercom = 0, .edrOff = 0, .plc = 1}},
      {.below = {4, 2},
       .legacy = {.voxPhone = 1, .voxIntercom = 0, .edrOff = 0, .plc = 1, .highQualityA2dp = 1}},
      {.below = {5, 0}, .legacy = {.voxPhone = 1, .voxIntercom = 0, .edrOff = 0, .highQualityA2dp = 1}},
      {.legacy = {.voxPhone = 1, .voxIntercom = 0, .edrOff = 0, .highQualityA2dp = 1, .sidetone = 0}}}},
    {{0x5040, 0x5050},
     {{.below = {4, 0}, .legacy = {.voxPhone = 0, .voxIntercom = 0, .edrOff = 0}, .fm = FM10_RDS_OFF},
      {.below = {4, 1},
       .legacy = {.voxPhone = 1, .voxIntercom = 0, .edrOff = 0, .plc = 1},
       .fm = FM10_RDS_OFF},
      {.below = {4, 2},
       .legacy = {.voxPhone = 1, .voxIntercom = 0, .edrOff = 0, .plc = 1, .highQualityA2dp = 1},
       .fm = FM10_RDS_OFF},
      {.below = {5, 0},
       .legacy = {.voxPhone = 1, .voxIntercom = 0, .edrOff = 0, .highQualityA2dp = 1},
       .fm = FM10_RDS_OFF},
      {.legacy = {.voxPhone = 1, .voxIntercom = 0, .edrOff = 0, .highQualityA2dp = 1, .sidetone = 0},
       .fm = FM10_RDS_OFF}}},
    {{0x6000},
     {{.legacy = {.voxPhone = 1, .edrOff = 0, .highQualityA2dp = 1, .sidetone = 0}}}},
    {{0x4D21},
     {{.legacy = {.sidetone = 1}}}},
    {{0x4D75, 0x5011},
     {{.legacy = {.voxPhone = 1, .voxIntercom = 0, .edrOff = 0, .highQualityA2dp = 1, .sidetone = 0}}}},
    {{0x4040},
     {{.legacy = {.voxPhone = 1, .voxIntercom = 0, .edrOff = 0, .highQualityA2dp = 1, .sidetone = 0,
                  .zarerozoOff = 0}}}},
    {{0x2020},
     {{.below = {1, 1},
       .legacy = {.voxPhone = 1, .voxIntercom = 0, .edrOff = 0, .highQualityA2dp = 1, .sidetone = 0}},
      {.legacy = {.voxPhone = 1, .voxIntercom = 0, .edrOff = 0, .highQualityA2dp = 1, .sidetone = 0,
                  .zarerozoOff = 0}}}},
    {{0x6110, 0x6111, 0x6120, 0x6121},
     {{.legacy = {.edrOff = 0, .highQualityA2dp = 1, .sidetone = 0, .zarerozoOff = 0}}}},
    {{0x4110, 0x4111, 0x4112, 0x4113},
     {{.legacy = {.voxPhone = 1, .voxIntercom = 0, .edrOff = 0, .highQualityA2dp = 1}}}},
    {{0x4120},
     {{.legacy = {.voxPhone = 1, .voxIntercom = 0, .edrOff = 0, .highQualityA2dp = 1, .sidetone = 0,
                  .zarerozoOff = 0, .autoGainControlOff = 0}}}},
    {{0x6420, 0x6470, 0x6460, 0x6480, 0x6490, 0x6440, 0x6450},
     {{.legacy = {.voxPhone = 1, .edrOff = 0}}}},
    {{0x6430, 0x4021, 0x2120},
     {{.legacy = {.voxPhone = 1}}}},
    {{0x4D05, 0x4D35, 0x4D55},
     {{.below = {1, 2}, .legacy = {.voxPhone = 1, .edrOff = 0, .plc = 1}},
      {.below = {2, 0}, .legacy = {.voxPhone = 1, .edrOff = 0, .highQualityA2dp = 1}},
      {.legacy = {.voxPhone = 1, .edrOff = 0, .highQualityA2dp = 1, .sidetone = 0}}}},
    {{0x4D15, 0x4D45, 0x4D65},
     {{.below = {1, 2}, .legacy = {.voxPhone = 1, .edrOff = 0, .plc = 1}, .fm = FM10_RDS_OFF},
      {.below = {2, 0}, .legacy = {.voxPhone = 1, .edrOff = 0, .highQualityA2dp = 1}, .fm = FM10_RDS_OFF},
      {.legacy = {.voxPhone = 1, .edrOff = 0, .highQualityA2dp = 1, .sidetone = 0}, .fm = FM10_RDS_OFF}}},
    {{0x4D85},
     {{.legacy = {.voxPhone = 1, .edrOff = 0, .highQualityA2dp = 1, .sidetone = 0}, .fm = FM10_RDS_OFF}}},
    {{0x4020, 0x2310, 0x2010, 0x2011, 0x2110, 0x2210, 0x4030, 0x4010},
     {{.legacy = {.voxPhone = 1, .edrOff = 0, .highQualityA2dp = 1}}}},
    {{0x5210},
     {{.legacy = {.radioTransmitGain = 15, .audioChannelTimeout = 5}}}},
    // Models with switch words 18..24 and word-coded settings.
    // Products of two units
    {{0x4210},
     {{.below = {1, 1}, .words = {{0, 5}, {1, 3}, {2, 0xEC00}}, .fm = FM10_RDS_OFF},
      {.below = {1, 2}, .words = {{0, 5}, {1, 3}, {2, 0xEC00}, {3, 3}}, .fm = FM10_REGION1_RDS_OFF},
      {.below = {1, 5}, .words = {{0, 5}, {1, 3}, {2, 0xED80}, {3, 3}}, .fm = FM10_REGION1_RDS_OFF},
      {.below = {1, 6}, .words = {{0, 5}, {1, 3}, {2, 0xEDA0}, {3, 3}}, .fm = FM10_REGION1_RDS_OFF},
      {.words = {{0, 5}, {1, 3}, {2, 0xED20}, {3, 2}}, .fm = FM10_REGION1_RDS_OFF}}},
    {{0x4310, 0x4350, 0x4330, 0x4510, 0x4530, 0x4610, 0x2030, 0x4410, 0x4430},
     {{.words = {{0, 5}, {1, 3}, {2, 0xED21}, {3, 2}}, .fm = FM10_RDS_OFF}}},
    {{0x5610, 0x5611, 0x5612, 0x5620, 0x5621},
     {{.below = {1, 1},
       .legacy = {.voxPhone = 1, .voxIntercom = 0, .edrOff = 0, .voicePrompt = 0, .highQualityA2dp = 1,
                  .sidetone = 0, .zarerozoOff = 0},
       .words = {{18, 0}},
       .fm = FM10_RDS_OFF},
      {.below = {2, 0},
       .legacy = {.voxPhone = 1, .voxIntercom = 0, .edrOff = 0, .voicePrompt = 0, .highQualityA2dp = 1,
                  .sidetone = 0, .zarerozoOff = 0},
       .words = {{18, 1}, {20, 1}},
       .fm = FM10_RDS_OFF},
      {.legacy = {.voxPhone = 1, .voxIntercom = 0, .edrOff = 0, .voicePrompt = 0, .sidetone = 0,
                  .zarerozoOff = 0},
       .words = {{18, 1}, {20, 1}, {21, 1}, {22, 0}, {23, 0}, {24, 0}},
       .fm = FM10_RDS_OFF}}},
    {{0x5424, 0x5434, 0x5430, 0x5432, 0x5428, 0x5426},
     {{.legacy = {.voxPhone = 1, .voxIntercom = 0, .edrOff = 0, .voicePrompt = 0, .sidetone = 0,
                  .zarerozoOff = 0},
       .words = {{14, 3}, {16, 0}, {17, 0}, {18, 1}, {20, 1}, {21, 1}, {22, 1}, {23, 0}, {24, 0}},
       .fm = FM10_RDS_OFF}}},
    {{0x3300},
     {{.legacy = {.voxPhone = 1, .voxIntercom = 0, .voicePrompt = 0, .sidetone = 0, .zarerozoOff = 0},
       .words = {{20, 1}, {22, 1}, {23, 0}, {24, 0}},
       .fm = FM_PRESETS_RDS_OFF}}},
    // Three-number bound: the maintenance release 1.0.1 turns Audio Boost on
    {{0x5520},
     {{.below = {1, 0, 1},
       .legacy = {.voxPhone = 1, .voxIntercom = 0, .edrOff = 0, .voicePrompt = 0, .highQualityA2dp = 1,
                  .sidetone = 0, .zarerozoOff = 0},
       .words = {{14, 3}, {18, 0}},
       .fm = FM10_RDS_OFF},
      {.below = {1, 1},
       .legacy = {.voxPhone = 1, .voxIntercom = 0, .edrOff = 0, .voicePrompt = 0, .highQualityA2dp = 1,
                  .sidetone = 0, .zarerozoOff = 0},
       .words = {{14, 3}, {18, 1}},
       .fm = FM10_RDS_OFF},
      {.below = {1, 3},
       .legacy = {.voxPhone = 1, .voxIntercom = 0, .edrOff = 0, .voicePrompt = 0, .highQualityA2dp = 1,
                  .sidetone = 0, .zarerozoOff = 0},
       .words = {{14, 3}, {18, 1}, {20, 1}},
       .fm = FM10_RDS_OFF},
      {.below = {2, 0},
       .legacy = {.voxPhone = 1, .voxIntercom = 0, .edrOff = 0, .voicePrompt = 0, .highQualityA2dp = 1,
                  .sidetone = 0, .zarerozoOff = 0},
       .words = {{14, 3}, {18, 1}, {20, 1}, {21, 1}},
       .fm = FM10_RDS_OFF},
      {.legacy = {.voxPhone = 1, .voxIntercom = 0, .edrOff = 0, .voicePrompt = 0, .sidetone = 0,
                  .zarerozoOff = 0},
       .words = {{14, 3}, {18, 1}, {20, 1}, {21, 1}, {22, 0}, {23, 0}, {24, 0}},
       .fm = FM10_RDS_OFF}}},
    {{0x6112},
     {{.legacy = {.voxPhone = 1, .voxIntercom = 0, .edrOff = 0, .voicePrompt = 0, .sidetone = 0,
                  .zarerozoOff = 0},
       .words = {{14, 3}, {18, 1}, {20, 1}, {21, 1}, {22, 0}, {23, 0}, {24, 0}},
       .fm = FM10_RDS_OFF}}},
    {{0x6114},
     {{.legacy = {.voxPhone = 1, .voxIntercom = 0, .edrOff = 0, .voicePrompt = 0, .sidetone = 0,
                  .zarerozoOff = 0},
       .words = {{14, 3}, {18, 1}, {21, 1}},
       .fm = FM10_RDS_OFF}}},
    {{0x5534, 0x5538, 0x3085, 0x3350, 0x3360, 0x3370, 0x3410, 0x3701, 0x3380, 0x6900, 0x6910, 0x5440, 0x5442,
      0x5443, 0x5444, 0x5445},
     {{.legacy = {.voxPhone = 1, .voxIntercom = 0, .voicePrompt = 0, .sidetone = 0, .zarerozoOff = 0},
       .words = {{20, 1}, {21, 1}, {22, 1}, {23, 0}, {24, 0}},
       .fm = FM10_RDS_OFF}}},
    {{0x3340, 0x3420, 0x3430, 0x3341, 0x3342, 0x3343, 0x4023, 0x3052, 0x3072, 0x3082, 0x6322},
     {{.legacy = {.voxPhone = 1, .voxIntercom = 0, .voicePrompt = 0, .sidetone = 0, .zarerozoOff = 0},
       .words = {{20, 1}, {21, 1}, {22, 1}, {23, 0}, {24, 0}}}}},
    {{0x3400},
     {{.legacy = {.voxPhone = 1, .voicePrompt = 0, .sidetone = 0},
       .words = {{18, 1}, {20, 1}, {21, 1}, {22, 1}}}}},
    {{0x5590, 0x321B},
     {{.legacy = {.voxPhone = 1, .voxIntercom = 0, .voicePrompt = 0, .sidetone = 0, .zarerozoOff = 0},
       .words = {{20, 1}, {21, 1}, {22, 1}, {23, 0}, {24, 0}, {56, 0}},
       .fm = FM10_RDS_OFF}}},
    {{0x6042},
     {{.legacy = {.voxPhone = 1, .voxIntercom = 0, .voicePrompt = 0, .sidetone = 0, .zarerozoOff = 0},
       .words = {{0, 0x3C21}, {18, 1}, {20, 1}, {21, 1}, {22, 1}, {23, 0}, {24, 0}},
       .fm = FM10_RDS_OFF}}},
    {{0x5441, 0x5451},
     {{.legacy = {.voxPhone = 1, .voxIntercom = 0, .voicePrompt = 0, .sidetone = 0, .zarerozoOff = 0},
       .words = {{1, 0x0600}, {20, 1}, {21, 1}, {22, 1}, {23, 0}, {24, 0}},
       .fm = FM10_RDS_OFF}}},
    {{0x5591, 0x5597, 0x5595, 0x5598, 0x6481, 0x6491, 0x6620, 0x6461, 0x5596, 0x5592, 0x5593, 0x5594},
     {{.legacy = {.voxPhone = 1, .voxIntercom = 0, .voicePrompt = 0, .sidetone = 0, .zarerozoOff = 0},
       .words = {{20, 1}, {21, 1}, {22, 1}, {23, 0}, {24, 0}, {25, 0}},
       .fm = FM10_RDS_OFF}}},
    {{0x6038, 0x6039},
     {{.legacy = {.voicePrompt = 0}, .words = {{18, 1}, {30, 0}}}}},
    {{0x6310, 0x6340},
     {{.legacy = {.voicePrompt = 0}, .fm = FM10_RDS_OFF}}},
    {{0x3080},
     {{.legacy = {.voicePrompt = 0, .sidetone = 0}, .fm = FM10_RDS_OFF}}},
    {{0x3070},
     {{.legacy = {.voicePrompt = 0, .sidetone = 0}, .words = {{21, 1}}, .fm = FM10_RDS_OFF}}},
    {{0x6320, 0x6335, 0x6330},
     {{.legacy = {.voxPhone = 1, .voicePrompt = 0, .zarerozoOff = 0}, .words = {{20, 1}, {22, 1}}}}},
    {{0x5526},
     {{.below = {2, 0},
       .legacy = {.voxPhone = 1, .voxIntercom = 0, .edrOff = 0, .voicePrompt = 0, .highQualityA2dp = 1,
                  .sidetone = 0, .zarerozoOff = 0},
       .words = {{14, 3}, {18, 1}, {20, 1}, {21, 1}},
       .fm = FM10_RDS_OFF},
      {.legacy = {.voxPhone = 1, .voxIntercom = 0, .edrOff = 0, .voicePrompt = 0, .sidetone = 0,
                  .zarerozoOff = 0},
       .words = {{14, 3}, {18, 1}, {20, 1}, {21, 1}, {22, 0}, {23, 0}, {24, 0}},
       .fm = FM10_RDS_OFF}}},
    {{0x5720},
     {{.legacy = {.voxPhone = 1, .voxIntercom = 0, .edrOff = 0, .voicePrompt = 0, .highQualityA2dp = 1,
                  .sidetone = 0, .zarerozoOff = 0},
       .words = {{14, 3}, {18, 1}, {20, 1}, {21, 1}},
       .fm = FM10_RDS_OFF}}},
    // Three-number bound: the maintenance release 1.0.3 turns Audio Boost on
    {{0x5510},
     {{.below = {1, 0, 3},
       .legacy = {.voxPhone = 1, .voxIntercom = 0, .edrOff = 0, .voicePrompt = 0, .highQualityA2dp = 1,
                  .sidetone = 0, .zarerozoOff = 0},
       .words = {{10, 0x07C0}, {18, 0}},
       .fm = FM10_RDS_OFF},
      {.below = {2, 0},
       .legacy = {.voxPhone = 1, .voxIntercom = 0, .edrOff = 0, .voicePrompt = 0, .highQualityA2dp = 1,
                  .sidetone = 0, .zarerozoOff = 0},
       .words = {{10, 0x07C0}, {18, 1}},
       .fm = FM10_RDS_OFF},
      {.below = {2, 2},
       .legacy = {.voxPhone = 1, .voxIntercom = 0, .edrOff = 0, .voicePrompt = 0, .highQualityA2dp = 1,
                  .sidetone = 0, .zarerozoOff = 0},
       .words = {{10, 0x07C0}, {12, 20}, {18, 1}, {20, 1}},
       .fm = FM10_RDS_OFF},
      {.below = {3, 0},
       .legacy = {.voxPhone = 1, .voxIntercom = 0, .edrOff = 0, .voicePrompt = 0, .highQualityA2dp = 1,
                  .sidetone = 0, .zarerozoOff = 0},
       .words = {{10, 0x07C0}, {12, 20}, {18, 1}, {20, 1}, {21, 1}},
       .fm = FM10_RDS_OFF},
      {.legacy = {.voxPhone = 1, .voxIntercom = 0, .edrOff = 0, .voicePrompt = 0, .sidetone = 0,
                  .zarerozoOff = 0},
       .words = {{10, 0x07C0}, {12, 20}, {18, 1}, {20, 1}, {21, 1}, {22, 0}, {23, 0}, {24, 0}},
       .fm = FM10_RDS_OFF}}},
    {{0x5580},
     {{.below = {2, 0},
       .legacy = {.voxPhone = 1, .voxIntercom = 0, .voicePrompt = 0, .highQualityA2dp = 1, .sidetone = 0,
                  .zarerozoOff = 0},
       .words = {{18, 1}, {20, 1}, {21, 1}},
       .fm = FM10_RDS_OFF},
      {.legacy = {.voxPhone = 1, .voxIntercom = 0, .edrOff = 0, .voicePrompt = 0, .sidetone = 0,
                  .zarerozoOff = 0},
       .words = {{18, 1}, {20, 1}, {21, 1}, {22, 0}, {23, 0}, {24, 0}},
       .fm = FM10_RDS_OFF}}},
    {{0x5570},
     {{.legacy = {.voxPhone = 1, .voxIntercom = 0, .edrOff = 0, .voicePrompt = 0, .sidetone = 0,
                  .zarerozoOff = 0},
       .words = {{18, 1}, {20, 1}, {21, 1}, {22, 0}, {23, 0}, {24, 0}},
       .fm = FM10_RDS_OFF}}},
    {{0x5576},
     {{.legacy = {.voxPhone = 1, .voxIntercom = 0, .edrOff = 0, .voicePrompt = 0, .sidetone = 0,
                  .zarerozoOff = 0},
       .words = {{18, 0}, {19, 0}, {20, 1}, {21, 1}, {22, 0}, {23, 0}, {24, 0}},
       .fm = FM10_RDS_OFF}}},
    {{0x5530},
     {{.below = {1, 4},
       .legacy = {.voxPhone = 1, .voxIntercom = 0, .edrOff = 0, .voicePrompt = 0, .highQualityA2dp = 1,
                  .sidetone = 0, .zarerozoOff = 0},
       .words = {{18, 1}, {20, 1}},
       .fm = FM10_RDS_OFF},
      {.below = {2, 0},
       .legacy = {.voxPhone = 1, .voxIntercom = 0, .edrOff = 0, .voicePrompt = 0, .highQualityA2dp = 1,
                  .sidetone = 0, .zarerozoOff = 0},
       .words = {{18, 1}, {20, 1}, {21, 1}, {22, 0}},
       .fm = FM10_RDS_OFF},
      {.legacy = {.voxPhone = 1, .voxIntercom = 0, .edrOff = 0, .voicePrompt = 0, .sidetone = 0,
                  .zarerozoOff = 0},
       .words = {{18, 1}, {20, 1}, {21, 1}, {22, 0}, {23, 0}, {24, 0}},
       .fm = FM10_RDS_OFF}}},
    {{0x5532},
     {{.legacy = {.voxPhone = 1, .voxIntercom = 0, .edrOff = 0, .voicePrompt = 0, .highQualityA2dp = 1,
                  .sidetone = 0, .zarerozoOff = 0},
       .words = {{18, 1}, {20, 1}, {21, 1}, {22, 0}},
       .fm = FM10_RDS_OFF}}},
    {{0x5550},
     {{.below = {2, 0},
       .legacy = {.voicePrompt = 0, .highQualityA2dp = 1, .zarerozoOff = 0},
       .words = {{18, 1}, {21, 1}},
       .fm = FM10_RDS_OFF},
      {.legacy = {.voicePrompt = 0, .zarerozoOff = 0},
       .words = {{18, 1}, {21, 1}, {22, 0}, {23, 0}, {24, 0}},
       .fm = FM10_RDS_OFF}}},
    // Models whose settings are packed into words 0..4.
    {{0x3560},
     {{.words = {{0, 1}, {1, 10}}}}},
    {{0x3570, 0x3540},
     {{.words = {{0, 1}}}}},
    {{0x3500},
     {{.below = {2, 2}},
      {.words = {{0, 1}}}}},
    {{0x3110},
     {{.words = {{0, 0x1C21}, {1, 0x0583}}, .fm = FM10_RDS_OFF}}},
    {{0x3146, 0x3128, 0x3124, 0x3127, 0x3126, 0x3144, 0x3152, 0x3170, 0x321D, 0x3320, 0x3310, 0x3330},
     {{.words = {{0, 0x1C21}, {1, 0x0583}}, .fm = FM10_RDS_OFF}}},
    {{0x3140},
     {{.words = {{0, 0x1821}, {1, 0x0583}}, .fm = FM10_RDS_OFF}}},
    {{0x3112, 0x3114},
     {{.words = {{0, 0x1C21}, {1, 0x0583}, {2, 102}}, .fm = FM10_RDS_OFF}}},
    {{0x4D16, 0x4D86, 0x5564, 0x4050},
     {{.fm = FM10_RDS_OFF}}},
    {{0x6806},
     {{.words = {{0, 3}, {1, 0x2200}}, .fm = FM_RDS_ON}}},
    {{0x6801, 0x6816, 0x6807, 0x6805, 0x6817, 0x6812, 0x6810, 0x6808, 0x6821, 0x6825, 0x6804, 0x6815, 0x6822,
      0x6811, 0x6802, 0x6803, 0x6824, 0x6814, 0x6831, 0x6800, 0x683A, 0x6846, 0x6847, 0x6848, 0x6839, 0x6840,
      0x6828, 0x6A04, 0x6A01, 0x6A02, 0x6A03},
     {{.words = {{0, 3}, {1, 0x2200}}}}},
    {{0x6838},
     {{.words = {{0, 0x020B}, {1, 0x2200}}}}},
    {{0x6510, 0x6500, 0x5553, 0x5630, 0x5632, 0x5600, 0x5552},
     {{.words = {{0, 0x1C21}, {1, 0x1980}}, .fm = FM10_RDS_OFF}}},
    {{0x3150},
     {{.words = {{0, 0x1C21}}, .fm = FM10_RDS_OFF}}},
    {{0x3132, 0x3210, 0x321C, 0x3218, 0x3223, 0x3221, 0x3214, 0x3217, 0x3212, 0x3216, 0x321A, 0x3219, 0x3211,
      0x3215, 0x3264, 0x3232, 0x3233, 0x3240, 0x3156, 0x3213, 0x3134, 0x3162, 0x3900, 0x3260, 0x3154, 0x3148},
     {{.words = {{0, 0x1C21}, {1, 0x0583}, {4, 0x0111}}, .fm = FM10_RDS_OFF}}},
    {{0x3116, 0x3130, 0x3118, 0x3800, 0x3136},
     {{.words = {{0, 0x1C21}, {1, 0x0583}, {39, 1}, {40, 1}}, .fm = FM10_RDS_OFF}}},
    {{0x3142, 0x3143},
     {{.words = {{0, 0x1D21}, {1, 0x0183}, {39, 1}, {40, 1}}, .fm = FM10_RDS_OFF}}},
    // Later models with switch words.
    {{0x5710},
     {{.below = {1, 2},
       .legacy = {.voxPhone = 1, .voxIntercom = 0, .edrOff = 0, .voicePrompt = 0, .highQualityA2dp = 1,
                  .sidetone = 0, .zarerozoOff = 0},
       .words = {{18, 1}, {20, 1}},
       .fm = FM10_RDS_OFF},
      {.legacy = {.voxPhone = 1, .voxIntercom = 0, .edrOff = 0, .voicePrompt = 0, .highQualityA2dp = 1,
                  .sidetone = 0, .zarerozoOff = 0},
       .words = {{18, 1}, {20, 1}, {21, 1}},
       .fm = FM10_RDS_OFF}}},
    {{0x5623},
     {{.legacy = {.voxPhone = 1, .voxIntercom = 0, .edrOff = 0, .voicePrompt = 0, .highQualityA2dp = 1,
                  .sidetone = 0, .zarerozoOff = 0},
       .words = {{14, 2}, {18, 1}, {20, 1}, {22, 0}, {23, 0}, {24, 0}},
       .fm = FM10_RDS_OFF}}},
    {{0x5622, 0x5624},
     {{.legacy = {.voxPhone = 1, .voxIntercom = 0, .edrOff = 0, .voicePrompt = 0, .highQualityA2dp = 1,
                  .sidetone = 0, .zarerozoOff = 0},
       .words = {{14, 2}, {16, 0}, {17, 0}, {18, 1}, {20, 1}, {21, 1}, {22, 0}, {23, 0}, {24, 0}},
       .fm = FM10_RDS_OFF}}},
    {{0x5524},
     {{.legacy = {.voicePrompt = 0, .highQualityA2dp = 1, .zarerozoOff = 0},
       .words = {{18, 0}, {21, 1}, {23, 0}, {24, 0}},
       .fm = FM10_RDS_OFF}}},
    {{0x5536},
     {{.legacy = {.voicePrompt = 0, .highQualityA2dp = 1, .zarerozoOff = 0},
       .words = {{18, 0}, {21, 1}, {22, 0}},
       .fm = FM10_RDS_OFF}}},
    {{0x5522},
     {{.legacy = {.edrOff = 0, .voicePrompt = 0, .highQualityA2dp = 1, .zarerozoOff = 0},
       .words = {{18, 0}, {21, 1}},
       .fm = FM10_RDS_OFF}}},
    {{0x3030, 0x3032, 0x3050, 0x3060, 0x3040},
     {{.legacy = {.voicePrompt = 0, .zarerozoOff = 0}, .words = {{21, 1}}, .fm = FM10_RDS_OFF}}},
    {{0x6210},
     {{.legacy = {.voxPhone = 1, .voxIntercom = 0, .edrOff = 0, .voicePrompt = 0, .zarerozoOff = 0},
       .words = {{18, 1}, {20, 1}, {21, 1}, {22, 0}, {23, 0}, {24, 0}},
       .fm = FM10_RDS_OFF}}},
    {{0x6400},
     {{.legacy = {.voxPhone = 1, .voxIntercom = 0, .edrOff = 0, .voicePrompt = 0, .zarerozoOff = 0},
       .words = {{14, 2}, {18, 1}, {20, 1}, {21, 1}, {22, 0}, {23, 0}, {24, 0}},
       .fm = FM10_RDS_OFF}}},
    {{0x5910, 0x5920},
     {{.legacy = {.voxPhone = 1, .voxIntercom = 0, .edrOff = 0, .voicePrompt = 0, .highQualityA2dp = 1,
                  .sidetone = 0, .zarerozoOff = 0},
       .words = {{18, 1}, {20, 1}, {21, 1}},
       .fm = FM10_RDS_OFF}}},
    {{0x5560, 0x5562},
     {{.words = {{21, 1}}, .fm = FM10_RDS_OFF}}},
    {{0x5410},
     {{.below = {1, 1},
       .legacy = {.voxPhone = 1, .voicePrompt = 0, .sidetone = 0},
       .words = {{14, 3}, {16, 0}, {17, 0}, {18, 1}, {24, 0}}},
      {.below = {2, 0},
       .legacy = {.voxPhone = 1, .voicePrompt = 0, .sidetone = 0},
       .words = {{14, 3}, {16, 0}, {17, 0}, {18, 1}, {22, 0}, {24, 0}}},
      {.legacy = {.voxPhone = 1, .voxIntercom = 0, .voicePrompt = 0, .sidetone = 0, .zarerozoOff = 0},
       .words = {{14, 3}, {16, 0}, {17, 0}, {18, 1}, {20, 1}, {22, 0}, {23, 0}, {24, 0}}}}},
    {{0x5412, 0x5414},
     {{.below = {1, 1},
       .legacy = {.voxPhone = 1, .voxIntercom = 0, .edrOff = 0, .voicePrompt = 0, .highQualityA2dp = 1,
                  .sidetone = 0, .zarerozoOff = 0},
       .words = {{14, 3}, {16, 0}, {17, 0}, {18, 1}, {20, 1}, {21, 1}, {23, 0}, {24, 0}},
       .fm = FM10_RDS_ON},
      {.legacy = {.voxPhone = 1, .voxIntercom = 0, .edrOff = 0, .voicePrompt = 0, .highQualityA2dp = 1,
                  .sidetone = 0, .zarerozoOff = 0},
       .words = {{14, 3}, {16, 0}, {17, 0}, {18, 1}, {20, 1}, {21, 1}, {22, 0}, {23, 0}, {24, 0}},
       .fm = FM10_RDS_ON}}},
    {{0x5420, 0x5418, 0x5416},
     {{.legacy = {.voxPhone = 1, .voxIntercom = 0, .edrOff = 0, .voicePrompt = 0, .highQualityA2dp = 1,
                  .sidetone = 0, .zarerozoOff = 0},
       .words = {{14, 3}, {16, 0}, {17, 0}, {18, 1}, {20, 1}, {21, 1}, {22, 0}, {23, 0}, {24, 0}},
       .fm = FM10_RDS_ON}}},
    {{0x6010, 0x6012},
     {{.legacy = {.voxPhone = 1, .voxIntercom = 0, .edrOff = 0, .voicePrompt = 0, .highQualityA2dp = 1,
                  .sidetone = 0, .zarerozoOff = 0},
       .words = {{2, 104}, {14, 2}, {18, 1}, {20, 1}, {30, 0}},
       .fm = FM6_RDS_ON}}},
    {{0x6020, 0x6022, 0x6024},
     {{.legacy = {.voxPhone = 1, .voicePrompt = 0, .sidetone = 0, .zarerozoOff = 0},
       .words = {{14, 2}, {30, 0}},
       .fm = FM6_RDS_ON}}},
    {{0x6014, 0x6018, 0x6016, 0x6026},
     {{.legacy = {.voxPhone = 1, .voxIntercom = 0, .edrOff = 0, .voicePrompt = 0, .highQualityA2dp = 1,
                  .sidetone = 0, .zarerozoOff = 0},
       .words = {{2, 107}, {14, 2}, {18, 1}, {20, 1}, {30, 0}},
       .fm = FM6_RDS_ON}}},
    {{0x6028, 0x6030, 0x6032, 0x6036},
     {{.legacy = {.voxPhone = 1, .voxIntercom = 0, .edrOff = 0, .voicePrompt = 0, .highQualityA2dp = 1,
                  .sidetone = 0, .zarerozoOff = 0},
       .words = {{2, 107}, {14, 2}, {18, 1}, {20, 1}, {24, 0}, {30, 0}, {31, 1}},
       .fm = FM6_RDS_ON}}},
    {{0x6034},
     {{.legacy = {.voxPhone = 1, .voxIntercom = 0, .edrOff = 0, .voicePrompt = 0, .highQualityA2dp = 1,
                  .sidetone = 0, .zarerozoOff = 0},
       .words = {{2, 104}, {14, 2}, {18, 1}, {20, 1}, {24, 0}, {30, 0}, {31, 1}},
       .fm = FM6_RDS_ON}}},
};
// clang-format on

class ModelDefaults
{
public:
    // Keeps a reference to the settings it edits, so it must not outlive them. major and minor are
    // the firmware the caller passes and are used only for two-number bounds.
    ModelDefaults(DeviceSettings& settings, int major, int minor)
        : m_settings(settings), m_major(major), m_minor(minor)
    {
    }

    // True when the firmware is older than the bound, which means the step applies.
    bool Below(const FirmwareBound& bound) const
    {
        // A step without a major applies to any firmware.
        if (bound.major == NO_BOUND)
            return true;
        if (bound.maintenance == NO_BOUND)
            return CompareVersion(m_major, m_minor, bound.major, bound.minor) < 0;
        // Three-number bounds ignore the constructor's values and read the firmware version stored
        // in the settings object itself.
        const FirmwareVersion& own = m_settings.m_firmwareVersion;
        // Example: a 0x5510 on maintenance release 1.0.3 is not below {1, 0, 3}, so it falls to
        // the {2, 0} step, where word 18 is 1 instead of 0.
        return CompareFirmwareVersions(own.m_major, own.m_minor, own.m_releaseType, own.m_number, bound.major,
                                       bound.minor, RELEASE_TYPE_MAINTENANCE, bound.maintenance, FALSE) < 0;
    }

    // Writes legacy members first, then words, then FM. Because ApplyFm runs last, any FM mode
    // other than FM_KEEP overwrites a WordDefault that names an FM word.
    void Apply(const DefaultsStep& step)
    {
        ApplyLegacy(step.legacy);
        for (const WordDefault& word : step.words)
            m_settings.m_settings[word.word] = word.value;
        ApplyFm(step.fm);
    }

private:
    // KEEP leaves the member untouched, so the device's own value survives wherever a step names
    // nothing.
    static void Set(int& member, int value)
    {
        if (value != KEEP)
            member = value;
    }

    // Each LegacyDefaults field maps to the DeviceSettings member of the same name. A field added
    // there needs a line here, or it is never applied.
    void ApplyLegacy(const LegacyDefaults& legacy)
    {
        Set(m_settings.m_voxPhone, legacy.voxPhone);
        Set(m_settings.m_voxIntercom, legacy.voxIntercom);
        Set(m_settings.m_edrOff, legacy.edrOff);
        Set(m_settings.m_voicePrompt, legacy.voicePrompt);
        Set(m_settings.m_plc, legacy.plc);
        Set(m_settings.m_highQualityA2dp, legacy.highQualityA2dp);
        Set(m_settings.m_micBoost, legacy.micBoost);
        Set(m_settings.m_sidetone, legacy.sidetone);
        Set(m_settings.m_zarerozoOff, legacy.zarerozoOff);
        Set(m_settings.m_autoGainControlOff, legacy.autoGainControlOff);
        Set(m_settings.m_radioTransmitGain, legacy.radioTransmitGain);
        Set(m_settings.m_audioChannelTimeout, legacy.audioChannelTimeout);
    }

    // Region, marker, frequency, current preset and the presets up to lastPreset.
    void ResetFmBand(int region, int lastPreset)
    {
        // Writes straight into the object's m_settings array.
        int* words = m_settings.m_settings;
        words[WORD_FM_REGION] = region;
        // The marker is written whatever the device held, so the block always carries it after a
        // reset.
        words[WORD_FM_BLOCK_MARKER] = FM_BLOCK_MARKER;
        words[WORD_FM_FREQUENCY] = 0;
        words[WORD_FM_CURRENT_PRESET] = 0;
        // Presets after lastPreset and the RDS word are not touched, so each caller sets RDS
        // itself. With lastPreset at WORD_FM_FIRST_PRESET + 5, presets 1..6 are cleared and 7..10
        // kept.
        for (int i = WORD_FM_FIRST_PRESET; i <= lastPreset; ++i)
            words[i] = 0;
    }

    void ApplyFm(FmDefaults fm)
    {
        int* words = m_settings.m_settings;
        // The switch has no default, so a value it does not list writes nothing.
        switch (fm)
        {
        case FM_KEEP:
            return;
        case FM10_RDS_OFF:
            // Region 0 and all ten presets cleared, then RDS off.
            ResetFmBand(0, WORD_FM_LAST_PRESET);
            words[WORD_RDS_AF] = 0;
            return;
        case FM10_REGION1_RDS_OFF:
            // Like FM10_RDS_OFF except that the region word is 1. The 0x4210 steps use it from
            // firmware 1.1 on.
            ResetFmBand(1, WORD_FM_LAST_PRESET);
            words[WORD_RDS_AF] = 0;
            return;
        case FM10_RDS_ON:
            ResetFmBand(0, WORD_FM_LAST_PRESET);
            words[WORD_RDS_AF] = 1;
            return;
        case FM6_RDS_ON:
            // Only presets 1..6 are reset. Presets 7..10 keep the device's values, which matches
            // the six-preset comparison in the feature-bits code.
            ResetFmBand(0, WORD_FM_FIRST_PRESET + 5);
            words[WORD_RDS_AF] = 1;
            return;
        case FM_PRESETS_RDS_OFF:
            // Clears every word from the first preset through the RDS word, keeping region,
            // marker, frequency and current preset.
            for (int i = WORD_FM_FIRST_PRESET; i <= WORD_RDS_AF; ++i)
                words[i] = 0;
            return;
        case FM_RDS_ON:
            // Turns RDS on and leaves region, presets and frequency as the device has them.
            words[WORD_RDS_AF] = 1;
            return;
        }
    }

    // A reference, not a copy: every write lands in the caller's object.
    DeviceSettings& m_settings;
    int m_major;
    int m_minor;
};

// Linear search in table order. Returns nullptr when no rule lists the product.
const ModelDefaultsRule* FindModelDefaultsRule(ProductId productId)
{
    for (const ModelDefaultsRule& rule : kModelDefaultsRules)
    {
        if (std::find(rule.products.begin(), rule.products.end(), productId) != rule.products.end())
            return &rule;
    }
    return nullptr;
}
} // namespace

void DeviceSettings::ApplyModelDefaults(ProductId productId, int major, int minor)
{
    // Words 0..15 are zeroed for every product before any rule runs. A product without a rule, or
    // whose step names none of these words, ends with them at 0.
    for (int i = 0; i <= 9; ++i)
        m_settings[i] = 0;
    m_settings[14] = 0;
    m_settings[15] = 0;
    for (int i = 10; i <= 13; ++i)
        m_settings[i] = 0;

    // With no rule, only the zeroing above and the speed dial clearing below take effect, and the
    // legacy members and FM words keep the device's values.
    if (const ModelDefaultsRule* rule = FindModelDefaultsRule(productId))
    {
        // Example: 0x5520 on firmware 1.2 is not below {1, 0, 1} or {1, 1} but is below {1, 3}.
        // That step sets word 14 to 3, words 18 and 20 to 1, and FM10_RDS_OFF.
        ModelDefaults defaults(*this, major, minor);
        // Steps are tried oldest bound first. The break stops after the first one applied, and if
        // none applies nothing from the rule is written.
        for (const DefaultsStep& step : rule->steps)
        {
            if (defaults.Below(step.below))
            {
                // Example: 0x6010 gets words 2, 14, 18, 20 and 30 written, then FM6_RDS_ON resets
                // region, marker, frequency, current preset and presets 1..6 and turns RDS on.
                defaults.Apply(step);
                break;
            }
        }
    }

    // Runs for every product, whether or not a rule matched, with the same product and firmware.
    ClearSpeedDialNumbers(productId, major, minor);
}

void DeviceSettings::ApplyFmRadioDefaults(ProductId productId, int major, int minor)
{
    // The 0x4210 from firmware 1.1 on starts in the Americas region.
    m_settings[WORD_FM_REGION] = productId == 0x4210 && CompareVersion(major, minor, 1, 1) >= 0 ? 1 : 0;
    // Clears the presets and every word up to and including the RDS word. Marker, frequency and
    // current preset keep the device's values; for example a 0x4210 on 1.0 gets region 0, on 1.1
    // or later region 1.
    for (int i = WORD_FM_FIRST_PRESET; i <= WORD_RDS_AF; ++i)
        m_settings[i] = 0;
}

void CopySettingsWithModelDefaults(DeviceSettings& target, const DeviceSettings& source)
{
    // Copies first so the defaults land on a full copy. Product and firmware below come from
    // source, never from target.
    target.CopyFrom(source, TRUE);
    target.ApplyModelDefaults(source.m_productId, source.m_firmwareVersion.m_major,
                              source.m_firmwareVersion.m_minor);
}

void CopySettingsWithFmRadioDefaults(DeviceSettings& target, const DeviceSettings& source)
{
    // Same pattern, but only the FM region, presets and RDS word are reset.
    target.CopyFrom(source, TRUE);
    target.ApplyFmRadioDefaults(source.m_productId, source.m_firmwareVersion.m_major,
                                source.m_firmwareVersion.m_minor);
}

void CopySettingsWithSpeedDialDefaults(DeviceSettings& target, const DeviceSettings& source)
{
    // Same pattern, but only the speed dial numbers are cleared. The other settings stay as
    // copied.
    target.CopyFrom(source, TRUE);
    target.ClearSpeedDialNumbers(source.m_productId, source.m_firmwareVersion.m_major,
                                 source.m_firmwareVersion.m_minor);
}
