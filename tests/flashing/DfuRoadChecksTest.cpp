/*
 * Exercises the DFU road: matching a DFU file's identification text to the recorded product,
 * seeing a device back in run mode or reopened into the connected record, the newer-firmware offer
 * rule, and whole runs of RunDfuRoad. Each scenario is built from a simulated USB listing
 * (m_headset), a simulated chip bus whose keys the road reads and writes, a record set by
 * SetRecord and a DFU file in the temp folder. RunRoad calls StartFlashingRun before RunDfuRoad
 * with a callback that only counts engine starts, so m_engineStarts shows whether the road passed
 * its checks. The fault table runs each failing setup after dispatch, tagged with a step code, and
 * alone, untagged.
 */
#include "flashing/DfuRoadChecks.h"
#include "device/HeldDfuKeys.h"
#include "flashing/DfuDeviceLoop.h"
#include "model/ProductTables.h"
#include "platform/dfu/DfuFile.h"
#include "platform/usb/MakerUsbVendorId.h"
#include "tests/flashing/WorkerFixture.h"
#include "tests/support/SimulatedChipBus.h"
#include "text/TextFunctions.h"

#include <cstdio>
#include <sys/stat.h>

namespace
{
// Builds the USB instance text the simulated listing holds for a maker device: 0x4D10 gives
// "...&PID_4D10\1", with the vendor id as four upper-case hex digits and a fixed instance suffix;
// the format has a fixed length, well inside the 64-byte buffer.
std::string UsbId(WORD productId)
{
    char text[64];
    std::snprintf(text, sizeof text, "USB\\VID_%04X&PID_%04X\\1", MAKER_USB_VENDOR_ID, productId);
    return text;
}

// Adds a simulated chip bus and an engine-start counter to WorkerFixture, plus helpers that set up
// the record, the USB listing, the chips and the DFU file for a road run.
class DfuRoadChecksTest : public WorkerFixture
{
public:
    // A DFU file with this identification text; its header only when shortHeader.
    CString WriteDfuFile(const std::string& identification, bool shortHeader = false)
    {
        std::string bytes = DfuFile::Compose(identification, "image bytes");
        // Cutting to one byte below DFU_FILE_MIN_LENGTH leaves the file too short to hold a whole
        // header, so the target check rejects it even with a matching identification.
        if (shortHeader)
            bytes.resize(DFU_FILE_MIN_LENGTH - 1);
        // Every call writes the same firmware.dfu, so a new call replaces the file that a path
        // from an earlier call points at.
        m_folder.WriteFile("firmware.dfu", bytes);
        return m_folder.File("firmware.dfu");
    }
    // A device of the DFU road in run mode, seen on USB and as a chip.
    SimulatedChip& AddRunModeChip(WORD productId, std::vector<WORD> versionKey)
    {
        // Listed on USB under its run-mode id, so the device checks find it in run mode, and
        // attached to the bus under the maker vendor id so the road can open it.
        m_headset.AddUsbDevice(UsbId(productId));
        SimulatedChip& chip = m_bus.Attach(MAKER_USB_VENDOR_ID, productId);
        // By default the product key names the chip's own id; fault rows override it to make the
        // store name another product.
        chip.SetKey(DFU_KEY_PRODUCT_ID, {productId});
        // The version key holds major and minor as one number, matching SetRecord: record 3.2 goes
        // with {32, 0} and 3.1 with {31, 0}, while {30, 0} under a 3.1 record fails as another
        // version.
        chip.SetKey(DFU_KEY_VERSION, std::move(versionKey));
        return chip;
    }
    void SetRecord(int productId, int major, int minor)
    {
        SetProduct(productId);
        // The DFU-mode test overwrites this with 0xCD10; in these tests a DFU-mode id is the run
        // id with bit 0x8000 set, as 0x4D10 and 0xCD10 or 0x3020 and 0xB020.
        m_connected.m_deviceStatusWord = productId;
        m_connected.m_deviceSettings.m_firmwareVersion = {major, minor, 0, 0};
    }
    void RunRoad(DfuRoadStart start)
    {
        StartFlashingRun();
        // The callback only counts engine starts, so a test can tell a run that passed every check
        // from one that stopped earlier.
        RunDfuRoad(start, [this] { ++m_engineStarts; });
    }
    // The chip's writes as (key, bytes).
    static std::vector<WORD> WrittenKeys(const SimulatedChip& chip)
    {
        // Only the key of each write is kept, in write order, so tests can compare which keys were
        // written and in what sequence.
        std::vector<WORD> keys;
        for (const SimulatedChip::KeyWrite& write : chip.Writes())
            keys.push_back(write.key);
        return keys;
    }

