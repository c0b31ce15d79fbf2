/*
 * Drives the report-based image transfer against one simulated HID device on PRODUCT, which
 * reports version 3.1.2.4.9. Most tests run under both answer modes, fixed and table, and rebuild
 * the device between rows so that its record of received output reports holds only that row's
 * traffic. An image goes out as a start report, data reports, a verify report with the CRC of the
 * whole image and a finish report. The version query, the reopen after the device restarts and the
 * check that follows it are tested on their own. Results name the failing step, or
 * REPORT_STEP_DONE.
 */
#include "flashing/ReportImageTransfer.h"
#include "device/HidTransport.h"
#include "flashing/FlashingUtilities.h"
#include "platform/usb/HidHandle.h"
#include "tests/flashing/FirmwarePackageBuilder.h"
#include "tests/support/FakeClock.h"
#include "tests/support/SimulatedHeadset.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
constexpr WORD PRODUCT = 0x6A01;
constexpr BYTE STATUS_REFUSED = 2;

// The two ways of reading answers; tests loop over both to show where they agree and where they
// part.
const ReportAnswerMode BOTH_MODES[] = {REPORT_ANSWERS_FIXED, REPORT_ANSWERS_TABLE};

const char* ModeName(ReportAnswerMode mode)
{
    return mode == REPORT_ANSWERS_FIXED ? "fixed" : "table";
}

BYTE Refuse(SimulatedHidDevice&, const std::vector<BYTE>&, std::vector<BYTE>&)
{
    return STATUS_REFUSED;
}

// Acknowledges a data report with its CRC written high byte first.
BYTE SwappedCrc(SimulatedHidDevice&, const std::vector<BYTE>& report, std::vector<BYTE>& data)
{
    // The CRC is rebuilt here with polynomial 0x1021 from 0, over the count of bytes in byte 3
    // starting at byte 4, as Crc16 computes it, so only the byte order differs from a good answer.
    WORD crc = 0;
    for (int i = 0; i < report[3]; ++i)
    {
        crc ^= static_cast<WORD>(report[4 + i] << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = static_cast<WORD>(crc & 0x8000 ? (crc << 1) ^ 0x1021 : crc << 1);
    }
    data[0] = static_cast<BYTE>(crc >> 8);
    data[1] = static_cast<BYTE>(crc);
    return 0;
}

class ReportImageTransferTest : public ::testing::Test
{
protected:
    // Each SetUp adds a fresh device; tests that loop call TearDown, unplug the old device and
    // call SetUp again so that each row starts with no recorded traffic.
    void SetUp() override
    {
        SimulatedDeviceSetup setup;
        setup.productId = PRODUCT;
        setup.version = {3, 1, 2, 4, 9};
        m_device = &m_headset.AddDevice(setup);
        m_handle = OpenHidDevice(PRODUCT);
        ASSERT_NE(m_handle, nullptr);
    }
    void TearDown() override { CloseHandle(m_handle); }

    // Builds a one-image package with the given data, type and five version numbers, verifies it
    // with table B and returns that image's entry.
    FirmwarePackageImage Load(std::vector<BYTE> data, int type = 0,
                              std::array<DWORD, FIRMWARE_IMAGE_VERSION_NUMBERS> version = {})
    {
        PackageImageSpec imageSpec{type, 0, std::move(data), {}};
        std::copy(version.begin(), version.end(), imageSpec.version);
        m_folder.WriteFile("package.img", BuildPackage(PRODUCT, {imageSpec}));
        EXPECT_TRUE(VerifyFirmwarePackage(m_package, m_folder.File("package.img"), PRODUCT, PACKAGE_TABLE_B));
        FirmwarePackageImage image;
        EXPECT_TRUE(m_package.GetImage(0, PACKAGE_TABLE_B, image));
        return image;
    }

    // The output reports the device received, in order.
    std::vector<std::vector<BYTE>> Reports()
    {
        std::vector<std::vector<BYTE>> reports;
        for (const SimulatedTransfer& transfer : m_device->Received())
        {
            // Every transfer must be an output report; a plain write here fails the test.
            EXPECT_EQ(transfer.kind, SimulatedTransfer::OUTPUT_REPORT);
            reports.push_back(transfer.bytes);
        }
        return reports;
    }

    FakeClock m_clock;
    SimulatedHeadset m_headset;
    TempFolder m_folder;
    SimulatedHidDevice* m_device = nullptr;
    HANDLE m_handle = nullptr;
    FirmwarePackage m_package;
};
} // namespace

