// What the user meets when things go wrong, through the real main window:
// a garbled configuration, a device that vanishes or answers nonsense, a
// server that is down or serves broken lists and files, an IMG folder that
// cannot take a file, a damaged settings archive. Each ends with a clear
// status in the user's language (English and German checked), the window no
// longer busy, and nothing reported as success.
#include "tests/flows/FailureRoadFixture.h"

#include "device/RecognitionResult.h"
#include "model/ProductTables.h"
#include "tests/flashing/FirmwarePackageBuilder.h"
#include "tests/flows/RowName.h"
#include "tests/support/CompleteSettingsArchive.h"
#include "tests/support/FileDownloadWait.h"
#include "text/StatusTexts.h"
#include "text/TextFunctions.h"
#include "text/UiLanguage.h"

#include <filesystem>
#include <string>

namespace
{
// Empty subclass so every TEST_F case in this file shares one suite name and reaches the program
// folder, server, headset, file helpers and recorded message boxes through FailureRoadFixture.
class FailureRoadTest : public FailureRoadFixture
{
};

// ---------------------------------------------------------------------------
// A configuration file that is not what the program wrote.

TEST_F(FailureRoadTest, GarbledConfigurationFileStillOpensTheWelcomePageAndIsWrittenAnewAtClose)
{
    // Each row pairs the bytes put in the configuration file with the UI language the program must
    // settle on after reading them.
    struct Row
    {
        const char* name;
        std::string bytes;
        int language;
    };
    // 3000 bytes from a fixed formula, so every run sees the same input; because 37 and 256 share
    // no factor, each 256 steps visit every byte value once (i=0 gives 11, i=1 gives 48).
    std::string binary;
    for (int i = 0; i < 3000; ++i)
        binary += static_cast<char>((i * 37 + 11) % 256);
    // Only the German row keeps a whole first line: "keyManagerLanguage=German\r\n" ends before
    // the cut inside the second key. The other rows, with an unknown language, a non-numeric
    // target, a line with an empty key, one endless line or invalid UTF-8, must all fall back to
    // English.
    const Row rows[] = {
        {"binary bytes", binary, UI_LANG_ENGLISH},
        {"cut inside a line", "keyManagerLanguage=German\r\nkeyDeviceTar", UI_LANG_GERMAN},
        {"values of the wrong kind", "keyManagerLanguage=Klingon\nkeyDeviceTarget=abc\n=German\n",
         UI_LANG_ENGLISH},
        {"one line of 200000 bytes", std::string(200000, 'k'), UI_LANG_ENGLISH},
        {"bytes that are no text", "keyManagerLanguage=\xC3\x28Ger\xFFman\n\n\r\n", UI_LANG_ENGLISH},
    };
    // Each row starts a fresh program on the same program folder and closes it again, so the file
    // written by one row is overwritten by the next row before its start.
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        // Written before StartProgram because the configuration is read while the main window
        // starts.
        m_programFolder.WriteFile("IMG/TarvoVelmixDeviceManager.kolvuconf", row.bytes);
        StartProgram();
        EXPECT_EQ(Main().UiLanguage(), row.language);
        // Even "keyDeviceTarget=abc" must not turn into a product id.
        EXPECT_EQ(Main().Device().m_productId, 0) << "no target product from a broken file";
        EXPECT_FALSE(Main().IsBusy());
        // A broken file is not shown as a failure: the status stays normal and the user can go on
        // at once.
        EXPECT_TRUE(Main().StatusIsNormal());
        EXPECT_TRUE(Enabled(IDC_NEXT));

        // The road goes on as usual, and closing writes a clean file.
        Click(IDC_NEXT);
        EXPECT_EQ(Main().Page(), PAGE_RECOGNITION);
        // The recognition step chooses TARGET on its own, even though the file gave no product.
        EXPECT_EQ(Main().Device().m_productId, TARGET);
        // Closing the window is what writes the configuration file anew.
        Click(IDOK);
        std::string written = m_programFolder.ReadFile("IMG/TarvoVelmixDeviceManager.kolvuconf");
        // Any row language other than German is spelled English, which covers every row here.
        std::string language = row.language == UI_LANG_GERMAN ? "German" : "English";
        // Only the part before keyFirmwareLanguage is compared, so later keys may vary; if that
        // key were absent, find returns npos and substr keeps the whole file, which then fails the
        // comparison.
        EXPECT_EQ(written.substr(0, written.find("keyFirmwareLanguage")),
                  "keyManagerVersion=v1.2\r\nkeyManagerLanguage=" + language +
                      "\r\nkeyApplyToFirmwareLanguage=1\r\nkeyDeviceTarget=19728\r\n");
        // Drops the closed main window so the next row's StartProgram builds a new one.
        m_main.reset();
    }
}

// With no IMG folder there is neither a configuration to read nor a place to write one.
TEST_F(FailureRoadTest, ProgramWithoutItsImgFolderStartsAndCloses)
{
    // remove_all deletes the folder and everything in it; a folder that does not exist is not an
    // error.
    std::filesystem::remove_all(m_programFolder.ImgFolder().str());
    StartProgram();
    // No configuration file means the default language, English.
    EXPECT_EQ(Main().UiLanguage(), UI_LANG_ENGLISH);
    Click(IDOK);
    EXPECT_FALSE(Main().IsWindowVisible()) << "the settings of this run are lost, the program still closes";
    // Closing does not create the IMG folder again.
    EXPECT_FALSE(m_programFolder.Exists("IMG"));
}

// ---------------------------------------------------------------------------
// Recognition: nothing there, a device that vanishes, a device that answers
// as another model.

struct RecognitionFailure
{
    // Passed through RowName() so each instantiated case carries this name.
    const char* name;
    // Runs after StartProgram and before recognition, so the welcome page starts the same way in
    // every row and only recognition meets the fault.
    std::function<void(FailureRoadFixture&)> arrange;
    // Expected status texts for the two checked languages.
    const char* english;
    const char* german;
};

// Parameterised over RecognitionFailure rows; the rows are supplied by INSTANTIATE_TEST_SUITE_P
// below.
class RecognitionFailureTest : public FailureRoadFixture,
                               public ::testing::WithParamInterface<RecognitionFailure>
{
};

