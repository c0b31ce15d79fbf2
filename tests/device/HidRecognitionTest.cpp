/*
 * Tests RecognizeOverHid, which runs the HID identity stage, optionally writes a handed settings
 * record, then reads the settings and speed-dial numbers into a ConnectedDevice. It reports
 * through the result code and the written flag. The fixture moves the opened handle into
 * m_connected, so the recognition holds it. A failing device must leave the handle cleared, and
 * the record, status word and variants as they were. Expected sub-pages come from
 * GetSettingSubPages for the product and the firmware read.
 */
#include "device/HidRecognition.h"
#include "device/RecognitionResult.h"
#include "model/ConnectedDevice.h"
#include "model/ProductTables.h"
#include "tests/device/HidRoadFixture.h"

class HidRecognitionTest : public HidRoadTest
{
protected:
    void SetUp() override
    {
        HidRoadTest::SetUp();
        m_connected.m_productId = PRODUCT;
        m_connected.m_hidHandle = m_handle;
        // Clearing m_handle keeps the base TearDown from closing a handle the connected device now
        // holds. The TearDown below closes it only if recognition kept it open.
        m_handle = nullptr; // the connected device owns it now
        m_connected.m_deviceSettings = MarkedRecord();
    }
    void TearDown() override
    {
        if (m_connected.m_hidHandle)
            CloseHandle(m_connected.m_hidHandle);
        HidRoadTest::TearDown();
    }

    int Recognize(const DeviceSettings* settingsToWrite = nullptr)
    {
        // The result starts as nothing found. The failure test starts at recognised instead, to
        // see the value overwritten.
        int result = RECOGNITION_NOTHING_FOUND;
        RecognizeOverHid(m_connected, settingsToWrite, result, &m_settingsWritten);
        return result;
    }

    ConnectedDevice m_connected;
    // -1 marks the flag as unset before the call writes it.
    BOOL m_settingsWritten = -1;
};

TEST_F(HidRecognitionTest, RecognisesAndFillsTheMainWindow)
{
    HANDLE opened = m_connected.m_hidHandle;
    EXPECT_EQ(Recognize(), RECOGNITION_RECOGNIZED);
    EXPECT_TRUE(m_connected.m_deviceRecognized);
    EXPECT_EQ(m_connected.m_deviceStatusWord, PRODUCT);
    EXPECT_EQ(m_connected.m_deviceVariantA, 3);
    EXPECT_EQ(m_connected.m_deviceVariantB, 5);
    // On success the recognition keeps the handle it was given rather than reopening.
    EXPECT_EQ(m_connected.m_hidHandle, opened);
    const DeviceSettings& record = m_connected.m_deviceSettings;
    EXPECT_EQ(record.m_productId, PRODUCT);
    EXPECT_EQ(record.m_modelName, "ABCD");
    EXPECT_EQ(record.m_firmwareVersion.m_major, 2);
    EXPECT_EQ(record.m_buildNumber, "001A7D[123456] _ 001A7D[ABCDEF]");
    EXPECT_EQ(record.m_settings[0], 0x1111);
    EXPECT_EQ(record.m_settings[43], 10110);
    EXPECT_EQ(record.m_speedDialNumbers[0], "123");
    // Not read on this road: kept.
    EXPECT_EQ(record.m_settings[26], 726);

    int count = 0, kinds[MAX_SETTING_SUBPAGES] = {}, index = 0;
    // 2 and 1 are the firmware major and minor the version read gives, and only the first three
    // kinds are compared.
    GetSettingSubPages(PRODUCT, 2, 1, &count, kinds, &index, 3);
    EXPECT_EQ(m_connected.m_subPageCount, count);
    EXPECT_EQ((std::vector<int>(m_connected.m_subPageKinds, m_connected.m_subPageKinds + 3)),
              (std::vector<int>(kinds, kinds + 3)));
    // Without a record to write, nothing is written.
    EXPECT_TRUE(m_device->ReceivedCommands(4).empty());
}

TEST_F(HidRecognitionTest, StatusWordIsTheProductId)
{
    m_device->SetProductId(0x3143);
    m_connected.m_productId = 0x3143;
    EXPECT_EQ(Recognize(), RECOGNITION_RECOGNIZED);
    EXPECT_EQ(m_connected.m_deviceStatusWord, 0x3143);
    EXPECT_EQ(m_connected.m_deviceSettings.m_productId, 0x3143);
}

