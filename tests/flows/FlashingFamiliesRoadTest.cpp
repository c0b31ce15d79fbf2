// Firmware updates of the families that do not flash over plain HID
// transfers, from the FIRMWARE UPDATE page of the real main window: the list
// and the file from the local web server, the offer taken, the download,
// ACTION, the family's worker against the simulated devices, the progress bar
// and the press-and-hold notices on the page's timers, the device back, the
// success text and the recognition that follows.
#include "tests/flows/FlashingFamiliesRoadFixture.h"

#include "flashing/DfuDeviceLoop.h"
#include "flashing/FlashLoaderCommandLine.h"
#include "flashing/SettingsArchive.h"
#include "flashing/WorkerSerialController.h"
#include "platform/core/CSingleLock.h"
#include "platform/core/DiskSync.h"
#include "platform/core/RemovableDrives.h"
#include "platform/dfu/DfuFile.h"
#include "platform/serial/FtdiDevice.h"
#include "platform/usb/HidHandle.h"
#include "tests/flashing/FirmwarePackageBuilder.h"
#include "tests/support/ChipPlayback.h"
#include "tests/support/SimulatedCamera.h"
#include "tests/support/SimulatedStm32BootLoader.h"
#include "tests/support/SingleInterfaceHeadset.h"
#include "tests/support/UiDriver.h"
#include "tests/support/host/HostDeviceEdit.h"
#include "text/StatusTexts.h"
#include "text/TextFunctions.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr BYTE CMD_MODULE_UP = 0x50;
constexpr BYTE CMD_VERSION = 1;
constexpr BYTE CMD_DATA = 6;
constexpr BYTE CMD_LAST_DATA = 14;
constexpr BYTE CMD_ACTIVATE = 8;
constexpr BYTE CMD_POLL_READY = 13;
constexpr BYTE CMD_LANGUAGE_CODE = 89;
constexpr WORD MODULE = 0x3120;

// The bytes of every data request the device took, in order (length at bytes
// 2-3, data from 4), the image's last block included where it has its own command.
std::vector<BYTE> DataBytes(const SimulatedHidDevice& device)
{
    std::vector<BYTE> bytes;
    for (const SimulatedTransfer& transfer : device.Received())
    {
        const std::vector<BYTE>& request = transfer.bytes;
        if (transfer.kind != SimulatedTransfer::WRITE ||
            (request[1] != CMD_DATA && request[1] != CMD_LAST_DATA))
            continue;
        size_t length = static_cast<size_t>(request[2]) << 8 | request[3];
        bytes.insert(bytes.end(), request.begin() + 4, request.begin() + 4 + static_cast<long>(length));
    }
    return bytes;
}

std::vector<BYTE> Join(const std::vector<BYTE>& first, const std::vector<BYTE>& second)
{
    std::vector<BYTE> joined = first;
    joined.insert(joined.end(), second.begin(), second.end());
    return joined;
}

// The percent of the "ticks" progress rule after each of count ticks: b and c
// of the product's phase table, the bar's upper limit.
std::vector<int> TicksRule(int count, int b, int c, int limit)
{
    std::vector<int> percents;
    for (int ticks = 1; ticks <= count; ++ticks)
        percents.push_back(std::min(ticks * 100 / (b + c) + 2, limit));
    return percents;
}

// The device answers command with byte 3 set to value ("ready", "finished"
// or "this interface").
void AnswerFlag(SimulatedHidDevice& device, BYTE command, BYTE value)
{
    device.OnCommand(command,
                     [value](SimulatedHidDevice&, const std::vector<BYTE>&, std::vector<BYTE>& answer)
                     {
                         answer[3] = value;
                         return BYTE{0};
                     });
}

// The device answers command with byte 3 set to 0 once ("not yet"), then 1.
void AnswerNotYetOnce(SimulatedHidDevice& device, BYTE command)
{
    auto polls = std::make_shared<int>(0);
    device.OnCommand(command,
                     [polls](SimulatedHidDevice&, const std::vector<BYTE>&, std::vector<BYTE>& answer)
                     {
                         answer[3] = (*polls)++ == 0 ? 0 : 1;
                         return BYTE{0};
                     });
}

// A folder where the archive's part file would go: the archive cannot be written.
void BlockSettingsArchive(WORD productId)
{
    CString archive;
    ASSERT_TRUE(GetSettingsArchivePath(productId, archive));
    std::filesystem::create_directories((archive + ".part").str());
}

// The serial-controller worker leaves its interfaces open for the next run.
void CloseSerialControllerHandles()
{
    for (HANDLE& handle : g_serialControllerHidHandles)
    {
        if (handle)
            CloseHandle(handle);
        handle = nullptr;
    }
    g_serialControllerLoaderInterface = 0;
}

class FlashingFamiliesRoadTest : public FlashingFamiliesRoadFixture
{
protected:
    SimulatedHidDevice& AddDevice(WORD productId)
    {
        SimulatedDeviceSetup setup;
        setup.productId = productId;
        return m_headset.AddDevice(setup);
    }
    // A device that is not on USB until the headset has taken command.
    SimulatedHidDevice& AddShownAfter(SimulatedHidDevice& headset, BYTE command,
                                      const SimulatedDeviceSetup& setup)
    {
        SimulatedHidDevice& shown = m_headset.AddDevice(setup);
        shown.Unplug();
        headset.AfterCommand(command, [&shown] { shown.Plug(); });
        return shown;
    }
    SimulatedHidDevice& AddShownAfter(SimulatedHidDevice& headset, BYTE command, WORD productId)
    {
        SimulatedDeviceSetup setup;
        setup.productId = productId;
        return AddShownAfter(headset, command, setup);
    }
    // The module 0x3120 at version, brought up by the headset's command 0x50.
    SimulatedHidDevice& AddModule(SimulatedHidDevice& headset, std::array<BYTE, 8> version)
    {
        SimulatedDeviceSetup setup;
        setup.productId = MODULE;
        setup.version = version;
        return AddShownAfter(headset, CMD_MODULE_UP, setup);
    }

    // The worker sleeps in the hold while it flashes: the bar's percents after
    // as many ticks as expected has.
    void ExpectHeldWhileFlashing(DWORD held, const std::vector<int>& expected)
    {
        ASSERT_TRUE(m_clock.WaitUntilHeld(held)) << StatusLine();
        EXPECT_EQ(Job().m_state, JOB_FLASHING);
        EXPECT_EQ(ProgressTicks(static_cast<int>(expected.size())), expected);
    }
    // The held sleep released: the worker hands over to the wait for the
    // device, and the page runs the update to its end.
    void ReleaseAndRunToEnd(DWORD held)
    {
        m_clock.Release(held);
        ASSERT_TRUE(WaitForWorkerEnd());
        ASSERT_FALSE(Job().m_done) << StatusLine();
        RunToEnd();
    }
    // A successful update, after which the device is recognised again on page 3.
    void ExpectUpdatedAndRecognizedAgain()
    {
        EXPECT_EQ(StatusLine(), "Firmware updated successfully");
        EXPECT_FALSE(m_main.IsBusy());
        EXPECT_EQ(m_main.m_recordedReturnPages, std::vector<int>{PAGE_FIRMWARE_UPDATE});
    }
    void WaitForJobState(int state)
    {
        for (int i = 0; i < 30000 && Job().m_state != state; ++i)
            Pause(1);
    }
};
} // namespace

