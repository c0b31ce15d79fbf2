/*
 * Maps a connected device's product id to the road its flashing run takes, using one table of rows
 * kept in lookup order. Each row ties a family to its id ranges, the restart step before it, its
 * worker thread routine, its offer rule and the per-product exceptions to that rule and to the
 * message box's OK. GetFlashingFamilyRow walks the rows from the top and returns the first one
 * that names the id. It falls back to the last row, the DFU road, which names none. The lookups by
 * family go through RowOfFamily and fall back the same way, and each public function reads one
 * field of the row it gets.
 */
#include "flashing/FlashingFamily.h"

#include "flashing/WorkerCameraDrive.h"
#include "flashing/WorkerCameraTwoStage.h"
#include "flashing/WorkerDualProcessor.h"
#include "flashing/WorkerLoader.h"
#include "flashing/WorkerLoaderWait.h"
#include "flashing/WorkerMinimumVersion.h"
#include "flashing/WorkerPrepared.h"
#include "flashing/WorkerReadyPoll.h"
#include "flashing/WorkerReopenCheck.h"
#include "flashing/WorkerReportProtocol.h"
#include "flashing/WorkerSerialController.h"
#include "flashing/WorkerStaged.h"
#include "flashing/WorkerTwoInterface.h"
#include "flashing/WorkerVoicePrompt.h"

#include <algorithm>

