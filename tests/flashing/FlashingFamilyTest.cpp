/*
 * Checks the table that maps each product id to its flashing family, and the columns read from it:
 * worker thread procedures, the restart mode, progress phases, which products count as
 * worker-family products, and the version rule for update offers. An id belongs to the first row
 * that lists it, and the DFU road row comes last and lists none. Several tests sweep every id from
 * -1 to 0x10000, so their counts cover each id rather than a sample.
 */
#include "flashing/FlashingFamily.h"
#include "flashing/UpdateProgressPhases.h"
#include "flashing/WorkerFamilyProducts.h"
#include "flashing/WorkerReadyPoll.h"
#include "flashing/WorkerReopenCheck.h"
#include "flashing/WorkerReportProtocol.h"
#include "flashing/WorkerStaged.h"

#include "tests/support/ProductRangeChecks.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

TEST(FlashingFamilyTest, EachFamilyHoldsItsNumberOfProducts)
{
    std::map<FlashingFamily, int> counts;
    // Every id from 0 to 0xFFFF is counted once; the DFU road count, the rest of the range, is not
    // checked.
    for (int id = 0; id <= 0xFFFF; ++id)
        ++counts[GetFlashingFamily(id)];
    // These counts add up to 237, the number of ids the table lists.
    const std::pair<FlashingFamily, int> expected[] = {
        {FAMILY_MINIMUM_VERSION_HID, 1}, {FAMILY_TWO_INTERFACE_HID, 9},    {FAMILY_SERIAL_CONTROLLER, 1},
        {FAMILY_PREPARED_HID, 44},       {FAMILY_REOPEN_CHECK_HID, 4},     {FAMILY_STAGED_HID, 4},
        {FAMILY_DUAL_PROCESSOR_HID, 3},  {FAMILY_LOADER_TWO_IMAGE_HID, 2}, {FAMILY_LOADER_HID, 3},
        {FAMILY_REPORT_HID, 4},          {FAMILY_TABLE_REPORT_HID, 33},    {FAMILY_CAMERA_TWO_STAGE, 14},
        {FAMILY_LOADER_WAIT_HID, 14},    {FAMILY_VOICE_PROMPT_HID, 23},    {FAMILY_CAMERA_DRIVE, 58},
        {FAMILY_READY_POLL_HID, 17},     {FAMILY_DFU_AFTER_RESTART, 3},
    };
    for (const auto& [family, count] : expected)
    {
        SCOPED_TRACE(family);
        EXPECT_EQ(counts[family], count);
    }
}

TEST(FlashingFamilyTest, FirstFamilyNamingTheIdWins)
{
    // Each row pins one id to the family whose row names it first.
    const std::pair<int, FlashingFamily> rows[] = {
        {0x5600, FAMILY_LOADER_HID},       {0x3264, FAMILY_CAMERA_TWO_STAGE},
        {0x321B, FAMILY_PREPARED_HID},     {0x321D, FAMILY_CAMERA_DRIVE},
        {0x3142, FAMILY_VOICE_PROMPT_HID}, {0x682A, FAMILY_DFU_ROAD},
        {0x4D10, FAMILY_DFU_ROAD},         {0x6020, FAMILY_DFU_AFTER_RESTART},
        {0x6010, FAMILY_READY_POLL_HID},   {0x6A04, FAMILY_REPORT_HID},
        {0x6848, FAMILY_TABLE_REPORT_HID}, {0x3430, FAMILY_STAGED_HID},
        {0x6042, FAMILY_REOPEN_CHECK_HID},
    };
    for (const auto& [id, family] : rows)
    {
        SCOPED_TRACE(id);
        EXPECT_EQ(GetFlashingFamily(id), family);
    }
    // The two DFU families have no worker thread procedure, while each HID family maps to its own.
    EXPECT_FALSE(IsWorkerFamily(FAMILY_DFU_ROAD));
    EXPECT_FALSE(IsWorkerFamily(FAMILY_DFU_AFTER_RESTART));
    EXPECT_TRUE(IsWorkerFamily(FAMILY_READY_POLL_HID));
    EXPECT_EQ(GetWorkerThreadProc(FAMILY_READY_POLL_HID), &HidReadyPollUpdateThreadProc);
    EXPECT_EQ(GetWorkerThreadProc(FAMILY_REPORT_HID), &HidReportUpdateThreadProc);
    EXPECT_EQ(GetWorkerThreadProc(FAMILY_TABLE_REPORT_HID), &HidTableReportUpdateThreadProc);
    EXPECT_EQ(GetWorkerThreadProc(FAMILY_STAGED_HID), &HidStagedUpdateThreadProc);
    EXPECT_EQ(GetWorkerThreadProc(FAMILY_REOPEN_CHECK_HID), &HidReopenCheckUpdateThreadProc);
    EXPECT_EQ(GetWorkerThreadProc(FAMILY_DFU_ROAD), nullptr);
}

