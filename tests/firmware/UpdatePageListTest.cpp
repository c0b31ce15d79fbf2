// Page 3 entered: timer 201 asks for the server's "Firmware" list on a
// worker, and on its arrival the page shows the latest version, the file or the language choice, and offers
// newer firmware with CDialogNewUpdateFound.
#include "appservices/HttpDownload.h"
#include "firmware/CDialogNewUpdateFound.h"
#include "flashing/DfuDeviceLoop.h"
#include "platform/usb/MakerUsbVendorId.h"
#include "tests/firmware/UpdatePageFixture.h"
#include "tests/support/ModalHook.h"
#include "tests/support/NoWindowThreadWaits.h"
#include "text/LanguageNames.h"
#include "text/TextFunctions.h"

namespace
{
// Fixture for the "Firmware" list tests on the update page; TearDown puts the list download limits
// back to LIST_DOWNLOAD_LIMITS, because one test shortens them and the next test must not inherit
// the shorter bound.
class UpdatePageListTest : public UpdatePageFixture
{
protected:
    // gtest runs TearDown even after a failed ASSERT in the test body, so the limits are restored
    // before the fixture's own teardown whatever the test did.
    void TearDown() override
    {
        SetListDownloadLimits(LIST_DOWNLOAD_LIMITS);
        UpdatePageFixture::TearDown();
    }

    // The "Firmware" list arrives on a worker: the window's thread waits for none of it.
    NoWindowThreadWaits m_noWaits;
};

TEST_F(UpdatePageListTest, EnteringMarksBusyUntilTheListShowsTheLatestVersionAndFile)
{
    // The model's line sits between lines of another model, has spaces around its fields and ends
    // in CRLF; the expectations below show the fields trimmed, and the later OTHER language line
    // adds no language choice.
    m_server.Serve(FIRMWARE_LIST, "OTHER:v9.9:other.img\n"
                                  "YORSKE : v3.3 : YORSKE_v3.3.img\r\n"
                                  "OTHER:v1.0:English:x.img\n");
    SetDevice(0x4D10, 3, 3);
    EnterPage();
    EXPECT_TRUE(m_main.IsBusy());
    EXPECT_EQ(Job().m_state, JOB_PAGE_ENTERED);
    EXPECT_FALSE(Page().m_browseButton.IsWindowEnabled());
    // 499 ms after entering, the list is not yet shown and the window stays busy; one more tick
    // brings it.
    Tick(499);
    EXPECT_TRUE(m_main.IsBusy());

    // Any modal dialog is counted and cancelled at once, so an unexpected offer shows up as a
    // count instead of blocking the test.
    ScopedModalHook noOffer([](CDialog& dialog) { dialog.EndDialog(IDCANCEL); });
    Tick(1);
    EXPECT_EQ(noOffer.Count(), 0); // the device already runs 3.3
    EXPECT_FALSE(m_main.IsBusy());
    EXPECT_EQ(Job().m_state, JOB_IDLE);
    // The file name has lost the spaces around it and the trailing carriage return.
    EXPECT_EQ(Job().m_serverFile, "YORSKE_v3.3.img");
    EXPECT_EQ(TextOf(Page().m_versionLabel), "Latest Version: v3.3 (YORSKE_v3.3.img)");
    EXPECT_EQ(TextOf(Page().m_firmwareLabel), "Firmware To Update");
    EXPECT_EQ(TextOf(Page().m_browseButton), "Browse...");
    EXPECT_TRUE(Page().m_downloadButton.IsWindowEnabled());
    // With no language lines for the model, the choice stays hidden and the note asks for UPDATE
    // instead.
    EXPECT_FALSE(Page().m_voicePromptLanguageCombo.IsWindowVisible());
    EXPECT_EQ(TextOf(Page().m_voicePromptNote), "Press [UPDATE] to proceed with the firmware update.");
    // Timer 201 runs once.
    Tick(5000);
    EXPECT_EQ(Job().m_state, JOB_IDLE);
}

// Each row must end on the same page: "Cannot connect", download disabled, Browse still enabled,
// the note hidden and no language revisions kept.
TEST_F(UpdatePageListTest, ServerFailuresAndUnusableListsShowCannotConnect)
{
    struct Row
    {
        const char* name;
        int status;
        const char* body;
    };
    // Rows: an HTTP error; an empty body; a list whose only line of the model has no fields; an
    // OTA line of the model before its release line; file names that leave the folder or contain
    // one.
    const Row rows[] = {
        {"404", 404, "YORSKE:v3.4:YORSKE.img\n"},
        {"empty list", 200, ""},
        {"no line of the model", 200, "OTHER:v3.4:o.img\nYORSKE\n"},
        {"language line of OTA first", 200, "YORSKE:v3.4:OTA:ota.img\nYORSKE:v3.5:y.img\n"},
        {"file leads out of the folder", 200, "YORSKE:v3.4:../../bin/evil.img\n"},
        {"file with a folder", 200, "YORSKE:v3.4:English:sub/evil.img\n"},
    };
    SetDevice(0x4D10, 3, 3);
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        m_server.Serve(FIRMWARE_LIST, row.body, row.status);
        EnterAndLoad();
        EXPECT_FALSE(m_main.IsBusy());
        EXPECT_EQ(TextOf(Page().m_versionLabel), "Cannot connect to the server");
        EXPECT_FALSE(Page().m_downloadButton.IsWindowEnabled());
        EXPECT_TRUE(Page().m_browseButton.IsWindowEnabled());
        EXPECT_FALSE(Page().m_voicePromptNote.IsWindowVisible());
        EXPECT_EQ(Job().m_revisionCount, 0);
    }
}