namespace
{
// clang-format off
// The ids of each family. Ranges stand for every id in them; a lone id has first == last.
const ProductRange kMinimumVersionHid[] = {{0x4210, 0x4210}};
// Each array here becomes the products span of one row in kFamilies. A ranged entry such as
// {0x5440, 0x5445} in kPreparedHid stands for all six ids from 0x5440 to 0x5445.
const ProductRange kTwoInterfaceHid[] = {
    {0x2030, 0x2030}, {0x4310, 0x4310}, {0x4330, 0x4330}, {0x4350, 0x4350}, {0x4410, 0x4410}, {0x4430, 0x4430},
    {0x4510, 0x4510}, {0x4530, 0x4530}, {0x4610, 0x4610},
};
const ProductRange kSerialController[] = {{0x5345, 0x5345}};
const ProductRange kPreparedHid[] = {
    {0x3052, 0x3052}, {0x3072, 0x3072}, {0x3082, 0x3082}, {0x3085, 0x3085}, {0x321B, 0x321B}, {0x3350, 0x3350},
    {0x3360, 0x3360}, {0x3370, 0x3370}, {0x3380, 0x3380}, {0x3400, 0x3400}, {0x3410, 0x3410}, {0x3701, 0x3701},
    {0x4023, 0x4023}, {0x4D06, 0x4D06}, {0x4D16, 0x4D16}, {0x4D76, 0x4D76}, {0x4D86, 0x4D86}, {0x5440, 0x5445},
    {0x5451, 0x5451}, {0x5590, 0x5596}, {0x5598, 0x5598}, {0x6038, 0x6039}, {0x6322, 0x6322}, {0x6461, 0x6461},
    {0x6481, 0x6481}, {0x6491, 0x6491}, {0x6600, 0x6600}, {0x6610, 0x6610}, {0x6620, 0x6620}, {0x6700, 0x6700},
    {0x6900, 0x6900}, {0x6910, 0x6910},
};
const ProductRange kReopenCheckHid[] = {{0x3342, 0x3343}, {0x5597, 0x5597}, {0x6042, 0x6042}};
const ProductRange kStagedHid[] = {{0x3340, 0x3341}, {0x3420, 0x3420}, {0x3430, 0x3430}};
const ProductRange kDualProcessorHid[] = {{0x3150, 0x3150}, {0x6500, 0x6500}, {0x6510, 0x6510}};
const ProductRange kLoaderTwoImageHid[] = {{0x5630, 0x5630}, {0x5632, 0x5632}};
const ProductRange kLoaderHid[] = {{0x5552, 0x5553}, {0x5600, 0x5600}};
const ProductRange kReportHid[] = {{0x6A01, 0x6A04}};
// 0x6829 and 0x6830, which lie inside these ranges, are also listed in kTableReportOkStartsDfu.
// That is the only okStartsDfu span the table fills.
const ProductRange kTableReportHid[] = {
    {0x6800, 0x6808}, {0x6810, 0x6812}, {0x6814, 0x6817}, {0x6821, 0x6822}, {0x6824, 0x6825}, {0x6828, 0x6829},
    {0x6830, 0x6831}, {0x6838, 0x683A}, {0x6840, 0x6841}, {0x6845, 0x6848},
};
const ProductRange kCameraTwoStage[] = {
    {0x3132, 0x3132}, {0x3134, 0x3134}, {0x3148, 0x3148}, {0x3154, 0x3154}, {0x3156, 0x3156}, {0x3162, 0x3162},
    {0x3170, 0x3170}, {0x3232, 0x3233}, {0x3240, 0x3240}, {0x3260, 0x3260}, {0x3264, 0x3264}, {0x3320, 0x3320},
    {0x3900, 0x3900},
};
const ProductRange kLoaderWaitHid[] = {{0x3210, 0x321A}, {0x321C, 0x321C}, {0x3221, 0x3221}, {0x3223, 0x3223}};
const ProductRange kVoicePromptHid[] = {
    {0x3110, 0x3110}, {0x3112, 0x3112}, {0x3114, 0x3114}, {0x3116, 0x3116}, {0x3118, 0x3118}, {0x3124, 0x3124},
    {0x3126, 0x3128}, {0x3130, 0x3130}, {0x3136, 0x3136}, {0x3140, 0x3140}, {0x3142, 0x3144}, {0x3146, 0x3146},
    {0x3152, 0x3152}, {0x3500, 0x3500}, {0x3540, 0x3540}, {0x3550, 0x3550}, {0x3560, 0x3560}, {0x3570, 0x3570},
    {0x3800, 0x3800},
};
const ProductRange kCameraDrive[] = {
    {0x3030, 0x3030}, {0x3032, 0x3032}, {0x3040, 0x3040}, {0x3050, 0x3050}, {0x3060, 0x3060}, {0x3070, 0x3070},
    {0x3080, 0x3080}, {0x321D, 0x321D}, {0x3300, 0x3300}, {0x3310, 0x3310}, {0x3330, 0x3330}, {0x4050, 0x4050},
    {0x5320, 0x5320}, {0x5330, 0x5330}, {0x5424, 0x5424}, {0x5426, 0x5426}, {0x5428, 0x5428}, {0x5430, 0x5430},
    {0x5432, 0x5432}, {0x5434, 0x5434}, {0x5510, 0x5510}, {0x5520, 0x5520}, {0x5522, 0x5522}, {0x5524, 0x5524},
    {0x5526, 0x5526}, {0x5530, 0x5530}, {0x5532, 0x5532}, {0x5534, 0x5534}, {0x5536, 0x5536}, {0x5538, 0x5538},
    {0x5550, 0x5550}, {0x5560, 0x5560}, {0x5562, 0x5562}, {0x5564, 0x5564}, {0x5570, 0x5570}, {0x5576, 0x5576},
    {0x5580, 0x5580}, {0x5610, 0x5612}, {0x5620, 0x5624}, {0x5710, 0x5710}, {0x5720, 0x5720}, {0x5910, 0x5910},
    {0x5920, 0x5920}, {0x6112, 0x6112}, {0x6114, 0x6114}, {0x6210, 0x6210}, {0x6310, 0x6310}, {0x6320, 0x6320},
    {0x6330, 0x6330}, {0x6335, 0x6335}, {0x6340, 0x6340}, {0x6400, 0x6400},
};
const ProductRange kReadyPollHid[] = {
    {0x5410, 0x5410}, {0x5412, 0x5412}, {0x5414, 0x5414}, {0x5416, 0x5416}, {0x5418, 0x5418}, {0x5420, 0x5420},
    {0x6010, 0x6010}, {0x6012, 0x6012}, {0x6014, 0x6014}, {0x6016, 0x6016}, {0x6018, 0x6018}, {0x6026, 0x6026},
    {0x6028, 0x6028}, {0x6030, 0x6030}, {0x6032, 0x6032}, {0x6034, 0x6034}, {0x6036, 0x6036},
};
// These ids' row restarts into DFU mode and has no worker, so after the restart they take the DFU
// road.
const ProductRange kDfuAfterRestart[] = {{0x6020, 0x6020}, {0x6022, 0x6022}, {0x6024, 0x6024}};

// Two ids of the table-report family that its message-box hand-over does not
// count among the worker products.
const ProductRange kTableReportOkStartsDfu[] = {{0x6829, 0x6829}, {0x6830, 0x6830}};

// Voice-prompt ids whose offer goes by the number, as the other families' do.
const ProductRange kVoicePromptOfferByNumber[] = {
    {0x3500, 0x3500}, {0x3540, 0x3540}, {0x3550, 0x3550}, {0x3560, 0x3560}, {0x3570, 0x3570},
};

// Short names used only in the offer column of kFamilies.
constexpr FamilyOfferRule BY_NUMBER = OFFER_BY_NUMBER;
constexpr FamilyOfferRule BY_TYPE = OFFER_BY_RELEASE_TYPE;

// Row order is lookup order: for an id named by two rows, the earlier row's family wins. The DFU
// road row must stay last, because DfuRoadRow takes the last element, and its empty products span
// never matches an id.
const FlashingFamilyRow kFamilies[] = {
    // family                     products            restart                   worker                             OK starts DFU            offer      offer by number
    {FAMILY_MINIMUM_VERSION_HID,  kMinimumVersionHid, RESTART_NONE,             HidMinimumVersionUpdateThreadProc, {},                      BY_NUMBER, {}},
    {FAMILY_TWO_INTERFACE_HID,    kTwoInterfaceHid,   RESTART_NONE,             HidTwoInterfaceUpdateThreadProc,   {},                      BY_NUMBER, {}},
    {FAMILY_SERIAL_CONTROLLER,    kSerialController,  RESTART_NONE,             SerialControllerUpdateThreadProc,  {},                      BY_NUMBER, {}},
    {FAMILY_PREPARED_HID,         kPreparedHid,       RESTART_NONE,             HidPreparedUpdateThreadProc,       {},                      BY_TYPE,   {}},
    {FAMILY_REOPEN_CHECK_HID,     kReopenCheckHid,    RESTART_NONE,             HidReopenCheckUpdateThreadProc,    {},                      BY_TYPE,   {}},
    {FAMILY_STAGED_HID,           kStagedHid,         RESTART_NONE,             HidStagedUpdateThreadProc,         {},                      BY_TYPE,   {}},
    {FAMILY_DUAL_PROCESSOR_HID,   kDualProcessorHid,  RESTART_NONE,             HidDualProcessorUpdateThreadProc,  {},                      BY_TYPE,   {}},
    {FAMILY_LOADER_TWO_IMAGE_HID, kLoaderTwoImageHid, RESTART_NONE,             HidLoaderTwoImageUpdateThreadProc, {},                      BY_TYPE,   {}},
    {FAMILY_LOADER_HID,           kLoaderHid,         RESTART_NONE,             HidLoaderUpdateThreadProc,         {},                      BY_TYPE,   {}},
    {FAMILY_REPORT_HID,           kReportHid,         RESTART_NONE,             HidReportUpdateThreadProc,         {},                      BY_TYPE,   {}},
    {FAMILY_TABLE_REPORT_HID,     kTableReportHid,    RESTART_NONE,             HidTableReportUpdateThreadProc,    kTableReportOkStartsDfu, BY_TYPE,   {}},
    {FAMILY_CAMERA_TWO_STAGE,     kCameraTwoStage,    RESTART_NONE,             CameraTwoStageUpdateThreadProc,    {},                      BY_TYPE,   {}},
    {FAMILY_LOADER_WAIT_HID,      kLoaderWaitHid,     RESTART_NONE,             HidLoaderWaitUpdateThreadProc,     {},                      BY_TYPE,   {}},
    {FAMILY_VOICE_PROMPT_HID,     kVoicePromptHid,    RESTART_NONE,             HidVoicePromptUpdateThreadProc,    {},                      BY_TYPE,   kVoicePromptOfferByNumber},
    {FAMILY_CAMERA_DRIVE,         kCameraDrive,       RESTART_NONE,             CameraDriveUpdateThreadProc,       {},                      BY_NUMBER, {}},
    {FAMILY_READY_POLL_HID,       kReadyPollHid,      RESTART_INTO_UPDATE_MODE, HidReadyPollUpdateThreadProc,      {},                      BY_NUMBER, {}},
    {FAMILY_DFU_AFTER_RESTART,    kDfuAfterRestart,   RESTART_INTO_DFU_MODE,    nullptr,                           {},                      BY_NUMBER, {}},
    {FAMILY_DFU_ROAD,             {},                 RESTART_NONE,             nullptr,                           {},                      BY_NUMBER, {}},
};
// clang-format on

const FlashingFamilyRow& DfuRoadRow()
{
    // The fallback for unknown ids and family values. It depends on the DFU road row being the
    // last element of kFamilies.
    return kFamilies[std::size(kFamilies) - 1];
}

const FlashingFamilyRow& RowOfFamily(FlashingFamily family)
{
    const FlashingFamilyRow* row =
        std::find_if(std::begin(kFamilies), std::end(kFamilies),
                     [family](const FlashingFamilyRow& r) { return r.family == family; });
    // A family value with no row, such as 0, gets the DFU road's row, so it has no products and no
    // worker.
    return row != std::end(kFamilies) ? *row : DfuRoadRow();
}
} // namespace

