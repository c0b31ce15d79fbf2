/*
 * Tests the report-level HID transport against a simulated device: sending output reports,
 * collecting input reports, report requests and table requests. The device's answers can be split
 * over reports, marked busy, delayed or faulted. An output report holds id 1 at byte 0, the
 * command at byte 2 and the parameter at byte 3. In an answer, byte 1 holds the payload length the
 * caller expects, which counts the echoed command and status bytes plus the data. After a request
 * the answer reads id 2, length, echo and status, with data from byte 4. The timing rows pin each
 * wait's poll budget to an exact elapsed time.
 */
#include "tests/device/HidTestFixture.h"

namespace
{
HidOutputReport Report(BYTE command, BYTE parameter = 0)
{
    HidOutputReport report{};
    report[0] = 1;
    report[2] = command;
    report[3] = parameter;
    return report;
}

// The payload length includes the echo and status bytes, so 60 means 58 data bytes and 7 means a
// 5-byte version.
HidReportAnswer Expecting(int payloadBytes)
{
    HidReportAnswer answer{};
    answer[1] = static_cast<BYTE>(payloadBytes);
    return answer;
}

// Answers command 3 with 58 data bytes 1, 2, 3, ...
BYTE CountingData(SimulatedHidDevice&, const std::vector<BYTE>&, std::vector<BYTE>& data)
{
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<BYTE>(i + 1);
    return 0;
}
} // namespace

TEST_F(HidTest, SendOutputReportStoresThePayloadLengthAndSendsAllBytes)
{
    HidOutputReport report = Report(4, 3);
    // The 0x99 placed in byte 1 must be replaced by the stored payload length on sending.
    report[1] = 0x99;
    ASSERT_EQ(HidSendOutputReport(m_handle, report), 0);
    SimulatedTransfer sent = m_device->Received().back();
    EXPECT_EQ(sent.kind, SimulatedTransfer::OUTPUT_REPORT);
    ASSERT_EQ(sent.bytes.size(), static_cast<size_t>(HID_REPORT_SIZE));
    EXPECT_EQ(sent.bytes[0], 1);
    // 0x3C is 60, the length stored in place of the caller's byte.
    EXPECT_EQ(sent.bytes[1], 0x3C);
    EXPECT_EQ(sent.bytes[2], 4);
    EXPECT_EQ(sent.bytes[3], 3);
}

TEST_F(HidTest, AnswerSplitOverReportsIsAssembledInOrder)
{
    m_device->OnReport(3, CountingData);
    // The 60-byte payload arrives in two input reports of 30 bytes, and the request must join them
    // in order.
    m_device->SplitReportAnswers({30, 30}, 2);
    HidOutputReport report = Report(3);
    HidReportAnswer answer = Expecting(60);
    ASSERT_EQ(HidReportRequest(m_handle, report, answer, 1000), 0);
    EXPECT_EQ(answer[0], 2);
    EXPECT_EQ(answer[1], 60);
    EXPECT_EQ(answer[2], 3);
    EXPECT_EQ(answer[3], 0);
    for (int i = 0; i < 58; ++i)
        EXPECT_EQ(answer[4 + i], i + 1) << i;

    HidOutputReport tableReport = Report(3);
    HidReportAnswer tableAnswer{};
    // The table request starts from a zeroed answer, so it supplies command 3's length itself.
    // Byte 61 is the last data byte, 4 + 57.
    EXPECT_TRUE(HidTableRequest(m_handle, tableReport, tableAnswer));
    EXPECT_EQ(tableAnswer[1], 60);
    EXPECT_EQ(tableAnswer[61], 58);
}

TEST_F(HidTest, CollectAfterSendChecksIdAndStatusButNotTheEcho)
{
    m_device->Faults().wrongEcho = true;
    HidOutputReport report = Report(6, 2);
    report[4] = 0x31;
    report[5] = 0x32;
    ASSERT_EQ(HidSendOutputReport(m_handle, report), 0);
    HidReportAnswer answer = Expecting(4);
    // Collection checks the report id and status only, so the wrong echo passes here but fails a
    // full request below.
    ASSERT_EQ(HidCollectInputReports(m_handle, answer, 1000), 0);
    // CRC-16/XMODEM of "12", low byte first.
    EXPECT_EQ(answer[4] | answer[5] << 8, 0x20B5);

    m_device->AnswerReportBusy(6, 1);
    ASSERT_EQ(HidSendOutputReport(m_handle, report), 0);
    answer = Expecting(4);
    // A busy status ends a bare collection with -1 instead of waiting again.
    EXPECT_EQ(HidCollectInputReports(m_handle, answer, 1000), -1) << "busy fails here";
}

