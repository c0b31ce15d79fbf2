#include "flashing/WorkerVoicePrompt.h"
#include "device/HidTransport.h"
#include "flashing/FlashingFamily.h"
#include "flashing/FlashingUtilities.h"
#include "flashing/HidImageTransfer.h"
#include "flashing/HidModuleImage.h"
#include "flashing/WorkerFrame.h"
#include "tests/flashing/WorkerFixture.h"
#include "text/TextFunctions.h"

#include <cctype>
#include <functional>

namespace
{
constexpr WORD PRODUCT = 0x3116;
constexpr BYTE STATUS_REFUSED = 2;
constexpr BYTE CMD_MODULE_UP = 80;
constexpr BYTE CMD_MODULE_SENT = 82;
constexpr BYTE CMD_MODULE_CLOSED = 83;
constexpr BYTE CMD_LANGUAGE_CODE = 89;
constexpr BYTE CMD_BLOCK_CHECK = 90;
constexpr BYTE CMD_IMAGE_CHECK = 91;
constexpr BYTE CMD_READ = 3;
constexpr BYTE CMD_WRITE = 4;
constexpr int LANGUAGE_BYTE = 9;
const std::array<BYTE, 8> CRC_MODULE = {1, 0, 2, 1};
const std::array<BYTE, 8> PLAIN_MODULE = {1, 0, 2, 0};

BYTE Refuse(SimulatedHidDevice&, const std::vector<BYTE>&, std::vector<BYTE>&)
{
    return STATUS_REFUSED;
}

std::vector<BYTE> Commands(const SimulatedHidDevice& device)
{
    std::vector<BYTE> commands;
    for (const SimulatedTransfer& transfer : device.Received())
        commands.push_back(transfer.bytes[1]);
    return commands;
}

WORD CheckedCrc(const std::vector<BYTE>& request)
{
    return static_cast<WORD>(request[4] | request[5] << 8);
}

// Refuses the first `times` requests of a command, then accepts.
SimulatedHidDevice::CommandHandler RefuseFirst(int times)
{
    auto left = std::make_shared<int>(times);
    return [=](SimulatedHidDevice&, const std::vector<BYTE>&, std::vector<BYTE>&)
    { return (*left)-- > 0 ? STATUS_REFUSED : BYTE{0}; };
}

class WorkerVoicePromptTest : public WorkerFixture
{
public:
    // The headset is open; its module shows up on command 80 and checks CRCs
    // as a real one would: each block, and every block accepted since the start.
    void Start(WORD product = PRODUCT, std::array<BYTE, 8> moduleVersion = CRC_MODULE)
    {
        SetProduct(product);
        SimulatedDeviceSetup setup;
        setup.productId = product;
        std::array<BYTE, 64> block{};
        block[1] = 4;
        setup.configBlock = block;
        m_device = &m_headset.AddDevice(setup);
        SimulatedDeviceSetup moduleSetup;
        moduleSetup.productId = MODULE_PRODUCT_ID;
        moduleSetup.version = moduleVersion;
        m_module = &m_headset.AddDevice(moduleSetup);
        m_module->Unplug();
        m_device->AfterCommand(CMD_MODULE_UP, [this] { m_module->Plug(); });
        m_module->OnCommand(
            CMD_BLOCK_CHECK,
            [this](SimulatedHidDevice& module, const std::vector<BYTE>& request, std::vector<BYTE>&)
            {
                std::vector<BYTE> data = module.ReceivedCommands(HID_CMD_DATA).back();
                std::vector<BYTE> blockBytes(data.begin() + 4, data.begin() + 4 + data[3]);
                bool good = CheckedCrc(request) == Crc16(blockBytes.data(), data[3]);
                if (good)
                    m_accepted.insert(m_accepted.end(), blockBytes.begin(), blockBytes.end());
                return good ? BYTE{0} : STATUS_REFUSED;
            });
        m_module->OnCommand(CMD_IMAGE_CHECK,
                            [this](SimulatedHidDevice&, const std::vector<BYTE>& request, std::vector<BYTE>&)
                            {
                                bool good = CheckedCrc(request) ==
                                            Crc16(m_accepted.data(), static_cast<int>(m_accepted.size()));
                                m_accepted.clear();
                                return good ? BYTE{0} : STATUS_REFUSED;
                            });
        m_connected.m_hidHandle = OpenHidDevice(product);
        m_context.firmwareLanguage = "Italian";
    }
    DWORD Run()
    {
        DWORD start = GetTickCount();
        HidVoicePromptUpdateThreadProc(&m_context);
        return GetTickCount() - start;
    }
    // Entries 0 (type 0) and 1 (type 1) for the headset, 2 for the module, 3 sent nowhere.
    void WriteImages(const char* file = "x-v3.1-de.img", int modelCode = PRODUCT, DWORD firstMinor = 2)
    {
        std::vector<PackageImageSpec> images = {{0, 3, PatternBytes(1020, 1), {1, firstMinor}},
                                                {1, 4, PatternBytes(10, 2), {}},
                                                {2, 5, PatternBytes(117, 3), {}},
                                                {0, 6, PatternBytes(5, 4), {}}};
        m_folder.WriteFile(file, BuildPackage(modelCode, images));
        m_job.m_packagePath = m_folder.File(file);
    }
    // The module's data blocks as sent, in order.
    std::vector<int> ModuleBlockLengths() const
    {
        std::vector<int> lengths;
        for (const std::vector<BYTE>& data : m_module->ReceivedCommands(HID_CMD_DATA))
            lengths.push_back(data[2] << 8 | data[3]);
        return lengths;
    }
    void Reset()
    {
        m_timerArms = m_transferStarts = m_failureEnds = 0;
        m_job.m_done = FALSE;
        m_job.m_failed = 1;
        m_job.m_messages.Clear();
        m_accepted.clear();
    }
    void Unplug()
    {
        m_device->Unplug();
        m_module->Unplug();
        m_connected.CloseHidHandles();
    }