std::span<const FlashingFamilyRow> GetFlashingFamilyRows()
{
    // The array converts to a span over every row, with the DFU road last.
    return kFamilies;
}

const FlashingFamilyRow& GetFlashingFamilyRow(int productId)
{
    for (const FlashingFamilyRow& row : kFamilies)
    {
        // The DFU road's row has an empty products span and never matches here, so ids that no
        // other row names reach the fallback below.
        if (InProductRanges(row.products, productId))
            return row;
    }
    return DfuRoadRow();
}

FlashingFamily GetFlashingFamily(int productId)
{
    // An id that no row names gives FAMILY_DFU_ROAD.
    return GetFlashingFamilyRow(productId).family;
}

std::span<const ProductRange> GetFlashingFamilyProducts(FlashingFamily family)
{
    return RowOfFamily(family).products;
}

BOOL IsWorkerFamily(FlashingFamily family)
{
    // FALSE for FAMILY_DFU_AFTER_RESTART and FAMILY_DFU_ROAD, whose rows hold nullptr, and for any
    // family value without a row.
    return RowOfFamily(family).worker != nullptr;
}

AFX_THREADPROC GetWorkerThreadProc(FlashingFamily family)
{
    return RowOfFamily(family).worker;
}

FamilyOfferRule GetFlashingFamilyOfferRule(int productId)
{
    const FlashingFamilyRow& row = GetFlashingFamilyRow(productId);
    // The product's own exception overrides its row's rule. 0x3500 is listed in
    // kVoicePromptOfferByNumber and gets OFFER_BY_NUMBER, while 0x3110, in the same BY_TYPE row
    // but not in that list, gets OFFER_BY_RELEASE_TYPE.
    return InProductRanges(row.offerByNumber, productId) ? OFFER_BY_NUMBER : row.offerRule;
}

BOOL RestartsIntoDfuMode(int productId)
{
    // Only ids of the FAMILY_DFU_AFTER_RESTART row qualify. 0x6022 gives TRUE, while 0x6010, whose
    // row restarts into update mode instead, gives FALSE.
    return GetFlashingFamilyRow(productId).restart == RESTART_INTO_DFU_MODE;
}