// A list that would offer v3.4 if it were read to the end.
std::string ListOf(size_t size)
{
    // Worked example: the model's line is 28 bytes and each filler is 29, so ListOf(200) appends
    // six fillers to reach 202 bytes and substr cuts the last two; any size of at least 28 still
    // holds the v3.4 line.
    std::string list = "YORSKE:v3.4:YORSKE_v3.4.img\n";
    const std::string filler = "OTHER:v1.0:English:other.img\n";
    while (list.size() < size)
        list += filler;
    return list.substr(0, size);
}

// Each row serves a list that would be usable if read in full, and expects the page to give up and
// show "Cannot connect" without waiting for the rest.
TEST_F(UpdatePageListTest, AHugeOrEndlessListIsGivenUpAndThePageAnswers)
{
    // 50,000,000 bytes; the rows expect the reader to stop well before this size, with maxBytes
    // left as in LIST_DOWNLOAD_LIMITS.
    constexpr size_t kHuge = 50 * 1000 * 1000;
    struct Row
    {
        const char* name;
        void (*serve)(LocalHttpServer& server);
        size_t size;
    };
    const Row rows[] = {
        {"50 MB with its length announced",
         [](LocalHttpServer& server) { server.Serve(FIRMWARE_LIST, ListOf(kHuge)); }, kHuge},
        {"50 MB in chunks",
         [](LocalHttpServer& server) { server.ServeChunked(FIRMWARE_LIST, ListOf(kHuge)); }, kHuge},
        {"one byte a second",
         [](LocalHttpServer& server) { server.ServeTrickle(FIRMWARE_LIST, ListOf(200), 1000); }, 200},
    };
    // The total bound shortened from its 30 s, so that the trickle ends within the test.
    SetListDownloadLimits({LIST_DOWNLOAD_LIMITS.maxBytes, 2000});
    SetDevice(0x4D10, 3, 4); // nothing newer to offer when the list is read
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        // Each row gets its own server, with the origin pointed at it, so BytesSent and
        // WaitForEndedAnswers see only this row's answer.
        LocalHttpServer server;
        SetServerOrigin(server.Origin());
        row.serve(server);
        EnterAndLoad();
        EXPECT_FALSE(m_main.IsBusy());
        EXPECT_EQ(Job().m_state, JOB_IDLE);
        EXPECT_EQ(TextOf(Page().m_versionLabel), "Cannot connect to the server");
        EXPECT_TRUE(Page().m_browseButton.IsWindowEnabled());
        // The server saw the connection closed early: the window did not wait for the rest.
        ASSERT_TRUE(server.WaitForEndedAnswers(FIRMWARE_LIST));
        // Less than a quarter may go out: under 12,500,000 bytes for the 50 MB rows, and under 50
        // bytes for the 200-byte trickle, which the 2000 ms bound stops after about two bytes.
        EXPECT_LT(server.BytesSent(FIRMWARE_LIST), row.size / 4);
    }

    // The same list within the bound is read.
    SetListDownloadLimits(LIST_DOWNLOAD_LIMITS);
    // A list of exactly maxBytes is accepted with the restored limits; the origin goes back to
    // m_server because the rows pointed it elsewhere.
    m_server.Serve(FIRMWARE_LIST, ListOf(LIST_DOWNLOAD_LIMITS.maxBytes));
    SetServerOrigin(m_server.Origin());
    EnterAndLoad();
    EXPECT_EQ(TextOf(Page().m_versionLabel), "Latest Version: v3.4 (YORSKE_v3.4.img)");
}