TEST(FlashingFamilyTest, TableNamesEveryIdOnceAndEveryFamilyOnce)
{
    const std::span<const FlashingFamilyRow> rows = GetFlashingFamilyRows();
    std::vector<std::span<const ProductRange>> products;
    std::set<FlashingFamily> families;
    for (const FlashingFamilyRow& row : rows)
    {
        SCOPED_TRACE(row.family);
        products.push_back(row.products);
        families.insert(row.family);
        // No row may hold an empty range, and each id that starts DFU on OK must be one of the
        // row's own products.
        EXPECT_TRUE(EmptyProductRanges(row.products).empty());
        EXPECT_TRUE(EmptyProductRanges(row.okStartsDfu).empty());
        for (ProductId id : ProductIdsListed({row.okStartsDfu}))
            EXPECT_TRUE(InProductRanges(row.products, id)) << std::hex << id;
    }
    // The first row that names an id wins: an id in two rows would never reach the second.
    EXPECT_EQ(ProductIdsListedTwice(products), std::vector<ProductId>());
    // As many distinct families as rows means no family has two rows.
    EXPECT_EQ(families.size(), rows.size());
    EXPECT_EQ(rows.back().family, FAMILY_DFU_ROAD);
    EXPECT_TRUE(rows.back().products.empty());
    // 237 matches the sum of the family counts in the first test, so every listed id belongs to
    // exactly one row.
    EXPECT_EQ(ProductIdsListed(products).size(), 237u);
}

TEST(FlashingFamilyTest, RestartColumnHoldsTheTwoRestartFamilies)
{
    std::vector<int> intoDfuMode;
    std::vector<int> intoUpdateMode;
    // The sweep includes -1 and 0x10000, just outside the 16-bit range.
    for (int id = -1; id <= 0x10000; ++id)
    {
        if (RestartsIntoDfuMode(id))
            intoDfuMode.push_back(id);
        if (GetFlashingFamilyRow(id).restart == RESTART_INTO_UPDATE_MODE)
            intoUpdateMode.push_back(id);
    }
    EXPECT_EQ(intoDfuMode, (std::vector<int>{0x6020, 0x6022, 0x6024}));
    // 17 is also the size of the ready-poll family in the first test.
    EXPECT_EQ(intoUpdateMode.size(), 17u);
    EXPECT_EQ(GetFlashingFamily(0x6024), FAMILY_DFU_AFTER_RESTART);
    EXPECT_EQ(GetFlashingFamilyRow(0x6024).worker, nullptr);
    EXPECT_EQ(GetFlashingFamilyRow(0x5410).worker, &HidReadyPollUpdateThreadProc);
    EXPECT_FALSE(RestartsIntoDfuMode(0x6021)); // the id it shows once restarted

    // The progress timer gives each restart family its own phases.
    for (int id : intoDfuMode)
    {
        SCOPED_TRACE(id);
        const UpdateProgressPhases& phases = GetUpdateProgressPhases(id);
        EXPECT_EQ(phases.preparing, 5);
        EXPECT_EQ(phases.transfer, 400);
        EXPECT_EQ(phases.restart, 10);
        EXPECT_EQ(phases.archiveFailed, ARCHIVE_FAILED_STOP);
    }
    for (int id : intoUpdateMode)
    {
        SCOPED_TRACE(id);
        const UpdateProgressPhases& phases = GetUpdateProgressPhases(id);
        EXPECT_EQ(phases.transfer, 250);
        EXPECT_EQ(phases.flashing, FLASHING_TICKS_77);
        EXPECT_EQ(phases.archiveFailed, ARCHIVE_FAILED_NOTICE);
    }
}