    SimulatedHidDevice* m_device = nullptr;
    SimulatedHidDevice* m_module = nullptr;
    std::vector<BYTE> m_accepted;
};

const BYTE S = HID_CMD_START, D = HID_CMD_DATA, E = HID_CMD_END, A = HID_CMD_ACTIVATE, V = HID_CMD_VERSION,
           B = CMD_BLOCK_CHECK, I = CMD_IMAGE_CHECK;
} // namespace

TEST(PackageNameLanguageCodeTest, TakesTheSuffixAfterTheLastDashOrUnderscore)
{
    const std::pair<const char*, const char*> rows[] = {
        {"/tmp/x-v3.1-fr.img", "fr"},     {"x_v3.1_de.img", "de"}, {"x-v3.1.img", ""},
        {"C:\\a-b\\x-v3.1_kr.img", "kr"}, {"x-v3.1-fig.img", "f"}, {"de.img", ""},
    };
    for (const auto& [path, code] : rows)
    {
        SCOPED_TRACE(path);
        EXPECT_EQ(ReadPackageNameLanguageCode(path), code);
    }
}

TEST_F(WorkerVoicePromptTest, IsTheWorkerOfItsFamily)
{
    EXPECT_EQ(GetWorkerThreadProc(FAMILY_VOICE_PROMPT_HID), &HidVoicePromptUpdateThreadProc);
    EXPECT_EQ(GetVoicePromptModuleImage(0x3500), 1);
    EXPECT_EQ(GetVoicePromptModuleImage(0x3570), 1);
    EXPECT_EQ(GetVoicePromptModuleImage(0x3110), 2);
}

TEST_F(WorkerVoicePromptTest, ModuleThenMainImagesThenLanguages)
{
    Start();
    WriteImages();
    DWORD elapsed = Run();

    ExpectSuccess();
    EXPECT_EQ(Commands(*m_module), (std::vector<BYTE>{V, S, D, B, D, B, D, B, I, E, A}));
    EXPECT_EQ(ModuleBlockLengths(), (std::vector<int>{58, 58, 1}));
    EXPECT_EQ(m_module->ReceivedCommands(HID_CMD_START)[0][2], 0);
    // The headset: module up, sent, closed, up again; entries 0 and 1 with their targets and
    // every chunk as command 6; activation; then the language code and the configuration block.
    EXPECT_EQ(Commands(*m_device),
              (std::vector<BYTE>{CMD_MODULE_UP, CMD_MODULE_SENT, CMD_MODULE_CLOSED, CMD_MODULE_UP, S, D, D, E,
                                 S, D, E, A, CMD_LANGUAGE_CODE, CMD_READ, CMD_WRITE}));
    std::vector<std::vector<BYTE>> starts = m_device->ReceivedCommands(HID_CMD_START);
    EXPECT_EQ(starts[0][2], 3);
    EXPECT_EQ(starts[1][2], 4);
    EXPECT_EQ(m_device->ReceivedCommands(CMD_LANGUAGE_CODE)[0][2], 4); // "de"
    EXPECT_EQ(m_device->ConfigBlock()[LANGUAGE_BYTE], 3);              // Italian
    DWORD pauses = 2 * VOICE_MODULE_OPEN_PAUSE_MS + 2 * VOICE_ACTIVATE_PAUSE_MS + VOICE_MODULE_RESTART_MS +
                   VOICE_SETTLE_MS;
    EXPECT_GE(elapsed, pauses);
    EXPECT_LT(elapsed, pauses + 1000);
}

TEST_F(WorkerVoicePromptTest, OlderOrSilentModuleTakesPlainBlocks)
{
    Start(PRODUCT, PLAIN_MODULE);
    WriteImages();
    Run();
    ExpectSuccess();
    EXPECT_EQ(Commands(*m_module), (std::vector<BYTE>{V, S, D, D, D, E, A}));

    Reset();
    Unplug();
    Start();
    m_module->OnCommand(HID_CMD_VERSION, Refuse);
    WriteImages();
    Run();
    ExpectSuccess();
    EXPECT_EQ(Commands(*m_module), (std::vector<BYTE>{V, S, D, D, D, E, A}));
}

TEST_F(WorkerVoicePromptTest, RefusedBlockCheckSendsTheSameBlockAgain)
{
    Start();
    auto checks = std::make_shared<int>(0);
    m_module->OnCommand(
        CMD_BLOCK_CHECK,
        [this, checks](SimulatedHidDevice& module, const std::vector<BYTE>& request, std::vector<BYTE>&)
        {
            std::vector<BYTE> data = module.ReceivedCommands(HID_CMD_DATA).back();
            if (++*checks == 2)
                return STATUS_REFUSED;
            m_accepted.insert(m_accepted.end(), data.begin() + 4, data.begin() + 4 + data[3]);
            return CheckedCrc(request) == Crc16(&data[4], data[3]) ? BYTE{0} : STATUS_REFUSED;
        });
    WriteImages();
    Run();

    ExpectSuccess();
    EXPECT_EQ(ModuleBlockLengths(), (std::vector<int>{58, 58, 58, 1}));
    std::vector<std::vector<BYTE>> data = m_module->ReceivedCommands(HID_CMD_DATA);
    EXPECT_EQ(data[1], data[2]);
    EXPECT_EQ(m_module->ReceivedCommands(CMD_IMAGE_CHECK).size(), 1u);
}

TEST_F(WorkerVoicePromptTest, RefusedImageCheckSendsTheImageAgainFromItsStart)
{
    Start();
    auto refusals = std::make_shared<int>(1);
    m_module->OnCommand(
        CMD_IMAGE_CHECK,
        [this, refusals](SimulatedHidDevice&, const std::vector<BYTE>& request, std::vector<BYTE>&)
        {
            bool good = (*refusals)-- <= 0 &&
                        CheckedCrc(request) == Crc16(m_accepted.data(), static_cast<int>(m_accepted.size()));
            m_accepted.clear();
            return good ? BYTE{0} : STATUS_REFUSED;
        });
    WriteImages();
    Run();

    ExpectSuccess();
    EXPECT_EQ(ModuleBlockLengths(), (std::vector<int>{58, 58, 1, 58, 58, 1}));
    EXPECT_EQ(m_module->ReceivedCommands(CMD_IMAGE_CHECK).size(), 2u);
}

TEST_F(WorkerVoicePromptTest, SingleMainImageModelsSendTheSecondEntryToTheModule)
{
    Start(0x3500);
    std::vector<PackageImageSpec> images = {
        {0, 3, PatternBytes(30, 1), {}}, {2, 5, PatternBytes(20, 3), {}}, {0, 6, PatternBytes(5, 4), {}}};
    WritePackage(0x3500, images);
    Run();

    ExpectSuccess();
    EXPECT_EQ(ModuleBlockLengths(), (std::vector<int>{20}));
    EXPECT_EQ(m_device->ReceivedCommands(HID_CMD_START).size(), 1u);
    EXPECT_EQ(m_device->ReceivedCommands(HID_CMD_DATA)[0][3], 30);
    // This model keeps no language in its configuration block.
    EXPECT_TRUE(m_device->ReceivedCommands(CMD_READ).empty());
}

TEST_F(WorkerVoicePromptTest, LanguageCodeFromTheFileName)
{
    struct Row
    {
        const char* file;
        int refusals; // of command 89
        std::vector<BYTE> sent;
    };
    const Row rows[] = {
        {"x-v3.1-fr.img", 0, {1}}, {"x_v3.1_de.img", 0, {4}}, {"x-v3.1-jp.img", 0, {6}},
        {"x-v3.1.img", 0, {0}},    {"x-v3.1-xx.img", 0, {0}}, {"x-v3.1-es.img", 1, {2, 0}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.file);
        Reset();
        Start();
        m_device->OnCommand(CMD_LANGUAGE_CODE, RefuseFirst(row.refusals));
        WriteImages(row.file);
        Run();
        ExpectSuccess();
        std::vector<BYTE> sent;
        for (const std::vector<BYTE>& request : m_device->ReceivedCommands(CMD_LANGUAGE_CODE))
            sent.push_back(request[2]);
        EXPECT_EQ(sent, row.sent);
        Unplug();
    }
}

TEST_F(WorkerVoicePromptTest, ConfigurationLanguageByModelAndVersion)
{
    struct Row
    {
        WORD product;
        std::array<BYTE, 8> version;
        bool written;
    };
    const Row rows[] = {
        {0x3110, {2, 1}, true},  {0x3110, {2, 0}, false}, {0x3110, {3, 0}, false},
        {0x3110, {1, 5}, false}, {0x3800, {1, 0}, true},  {0x3112, {9, 9}, false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.product * 100 + row.version[0] * 10 + row.version[1]);
        Reset();
        Start(row.product);
        m_device->Setup().version = row.version;
        WriteImages("x.img", row.product);
        Run();
        ExpectSuccess();
        EXPECT_EQ(m_device->ReceivedCommands(CMD_WRITE).size(), row.written ? 1u : 0u);
        EXPECT_EQ(m_device->ConfigBlock()[LANGUAGE_BYTE], row.written ? 3 : 0);
        Unplug();
    }
}

TEST_F(WorkerVoicePromptTest, VersionGateOf0x3143)
{
    struct Row
    {
        int modelCode;
        DWORD firstMajorMinor; // 10 * major + minor
        bool accepted;
    };
    const Row rows[] = {{0x3142, 11, false}, {0x3142, 12, true}, {0x3143, 20, true}, {0x3144, 20, false}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.modelCode * 100 + static_cast<int>(row.firstMajorMinor));
        Reset();
        Start(0x3143);
        std::vector<PackageImageSpec> images = {
            {0, 3, PatternBytes(30, 1), {row.firstMajorMinor / 10, row.firstMajorMinor % 10}},
            {1, 4, PatternBytes(10, 2), {}},
            {2, 5, PatternBytes(20, 3), {}}};
        WritePackage(row.modelCode, images);
        Run();
        if (row.accepted)
            ExpectSuccess();
        else
        {
            // Another model's package is corrupted as read; an old first image fails as flashing starts.
            ExpectFailure(GetTextFirmwareCorrupted, "", 1);
            EXPECT_TRUE(m_device->Received().empty());
        }
        Unplug();
    }
}

TEST_F(WorkerVoicePromptTest, PackageWithoutAModuleImageIsRefused)
{
    Start();
    WritePackage(PRODUCT, {{0, 3, PatternBytes(30, 1), {}}, {1, 4, PatternBytes(10, 2), {}}});
    Run();
    ExpectFailure(GetTextFirmwareCorrupted, "", 1);
    EXPECT_TRUE(m_device->Received().empty());
}

struct VoiceFault
{
    const char* name;
    std::array<BYTE, 8> moduleVersion;
    std::function<void(SimulatedHidDevice& device, SimulatedHidDevice& module)> fault;
    const char* tag;
    int failed;
};

class WorkerVoicePromptFaultTest : public WorkerVoicePromptTest,
                                   public ::testing::WithParamInterface<VoiceFault>
{
};

TEST_P(WorkerVoicePromptFaultTest, EndsWithItsStepTag)
{
    const VoiceFault& row = GetParam();
    Start(PRODUCT, row.moduleVersion);
    WriteImages();
    row.fault(*m_device, *m_module);
    DWORD elapsed = Run();

    ExpectFailure(GetTextCannotGetStatus, row.tag, row.failed);
    EXPECT_EQ(m_job.m_state, JOB_FLASHING);
    EXPECT_LE(elapsed, 2 * VOICE_MODULE_OPEN_PAUSE_MS + 2 * VOICE_ACTIVATE_PAUSE_MS +
                           VOICE_MODULE_RESTART_MS + VOICE_SETTLE_MS +
                           3 * VOICE_OPEN_ATTEMPTS * WORKER_OPEN_PAUSE_MS);
}

void RefuseSecondModuleUp(SimulatedHidDevice& device, SimulatedHidDevice&)
{
    device.OnCommand(CMD_MODULE_UP, [](SimulatedHidDevice& self, const std::vector<BYTE>&, std::vector<BYTE>&)
                     { return self.ReceivedCommands(CMD_MODULE_UP).size() > 1 ? STATUS_REFUSED : BYTE{0}; });
}
void ModuleNotBack(SimulatedHidDevice&, SimulatedHidDevice& module)
{
    module.AfterCommand(HID_CMD_ACTIVATE, [&module] { module.Faults().openFault = SIM_OPEN_FAILS; });
}
void DeviceNotBack(SimulatedHidDevice& device, SimulatedHidDevice&)
{
    device.AfterCommand(HID_CMD_ACTIVATE, [&device] { device.Faults().openFault = SIM_OPEN_FAILS; });
}

// clang-format off
const VoiceFault g_voiceFaults[] = {
    {"module up refused",          CRC_MODULE,   [](auto& d, auto&) { d.OnCommand(CMD_MODULE_UP, Refuse); },             "[6]",     1},
    {"module never shows up",      CRC_MODULE,   [](auto&, auto& m) { m.Faults().openFault = SIM_OPEN_FAILS; },         "[7]",     1},
    {"module start refused",       CRC_MODULE,   [](auto&, auto& m) { m.OnCommand(HID_CMD_START, Refuse); },            "[8]",     0},
    {"plain block not written",    PLAIN_MODULE, [](auto&, auto& m) { m.Faults().refuseWritesAfterRequests = 2; },     "[9][1]",  0},
    {"plain block refused",        PLAIN_MODULE, [](auto&, auto& m) { m.OnCommand(HID_CMD_DATA, Refuse); },             "[10][1]", 0},
    {"checked block not written",  CRC_MODULE,   [](auto&, auto& m) { m.Faults().refuseWritesAfterRequests = 2; },     "[9][2]",  0},
    {"checked block refused",      CRC_MODULE,   [](auto&, auto& m) { m.OnCommand(HID_CMD_DATA, Refuse); },             "[10][2]", 0},
    {"image check always refused", CRC_MODULE,   [](auto&, auto& m) { m.OnCommand(CMD_IMAGE_CHECK, Refuse); },          "[10][3]", 0},
    {"block check always refused", CRC_MODULE,   [](auto&, auto& m) { m.OnCommand(CMD_BLOCK_CHECK, Refuse); },          "[10][3]", 0},
    {"module end refused",         CRC_MODULE,   [](auto&, auto& m) { m.OnCommand(HID_CMD_END, Refuse); },              "[11]",    0},
    {"module activation refused",  CRC_MODULE,   [](auto&, auto& m) { m.OnCommand(HID_CMD_ACTIVATE, Refuse); },         "[12]",    1},
    {"second module up refused",   CRC_MODULE,   RefuseSecondModuleUp,                                                  "[13]",    1},
    {"module not back",            CRC_MODULE,   ModuleNotBack,                                                         "[14]",    1},
    {"main start refused",         CRC_MODULE,   [](auto& d, auto&) { d.OnCommand(HID_CMD_START, Refuse); },            "[0]",     0},
    {"main block not written",     CRC_MODULE,   [](auto& d, auto&) { d.Faults().refuseWritesAfterRequests = 5; },     "[1]",     0},
    {"main block refused",         CRC_MODULE,   [](auto& d, auto&) { d.OnCommand(HID_CMD_DATA, Refuse); },             "[2]",     0},
    {"main end refused",           CRC_MODULE,   [](auto& d, auto&) { d.OnCommand(HID_CMD_END, Refuse); },              "[3]",     0},
    {"headset activation refused", CRC_MODULE,   [](auto& d, auto&) { d.OnCommand(HID_CMD_ACTIVATE, Refuse); },         "[4]",     1},
    {"headset never back",         CRC_MODULE,   DeviceNotBack,                                                         "[5]",     1},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Faults, WorkerVoicePromptFaultTest, ::testing::ValuesIn(g_voiceFaults),
                         [](const ::testing::TestParamInfo<VoiceFault>& info)
                         {
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

TEST_F(WorkerVoicePromptTest, RestoreRunSaysRestore)
{
    m_context.page = PAGE_FIRMWARE_RESTORE;
    Start();
    m_module->OnCommand(HID_CMD_ACTIVATE, Refuse);
    WriteImages();
    Run();
    EXPECT_EQ(m_job.m_messages.Get(UI_LANG_ENGLISH), "Failed to restore firmware. Cannot get status[12]");
}