TEST_F(ReportImageTransferTest, ImageGoesInChunksOf58WithTheWholeImageCrc)
{
    struct Row
    {
        std::vector<BYTE> data;
        std::vector<int> chunks;
        int crc; // -1: not given, checked against Crc16
    };
    const char* digits = "123456789";
    // Worked: the nine digits fit one report with CRC 0x31C3; 116 bytes fill two reports of 58,
    // and 117 spill one byte into a third; an empty image sends no data report and its CRC is 0.
    const Row rows[] = {
        {{}, {}, 0},
        {std::vector<BYTE>(digits, digits + 9), {9}, 0x31C3},
        {PatternBytes(116), {58, 58}, -1},
        {PatternBytes(117), {58, 58, 1}, -1},
    };
    for (ReportAnswerMode mode : BOTH_MODES)
    {
        for (const Row& row : rows)
        {
            SCOPED_TRACE(::testing::Message() << ModeName(mode) << ", " << row.data.size() << " bytes");
            TearDown();
            m_device->Unplug();
            SetUp();
            FirmwarePackageImage image = Load(row.data);
            ASSERT_EQ(SendImageOverReports(m_handle, mode, m_package, image, 0x07), REPORT_STEP_DONE);

            std::vector<std::vector<BYTE>> reports = Reports();
            // Start, one report per chunk, verify and finish.
            ASSERT_EQ(reports.size(), row.chunks.size() + 3);
            for (const std::vector<BYTE>& report : reports)
            {
                ASSERT_EQ(report.size(), static_cast<size_t>(HID_REPORT_SIZE));
                EXPECT_EQ(report[0], 1);
                // Every report is HID_REPORT_SIZE long and begins with 1 and 0x3C before its
                // command byte.
                EXPECT_EQ(report[1], 0x3C);
            }
            EXPECT_EQ(reports.front()[2], REPORT_CMD_START);
            // The last argument, 0x07, goes into byte 3 of the start report and again of the
            // finish report.
            EXPECT_EQ(reports.front()[3], 0x07);
            size_t position = 0;
            for (size_t i = 0; i < row.chunks.size(); ++i)
            {
                const std::vector<BYTE>& report = reports[i + 1];
                EXPECT_EQ(report[2], REPORT_CMD_DATA);
                EXPECT_EQ(report[3], row.chunks[i]);
                EXPECT_TRUE(std::equal(report.begin() + 4, report.begin() + 4 + row.chunks[i],
                                       row.data.begin() + position));
                // The rest of a short chunk's report is zero-filled.
                EXPECT_TRUE(std::all_of(report.begin() + 4 + row.chunks[i], report.end(),
                                        [](BYTE b) { return b == 0; }));
                position += row.chunks[i];
            }
            const std::vector<BYTE>& verify = reports[reports.size() - 2];
            WORD crc = row.crc >= 0 ? static_cast<WORD>(row.crc)
                                    : Crc16(row.data.data(), static_cast<int>(row.data.size()));
            EXPECT_EQ(verify[2], REPORT_CMD_VERIFY);
            EXPECT_EQ(verify[3], 0);
            EXPECT_EQ(verify[4], 2);
            // The verify report carries 0 in byte 3, the count 2 in byte 4 and the CRC low byte
            // first; for 0x31C3 that is 0xC3, then 0x31.
            EXPECT_EQ(verify[5], static_cast<BYTE>(crc));
            EXPECT_EQ(verify[6], static_cast<BYTE>(crc >> 8));
            EXPECT_EQ(reports.back()[2], REPORT_CMD_FINISH);
            EXPECT_EQ(reports.back()[3], 0x07);
        }
    }
}

TEST_F(ReportImageTransferTest, VersionStepComparesFiveBytes)
{
    struct Row
    {
        const char* name;
        std::array<DWORD, FIRMWARE_IMAGE_VERSION_NUMBERS> version;
        ReportImageVersion result;
    };
    // The device reports 3.1.2.4.9, and image type 0x102 puts 0x02 into the query. A last number
    // of 0x109 has the device's 9 as its low byte yet still counts as different, so numbers above
    // 255 are not cut down to a byte.
    const Row rows[] = {
        {"all five equal", {3, 1, 2, 4, 9}, REPORT_IMAGE_CURRENT},
        {"build differs", {3, 1, 2, 4, 8}, REPORT_IMAGE_DIFFERS},
        {"equal low byte only", {3, 1, 2, 4, 0x109}, REPORT_IMAGE_DIFFERS},
    };
    for (ReportAnswerMode mode : BOTH_MODES)
    {
        for (const Row& row : rows)
        {
            SCOPED_TRACE(::testing::Message() << ModeName(mode) << ", " << row.name);
            FirmwarePackageImage image = Load(PatternBytes(10), 0x102, row.version);
            EXPECT_EQ(ReportImageIsCurrent(m_handle, mode, image), row.result);
            std::vector<BYTE> query = Reports().back();
            EXPECT_EQ(query[2], REPORT_CMD_VERSION);
            EXPECT_EQ(query[3], 0x02); // the type's low byte
        }
    }
    // With no answer the query fails outright in either mode, instead of reading as current or
    // different.
    m_device->Faults().noAnswer = true;
    FirmwarePackageImage image = Load(PatternBytes(10), 0, {3, 1, 2, 4, 9});
    EXPECT_EQ(ReportImageIsCurrent(m_handle, REPORT_ANSWERS_FIXED, image), REPORT_IMAGE_VERSION_FAILED);
    EXPECT_EQ(ReportImageIsCurrent(m_handle, REPORT_ANSWERS_TABLE, image), REPORT_IMAGE_VERSION_FAILED);
}