TEST_P(RecognitionFailureTest, StaysOnTheRecognitionPageWithTheReason)
{
    // The row reference stays valid for the whole test, because GoogleTest owns the parameter.
    const RecognitionFailure& row = GetParam();
    StartProgram();
    row.arrange(*this);
    RecognizeFromWelcome();
    EXPECT_EQ(Main().Page(), PAGE_RECOGNITION);
    EXPECT_FALSE(Main().IsBusy());
    EXPECT_FALSE(Main().Device().m_deviceRecognized);
    // Status(language) is compared in English and German separately, while StatusLine() is the
    // line the user sees in the active language, English here.
    EXPECT_EQ(Status(UI_LANG_ENGLISH), row.english);
    EXPECT_EQ(Status(UI_LANG_GERMAN), row.german);
    ExpectStatusInEveryLanguage();
    EXPECT_EQ(StatusLine(), row.english);
    EXPECT_FALSE(Main().StatusIsNormal());
    // A failed recognition must also reset the shown device name.
    EXPECT_EQ(UiText(Main().m_deviceNameText), "No device");
    EXPECT_TRUE(Enabled(IDC_NEXT)) << "the user can try again";
    // With no recognised device the update page cannot be entered.
    EXPECT_FALSE(Enabled(IDC_PAGE_UPDATE));
    // FindDevice finds a device only when the row added a HID device with product id 0x3142, so
    // only the headset row checks that it is gone.
    if (SimulatedHidDevice* headset = m_headset.FindDevice(0x3142))
    {
        EXPECT_FALSE(headset->IsPresent()) << "the HID road was taken and lost the headset";
    }
}

// Every recognition row expects this same message, so the rows differ only in how they fail, never
// in what the user reads.
const char* const CANNOT_OPEN_USB = "Failed to recognize device. Cannot open USB";
const char* const CANNOT_OPEN_USB_DE = "Gerät konnte nicht erkannt werden. USB kann nicht geöffnet werden";

// The two unplug rows differ only in how many reads the chip answers before it leaves the bus: 2
// reads end inside the key reads, 8 inside the settings reads.
INSTANTIATE_TEST_SUITE_P(
    FailureRoad, RecognitionFailureTest,
    ::testing::Values(RecognitionFailure{"NothingConnected", [](FailureRoadFixture&) {}, CANNOT_OPEN_USB,
                                         CANNOT_OPEN_USB_DE},
                      RecognitionFailure{"UsbScanFails",
                                         [](FailureRoadFixture& test)
                                         {
                                             // The chip is present, but listing the USB devices
                                             // fails, so recognition never reaches it.
                                             test.AttachTarget();
                                             test.m_headset.SetUsbListFails(true);
                                         },
                                         CANNOT_OPEN_USB, CANNOT_OPEN_USB_DE},
                      RecognitionFailure{"UnpluggedWhileItsKeysAreRead",
                                         [](FailureRoadFixture& test)
                                         { test.AttachTarget().LeaveBusAfterReads(2); },
                                         CANNOT_OPEN_USB, CANNOT_OPEN_USB_DE},
                      RecognitionFailure{"UnpluggedWhileItsSettingsAreRead",
                                         [](FailureRoadFixture& test)
                                         { test.AttachTarget().LeaveBusAfterReads(8); },
                                         CANNOT_OPEN_USB, CANNOT_OPEN_USB_DE},
                      RecognitionFailure{"HidHeadsetUnpluggedWhileRead",
                                         [](FailureRoadFixture& test)
                                         {
                                             // Product id 0x3142 matches the id the test body
                                             // looks up with FindDevice.
                                             SimulatedDeviceSetup setup;
                                             setup.productId = 0x3142;
                                             setup.version = {2, 1, 0, 5, 9, 1, 0, 0};
                                             // The headset answers three requests and then unplugs
                                             // itself, during its recognition.
                                             test.m_headset.AddDevice(setup).Faults().unplugAfterRequests = 3;
                                         },
                                         CANNOT_OPEN_USB, CANNOT_OPEN_USB_DE}),
    RowName());

// ---------------------------------------------------------------------------
// FIRMWARE UPDATE page: the "Firmware" list and the file download.

TEST_F(FailureRoadTest, UpdatePageWithoutAUsableListSaysSoAndOffersNoDownload)
{
    // Each row only arranges how the "Firmware" list is served; the test body checks that every
    // way ends with the same page state.
    struct Row
    {
        const char* name;
        std::function<void(FailureRoadTest&)> arrange;
    };
    // 5000 bytes from a fixed formula; 91 and 256 share no factor, so every byte value occurs, and
    // the list is not a set of text lines.
    std::string noise;
    for (int i = 0; i < 5000; ++i)
        noise += static_cast<char>((i * 91 + 7) % 256);
    // None of these rows gives a line the page accepts, so all must end with "Cannot connect to
    // the server" and no offer.
    const Row rows[] = {
        {"404",
         [](FailureRoadTest& test) { test.m_server.Serve(FIRMWARE_LIST, "YORSKE:v9.9:YORSKE.img\n", 404); }},
        {"server down", [](FailureRoadTest&) { SetServerOrigin("http://127.0.0.1:1"); }},
        {"empty list", [](FailureRoadTest& test) { test.m_server.Serve(FIRMWARE_LIST, ""); }},
        {"noise", [noise](FailureRoadTest& test) { test.m_server.Serve(FIRMWARE_LIST, noise); }},
        {"broken lines",
         [](FailureRoadTest& test) {
             // An empty first field, lines with too few fields, four empty fields, and a version
             // written "v99": no line of this list counts as usable.
             test.m_server.Serve(FIRMWARE_LIST,
                                 ":YORSKE:v9.9:a.img\nYORSKE\nYORSKE:\n::::\nYORSKE:v99:b.img\n");
         }},
        {"only the OTA line",
         [](FailureRoadTest& test) {
             // Both lines have four fields; the test expects that none of them is taken as a
             // firmware entry.
             test.m_server.Serve(FIRMWARE_LIST,
                                 "YORSKE:v9.9:OTA:YORSKE_ota.img\nYORSKE:v9.9:English:e.img\n");
         }},
        {"list cut off",
         [](FailureRoadTest& test) {
             // The server stops after 4000 of more than 30000 bytes; the complete first line lies
             // inside those 4000 bytes, yet the cut list must still be rejected.
             test.m_server.ServeCut(FIRMWARE_LIST, "YORSKE:v9.9:YORSKE_v9.9.img\n" + std::string(30000, '#'),
                                    4000);
         }},
    };
    // The device is set up and the update page reached once; each row then only reloads the list.
    AttachTarget();
    StartProgram();
    ReachUpdatePage();
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        row.arrange(*this);
        Click(IDC_PAGE_UPDATE); // enters the page again, which loads the list again
        // Lets the page's timers run so the list load finishes before the checks.
        Tick(500);
        // Undoes the "server down" row, which points the program at loopback port 1 where nothing
        // answers, so later rows reach the test server again.
        SetServerOrigin(m_server.Origin());
        EXPECT_EQ(Main().Page(), PAGE_FIRMWARE_UPDATE);
        EXPECT_FALSE(Main().IsBusy());
        // Every kind of unusable list gets the same label.
        EXPECT_EQ(UiText(Main().m_updatePage.m_versionLabel), "Cannot connect to the server");
        EXPECT_FALSE(Main().m_updatePage.m_downloadButton.IsWindowEnabled());
        EXPECT_TRUE(Main().m_updatePage.m_browseButton.IsWindowEnabled())
            << "a local file can still be chosen";
        // Without a usable list there are no voice-prompt languages to offer.
        EXPECT_FALSE(Main().m_updatePage.m_voicePromptLanguageCombo.IsWindowVisible());
        EXPECT_FALSE(Enabled(IDC_ACTION)) << "no file to flash";
        EXPECT_TRUE(Enabled(IDC_BACK));
        EXPECT_TRUE(m_boxes.empty()) << "no new firmware offered";
    }
}