    // A 0x5070 at 3.2 with both VOX settings on, and the road run with its own file.
    SimulatedChip& StartVardalAt32()
    {
        SetRecord(0x5070, 3, 2);
        // The build number is set to VARDAL_ADDRESS because the held keys are loaded under that
        // same text in the cleared-keys test.
        m_connected.m_deviceSettings.m_buildNumber = VARDAL_ADDRESS;
        SimulatedChip& chip = AddRunModeChip(0x5070, {32, 0});
        // Both VOX keys are set to 1 so the road has values to hold before it clears them.
        chip.SetKey(0x0298, {1});
        chip.SetKey(0x0299, {1});
        CString key;
        // The identification is the product's name followed by "#5070", so the file targets the
        // recorded product itself.
        m_job.m_packagePath = WriteDfuFile(GetProductName(key, 0x5070, TRUE).str() + "#5070");
        RunRoad(DFU_ROAD_AFTER_DISPATCH);
        return chip;
    }

    static constexpr const char* VARDAL_ADDRESS = "BCDE9A[125634]";
    // Tests compare InitCalls with DeinitCalls to check that each bus initialisation made during a
    // run is undone, on success and on failure.
    SimulatedChipBus m_bus;
    int m_engineStarts = 0;
};
} // namespace

TEST_F(DfuRoadChecksTest, FileTargetNamesTheRecordedProductOrItsAlternative)
{
    struct Row
    {
        const char* identification;
        int recorded;
        int connected;
        bool shortHeader;
        BOOL accepted;
    };
    // Beyond the row comments: 0x4D40 is refused for a 0x4D10 record, a leading blank passes for
    // 0x4D10 but not for 0x5010, with recorded 0x4D45 the file must name the connected 0x4D65 or
    // 0x4D15 rather than 0x4D45 itself, and VARDAL#5060 passes for 0x5010 but not for 0x5020.
    const Row rows[] = {
        {"YORSKE#4D10", 0x4D10, 0x4D10, false, TRUE},
        {"YORSKE#4D30", 0x4D10, 0x4D10, false, TRUE}, // the alternative id
        {"YORSKE#4D40", 0x4D10, 0x4D10, false, FALSE},
        {"YORSKE#4D10", 0x4D10, 0x4D10, true, FALSE},   // shorter than the header
        {"yorske#4d10", 0x4D10, 0x4D10, false, FALSE},  // letter case counts
        {"YORSKE#4D10-X", 0x4D10, 0x4D10, false, TRUE}, // only the expected length is compared
        {" anything", 0x4D10, 0x4D10, false, TRUE},     // a leading blank passes for YORSKE models
        {" anything", 0x5010, 0x5010, false, FALSE},
        {"YORSKE-FM#4D65", 0x4D45, 0x4D65, false, TRUE}, // the connected id stands in for 0x4D45
        {"YORSKE-FM#4D45", 0x4D45, 0x4D65, false, FALSE},
        {"YORSKE-FM#4D15", 0x4D45, 0x4D65, false, TRUE},
        {"VARDAL#5061", 0x5010, 0x5010, false, TRUE},
        {"VARDAL#5060", 0x5010, 0x5010, false, TRUE},
        {"VARDAL#5060", 0x5020, 0x5020, false, FALSE},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.identification);
        CString path = WriteDfuFile(row.identification, row.shortHeader);
        EXPECT_EQ(CheckDfuFileTarget(path, row.recorded, row.connected), row.accepted);
    }
    // A path with no file behind it is rejected rather than taken as a match.
    EXPECT_FALSE(CheckDfuFileTarget(m_folder.File("absent.dfu"), 0x4D10, 0x4D10));
}