TEST(FlashingFamilyTest, OkReleasesTheWorkerForEveryFamilyProductButTwo)
{
    // The expected 235 is two below the 237 listed ids, and no counted id may belong to the DFU
    // road.
    int workerProducts = 0;
    for (int id = -1; id <= 0x10000; ++id)
    {
        if (!IsWorkerFamilyProduct(id))
            continue;
        ++workerProducts;
        EXPECT_NE(GetFlashingFamily(id), FAMILY_DFU_ROAD) << std::hex << id;
    }
    EXPECT_EQ(workerProducts, 235);
    EXPECT_TRUE(IsWorkerFamilyProduct(0x6020)); // restarts into DFU mode, but its OK only releases
    // 0x6828 and 0x6831 count while 0x6829 and 0x6830 between them do not.
    EXPECT_TRUE(IsWorkerFamilyProduct(0x6828));
    EXPECT_FALSE(IsWorkerFamilyProduct(0x6829));
    EXPECT_FALSE(IsWorkerFamilyProduct(0x6830));
    EXPECT_TRUE(IsWorkerFamilyProduct(0x6831));
    EXPECT_FALSE(IsWorkerFamilyProduct(0x4D10));
}

// The offer's version rule is a column of the table: the HID families from
// the prepared one to the loader-wait one, and the voice-prompt family but
// five of its ids, compare by release type; every other id by number. Counted
// over every id, so a family added between those rows cannot change it
// unseen.
TEST(FlashingFamilyTest, OfferRuleColumnNamesTheReleaseTypeFamilies)
{
    const std::set<FlashingFamily> byReleaseType = {
        FAMILY_PREPARED_HID,       FAMILY_REOPEN_CHECK_HID,     FAMILY_STAGED_HID,
        FAMILY_DUAL_PROCESSOR_HID, FAMILY_LOADER_TWO_IMAGE_HID, FAMILY_LOADER_HID,
        FAMILY_REPORT_HID,         FAMILY_TABLE_REPORT_HID,     FAMILY_CAMERA_TWO_STAGE,
        FAMILY_LOADER_WAIT_HID,    FAMILY_VOICE_PROMPT_HID,
    };
    const std::set<int> voicePromptByNumber = {0x3500, 0x3540, 0x3550, 0x3560, 0x3570};
    int releaseTypeIds = 0;
    for (int id = -1; id <= 0x10000; ++id)
    {
        const FlashingFamily family = GetFlashingFamily(id);
        // A bool turned into BOOL, so adding it to releaseTypeIds counts each matching id once.
        const BOOL expected = byReleaseType.count(family) && !voicePromptByNumber.count(id);
        EXPECT_EQ(GetFlashingFamilyOfferRule(id) == OFFER_BY_RELEASE_TYPE, expected) << std::hex << id;
        releaseTypeIds += expected;
    }
    // The sizes of the release-type families from the first test total 148; less the five
    // voice-prompt ids compared by number, that gives 143.
    EXPECT_EQ(releaseTypeIds, 44 + 4 + 4 + 3 + 2 + 3 + 4 + 33 + 14 + 14 + 23 - 5);
    for (const FlashingFamilyRow& row : GetFlashingFamilyRows())
    {
        SCOPED_TRACE(row.family);
        // Offer-by-number ranges must be non-empty and hold only the row's own products.
        EXPECT_TRUE(EmptyProductRanges(row.offerByNumber).empty());
        for (ProductId id : ProductIdsListed({row.offerByNumber}))
            EXPECT_TRUE(InProductRanges(row.products, id)) << std::hex << id;
    }
}