// The single-interface headset 0x3142 of the voice-prompt family, which this
// build's recognition identifies: WELCOME, recognition, the offer, the
// module stage over 0x3120, the main images, the settle, the language code
// of the file's name, the device back and its new version in the header.
TEST_F(FlashingFamiliesRoadTest, VoicePromptHeadsetFromWelcomeToItsNewVersion)
{
    SimulatedHidDevice& headset = m_headset.AddDevice(SingleInterfaceHeadsetSetup({1, 2, 0, 5, 9, 1, 0, 0}));
    SimulatedHidDevice& module = AddModule(headset, {3, 4, 0, 6, 7, 0, 0, 0});
    // The activated firmware is what the headset reports from then on.
    headset.AfterCommand(CMD_ACTIVATE, [&headset] { headset.Setup().version = {2, 0, 0, 5, 9, 1, 0, 0}; });

    const std::vector<BYTE> mainA = PatternBytes(1500, 1), mainB = PatternBytes(300, 2),
                            moduleImage = PatternBytes(130, 3);
    ServeFirmware(0x3142, "v2.0", "vp3142-fr.img",
                  BuildPackage(0x3142, {{0, 1, mainA, {}}, {1, 2, mainB, {}}, {0, 0, moduleImage, {}}}));
    m_clock.HoldSleepOf(65000); // the settle after the main images

    UiClick(m_main.m_nextButton); // WELCOME: this build's target, then page 2
    AwaitRecognition(m_main);
    ASSERT_EQ(m_main.Page(), PAGE_RECOGNITION);
    UiClick(m_main.m_nextButton); // the recognition
    AwaitRecognition(m_main);
    ASSERT_EQ(m_main.Page(), PAGE_FIRMWARE_UPDATE);
    ASSERT_EQ(m_main.Device().m_productId, 0x3142);
    const CString versionBefore = UiText(m_main.m_deviceVersionText);
    TakeOfferAndStart();

    // Class Q: the transfer rises by 100 / (700 + 65) a tick from 2, at most 97.
    ASSERT_NO_FATAL_FAILURE(ExpectHeldWhileFlashing(65000, TicksRule(20, 700, 65, 97)));
    EXPECT_EQ(StatusLine(), "On updating firmware.");
    EXPECT_TRUE(m_main.IsBusy());
    EXPECT_EQ(Notice(), "") << "this family asks for no button";

    m_clock.Release(65000);
    ASSERT_TRUE(WaitForWorkerEnd());
    ASSERT_FALSE(Job().m_done) << StatusLine();
    EXPECT_EQ(Job().m_state, JOB_WAITING_FOR_DEVICE);
    RunToEnd();

    // The module got its image, the headset both main images and the code of the file's name ("fr").
    EXPECT_EQ(DataBytes(module), moduleImage);
    EXPECT_EQ(DataBytes(headset), Join(mainA, mainB));
    ASSERT_EQ(headset.ReceivedCommands(CMD_LANGUAGE_CODE).size(), 1u);
    EXPECT_EQ(headset.ReceivedCommands(CMD_LANGUAGE_CODE)[0][2], 1);
    // Recognised again: page 3 with the new version, the update's outcome on the status line.
    EXPECT_EQ(m_main.Page(), PAGE_FIRMWARE_UPDATE);
    EXPECT_TRUE(m_main.Device().m_deviceRecognized);
    EXPECT_EQ(m_main.Device().m_deviceSettings.m_firmwareVersion.m_major, 2);
    EXPECT_EQ(m_main.Device().m_deviceSettings.m_firmwareVersion.m_minor, 0);
    EXPECT_NE(UiText(m_main.m_deviceVersionText), versionBefore);
    EXPECT_EQ(StatusLine(), "Firmware updated successfully");
    EXPECT_TRUE(m_main.StatusIsNormal());
    EXPECT_FALSE(m_main.IsBusy());
    EXPECT_EQ(m_offers, 1) << "the new version is not offered again";
    EXPECT_TRUE(m_boxes.empty()) << (m_boxes.empty() ? "" : m_boxes[0].str());
    EXPECT_NE(m_main.Device().m_hidHandle, nullptr);
}

// A camera headset of the drive group (0x5510): the camera image goes through
// the camera's card, presented as a removable drive, then the headset's
// images over HID, the ready poll under the press-and-hold notice, and the
// notice again while the headset restarts, until it is back.
TEST_F(FlashingFamiliesRoadTest, CameraDriveHeadsetTakesItsCameraImageThroughTheCard)
{
    SimulatedHidDevice& headset = AddDevice(0x5510);
    SimulatedCamera camera(headset, "ZANTO.VER", "FWCARCAM.bin", "1.0");
    camera.SetInstallVersion("2.5");
    // Not ready at the first ready poll, then ready.
    AnswerNotYetOnce(headset, CMD_POLL_READY);
    const std::vector<BYTE> mainA = PatternBytes(1100, 1), mainB = PatternBytes(200, 2),
                            cameraImage = PatternBytes(3000, 3);
    ServeFirmware(0x5510, "v2.0", "zanto.img",
                  BuildPackage(0x5510, {{0, 1, mainA, {}}, {2, 2, mainB, {}}, {5, 0, cameraImage, {2, 5}}}));
    m_clock.HoldSleepOf(500);   // the wait after a not-ready answer
    m_clock.HoldSleepOf(65000); // the settle after the activation

    EnterPageAsRecognized(0x5510, 1, 0);
    TakeOfferAndStart();

    // The ready poll: the notice asks for the button and the bar stands still.
    ASSERT_TRUE(m_clock.WaitUntilHeld(500)) << StatusLine();
    EXPECT_EQ(Job().m_state, JOB_FLASHING);
    std::vector<int> standing = ProgressTicks(3);
    EXPECT_EQ(Notice(), GetTextPressAndHoldButton(m_main.Device().m_productId, m_main.UiLanguage()));
    EXPECT_FALSE(Notice().IsEmpty());
    EXPECT_EQ(standing, std::vector<int>(3, standing[0]));
    // The camera already has its new image.
    EXPECT_EQ(camera.Installed(),
              std::vector<std::string>{std::string(cameraImage.begin(), cameraImage.end())});

    // Ready and activated: the notice goes, class N rises by 100 / (300 + 10) a tick from 2.
    m_clock.Release(500);
    ASSERT_TRUE(m_clock.WaitUntilHeld(65000));
    EXPECT_EQ(ProgressTicks(5), TicksRule(5, 300, 10, 1000));
    EXPECT_EQ(Notice(), "");

    // The headset restarts: the notice is back until the headset is.
    headset.Unplug();
    m_clock.Release(65000);
    ASSERT_TRUE(WaitForWorkerEnd());
    ASSERT_FALSE(Job().m_done) << StatusLine();
    Tick(1000);
    Tick(1000);
    EXPECT_EQ(Job().m_state, JOB_WAITING_FOR_DEVICE);
    EXPECT_EQ(Notice(), GetTextPressAndHoldButton(m_main.Device().m_productId, m_main.UiLanguage()));
    EXPECT_TRUE(m_main.IsBusy());
    headset.Plug();
    RunToEnd();

    EXPECT_EQ(Notice(), "");
    EXPECT_EQ(DataBytes(headset), Join(mainA, mainB));
    EXPECT_EQ(camera.Card().ReadFile("ZANTO.VER"), "2.5");
    EXPECT_FALSE(camera.Card().Exists("FWCARCAM.bin"));
    EXPECT_FALSE(camera.Card().Exists("__zanto_firmware__.bin"));
    ExpectUpdatedAndRecognizedAgain();
    EXPECT_TRUE(m_main.StatusIsNormal());
    EXPECT_TRUE(m_boxes.empty());
}

// The dual-processor headset 0x6510: the second processor shows up as 0x6511
// and takes its image in short requests, then the main processor takes its
// own; the headset is found again under its own id.
TEST_F(FlashingFamiliesRoadTest, DualProcessorHeadsetFlashesBothProcessors)
{
    SimulatedHidDevice& headset = AddDevice(0x6510);
    SimulatedHidDevice& second = AddShownAfter(headset, 15, 0x6511);
    const std::vector<BYTE> mainImage = PatternBytes(2100, 1), secondImage = PatternBytes(130, 2);
    ServeFirmware(0x6510, "v2.0", "dual.img",
                  BuildPackage(0x6510, {{0, 0, mainImage, {}}, {0, 0, secondImage, {}}}));
    m_clock.HoldSleepOf(6000); // the main processor's restart

    EnterPageAsRecognized(0x6510, 1, 0);
    TakeOfferAndStart();

    ASSERT_NO_FATAL_FAILURE(ExpectHeldWhileFlashing(6000, TicksRule(4, 700, 65, 97)));
    EXPECT_EQ(Notice(), "");
    ASSERT_NO_FATAL_FAILURE(ReleaseAndRunToEnd(6000));

    EXPECT_EQ(DataBytes(second), secondImage);
    EXPECT_EQ(DataBytes(headset), mainImage);
    ExpectUpdatedAndRecognizedAgain();
}