// The failure text and the Browse button both follow the chosen UI language, checked against the
// translated text and against the English one.
TEST_F(UpdatePageListTest, CannotConnectTextFollowsTheUiLanguage)
{
    m_server.Serve(FIRMWARE_LIST, "", 404);
    m_main.UiLanguageChosen(UI_LANG_GERMAN);
    SetDevice(0x4D10, 3, 3);
    EnterAndLoad();
    EXPECT_EQ(TextOf(Page().m_versionLabel), GetTextCannotConnectToServer(UI_LANG_GERMAN));
    EXPECT_NE(TextOf(Page().m_versionLabel), "Cannot connect to the server");
    EXPECT_EQ(TextOf(Page().m_browseButton), "Durchsuchen...");
}

// The list names English, French, a lower-case repeat of English, German, a line of another model,
// then Italian; the offer holds three entries, so the repeat is dropped and the other model's line
// ends the languages before Italian.
TEST_F(UpdatePageListTest, LanguageLinesFillTheChoiceAndTheOfferCopiesIt)
{
    m_server.Serve(FIRMWARE_LIST, "YORSKE:v3.4:English:en.img\n"
                                  "YORSKE:v3.4:French:fr.img\n"
                                  "YORSKE:v3.4:english:again.img\n"
                                  "YORSKE:v3.4:German:de.img\n"
                                  "OTHER:v1.0:English:other.img\n"
                                  "YORSKE:v3.4:Italian:it.img\n");
    // With the UI language not applied, the stored firmware language "german" decides the choice,
    // matched regardless of case to index 2.
    m_main.ApplyToFirmwareLanguageChosen(FALSE);
    m_main.FirmwareLanguageChosen("german");
    SetDevice(0x4D10, 3, 3);

    CString offered[3];
    int offeredSelection = -1;
    CString current, fresh;
    // The hook copies the offer's combo entries and version texts while the offer is shown, then
    // cancels it.
    ScopedModalHook offer(
        [&](CDialog& dialog)
        {
            auto& box = dynamic_cast<CDialogNewUpdateFound&>(dialog);
            for (int i = 0; i < 3; ++i)
                box.m_languageCombo.GetLBText(i, offered[i]);
            offeredSelection = box.m_languageCombo.GetCurSel();
            current = TextOf(box.m_currentVersionValue);
            fresh = TextOf(box.m_newVersionValue);
            EXPECT_EQ(box.m_languageCombo.GetCount(), 3);
            EXPECT_EQ(TextOf(box.m_messageStatic),
                      "New firmware is now available.\nWould you like to download "
                      "it from the server and update onto it?");
            dialog.EndDialog(IDCANCEL);
        });
    EnterAndLoad();

    ASSERT_EQ(offer.Count(), 1);
    EXPECT_EQ(current, "3.3");
    EXPECT_EQ(fresh, "3.4");
    EXPECT_EQ(offered[0], "English");
    EXPECT_EQ(offered[2], "German");
    EXPECT_EQ(offeredSelection, 2);
    // Cancelling leaves the offer unaccepted, but the page keeps the German choice and de.img.
    EXPECT_FALSE(Page().m_offerAccepted);
    EXPECT_EQ(Job().m_revisionCount, 3);
    EXPECT_EQ(Page().m_voicePromptLanguageCombo.GetCurSel(), 2);
    EXPECT_EQ(Job().m_serverFile, "de.img");
    // While a language choice is shown, the version label leaves the file name out.
    EXPECT_EQ(TextOf(Page().m_versionLabel), "Latest Version: v3.4");
    EXPECT_TRUE(Page().m_voicePromptLanguageCombo.IsWindowVisible());
    EXPECT_EQ(TextOf(Page().m_voicePromptLabel), "Voice Prompt");
    CRect browse, download;
    Page().m_browseButton.GetWindowRect(&browse);
    Page().m_downloadButton.GetWindowRect(&download);
    EXPECT_GT(download.top, browse.bottom); // Download moved below the language list
}

