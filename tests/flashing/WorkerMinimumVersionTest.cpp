/*
 * Tests the minimum-version worker. It reads a version from the package file's name and refuses
 * old firmware for the hardware values that need a newer one. Otherwise it sends the package's two
 * images, one to each of the device's two HID interfaces, and activates both. Start adds both
 * interfaces to the simulated headset, answers the hardware query with the given value or not at
 * all, and opens both run handles. Reset restores the job and the counters between table rows.
 * Other tests cover how the name is parsed, when the header's model code counts, which entries the
 * images come from, and the untagged transfer failure.
 */
#include "flashing/WorkerMinimumVersion.h"
#include "device/HidTransport.h"
#include "flashing/FlashingFamily.h"
#include "flashing/HidImageTransfer.h"
#include "flashing/WorkerTwoInterface.h"
#include "tests/flashing/WorkerFixture.h"
#include "text/StatusTexts.h"
#include "text/TextFunctions.h"

namespace
{
constexpr WORD PRODUCT = 0x4210;
constexpr WORD SECOND_INTERFACE = 0x4211;
// The settings key the simulated device answers the hardware query from; Start stores the hardware
// value there, paired with 0x1234.
constexpr BYTE KEY_HARDWARE = 5;

class WorkerMinimumVersionTest : public WorkerFixture
{
public:
    // hardware: the device's answer to the query; -1 for no answer.
    void Start(int hardware)
    {
        SetProduct(PRODUCT);
        SimulatedDeviceSetup setup;
        setup.productId = PRODUCT;
        // With -1 no setting is stored, so the query goes unanswered and the worker asks it a
        // second time.
        if (hardware >= 0)
            setup.settings[KEY_HARDWARE] = {static_cast<WORD>(hardware), 0x1234};
        m_first = &m_headset.AddDevice(setup);
        m_second = &AddDevice(SECOND_INTERFACE);
        m_connected.m_hidHandle = OpenHidDevice(PRODUCT);
        // The second interface has its own product and its own run handle, on which the second
        // image is sent.
        m_connected.m_hidHandle2 = OpenHidDevice(SECOND_INTERFACE);
    }
    void WriteNamedPackage(const char* name, const std::string& bytes)
    {
        m_folder.WriteFile(name, bytes);
        m_job.m_packagePath = m_folder.File(name);
    }
    static std::string TwoImages(int modelCode)
    {
        // Image 0 with target 7 goes to the first interface and image 1 with target 8 to the
        // second.
        return BuildPackage(modelCode, {{0, 7, PatternBytes(30, 1), {}}, {1, 8, PatternBytes(40, 2), {}}});
    }
    void Reset()
    {
        // Restores the fields that the fixture's SetUp sets, without rebuilding the run binding.
        m_timerArms = m_transferStarts = m_failureEnds = 0;
        m_job.m_done = FALSE;
        m_job.m_failed = 1;
        m_job.m_state = JOB_STARTING;
        m_job.m_messages.Clear();
    }

    SimulatedHidDevice* m_first = nullptr;
    SimulatedHidDevice* m_second = nullptr;
};
} // namespace

TEST(PackageNameVersionTest, ReadsTheVersionAfterTheLastV)
{
    struct Row
    {
        const char* path;
        bool found;
        int major, minor, third;
    };
    // The version comes after the last 'v'; a missing third field reads 0, an empty middle field
    // reads 0, and a number with no dot is not a version.
    const Row rows[] = {
        {"/tmp/IMG/x-v1.7.5.img", true, 1, 7, 5},
        {"x-v1.7.4-fr.img", true, 1, 7, 4},
        {"C:\\dl\\x_v2.0_en.img", true, 2, 0, 0},
        {"x-v1.7.img", true, 1, 7, 0},
        {"x-1.7.5.img", true, 0, 7, 5},      // no 'v': the first field is "x-1"
        {"x-v1.7.5-fig.img", true, 1, 7, 5}, // trailing 'g', 'i' go, "-f" is dropped as a suffix
        {"x-v1..5.img", true, 1, 0, 5},
        {"x-v17.img", false, 0, 0, 0},
        {"x-v3.1-de", true, 3, 1, 0},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.path);
        // Starting at -1 shows that a found version writes all three fields.
        int major = -1, minor = -1, third = -1;
        EXPECT_EQ(ReadPackageNameVersion(row.path, major, minor, third), row.found ? TRUE : FALSE);
        if (row.found)
        {
            EXPECT_EQ(major, row.major);
            EXPECT_EQ(minor, row.minor);
            EXPECT_EQ(third, row.third);
        }
    }
}

TEST_F(WorkerMinimumVersionTest, IsTheWorkerOfItsFamily)
{
    EXPECT_EQ(GetWorkerThreadProc(FAMILY_MINIMUM_VERSION_HID), &HidMinimumVersionUpdateThreadProc);
}