// The camera headset 0x3232 of the two-stage family: the camera image through
// the card, the module 0x3120 brought up twice for its two images, the
// headset's main images, the settle and the headset back.
TEST_F(FlashingFamiliesRoadTest, CameraTwoStageHeadsetUpdatesCameraModuleAndHeadset)
{
    SimulatedHidDevice& headset = AddDevice(0x3232);
    SimulatedCamera camera(headset, "MISC/version.conf", "AmbaSysFW_DUVAN.bin", "1.0");
    camera.SetInstallVersion("2.5");
    SimulatedHidDevice& module = AddModule(headset, {1, 0, 2, 1});
    const std::vector<BYTE> mainA = PatternBytes(1100, 1), mainB = PatternBytes(200, 2),
                            cameraImage = PatternBytes(2500, 3), moduleA = PatternBytes(120, 4),
                            moduleB = PatternBytes(60, 5);
    ServeFirmware(0x3232, "v2.0", "duvan.img",
                  BuildPackage(0x3232, {{0, 1, mainA, {}},
                                        {2, 2, mainB, {}},
                                        {5, 0, cameraImage, {2, 5}},
                                        {0, 0, moduleA, {}},
                                        {0, 0, moduleB, {}}}));
    m_clock.HoldSleepOf(65000);

    EnterPageAsRecognized(0x3232, 1, 0);
    TakeOfferAndStart();

    ASSERT_NO_FATAL_FAILURE(ExpectHeldWhileFlashing(65000, TicksRule(3, 700, 65, 97)));
    EXPECT_EQ(camera.Installed(),
              std::vector<std::string>{std::string(cameraImage.begin(), cameraImage.end())});
    ASSERT_NO_FATAL_FAILURE(ReleaseAndRunToEnd(65000));

    EXPECT_EQ(DataBytes(module), Join(moduleA, moduleB));
    EXPECT_EQ(DataBytes(headset), Join(mainA, mainB));
    EXPECT_EQ(camera.Card().ReadFile("MISC/version.conf"), "2.5");
    ExpectUpdatedAndRecognizedAgain();
}

// The loader product 0x5600: the headset restarts as the loader 0x3220, which
// takes the loader image over reports and restarts, then the headset takes
// its main image.
TEST_F(FlashingFamiliesRoadTest, LoaderProductTakesTheLoaderImageFirst)
{
    SimulatedHidDevice& headset = AddDevice(0x5600);
    SimulatedHidDevice& loader = AddShownAfter(headset, 15, 0x3220);
    const std::vector<BYTE> mainImage = PatternBytes(1500, 1), loaderImage = PatternBytes(130, 2);
    ServeFirmware(0x5600, "v2.0", "loader.img",
                  BuildPackage(0x5600, {{0, 9, mainImage, {}}, {7, 5, loaderImage, {}}}));
    m_clock.HoldSleepOf(6000); // a restart

    EnterPageAsRecognized(0x5600, 1, 0);
    TakeOfferAndStart();

    ASSERT_NO_FATAL_FAILURE(ExpectHeldWhileFlashing(6000, TicksRule(3, 700, 65, 97)));
    ASSERT_NO_FATAL_FAILURE(ReleaseAndRunToEnd(6000));

    EXPECT_FALSE(loader.Received().empty());
    EXPECT_EQ(DataBytes(headset), mainImage);
    ExpectUpdatedAndRecognizedAgain();
}

// The two-interface headset 0x4310: each image to the interface its type
// names; class I shows 2 once the package is verified and rises to 98 while
// the headset settles.
TEST_F(FlashingFamiliesRoadTest, TwoInterfaceHeadsetRisesToNinetyEightWhileItSettles)
{
    SimulatedDeviceSetup setup;
    setup.productId = 0x4310;
    setup.path = "sim-4310-first";
    SimulatedHidDevice& first = m_headset.AddDevice(setup);
    setup.path = "sim-4310-second";
    SimulatedHidDevice& second = m_headset.AddDevice(setup);
    const std::vector<BYTE> firstImage = PatternBytes(1100, 1), secondImage = PatternBytes(300, 2);
    ServeFirmware(0x4310, "v2.0", "pair.img",
                  BuildPackage(0x4310, {{0, 1, firstImage, {}}, {1, 2, secondImage, {}}}));
    m_clock.HoldSleepOf(5000); // the settle after the activations

    EnterPageAsRecognized(0x4310, 1, 0);
    DeviceEdit(m_main)->m_hidHandle2 = HidOpen(second.Info().path.c_str());
    ASSERT_NE(m_main.Device().m_hidHandle2, nullptr);
    TakeOfferAndStart();

    ASSERT_TRUE(m_clock.WaitUntilHeld(5000)) << StatusLine();
    EXPECT_EQ(Job().m_state, JOB_WAITING_FOR_DEVICE);
    std::vector<int> expected;
    for (int ticks = 245 + 0; ticks < 245 + 6; ++ticks)
        expected.push_back(std::min(ticks * 100 / 285 + 2, 98));
    EXPECT_EQ(ProgressTicks(6), expected);
    m_clock.Release(5000);
    ASSERT_TRUE(WaitForWorkerEnd());
    RunToEnd();

    EXPECT_EQ(DataBytes(first), firstImage);
    EXPECT_EQ(DataBytes(second), secondImage);
    EXPECT_EQ(first.ReceivedCommands(CMD_ACTIVATE).size(), 1u);
    EXPECT_EQ(second.ReceivedCommands(CMD_ACTIVATE).size(), 1u);
    ExpectUpdatedAndRecognizedAgain();
}

// A headset of the prepared family's hold-button group (0x4D16): the
// one-button notice while the headset is not ready, no notice while the
// image goes and the headset restarts, the two-button notice until it says
// it has finished.
TEST_F(FlashingFamiliesRoadTest, HoldButtonHeadsetShowsOneThenTwoButtonNotice)
{
    SimulatedHidDevice& headset = AddDevice(0x4D16);
    // Each poll (13: ready, 18: finished) answers 0 once, then 1.
    for (BYTE command : {CMD_POLL_READY, BYTE{18}})
        AnswerNotYetOnce(headset, command);
    const std::vector<BYTE> image = PatternBytes(1500, 1);
    ServeFirmware(0x4D16, "v2.0", "hold.img", BuildPackage(0x4D16, {{0, 2, image, {}}}));
    m_clock.HoldSleepOf(1000);  // a poll answered 0
    m_clock.HoldSleepOf(20000); // the restart after the image

    EnterPageAsRecognized(0x4D16, 1, 0);
    TakeOfferAndStart();

    ASSERT_TRUE(m_clock.WaitUntilHeld(1000)) << StatusLine();
    std::vector<int> standing = ProgressTicks(2);
    EXPECT_EQ(Notice(), GetTextPressAndHoldButton(m_main.Device().m_productId, m_main.UiLanguage()));
    EXPECT_EQ(standing[1], standing[0]);
    m_clock.Release(1000);
    // Ready: the image goes, the notice closes and class P rises by 100 / (700 + 65) a tick.
    ASSERT_TRUE(m_clock.WaitUntilHeld(20000));
    EXPECT_EQ(ProgressTicks(2), TicksRule(2, 700, 65, 1000));
    EXPECT_EQ(Notice(), "");
    m_clock.HoldSleepOf(1000); // the end poll's first answer
    m_clock.Release(20000);
    ASSERT_TRUE(m_clock.WaitUntilHeld(1000));
    ProgressTicks(1);
    EXPECT_EQ(Notice(), GetTextPressAndHoldTwoButtons(m_main.Device().m_productId, m_main.UiLanguage()));
    ASSERT_NO_FATAL_FAILURE(ReleaseAndRunToEnd(1000));

    EXPECT_EQ(Notice(), "");
    EXPECT_EQ(DataBytes(headset), image);
    EXPECT_EQ(headset.ReceivedCommands(19).size(), 1u) << "the prepare command after the ready poll";
    ExpectUpdatedAndRecognizedAgain();
}

