// What the window says after an update over the chip vendor's USB road is
// what the headset then runs. The products whose road clears the version key
// at 3.2 read that empty key as a default that may be the new firmware's own
// version: a failed run must not leave them looking updated, at the end of
// the run or at the next start. "Updated" is said exactly when the update is
// no longer offered, judged against what was sent (the file's own version
// where it says one), also for a chip that restarts once more after coming
// back. The keys the road clears for the new firmware (the version key, the
// VOX settings of firmware before 4.0) hold what they held after every
// failed run, whether it failed before its first block or after its last,
// at the end of the run or at the next start.
#include "firmware/CDialogNewUpdateFound.h"
#include "model/ProductTables.h"
#include "tests/flows/RowName.h"
#include "tests/flows/UsbDfuRoadFixture.h"
#include "tests/support/FileDownloadWait.h"
#include "tests/support/WindowThreadWaitsAllowed.h"
#include "tests/support/host/HostDeviceEdit.h"

#include <cstdio>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace
{
using Faults = SimulatedUsbChip::Faults;

const std::string IMAGE = std::string(2000, 'n') + "new firmware";

constexpr WORD KEY_ADDRESS = 0x0001;
constexpr WORD KEY_VOX_INTERCOM = 0x0298;
constexpr WORD KEY_VOX_PHONE = 0x0299;
// The VOX radio buttons of the DEVICE SETTING page before firmware 4.0.
constexpr int VOX_PHONE_ON = 1038;
constexpr int VOX_INTERCOM_ON = 1041;
// Address BCDE9A[125634]: its build digits 125634 lie outside the range
// converted into another model.
const std::vector<WORD> ADDRESS = {0x0012, 0x5634, 0x789A, 0xBCDE};

CString KeyName(WORD productId)
{
    CString name;
    return GetProductName(name, productId, TRUE);
}

class UsbDfuTruthRoadTest : public UsbDfuRoadFixture
{
protected:
    int AnswerTo(CDialog& dialog) override
    {
        if (!dynamic_cast<CDialogNewUpdateFound*>(&dialog))
            return UsbDfuRoadFixture::AnswerTo(dialog);
        ++m_offers;
        return m_acceptOffer ? IDOK : IDCANCEL;
    }

    // A headset of productId at 3.2 (version key 32, number 0).
    SimulatedUsbChip& AttachAt32(WORD productId)
    {
        SimulatedUsbChip& chip = m_usb.Attach(productId);
        chip.SetKey(0x02A3, {productId});
        CString name;
        chip.SetKeyBytes(0x0108, GetProductName(name, productId, FALSE).GetString());
        chip.SetKey(0x02A4, {32, 0});
        return chip;
    }
    // The list names version (with its number on a line of its own when it
    // has one); the file holds the image and says release (0xFFFF: nothing).
    void Serve(WORD productId, const std::string& version, int number, uint16_t release)
    {
        const std::string key = KeyName(productId).GetString();
        const std::string file = key + "_" + version + ".img";
        std::string list = key + ":" + version + ":" + file + "\n";
        if (number)
            list += key + ":" + std::to_string(number) + "\n";
        m_server.Serve(std::string(SERVER_FOLDER) + "Firmware", list);
        char identification[64];
        std::snprintf(identification, sizeof identification, "%s#%04X", key.c_str(), productId);
        m_server.Serve(std::string(SERVER_FOLDER) + file, DfuFile::Compose(identification, IMAGE, release));
        SetFileDialogHook(
            [this, file](CFileDialog&, CString& path)
            {
                path = m_files.File(file.c_str());
                return TRUE;
            });
    }
    // WELCOME, the build's target set to target, NEXT: the update page.
    void Recognise(WORD target)
    {
        ClickOn(m_main.m_selectionPage, IDC_WELCOME_START);
        DeviceEdit(m_main)->m_productId = target;
        Click(IDC_NEXT);
        ASSERT_EQ(m_main.Page(), PAGE_FIRMWARE_UPDATE) << StatusLine().str();
    }
    // The offer accepted, the file downloaded and flashed to the end.
    void AcceptOfferAndUpdate(SimulatedUsbChip& chip)
    {
        m_acceptOffer = true;
        const int offers = m_offers;
        Tick(500); // timer 201: the list and the offer
        ASSERT_EQ(m_offers, offers + 1) << "no offer";
        Tick(500); // timer 206: the download, then ACTION
        WaitForFileDownload(m_main.m_updatePage.m_job);
        ASSERT_TRUE(m_main.IsBusy()) << StatusLine().str();
        RunToEnd(m_main.m_updatePage.m_job, &chip);
        EXPECT_FALSE(m_main.IsBusy());
    }
    // The list loaded on the update page with the offer declined: was it made?
    bool Offered()
    {
        m_acceptOffer = false;
        const int offers = m_offers;
        Tick(500);
        return m_offers > offers;
    }
    // Closed (whileClosed done meanwhile), started again and recognised; the
    // update page's list loaded.
    bool NextStartOffers(WORD target, const std::function<void()>& whileClosed = nullptr)
    {
        CloseAndStartAgain(whileClosed);
        Recognise(target);
        return Offered();
    }

    // Both VOX settings of a headset before 4.0 on, in the headset.
    static void SetVoxOn(SimulatedUsbChip& chip)
    {
        chip.SetKey(KEY_VOX_INTERCOM, {1});
        chip.SetKey(KEY_VOX_PHONE, {1});
    }
    // Both on in the headset, and read Enable on the DEVICE SETTING page.
    void ExpectVoxOn(SimulatedUsbChip& chip)
    {
        EXPECT_EQ(chip.Key(KEY_VOX_INTERCOM), std::vector<WORD>{1});
        EXPECT_EQ(chip.Key(KEY_VOX_PHONE), std::vector<WORD>{1});
        Click(IDC_PAGE_SETTING);
        ASSERT_EQ(m_main.Page(), PAGE_DEVICE_SETTING) << StatusLine().str();
        EXPECT_EQ(SettingRadio(VOX_INTERCOM_ON).GetCheck(), 1) << "VOX Intercom reads Enable";
        EXPECT_EQ(SettingRadio(VOX_PHONE_ON).GetCheck(), 1) << "VOX Phone reads Enable";
    }

    // The page's verdict on the offer, asked by the test; 0x5060 reads its
    // build from the device for it, which the page's own offer does on a run.
    bool StillOffered()
    {
        WindowThreadWaitsAllowed askedByTheTest;
        return m_main.m_updatePage.HasNewerFirmware();
    }

    // The headset runs 3.2 again: its version key, the window's setting
    // pages of 3.2 and the VOX settings it had.
    void ExpectBackOn32(SimulatedUsbChip& chip, WORD product)
    {
        EXPECT_EQ(chip.Key(0x02A4), (std::vector<WORD>{32, 0})) << "the version key holds 3.2 again";
        int count = 0;
        int kinds[MAX_SETTING_SUBPAGES] = {};
        int index = 0;
        GetSettingSubPages(product, 3, 2, &count, kinds, &index, m_main.Device().m_deviceVariantA);
        EXPECT_EQ(m_main.Device().m_subPageCount, count) << "the setting pages of 3.2";
        EXPECT_EQ(m_main.Device().m_subPageKinds[0], kinds[0]) << "the setting pages of 3.2";
        ExpectVoxOn(chip);
    }

    bool m_acceptOffer = true;
    int m_offers = 0;
};

// ---- A failed run never leaves the headset looking updated ----

struct FailedRun
{
    const char* name;
    WORD product;
    WORD target;
    Faults faults;
};

class UsbDfuFailedRunTest : public UsbDfuTruthRoadTest, public ::testing::WithParamInterface<FailedRun>
{
};

TEST_P(UsbDfuFailedRunTest, ShowsWhatRunsAndOffersTheUpdateAgain)
{
    const FailedRun& row = GetParam();
    SimulatedUsbChip& chip = AttachAt32(row.product);
    SetVoxOn(chip);
    chip.SetKeysAfterManifest({{0x02A4, {42, 0}}}); // what firmware 4.2 reports
    chip.SetFaults(row.faults);
    Serve(row.product, "v4.2", 0, DfuFile::ANY_RELEASE);
    ASSERT_NO_FATAL_FAILURE(Recognise(row.target));
    EXPECT_EQ(HeaderVersion(), "v3.2");
    ASSERT_NO_FATAL_FAILURE(AcceptOfferAndUpdate(chip));

    RecordProperty("says", StatusLine().str());
    EXPECT_EQ(StatusLine().Find("successfully"), -1) << StatusLine().str();
    EXPECT_FALSE(m_main.StatusIsNormal());
    EXPECT_NE(m_main.ProgressPercent(), 100);
    EXPECT_EQ(chip.InstalledImage(), "");
    EXPECT_EQ(HeaderVersion(), "v3.2") << "the header shows what runs";
    EXPECT_TRUE(m_main.m_updatePage.HasNewerFirmware()) << "4.2 is still offered";
    EXPECT_EQ(m_main.Device().m_deviceSettings.m_firmwareVersion.m_major, 3) << "the layout of 3.2";

    // The next start: the headset runs 3.2 and is offered 4.2 again.
    chip.SetFaults({});
    EXPECT_TRUE(NextStartOffers(row.target)) << "4.2 is not offered at the next start";
    RecordProperty("nextStartHeader", HeaderVersion().str());
    EXPECT_EQ(HeaderVersion(), "v3.2");
    ExpectBackOn32(chip, row.product);
}

// The first product of each default group of the cleared key: 42 (0x5070),
// 52 (0x5061), 32 (0x5010), 33 (0x5020), and the first models, which read
// their older key or 30 (0x4D10) and 43 (0x4D40).
// clang-format off
INSTANTIATE_TEST_SUITE_P(UsbDfuRoad, UsbDfuFailedRunTest, ::testing::Values(
    FailedRun{"P5070OldImageKept",      0x5070, 0x5020, {.keepsEarlierImage = true}},
    FailedRun{"P5070NeverInDfuMode",    0x5070, 0x5020, {.staysInRunMode = true}},
    FailedRun{"P5070UnpluggedBackOld",  0x5070, 0x5020, {.unpluggedInManifestMs = 5000}},
    FailedRun{"P4D10OldImageKept",      0x4D10, 0x4D10, {.keepsEarlierImage = true}},
    FailedRun{"P4D10NeverInDfuMode",    0x4D10, 0x4D10, {.staysInRunMode = true}},
    FailedRun{"P5061OldImageKept",      0x5061, 0x5010, {.keepsEarlierImage = true}},
    FailedRun{"P5061NeverInDfuMode",    0x5061, 0x5010, {.staysInRunMode = true}},
    FailedRun{"P5010OldImageKept",      0x5010, 0x5010, {.keepsEarlierImage = true}},
    FailedRun{"P5020NeverInDfuMode",    0x5020, 0x5020, {.staysInRunMode = true}},
    FailedRun{"P4D40OldImageKept",      0x4D40, 0x4D10, {.keepsEarlierImage = true}}),
    RowName());
// clang-format on

// ---- A run that fails before its first block gives every cleared key back ----

enum class EarlyFault
{
    FirstBlockRefused, // the first DFU_DNLOAD stalls: the chip stays in DFU mode
    NeverInDfuMode,    // DFU_DETACH taken, yet the chip stays in run mode
    PulledOut,         // the cable pulled as the first block arrives
};

struct EarlyFailure
{
    std::string name;
    WORD product;
    WORD target;
    EarlyFault fault;
    // The cable pulled after the run and put back in while the program is
    // closed; otherwise a pulled cable is put back in while the window still
    // shows the failure.
    bool replugged;
};

Faults FaultsOf(EarlyFault fault)
{
    switch (fault)
    {
    case EarlyFault::FirstBlockRefused:
        return {.dfuStall = true};
    case EarlyFault::NeverInDfuMode:
        return {.staysInRunMode = true};
    case EarlyFault::PulledOut:
        return {.unplugAtBlock = 0};
    }
    return {};
}

// Every product whose road clears keys before its transfer (the version key
// at 3.2 and the two VOX keys), with the build's target that recognises it,
// times the three roads that end before a block is taken, each with and
// without the cable pulled and put back before the next start.
std::vector<EarlyFailure> EarlyFailures()
{
    const std::pair<WORD, WORD> products[] = {{0x5070, 0x5020}, {0x5020, 0x5020}, {0x5060, 0x5010},
                                              {0x5061, 0x5010}, {0x5010, 0x5010}, {0x4D10, 0x4D10},
                                              {0x4D30, 0x4D10}, {0x4D40, 0x4D10}};
    const std::pair<EarlyFault, const char*> faults[] = {{EarlyFault::FirstBlockRefused, "FirstBlockRefused"},
                                                         {EarlyFault::NeverInDfuMode, "NeverInDfuMode"},
                                                         {EarlyFault::PulledOut, "PulledBeforeFirstBlock"}};
    std::vector<EarlyFailure> rows;
    for (const auto& [product, target] : products)
        for (const auto& [fault, faultName] : faults)
            for (bool replugged : {false, true})
            {
                char name[64];
                std::snprintf(name, sizeof name, "P%04X%s%s", product, faultName,
                              replugged ? "Replugged" : "");
                rows.push_back({name, product, target, fault, replugged});
            }
    return rows;
}

void PrintTo(const EarlyFailure& row, std::ostream* out)
{
    *out << row.name;
}

class UsbDfuEarlyFailureTest : public UsbDfuTruthRoadTest, public ::testing::WithParamInterface<EarlyFailure>
{
};

TEST_P(UsbDfuEarlyFailureTest, KeysHoldWhatTheyHeldAndTheUpdateIsOfferedAgain)
{
    const EarlyFailure& row = GetParam();
    SimulatedUsbChip& chip = AttachAt32(row.product);
    chip.SetKey(KEY_ADDRESS, ADDRESS);
    SetVoxOn(chip);
    chip.SetKeysAfterManifest({{0x02A4, {42, 0}}}); // what firmware 4.2 reports
    chip.SetFaults(FaultsOf(row.fault));
    Serve(row.product, "v4.2", 0, DfuFile::ANY_RELEASE);
    ASSERT_NO_FATAL_FAILURE(Recognise(row.target));
    ASSERT_EQ(HeaderVersion(), "v3.2");
    ASSERT_NO_FATAL_FAILURE(AcceptOfferAndUpdate(chip));

    RecordProperty("says", StatusLine().str());
    EXPECT_EQ(StatusLine().Find("Failed to update firmware"), 0) << StatusLine().str();
    EXPECT_EQ(chip.InstalledImage(), "");
    EXPECT_EQ(HeaderVersion(), "v3.2") << "the header after the run";
    // 0x5060 is offered an update only once its build is read from it.
    if (row.product != 0x5060 || chip.IsOnBus())
    {
        EXPECT_TRUE(StillOffered()) << "4.2 is still offered";
    }
    EXPECT_EQ(m_main.Device().m_deviceSettings.m_firmwareVersion.m_major, 3) << "the layout of 3.2";
    // A headset the window can still reach has its keys back at once.
    if (chip.IsOnBus() && !chip.InDfuMode())
    {
        EXPECT_EQ(chip.Key(0x02A4), (std::vector<WORD>{32, 0})) << "at the end of the run";
        EXPECT_EQ(chip.Key(KEY_VOX_INTERCOM), std::vector<WORD>{1}) << "at the end of the run";
        EXPECT_EQ(chip.Key(KEY_VOX_PHONE), std::vector<WORD>{1}) << "at the end of the run";
    }
    if (row.replugged)
        chip.Unplug();
    else if (row.fault == EarlyFault::PulledOut)
        chip.PlugIn();

    chip.SetFaults({});
    EXPECT_TRUE(NextStartOffers(row.target, [&chip] { chip.PlugIn(); }))
        << "4.2 is not offered at the next start";
    RecordProperty("nextStartHeader", HeaderVersion().str());
    EXPECT_EQ(HeaderVersion(), "v3.2") << "the header at the next start";
    ExpectBackOn32(chip, row.product);
}

INSTANTIATE_TEST_SUITE_P(UsbDfuRoad, UsbDfuEarlyFailureTest, ::testing::ValuesIn(EarlyFailures()), RowName());

// The keys the road cleared for the new firmware stay cleared once it runs:
// its own version key, and no VOX setting of the old firmware given back.
TEST_F(UsbDfuTruthRoadTest, SuccessfulUpdateEndsUpdatedWithTheNewVersionAndNoOffer)
{
    SimulatedUsbChip& chip = AttachAt32(0x5070);
    chip.SetKey(KEY_ADDRESS, ADDRESS);
    SetVoxOn(chip);
    chip.SetKeysAfterManifest({{0x02A4, {42, 0}}});
    Serve(0x5070, "v4.2", 0, DfuFile::ANY_RELEASE);
    ASSERT_NO_FATAL_FAILURE(Recognise(0x5020));
    ASSERT_NO_FATAL_FAILURE(AcceptOfferAndUpdate(chip));
    EXPECT_EQ(StatusLine(), "Firmware updated successfully");
    EXPECT_TRUE(m_main.StatusIsNormal());
    EXPECT_EQ(HeaderVersion(), "v4.2");
    EXPECT_FALSE(Offered()) << "4.2 offered to a headset that runs it";
    EXPECT_FALSE(NextStartOffers(0x5020));
    EXPECT_EQ(HeaderVersion(), "v4.2");
    EXPECT_EQ(chip.Key(0x02A4), (std::vector<WORD>{42, 0}));
    EXPECT_EQ(chip.Key(KEY_VOX_INTERCOM), std::vector<WORD>{0});
    EXPECT_EQ(chip.Key(KEY_VOX_PHONE), std::vector<WORD>{0});
}

// ---- The verdict agrees with the next offer ----

struct VersionRow
{
    const char* name;
    const char* listVersion;
    int listNumber;
    uint16_t fileRelease;        // the file's bcdDevice
    std::vector<WORD> runsAfter; // what the new image writes into the version key
    int restartsAfterBackMs;     // -1: the chip does not restart again
    bool updated;
    const char* header;
};

class UsbDfuVersionVerdictTest : public UsbDfuTruthRoadTest, public ::testing::WithParamInterface<VersionRow>
{
};

TEST_P(UsbDfuVersionVerdictTest, VerdictAgreesWithTheNextOfferAndTheHeaderWithWhatRuns)
{
    const VersionRow& row = GetParam();
    SimulatedUsbChip& chip = AttachAt32(0x4D10);
    chip.SetKeysAfterManifest({{0x02A4, row.runsAfter}});
    chip.SetFaults({.restartsAfterBackMs = row.restartsAfterBackMs});
    Serve(0x4D10, row.listVersion, row.listNumber, row.fileRelease);
    ASSERT_NO_FATAL_FAILURE(Recognise(TARGET));
    ASSERT_NO_FATAL_FAILURE(AcceptOfferAndUpdate(chip));
    RecordProperty("says", StatusLine().str());
    RecordProperty("header", HeaderVersion().str());
    EXPECT_TRUE(chip.Refused().empty()) << chip.Refused().front();
    EXPECT_EQ(HeaderVersion(), row.header) << "the header shows what runs";
    if (row.updated)
        EXPECT_EQ(StatusLine(), "Firmware updated successfully");
    else
        EXPECT_EQ(StatusLine().Find("Failed to update firmware"), 0) << StatusLine().str();
    EXPECT_EQ(m_main.StatusIsNormal(), row.updated);
    EXPECT_EQ(m_main.m_updatePage.HasNewerFirmware(), !row.updated) << "the verdict and the offer disagree";
    // The update page shown again: after a success the recognition has
    // returned there; after a failure the user goes there.
    if (!row.updated)
        Click(IDC_PAGE_UPDATE);
    ASSERT_EQ(m_main.Page(), PAGE_FIRMWARE_UPDATE) << StatusLine().str();
    EXPECT_EQ(Offered(), !row.updated) << "the verdict and the next offer disagree";
    EXPECT_EQ(HeaderVersion(), row.header);
    // A list whose file says another version is known as such only once the
    // file is here: the next start offers by the list again.
    if (row.fileRelease != DfuFile::ANY_RELEASE)
        return;
    EXPECT_EQ(NextStartOffers(TARGET), !row.updated) << "the verdict and the next start's offer disagree";
    EXPECT_EQ(HeaderVersion(), row.header);
}

// The chip at 3.2 is offered the list's version; the new image writes its
// version key (code, 0, number, release type as words 0..1).
// clang-format off
INSTANTIATE_TEST_SUITE_P(UsbDfuRoad, UsbDfuVersionVerdictTest, ::testing::Values(
    VersionRow{"RunsWhatWasSent",          "v4.2", 0, 0xFFFF, {42, 0},      -1,  true,  "v4.2"},
    VersionRow{"SameMajorMinorOlderBuild", "v4.2", 7, 0xFFFF, {42, 5}     , -1,  false, "v4.2"},
    VersionRow{"SameMajorMinorNewerBuild", "v4.2", 5, 0xFFFF, {42, 7}     , -1,  true,  "v4.2"},
    VersionRow{"FileHigherThanList",       "v4.2", 0, 0x4300, {43, 0},      -1,  true,  "v4.3"},
    VersionRow{"FileLowerThanList",        "v4.2", 0, 0x4100, {41, 0},      -1,  true,  "v4.1"},
    VersionRow{"FileSaysOneThingRunsOther","v4.2", 0, 0x4300, {41, 0},      -1,  false, "v4.1"},
    VersionRow{"RestartAtTheFirstRead",    "v4.2", 0, 0xFFFF, {42, 0},      0,   true,  "v4.2"},
    VersionRow{"Restart300msAfterBack",    "v4.2", 0, 0xFFFF, {42, 0},      300, true,  "v4.2"},
    VersionRow{"Restart700msAfterBack",    "v4.2", 0, 0xFFFF, {42, 0},      700, true,  "v4.2"}),
    RowName());
// clang-format on
} // namespace
