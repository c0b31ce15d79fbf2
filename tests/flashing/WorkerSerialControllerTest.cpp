/*
 * Drives SerialControllerUpdateThreadProc against two simulated HID interfaces, a listed FTDI
 * converter and an external flash loader, then checks the job state, the loader's arguments and
 * log, and the commands each interface received. SetUp writes a package of three images, copies
 * the loader into its own folder and wires the context's two jobs and its log callback. Each test
 * changes devices, adapters or the loader before calling Run, which runs the worker on the test
 * thread. The loader either records its arguments and input file beside itself, steered by a .mode
 * file, or, after UseRealLoader, programs a simulated STM32 boot loader over a pseudo-terminal. A
 * parameterised suite maps each arranged fault to its failure text, tag and failed flag, and every
 * run must leave no image file behind.
 */
#include "flashing/WorkerSerialController.h"
#include "flashing/FlashLoaderCommandLine.h"
#include "flashing/HidImageTransfer.h"
#include "platform/serial/FtdiDevice.h"
#include "tests/flashing/WorkerFixture.h"
#include "tests/support/SimulatedStm32BootLoader.h"
#include "text/TextFunctions.h"

#include <chrono>
#include <filesystem>
#include <memory>

namespace
{
// Product ids of the two interfaces; SetUp makes the first one the product and adds a simulated
// device under each id.
constexpr WORD FIRST_ID = 0x5345;
constexpr WORD SECOND_ID = 0x5346;
// Target byte of the Bluetooth image in the package; the first test expects it at byte 2 of each
// interface's start command.
constexpr BYTE BLUETOOTH_TARGET = 3;
// Status a handler returns to refuse a command; the accepting handlers below return 0 instead.
constexpr BYTE STATUS_REFUSED = 2;

// Command handler that refuses whatever it is given and leaves the answer untouched.
BYTE Refuse(SimulatedHidDevice&, const std::vector<BYTE>&, std::vector<BYTE>&)
{
    return STATUS_REFUSED;
}

// Accepts the command and sets byte 3 of the answer to 1; given to command 50 on one interface, it
// makes that interface the one that receives the loader commands 51 and 52.
BYTE AnswerLoaderHere(SimulatedHidDevice&, const std::vector<BYTE>&, std::vector<BYTE>& answer)
{
    answer[3] = 1;
    return 0;
}

std::vector<BYTE> HexImage()
{
    // Intel HEX text: one data record carrying the bytes 1 through 16 at address 0, then the
    // end-of-file record; the real-loader test expects exactly these 16 bytes at the start of the
    // chip's flash.
    std::string text = ":100000000102030405060708090A0B0C0D0E0F1068\r\n:00000001FF\r\n";
    return std::vector<BYTE>(text.begin(), text.end());
}

// The image bytes a device received in its data commands.
std::vector<BYTE> ReceivedImage(SimulatedHidDevice& device)
{
    std::vector<BYTE> image;
    for (const std::vector<BYTE>& block : device.ReceivedCommands(HID_CMD_DATA))
    {
        // Bytes 2 and 3 hold the block's payload length, high byte first, and the payload starts
        // at byte 4; 0x08 and 0x34 would give 2100. Appending the payloads in order rebuilds the
        // whole image.
        size_t length = static_cast<size_t>(block[2]) << 8 | block[3];
        image.insert(image.end(), block.begin() + 4, block.begin() + 4 + static_cast<std::ptrdiff_t>(length));
    }
    return image;
}

// Splits at each '\n' and keeps any '\r'; text after the last newline is dropped, so "a\nb" gives
// only "a".
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

// Fixture for the serial controller worker: two HID interfaces, one FTDI adapter, the loader
// copied into m_loaderFolder, and a package whose Bluetooth image is 2100 pattern bytes and whose
// controller image is the hex text above.
class WorkerSerialControllerTest : public WorkerFixture
{
public:
    void SetUp() override
    {
        WorkerFixture::SetUp();
        SetProduct(FIRST_ID);
        m_first = &AddDevice(FIRST_ID);
        m_second = &AddDevice(SECOND_ID);
        // One converter whose port node the expected loader arguments contain; failure rows clear
        // the list or empty the node.
        m_adapters = {{"/sys/devices/usb1/1-4", "/dev/ttyUSB7"}};
        // The list is handed over by address, so changes made to m_adapters after SetUp still
        // reach the run; TearDown hands over null again.
        SetFtdiAdaptersForTesting(&m_adapters);
        // The stand-in loader in a folder of its own, where it keeps what it saw.
        std::filesystem::copy_file(FAKE_FLASH_LOADER_PATH, LoaderFile("").GetString());
        // Points the worker at the copied loader; rows that need another loader or setting call
        // this again before Run.
        SetFlashLoaderSettings(LoaderFile(""), 0);
        m_context.updatePageJob = &m_job;
        m_context.restorePageJob = &m_restoreJob;
        // Keeps the last loader log the worker reports, which the tests search for the success
        // line and download text.
        m_context.processLogWritten = [this](const CString& log) { m_log = log; };
        // Three images: type 0 for target 3 (the Bluetooth image), type 1 for target 0 (the hex
        // text), and a 40-byte type 0 image for target 9 that neither interface is expected to
        // receive.
        WritePackage(FIRST_ID,
                     {{0, BLUETOOTH_TARGET, m_bluetooth}, {1, 0, m_hex}, {0, 9, PatternBytes(40, 5)}});
    }
    void TearDown() override
    {
        // Closes and clears any HID handles the worker left in the global array, so the next test
        // opens its devices afresh.
        for (HANDLE& handle : g_serialControllerHidHandles)
        {
            if (handle)
                CloseHandle(handle);
            handle = nullptr;
        }
        // Resets the remembered loader interface so a value set by one test does not steer the
        // next run's loader commands.
        g_serialControllerLoaderInterface = 0;
        SetFtdiAdaptersForTesting(nullptr);
        SetFlashLoaderSettings("", 0);
        WorkerFixture::TearDown();
    }