TEST_F(ReportImageTransferTest, AnswerSplitOverReportsIsAccepted)
{
    // The device's answers arrive split over several input reports; both modes still accept them
    // and complete the transfer.
    m_device->SplitReportAnswers({1, 1, 1, 1}, 2);
    FirmwarePackageImage image = Load(PatternBytes(100));
    EXPECT_EQ(SendImageOverReports(m_handle, REPORT_ANSWERS_FIXED, m_package, image, 0), REPORT_STEP_DONE);
    EXPECT_EQ(SendImageOverReports(m_handle, REPORT_ANSWERS_TABLE, m_package, image, 0), REPORT_STEP_DONE);
}

TEST_F(ReportImageTransferTest, BusyStartIsAwaitedOnlyInFixedMode)
{
    FirmwarePackageImage image = Load(PatternBytes(10));
    // The device answers the start as busy. Fixed mode waits without sending the start again and
    // completes; table mode fails at the start and sends nothing more, so the finish count stays
    // at the fixed run's one.
    m_device->AnswerReportBusy(REPORT_CMD_START, 2);
    EXPECT_EQ(SendImageOverReports(m_handle, REPORT_ANSWERS_FIXED, m_package, image, 0), REPORT_STEP_DONE);
    EXPECT_EQ(m_device->ReceivedCommands(REPORT_CMD_START).size(), 1u);
    EXPECT_EQ(SendImageOverReports(m_handle, REPORT_ANSWERS_TABLE, m_package, image, 0), REPORT_STEP_START);
    EXPECT_EQ(m_device->ReceivedCommands(REPORT_CMD_START).size(), 2u);
    EXPECT_EQ(m_device->ReceivedCommands(REPORT_CMD_FINISH).size(), 1u);
}

TEST_F(ReportImageTransferTest, FaultsEndWithTheirStep)
{
    struct Row
    {
        const char* name;
        std::function<void(SimulatedHidDevice&)> fault;
        ReportTransferStep fixedStep;
        ReportTransferStep tableStep;
    };
    // 150 bytes make three data reports, 58 + 58 + 34. With unplugAfterRequests at 3 the start and
    // the first data report are answered, and the second finds the device gone. Both modes end at
    // the same step for every fault, and a wrong echo fails the start just as silence does.
    const Row rows[] = {
        {"no answer", [](SimulatedHidDevice& d) { d.Faults().noAnswer = true; }, REPORT_STEP_START,
         REPORT_STEP_START},
        {"wrong echo", [](SimulatedHidDevice& d) { d.Faults().wrongEcho = true; }, REPORT_STEP_START,
         REPORT_STEP_START},
        {"CRC bytes swapped", [](SimulatedHidDevice& d) { d.OnReport(REPORT_CMD_DATA, SwappedCrc); },
         REPORT_STEP_CRC, REPORT_STEP_CRC},
        {"data refused", [](SimulatedHidDevice& d) { d.OnReport(REPORT_CMD_DATA, Refuse); },
         REPORT_STEP_DATA_ANSWER, REPORT_STEP_DATA_ANSWER},
        {"unplugged at the second data report",
         [](SimulatedHidDevice& d) { d.Faults().unplugAfterRequests = 3; }, REPORT_STEP_DATA_ANSWER,
         REPORT_STEP_DATA_ANSWER},
        {"unplugged after the first data report",
         [](SimulatedHidDevice& d) { d.AfterCommand(REPORT_CMD_DATA, [&d] { d.Unplug(); }); },
         REPORT_STEP_DATA_ANSWER, REPORT_STEP_DATA_ANSWER},
        {"verify refused", [](SimulatedHidDevice& d) { d.OnReport(REPORT_CMD_VERIFY, Refuse); },
         REPORT_STEP_VERIFY, REPORT_STEP_VERIFY},
        {"finish refused", [](SimulatedHidDevice& d) { d.OnReport(REPORT_CMD_FINISH, Refuse); },
         REPORT_STEP_FINISH, REPORT_STEP_FINISH},
    };
    for (ReportAnswerMode mode : BOTH_MODES)
    {
        for (const Row& row : rows)
        {
            SCOPED_TRACE(::testing::Message() << ModeName(mode) << ", " << row.name);
            TearDown();
            m_device->Unplug();
            SetUp();
            row.fault(*m_device);
            FirmwarePackageImage image = Load(PatternBytes(150));
            ReportTransferStep step = SendImageOverReports(m_handle, mode, m_package, image, 0);
            EXPECT_EQ(step, mode == REPORT_ANSWERS_FIXED ? row.fixedStep : row.tableStep);
            // Nothing is resent and nothing follows the failing step.
            std::vector<std::vector<BYTE>> data = m_device->ReceivedCommands(REPORT_CMD_DATA);
            EXPECT_LE(data.size(), 3u);
            if (step != REPORT_STEP_FINISH)
            {
                EXPECT_TRUE(m_device->ReceivedCommands(REPORT_CMD_FINISH).empty());
            }
        }
    }
}