TEST_F(WorkerMinimumVersionTest, OldFirmwareRefusedOnlyForTheDevicesThatNeedIt)
{
    struct Row
    {
        int hardware;
        const char* file;
        bool refused;
    };
    // For hardware 16, 1.7.5 passes while 1.7.4 and the 'v'-less 0.7.5 are refused; for 27, 1.7 is
    // refused and 1.8 passes; 17 and no answer accept 1.0, and so does a name with no readable
    // version.
    const Row rows[] = {
        {16, "x-v1.7.5.img", false}, {16, "x-v1.7.4-fr.img", true}, {27, "x-v1.7.img", true},
        {27, "x-v1.8.img", false},   {16, "x_v2.0_en.img", false},  {16, "x-1.7.5.img", true},
        {17, "x-v1.0.img", false},   {-1, "x-v1.0.img", false},     {16, "x-v17.img", false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(std::string(row.file) + " " + std::to_string(row.hardware));
        Reset();
        Start(row.hardware);
        WriteNamedPackage(row.file, TwoImages(PRODUCT));
        HidMinimumVersionUpdateThreadProc(&m_context);
        if (row.refused)
        {
            // A refusal shows the not-supported text with ".[0]" in every language, keeps the
            // starting state and sends no start.
            for (int language = 0; language < UI_LANG_COUNT; ++language)
                EXPECT_EQ(m_job.m_messages.Get(language),
                          GetTextFirmwareVersionNotSupported(language) + ".[0]");
            EXPECT_TRUE(m_job.m_done);
            EXPECT_EQ(m_job.m_failed, 1);
            EXPECT_EQ(m_failureEnds, 1);
            EXPECT_EQ(m_job.m_state, JOB_STARTING);
            EXPECT_TRUE(m_first->ReceivedCommands(HID_CMD_START).empty());
        }
        else
        {
            ExpectSuccess();
            EXPECT_EQ(m_first->ReceivedCommands(HID_CMD_ACTIVATE).size(), 1u);
            EXPECT_EQ(m_second->ReceivedCommands(HID_CMD_ACTIVATE).size(), 1u);
        }
        // The query is asked twice only when it is not answered.
        EXPECT_EQ(m_first->ReceivedCommands(3).size(), row.hardware < 0 ? 2u : 1u);
        m_first->Unplug();
        m_second->Unplug();
        // The run handles are closed so that the next row's Start opens fresh ones.
        m_connected.CloseHidHandles();
    }
}

TEST_F(WorkerMinimumVersionTest, ModelCodeCountsOnlyBehindACleanHeaderName)
{
    struct Row
    {
        const char* name;
        int modelCode;
        bool dirty; // a byte after the name's end
        bool accepted;
    };
    // With the header name set, the own model, 0x4220 and zero are accepted and 0x4211 is refused,
    // unless a byte after the name is set.
    const Row rows[] = {
        {"own model", 0x4210, false, true},
        {"sibling", 0x4220, false, true},
        {"zero", 0, false, true},
        {"other model", 0x4211, false, false},
        {"other model, dirty", 0x4211, true, true},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        Reset();
        Start(16);
        std::string bytes = TwoImages(row.modelCode);
        // The first four bytes become the header name; a dirty row then sets byte 20 to 'x'.
        bytes.replace(0, 4, "MAKE");
        if (row.dirty)
            bytes[20] = 'x';
        WriteNamedPackage("x-v1.8.img", bytes);
        HidMinimumVersionUpdateThreadProc(&m_context);
        if (row.accepted)
            ExpectSuccess();
        else
            ExpectFailure(GetTextFirmwareCorrupted, "", 1);
        m_first->Unplug();
        m_second->Unplug();
        m_connected.CloseHidHandles();
    }
}

TEST_F(WorkerMinimumVersionTest, ImagesComeFromTheShortEntries)
{
    Start(0);
    std::string bytes = TwoImages(PRODUCT);
    // Spoil the long entries' types, places and digests: only the short ones count.
    size_t tableB = FIRMWARE_PACKAGE_HEADER_SIZE + 2 * FIRMWARE_PACKAGE_ENTRY_A_SIZE;
    for (size_t entry = tableB; entry < tableB + 2 * FIRMWARE_PACKAGE_ENTRY_B_SIZE;
         entry += FIRMWARE_PACKAGE_ENTRY_B_SIZE)
    {
        PutDword(bytes, entry, 3);
        PutDword(bytes, entry + 8, 0x7FFFFFF0);
        // If the worker read any long entry, the changed type, the place near the top of the
        // 32-bit range or the broken digest would show; the success shows that it reads only the
        // short ones.
        bytes[entry + 296] ^= 0x55;
    }
    WriteNamedPackage("x.img", bytes);
    HidMinimumVersionUpdateThreadProc(&m_context);

    ExpectSuccess();
    std::vector<std::vector<BYTE>> firstStarts = m_first->ReceivedCommands(HID_CMD_START);
    std::vector<std::vector<BYTE>> secondStarts = m_second->ReceivedCommands(HID_CMD_START);
    ASSERT_EQ(firstStarts.size(), 1u);
    ASSERT_EQ(secondStarts.size(), 1u);
    // The starts carry the short entries' targets, 7 and 8.
    EXPECT_EQ(firstStarts[0][2], 7);
    EXPECT_EQ(secondStarts[0][2], 8);
}

TEST_F(WorkerMinimumVersionTest, TransferFailureIsUntagged)
{
    Start(16);
    // The second interface answers every data command with status 2.
    m_second->OnCommand(HID_CMD_DATA, [](SimulatedHidDevice&, const std::vector<BYTE>&, std::vector<BYTE>&)
                        { return BYTE{2}; });
    WriteNamedPackage("x-v2.0.img", TwoImages(PRODUCT));
    HidMinimumVersionUpdateThreadProc(&m_context);
    // The transfer failure ends with an empty tag and leaves the failed flag at 0.
    ExpectFailure(GetTextCannotGetStatus, "", 0);
}
