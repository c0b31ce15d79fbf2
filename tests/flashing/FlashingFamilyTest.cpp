#include "flashing/FlashingFamily.h"
#include "flashing/WorkerReadyPoll.h"
#include "flashing/WorkerReopenCheck.h"
#include "flashing/WorkerReportProtocol.h"
#include "flashing/WorkerStaged.h"

#include <gtest/gtest.h>

#include <map>

TEST(FlashingFamilyTest, EachFamilyHoldsItsNumberOfProducts)
{
    std::map<FlashingFamily, int> counts;
    for (int id = 0; id <= 0xFFFF; ++id)
        ++counts[GetFlashingFamily(id)];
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
