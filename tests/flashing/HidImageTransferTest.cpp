/*
 * Drives the command-based image transfer against simulated HID devices. Each transfer test loads
 * a package built for the first product, takes an image from it and sends it with
 * SendImageOverCommands over one of two handles, chosen by the image's type. Other tests poll
 * readiness or send activation on a single handle. The simulated device records every write and
 * can refuse, stay silent or unplug, and the fake clock makes timings exact, so elapsed times are
 * checked to the millisecond. A result names the step that failed, or HID_STEP_DONE.
 */
#include "flashing/HidImageTransfer.h"
#include "device/HidTransport.h"
#include "platform/usb/HidHandle.h"
#include "tests/flashing/FirmwarePackageBuilder.h"
#include "tests/support/FakeClock.h"
#include "tests/support/SimulatedHeadset.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace
{
constexpr WORD FIRST_PRODUCT = 0x3142;
constexpr WORD SECOND_PRODUCT = 0x3143;
// The status Refuse answers with; the transfer treats it as a refusal at whichever step it hits.
constexpr BYTE STATUS_REFUSED = 2;

class HidImageTransferTest : public ::testing::Test
{
protected:
    // Two devices under separate product ids stand for the transfer's first and second handle;
    // both stay open for the whole test and are closed in TearDown.
    void SetUp() override
    {
        SimulatedDeviceSetup setup;
        setup.productId = FIRST_PRODUCT;
        m_first = &m_headset.AddDevice(setup);
        setup.productId = SECOND_PRODUCT;
        m_second = &m_headset.AddDevice(setup);
        m_firstHandle = OpenHidDevice(FIRST_PRODUCT);
        m_secondHandle = OpenHidDevice(SECOND_PRODUCT);
        ASSERT_NE(m_firstHandle, nullptr);
        ASSERT_NE(m_secondHandle, nullptr);
    }
    void TearDown() override
    {
        CloseHandle(m_firstHandle);
        CloseHandle(m_secondHandle);
    }

    // A further device under a product id of its own, opened into handle.
    SimulatedHidDevice& AddDevice(HANDLE& handle)
    {
        SimulatedDeviceSetup setup;
        // Product ids count up from 0x5000, so each call opens a device no earlier handle points
        // at, and rows of a table test never see each other's transfers.
        setup.productId = m_nextProduct++;
        SimulatedHidDevice& device = m_headset.AddDevice(setup);
        handle = OpenHidDevice(setup.productId);
        EXPECT_NE(handle, nullptr);
        return device;
    }

    // The package holding the images, read back from a file.
    void Load(const std::vector<PackageImageSpec>& images)
    {
        m_images = images;
        // The package is built for FIRST_PRODUCT and must verify against it with table B before
        // any image is taken; m_images keeps the specs so tests can compare the sent bytes with
        // the source data.
        m_folder.WriteFile("package.img", BuildPackage(FIRST_PRODUCT, images));
        ASSERT_TRUE(
            VerifyFirmwarePackage(m_package, m_folder.File("package.img"), FIRST_PRODUCT, PACKAGE_TABLE_B));
    }
    FirmwarePackageImage Image(int index)
    {
        FirmwarePackageImage image;
        EXPECT_TRUE(m_package.GetImage(index, PACKAGE_TABLE_B, image));
        return image;
    }
    HidTransferStep Send(int index, BOOL& firstUsed)
    {
        // Sends through the fixture's two handles; which one receives depends on the image's type.
        return SendImageOverCommands(m_firstHandle, m_secondHandle, m_package, Image(index), firstUsed);
    }

    // GetTickCount follows this clock's sleeps, which is why elapsed times below are checked
    // exactly.
    FakeClock m_clock;
    SimulatedHeadset m_headset;
    TempFolder m_folder;
    SimulatedHidDevice* m_first = nullptr;
    SimulatedHidDevice* m_second = nullptr;
    HANDLE m_firstHandle = nullptr;
    HANDLE m_secondHandle = nullptr;
    FirmwarePackage m_package;
    std::vector<PackageImageSpec> m_images;
    WORD m_nextProduct = 0x5000;
};

BYTE Refuse(SimulatedHidDevice&, const std::vector<BYTE>&, std::vector<BYTE>&)
{
    return STATUS_REFUSED;
}
} // namespace