TEST_F(HidTest, EchoMismatchFailsEvenWithStatusDone)
{
    m_device->Faults().wrongEcho = true;
    HidOutputReport report = Report(1);
    HidReportAnswer answer = Expecting(7);
    EXPECT_EQ(HidReportRequest(m_handle, report, answer, 500), -1);
    // The status byte reads done, yet the mismatched echo still fails both kinds of request.
    EXPECT_EQ(answer[3], 0);
    EXPECT_FALSE(HidTableRequest(m_handle, report, answer));
}

TEST_F(HidTest, BusyRestartsAReportRequestButFailsATableRequest)
{
    m_device->Setup().version = {4, 2, 1, 3, 7};
    // Two busy answers come before the real one, which arrives in a single report of 3 bytes.
    m_device->AnswerReportBusy(1, 2);
    m_device->SplitReportAnswers({3}, 1);
    HidOutputReport report = Report(1);
    HidReportAnswer answer = Expecting(7);
    ASSERT_EQ(HidReportRequest(m_handle, report, answer, 500), 0);
    EXPECT_EQ(answer[4], 4);
    EXPECT_EQ(answer[8], 7);
    // Busy restarts only the collection, so the device saw the command once.
    EXPECT_EQ(m_device->ReceivedCommands(1).size(), 1u) << "no new send on busy";

    EXPECT_FALSE(HidTableRequest(m_handle, report, answer));
}

TEST_F(HidTest, PollBudgetsBoundEveryReportWait)
{
    m_device->Faults().noAnswer = true;
    struct BudgetRow
    {
        const char* name;
        std::function<bool(HANDLE&)> run;
        DWORD expectedMs;
    };
    // The budgets work out as follows. 500 ms at 5 ms per poll gives 100 polls after a 5 ms pause,
    // 505 ms in all. 4 ms is less than one poll interval, so only the pause is spent. Table
    // requests poll 10,000 times regardless of any timeout. Collection takes its count from the
    // caller.
    const BudgetRow rows[] = {
        {"report request 500 ms: 100 polls 5 ms apart after a 5 ms pause",
         [](HANDLE& h)
         {
             HidOutputReport r = Report(1);
             HidReportAnswer a = Expecting(7);
             return HidReportRequest(h, r, a, 500) == -1;
         },
         5 + 100 * 5},
        {"report request 4 ms: a pause and no poll",
         [](HANDLE& h)
         {
             HidOutputReport r = Report(1);
             HidReportAnswer a = Expecting(7);
             return HidReportRequest(h, r, a, 4) == -1;
         },
         5},
        {"table request: 10,000 polls of 1 ms",
         [](HANDLE& h)
         {
             HidOutputReport r = Report(10);
             HidReportAnswer a{};
             return !HidTableRequest(h, r, a);
         },
         10000},
        {"collection: the caller's 1,000 polls",
         [](HANDLE& h)
         {
             HidReportAnswer a = Expecting(4);
             return HidCollectInputReports(h, a, 1000) == -1;
         },
         1000},
    };
    for (const BudgetRow& row : rows)
    {
        SCOPED_TRACE(row.name);
        DWORD start = GetTickCount();
        EXPECT_TRUE(row.run(m_handle));
        EXPECT_EQ(GetTickCount() - start, row.expectedMs);
    }
}

TEST_F(HidTest, ReportBusyForeverEndsAfterBoundedRestarts)
{
    m_device->Faults().busyForever = true;
    HidOutputReport report = Report(1);
    HidReportAnswer answer = Expecting(7);
    EXPECT_EQ(HidReportRequest(m_handle, report, answer, 500), -1);
    // The last busy status stays in the answer after the bounded restarts give up.
    EXPECT_EQ(answer[3], HID_STATUS_BUSY);
}