TEST_F(DfuRoadChecksTest, ConvertibleBuildTakesTheOtherModelsFileAndIsConverted)
{
    // The file targets 0x5011 while chip and record are 0x5060; the chip's build key decides
    // whether that model may take it.
    CString path = WriteDfuFile("VARDAL-K#5011");
    SimulatedChip& chip = m_bus.Attach(MAKER_USB_VENDOR_ID, 0x5060);
    chip.SetKey(DFU_KEY_BUILD, {0x0033, 0x3010, 0, 0, 0, 0, 0, 0}); // bytes 0, 3, 2: 33 30 10

    EXPECT_TRUE(CheckDfuFileTarget(path, 0x5060, 0x5060));
    // Acceptance converts the chip by writing four keys in a fixed order: the product id, the run
    // and DFU product ids, then the model name.
    EXPECT_EQ(WrittenKeys(chip), (std::vector<WORD>{DFU_KEY_PRODUCT_ID, DFU_KEY_RUN_PRODUCT_ID,
                                                    DFU_KEY_DFU_PRODUCT_ID, DFU_KEY_MODEL_NAME}));
    EXPECT_EQ(chip.Key(DFU_KEY_PRODUCT_ID), (std::vector<WORD>{0x5011}));
    // The DFU id is the file's id with bit 0x8000 set: 0x5011 becomes 0xD011.
    EXPECT_EQ(chip.Key(DFU_KEY_DFU_PRODUCT_ID), (std::vector<WORD>{0xD011}));
    ASSERT_EQ(chip.Key(DFU_KEY_MODEL_NAME).size(), 16u);
    EXPECT_EQ(chip.Key(DFU_KEY_MODEL_NAME)[0], 'V');
    // With the converted chip on the bus an update is offered even against a default server
    // version, whereas the newer-firmware test finds none for 0x5060 with no chip attached.
    EXPECT_TRUE(HasNewerFirmware(0x5060, m_connected.m_deviceSettings, FirmwareVersion{}));

    chip.SetKey(DFU_KEY_BUILD, {0x0033, 0x5824, 0, 0, 0, 0, 0, 0}); // 335824: above the range
    // Outside the build range the file is refused and nothing more is written, so the count stays
    // at the four writes of the first check.
    EXPECT_FALSE(CheckDfuFileTarget(path, 0x5060, 0x5060));
    EXPECT_EQ(chip.Writes().size(), 4u);
}

TEST_F(DfuRoadChecksTest, DeviceBackInRunMode)
{
    ConnectedDevice device;
    device.m_productId = 0x4D10;
    EXPECT_FALSE(CheckDeviceReattached(device, 0)); // nothing on USB
    m_headset.AddUsbDevice(UsbId(0xCD10));
    EXPECT_FALSE(CheckDeviceReattached(device, 0)); // still in DFU mode

    SimulatedHeadset other;
    other.AddUsbDevice(UsbId(0x4D10));
    // Once a listing holding the run-mode id 0x4D10 exists, the check passes.
    EXPECT_TRUE(CheckDeviceReattached(device, 0));

    SimulatedHeadset twoParts;
    twoParts.AddUsbDevice(UsbId(0xD310));
    twoParts.AddUsbDevice(UsbId(0x5310));
    device.m_productId = 0x5310;
    // A two-part product listed with both its DFU-mode and run-mode entries fails with 1 as the
    // second argument and passes with 2.
    EXPECT_FALSE(CheckDeviceReattached(device, 1));
    EXPECT_TRUE(CheckDeviceReattached(device, 2));
}

TEST_F(DfuRoadChecksTest, WorkerFamiliesReopenTheDeviceIntoTheMainWindowsHandles)
{
    m_connected.m_productId = 0x3340;
    m_connected.m_hidHandle = nullptr;
    // With no open handle and nothing on USB the check fails and leaves the record's product id as
    // it was.
    EXPECT_FALSE(CheckDeviceReattached(m_connected, 0));
    EXPECT_EQ(m_connected.m_productId, 0x3340);

    AddDevice(0x3142);
    // The reopen takes the device that is present, here 0x3142, writes its id into the record and
    // opens only the first HID handle.
    EXPECT_TRUE(CheckDeviceReattached(m_connected, 0));
    EXPECT_EQ(m_connected.m_productId, 0x3142);
    EXPECT_NE(m_connected.m_hidHandle, nullptr);
    EXPECT_EQ(m_connected.m_hidHandle2, nullptr);
}