TEST_F(HidImageTransferTest, ImageGoesInBlocksOfAtMost1019Bytes)
{
    struct Row
    {
        size_t length;
        std::vector<size_t> blocks;
    };
    // 1019 bytes fill one block exactly, 1020 spill one byte into a second, 2500 give 1019 + 1019
    // + 462, and an empty image sends only the start and the end.
    const Row rows[] = {{0, {}}, {1019, {1019}}, {1020, {1019, 1}}, {2500, {1019, 1019, 462}}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.length);
        HANDLE handle = nullptr;
        SimulatedHidDevice& device = AddDevice(handle);
        Load({{0, 0x1A7, PatternBytes(row.length)}});
        BOOL firstUsed = FALSE;
        ASSERT_EQ(SendImageOverCommands(handle, m_secondHandle, m_package, Image(0), firstUsed),
                  HID_STEP_DONE);
        EXPECT_TRUE(firstUsed);
        CloseHandle(handle);

        std::vector<SimulatedTransfer> sent = device.Received();
        // Start, one write per block, then end; every transfer is a WRITE of the full request size
        // with 1 in its first byte.
        ASSERT_EQ(sent.size(), row.blocks.size() + 2);
        for (const SimulatedTransfer& transfer : sent)
        {
            EXPECT_EQ(transfer.kind, SimulatedTransfer::WRITE);
            ASSERT_EQ(transfer.bytes.size(), static_cast<size_t>(HID_COMMAND_REQUEST_SIZE));
            EXPECT_EQ(transfer.bytes[0], 1);
        }
        EXPECT_EQ(sent.front().bytes[1], HID_CMD_START);
        EXPECT_EQ(sent.front().bytes[2], 0xA7); // the target's low byte
        EXPECT_EQ(sent.back().bytes[1], HID_CMD_END);
        size_t position = 0;
        for (size_t i = 0; i < row.blocks.size(); ++i)
        {
            const std::vector<BYTE>& block = sent[i + 1].bytes;
            EXPECT_EQ(block[1], HID_CMD_DATA);
            // Each block carries its length in bytes 2 and 3, high byte first, and its data from
            // byte 4, carrying on where the previous block stopped.
            EXPECT_EQ(block[2] << 8 | block[3], static_cast<int>(row.blocks[i]));
            EXPECT_TRUE(std::equal(block.begin() + 4, block.begin() + 4 + row.blocks[i],
                                   m_images[0].data.begin() + position));
            position += row.blocks[i];
        }
        EXPECT_EQ(position, row.length);
        // Type 0 goes to the first handle only.
        EXPECT_TRUE(m_second->Received().empty());
    }
}

TEST_F(HidImageTransferTest, BlockLengthsAreBigEndian)
{
    Load({{0, 0, PatternBytes(2500)}});
    BOOL firstUsed = FALSE;
    ASSERT_EQ(Send(0, firstUsed), HID_STEP_DONE);
    std::vector<std::vector<BYTE>> blocks = m_first->ReceivedCommands(HID_CMD_DATA);
    ASSERT_EQ(blocks.size(), 3u);
    // 1019 is 0x03FB and the last block's 462 is 0x01CE, so the high byte comes first.
    EXPECT_EQ(blocks[0][2], 0x03);
    EXPECT_EQ(blocks[0][3], 0xFB);
    EXPECT_EQ(blocks[2][2], 0x01);
    EXPECT_EQ(blocks[2][3], 0xCE);
}