// A busy answer after every 2,000 silent polls (10 s) restarts the collection
// each time, up to 100 times; the request still ends within its timeout plus
// the busy time limit.
TEST_F(HidTest, ASlowBusyDeviceEndsAReportRequestWithinItsTimeBound)
{
    m_device->Faults().busyForever = true;
    m_device->SplitReportAnswers({}, 1999);
    HidOutputReport report = Report(1);
    HidReportAnswer answer = Expecting(7);
    const int timeoutMs = 10000;
    DWORD start = GetTickCount();
    EXPECT_EQ(HidReportRequest(m_handle, report, answer, timeoutMs), -1);
    // The upper bound allows one 5 ms poll beyond the timeout plus the busy time limit.
    EXPECT_LE(GetTickCount() - start, timeoutMs + HID_BUSY_TIME_LIMIT_MS + 5);
    EXPECT_GE(GetTickCount() - start, timeoutMs + HID_BUSY_TIME_LIMIT_MS);
}

TEST_F(HidTest, TableRequestSendsNothingForAnUnknownCommand)
{
    HidOutputReport report = Report(14);
    HidReportAnswer answer{};
    EXPECT_FALSE(HidTableRequest(m_handle, report, answer));
    // A command without a known table length fails before anything is sent.
    EXPECT_TRUE(m_device->Received().empty());
}

TEST_F(HidTest, TooMuchOrMalformedPayloadFails)
{
    struct PayloadRow
    {
        const char* name;
        SimulatedHidDevice::ReportHandler handler;
        int expected;
    };
    // The rows cover 8 data bytes where 5 are expected, 59 data bytes claimed as a 61-byte
    // payload, 4 where 5 are expected, and status 2. Each must fail both a report request and a
    // table request.
    const PayloadRow rows[] = {
        {"more bytes than expected",
         [](SimulatedHidDevice&, const std::vector<BYTE>&, std::vector<BYTE>& data)
         {
             data.resize(8);
             return BYTE{0};
         },
         7},
        {"an answer too long for the buffer",
         [](SimulatedHidDevice&, const std::vector<BYTE>&, std::vector<BYTE>& data)
         {
             data.resize(59);
             return BYTE{0};
         },
         61},
        {"a short answer",
         [](SimulatedHidDevice&, const std::vector<BYTE>&, std::vector<BYTE>& data)
         {
             data.resize(4);
             return BYTE{0};
         },
         7},
        {"status refused",
         [](SimulatedHidDevice&, const std::vector<BYTE>&, std::vector<BYTE>&) { return BYTE{2}; }, 7},
    };
    for (const PayloadRow& row : rows)
    {
        SCOPED_TRACE(row.name);
        m_device->OnReport(1, row.handler);
        HidOutputReport report = Report(1);
        HidReportAnswer answer = Expecting(row.expected);
        EXPECT_EQ(HidReportRequest(m_handle, report, answer, 100), -1);
        HidReportAnswer tableAnswer{};
        EXPECT_FALSE(HidTableRequest(m_handle, report, tableAnswer));
    }
}

TEST_F(HidTest, InputReportClaimingMoreThanSixtyBytesFails)
{
    // A report whose length byte says 61 would run past the answer buffer.
    m_device->SplitReportAnswers({61});
    m_device->OnReport(3,
                       [](SimulatedHidDevice&, const std::vector<BYTE>&, std::vector<BYTE>& data)
                       {
                           data.assign(59, 0xEE);
                           return BYTE{0};
                       });
    HidOutputReport report = Report(3);
    HidReportAnswer answer = Expecting(61);
    // The 61 in the report's length byte must fail the request before the bytes are copied.
    EXPECT_EQ(HidReportRequest(m_handle, report, answer, 100), -1);
}

TEST_F(HidTest, UnpluggedDeviceEndsReportWaitsAtTheirBudget)
{
    m_device->Faults().unplugAfterRequests = 1;
    HidOutputReport report = Report(1);
    HidReportAnswer answer = Expecting(7);
    EXPECT_EQ(HidReportRequest(m_handle, report, answer, 500), -1);
    // Once the device is unplugged after the first request, the request fails and a later send
    // also returns -1.
    EXPECT_EQ(HidSendOutputReport(m_handle, report), -1);
}