TEST_F(FailureRoadTest, FailedDownloadSaysWhyAndKeepsTheFileChosenBefore)
{
    // Each row arranges one way the download of the v4.3 file fails, names the save target the
    // dialog answers with, and gives the expected texts.
    struct Row
    {
        const char* name;
        std::function<void(FailureRoadTest&)> arrange;
        const char* target; // relative to the test's files folder
        const char* english;
        const char* german;
    };
    // The file the list served at the start of the test names for v4.3, so the download button
    // requests this path.
    const std::string FILE = "/veskbluetoothmanager/YORSKE_v4.3.img";
    // Both server-side faults (cut after 70000 of 300000 bytes, 404, no server) read "Cannot
    // connect to the server"; both local faults (missing folder, folder in the file's place) read
    // "Cannot open file".
    const Row rows[] = {
        {"cut off",
         [FILE](FailureRoadTest& test) { test.m_server.ServeCut(FILE, std::string(300000, 'f'), 70000); },
         "saved.img", "Failed to download latest firmware. Cannot connect to the server",
         "Download der neuesten Firmware fehlgeschlagen. Keine Verbindung zum Server möglich"},
        {"404", [FILE](FailureRoadTest& test) { test.m_server.Serve(FILE, "gone", 404); }, "saved.img",
         "Failed to download latest firmware. Cannot connect to the server",
         "Download der neuesten Firmware fehlgeschlagen. Keine Verbindung zum Server möglich"},
        {"server gone", [](FailureRoadTest&) { SetServerOrigin("http://127.0.0.1:1"); }, "saved.img",
         "Failed to download latest firmware. Cannot connect to the server",
         "Download der neuesten Firmware fehlgeschlagen. Keine Verbindung zum Server möglich"},
        {"folder missing", [FILE](FailureRoadTest& test) { test.m_server.Serve(FILE, "firmware"); },
         "missing/saved.img", "Failed to download latest firmware. Cannot open file",
         "Download der neuesten Firmware fehlgeschlagen. Datei kann nicht geöffnet werden"},
        {"target is a folder",
         [FILE](FailureRoadTest& test)
         {
             // A directory with the target's name cannot be opened as a file for writing.
             test.m_server.Serve(FILE, "firmware");
             std::filesystem::create_directories(test.m_files.File("folder.img").str());
         },
         "folder.img", "Failed to download latest firmware. Cannot open file",
         "Download der neuesten Firmware fehlgeschlagen. Datei kann nicht geöffnet werden"},
    };
    // Serving the installed version keeps the program from showing a new-firmware box, so m_boxes
    // stays empty unless a row shows one.
    m_server.Serve(FIRMWARE_LIST, "YORSKE:v4.3:YORSKE_v4.3.img\n"); // the installed version: no offer
    AttachTarget();
    StartProgram();
    ReachUpdatePage();
    // A valid local file is chosen before the rows, so each row can check that a failed download
    // does not replace it.
    CString chosen = WriteDfuFile("chosen.dfu", "YORSKE#4D10");
    ChooseFile(chosen);
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        row.arrange(*this);
        CString target = m_files.File(row.target);
        // The save-file dialog opened by the download answers with this path instead of waiting
        // for the user.
        AnswerFileDialogsWith(target);
        // The click is sent straight to the update page window, where the download button's
        // command is handled.
        Main().m_updatePage.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_UPDATE_DOWNLOAD, BN_CLICKED));
        Tick(500); // timer 206 downloads
        // Waits until the download job has finished before the results are checked.
        WaitForFileDownload(Main().m_updatePage.m_job);
        // Restores the test server after the "server gone" row.
        SetServerOrigin(m_server.Origin());
        ExpectFailureShown(row.english, row.german);
        EXPECT_FALSE(std::filesystem::is_regular_file(target.str())) << "no partial file is left";
        EXPECT_EQ(UiText(Main().m_updatePage.m_firmwareFileEdit), chosen) << "the file chosen before stays";
        // The earlier chosen file still allows an update.
        EXPECT_TRUE(Enabled(IDC_ACTION));
        EXPECT_TRUE(Main().m_updatePage.m_downloadButton.IsWindowEnabled()) << "the user may try again";
        EXPECT_TRUE(m_boxes.empty());
    }
    // Removes the dialog answer so it does not reach later tests.
    SetFileDialogHook(nullptr);
}

// ---------------------------------------------------------------------------
// ACTION with a file that cannot be flashed: nothing reaches the device.

struct BadFirmwareFile
{
    const char* name;
    // Text written into the DFU file as its identification.
    std::string identification;
    // Length the file is cut to; std::string::npos keeps the whole file.
    size_t keepBytes;
    // Deletes the file after it was chosen but before ACTION is clicked.
    bool removeFile;
    // Expected detail after "Failed to update firmware. "; nullptr means the text for a firmware
    // of another model is expected.
    const char* englishDetail;
};