// The UI language French is applied to the firmware language, so it beats the stored "German":
// index 1 and fr.img; the device at 3.4 is offered nothing newer.
TEST_F(UpdatePageListTest, TheUiLanguageWinsWhenAppliedToTheFirmwareLanguage)
{
    m_server.Serve(FIRMWARE_LIST, "YORSKE:v3.4:English:en.img\n"
                                  "YORSKE:v3.4:French:fr.img\n"
                                  "YORSKE:v3.4:German:de.img\n");
    m_main.UiLanguageChosen(UI_LANG_FRENCH);
    m_main.ApplyToFirmwareLanguageChosen(TRUE);
    m_main.FirmwareLanguageChosen("German");
    SetDevice(0x4D10, 3, 4);
    EnterAndLoad();
    EXPECT_EQ(Page().m_voicePromptLanguageCombo.GetCurSel(), 1);
    EXPECT_EQ(Job().m_serverFile, "fr.img");
    CString french;
    Page().m_voicePromptLanguageCombo.GetLBText(1, french);
    // The combo entry is the language name translated for the French UI, not the list's own word.
    EXPECT_EQ(french, TranslateLanguageName("French", UI_LANG_FRENCH));
    EXPECT_NE(french, "French");
}

// The label's form follows the product: the build line "YORSKE:7" fills the third part (v2.1.7),
// another product prints a zero third part (v2.1.0), and the four-part version is shown as listed.
TEST_F(UpdatePageListTest, VersionLabelsByProduct)
{
    struct Row
    {
        int productId;
        const char* list;
        const char* label;
    };
    const Row rows[] = {
        {0x4D10, "YORSKE:v2.1:y.img\nYORSKE:7\n", "Latest Version: v2.1.7 (y.img)"},
        {0x5345, "LIMBRA_PRO:v2.1:l.img\n", "Latest Version: v2.1.0 (l.img)"},
        {0x3020, "TOLVA:v1.0.3.7:t.img\n", "Latest Version: v1.0.3.7 (t.img)"},
    };
    // Devices at 1.0 are older than every listed version, so each load offers; the hook cancels
    // each offer.
    ScopedModalHook noOffer([](CDialog& dialog) { dialog.EndDialog(IDCANCEL); });
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        m_server.Serve(FIRMWARE_LIST, row.list);
        SetDevice(row.productId, 1, 0);
        EnterAndLoad();
        EXPECT_EQ(TextOf(Page().m_versionLabel), row.label);
    }
}

// With g_offerNewerFirmware at 0, the first load shows no offer and leaves the flag at 1; the next
// load of the same list then offers v3.4 once.
TEST_F(UpdatePageListTest, NoOfferOnTheReloadAfterALanguageChange)
{
    m_server.Serve(FIRMWARE_LIST, "YORSKE:v3.4:y.img\n");
    SetDevice(0x4D10, 3, 3);
    ScopedModalHook offer([](CDialog& dialog) { dialog.EndDialog(IDCANCEL); });
    g_offerNewerFirmware = 0;
    EnterAndLoad();
    EXPECT_EQ(offer.Count(), 0);
    EXPECT_EQ(g_offerNewerFirmware, 1);
    EnterAndLoad();
    EXPECT_EQ(offer.Count(), 1);
}
} // namespace