// The serial-controller headset 0x5345 with its two interfaces: the
// controller image through the FTDI converter, the program's flash loader and
// stm32flash into the controller chip (a simulated boot loader on a
// pseudo-terminal), the Bluetooth image to both interfaces, the percent the
// worker sets, and the pair found again.
TEST_F(FlashingFamiliesRoadTest, SerialControllerRunsTheFlashLoaderAndEndsWhenThePairIsBack)
{
    SimulatedHidDevice& first = AddDevice(0x5345);
    SimulatedHidDevice& second = AddDevice(0x5346);
    AnswerFlag(second, 50, 1); // the loader's interface
    SimulatedStm32BootLoader controller;
    const std::vector<FtdiAdapter> adapters = {{"/sys/devices/usb1/1-4", controller.PortNode()}};
    SetFtdiAdaptersForTesting(&adapters);
    SetFlashLoaderSettings(PTY_FLASH_LOADER_PATH, 0);
    const std::string hex = ":100000000102030405060708090A0B0C0D0E0F1068\r\n:00000001FF\r\n";
    const std::vector<BYTE> bluetooth = PatternBytes(2100, 3);
    ServeFirmware(0x5345, "v2.0", "pirrel.img",
                  BuildPackage(0x5345, {{0, 3, bluetooth, {}},
                                        {1, 0, std::vector<BYTE>(hex.begin(), hex.end()), {}},
                                        {0, 9, PatternBytes(40, 5), {}}}));
    m_clock.HoldSleepOf(2000); // before the loader runs

    EnterPageAsRecognized(0x5345, 1, 0);
    DeviceEdit(m_main)->m_hidHandle2 = OpenHidDevice(0x5346);
    TakeOfferAndStart();

    // Class H: one percent a tick while the loader has not finished.
    ASSERT_TRUE(m_clock.WaitUntilHeld(2000)) << StatusLine();
    EXPECT_EQ(Job().m_state, JOB_FLASHING);
    std::vector<int> percents = ProgressTicks(3);
    EXPECT_EQ(percents, (std::vector<int>{percents[0], percents[0] + 1, percents[0] + 2}));
    m_clock.Release(2000);
    ASSERT_TRUE(WaitForWorkerEnd());
    ASSERT_FALSE(Job().m_done) << StatusLine();
    EXPECT_EQ(Job().m_progress, 88);
    EXPECT_TRUE(Job().m_loaderFinished);
    RunToEnd();
    SetFtdiAdaptersForTesting(nullptr);

    const std::vector<uint8_t> flash = controller.Flash();
    EXPECT_EQ(std::vector<uint8_t>(flash.begin(), flash.begin() + 17),
              (std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 0xFF}));
    EXPECT_NE(Page().m_processLog.Find("DOWNLOADING"), -1);
    EXPECT_NE(Page().m_processLog.Find("Download completed [OK]"), -1) << Page().m_processLog;
    EXPECT_FALSE(m_programFolder.Exists(SERIAL_CONTROLLER_IMAGE_FILE));
    EXPECT_FALSE(m_programFolder.Exists(SERIAL_BLUETOOTH_IMAGE_FILE));
    EXPECT_EQ(DataBytes(first), bluetooth);
    EXPECT_EQ(DataBytes(second), bluetooth);
    ExpectUpdatedAndRecognizedAgain();
    EXPECT_TRUE(m_main.StatusIsNormal());
    CloseSerialControllerHandles();
}

namespace
{
// The camera 0x3020 on the chip vendor's library: its chip answers the
// library, its card with the marker file is a removable drive.
class CameraOnDfuRoadTest : public FlashingFamiliesRoadTest
{
protected:
    void PlayChip(SimulatedChip& chip) { ::PlayChip(chip, Page()); }
    // The camera on USB and as a chip at version 1.7, its card with the marker a removable drive.
    SimulatedChip& PlugCamera()
    {
        char usbId[64];
        std::snprintf(usbId, sizeof usbId, "USB\\VID_%04X&PID_%04X\\1", MAKER_USB_VENDOR_ID, 0x3020);
        m_headset.AddUsbDevice(usbId);
        SimulatedChip& chip = m_bus.Attach(MAKER_USB_VENDOR_ID, 0x3020);
        chip.SetKey(DFU_KEY_PRODUCT_ID, {0x3020});
        chip.SetKeyBytes(0x0108, "same");
        chip.SetKey(DFU_KEY_BUILD, {0x3456, 0x0012, 0x1A00, 0x007D});
        chip.SetKey(DFU_KEY_VERSION, {0, 0x0107});
        chip.HoldEvents(true);
        m_card.WriteFile("tolva.bin", "marker");
        SetRemovableDriveRootsForTesting(&m_drives);
        return chip;
    }
    static std::string Identification()
    {
        CString key;
        GetProductName(key, 0x3020, TRUE);
        return key.str() + "#3020";
    }
    // The server offers 9.9.9.9: the Bluetooth image as a DFU file and the camera firmware.
    std::vector<BYTE> ServeCameraPackage()
    {
        const std::string bluetooth = DfuFile::Compose(Identification(), "bluetooth image");
        std::vector<BYTE> cameraFirmware = PatternBytes(4000, 7);
        ServeFirmware(0x3020, "v9.9.9.9", "tolva.img",
                      BuildPackage(0x3020, {{0, 0, std::vector<BYTE>(bluetooth.begin(), bluetooth.end()), {}},
                                            {0, 0, cameraFirmware, {}}}));
        return cameraFirmware;
    }
    // NEXT on page 2 of a build for this camera, then the offer taken and ACTION.
    void RecognizeAndStart()
    {
        DeviceEdit(m_main)->m_productId = 0x3020;
        m_main.ShowRecognitionPage(TRUE, nullptr, 0);
        UiClick(m_main.m_nextButton);
        AwaitRecognition(m_main);
        ASSERT_EQ(m_main.Page(), PAGE_FIRMWARE_UPDATE) << StatusLine();
        TakeOfferAndStart();
    }
    void TearDown() override
    {
        FlashingFamiliesRoadTest::TearDown();
        SetRemovableDriveRootsForTesting(nullptr);
        SetDiskSyncObserverForTesting(nullptr);
    }

    TempFolder m_card;
    const std::vector<CString> m_drives = {m_card.Path()};
};
} // namespace

// The camera 0x3020: recognised over the library with its card present, the
// four-part version offered, the package split into the Bluetooth image and
// the camera firmware in the IMG folder, the library's steps, then the camera
// firmware moved onto the card once the camera is back, and the cable
// instructions before the camera is recognised again.
TEST_F(CameraOnDfuRoadTest, CameraFirmwareReachesTheCardAfterTheBluetoothUpdate)
{
    SimulatedChip& chip = PlugCamera();
    const std::string identification = Identification();
    const std::vector<BYTE> cameraFirmware = ServeCameraPackage();
    RecognizeAndStart();
    EXPECT_EQ(Job().m_state, JOB_DFU_PREPARING) << StatusLine();
    EXPECT_TRUE(m_programFolder.Exists("IMG/__tolva_firmware__.bin"));

    PlayChip(chip); // reconfigure, download, manifest
    EXPECT_EQ(Job().m_state, JOB_WAITING_FOR_DEVICE);
    chip.SetKey(DFU_KEY_VERSION, {0x0909, 0x0909}); // the installed firmware's version, 9.9 9 9
    // The camera back and its firmware on the card, the window never waiting.
    const DWORD beforeEnd = GetTickCount();
    for (int tick = 0; tick < 60 && !Job().m_done; ++tick)
        Tick(500);
    ASSERT_TRUE(Job().m_done);
    m_clickOk = true;
    RunToEnd();

    EXPECT_EQ(chip.InstalledFirmware(), identification);
    EXPECT_EQ(m_card.ReadFile("lofta_100.bin"), std::string(cameraFirmware.begin(), cameraFirmware.end()));
    EXPECT_FALSE(m_programFolder.Exists("IMG/__tolva_firmware__.bin"));
    EXPECT_FALSE(m_programFolder.Exists("IMG/__tolva_dfu_bluetooth__.img"));
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0], Page().GetTextCableInstructions());
    EXPECT_GE(GetTickCount() - beforeEnd, 10000u);
    EXPECT_FALSE(m_main.HoldsNextConfirm());
    EXPECT_EQ(m_main.Page(), PAGE_FIRMWARE_UPDATE);
    EXPECT_TRUE(m_main.Device().m_deviceRecognized);
    EXPECT_EQ(StatusLine(), "Firmware updated successfully");
    EXPECT_FALSE(m_main.IsBusy());
}