class BadFirmwareFileTest : public FailureRoadFixture, public ::testing::WithParamInterface<BadFirmwareFile>
{
};

TEST_P(BadFirmwareFileTest, FailsWithItsReasonAndLeavesTheDeviceAsItWas)
{
    const BadFirmwareFile& row = GetParam();
    SimulatedChip& chip = AttachTarget();
    // The chip's events wait until PlayChip plays them, so the job's progress is driven by the
    // test.
    chip.HoldEvents(true);
    StartProgram();
    ReachUpdatePage();
    CString file = WriteDfuFile("bad.dfu", row.identification, row.keepBytes);
    ChooseFile(file);
    // The file was accepted when chosen, so only ACTION finds it gone.
    if (row.removeFile)
        std::filesystem::remove(file.str());
    Click(IDC_ACTION);
    PlayChip(chip);
    RunJobToEnd();
    // With no detail given, the expected text is built from GetTextFirmwareNotForModel for TARGET
    // in language 0 with "[9][6]" appended.
    CString detail =
        row.englishDetail ? CString(row.englishDetail) : GetTextFirmwareNotForModel(TARGET, 0) + "[9][6]";
    EXPECT_EQ(StatusLine(), "Failed to update firmware. " + detail);
    // rfind with position 0 tests whether the German status starts with the prefix.
    EXPECT_TRUE(Status(UI_LANG_GERMAN).rfind("Firmware konnte nicht aktualisiert werden. ", 0) == 0)
        << Status(UI_LANG_GERMAN);
    ExpectStatusInEveryLanguage();
    EXPECT_FALSE(Main().StatusIsNormal());
    EXPECT_FALSE(Main().IsBusy());
    EXPECT_EQ(Main().Page(), PAGE_FIRMWARE_UPDATE);
    // An empty string means nothing was ever installed on the chip.
    EXPECT_EQ(chip.InstalledFirmware(), "");
    EXPECT_FALSE(chip.InDfuMode()) << "the device is left in run mode";
    EXPECT_TRUE(Enabled(IDC_ACTION)) << "the user may choose another file";
    // A failed update must not leave the progress at 100 percent.
    EXPECT_NE(Main().ProgressPercent(), 100);
}

// Empty keeps 0 bytes, CutInsideTheImage keeps the header plus 100 bytes, and GoneBeforeAction
// keeps the whole file but deletes it; all four broken-file rows end with the same detail, and
// only the other-model row gets its own text.
INSTANTIATE_TEST_SUITE_P(
    FailureRoad, BadFirmwareFileTest,
    ::testing::Values(BadFirmwareFile{"CutInsideTheHeader", "YORSKE#4D10", 600, false,
                                      "Cannot get status[9][5]"},
                      BadFirmwareFile{"CutInsideTheImage", "YORSKE#4D10", DfuFile::HEADER_SIZE + 100, false,
                                      "Cannot get status[9][5]"},
                      BadFirmwareFile{"Empty", "YORSKE#4D10", 0, false, "Cannot get status[9][5]"},
                      BadFirmwareFile{"GoneBeforeAction", "YORSKE#4D10", std::string::npos, true,
                                      "Cannot get status[9][5]"},
                      BadFirmwareFile{"ForAnotherModel", "OTHER#1234", std::string::npos, false, nullptr}),
    RowName());

// ---------------------------------------------------------------------------
// The device vanishes while it is being written to or flashed.

TEST_F(FailureRoadTest, DeviceUnpluggedDuringADfuDownloadFailsAndTheNextTryRecoversIt)
{
    SimulatedChip& chip = AttachTarget();
    // The chip answers nothing at the download step, so the first update fails there.
    chip.FailStep(SimulatedChip::Step::Download, DFUEngine::Result::NO_ANSWER);
    chip.HoldEvents(true);
    StartProgram();
    ReachUpdatePage();
    CString file = WriteDfuFile("good.dfu", "YORSKE#4D10");
    ChooseFile(file);
    Click(IDC_ACTION);
    // The job is running as soon as ACTION is clicked, before any chip event is played.
    EXPECT_TRUE(Main().IsBusy());
    PlayChip(chip);
    RunJobToEnd();

    ExpectFailureShown("Failed to update firmware. Cannot update firmware",
                       "Firmware konnte nicht aktualisiert werden. Firmware kann nicht aktualisiert werden");
    EXPECT_EQ(Main().m_updatePage.m_job.m_popup, nullptr) << "no notice is left open";
    EXPECT_EQ(chip.InstalledFirmware(), "");
    EXPECT_TRUE(m_boxes.empty()) << "no success notice";
    // The settings archive is written before flashing and keeps version 4.3 even though the flash
    // failed.
    std::string archive = m_programFolder.ReadFile("IMG/YORSKE.kolvuarch");
    EXPECT_NE(archive.find("keyDeviceVersion=4.3"), std::string::npos) << archive;

    // The user goes back and recognises the device again: it waits in DFU mode.
    chip.FailStep(SimulatedChip::Step::Download, 0);
    Click(IDC_BACK);
    ASSERT_EQ(Main().Page(), PAGE_RECOGNITION);
    Click(IDC_NEXT);
    ASSERT_EQ(Main().Page(), PAGE_FIRMWARE_UPDATE);
    // Recognition now reports status word 0xCD10 and the name "Firmware" for the chip left waiting
    // in DFU mode by the failed try.
    EXPECT_EQ(Main().Device().m_deviceStatusWord, 0xCD10);
    EXPECT_EQ(UiText(Main().m_deviceNameText), "Firmware");
    Tick(500);
    ChooseFile(file);
    Click(IDC_ACTION);
    PlayChip(chip);
    RunJobToEnd();
    EXPECT_EQ(chip.InstalledFirmware(), "YORSKE#4D10");
    // The second try, starting from DFU mode, must not overwrite the archive taken from the
    // working device.
    EXPECT_EQ(m_programFolder.ReadFile("IMG/YORSKE.kolvuarch"), archive)
        << "the archive of the device's settings survives the second try";
    EXPECT_FALSE(Main().IsBusy());
}