    // Path of the loader in the loader folder plus a suffix; the empty suffix gives the loader
    // itself, ".args" and ".fn" the files it writes.
    CString LoaderFile(const char* suffix) const
    {
        return m_loaderFolder.File(FLASH_LOADER_FILE_NAME) + suffix;
    }
    // Writes the loader's .mode file; the rows use "fail", "late-fail" and "hang" to make the
    // loader fail at different points.
    void SetLoaderMode(const char* mode) const
    {
        CString name = CString(FLASH_LOADER_FILE_NAME) + ".mode";
        m_loaderFolder.WriteFile(name, mode);
    }
    // The loader of the program, with the real stm32flash, programs the
    // simulated controller chip on a pseudo-terminal behind the converter.
    void UseRealLoader(SimulatedStm32BootLoader::Fault fault = SimulatedStm32BootLoader::Fault::None)
    {
        // The chip's pseudo-terminal replaces the converter's port node so the loader talks to the
        // simulation; the chip lives in m_chip for the rest of the test.
        m_chip = std::make_unique<SimulatedStm32BootLoader>(fault);
        m_adapters[0].portNode = m_chip->PortNode();
        SetFlashLoaderSettings(PTY_FLASH_LOADER_PATH, 0);
    }
    // True once both the Bluetooth and the controller image files are gone from the program
    // folder, whether the run succeeded or failed.
    bool ImageFilesGone() const
    {
        return !m_programFolder.Exists(SERIAL_BLUETOOTH_IMAGE_FILE) &&
               !m_programFolder.Exists(SERIAL_CONTROLLER_IMAGE_FILE);
    }
    // Runs the worker synchronously, so every expectation after it sees the finished run.
    void Run() { SerialControllerUpdateThreadProc(&m_context); }