// A card that still holds the camera firmware of an earlier run (and a copy
// left half-way): the new firmware replaces it in one rename. The copy is
// synced to the card before it takes the camera's name, and the card's folder
// once it has; both while the IMG files are still there.
TEST_F(CameraOnDfuRoadTest, CameraFirmwareReplacesTheEarlierOneOnTheCard)
{
    SimulatedChip& chip = PlugCamera();
    m_card.WriteFile("lofta_100.bin", "older camera firmware");
    m_card.WriteFile("__tolva_firmware__.bin", "a copy left half-way");
    const std::vector<BYTE> cameraFirmware = ServeCameraPackage();
    const std::string firmware(cameraFirmware.begin(), cameraFirmware.end());
    RecognizeAndStart();
    PlayChip(chip);
    ASSERT_EQ(Job().m_state, JOB_WAITING_FOR_DEVICE);
    chip.SetKey(DFU_KEY_VERSION, {0x0909, 0x0909});
    struct Sync
    {
        std::string path;
        std::string onCard; // what the camera's name held then
        bool imgFiles;      // both IMG files still there
    };
    std::vector<Sync> syncs;
    const std::function<void(const CString&)> observer = [&](const CString& path)
    {
        syncs.push_back({path.str(), m_card.ReadFile("lofta_100.bin"),
                         m_programFolder.Exists("IMG/__tolva_firmware__.bin") &&
                             m_programFolder.Exists("IMG/__tolva_dfu_bluetooth__.img")});
    };
    SetDiskSyncObserverForTesting(&observer);
    m_clickOk = true;
    RunToEnd();

    EXPECT_EQ(StatusLine(), "Firmware updated successfully");
    EXPECT_EQ(m_card.ReadFile("lofta_100.bin"), firmware);
    EXPECT_EQ(m_card.FileNames(), (std::vector<std::string>{"lofta_100.bin", "tolva.bin"}));
    EXPECT_FALSE(m_programFolder.Exists("IMG/__tolva_firmware__.bin"));
    EXPECT_FALSE(m_programFolder.Exists("IMG/__tolva_dfu_bluetooth__.img"));
    auto synced = [&](const CString& path, const std::string& onCard)
    {
        return std::any_of(syncs.begin(), syncs.end(),
                           [&](const Sync& sync)
                           { return sync.path == path.str() && sync.onCard == onCard && sync.imgFiles; });
    };
    EXPECT_TRUE(synced(m_card.File("__tolva_firmware__.bin"), "older camera firmware"))
        << "the copy is on the card before it takes the camera's name";
    EXPECT_TRUE(synced(m_card.Path(), firmware)) << "the new name is on the card before the IMG files go";
}

// A flash loader that has not finished by half-way: the page reports the
// update as stalled, ends its job and asks the run to stop. The window stays
// busy (the run's hold) until the run has reached its safe point (after the
// controller and both interfaces are done) and reported; ACTION meanwhile
// starts nothing. The ended job stays a failure, untouched by what the run
// writes after the end. ACTION then starts the next run, and the pair takes
// one loader start and one loader finish per run.
TEST_F(FlashingFamiliesRoadTest, StalledFlashLoaderHoldsTheWindowUntilItsRunHasEnded)
{
    SimulatedHidDevice& first = AddDevice(0x5345);
    SimulatedHidDevice& second = AddDevice(0x5346);
    const std::vector<FtdiAdapter> adapters = {{"/sys/devices/usb1/1-4", "/dev/ttyUSB7"}};
    SetFtdiAdaptersForTesting(&adapters);
    // The stand-in loader, which downloads at once.
    std::filesystem::copy_file(FAKE_FLASH_LOADER_PATH, m_programFolder.File(FLASH_LOADER_FILE_NAME).str());
    SetFlashLoaderSettings(m_programFolder.File(FLASH_LOADER_FILE_NAME), 0);
    const std::string hex = ":00000001FF\r\n";
    const std::vector<BYTE> bluetooth = PatternBytes(100, 3);
    ServeFirmware(
        0x5345, "v2.0", "pirrel.img",
        BuildPackage(0x5345, {{0, 3, bluetooth, {}}, {1, 0, std::vector<BYTE>(hex.begin(), hex.end()), {}}}));
    m_clock.HoldSleepOf(2000); // before the loader runs
    constexpr BYTE WAKE_COMMAND = 48, LOADER_START = 51, LOADER_FINISH = 52;
    auto pairReceived = [&](BYTE command)
    { return first.ReceivedCommands(command).size() + second.ReceivedCommands(command).size(); };

    EnterPageAsRecognized(0x5345, 1, 0);
    DeviceEdit(m_main)->m_hidHandle2 = OpenHidDevice(0x5346);
    TakeOfferAndStart();
    ASSERT_TRUE(m_clock.WaitUntilHeld(2000)) << StatusLine();
    const CString stalled = "Failed to update firmware. Cannot get status[26]";
    for (int i = 0; i < 60 && StatusLine() != stalled; ++i)
        Tick(1000);
    ASSERT_EQ(StatusLine(), stalled);
    Tick(1000); // the progress timer ends the job
    EXPECT_FALSE(m_main.StatusIsNormal());
    EXPECT_EQ(Job().m_state, JOB_IDLE);
    EXPECT_TRUE(m_main.IsBusy()) << "the stalled run holds the window until it has ended";
    const int shownPercent = m_main.m_progressBar.GetPos();
    EXPECT_LE(shownPercent, 55);
    const int stalledPercent = Job().m_progress;

    // ACTION, as the window's command and as the page's own start: nothing starts.
    m_main.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_ACTION, BN_CLICKED),
                       reinterpret_cast<LPARAM>(m_main.m_actionButton.GetSafeHwnd()));
    Page().StartUpdate();
    PumpMessages();
    EXPECT_EQ(m_main.WindowRuns().Going(), 1) << "no second run";
    EXPECT_EQ(Job().m_state, JOB_IDLE);
    EXPECT_EQ(StatusLine(), stalled);
    EXPECT_EQ(pairReceived(LOADER_START), 1u);
    // A close is refused too: the stalled run, asked to stop, has not reached
    // its safe point yet.
    m_main.SendMessage(WM_CLOSE);
    PumpMessages();
    EXPECT_TRUE(m_main.IsWindowVisible()) << "the window stays until the stalled run has ended";
    EXPECT_EQ(m_main.WindowRuns().Going(), 1);

    m_clock.Release(2000);
    // The run goes on to its safe point: the controller flashed, the image on
    // both interfaces and both activated; it ends there, before the wait for
    // the pair and its third wake.
    ASSERT_TRUE(WaitForWorkerEnd());
    for (int i = 0; i < 30000 && m_main.IsBusy(); ++i)
    {
        PumpMessages();
        Pause(1);
    }
    EXPECT_FALSE(m_main.IsBusy());
    EXPECT_EQ(m_main.WindowRuns().Going(), 0);
    EXPECT_EQ(second.ReceivedCommands(WAKE_COMMAND).size(), 2u) << "the run ended at its safe point";
    EXPECT_EQ(pairReceived(LOADER_START), 1u);
    EXPECT_EQ(pairReceived(LOADER_FINISH), 1u);
    for (int i = 0; i < 4; ++i)
        Tick(1000);
    EXPECT_EQ(StatusLine(), stalled);
    EXPECT_FALSE(m_main.StatusIsNormal());
    EXPECT_EQ(m_main.m_progressBar.GetPos(), shownPercent) << "a failed update does not show a full bar";
    EXPECT_EQ(Page().m_deviceBackTimer, 0u) << "no device-back check after the run has ended";
    EXPECT_EQ(Job().m_progress, stalledPercent) << "the run's percent does not reach the ended job";
    EXPECT_FALSE(Job().m_loaderFinished) << "nor does its loader-finished flag";
    EXPECT_TRUE(m_main.m_recordedReturnPages.empty()) << "nothing to recognise after a failure";

    // ACTION now starts the next run, which goes to its end: one more loader start and finish.
    m_main.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_ACTION, BN_CLICKED),
                       reinterpret_cast<LPARAM>(m_main.m_actionButton.GetSafeHwnd()));
    ASSERT_TRUE(m_main.IsBusy());
    ASSERT_TRUE(WaitForWorkerEnd());
    RunToEnd();
    SetFtdiAdaptersForTesting(nullptr);
    EXPECT_EQ(pairReceived(LOADER_START), 2u);
    EXPECT_EQ(pairReceived(LOADER_FINISH), 2u);
    EXPECT_EQ(DataBytes(second), Join(bluetooth, bluetooth)) << "each run sent the image once";
    EXPECT_EQ(StatusLine(), "Firmware updated successfully");
    EXPECT_FALSE(m_main.IsBusy());
    m_main.SendMessage(WM_CLOSE);
    EXPECT_FALSE(m_main.IsWindowVisible()) << "the idle window closes";
    CloseSerialControllerHandles();
}