TEST_F(FailureRoadTest, DeviceUnpluggedDuringASettingsSaveIsNeverReportedSaved)
{
    // A limit of -1 means no limit; 0 means "right away", counted from the reads or writes the
    // chip has already seen when the limit is set.
    struct Row
    {
        const char* name;
        int leaveAfterReads;
        int leaveAfterWrites;
    };
    const Row rows[] = {
        {"gone at the first check", 0, -1},
        {"gone when the setting is written", -1, 0},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        // Each row builds its own bus, headset and chip, so the read and write counters start
        // fresh.
        SimulatedChipBus bus;
        BusFollowingHeadset headset(bus);
        SimulatedChip& chip = bus.Attach(MAKER_USB_VENDOR_ID, TARGET);
        // Product id, version and one setting word, so the chip is recognised and reports
        // settings.
        chip.SetKey(DFU_KEY_PRODUCT_ID, {TARGET});
        chip.SetKey(DFU_KEY_VERSION, {43, 0});
        chip.SetKey(0x028E, {0x0052});
        // Clears the boxes and statuses recorded by the row before.
        m_boxes.clear();
        m_statusAtBox.clear();
        StartProgram();
        ReachUpdatePage();
        Click(IDC_NEXT);
        ASSERT_EQ(Main().Page(), PAGE_DEVICE_SETTING);
        // Flipping one setting makes an unsaved change, which enables ACTION on the settings page.
        Main().m_settingPage.m_workingSettings.m_voxIntercom =
            !Main().Device().m_deviceSettings.m_voxIntercom;
        Main().UpdateControls();
        ASSERT_TRUE(Enabled(IDC_ACTION));
        // The current read count becomes the limit, so the very next read fails; with, say, 120
        // reads so far, LeaveBusAfterReads(120) leaves the bus before read 121.
        chip.LeaveBusAfterReads(row.leaveAfterReads >= 0 ? static_cast<int>(chip.Reads().size()) : -1);
        chip.LeaveBusAfterWrites(row.leaveAfterWrites >= 0 ? static_cast<int>(chip.Writes().size()) : -1);
        // Any box mentioning "save" is answered Cancel, which drops the unsaved change; every
        // other box is answered OK.
        m_answer = [](const std::string& text)
        { return text.find("save") != std::string::npos ? IDCANCEL : IDOK; };
        Click(IDC_ACTION);
        PumpMessages();

        // The user is told while the status line says why; then the WELCOME
        // page asks about the unsaved change, which the user drops.
        ASSERT_EQ(m_boxes.size(), 2u);
        EXPECT_EQ(m_boxes[0], GetTextRecognizedDeviceNotConnected(UI_LANG_ENGLISH).str());
        EXPECT_EQ(m_statusAtBox[0], "Failed to save device setting. Not the recognized device");
        EXPECT_EQ(m_germanStatusAtBox[0],
                  "Geräteeinstellungen konnten nicht gespeichert werden. Nicht das erkannte Gerät");
        EXPECT_EQ(m_boxes[1], "Would you like to save DEVICE SETTING changes?");
        EXPECT_EQ(Main().Page(), PAGE_WELCOME);
        EXPECT_FALSE(Main().IsBusy());
        // No language's status may contain the settings page's success text.
        for (int language = 0; language < UI_LANG_COUNT; ++language)
            EXPECT_EQ(
                Main().GetStatusText(language).Find(GetTextPageSucceeded(PAGE_DEVICE_SETTING, 0, language)),
                -1)
                << language;
        // The device's own value of the setting word did not change.
        EXPECT_EQ(chip.Key(0x028E), (std::vector<WORD>{0x0052})) << "the device keeps its setting";
        m_main.reset();
        // Back to plain OK answers for the next row and later tests.
        m_answer = [](const std::string&) { return IDOK; };
    }
}

// ---------------------------------------------------------------------------
// FIRMWARE RESTORE page: a damaged archive, a broken "Revisions" list, a
// backup that does not arrive.

const std::string GOOD_ARCHIVE = CompleteSettingsArchive(
    "keyManagerVersion=1.2\r\nkeyDeviceRecognized=19728\r\nkeyDeviceName=Rider's YORSKE\r\n"
    "keyDeviceVersion=4.3\r\nkeyDateArchived=12/21/2012 17:35:56\r\nkeyIntercomVOX=1\r\n");
// The backup file the served "Revisions" list names for v4.3.
const char* const BACKUP_FILE = "/veskbluetoothmanager/YORSKE_v4.3.img";

struct RestoreFailure
{
    const char* name;
    std::string archive; // empty: none
    // Runs after the default list and backup are served, so a row can replace them, and before the
    // device and program start.
    std::function<void(FailureRoadFixture&)> arrange;
    // Whether ACTION is enabled once the restore page has loaded; only then does the test click it
    // and let the backup download fail.
    bool restoreOffered;
    const char* english; // the status once the page has loaded
    const char* german;
};

class RestoreFailureTest : public FailureRoadFixture, public ::testing::WithParamInterface<RestoreFailure>
{
};