TEST_F(DfuRoadChecksTest, TwoInterfaceUnitReopensBothInterfacesAndReadsTheirVersions)
{
    m_connected.m_productId = 0x5345;
    AddDevice(0x5345).Setup().version = {2, 5, 0, 7};
    // Only one interface is present, so the unit is not whole and the check must fail.
    EXPECT_FALSE(CheckDeviceReattached(m_connected, 0));
    EXPECT_EQ(m_connected.m_hidHandle, nullptr) << "the handles are closed again when the unit is not whole";

    AddDevice(0x5345).Setup().version = {3, 1, 9, 4};
    // With both interfaces present both handles open; the first-added interface's version fills
    // m_firmwareVersion and m_deviceVersion01, the second's fills m_deviceVersion02 and its extra,
    // so 3, 1, 9, 4 gives major 3, number 9 and extra 4.
    EXPECT_TRUE(CheckDeviceReattached(m_connected, 0));
    EXPECT_NE(m_connected.m_hidHandle, nullptr);
    EXPECT_NE(m_connected.m_hidHandle2, nullptr);
    EXPECT_EQ(m_connected.m_deviceSettings.m_firmwareVersion.m_major, 2);
    EXPECT_EQ(m_connected.m_deviceSettings.m_firmwareVersion.m_minor, 5);
    EXPECT_EQ(m_connected.m_deviceSettings.m_firmwareVersion.m_releaseType, 2);
    EXPECT_EQ(m_connected.m_deviceSettings.m_versionExtra[0], 7);
    EXPECT_EQ(m_connected.m_deviceSettings.m_deviceVersion01.m_major, 2);
    EXPECT_EQ(m_connected.m_deviceSettings.m_deviceVersion02.m_major, 3);
    EXPECT_EQ(m_connected.m_deviceSettings.m_deviceVersion02.m_number, 9);
    EXPECT_EQ(m_connected.m_deviceSettings.m_deviceVersion02Extra, 4);
}

TEST_F(DfuRoadChecksTest, NewerFirmwareByProductFamilyAndReleaseType)
{
    struct Row
    {
        const char* name;
        int productId;
        FirmwareVersion device;
        FirmwareVersion server;
        BOOL newer;
    };
    // By default a release is offered a higher number or a newer major.minor, and a build with a
    // nonzero third field the release of its major.minor; 0x3340's family takes any nonzero server
    // number, 5 against 1 but not 0; 0x6A01 compares numbers even with a third field of 2; 0x3500
    // follows the default while 0x3110 of its family does not.
    const Row rows[] = {
        {"candidate, same major.minor", 0x4D10, {2, 1, 1, 3}, {2, 1, 0, 0}, TRUE},
        {"release, same version", 0x4D10, {2, 1, 0, 0}, {2, 1, 0, 0}, FALSE},
        {"release, higher number", 0x4D10, {2, 1, 0, 1}, {2, 1, 0, 2}, TRUE},
        {"release, older major.minor", 0x4D10, {2, 0, 0, 9}, {2, 1, 0, 0}, TRUE},
        {"HID family release, server number", 0x3340, {1, 3, 0, 5}, {1, 3, 0, 1}, TRUE},
        {"HID family release, server number 0", 0x3340, {1, 3, 0, 5}, {1, 3, 0, 0}, FALSE},
        {"HID family three-part, higher number", 0x6A01, {1, 3, 2, 1}, {1, 3, 0, 2}, TRUE},
        {"HID family three-part, same number", 0x6A01, {1, 3, 2, 2}, {1, 3, 0, 2}, FALSE},
        {"voice-prompt exception takes the default rule", 0x3500, {1, 3, 0, 5}, {1, 3, 0, 1}, FALSE},
        {"voice-prompt family", 0x3110, {1, 3, 0, 5}, {1, 3, 0, 1}, TRUE},
        {"four-part product", 0x3020, {1, 0, 1, 0}, {1, 0, 1, 1}, TRUE},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        // The family comes from the id argument, but the settings carry the id too, so both are
        // set to the row's.
        m_connected.m_deviceSettings.m_productId = row.productId;
        m_connected.m_deviceSettings.m_firmwareVersion = row.device;
        EXPECT_EQ(HasNewerFirmware(row.productId, m_connected.m_deviceSettings, row.server), row.newer);
    }
    // A convertible product without a DFU device offers nothing.
    EXPECT_FALSE(HasNewerFirmware(0x5060, m_connected.m_deviceSettings, FirmwareVersion{9, 9, 0, 0}));
}