TEST_F(HidRecognitionTest, HandedRecordIsWrittenAfterTheVersionAndBeforeTheSettingsAreRead)
{
    DeviceSettings archived;
    archived.m_settings[0] = 0x0A0B;
    archived.m_settings[1] = 0x0C0D;
    archived.m_settings[2] = 0x0E0F;
    archived.m_settings[3] = 0x1011;
    EXPECT_EQ(Recognize(&archived), RECOGNITION_RECOGNIZED);
    // The reads after the write return the archived words, showing they come from the device after
    // the write.
    EXPECT_EQ(m_connected.m_deviceSettings.m_settings[0], 0x0A0B);
    EXPECT_EQ(m_connected.m_deviceSettings.m_settings[3], 0x1011);
    EXPECT_TRUE(m_settingsWritten);

    std::vector<BYTE> order;
    for (const SimulatedTransfer& transfer : m_device->Received())
        order.push_back(transfer.bytes[1]);
    // The order is name, version, 0x50, the write (4), the address (2), then six command-3 reads.
    // The write comes after the identity stage and before any settings read.
    EXPECT_EQ(order, (std::vector<BYTE>{3, 1, 0x50, 4, 2, 3, 3, 3, 3, 3, 3}));
}

TEST_F(HidRecognitionTest, RefusedWriteIsReadBackAndRecognised)
{
    Refuse(*m_device, 4);
    DeviceSettings archived;
    archived.m_settings[0] = 0x0A0B;
    EXPECT_EQ(Recognize(&archived), RECOGNITION_RECOGNIZED);
    // With the write refused, the device's own word comes back and recognition still succeeds.
    EXPECT_EQ(m_connected.m_deviceSettings.m_settings[0], 0x1111);
    EXPECT_TRUE(m_connected.m_deviceRecognized);
    EXPECT_FALSE(m_settingsWritten) << "the caller learns that the record did not go back";
}

TEST_F(HidRecognitionTest, DeviceThatStopsAnsweringIsNotRecognised)
{
    struct FaultRow
    {
        const char* name;
        int unplugAfterRequests;
        int shortAnswerBytes;
    };
    // Unplugging after 1, 4 or 10 requests cuts the sequence at the name, the address or the last
    // speed-dial read. The last row instead trims every answer to 4 bytes.
    const FaultRow rows[] = {
        {"gone at the name read", 1, 0},
        {"gone at the address read", 4, 0},
        {"gone at the last speed-dial read", 10, 0},
        {"short answers", -1, 4},
    };
    for (const FaultRow& row : rows)
    {
        SCOPED_TRACE(row.name);
        SimulatedHidDevice& device = m_headset.AddDevice(HeadsetSetup());
        m_device->Unplug();
        m_companion->Unplug();
        SimulatedHidDevice* companion = m_companion;
        // The companion appears after 0x50 as in the fixture, so only the row's fault can end the
        // recognition.
        device.AfterCommand(0x50, [companion] { companion->Plug(); });
        device.Faults().unplugAfterRequests = row.unplugAfterRequests;
        device.Faults().shortAnswerBytes = row.shortAnswerBytes;
        ConnectedDevice connected;
        connected.m_productId = PRODUCT;
        connected.m_hidHandle = OpenHidDevice(PRODUCT);
        ASSERT_NE(connected.m_hidHandle, nullptr);
        connected.m_deviceSettings = MarkedRecord();
        connected.m_deviceVariantA = 9;
        connected.m_deviceStatusWord = 0x1234;
        int result = RECOGNITION_RECOGNIZED;
        RecognizeOverHid(connected, nullptr, result);
        EXPECT_EQ(result, RECOGNITION_NOTHING_FOUND);
        EXPECT_FALSE(connected.m_deviceRecognized);
        EXPECT_EQ(connected.m_deviceStatusWord, 0x1234);
        EXPECT_EQ(connected.m_deviceVariantA, 9);
        // Failure clears the handle, so the test neither sees nor closes it.
        EXPECT_EQ(connected.m_hidHandle, nullptr);
        ExpectSameRecord(MarkedRecord(), connected.m_deviceSettings);
        device.Unplug();
    }
}