TEST_F(HidImageTransferTest, InterfaceByImageType)
{
    // Spec fields are type, target and data. Type 1 goes to the second handle, type 2 to the first
    // without setting firstUsed, and only type 0 sets it.
    Load({{1, 3, PatternBytes(10)}, {2, 4, PatternBytes(20)}, {0, 5, PatternBytes(30)}});
    BOOL firstUsed = FALSE;
    ASSERT_EQ(Send(0, firstUsed), HID_STEP_DONE);
    EXPECT_FALSE(firstUsed);
    EXPECT_EQ(m_second->ReceivedCommands(HID_CMD_DATA).size(), 1u);
    EXPECT_TRUE(m_first->Received().empty());

    ASSERT_EQ(Send(1, firstUsed), HID_STEP_DONE);
    EXPECT_FALSE(firstUsed);
    EXPECT_EQ(m_first->ReceivedCommands(HID_CMD_DATA).size(), 1u);

    ASSERT_EQ(Send(2, firstUsed), HID_STEP_DONE);
    EXPECT_TRUE(firstUsed);
    EXPECT_EQ(m_first->ReceivedCommands(HID_CMD_DATA).size(), 2u);
    EXPECT_EQ(m_second->ReceivedCommands(HID_CMD_DATA).size(), 1u);
}

TEST_F(HidImageTransferTest, FaultsEndWithTheirStep)
{
    struct Row
    {
        const char* name;
        std::function<void(SimulatedHidDevice&)> fault;
        HidTransferStep step;
        const char* tag;
    };
    // 3000 bytes make three blocks, 1019 + 1019 + 962. Each fault maps to the step it stops at and
    // that step's tag; the start step's tag is empty and all three block faults share one. With
    // unplugAfterRequests at 3 the start and the first block pass, and the second block finds the
    // device gone.
    const Row rows[] = {
        {"no answer to the start", [](SimulatedHidDevice& d) { d.Faults().noAnswer = true; }, HID_STEP_START,
         ""},
        {"start refused", [](SimulatedHidDevice& d) { d.OnCommand(HID_CMD_START, Refuse); }, HID_STEP_START,
         ""},
        {"unplugged before the second block's answer",
         [](SimulatedHidDevice& d) { d.Faults().unplugAfterRequests = 3; }, HID_STEP_BLOCK_ANSWER, "[9][1]"},
        {"unplugged while the first block is answered",
         [](SimulatedHidDevice& d) { d.AfterCommand(HID_CMD_DATA, [&d] { d.Unplug(); }); },
         HID_STEP_BLOCK_ANSWER, "[9][1]"},
        {"block refused", [](SimulatedHidDevice& d) { d.OnCommand(HID_CMD_DATA, Refuse); },
         HID_STEP_BLOCK_ANSWER, "[9][1]"},
        {"end refused", [](SimulatedHidDevice& d) { d.OnCommand(HID_CMD_END, Refuse); }, HID_STEP_END,
         "[9][2]"},
    };
    for (const Row& r : rows)
    {
        SCOPED_TRACE(r.name);
        HANDLE handle = nullptr;
        SimulatedHidDevice& device = AddDevice(handle);
        r.fault(device);
        Load({{0, 0, PatternBytes(3000)}});
        BOOL firstUsed = FALSE;
        HidTransferStep step = SendImageOverCommands(handle, m_secondHandle, m_package, Image(0), firstUsed);
        EXPECT_EQ(step, r.step);
        EXPECT_STREQ(GetHidTransferStepTag(step), r.tag);
        // The transfer stops at the failing step.
        if (step != HID_STEP_END)
        {
            EXPECT_TRUE(device.ReceivedCommands(HID_CMD_END).empty());
        }
        CloseHandle(handle);
    }
}

TEST_F(HidImageTransferTest, ImageOutsideThePackageSendsNothing)
{
    Load({{0, 0, PatternBytes(100)}});
    FirmwarePackageImage image = Image(0);
    // One byte past the 100 the package holds: the range is checked before the start command, so
    // the device receives nothing and the result is the start step.
    image.length = 101;
    BOOL firstUsed = FALSE;
    EXPECT_EQ(SendImageOverCommands(m_firstHandle, m_secondHandle, m_package, image, firstUsed),
              HID_STEP_START);
    EXPECT_TRUE(m_first->Received().empty());
}