TEST_F(DfuRoadChecksTest, GoodRoadStartsTheEnginesAfterTheArchive)
{
    // A 3.2 record with a matching run-mode chip and file, so every check passes.
    SetRecord(0x4D10, 3, 2);
    SimulatedChip& chip = AddRunModeChip(0x4D10, {32, 0});
    m_job.m_packagePath = WriteDfuFile("YORSKE#4D10");
    RunRoad(DFU_ROAD_AFTER_DISPATCH);

    // The engines start once and the job stays unfinished and unfailed in the preparing state,
    // with one transfer started.
    EXPECT_EQ(m_engineStarts, 1);
    EXPECT_EQ(m_job.m_state, JOB_DFU_PREPARING);
    EXPECT_EQ(m_job.m_failed, 0);
    EXPECT_FALSE(m_job.m_done);
    EXPECT_EQ(m_transferStarts, 1);
    EXPECT_EQ(m_job.m_messages.Get(UI_LANG_ENGLISH), "On updating firmware.");
    EXPECT_TRUE(m_programFolder.Exists("IMG/YORSKE.kolvuarch"));
    // Version 3.2 of this model gets its version keys cleared.
    EXPECT_EQ(WrittenKeys(chip), (std::vector<WORD>{DFU_KEY_VERSION, 0x0298, 0x0299}));
    // Every bus initialisation the run made was matched by a deinitialisation.
    EXPECT_EQ(m_bus.InitCalls(), m_bus.DeinitCalls());
}

// What the cleared keys held is kept for the device before they are cleared:
// the version key of 3.2 and the VOX keys of the products that clear them.
TEST_F(DfuRoadChecksTest, ClearedKeysAreHeldForTheirDeviceFirst)
{
    SimulatedChip& chip = StartVardalAt32();
    EXPECT_EQ(m_engineStarts, 1);
    // The VOX keys are cleared after the version key, and all three were held before any write.
    EXPECT_EQ(WrittenKeys(chip), (std::vector<WORD>{DFU_KEY_VERSION, 0x0298, 0x0299}));
    HeldDfuKeys held;
    ASSERT_TRUE(HeldDfuKeys::Load(VARDAL_ADDRESS, held));
    ASSERT_EQ(held.m_keys.size(), 3u);
    // Held bytes store each word low byte first: {32, 0} becomes 32, 0, 0, 0 and {1} becomes 1, 0.
    EXPECT_EQ(held.Find(DFU_KEY_VERSION)->bytes, (std::vector<BYTE>{32, 0, 0, 0}));
    EXPECT_EQ(held.Find(0x0298)->bytes, (std::vector<BYTE>{1, 0}));
    EXPECT_EQ(held.Find(0x0299)->bytes, (std::vector<BYTE>{1, 0}));
    // The version the device ran, 3.2 from the record, is held with the keys.
    EXPECT_EQ(held.m_ran.m_major, 3);
    EXPECT_EQ(held.m_ran.m_minor, 2);
}

// Keys that cannot be kept are not cleared: the run fails with nothing written.
TEST_F(DfuRoadChecksTest, KeysThatCannotBeHeldAreNotCleared)
{
    // A directory at the held-keys file's path means the file cannot be opened, so holding the
    // keys fails.
    ASSERT_EQ(mkdir(m_programFolder.File("HeldDeviceKeys.kolvukeys").GetString(), 0700), 0);
    SimulatedChip& chip = StartVardalAt32();
    EXPECT_EQ(m_engineStarts, 0);
    EXPECT_TRUE(m_job.m_done);
    EXPECT_EQ(m_job.m_messages.Get(UI_LANG_ENGLISH), "Failed to update firmware. Cannot open file");
    // The road stops before clearing anything: no writes, and the chip's keys keep their values.
    EXPECT_TRUE(chip.Writes().empty());
    EXPECT_EQ(chip.Key(DFU_KEY_VERSION), (std::vector<WORD>{32, 0}));
    EXPECT_EQ(chip.Key(0x0298), std::vector<WORD>{1});
}