TEST_P(RestoreFailureTest, ShowsTheReasonAndKeepsTheArchive)
{
    const RestoreFailure& row = GetParam();
    if (!row.archive.empty())
        m_programFolder.WriteFile("IMG/YORSKE.kolvuarch", row.archive);
    // Defaults for every row: a "Revisions" list with a v4.3 entry and a backup file to download.
    m_server.Serve(FailureRoadFixture::REVISIONS_LIST, "YORSKE:v4.3:YORSKE_v4.3.img\n");
    m_server.Serve(BACKUP_FILE, "backup bytes");
    row.arrange(*this);
    SimulatedChip& chip = AttachTarget();
    chip.HoldEvents(true);
    StartProgram();
    ReachUpdatePage();
    EnterRestorePage();
    // Undoes the "server down" row before anything else is served.
    SetServerOrigin(m_server.Origin());
    ASSERT_EQ(Main().Page(), PAGE_FIRMWARE_RESTORE);
    EXPECT_FALSE(Main().IsBusy());
    EXPECT_EQ(Enabled(IDC_ACTION), row.restoreOffered);
    if (row.restoreOffered)
    {
        // The restore is offered; the backup then fails to arrive.
        Click(IDC_ACTION);
        // Waits up to about 30 seconds (30000 rounds of 1 ms) for the backup download to end.
        for (int i = 0; i < 30000 && Main().IsBusy(); ++i)
        {
            PumpMessages();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        PlayChip(chip);
        RunJobToEnd();
        EXPECT_TRUE(Enabled(IDC_ACTION)) << "the user may try again";
    }
    ExpectFailureShown(row.english, row.german);
    EXPECT_EQ(chip.InstalledFirmware(), "");
    // No flashing step was started on the chip.
    EXPECT_TRUE(chip.StartedSteps().empty());
    // A row's archive must be left exactly as it was; rows without one have nothing to compare.
    if (!row.archive.empty())
    {
        EXPECT_EQ(m_programFolder.ReadFile("IMG/YORSKE.kolvuarch"), row.archive);
    }
}

const char* const NO_BACKUP = "Failed to restore firmware. NO backup firmware";
const char* const NO_BACKUP_DE = "Firmware konnte nicht wiederhergestellt werden. KEINE Sicherungs-Firmware";
const char* const NONE_ON_SERVER = "Failed to restore firmware. No backup firmware on the server";
const char* const NONE_ON_SERVER_DE =
    "Firmware konnte nicht wiederhergestellt werden. Keine Sicherungs-Firmware auf dem Server";
const char* const NO_SERVER = "Failed to restore firmware. Cannot connect to the server";
const char* const NO_SERVER_DE =
    "Firmware konnte nicht wiederhergestellt werden. Keine Verbindung zum Server möglich";

// Deterministic bytes of the given length; 53 and 256 share no factor, so every byte value occurs.
std::string Noise(size_t length)
{
    std::string bytes;
    for (size_t i = 0; i < length; ++i)
        bytes += static_cast<char>((i * 53 + 29) % 256);
    return bytes;
}

// No-op arrange for rows that only vary the archive.
void Nothing(FailureRoadFixture&) {}

// A missing, cut or noisy archive means "NO backup firmware"; a missing list or server means
// "Cannot connect"; a garbled list means "No backup firmware on the server"; the three rows where
// restore is offered fail later, in the download.
INSTANTIATE_TEST_SUITE_P(
    FailureRoad, RestoreFailureTest,
    ::testing::Values(
        RestoreFailure{"NoArchive", "", Nothing, false, NO_BACKUP, NO_BACKUP_DE},
        RestoreFailure{
            "ArchiveOfAnOlderVersionCutShort",
            "keyManagerVersion=1.2\r\nkeyDeviceRecognized=19728\r\nkeyDeviceVersion=4.1\r\nkeyIntercomV",
            Nothing, false, NO_BACKUP, NO_BACKUP_DE},
        RestoreFailure{"ArchiveOfNoise", Noise(4000), Nothing, false, NO_BACKUP, NO_BACKUP_DE},
        RestoreFailure{"RevisionsMissing", GOOD_ARCHIVE,
                       [](FailureRoadFixture& test)
                       { test.m_server.Serve(FailureRoadFixture::REVISIONS_LIST, "gone", 404); },
                       false, NO_SERVER, NO_SERVER_DE},
        RestoreFailure{"ServerDown", GOOD_ARCHIVE,
                       [](FailureRoadFixture&) { SetServerOrigin("http://127.0.0.1:1"); }, false, NO_SERVER,
                       NO_SERVER_DE},
        RestoreFailure{"RevisionsGarbled", GOOD_ARCHIVE,
                       [](FailureRoadFixture& test)
                       {
                           // Only malformed lines and noise, so the list holds no usable v4.3
                           // entry.
                           test.m_server.Serve(FailureRoadFixture::REVISIONS_LIST,
                                               ":YORSKE:v4.3:a.img\nYORSKE\nYORSKE:v43:x.img\n" + Noise(300));
                       },
                       false, NONE_ON_SERVER, NONE_ON_SERVER_DE},
        RestoreFailure{"BackupCutOff", GOOD_ARCHIVE,
                       [](FailureRoadFixture& test)
                       { test.m_server.ServeCut(BACKUP_FILE, std::string(200000, 'b'), 30000); },
                       true, "Failed to download latest firmware. Cannot connect to the server",
                       "Download der neuesten Firmware fehlgeschlagen. Keine Verbindung zum Server möglich"},
        RestoreFailure{"BackupMissingOnTheServer", GOOD_ARCHIVE,
                       [](FailureRoadFixture& test) { test.m_server.Serve(BACKUP_FILE, "gone", 404); }, true,
                       "Failed to download latest firmware. Cannot connect to the server",
                       "Download der neuesten Firmware fehlgeschlagen. Keine Verbindung zum Server möglich"},
        RestoreFailure{"ImgFolderCannotTakeTheBackup", GOOD_ARCHIVE,
                       [](FailureRoadFixture& test) {
                           // A directory where the backup file should be saved makes "Cannot open
                           // file".
                           std::filesystem::create_directories(
                               test.m_programFolder.ImgFile("YORSKE.img").str());
                       },
                       true, "Failed to download latest firmware. Cannot open file",
                       "Download der neuesten Firmware fehlgeschlagen. Datei kann nicht geöffnet werden"}),
    RowName());

TEST_F(FailureRoadTest, DamagedArchiveLinesAreSkippedAndTheRestIsRestored)
{
    // Indexes outside their ranges, a date that names no time, a key without a value.
    m_programFolder.WriteFile(
        "IMG/YORSKE.kolvuarch",
        std::string(GOOD_ARCHIVE) +
            "keyFMRadioPreset99=1234\r\nkeyFMRadioPreset00=1\r\nkeySpeedDial07=555\r\n"
            "keySpeedDial00=556\r\nkeyBasicSettingKORVI00=7\r\nkeyBasicSettingKORVI99=7\r\n"
            "keyBasicSettingZANTOCamera-5=1\r\nkeyDateArchived=99/99/0000 99:99:99\r\n"
            "keyEDR=\r\nkeySpeedDial02=0049123\r\n");
    // The served list has a v4.3 entry, so restore can be offered.
    m_server.Serve(FailureRoadFixture::REVISIONS_LIST, "YORSKE:v4.3:YORSKE_v4.3.img\n");
    AttachTarget();
    StartProgram();
    ReachUpdatePage();
    EnterRestorePage();
    EXPECT_FALSE(Main().IsBusy());
    // Damaged lines do not make the whole archive unusable.
    EXPECT_TRUE(Enabled(IDC_ACTION)) << "the archive stays usable";
    EXPECT_TRUE(Main().StatusIsNormal()) << StatusLine().str();
    // The settings read from the archive, after the bad lines were skipped.
    const DeviceSettings& archived = Main().m_restorePage.m_archivedSettings;
    EXPECT_EQ(archived.m_productId, TARGET);
    EXPECT_EQ(archived.m_voxIntercom, 1);
    // keySpeedDial02 is stored at index 1.
    EXPECT_EQ(archived.m_speedDialNumbers[1], "0049123");
}

TEST_F(FailureRoadTest, HeadsetUnpluggedWhileAWorkerFlashesItEndsAsAFailure)
{
    // The report-protocol headset vanishes mid-transfer.
    SimulatedHidDevice& device = AddReportHeadset();
    // One 4000-byte image, large enough that the transfer is still running when the headset
    // unplugs.
    PackageImageSpec image{1, 1, PatternBytes(4000, 1), {1, 3, 0, 0, 0}};
    m_files.WriteFile("package.img", BuildPackage(0x6A02, {image}));
    StartOnUpdatePageWithReportHeadset();
    ChooseFile(m_files.File("package.img"));
    // The fault is armed after start and file choice: after six more requests the headset
    // vanishes.
    device.Faults().unplugAfterRequests = 6;

    Click(IDC_ACTION);
    // The job is done once the worker sets m_done, success or failure alike.
    WaitForWorker([this] { return Main().m_updatePage.m_job.m_done != FALSE; });
    std::this_thread::sleep_for(std::chrono::milliseconds(20)); // the worker returns
    RunJobToEnd();

    EXPECT_FALSE(device.IsPresent());
    // Find returning 0 means the status line starts with the failure prefix.
    EXPECT_EQ(StatusLine().Find("Failed to update firmware. "), 0) << StatusLine().str();
    EXPECT_EQ(Status(UI_LANG_GERMAN).rfind("Firmware konnte nicht aktualisiert werden. ", 0), 0u)
        << Status(UI_LANG_GERMAN);
    EXPECT_FALSE(Main().IsBusy());
    EXPECT_NE(Main().ProgressPercent(), 100);
    EXPECT_TRUE(m_boxes.empty()) << "no success notice";
}

TEST_F(FailureRoadTest, AcceptedOfferWhoseDownloadFailsStartsNoUpdate)
{
    // The list offers 9.9, newer than the installed version, so a new-firmware box appears.
    m_server.Serve(FIRMWARE_LIST, "YORSKE:v9.9:YORSKE_v9.9.img\n");
    // The offered file is missing on the server, so the accepted download fails.
    m_server.Serve("/veskbluetoothmanager/YORSKE_v9.9.img", "gone", 404);
    SimulatedChip& chip = AttachTarget();
    chip.HoldEvents(true);
    // The save dialog opened by the accepted offer is answered with this path.
    AnswerFileDialogsWith(m_files.File("YORSKE_v9.9.img"));
    StartProgram();
    RecognizeFromWelcome();
    Tick(500); // the list offers 9.9; the user accepts and the download is asked for
    ASSERT_EQ(m_boxes.size(), 1u) << "the new-firmware notice";
    Tick(500); // timer 206
    WaitForFileDownload(Main().m_updatePage.m_job);
    PumpMessages();
    PlayChip(chip);
    RunJobToEnd();
    SetFileDialogHook(nullptr);

    EXPECT_EQ(StatusLine(), "Failed to download latest firmware. Cannot connect to the server");
    EXPECT_FALSE(Main().StatusIsNormal());
    EXPECT_FALSE(Main().IsBusy());
    // The failed download must not lead to any flashing step.
    EXPECT_TRUE(chip.StartedSteps().empty());
    EXPECT_FALSE(m_programFolder.Exists("IMG/YORSKE.kolvuarch")) << "no update was started";
}

TEST_F(FailureRoadTest, GermanUserReadsTheFailuresInGerman)
{
    // A one-line configuration is enough to start in German.
    m_programFolder.WriteFile("IMG/TarvoVelmixDeviceManager.kolvuconf", "keyManagerLanguage=German\r\n");
    StartProgram();
    ASSERT_EQ(Main().UiLanguage(), UI_LANG_GERMAN);
    RecognizeFromWelcome(); // nothing connected
    EXPECT_EQ(StatusLine(), "Gerät konnte nicht erkannt werden. USB kann nicht geöffnet werden");
    EXPECT_EQ(UiText(Main().m_deviceNameText), "Kein Gerät");

    AttachTarget();
    // The device is attached only now; with no list served, the version label shows the server
    // failure.
    Click(IDC_NEXT); // the device is there now; the server has no list
    ASSERT_EQ(Main().Page(), PAGE_FIRMWARE_UPDATE);
    Tick(500);
    // The update page's version label is also in German.
    EXPECT_EQ(UiText(Main().m_updatePage.m_versionLabel), "Keine Verbindung zum Server möglich");
    // A file for another model gives the same failure text and "[9][6]" as the English case, built
    // for the German language.
    ChooseFile(WriteDfuFile("other.dfu", "OTHER#1234"));
    Click(IDC_ACTION);
    RunJobToEnd();
    EXPECT_EQ(StatusLine(), "Firmware konnte nicht aktualisiert werden. " +
                                GetTextFirmwareNotForModel(TARGET, UI_LANG_GERMAN) + "[9][6]");
    EXPECT_FALSE(Main().StatusIsNormal());
    EXPECT_FALSE(Main().IsBusy());
}

TEST_F(FailureRoadTest, DeviceUnpluggedDuringARestoreKeepsTheArchiveAndWritesNothingBack)
{
    m_programFolder.WriteFile("IMG/YORSKE.kolvuarch", GOOD_ARCHIVE);
    m_server.Serve(REVISIONS_LIST, "YORSKE:v4.3:YORSKE_v4.3.img\n");
    // A valid backup file, so the restore runs until the chip fails the download.
    m_server.Serve(BACKUP_FILE, DfuFile::Compose("YORSKE#4D10", std::string(4096, 'r')));
    SimulatedChip& chip = AttachTarget();
    // The first restore fails at the download step.
    chip.FailStep(SimulatedChip::Step::Download, DFUEngine::Result::NO_ANSWER);
    chip.HoldEvents(true);
    StartProgram();
    ReachUpdatePage();
    EnterRestorePage();
    ASSERT_TRUE(Enabled(IDC_ACTION));
    Click(IDC_ACTION);
    // The restore first prepares, then plays the chip's events.
    WaitForRestoreToPrepare();
    PlayChip(chip);
    RunJobToEnd();

    ExpectFailureShown(
        "Failed to restore firmware. Cannot update firmware",
        "Firmware konnte nicht wiederhergestellt werden. Firmware kann nicht aktualisiert werden");
    EXPECT_EQ(Main().Page(), PAGE_FIRMWARE_RESTORE);
    EXPECT_EQ(chip.InstalledFirmware(), "");
    // Only writes to keys 0x0298 and 0x0299 are allowed; any other key would be an archived
    // setting written after a failed flash.
    for (const SimulatedChip::KeyWrite& write : chip.Writes())
        EXPECT_TRUE(write.key == 0x0298 || write.key == 0x0299)
            << std::hex << write.key << ": only the update's own version keys, no archived setting";

    EXPECT_EQ(m_programFolder.ReadFile("IMG/YORSKE.kolvuarch"), GOOD_ARCHIVE);
    EXPECT_TRUE(m_boxes.empty()) << "no success notice";
    EXPECT_TRUE(Enabled(IDC_ACTION)) << "the user may try again";

    // The device waits in DFU mode: recognised again, the second try restores
    // and writes the archived settings back.
    chip.FailStep(SimulatedChip::Step::Download, 0);
    Click(IDC_BACK);
    Click(IDC_NEXT);
    ASSERT_EQ(Main().Page(), PAGE_FIRMWARE_UPDATE);
    EXPECT_EQ(Main().Device().m_deviceStatusWord, 0xCD10);
    Tick(500);
    EnterRestorePage();
    ASSERT_TRUE(Enabled(IDC_ACTION)) << StatusLine().str();
    // Only writes after this count belong to the second restore.
    size_t writesBeforeRestore = chip.Writes().size();
    Click(IDC_ACTION);
    WaitForRestoreToPrepare();
    PlayChip(chip);
    RunJobToEnd();
    EXPECT_EQ(chip.InstalledFirmware(), "YORSKE#4D10");
    EXPECT_EQ(Main().Page(), PAGE_FIRMWARE_RESTORE);
    EXPECT_EQ(StatusLine(), "Firmware restored successfully");
    EXPECT_TRUE(Main().StatusIsNormal());
    EXPECT_FALSE(Main().IsBusy());
    // The last write of 0x028E decides, and bit 0x02 must be set in its first word.
    bool featureWordWritten = false;
    std::vector<SimulatedChip::KeyWrite> writes = chip.Writes();
    for (size_t i = writesBeforeRestore; i < writes.size(); ++i)
    {
        if (writes[i].key == 0x028E)
            featureWordWritten = (writes[i].bytes.at(0) & 0x02) != 0; // the archived Intercom VOX
    }
    EXPECT_TRUE(featureWordWritten) << "the archived settings go back to the device";
}

TEST_F(FailureRoadTest, DeviceAnsweringAsAnotherModelIsNamedAndTheWelcomePageFollows)
{
    SimulatedChip& chip = AttachTarget();
    // A product id other than TARGET, so recognition meets another model.
    chip.SetKey(DFU_KEY_PRODUCT_ID, {0x1234});
    StartProgram();
    RecognizeFromWelcome();
    ASSERT_EQ(m_boxes.size(), 1u);
    // Checks that the box text starts with this phrase.
    EXPECT_EQ(m_boxes[0].rfind("A device other than the ", 0), 0u) << m_boxes[0];
    EXPECT_EQ(Main().Page(), PAGE_WELCOME);
    EXPECT_FALSE(Main().IsBusy());
    EXPECT_FALSE(Main().Device().m_deviceRecognized);
    EXPECT_EQ(UiText(Main().m_deviceNameText), "No device");
    // Recognition only reads; no key may be written.
    EXPECT_TRUE(chip.Writes().empty()) << "nothing is written to a device of another model";
}

TEST_F(FailureRoadTest, ImgFolderThatCannotTakeTheArchiveIsNamedAndTheUpdateGoesOn)
{
    AddReportHeadset();
    PackageImageSpec image{1, 1, PatternBytes(100, 1), {1, 2, 0, 3, 4}};
    m_files.WriteFile("package.img", BuildPackage(0x6A02, {image}));
    CString keyName;
    // With TRUE, GetProductName gives the name used to build the archive file name for product
    // 0x6A02.
    GetProductName(keyName, 0x6A02, TRUE);
    // A directory in place of the archive file makes writing the archive fail.
    std::filesystem::create_directories(m_programFolder.ImgFile((keyName + ".kolvuarch").GetString()).str());
    StartOnUpdatePageWithReportHeadset();
    ChooseFile(m_files.File("package.img"));

    Click(IDC_ACTION);
    UpdateJob& job = Main().m_updatePage.m_job;
    // The worker stops at JOB_ARCHIVE_FAILED and waits for the user there.
    WaitForWorker([&job] { return job.m_state == JOB_ARCHIVE_FAILED; });
    ASSERT_EQ(job.m_state, JOB_ARCHIVE_FAILED);
    Tick(1000); // timer 203 shows the notice
    ASSERT_NE(job.m_popup, nullptr);
    CString notice = UiText(*job.m_popup->GetDlgItem(IDC_MESSAGE_TEXT));
    EXPECT_EQ(notice, GetTextBackupFileFailed(Main().UiLanguage()));
    // The program stays busy while the notice waits for OK.
    EXPECT_TRUE(Main().IsBusy());
    job.m_popup->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0); // the user's OK
    // After OK the worker goes on to update without the archive.
    WaitForWorker([&job] { return job.m_state == JOB_WAITING_FOR_DEVICE || job.m_done; });
    std::this_thread::sleep_for(std::chrono::milliseconds(20)); // the worker returns
    RunJobToEnd();

    // Only a successful update recognises the device again (this headset is
    // not one the recognition of this build knows, so page 2 stays).
    EXPECT_EQ(Main().Page(), PAGE_RECOGNITION);
    // The update still completes in full despite the failed archive.
    EXPECT_EQ(job.m_progress, 100);
    EXPECT_EQ(job.m_popup, nullptr);
    EXPECT_FALSE(Main().IsBusy());
    // The directory blocking the archive is left in place.
    EXPECT_TRUE(
        std::filesystem::is_directory(m_programFolder.ImgFile((keyName + ".kolvuarch").GetString()).str()));
}
} // namespace