TEST_F(HidImageTransferTest, ReadyPollWaitsHalfASecondBetweenNotReadyAnswers)
{
    int polls = 0;
    m_first->OnCommand(HID_CMD_POLL_READY,
                       [&polls](SimulatedHidDevice&, const std::vector<BYTE>&, std::vector<BYTE>& answer)
                       {
                           // Not ready for the first three polls, ready on the fourth.
                           answer[3] = ++polls > 3 ? 1 : 0;
                           return BYTE{0};
                       });
    DWORD start = GetTickCount();
    EXPECT_EQ(AwaitDeviceReady(m_firstHandle), HID_STEP_DONE);
    EXPECT_EQ(polls, 4);
    // Three 500 ms pauses between four polls; no pause follows the ready answer.
    EXPECT_EQ(GetTickCount() - start, 1500u);
    std::vector<std::vector<BYTE>> sent = m_first->ReceivedCommands(HID_CMD_POLL_READY);
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0][0], 1);
}

TEST_F(HidImageTransferTest, ReadyPollGivesUpOnAGoneOrStuckDevice)
{
    m_first->Unplug();
    EXPECT_EQ(AwaitDeviceReady(m_firstHandle), HID_STEP_READY_POLL);
    EXPECT_STREQ(GetHidTransferStepTag(HID_STEP_READY_POLL), "[9][7]");

    m_second->OnCommand(HID_CMD_POLL_READY,
                        [](SimulatedHidDevice&, const std::vector<BYTE>&, std::vector<BYTE>& answer)
                        {
                            answer[3] = 0;
                            return BYTE{0};
                        });
    // A device that always answers not ready gets exactly HID_READY_POLL_LIMIT polls before the
    // wait gives up.
    EXPECT_EQ(AwaitDeviceReady(m_secondHandle), HID_STEP_READY_POLL);
    EXPECT_EQ(m_second->ReceivedCommands(HID_CMD_POLL_READY).size(),
              static_cast<size_t>(HID_READY_POLL_LIMIT));
}

// One not-ready answer after every 29 polls without an answer resets the
// failure count each time; the wait still ends at its time limit.
TEST_F(HidImageTransferTest, ReadyPollEndsAtItsTimeLimitWhateverTheAnswers)
{
    int requests = 0;
    m_first->OnCommand(HID_CMD_POLL_READY,
                       [](SimulatedHidDevice&, const std::vector<BYTE>&, std::vector<BYTE>& answer)
                       {
                           answer[3] = 0;
                           return BYTE{0};
                       });
    m_first->Faults().noAnswer = true;
    // After each poll the fault is set for the next one: after request 29 (and 59, 89, ...)
    // noAnswer goes false, so requests 30, 60, ... are answered not ready and all others stay
    // silent.
    m_first->AfterCommand(HID_CMD_POLL_READY,
                          [this, &requests] { m_first->Faults().noAnswer = ++requests % 30 != 29; });
    DWORD start = GetTickCount();
    EXPECT_EQ(AwaitDeviceReady(m_firstHandle), HID_STEP_READY_POLL);
    DWORD elapsed = GetTickCount() - start;
    EXPECT_GE(elapsed, HID_READY_TIME_LIMIT_MS);
    // The last poll started before the limit and took at most one answer timeout and its pause.
    EXPECT_LE(elapsed, HID_READY_TIME_LIMIT_MS + HID_ANSWER_TIMEOUT_MS + HID_READY_RETRY_PAUSE_MS);
    // More requests than the failure limit shows the silent polls alone did not end the wait.
    EXPECT_GT(requests, HID_READY_FAILURE_LIMIT) << "answers came between the silent polls";
}

TEST_F(HidImageTransferTest, Activation)
{
    EXPECT_EQ(ActivateImages(m_firstHandle), HID_STEP_DONE);
    std::vector<std::vector<BYTE>> sent = m_first->ReceivedCommands(HID_CMD_ACTIVATE);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0][0], 1);
    EXPECT_EQ(sent[0][2], 0);

    m_first->OnCommand(HID_CMD_ACTIVATE, Refuse);
    EXPECT_EQ(ActivateImages(m_firstHandle), HID_STEP_ACTIVATE);
    EXPECT_STREQ(GetHidTransferStepTag(HID_STEP_ACTIVATE), "[9][3]");
}