// The settings archive cannot be written before a dual-processor update: the
// page's notice says so and the worker waits; the notice's OK lets the update
// go on to its end.
TEST_F(FlashingFamiliesRoadTest, FailedArchiveNoticeOkLetsTheUpdateGoOn)
{
    SimulatedHidDevice& headset = AddDevice(0x6510);
    AddShownAfter(headset, 15, 0x6511);
    const std::vector<BYTE> mainImage = PatternBytes(1200, 1);
    ServeFirmware(0x6510, "v2.0", "dual.img",
                  BuildPackage(0x6510, {{0, 0, mainImage, {}}, {0, 0, PatternBytes(70, 2), {}}}));
    ASSERT_NO_FATAL_FAILURE(BlockSettingsArchive(0x6510));
    m_clock.HoldSleepOf(6000);

    EnterPageAsRecognized(0x6510, 1, 0);
    TakeOfferAndStart();
    WaitForJobState(JOB_ARCHIVE_FAILED);
    ASSERT_EQ(Job().m_state, JOB_ARCHIVE_FAILED) << StatusLine();
    ProgressTicks(2);
    ASSERT_NE(Job().m_popup, nullptr);
    EXPECT_EQ(Notice(), GetTextBackupFileFailed(m_main.UiLanguage()));
    EXPECT_EQ(StatusLine(), "On updating firmware. about to make backup firmware");
    EXPECT_EQ(Job().m_state, JOB_ARCHIVE_FAILED) << "the worker waits for the OK";

    UiClick(*Job().m_popup->GetDlgItem(IDOK));
    ASSERT_TRUE(m_clock.WaitUntilHeld(6000));
    ProgressTicks(1);
    EXPECT_EQ(Job().m_state, JOB_FLASHING);
    // The answered notice is gone from the screen; the job keeps it until the run ends.
    ASSERT_NE(Job().m_popup, nullptr);
    EXPECT_FALSE(Job().m_popup->IsWindowVisible());
    m_clock.Release(6000);
    ASSERT_TRUE(WaitForWorkerEnd());
    RunToEnd();

    EXPECT_EQ(Job().m_popup, nullptr);
    EXPECT_EQ(DataBytes(headset), mainImage);
    EXPECT_EQ(StatusLine(), "Firmware updated successfully");
    EXPECT_FALSE(m_main.IsBusy());
}

namespace
{
// The two table-report headsets whose archive notice's OK also starts the
// chip vendor's DFU update.
class ArchiveNoticeOkStartsDfuTest : public FlashingFamiliesRoadTest,
                                     public ::testing::WithParamInterface<WORD>
{
};
} // namespace

// Their settings archive cannot be written: the worker waits for the notice's
// OK, and the OK sends that same run on into the DFU road alone in place of
// the worker's transfer: one run on the job and the headset. The run ends as
// the headset gives it: it is no device of the DFU road, which says so
// untagged (the DFU road alone's failure), and nothing reaches the headset.
// The window ends idle, with no run left, and closes.
TEST_P(ArchiveNoticeOkStartsDfuTest, TheWaitingRunGoesOnIntoTheDfuRoad)
{
    const WORD productId = GetParam();
    SimulatedHidDevice& headset = AddDevice(productId);
    // The server lists no firmware for these ids: the user picks the package.
    m_downloads.WriteFile("table.img", BuildPackage(productId, {{0, 1, PatternBytes(300, 1), {}}}));
    ASSERT_NO_FATAL_FAILURE(BlockSettingsArchive(productId));

    EnterPageAsRecognized(productId, 1, 0);
    Tick(500); // the page's list
    ASSERT_FALSE(m_main.IsBusy());
    Page().m_firmwareFileEdit.SetWindowText(m_downloads.File("table.img"));
    m_main.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_ACTION, BN_CLICKED),
                       reinterpret_cast<LPARAM>(m_main.m_actionButton.GetSafeHwnd()));
    ASSERT_TRUE(m_main.IsBusy()) << "ACTION started the update";
    WaitForJobState(JOB_ARCHIVE_FAILED);
    ASSERT_EQ(Job().m_state, JOB_ARCHIVE_FAILED) << StatusLine();
    ProgressTicks(1);
    ASSERT_NE(Job().m_popup, nullptr);
    EXPECT_EQ(Notice(), GetTextBackupFileFailed(m_main.UiLanguage()));
    ASSERT_EQ(m_main.WindowRuns().Going(), 1);
    const FlashingRun* run = Page().LatestFlashingRun();
    ASSERT_NE(run, nullptr);

    UiClick(*Job().m_popup->GetDlgItem(IDOK));
    EXPECT_FALSE(m_main.WorkerWaitsForOk());
    EXPECT_EQ(m_main.WindowRuns().Going(), 1) << "no second run on the job";
    EXPECT_TRUE(m_main.WindowRuns().IsGoing(run)) << "the waiting run goes on";
    EXPECT_TRUE(m_main.IsBusy());
    ASSERT_TRUE(WaitForWorkerEnd());
    EXPECT_EQ(m_main.WindowRuns().Going(), 1) << "the run holds the window until its job has ended";
    EXPECT_TRUE(m_main.IsBusy());
    m_clickOk = true;
    RunToEnd();

    EXPECT_EQ(StatusLine(), "Failed to update firmware. Not the recognized device");
    EXPECT_FALSE(m_main.StatusIsNormal());
    EXPECT_EQ(Job().m_failed, 2);
    EXPECT_EQ(m_boxes, std::vector<CString>{GetTextRecognizedDeviceNotConnected(m_main.UiLanguage())});
    EXPECT_EQ(m_main.Page(), PAGE_WELCOME);
    EXPECT_TRUE(headset.Received().empty()) << "nothing of the worker's road reached the headset";
    EXPECT_FALSE(m_main.IsBusy());
    EXPECT_EQ(m_main.WindowRuns().Going(), 0);
    EXPECT_EQ(Page().LatestFlashingRun(), nullptr);

    m_main.SendMessage(WM_CLOSE);
    EXPECT_FALSE(m_main.IsWindowVisible()) << "the idle window closes";
}

INSTANTIATE_TEST_SUITE_P(TableReportHeadsets, ArchiveNoticeOkStartsDfuTest, ::testing::Values(0x6829, 0x6830),
                         [](const ::testing::TestParamInfo<WORD>& info)
                         {
                             char name[16];
                             std::snprintf(name, sizeof name, "Product%04X", info.param);
                             return std::string(name);
                         });

// A hold-button headset whose settings archive cannot be written: once the
// user has answered the archive's notice, the press-and-hold notice still
// asks for the button the headset waits for.
TEST_F(FlashingFamiliesRoadTest, AnsweredArchiveNoticeMakesWayForThePressAndHoldNotice)
{
    SimulatedHidDevice& headset = AddDevice(0x4D16);
    AnswerFlag(headset, CMD_POLL_READY, 0); // not until the button is held
    ServeFirmware(0x4D16, "v2.0", "hold.img", BuildPackage(0x4D16, {{0, 2, PatternBytes(100, 1), {}}}));
    ASSERT_NO_FATAL_FAILURE(BlockSettingsArchive(0x4D16));

    EnterPageAsRecognized(0x4D16, 1, 0);
    TakeOfferAndStart();
    WaitForJobState(JOB_ARCHIVE_FAILED);
    ASSERT_EQ(Job().m_state, JOB_ARCHIVE_FAILED) << StatusLine();
    ProgressTicks(1);
    ASSERT_NE(Job().m_popup, nullptr);
    // A ready poll answered 0; the wait for the OK sleeps as long, so only a sleep while flashing counts.
    m_clock.HoldSleepOf(1000, [this] { return Job().m_state == JOB_FLASHING; });
    UiClick(*Job().m_popup->GetDlgItem(IDOK));
    ASSERT_TRUE(m_clock.WaitUntilHeld(1000));
    EXPECT_EQ(Job().m_state, JOB_FLASHING);
    ProgressTicks(2);

    ASSERT_NE(Job().m_popup, nullptr);
    EXPECT_TRUE(Job().m_popup->IsWindowVisible());
    EXPECT_EQ(Notice(), GetTextPressAndHoldButton(m_main.Device().m_productId, m_main.UiLanguage()));
    // The button is held: the headset is ready, and finished after its image.
    for (BYTE command : {CMD_POLL_READY, BYTE{18}})
        AnswerFlag(headset, command, 1);
    m_clock.Release(1000);
    ASSERT_TRUE(WaitForWorkerEnd());
    RunToEnd();
    EXPECT_EQ(StatusLine(), "Firmware updated successfully");
}