TEST_F(DfuRoadChecksTest, DeviceAlreadyInDfuModeSkipsTheStoreAndTheArchive)
{
    SetRecord(0x4D10, 3, 1);
    // The record is at 3.1, but the status word and USB listing give only the DFU-mode id 0xCD10,
    // so there is no run-mode store to read.
    m_connected.m_deviceStatusWord = 0xCD10;
    m_headset.AddUsbDevice(UsbId(0xCD10));
    m_job.m_packagePath = WriteDfuFile("YORSKE#4D10");
    StartFlashingRun();
    // Right after StartFlashingRun the message carries the checking suffix; by the time the
    // engines start the road has put the plain message back.
    EXPECT_EQ(m_job.m_messages.Get(UI_LANG_ENGLISH), "On updating firmware. Checking firmware");
    RunDfuRoad(DFU_ROAD_AFTER_DISPATCH,
               [this]
               {
                   ++m_engineStarts;
                   EXPECT_EQ(m_job.m_messages.Get(UI_LANG_ENGLISH), "On updating firmware.");
               });
    EXPECT_EQ(m_engineStarts, 1);
    EXPECT_FALSE(m_programFolder.Exists("IMG/YORSKE.kolvuarch"));
    // In this path the bus is never initialised at all.
    EXPECT_EQ(m_bus.InitCalls(), 0);
}

TEST_F(DfuRoadChecksTest, SplitPackageGivesTheDfuImageAndTheSecondFile)
{
    SetRecord(0x3020, 1, 0);
    // 0x3020 is recorded while the device is listed only as 0xB020, its DFU-mode id.
    m_connected.m_deviceStatusWord = 0xB020;
    m_headset.AddUsbDevice(UsbId(0xB020));
    std::string dfuImage = DfuFile::Compose("TOLVA#3020", "bluetooth image");
    std::vector<BYTE> dfuBytes(dfuImage.begin(), dfuImage.end());
    // Image 0 of the package holds a whole DFU file and image 1 a 300-byte pattern; the road
    // writes them as two files under IMG.
    WritePackage(0x3020, {{0, 0, dfuBytes, {}}, {1, 0, PatternBytes(300), {}}});
    RunRoad(DFU_ROAD_AFTER_DISPATCH);

    EXPECT_EQ(m_engineStarts, 1);
    // The job's package path is switched to the extracted DFU image, which holds exactly the
    // composed DFU file.
    EXPECT_EQ(m_job.m_packagePath, m_programFolder.ImgFile("__tolva_dfu_bluetooth__.img"));
    EXPECT_EQ(m_programFolder.ReadFile("IMG/__tolva_dfu_bluetooth__.img"), dfuImage);
    std::vector<BYTE> second = PatternBytes(300);
    EXPECT_EQ(m_programFolder.ReadFile("IMG/__tolva_firmware__.bin"),
              std::string(second.begin(), second.end()));

    // A corrupted package is reported without a step code.
    m_engineStarts = 0;
    std::string bytes = BuildPackage(0x3020, {{0, 0, dfuBytes, {}}});
    // Flipping the last byte changes the only image's data, so its stored digest no longer
    // matches.
    bytes.back() ^= 1;
    WritePackage(bytes);
    RunRoad(DFU_ROAD_AFTER_DISPATCH);
    ExpectFailure(GetTextFirmwareCorrupted, "", 1);
    EXPECT_EQ(m_engineStarts, 0);

    // So is a sound package without the second image.
    m_failureEnds = 0;
    WritePackage(0x3020, {{0, 0, dfuBytes, {}}});
    RunRoad(DFU_ROAD_AFTER_DISPATCH);
    ExpectFailure(GetTextFirmwareCorrupted, "", 1);
    EXPECT_EQ(m_engineStarts, 0);
}

// One failing setup: the test name, a setup run after the baseline record and file, the expected
// failure text by language, the step tag the after-dispatch run must report, and the failed count
// passed to ExpectFailure.
struct DfuRoadFault
{
    const char* name;
    std::function<void(DfuRoadChecksTest*)> setUp;
    std::function<CString(int)> detail;
    const char* tag;
    int failed;
};

class DfuRoadFaultTest : public DfuRoadChecksTest, public ::testing::WithParamInterface<DfuRoadFault>
{
};