namespace
{
// The build words read from a simulated DFU chip choose between the VARDAL and VARDAL-K lines;
// with no chip attached the page shows "Cannot connect".
TEST_F(UpdatePageListTest, TheConvertibleModelReadsTheLinesOfItsBuild)
{
    struct Row
    {
        const char* name;
        bool chip;
        std::vector<WORD> build;
        const char* label;
    };
    const Row rows[] = {
        {"build in the converted range",
         true,
         {0x0033, 0x3010, 0, 0, 0, 0, 0, 0},
         "Latest Version: v5.0 (k.img)"},
        {"other build", true, {0x0033, 0x5824, 0, 0, 0, 0, 0, 0}, "Latest Version: v4.0 (v.img)"},
        {"no DFU device to ask", false, {}, "Cannot connect to the server"},
    };
    m_server.Serve(FIRMWARE_LIST, "VARDAL:v4.0:v.img\nVARDAL-K:v5.0:k.img\n");
    ScopedModalHook offers([](CDialog& dialog) { dialog.EndDialog(IDCANCEL); });
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        // The bus is declared inside the loop, so each row starts from a new bus and the third row
        // has no chip on it.
        SimulatedChipBus bus;
        if (row.chip)
            bus.Attach(MAKER_USB_VENDOR_ID, 0x5060).SetKey(DFU_KEY_BUILD, row.build);
        SetDevice(0x5060, 9, 9);
        EnterAndLoad();
        EXPECT_EQ(TextOf(Page().m_versionLabel), row.label);
    }
}

// Waiting-for-DFU-mode reports go to the page directly: a device in run mode gets the notice at
// the first report, a device found in DFU mode gets it only at the 21st and loses progress, and
// one product gets none.
TEST_F(UpdatePageListTest, ActivityReportsOfTheDfuProcedureAndTheirNotices)
{
    struct Row
    {
        const char* name;
        int productId;
        int statusWord;
        int reports;
        bool notice;
        BOOL progressAllowed;
    };
    const Row rows[] = {
        {"device in run mode: the notice at once", 0x4D10, 0x4D10, 1, true, TRUE},
        {"device found in DFU mode: 20 reports freeze without a notice", 0x4D10, 0xCD10, 20, false, FALSE},
        {"device found in DFU mode: the 21st brings the notice", 0x4D10, 0xCD10, 21, true, FALSE},
        {"product without notices", 0x3020, 0x3020, 1, false, TRUE},
    };
    // A 404 list keeps the load short and offers nothing, so only the reports under test change
    // the page.
    m_server.Serve(FIRMWARE_LIST, "", 404);
    DFUEngine::Status waiting(DFUEngine::STEP_RECONFIGURE, DFUEngine::Result(),
                              DFUEngine::ACTIVITY_WAITING_FOR_DFU_MODE);
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        SetDevice(row.productId, 3, 2, row.statusWord);
        EnterAndLoad();
        // These are reset before the reports, so each row starts with progress allowed and a zero
        // notice count, whatever the load or the previous row left.
        Page().m_progressAllowed = TRUE;
        Page().m_waitNoticeCount = 0;
        // The page is driven through its DFUEngine::Callback base, as the DFU engine would report
        // to it.
        DFUEngine::Callback& callback = Page();
        for (int i = 0; i < row.reports; ++i)
        {
            callback.OnEngineNotice(0, waiting);
            // Messages are pumped after each report, so whatever the page posted is handled before
            // the next report.
            PumpMessages();
        }
        // In every row the reports leave the job in JOB_FLASHING.
        EXPECT_EQ(Job().m_state, JOB_FLASHING);
        EXPECT_EQ(Job().m_popup != nullptr, row.notice);
        EXPECT_EQ(Page().m_progressAllowed, row.progressAllowed);
        // The notice is closed so the next row starts without one.
        Job().ClosePopup();
    }
}
} // namespace