// A headset of the loader-wait family (0x3210) whose firmware comes in voice
// languages: the list's French file is taken, the loader image goes to the
// loader 0x3220 already on USB, the headset's images follow, and after the
// settle the headset is set to French prompts.
TEST_F(FlashingFamiliesRoadTest, LoaderWaitHeadsetTakesTheChosenVoiceLanguage)
{
    SimulatedDeviceSetup setup;
    setup.productId = 0x3210;
    std::array<BYTE, 64> block{};
    block[1] = 4;
    setup.configBlock = block;
    SimulatedHidDevice& headset = m_headset.AddDevice(setup);
    SimulatedHidDevice& loader = AddDevice(0x3220);
    const std::vector<BYTE> mainA = PatternBytes(1100, 1), mainB = PatternBytes(90, 2);
    const std::string french =
        BuildPackage(0x3210, {{0, 1, mainA, {}}, {1, 2, mainB, {}}, {7, 0, PatternBytes(120, 3), {}}});
    CString key;
    GetProductName(key, 0x3210, TRUE);
    m_server.Serve(std::string(SERVER_FOLDER) + "Firmware",
                   key.str() + ":v2.0:English:en3210.img\n" + key.str() + ":v2.0:French:fr3210.img\n");
    m_server.Serve(std::string(SERVER_FOLDER) + "fr3210.img", french);
    m_main.FirmwareLanguageChosen("French"); // the voice language the user keeps
    m_main.ApplyToFirmwareLanguageChosen(FALSE);
    m_clock.HoldSleepOf(65000);

    EnterPageAsRecognized(0x3210, 1, 0);
    TakeOfferAndStart();
    EXPECT_EQ(Page().m_voicePromptLanguageCombo.GetCount(), 2);

    ASSERT_TRUE(m_clock.WaitUntilHeld(65000)) << StatusLine();
    EXPECT_EQ(ProgressTicks(2), TicksRule(2, 700, 65, 97));
    ASSERT_NO_FATAL_FAILURE(ReleaseAndRunToEnd(65000));

    EXPECT_EQ(m_downloads.ReadFile("fr3210.img"), french);
    EXPECT_FALSE(loader.Received().empty());
    EXPECT_EQ(DataBytes(headset), Join(mainA, mainB));
    EXPECT_EQ(headset.ConfigBlock()[9], 1) << "French prompts";
    ExpectUpdatedAndRecognizedAgain();
}

// The camera does not show up on USB after its restart: the bar stands at 98
// until the wait ends the update. The camera firmware goes to the card only
// when the camera is seen back, so nothing was updated: the run fails as a
// missing camera drive does, and the firmware stays in the IMG folder.
TEST_F(CameraOnDfuRoadTest, CameraNotBackEndsAfterTheWaitAtNinetyEight)
{
    SimulatedChip& chip = PlugCamera();
    ServeCameraPackage();
    RecognizeAndStart();
    PlayChip(chip);
    ASSERT_EQ(Job().m_state, JOB_WAITING_FOR_DEVICE);
    m_headset.SetUsbListFails(true);

    std::vector<int> percents;
    for (int i = 0; i < 80 && !Job().m_done; ++i)
    {
        Tick(1000);
        percents.push_back(m_main.m_progressBar.GetPos());
    }
    ASSERT_TRUE(Job().m_done);
    ASSERT_GE(percents.size(), 12u);
    // 95, then ten ticks at 98, then the end, which leaves a failed bar where it stood.
    std::vector<int> expected(12, 98);
    expected.front() = 95;
    EXPECT_EQ(std::vector<int>(percents.end() - 12, percents.end()), expected);
    // The camera shows up again later: the ended run stays a failure.
    m_headset.SetUsbListFails(false);
    chip.SetKey(DFU_KEY_VERSION, {0x0909, 0x0909});
    RunToEnd();

    for (int language = 0; language < UI_LANG_COUNT; ++language)
        EXPECT_EQ(m_main.GetStatusText(language),
                  JoinFailureAndReason(
                      GetTextPageFailed(PAGE_FIRMWARE_UPDATE, m_main.Device().m_deviceStatusWord, language),
                      GetTextCheckYourSdCard(language), language))
            << "language " << language;
    EXPECT_EQ(StatusLine(), "Failed to update firmware. Check your SD Card.");
    EXPECT_FALSE(m_main.StatusIsNormal());
    EXPECT_TRUE(m_boxes.empty()) << "no cable instructions after a failure";
    EXPECT_FALSE(m_main.IsBusy());
    EXPECT_FALSE(m_card.Exists("lofta_100.bin"));
    EXPECT_TRUE(m_programFolder.Exists("IMG/__tolva_firmware__.bin"));
    EXPECT_TRUE(m_programFolder.Exists("IMG/__tolva_dfu_bluetooth__.img"));
}

// Two updates of the voice-prompt headset in one session: after the first,
// the page offers the next version, and the second run goes the same road
// with the module brought up again.
TEST_F(FlashingFamiliesRoadTest, VoicePromptHeadsetUpdatedTwiceInOneSession)
{
    SimulatedDeviceSetup setup;
    setup.productId = 0x3142;
    setup.version = {1, 2, 0, 5, 9, 1, 0, 0};
    setup.settings[0x1D] = {0x0000, 'A', 'B', 'C', 'D'};
    setup.settings[4] = {0x1111, 0x2222, 0x3333, 0x4444};
    SimulatedHidDevice& headset = m_headset.AddDevice(setup);
    AddModule(headset, {3, 4, 0, 6, 7, 0, 0, 0});
    auto installs = std::make_shared<int>(0);
    headset.AfterCommand(
        CMD_ACTIVATE, [&headset, installs]
        { headset.Setup().version = {2, static_cast<BYTE>((*installs)++), 0, 5, 9, 1, 0, 0}; });
    const std::string package = BuildPackage(
        0x3142,
        {{0, 1, PatternBytes(500, 1), {}}, {1, 2, PatternBytes(90, 2), {}}, {0, 0, PatternBytes(70, 3), {}}});
    ServeFirmware(0x3142, "v2.0", "vp3142.img", package);

    UiClick(m_main.m_nextButton);
    AwaitRecognition(m_main);
    UiClick(m_main.m_nextButton);
    AwaitRecognition(m_main);
    ASSERT_EQ(m_main.Page(), PAGE_FIRMWARE_UPDATE);
    TakeOfferAndStart();
    ASSERT_TRUE(WaitForWorkerEnd());
    RunToEnd();
    ASSERT_EQ(StatusLine(), "Firmware updated successfully");
    ASSERT_EQ(m_main.Device().m_deviceSettings.m_firmwareVersion.m_minor, 0);

    // The server has 2.1 now; the user comes back to the page.
    ServeFirmware(0x3142, "v2.1", "vp3142.img", package);
    m_clock.HoldSleepOf(65000);
    m_main.ShowFirmwareUpdatePage(TRUE);
    TakeOfferAndStart();
    ASSERT_TRUE(m_clock.WaitUntilHeld(65000)) << StatusLine();
    EXPECT_EQ(ProgressTicks(2), TicksRule(2, 700, 65, 97)) << "the second run's bar starts afresh";
    ASSERT_NO_FATAL_FAILURE(ReleaseAndRunToEnd(65000));

    EXPECT_EQ(headset.ReceivedCommands(CMD_MODULE_UP).size(), 2u * 2 + 3)
        << "two per run, one per recognition";
    EXPECT_EQ(m_main.Device().m_deviceSettings.m_firmwareVersion.m_minor, 1);
    EXPECT_EQ(StatusLine(), "Firmware updated successfully");
    EXPECT_FALSE(m_main.IsBusy());
    EXPECT_EQ(m_main.Page(), PAGE_FIRMWARE_UPDATE);
}