TEST_P(DfuRoadFaultTest, AfterDispatchFailsWithItsStepCode)
{
    const DfuRoadFault& row = GetParam();
    // Baseline is a 3.1 record of 0x4D10 with a matching file and no chip or USB entry; each row
    // adds what it needs to fail at one step.
    SetRecord(0x4D10, 3, 1);
    m_job.m_packagePath = WriteDfuFile("YORSKE#4D10");
    row.setUp(this);
    RunRoad(DFU_ROAD_AFTER_DISPATCH);

    ExpectFailure(row.detail, row.tag, row.failed);
    EXPECT_EQ(m_engineStarts, 0);
    // A failing run must still undo every bus initialisation made before it stopped.
    EXPECT_EQ(m_bus.InitCalls(), m_bus.DeinitCalls());
}

TEST_P(DfuRoadFaultTest, AloneFailsUntagged)
{
    const DfuRoadFault& row = GetParam();
    SetRecord(0x4D10, 3, 1);
    m_job.m_packagePath = WriteDfuFile("YORSKE#4D10");
    row.setUp(this);
    StartFlashingRun();
    // Run alone, the road reports the same text and count but no step tag, and makes no archive.
    RunDfuRoad(DFU_ROAD_ALONE, [this] { ++m_engineStarts; });

    ExpectFailure(row.detail, "", row.failed);
    EXPECT_EQ(m_engineStarts, 0);
    EXPECT_FALSE(m_programFolder.Exists("IMG/YORSKE.kolvuarch"));
}

// Rows fail at successive steps: nothing or the wrong device on USB, a two-part product with one
// part, a store naming another product, another stored version, then a bad or wrong-model file.
const DfuRoadFault g_dfuRoadFaults[] = {
    {"no device on USB", [](DfuRoadChecksTest*) {}, GetTextNotTheRecognizedDevice, "[9][2]o", 2},
    {"another device first on USB",
     [](DfuRoadChecksTest* test) { test->m_headset.AddUsbDevice(UsbId(0x4D30)); },
     GetTextNotTheRecognizedDevice, "[9][2]o", 2},
    {"two-part product with one part",
     [](DfuRoadChecksTest* test)
     {
         test->SetRecord(0x5310, 1, 0);
         test->m_headset.AddUsbDevice(UsbId(0x5310));
     },
     GetTextNotTheRecognizedDevice, "[9][1]", 2},
    {"store names another product",
     [](DfuRoadChecksTest* test) {
         test->AddRunModeChip(0x4D10, {31, 0}).SetKey(DFU_KEY_PRODUCT_ID, {0x4D30});
     },
     GetTextNotTheRecognizedDevice, "[9][3]", 2},
    {"unreadable product key counts as 4D10",
     [](DfuRoadChecksTest* test)
     {
         test->SetRecord(0x5010, 3, 2);
         // With the product key unreadable the store counts as 0x4D10, which does not match the
         // 0x5010 record.
         test->AddRunModeChip(0x5010, {32, 0}).MakeKeyUnreadable(DFU_KEY_PRODUCT_ID);
     },
     GetTextNotTheRecognizedDevice, "[9][3]", 2},
    {"store holds another version",
     [](DfuRoadChecksTest* test) {
         test->AddRunModeChip(0x4D10, {30, 0});
     },
     GetTextNotTheRecognizedDevice, "[9][4]", 2},
    {"not a DFU file",
     [](DfuRoadChecksTest* test)
     {
         test->AddRunModeChip(0x4D10, {31, 0});
         // 4000 bytes of 'x' are no DFU file, so the road fails with the status text.
         test->m_folder.WriteFile("bad.dfu", std::string(4000, 'x'));
         test->m_job.m_packagePath = test->m_folder.File("bad.dfu");
     },
     GetTextCannotGetStatus, "[9][5]", 1},
    {"file for another model",
     [](DfuRoadChecksTest* test)
     {
         test->AddRunModeChip(0x4D10, {31, 0});
         // A file naming 0x5010 is refused for the 0x4D10 record, and the text names 0x4D10.
         test->m_job.m_packagePath = test->WriteDfuFile("VARDAL#5010");
     },
     [](int language) { return GetTextFirmwareNotForModel(0x4D10, language); }, "[9][6]", 1},
};

// Test names come from each row's name with every character that is not a letter or digit turned
// into '_', so "no device on USB" becomes no_device_on_USB; the unsigned char cast keeps
// std::isalnum off negative char values.
INSTANTIATE_TEST_SUITE_P(Faults, DfuRoadFaultTest, ::testing::ValuesIn(g_dfuRoadFaults),
                         [](const ::testing::TestParamInfo<DfuRoadFault>& info)
                         {
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });
