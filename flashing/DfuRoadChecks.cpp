#include "flashing/DfuRoadChecks.h"

#include "device/DeviceStateQueries.h"
#include "device/HeldDfuKeys.h"
#include "device/HidDeviceLookup.h"
#include "device/HidTransport.h"
#include "flashing/CameraDriveCopy.h"
#include "flashing/DfuDeviceLoop.h"
#include "flashing/FirmwarePackage.h"
#include "flashing/FlashingFamily.h"
#include "flashing/FlashingUtilities.h"
#include "flashing/SettingsArchiveWriter.h"
#include "flashing/UpdateJob.h"
#include "flashing/WorkerContext.h"
#include "flashing/WorkerFrame.h"
#include "flashing/WorkerJobAccess.h"
#include "model/DeviceSettings.h"
#include "model/ProductTables.h"
#include "model/WizardPage.h"
#include "platform/core/CFile.h"
#include "platform/core/ProgramFolder.h"
#include "platform/dfu/DFUEngine.h"
#include "platform/dfu/DFUTransportCOM.h"
#include "platform/dfu/DfuFile.h"
#include "text/StatusTexts.h"
#include "text/TextFunctions.h"
#include "text/UiLanguage.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace
{
constexpr int IDENTIFICATION_OFFSET = 16;
constexpr int RUN_MODE_MAX_ID = 0x7FFF;
constexpr int DFU_MODE_STATUS = 0x8000;
constexpr int TWO_PART_PRODUCT = 0x5310;
constexpr int TWO_PART_DFU_ID = 0xD310;
constexpr int SPLIT_PACKAGE_PRODUCT = 0x3020;
// The split package holds the DFU image and the second image.
constexpr int SPLIT_PACKAGE_IMAGES = 2;
constexpr int CONVERTIBLE_PRODUCT = 0x5060;
constexpr int CONVERTED_PRODUCT = 0x5011;
constexpr int CONVERTED_DFU_ID = 0xD011;
constexpr int MODEL_NAME_UNITS = 16;
constexpr int DUAL_INTERFACE_PRODUCT = 0x5345;
constexpr int SINGLE_INTERFACE_PRODUCT = 0x3142;
constexpr int SINGLE_INTERFACE_PRODUCT_B = 0x3143;

struct AlternateTarget
{
    int recorded;
    int alternate;
};

// clang-format off
// Products whose files may also carry a second id.
const AlternateTarget g_dfuAlternateTargetIds[] = {
    {0x4D05, 0x4D35}, {0x4D55, 0x4D35},
    {0x4D10, 0x4D30}, {0x4D40, 0x4D30},
    {0x4D45, 0x4D15}, {0x4D65, 0x4D15},
    {0x4D50, 0x4D20},
    {0x5010, 0x5061}, {0x5060, 0x5061},
    {0x5020, 0x5070},
    {0x5030, 0x5080},
    {0x5050, 0x5040},
};
// Products whose DFU devices get keys cleared for the new firmware before an
// update: the version key when they run 3.2, and the two keys that firmware
// before 4.0 keeps its VOX settings in.
const int g_keysClearedIds[] = {0x4D10, 0x4D30, 0x4D40, 0x5010, 0x5060, 0x5061, 0x5020, 0x5070};
// clang-format on

constexpr WORD KEY_VOX_INTERCOM = 0x0298;
constexpr WORD KEY_VOX_PHONE = 0x0299;
constexpr UINT VERSION_KEY_BYTES = 4;
constexpr UINT VOX_KEY_BYTES = 2;

template <size_t N> bool Contains(const int (&ids)[N], int id)
{
    for (int entry : ids)
    {
        if (entry == id)
            return true;
    }
    return false;
}

int GetAlternateTargetId(int recordedProductId)
{
    for (const AlternateTarget& row : g_dfuAlternateTargetIds)
    {
        if (row.recorded == recordedProductId)
            return row.alternate;
    }
    return 0;
}

CString KeyName(int productId)
{
    CString name;
    return GetProductName(name, productId, TRUE);
}

CString Identification(int keyNameProductId, int productId)
{
    return CString::Formatted("%s#%04X", KeyName(keyNameProductId), productId);
}

// The first bytes of a DFU file, read only when the file is long enough.
BOOL ReadDfuHeader(const CString& path, std::vector<BYTE>& header)
{
    if (GetFileLength(path) < DFU_FILE_MIN_LENGTH)
        return FALSE;
    FILE* file = std::fopen(path.GetString(), "rb");
    if (!file)
        return FALSE;
    header.assign(DFU_FILE_MIN_LENGTH, 0);
    size_t read = std::fread(header.data(), 1, header.size(), file);
    std::fclose(file);
    return read == header.size();
}

// The file's text for expected: as many bytes as expected has, from the
// identification's start up to a zero byte, trimmed at both ends.
CString FileTextFor(const std::vector<BYTE>& header, const CString& expected)
{
    size_t available = header.size() - IDENTIFICATION_OFFSET;
    size_t count = std::min(static_cast<size_t>(expected.GetLength()), available);
    std::string text;
    for (size_t i = 0; i < count && header[IDENTIFICATION_OFFSET + i] != 0; ++i)
        text += static_cast<char>(header[IDENTIFICATION_OFFSET + i]);
    CString result(text.c_str());
    result.Trim();
    return result;
}

BOOL MatchesFile(const std::vector<BYTE>& header, const CString& expected)
{
    return FileTextFor(header, expected) == expected;
}

void WriteWordKey(DFUTransportCOM& transport, WORD key, WORD value)
{
    std::array<BYTE, 2> bytes = {static_cast<BYTE>(value), static_cast<BYTE>(value >> 8)};
    transport.BCCMDSetPS(key, bytes.data(), static_cast<UINT>(bytes.size()));
}

// Turns the device into a 0x5011: product ids and model name in its store.
void ConvertModel(DFUTransportCOM& transport)
{
    WriteWordKey(transport, DFU_KEY_PRODUCT_ID, CONVERTED_PRODUCT);
    WriteWordKey(transport, DFU_KEY_RUN_PRODUCT_ID, CONVERTED_PRODUCT);
    WriteWordKey(transport, DFU_KEY_DFU_PRODUCT_ID, CONVERTED_DFU_ID);
    CString name;
    GetProductName(name, CONVERTED_PRODUCT, FALSE);
    std::array<BYTE, MODEL_NAME_UNITS * 2> units{};
    for (int i = 0; i < MODEL_NAME_UNITS && i < name.GetLength(); ++i)
        units[2 * i] = static_cast<BYTE>(name.GetString()[i]);
    transport.BCCMDSetPS(DFU_KEY_MODEL_NAME, units.data(), static_cast<UINT>(units.size()));
}

// The conversion of a convertible 0x5060 that was given a 0x5011 file:
// written at once, or only asked for when convertLater is given.
BOOL ConvertsToFileModel(const std::vector<BYTE>& header, int connectedProductId, BOOL* convertLater)
{
    if (connectedProductId != CONVERTIBLE_PRODUCT)
        return FALSE;
    BOOL converts = FALSE;
    WithFirstDfuDevice(
        [&](DFUTransportCOM& transport)
        {
            CString digits;
            if (!ReadDfuBuildDigits(transport, digits) || !MatchesBuildRange(connectedProductId, digits) ||
                !MatchesFile(header, Identification(CONVERTED_PRODUCT, CONVERTED_PRODUCT)))
                return;
            converts = TRUE;
            if (!convertLater)
                ConvertModel(transport);
        });
    if (convertLater)
        *convertLater = converts;
    return converts;
}

BOOL IsRunModeId(int id)
{
    return id >= 1 && id <= RUN_MODE_MAX_ID;
}

// The rule of the HID families with release-type-2 versions.
BOOL IsNewerForHidFamily(const DeviceSettings& record, const FirmwareVersion& server, int c)
{
    switch (record.m_firmwareVersion.m_releaseType)
    {
    case RELEASE_TYPE_CANDIDATE:
        return c <= 0;
    case RELEASE_TYPE_MAINTENANCE:
        return c < 0 || (c == 0 && record.m_firmwareVersion.m_number < server.m_number);
    default:
        return c < 0 || (c == 0 && server.m_number > 0);
    }
}

BOOL IsNewerByDefault(const DeviceSettings& record, const FirmwareVersion& server, int c)
{
    if (record.m_firmwareVersion.m_releaseType == RELEASE_TYPE_CANDIDATE)
        return c <= 0;
    return c < 0 || (c == 0 && record.m_firmwareVersion.m_number < server.m_number);
}

// A byte of two binary-coded decimal digits; -1 when it is none.
int FromBcd(int byte)
{
    const int high = byte >> 4;
    const int low = byte & 0x0F;
    return high > 9 || low > 9 ? -1 : high * 10 + low;
}

// ---- The DFU road ----

class DfuRoad
{
public:
    DfuRoad(DfuRoadStart start, const std::function<void()>& startDfuEngines)
        : m_job(BoundJob()), m_context(RunContext()), m_tagged(start == DFU_ROAD_AFTER_DISPATCH),
          m_startDfuEngines(startDfuEngines)
    {
    }

    void Run()
    {
        if (!CheckUsbDevices() || !CheckDfuDevices(nullptr) || !SplitPackage() || !CheckFile())
            return;
        m_job.m_state = JOB_CHECKING_PACKAGE;
        ArchiveSettings();
        m_job.m_state = JOB_PACKAGE_VERIFIED;
        // The device's keys change only once the file has passed its checks
        // and the update starts: a refused file leaves the device as it was.
        if (!CheckDfuDevices([this](DFUTransportCOM& transport) { WriteUpdateKeys(transport); }))
            return;
        if (m_keysNotHeld)
        {
            Fail(GetTextCannotOpenFile, "", FALSE);
            return;
        }
        SetProgressTexts(nullptr);
        m_job.m_failed = 0;
        ReportToPage(FLASHING_REPORT_TRANSFER_STARTING);
        m_job.m_waitTicks = 0;
        m_job.m_progressTicks = 0;
        if (m_startDfuEngines)
            m_startDfuEngines();
        m_job.m_state = JOB_DFU_PREPARING;
    }

private:
    BOOL Fail(const WorkerDetailText& detail, const char* tag, BOOL otherDevice)
    {
        if (otherDevice)
            m_job.m_failed = 2;
        ReportFlashFailure(detail, m_tagged ? tag : "");
        EndWorkerFailed();
        return FALSE;
    }
    BOOL NotTheDevice(const char* tag) { return Fail(GetTextNotTheRecognizedDevice, tag, TRUE); }
    BOOL IsSplitPackage() const { return m_context.device->m_productId == SPLIT_PACKAGE_PRODUCT; }

    BOOL CheckUsbDevices()
    {
        int ids[2] = {0, 0};
        int count = ScanUsbDevices(ids, 2);
        if (m_context.device->m_productId == TWO_PART_PRODUCT)
        {
            auto isPart = [](int id) { return id == TWO_PART_PRODUCT || id == TWO_PART_DFU_ID; };
            if (count < 2 || !isPart(ids[0]) || !isPart(ids[1]))
                return NotTheDevice("[9][1]");
            return TRUE;
        }
        if (count < 1 || ids[0] != m_context.device->m_deviceStatusWord)
            return NotTheDevice("[9][2]o");
        return TRUE;
    }

    BOOL InRunMode() const
    {
        return m_context.device->m_deviceStatusWord > 0 &&
               m_context.device->m_deviceStatusWord < DFU_MODE_STATUS;
    }

    // Every DFU device held against the record; payload (may be empty) runs
    // for each one that matches.
    BOOL CheckDfuDevices(const std::function<void(DFUTransportCOM& transport)>& payload)
    {
        if (!InRunMode())
            return TRUE;
        switch (::CheckDfuDevices(m_context.device->m_deviceSettings, 0, payload))
        {
        case DFU_DEVICES_MATCH:
            return TRUE;
        case DFU_DEVICE_OTHER_PRODUCT:
            return NotTheDevice("[9][3]");
        case DFU_DEVICE_OTHER_VERSION:
            return NotTheDevice("[9][4]");
        }
        return TRUE;
    }

    // The keys an update changes before it starts: the keys some products
    // clear for the new firmware, each held first with what it holds, then
    // the model of a converted 0x5060. Keys that cannot be held are not
    // cleared, and nothing is written.
    void WriteUpdateKeys(DFUTransportCOM& transport)
    {
        if (Contains(g_keysClearedIds, m_context.device->m_productId))
        {
            const BOOL clearsVersion = m_context.device->m_deviceSettings.CompareFirmwareVersion(3, 2) == 0;
            if (!HoldClearedKeys(transport, clearsVersion))
            {
                m_keysNotHeld = TRUE;
                return;
            }
            if (clearsVersion)
            {
                std::array<BYTE, VERSION_KEY_BYTES> zeros{};
                transport.BCCMDSetPS(DFU_KEY_VERSION, zeros.data(), VERSION_KEY_BYTES);
            }
            WriteWordKey(transport, KEY_VOX_INTERCOM, 0);
            WriteWordKey(transport, KEY_VOX_PHONE, 0);
        }
        if (m_convertModel)
            ConvertModel(transport);
    }

    // What the keys to clear hold is kept for the device (HeldDfuKeys), to be
    // written back when the run ends without new firmware running, at this
    // start of the program or a later one. A key an earlier run cleared and
    // that is still held keeps its earlier bytes; an empty version key is no
    // version to keep.
    BOOL HoldClearedKeys(DFUTransportCOM& transport, BOOL clearsVersion) const
    {
        const DeviceSettings& record = m_context.device->m_deviceSettings;
        HeldDfuKeys held;
        if (!HeldDfuKeys::Load(record.m_buildNumber, held))
            held.m_ran = record.m_firmwareVersion;
        std::array<BYTE, VERSION_KEY_BYTES> bytes{};
        if (clearsVersion &&
            transport.BCCMDGetPS(DFU_KEY_VERSION, bytes.data(), VERSION_KEY_BYTES, nullptr) && bytes[0] != 0)
            held.Add(DFU_KEY_VERSION, bytes.data(), VERSION_KEY_BYTES);
        for (WORD key : {KEY_VOX_INTERCOM, KEY_VOX_PHONE})
        {
            if (transport.BCCMDGetPS(key, bytes.data(), VOX_KEY_BYTES, nullptr))
                held.Add(key, bytes.data(), VOX_KEY_BYTES);
        }
        return held.m_keys.empty() || held.Save();
    }

    // The 0x3020 package holds the DFU image and a second image, which go to
    // two files in the IMG folder; the DFU image's file becomes the job's file.
    BOOL SplitPackage()
    {
        if (!IsSplitPackage())
            return TRUE;
        FirmwarePackage package;
        if (!VerifyFirmwarePackage(package, m_job.m_packagePath, SPLIT_PACKAGE_PRODUCT, PACKAGE_TABLE_A) ||
            package.GetImageCount() < SPLIT_PACKAGE_IMAGES)
            return Fail(GetTextFirmwareCorrupted, "", FALSE);
        CString folder = AppendPath(GetProgramFolder(), "IMG");
        CString dfuImage = AppendPath(folder, SPLIT_DFU_IMAGE_FILE);
        // A file that cannot be written fails the run: an older file of the
        // same name must not be taken for this package's image.
        if (!WriteImage(package, 0, dfuImage) ||
            !WriteImage(package, 1, AppendPath(folder, SPLIT_CAMERA_FIRMWARE_FILE)))
            return Fail(GetTextCannotOpenFile, "", FALSE);
        m_job.m_packagePath = dfuImage;
        return TRUE;
    }

    // The image written whole and read back with its digest; a file that
    // fails is removed.
    static BOOL WriteImage(const FirmwarePackage& package, int index, const CString& path)
    {
        FirmwarePackageImage image;
        const BYTE* data =
            package.GetImage(index, PACKAGE_TABLE_A, image) ? package.GetImageData(image) : nullptr;
        FILE* file = data ? std::fopen(path.GetString(), "wb") : nullptr;
        if (!file)
            return FALSE;
        BOOL written = std::fwrite(data, 1, image.length, file) == image.length;
        written = std::fclose(file) == 0 && written;
        std::array<BYTE, 16> digest{};
        if (written && DigestFile(path, digest) && digest == image.digest)
            return TRUE;
        std::remove(path.GetString());
        return FALSE;
    }

    BOOL CheckFile()
    {
        const char* noTag = "";
        if (!DFUEngine::IsDFUFileValid(m_job.m_packagePath))
            return Fail(GetTextCannotGetStatus, IsSplitPackage() ? noTag : "[9][5]", FALSE);
        if (!CheckDfuFileTarget(m_job.m_packagePath, RecordedProductId(), m_context.device->m_productId,
                                &m_convertModel))
        {
            int productId = m_context.device->m_productId;
            return Fail([productId](int language) { return GetTextFirmwareNotForModel(productId, language); },
                        IsSplitPackage() ? noTag : "[9][6]", FALSE);
        }
        return TRUE;
    }

    int RecordedProductId() const { return m_context.device->m_deviceSettings.m_productId; }

    void ArchiveSettings()
    {
        if (m_context.page != PAGE_FIRMWARE_UPDATE)
            return;
        SetProgressTexts(m_context.device->m_deviceStatusWord < DFU_MODE_STATUS
                             ? GetTextAboutToMakeBackupFirmware
                             : GetTextWithoutBackupFirmware);
        // A missing archive does not stop this road.
        if (m_tagged && m_context.device->m_deviceStatusWord < DFU_MODE_STATUS)
            WriteSettingsArchive(m_context.device->m_productId, m_context.device->m_deviceSettings);
    }

    UpdateJob& m_job;
    const WorkerContext& m_context;
    BOOL m_tagged;
    const std::function<void()>& m_startDfuEngines;
    // The file is the converted model's: the device becomes that model as the update starts.
    BOOL m_convertModel = FALSE;
    // The keys to clear could not be held: they were left as they were.
    BOOL m_keysNotHeld = FALSE;
};
} // namespace

BOOL FindDeviceOfProduct(int& productId, HANDLE& hidHandle, const HANDLE& hidHandle2)
{
    if (productId != SINGLE_INTERFACE_PRODUCT && productId != SINGLE_INTERFACE_PRODUCT_B)
    {
        if (HANDLE handle = OpenHidDevice(productId))
        {
            hidHandle = handle;
            return TRUE;
        }
    }
    return FindSingleInterfaceDevice(hidHandle, hidHandle2, productId);
}

// The build digits read from the chip follow the address rule of the recognition.
BOOL MatchesBuildRange(int connectedProductId, const CString& digits)
{
    return MatchesAddressRange(connectedProductId, digits);
}

BOOL CheckDfuFileTarget(const CString& path, int recordedProductId, int connectedProductId,
                        BOOL* convertLater)
{
    if (convertLater)
        *convertLater = FALSE;
    int shownId = recordedProductId;
    if (shownId == 0x4D45 || shownId == 0x4D65 || shownId == 0x5050)
        shownId = connectedProductId;
    CString expected = Identification(recordedProductId, shownId);
    std::vector<BYTE> header;
    if (!ReadDfuHeader(path, header))
        return FALSE;
    if (MatchesFile(header, expected))
        return TRUE;
    if (header[IDENTIFICATION_OFFSET] == ' ' && expected.Left(6) == "YORSKE")
        return TRUE;
    if (ConvertsToFileModel(header, connectedProductId, convertLater))
        return TRUE;
    int alternate = GetAlternateTargetId(recordedProductId);
    if (alternate != 0 && MatchesFile(header, Identification(recordedProductId, alternate)))
        return TRUE;
    return (recordedProductId == 0x5010 || recordedProductId == CONVERTIBLE_PRODUCT) &&
           MatchesFile(header, Identification(recordedProductId, CONVERTIBLE_PRODUCT));
}

BOOL CheckDeviceReattached(ConnectedDevice& device, int dfuPhase)
{
    const int productId = device.m_productId;
    // A product that restarted into DFU mode comes back in run mode on its
    // vendor interface; its DFU-mode id is one the USB scan counts and would
    // pass for a device back in run mode.
    const FlashingFamily family = GetFlashingFamily(productId);
    if (productId == DUAL_INTERFACE_PRODUCT || IsWorkerFamily(family) || family == FAMILY_DFU_AFTER_RESTART)
    {
        device.CloseHidHandles();
        BOOL found =
            productId == DUAL_INTERFACE_PRODUCT
                ? FindDualInterfaceDevice(device.m_hidHandle, device.m_hidHandle2, device.m_deviceSettings)
                : FindDeviceOfProduct(device.m_productId, device.m_hidHandle, device.m_hidHandle2);
        if (!found)
            device.CloseHidHandles();
        return found;
    }
    int ids[2] = {0, 0};
    int count = ScanUsbDevices(ids, 2);
    if (productId == TWO_PART_PRODUCT)
        return count >= 2 && IsRunModeId(ids[dfuPhase == 2 ? 1 : 0]);
    return count >= 1 && IsRunModeId(ids[0]);
}

BOOL IsVersionNewer(int productId, const DeviceSettings& record, const FirmwareVersion& server)
{
    if (productId == SPLIT_PACKAGE_PRODUCT)
        return record.CompareFirmwareVersionFull(server.m_major, server.m_minor, server.m_releaseType,
                                                 server.m_number) < 0;
    int c = record.CompareFirmwareVersion(server.m_major, server.m_minor);
    if (GetFlashingFamilyOfferRule(productId) == OFFER_BY_RELEASE_TYPE)
        return IsNewerForHidFamily(record, server, c);
    return IsNewerByDefault(record, server, c);
}

BOOL HasNewerFirmware(int productId, const DeviceSettings& record, const FirmwareVersion& server)
{
    CString digits;
    const BOOL read = productId == CONVERTIBLE_PRODUCT && ReadFirstDfuBuildDigits(digits);
    return HasNewerFirmwareOfBuild(productId, record, server, read ? &digits : nullptr);
}

BOOL HasNewerFirmwareOfBuild(int productId, const DeviceSettings& record, const FirmwareVersion& server,
                             const CString* buildDigits)
{
    if (productId == CONVERTIBLE_PRODUCT)
    {
        if (!buildDigits)
            return FALSE;
        if (MatchesBuildRange(productId, *buildDigits))
            return TRUE;
    }
    return IsVersionNewer(productId, record, server);
}

BOOL ReadDfuFileVersion(const CString& path, FirmwareVersion& version)
{
    uint16_t release = DfuFile::ANY_RELEASE;
    if (!DfuFile::ReadRelease(path.GetString(), release) || release == DfuFile::ANY_RELEASE)
        return FALSE;
    const int code = FromBcd(release >> 8);
    const int number = FromBcd(release & 0xFF);
    if (code <= 0 || number < 0)
        return FALSE;
    version = FirmwareVersion{code / 10, code % 10, RELEASE_TYPE_RELEASE, number};
    return TRUE;
}

void StartFlashingRun()
{
    UpdateJob& job = BoundJob();
    const WorkerContext& context = RunContext();
    job.m_failed = 0;
    SetProgressTexts(context.page == PAGE_FIRMWARE_UPDATE ? GetTextCheckingFirmware
                                                          : GetTextCheckingBackupFirmware);
    job.m_progress = 0;
    job.m_done = FALSE;
    job.m_waitingForButton = FALSE;
    job.ClosePopup();
    job.m_failed = 1;
}

void RunDfuRoad(DfuRoadStart start, const std::function<void()>& startDfuEngines)
{
    DfuRoad(start, startDfuEngines).Run();
}