TEST_F(ReportImageTransferTest, ImageOutsideThePackageSendsNothing)
{
    FirmwarePackageImage image = Load(PatternBytes(10));
    // Moving the offset by one pushes the image's last byte past the package's end, which is
    // caught before the start report is sent.
    image.offset += 1;
    EXPECT_EQ(SendImageOverReports(m_handle, REPORT_ANSWERS_FIXED, m_package, image, 0), REPORT_STEP_START);
    EXPECT_TRUE(m_device->Received().empty());
}

TEST_F(ReportImageTransferTest, RestartedDeviceIsReopenedAndChecked)
{
    m_device->OnReport(REPORT_CMD_CHECK,
                       [](SimulatedHidDevice&, const std::vector<BYTE>&, std::vector<BYTE>& data)
                       {
                           data[0] = 0xEE; // any value is accepted
                           return BYTE{0};
                       });
    FirmwarePackageImage image = Load(PatternBytes(20));
    ASSERT_EQ(SendImageOverReports(m_handle, REPORT_ANSWERS_FIXED, m_package, image, 0), REPORT_STEP_DONE);
    // The device restarts once it has answered the finish command.
    m_device->Unplug();
    m_device->Plug();
    CloseHandle(m_handle);
    DWORD start = GetTickCount();
    // The handle was closed, so AwaitReportRestart must reopen the device by product id into
    // m_handle; the timing shows it succeeds after the restart wait and before a single reopen
    // pause has passed.
    ASSERT_EQ(AwaitReportRestart(m_handle, REPORT_ANSWERS_FIXED, PRODUCT, 100), REPORT_STEP_DONE);
    ASSERT_NE(m_handle, nullptr);
    EXPECT_GE(GetTickCount() - start, REPORT_RESTART_WAIT_MS);
    EXPECT_LT(GetTickCount() - start, REPORT_RESTART_WAIT_MS + REPORT_REOPEN_PAUSE_MS);
    std::vector<std::vector<BYTE>> checks = m_device->ReceivedCommands(REPORT_CMD_CHECK);
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(checks[0][3], 0);

    // With the check refused, the reopen itself still succeeds but the run ends at the check step;
    // the handle reopened above is closed first.
    m_device->OnReport(REPORT_CMD_CHECK, Refuse);
    CloseHandle(m_handle);
    EXPECT_EQ(AwaitReportRestart(m_handle, REPORT_ANSWERS_TABLE, PRODUCT, 100), REPORT_STEP_CHECK);
}

TEST_F(ReportImageTransferTest, DeviceThatStaysAwayFailsTheReopenAfterEveryAttempt)
{
    FirmwarePackageImage image = Load(PatternBytes(20));
    ASSERT_EQ(SendImageOverReports(m_handle, REPORT_ANSWERS_TABLE, m_package, image, 0), REPORT_STEP_DONE);
    m_device->Unplug();
    CloseHandle(m_handle);
    DWORD start = GetTickCount();
    // The device never comes back: every attempt is spent before the reopen step fails, and
    // m_handle is left null.
    EXPECT_EQ(AwaitReportRestart(m_handle, REPORT_ANSWERS_TABLE, PRODUCT, 100), REPORT_STEP_REOPEN);
    EXPECT_EQ(m_handle, nullptr);
    EXPECT_EQ(GetTickCount() - start, 106000u);
}