    TempFolder m_loaderFolder;
    // Empty unless UseRealLoader was called.
    std::unique_ptr<SimulatedStm32BootLoader> m_chip;
    SimulatedHidDevice* m_first = nullptr;
    SimulatedHidDevice* m_second = nullptr;
    std::vector<FtdiAdapter> m_adapters;
    // Second job placed in the context, for the firmware restore page.
    UpdateJob m_restoreJob;
    CString m_log;
    std::vector<BYTE> m_bluetooth = PatternBytes(2100, 3);
    std::vector<BYTE> m_hex = HexImage();
};

TEST_F(WorkerSerialControllerTest, TheLoaderProgramsTheControllerAndBothInterfacesTakeTheBluetoothImage)
{
    // Only the second interface answers command 50 as the loader interface.
    m_second->OnCommand(50, AnswerLoaderHere);
    Run();

    // Ends in the flashing state with the device-back timer armed; the page ends the run.
    EXPECT_EQ(m_job.m_state, JOB_FLASHING);
    EXPECT_FALSE(m_job.m_done);
    EXPECT_EQ(m_job.m_failed, 0);
    // 88 is where the worker leaves the percent once both interfaces have taken the image; the
    // failure rows check it is never reached.
    EXPECT_EQ(m_job.m_progress, 88);
    EXPECT_EQ(m_timerArms, 1);
    EXPECT_EQ(m_failureEnds, 0);
    EXPECT_TRUE(m_job.m_loaderFinished);
    EXPECT_TRUE(m_restoreJob.m_loaderFinished);

    // The loader was started with its options, the converter's port node and the hex file it received.
    std::vector<std::string> expected = {"-c",
                                         "--pn",
                                         "/dev/ttyUSB7",
                                         "--br",
                                         "115200",
                                         "-i",
                                         "STM32F1_Med-density_128K",
                                         "-e",
                                         "--all",
                                         "-d",
                                         "--a",
                                         "8000000",
                                         "--fn",
                                         m_programFolder.File(SERIAL_CONTROLLER_IMAGE_FILE).str()};
    std::string name = FLASH_LOADER_FILE_NAME;
    // The loader writes one argument per line; this compares them in order.
    EXPECT_EQ(Lines(m_loaderFolder.ReadFile((name + ".args").c_str())), expected);
    // The .fn file holds what the loader read from the --fn path: the hex text, byte for byte.
    EXPECT_EQ(m_loaderFolder.ReadFile((name + ".fn").c_str()), std::string(m_hex.begin(), m_hex.end()));
    // The log starts with the success line and has the download text after it.
    EXPECT_EQ(m_log.Find("[SUCCESS]\r\n"), 0);
    EXPECT_GT(m_log.Find("DOWNLOADING"), 0);
    EXPECT_TRUE(ImageFilesGone());

    // The loader commands went to the interface that answered command 50.
    EXPECT_TRUE(m_first->ReceivedCommands(51).empty());
    EXPECT_EQ(m_second->ReceivedCommands(51).size(), 1u);
    EXPECT_EQ(m_second->ReceivedCommands(52).size(), 1u);
    // Each interface receives the whole Bluetooth image under one start, one end and one
    // activation, and command 48 three times.
    for (SimulatedHidDevice* device : {m_first, m_second})
    {
        EXPECT_EQ(ReceivedImage(*device), m_bluetooth);
        ASSERT_EQ(device->ReceivedCommands(HID_CMD_START).size(), 1u);
        EXPECT_EQ(device->ReceivedCommands(HID_CMD_START)[0][2], BLUETOOTH_TARGET);
        EXPECT_EQ(device->ReceivedCommands(HID_CMD_END).size(), 1u);
        EXPECT_EQ(device->ReceivedCommands(HID_CMD_ACTIVATE).size(), 1u);
        EXPECT_EQ(device->ReceivedCommands(48).size(), 3u);
    }
}

TEST_F(WorkerSerialControllerTest, TheProgramsOwnLoaderWritesTheHexImageIntoTheControllerChip)
{
    UseRealLoader();
    Run();

    // The log is streamed into the failure messages so a broken run shows the loader's own output.
    EXPECT_EQ(m_failureEnds, 0) << m_log;
    EXPECT_EQ(m_job.m_progress, 88);
    EXPECT_TRUE(m_job.m_loaderFinished);
    EXPECT_EQ(m_log.Find("[SUCCESS]\r\n"), 0);
    EXPECT_GT(m_log.Find(" DOWNLOADING ...\n"), 0) << m_log;
    EXPECT_GT(m_log.Find(" Download completed [OK]\n"), 0) << m_log;
    // The 16 bytes of the hex image at the start of the flash, the rest erased.
    const std::vector<uint8_t> flash = m_chip->Flash();
    // flash[0] is 1 up to flash[15] being 16, as the hex data record gives.
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(flash[i], i + 1) << i;
    // Byte 16 lies past the image and still holds the erased value.
    EXPECT_EQ(flash[16], 0xFF);
    // The full erase asked for by "-e --all" reaches at least 128 pages.
    EXPECT_GE(m_chip->ErasedPages(), 128);
    EXPECT_TRUE(ImageFilesGone());
}

TEST_F(WorkerSerialControllerTest, OnTheRestorePageThePercentGoesToTheUpdatePagesJob)
{
    UpdateJob updatePageJob;
    // On the restore page the roles swap: m_job becomes the restore job and a fresh job is the
    // update page's.
    m_context.page = PAGE_FIRMWARE_RESTORE;
    m_context.updatePageJob = &updatePageJob;
    m_context.restorePageJob = &m_job;
    Run();
    // The percent is written only to the update page's job, while m_job keeps -10; both jobs still
    // learn that the loader finished.
    EXPECT_EQ(updatePageJob.m_progress, 88);
    EXPECT_EQ(m_job.m_progress, -10);
    EXPECT_TRUE(updatePageJob.m_loaderFinished);
    EXPECT_TRUE(m_job.m_loaderFinished);
    EXPECT_EQ(m_timerArms, 1);
}

// One failure case: a name for the trace, an arrange step that breaks the passing setup, the tag
// expected in the failure, the expected failed flag, and which of the two texts is expected.
struct SerialFailureRow
{
    const char* name;
    std::function<void(WorkerSerialControllerTest&)> arrange;
    const char* tag;
    int failed;
    bool corrupted; // "Firmware corrupted", else "Cannot get status"
};

// clang-format off
const SerialFailureRow g_failureRows[] = {
    {"package missing", [](WorkerSerialControllerTest& t) { t.m_job.m_packagePath = t.m_folder.File("none.img"); }, "[2]", 1, true},
    {"package shorter than its header", [](WorkerSerialControllerTest& t) { t.WritePackage(std::string(35, '\0')); }, "[3]", 1, true},
    {"another model", [](WorkerSerialControllerTest& t) { t.WritePackage(0x5346, {{0, 0, PatternBytes(8)}, {1, 0, PatternBytes(8)}}); }, "[6]", 1, true},
    {"one image only", [](WorkerSerialControllerTest& t) { t.WritePackage(FIRST_ID, {{0, 0, PatternBytes(8)}}); }, "[7]", 1, true},
    {"image digest wrong", [](WorkerSerialControllerTest& t) {
        std::string bytes = BuildPackage(FIRST_ID, {{0, 0, PatternBytes(8)}, {1, 0, PatternBytes(8)}});
        // Flipping the lowest bit of the last byte spoils the image so its digest no longer
        // matches.
        bytes.back() ^= 1;
        t.WritePackage(bytes); }, "[8]", 1, true},
    {"second interface missing", [](WorkerSerialControllerTest& t) { t.m_second->Unplug(); }, "[16]", 1, false},
    {"loader start refused", [](WorkerSerialControllerTest& t) { t.m_first->OnCommand(51, Refuse); }, "[21]", 1, false},
    {"no FTDI converter", [](WorkerSerialControllerTest& t) { t.m_adapters.clear(); }, "[24]", 1, false},
    {"converter without a serial port", [](WorkerSerialControllerTest& t) { t.m_adapters[0].portNode = ""; }, "[23]", 1, false},
    {"loader missing", [](WorkerSerialControllerTest& t) { SetFlashLoaderSettings(t.m_loaderFolder.File("nothing-here"), 0); }, "[25]", 1, false},
    {"loader fails", [](WorkerSerialControllerTest& t) { t.SetLoaderMode("fail"); }, "[25]", 1, false},
    {"loader fails after downloading", [](WorkerSerialControllerTest& t) { t.SetLoaderMode("late-fail"); }, "[25]", 1, false},
    {"loader hangs", [](WorkerSerialControllerTest& t) { t.SetLoaderMode("hang"); SetFlashLoaderSettings(t.LoaderFile(""), 300); }, "[25]", 1, false},
    {"controller chip silent", [](WorkerSerialControllerTest& t) { t.UseRealLoader(SimulatedStm32BootLoader::Fault::Silent); }, "[25]", 1, false},
    {"controller chip refuses the writes", [](WorkerSerialControllerTest& t) { t.UseRealLoader(SimulatedStm32BootLoader::Fault::RefuseWrites); }, "[25]", 1, false},
    {"controller chip reads back other bytes", [](WorkerSerialControllerTest& t) { t.UseRealLoader(SimulatedStm32BootLoader::Fault::CorruptReadBack); }, "[25]", 1, false},
    {"hex file cannot be written", [](WorkerSerialControllerTest& t) {
        // A directory where the hex file should go makes writing the hex file fail.
        std::filesystem::create_directory(t.m_programFolder.File(SERIAL_CONTROLLER_IMAGE_FILE).GetString()); }, "[25]", 1, false},
    {"second interface silent after the loader", [](WorkerSerialControllerTest& t) { t.m_second->OnCommand(48, Refuse); }, "[28]", 1, false},
    {"image start refused", [](WorkerSerialControllerTest& t) { t.m_second->OnCommand(HID_CMD_START, Refuse); }, "[29]", 1, false},
    {"image block answer refused", [](WorkerSerialControllerTest& t) { t.m_first->OnCommand(HID_CMD_DATA, Refuse); }, "[31]", 0, false},
    {"image end refused", [](WorkerSerialControllerTest& t) { t.m_first->OnCommand(HID_CMD_END, Refuse); }, "[32]", 0, false},
    {"second activation refused", [](WorkerSerialControllerTest& t) { t.m_second->OnCommand(HID_CMD_ACTIVATE, Refuse); }, "[34]", 0, false},
    {"not back after activation", [](WorkerSerialControllerTest& t) {
        t.m_second->OnCommand(HID_CMD_ACTIVATE, [](SimulatedHidDevice& device, const std::vector<BYTE>&, std::vector<BYTE>&) {
            // Opens of the second interface fail from its activation on, so it never comes back.
            device.Faults().openFault = SIM_OPEN_FAILS;
            // The activation itself is accepted.
            return BYTE{0};
        }); }, "[35]", 1, false},
};
// clang-format on

class WorkerSerialControllerFailureTest : public WorkerSerialControllerTest,
                                          public ::testing::WithParamInterface<SerialFailureRow>
{
};

TEST_P(WorkerSerialControllerFailureTest, EndsWithItsTagAndLeavesNoImageFile)
{
    const SerialFailureRow& row = GetParam();
    SCOPED_TRACE(row.name);
    // The row changes the fixture after SetUp has built the passing setup.
    row.arrange(*this);
    auto start = std::chrono::steady_clock::now();
    Run();
    // Every row must end within 20 seconds, the hanging loader with its setting of 300 included.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    ExpectFailure(row.corrupted ? GetTextFirmwareCorrupted : GetTextCannotGetStatus, row.tag, row.failed);
    EXPECT_TRUE(ImageFilesGone());
    // The success percent must not appear on any failure.
    EXPECT_NE(m_job.m_progress, 88);
}

// No name generator is given, so the trace from row.name is what identifies a failing row.
INSTANTIATE_TEST_SUITE_P(Rows, WorkerSerialControllerFailureTest, ::testing::ValuesIn(g_failureRows));

TEST_F(WorkerSerialControllerTest, TheLoaderInterfaceIsKeptWhenNoInterfaceClaimsIt)
{
    // Index 1 preset and no interface answering command 50: the loader commands go to the second
    // interface.
    g_serialControllerLoaderInterface = 1;
    Run();
    EXPECT_TRUE(m_first->ReceivedCommands(51).empty());
    EXPECT_EQ(m_second->ReceivedCommands(51).size(), 1u);
    EXPECT_EQ(m_timerArms, 1);
}

TEST_F(WorkerSerialControllerTest, APercentAboveTheImageCeilingIsSetBack)
{
    // The page's estimate ran ahead while the loader ran; each image caps it at 75.
    m_first->AfterCommand(HID_CMD_START, [this] { m_job.m_progress = 80; });
    m_second->OnCommand(HID_CMD_ACTIVATE,
                        [this](SimulatedHidDevice&, const std::vector<BYTE>&, std::vector<BYTE>&)
                        {
                            // By the second interface's activation the worker has set it back to
                            // 75.
                            EXPECT_EQ(m_job.m_progress, 75);
                            return BYTE{0};
                        });
    Run();
    // After both images the worker still ends at 88.
    EXPECT_EQ(m_job.m_progress, 88);
}
} // namespace