// In German: a camera headset whose camera never presents its card. The
// update ends at once with the camera stage's failure, shown as an error, and
// nothing is recognised again.
TEST_F(FlashingFamiliesRoadTest, CameraThatKeepsItsCardFailsInTheUsersLanguage)
{
    SimulatedHidDevice& headset = AddDevice(0x5510);
    SimulatedCamera camera(headset, "ZANTO.VER", "FWCARCAM.bin", "1.0");
    camera.RefuseFrom(32, 1);
    ServeFirmware(0x5510, "v2.0", "zanto.img",
                  BuildPackage(0x5510, {{0, 1, PatternBytes(100, 1), {}},
                                        {2, 2, PatternBytes(100, 2), {}},
                                        {5, 0, PatternBytes(300, 3), {2, 5}}}));
    m_main.UiLanguageChosen(UI_LANG_GERMAN);

    EnterPageAsRecognized(0x5510, 1, 0);
    TakeOfferAndStart();
    ASSERT_TRUE(WaitForWorkerEnd());
    RunToEnd();

    const int de = UI_LANG_GERMAN;
    EXPECT_EQ(StatusLine(),
              CString::Formatted("%s. %s [1][0]. %s.", GetTextPageFailed(PAGE_FIRMWARE_UPDATE, 0x5510, de),
                                 GetTextCannotGetStatus(de), GetTextTryAgain(de)));
    EXPECT_EQ(m_main.GetStatusText(UI_LANG_ENGLISH),
              "Failed to update firmware. Cannot get status [1][0]. Try again.");
    EXPECT_FALSE(m_main.StatusIsNormal());
    EXPECT_FALSE(m_main.IsBusy());
    EXPECT_EQ(Notice(), "");
    EXPECT_TRUE(m_main.m_recordedReturnPages.empty());
    EXPECT_EQ(m_main.Page(), PAGE_FIRMWARE_UPDATE);
    EXPECT_TRUE(camera.Installed().empty());
    EXPECT_TRUE(headset.ReceivedCommands(CMD_DATA).empty());
    EXPECT_TRUE(m_main.m_actionButton.IsWindowEnabled()) << "the user may try again";
}

// A hold-button headset that stops answering while the two-button notice is
// up: the failure closes the notice and the window is free again.
TEST_F(FlashingFamiliesRoadTest, FailedEndPollTakesThePressAndHoldNoticeAway)
{
    SimulatedHidDevice& headset = AddDevice(0x4D16);
    auto polls = std::make_shared<int>(0);
    headset.OnCommand(18,
                      [polls](SimulatedHidDevice&, const std::vector<BYTE>&, std::vector<BYTE>& answer)
                      {
                          answer[3] = 0;
                          return (*polls)++ == 0 ? BYTE{0} : BYTE{2}; // then refused
                      });
    ServeFirmware(0x4D16, "v2.0", "hold.img", BuildPackage(0x4D16, {{0, 2, PatternBytes(300, 1), {}}}));
    m_clock.HoldSleepOf(1000); // the end poll's first answer

    EnterPageAsRecognized(0x4D16, 1, 0);
    TakeOfferAndStart();
    ASSERT_TRUE(m_clock.WaitUntilHeld(1000)) << StatusLine();
    ProgressTicks(1);
    ASSERT_EQ(Notice(), GetTextPressAndHoldTwoButtons(m_main.Device().m_productId, m_main.UiLanguage()));
    m_clock.Release(1000);
    ASSERT_TRUE(WaitForWorkerEnd());
    RunToEnd();

    EXPECT_EQ(Job().m_popup, nullptr);
    EXPECT_EQ(StatusLine(), "Failed to update firmware. Cannot get status[7][qb]");
    EXPECT_FALSE(m_main.IsBusy());
    EXPECT_TRUE(m_main.m_recordedReturnPages.empty());
}

namespace
{
// A camera drive that cannot take the camera firmware once the camera is
// back: the run fails in the user's language, the firmware stays in the IMG
// folder for another try, and the drive keeps what it held.
struct CameraCopyFaultRow
{
    const char* name;
    std::function<void(TempFolder& card)> arrange;
    CString (*detail)(int language);
    const char* firmwareOnCard; // what the camera's firmware name holds afterwards; nullptr: absent
    // Called with each path synced to the disk: a card can lose what it was given.
    std::function<void(TempFolder& card, const CString& path)> onSync = nullptr;
};

// clang-format off
const CameraCopyFaultRow g_cameraCopyFaultRows[] = {
    {"no drive with the marker", [](TempFolder& card) { std::filesystem::remove(card.File("tolva.bin").str()); },
     GetTextCheckYourSdCard, nullptr},
    {"the copy cannot be written", [](TempFolder& card) {
         std::filesystem::create_directory(card.File("__tolva_firmware__.bin").str());
         card.WriteFile("__tolva_firmware__.bin/kept", "kept"); },
     GetTextCameraFirmwareUpdateFailed, nullptr},
    {"the copy cannot be written, an earlier firmware on the card", [](TempFolder& card) {
         card.WriteFile("lofta_100.bin", "older");
         std::filesystem::create_directory(card.File("__tolva_firmware__.bin").str());
         card.WriteFile("__tolva_firmware__.bin/kept", "kept"); },
     GetTextCameraFirmwareUpdateFailed, "older"},
    {"the card garbles the copy when it writes it", [](TempFolder&) {},
     GetTextCameraFirmwareUpdateFailed, nullptr,
     [](TempFolder& card, const CString& path) {
         if (path == card.File("__tolva_firmware__.bin"))
             card.WriteFile("__tolva_firmware__.bin", "garbled on the card");
     }},
};
// clang-format on

class CameraCopyFaultTest : public CameraOnDfuRoadTest,
                            public ::testing::WithParamInterface<CameraCopyFaultRow>
{
};
} // namespace

TEST_P(CameraCopyFaultTest, FailsAndKeepsTheFirmwareForAnotherTry)
{
    const CameraCopyFaultRow& row = GetParam();
    SCOPED_TRACE(row.name);
    SimulatedChip& chip = PlugCamera();
    const std::vector<BYTE> cameraFirmware = ServeCameraPackage();
    RecognizeAndStart();
    PlayChip(chip);
    ASSERT_EQ(Job().m_state, JOB_WAITING_FOR_DEVICE);
    chip.SetKey(DFU_KEY_VERSION, {0x0909, 0x0909});
    row.arrange(m_card);
    const std::function<void(const CString&)> observer = [&](const CString& path)
    {
        if (row.onSync)
            row.onSync(m_card, path);
    };
    SetDiskSyncObserverForTesting(&observer);
    RunToEnd();

    for (int language = 0; language < UI_LANG_COUNT; ++language)
        EXPECT_EQ(m_main.GetStatusText(language),
                  JoinFailureAndReason(
                      GetTextPageFailed(PAGE_FIRMWARE_UPDATE, m_main.Device().m_deviceStatusWord, language),
                      row.detail(language), language))
            << "language " << language;
    EXPECT_FALSE(m_main.StatusIsNormal());
    EXPECT_FALSE(m_main.IsBusy());
    EXPECT_TRUE(m_boxes.empty()) << "no cable instructions after a failure";
    EXPECT_TRUE(m_programFolder.ReadFile("IMG/__tolva_firmware__.bin") ==
                std::string(cameraFirmware.begin(), cameraFirmware.end()));
    EXPECT_TRUE(m_programFolder.Exists("IMG/__tolva_dfu_bluetooth__.img"));
    if (row.firmwareOnCard)
        EXPECT_EQ(m_card.ReadFile("lofta_100.bin"), row.firmwareOnCard);
    else
        EXPECT_FALSE(m_card.Exists("lofta_100.bin"));
    EXPECT_FALSE(m_card.Exists("__tolva_firmware__.bin") &&
                 !std::filesystem::is_directory(m_card.File("__tolva_firmware__.bin").str()));
}

INSTANTIATE_TEST_SUITE_P(Rows, CameraCopyFaultTest, ::testing::ValuesIn(g_cameraCopyFaultRows));

namespace
{
// The package's two files in the IMG folder that cannot be written: the run
// fails before the library starts a step, and an older file of that name is
// never flashed.
class CameraSplitFaultTest : public CameraOnDfuRoadTest, public ::testing::WithParamInterface<const char*>
{
};
} // namespace

TEST_P(CameraSplitFaultTest, FailsBeforeTheLibraryStarts)
{
    const char* blocked = GetParam();
    SCOPED_TRACE(blocked);
    SimulatedChip& chip = PlugCamera();
    ServeCameraPackage();
    // A folder of the file's name, with something in it, takes the file's place.
    std::filesystem::create_directories(m_programFolder.File(blocked).str() + "/kept");
    RecognizeAndStart();
    RunToEnd();

    EXPECT_EQ(StatusLine(), "Failed to update firmware. Cannot open file");
    EXPECT_FALSE(m_main.IsBusy());
    EXPECT_TRUE(chip.StartedSteps().empty());
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_FALSE(m_card.Exists("lofta_100.bin"));
}

INSTANTIATE_TEST_SUITE_P(Files, CameraSplitFaultTest,
                         ::testing::Values("IMG/__tolva_dfu_bluetooth__.img", "IMG/__tolva_firmware__.bin"));
