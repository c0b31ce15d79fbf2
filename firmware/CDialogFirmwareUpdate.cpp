/*
 * Provides the firmware update page, which picks an image either from a local .img file or by
 * downloading the server's latest file, shows that version and an optional voice-prompt language
 * list, and starts flashing runs. Every run it starts (the list download, the chosen-file
 * download, build reads, device checks and the two engines' sessions) belongs to the host's window
 * runs, so the host can refuse new starts and wait at the window's end. Entering the page and
 * Download each take a hold of the window that is kept until the matching run holds it itself.
 * Timers carry the work on: the list half a second after entry, the download half a second after
 * its save dialog, and progress every second once a run starts. While the page is not the update
 * page and a restore job is set, the restore page's job is the one the runs work on.
 */
#include "firmware/CDialogFirmwareUpdate.h"

#include "appservices/CDialogMessageBox.h"
#include "appservices/FileDialogFolder.h"
#include "appservices/PageBusyCursor.h"
#include "firmware/FirmwarePageHost.h"
#include "flashing/FlashingRun.h"
#include "model/FirmwareVersion.h"
#include "platform/ui/CFileDialog.h"
#include "res/ResourceIds.h"
#include "text/LanguageNames.h"
#include "text/StatusTexts.h"
#include "text/TextArrays.h"
#include "text/TextFunctions.h"

int g_offerNewerFirmware = 1;

namespace
{
// Width and height in pixels of the press-and-hold notice; OpenNotice passes the same size to the
// box's layout and to MoveWindow.
constexpr SIZE kButtonNoticeSize = {400, 110};

// Products whose version shows a third part also when its number is 0.
bool ShowsZeroNumber(int productId)
{
    // For these two products a version 2.4 with number 0 reads "v2.4.0"; every other product shows
    // "v2.4" and adds the third part only when it is not 0.
    return productId == 0x5345 || productId == 0x5346;
}

// The template's height of a drop-down list includes its open list; closed it is as high as a button.
void ShowComboClosed(CWnd& dialog, CComboBox& combo, CWnd& button)
{
    // The combo's rectangle is taken in screen coordinates and brought into the dialog's client
    // space, because MoveWindow places a child in its parent's client coordinates.
    CRect rect, buttonRect;
    combo.GetWindowRect(&rect);
    button.GetWindowRect(&buttonRect);
    dialog.ScreenToClient(&rect);
    rect.bottom = rect.top + buttonRect.Height();
    combo.MoveWindow(&rect);
}

void DestroyNotice(CDialogMessageBox* notice)
{
    // Deleter handed to UpdateJob::SetPopup together with a notice made with new in OpenNotice, so
    // the job decides when the notice goes.
    delete notice; // its destructor destroys the window
}
} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(CDialogFirmwareUpdate, CDialog)
    ON_WM_CTLCOLOR()
    ON_WM_SETCURSOR()
    ON_BN_CLICKED(IDC_UPDATE_BROWSE, &CDialogFirmwareUpdate::Browse)
    ON_BN_CLICKED(IDC_UPDATE_DOWNLOAD, &CDialogFirmwareUpdate::Download)
    ON_WM_TIMER()
    ON_MESSAGE(WM_APP_DFU_CALLBACK, &CDialogFirmwareUpdate::OnDfuCallback)
    ON_MESSAGE(WM_APP_FLASHING_REPORT, &CDialogFirmwareUpdate::OnFlashingReport)
    ON_MESSAGE(WM_APP_FIRMWARE_DOWNLOAD_DONE, &CDialogFirmwareUpdate::OnChosenFileDownloaded)
    ON_MESSAGE(WM_APP_LIST_DOWNLOAD, &CDialogFirmwareUpdate::OnFirmwareListDownloaded)
    ON_MESSAGE(WM_APP_DFU_BUILD_READ, &CDialogFirmwareUpdate::OnDfuBuildRead)
    ON_MESSAGE(WM_APP_DEVICE_BACK_RUN, &CDialogFirmwareUpdate::OnDeviceBackRun)
END_MESSAGE_MAP()
// clang-format on

CDialogFirmwareUpdate::CDialogFirmwareUpdate(FirmwarePageHost& host)
    : CDialog(IDD_FIRMWARE_UPDATE), m_fileDownloads(host.WindowRuns()), m_host(host),
      m_listRuns(host.WindowRuns()), m_buildReads(host.WindowRuns()), m_deviceChecks(host.WindowRuns())
{
    // The engines' sessions are runs of the window: destroying an engine
    // hands its session back to them, and the window's end waits for it.
    m_engine.SetRunOwner(&host.WindowRuns());
    m_engine2.SetRunOwner(&host.WindowRuns());
}

CDialogFirmwareUpdate::~CDialogFirmwareUpdate()
{
    // A flashing run still under way writes the page's job: it is stopped at
    // its safe point and waited for (the program's end lets every run reach
    // its safe point first). The page's other runs keep what they use
    // themselves; their reports find no page.
    EndFlashingRuns();
    // The flashing runs are ended before the engines are destroyed; each engine's session then
    // goes back to the window's runs, as the constructor arranged.
    DestroyEngines();
}

void CDialogFirmwareUpdate::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_UPDATE_FIRMWARE_LABEL, m_firmwareLabel);
    DDX_Control(dx, IDC_UPDATE_FIRMWARE_PATH, m_firmwareFileEdit);
    DDX_Control(dx, IDC_UPDATE_BROWSE, m_browseButton);
    DDX_Control(dx, IDC_UPDATE_VERSION, m_versionLabel);
    DDX_Control(dx, IDC_UPDATE_DOWNLOAD, m_downloadButton);
    DDX_Control(dx, IDC_UPDATE_LANGUAGE, m_voicePromptLanguageCombo);
    DDX_Control(dx, IDC_UPDATE_LANGUAGE_LABEL, m_voicePromptLabel);
    DDX_Control(dx, IDC_UPDATE_INSTRUCTIONS, m_voicePromptNote);
}

BOOL CDialogFirmwareUpdate::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_deviceBackTimer = 0;
    m_deviceBackAllowed = FALSE;
    // Done once, before the fonts change, so the list's closed height matches the Browse button
    // for the layout in UpdateControls.
    ShowComboClosed(*this, m_voicePromptLanguageCombo, m_browseButton);
    LOGFONT logFont{};
    // Without a dialog font, or when its LOGFONT cannot be read, no bold font is made and the
    // controls keep the dialog's font; m_boldFont is a member so that it outlives the controls
    // that use it.
    if (CFont* font = GetFont(); font && font->GetLogFont(&logFont))
    {
        logFont.lfWeight = FW_BOLD;
        m_boldFont.CreateFontIndirect(&logFont);
        for (CWnd* control :
             {static_cast<CWnd*>(&m_firmwareLabel), static_cast<CWnd*>(&m_firmwareFileEdit),
              static_cast<CWnd*>(&m_browseButton), static_cast<CWnd*>(&m_versionLabel),
              static_cast<CWnd*>(&m_downloadButton), static_cast<CWnd*>(&m_voicePromptLanguageCombo),
              static_cast<CWnd*>(&m_voicePromptLabel), static_cast<CWnd*>(&m_voicePromptNote)})
            control->SetFont(&m_boldFont, TRUE);
    }
    return TRUE;
}

FirmwarePageHost& CDialogFirmwareUpdate::Main() const
{
    return m_host;
}

UpdateJob& CDialogFirmwareUpdate::CurrentJob()
{
    FirmwarePageHost& main = Main();
    // On the update page, or when no restore job is set, the page's own job is used; otherwise
    // runs work on the restore page's job.
    return main.Page() == PAGE_FIRMWARE_UPDATE || !m_restoreJob ? m_job : *m_restoreJob;
}

void CDialogFirmwareUpdate::UpdateBothControls()
{
    Main().UpdateControls();
    UpdateControls();
}

void CDialogFirmwareUpdate::EnterPage()
{
    FirmwarePageHost& main = Main();
    // Everything left from an earlier visit is cleared: DFU phase, engine flags, the accepted
    // offer, the job, the downloaded path, the path box and the language list.
    m_dfuPhase = 0;
    m_engineCreated = FALSE;
    m_engine2Created = FALSE;
    m_offerAccepted = FALSE;
    m_job.Reset(UPDATE_JOB_KIND_UPDATE);
    m_downloadedPath.Empty();
    m_firmwareFileEdit.SetWindowText("");
    m_voicePromptLanguageCombo.ResetContent();
    // Held until the list's run holds the window itself.
    main.RunStarted();
    // The list's handler clears this flag and ends the run that RunStarted began, so the hold is
    // given back exactly once.
    m_entryHoldsWindow = TRUE;
    UpdateBothControls();
    // The server list is loaded half a second later by the timer, not inside EnterPage.
    SetTimer(UPDATE_TIMER_LIST, 500);
}

CString CDialogFirmwareUpdate::FormatVersionLabel(BOOL withFile) const
{
    const FirmwarePageHost& main = Main();
    const FirmwareVersion& v = m_job.m_serverVersion;
    CString label;
    if (main.Device().m_productId == PRODUCT_FOUR_PART_VERSION)
        label = CString::Formatted("%s: v%d.%d.%d.%d", GetTextLatestVersion(), v.m_releaseType, v.m_number,
                                   v.m_major, v.m_minor);
    else
    {
        CString suffix;
        if (v.m_number != 0 || ShowsZeroNumber(main.Device().m_productId))
            suffix = CString::Formatted(".%d", v.m_number);
        label = CString::Formatted("%s: v%d.%d%s", GetTextLatestVersion(), v.m_major, v.m_minor, suffix);
    }
    // With withFile TRUE the server file's name follows in brackets; UpdateControls asks for it
    // only when no language list is shown.
    if (withFile)
        label += CString::Formatted(" (%s)", m_job.m_serverFile);
    return label;
}

void CDialogFirmwareUpdate::RefillLanguageCombo()
{
    int language = Main().UiLanguage();
    // The selection is kept by index while the names are translated again into the UI language; a
    // selection of -1 stays cleared.
    int selected = m_voicePromptLanguageCombo.GetCurSel();
    m_voicePromptLanguageCombo.ResetContent();
    for (int i = 0; i < m_job.m_revisionCount; ++i)
        m_voicePromptLanguageCombo.AddString(TranslateLanguageName(m_job.m_revisionLanguages[i], language));
    m_voicePromptLanguageCombo.SetCurSel(selected);
}

void CDialogFirmwareUpdate::UpdateControls()
{
    FirmwarePageHost& main = Main();
    const int language = main.UiLanguage();
    // Redrawing stays off until the end of the method, so moving and retexting the controls does
    // not flicker.
    SetRedraw(FALSE);

    CRect browse, download, combo;
    m_browseButton.GetWindowRect(&browse);
    m_downloadButton.GetWindowRect(&download);
    m_voicePromptLanguageCombo.GetWindowRect(&combo);
    // Download sits beside the closed language list, as high as Browse.
    CRect downloadRect(download.left, combo.top, download.right, combo.top + browse.Height());

    m_firmwareLabel.SetWindowText(GetTextFirmwareToUpdate());
    m_browseButton.SetWindowText(GetTextBrowse());
    m_downloadButton.SetWindowText(GetTextDownload());
    m_voicePromptNote.SetWindowText(GetTextLanguageSteps());
    // All three controls are disabled while the host is busy; a missing server version below
    // disables Download again whatever the busy state.
    for (CWnd* control : {static_cast<CWnd*>(&m_browseButton), static_cast<CWnd*>(&m_downloadButton),
                          static_cast<CWnd*>(&m_voicePromptLanguageCombo)})
        control->EnableWindow(!main.IsBusy());

    const FirmwareVersion& v = m_job.m_serverVersion;
    CString label;
    // A server version of all zeros means no version was read from the list, so the page shows the
    // connection failure and hides the language controls.
    if (CompareFirmwareVersions(v.m_major, v.m_minor, v.m_releaseType, v.m_number, 0, 0, 0, 0, FALSE) == 0)
    {
        m_downloadButton.EnableWindow(FALSE);
        label = GetTextCannotConnectToServer(language);
        m_voicePromptLanguageCombo.ShowWindow(SW_HIDE);
        m_voicePromptLabel.ShowWindow(SW_HIDE);
        m_voicePromptNote.ShowWindow(SW_HIDE);
    }
    else if (m_voicePromptLanguageCombo.GetCount() >= 2)
    {
        RefillLanguageCombo();
        label = FormatVersionLabel(FALSE);
        m_voicePromptLanguageCombo.ShowWindow(SW_SHOW);
        m_voicePromptLabel.SetWindowText(g_textVoicePromptCaption[SelectTextLanguage(language)]);
        m_voicePromptLabel.ShowWindow(SW_SHOW);
        m_voicePromptNote.SetWindowText(GetTextLanguageSteps());
        m_voicePromptNote.ShowWindow(SW_SHOW);
        // Download is moved down by the gap between its row and Browse: with Browse at 100 to 125
        // and the combo's top at 140, the rectangle 140 to 165 moves by 40, to 180 to 205.
        downloadRect.OffsetRect(0, downloadRect.bottom - browse.bottom);
    }
    else
    {
        label = FormatVersionLabel(TRUE);
        m_voicePromptLanguageCombo.ShowWindow(SW_HIDE);
        m_voicePromptLabel.ShowWindow(SW_HIDE);
        m_voicePromptNote.SetWindowText(GetTextPressUpdate());
        m_voicePromptNote.ShowWindow(SW_SHOW);
    }

    // downloadRect was built from screen rectangles, so it is converted before the move.
    ScreenToClient(&downloadRect);
    m_downloadButton.MoveWindow(&downloadRect);
    m_versionLabel.SetWindowText(label);
    SetRedraw(TRUE);
    Invalidate();
}

CString CDialogFirmwareUpdate::DialogFolder() const
{
    return GetFileDialogFolder(Main().CurrentPath());
}

void CDialogFirmwareUpdate::RememberFolder(const CString& path)
{
    Main().FolderUsed(GetFolderOfPath(path));
}

void CDialogFirmwareUpdate::ShowPathInEdit(const CString& path)
{
    m_firmwareFileEdit.SetWindowText(path);
    int end = path.GetLength();
    // The caret goes to the end so that a long path shows its file name.
    m_firmwareFileEdit.SetSel(end, end);
}

void CDialogFirmwareUpdate::SetStatusTexts(const LanguageText& text)
{
    FirmwarePageHost& main = Main();
    for (int language = 0; language < UI_LANG_COUNT; ++language)
        main.SetStatusText(text(language), language);
}

void CDialogFirmwareUpdate::ShowStatus(BOOL isError)
{
    FirmwarePageHost& main = Main();
    // The host's current status text is shown as an error or as plain status, as the caller says.
    main.ShowStatusText(main.GetStatusText(), isError);
}

void CDialogFirmwareUpdate::Browse()
{
    FirmwarePageHost& main = Main();
    if (main.IsBusy())
        return;
    // Opens a file picker for .img files in the last folder used; a cancelled dialog changes
    // nothing.
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY, "*.img|*.IMG|");
    CString folder = DialogFolder();
    dialog.m_ofn.lpstrInitialDir = folder.GetString();
    if (dialog.DoModal() != IDOK)
        return;
    CString path = dialog.GetPathName();
    RememberFolder(path);
    ShowPathInEdit(path);
    SetStatusTexts(GetTextPressUpdateButton);
    ShowStatus(FALSE);
    // A progress of -1 and done FALSE clear what an earlier run showed, so the new file starts
    // with no progress.
    m_job.m_progress = -1;
    m_job.m_done = FALSE;
    UpdateBothControls();
}

void CDialogFirmwareUpdate::Download()
{
    FirmwarePageHost& main = Main();
    if (main.IsBusy())
        return;
    // The language picked in the list replaces the server file, but only for an index inside the
    // job's revisions.
    int selected = m_voicePromptLanguageCombo.GetCurSel();
    if (m_voicePromptLanguageCombo.GetCount() > 0 && selected >= 0 && selected < m_job.m_revisionCount)
        m_job.m_serverFile = m_job.m_revisionFiles[selected];
    m_job.m_state = JOB_DOWNLOADING;
    // Held until the download's run holds the window itself.
    m_downloadHold = main.TakeHold();
    UpdateBothControls();

    // A save dialog named after the server file; it asks before overwriting and needs an existing
    // folder.
    CFileDialog dialog(FALSE, nullptr, m_job.m_serverFile,
                       OFN_LONGNAMES | OFN_CREATEPROMPT | OFN_PATHMUSTEXIST | OFN_OVERWRITEPROMPT,
                       GetTextFirmwareFilter());
    CString folder = DialogFolder();
    dialog.m_ofn.lpstrInitialDir = folder.GetString();
    if (dialog.DoModal() != IDOK)
    {
        // On cancel the offer is dropped and the hold is given back at once, since no download run
        // will take it.
        m_offerAccepted = FALSE;
        m_downloadHold.GiveBack();
        UpdateBothControls();
        return;
    }
    CString path = dialog.GetPathName();
    RememberFolder(path);
    m_job.m_packagePath = path;
    const int page = main.Page();
    const int statusWord = main.Device().m_deviceStatusWord;
    // Each language's text is both kept in the job's messages and set as the host's status text.
    SetStatusTexts(
        [&](int language)
        {
            CString text = CString::Formatted("%s %s", GetTextPageInProgress(page, statusWord, language),
                                              GetTextAboutToDownloadLatestFirmware(language));
            m_job.m_messages.Set(language, text);
            return text;
        });
    ShowStatus(FALSE);
    // The download itself starts when this timer fires half a second later.
    SetTimer(UPDATE_TIMER_DOWNLOAD, 500);
}

void CDialogFirmwareUpdate::StartUpdate()
{
    StartRun(FALSE);
}

void CDialogFirmwareUpdate::StartDfuUpdate()
{
    // One run on the job and the headset: the run that waits for this OK
    // goes on into the DFU road in place of its own transfer.
    if (FlashingRun* run = RunWaitingAtArchiveNotice(CurrentJob()))
        return HandRunToDfuRoad(*run);
    StartRun(TRUE);
}

void CDialogFirmwareUpdate::PrepareRun()
{
    FirmwarePageHost& main = Main();
    KillDeviceBackTimer();
    m_deviceBackAllowed = FALSE;
    // The wait at 98 percent starts afresh for every run.
    m_finishTicks = 0;
    m_job.m_state = JOB_STARTING;
    m_job.m_messages.Clear();
    int selected = m_voicePromptLanguageCombo.GetCurSel();
    if (m_voicePromptLanguageCombo.GetCount() > 0 && selected >= 0 && selected < m_job.m_revisionCount)
        main.FirmwareLanguageChosen(m_job.m_revisionLanguages[selected]);
}

void CDialogFirmwareUpdate::StartRun(BOOL dfuAlone)
{
    // A run still on the headset or the job, or the window's end, refuses
    // the start: the command does nothing.
    if (!MayClaimHeadsetAndJob(CurrentJob()))
        return;
    // PrepareRun stops the device-back timer and resets the job before the path is read.
    PrepareRun();
    // The path to flash is read from the edit box, so a file chosen with Browse or typed in is
    // used.
    m_firmwareFileEdit.GetWindowText(m_job.m_packagePath);
    NoteWhatIsSent();
    if (dfuAlone)
        BeginDfuFlashing(CurrentJob());
    else
        BeginFlashing(CurrentJob());
    UpdateBothControls();
    // Progress is polled once a second while the run goes on.
    SetTimer(UPDATE_TIMER_PROGRESS, 1000);
}

void CDialogFirmwareUpdate::OpenNotice(UpdateJob& job, const CString& text, const CString* okCaption,
                                       SIZE size)
{
    FirmwarePageHost& main = Main();
    // The notice is modeless, with no owner given here; Create then makes it a child of the host,
    // and the job takes ownership through SetPopup.
    auto* notice = new CDialogMessageBox(nullptr);
    notice->Setup(text, 1, nullptr, okCaption ? okCaption->GetString() : nullptr, &size);
    notice->Create(IDD_MESSAGE_BOX, &main);
    CRect frame;
    main.GetWindowRect(&frame);
    // The notice is centred on the host's frame: a frame 800 wide at left 100 and a width of 400
    // give a left edge of 100 + 200 = 300.
    notice->MoveWindow(frame.left + (frame.Width() - size.cx) / 2, frame.top + (frame.Height() - size.cy) / 2,
                       size.cx, size.cy);
    notice->ShowWindow(SW_SHOW);
    job.SetPopup(notice, DestroyNotice);
}

void CDialogFirmwareUpdate::OpenButtonNotice(UpdateJob& job, BOOL twoButtons)
{
    const FirmwarePageHost& main = Main();
    const int productId = main.Device().m_productId;
    OpenNotice(job,
               twoButtons ? GetTextPressAndHoldTwoButtons(productId, main.UiLanguage())
                          : GetTextPressAndHoldButton(productId, main.UiLanguage()),
               nullptr, kButtonNoticeSize);
}

void CDialogFirmwareUpdate::CloseNotice(UpdateJob& job)
{
    // WM_CLOSE is posted only when the notice still has a window; the job then drops its pointer
    // in any case.
    if (job.m_popup && job.m_popup->GetSafeHwnd())
        job.m_popup->PostMessage(WM_CLOSE);
    job.ClosePopup();
}

void CDialogFirmwareUpdate::MessageBoxModal(const CString& text, int iconKind, SIZE size)
{
    FirmwarePageHost& main = Main();
    CString ok = GetTextOk(main.UiLanguage());
    // The box lives on the stack and DoModal blocks until OK, unlike the job-owned notices.
    CDialogMessageBox box(&main);
    box.Setup(text, iconKind, nullptr, ok, &size);
    box.DoModal();
}

HBRUSH CDialogFirmwareUpdate::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor)
{
    FirmwarePageHost& main = m_host;
    // The base handler runs for its effect on the device context; its brush is dropped and the
    // host's background brush is returned for every control.
    CDialog::OnCtlColor(dc, wnd, ctlColor);
    dc->SetBkMode(TRANSPARENT);
    if (wnd == &m_versionLabel)
        dc->SetTextColor(RGB(0, 0, 0));
    return main.BackgroundBrush();
}

BOOL CDialogFirmwareUpdate::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message)
{
    // While the host's page is busy the busy cursor wins and the dialog's own cursor handling is
    // skipped.
    return SetPageBusyCursor(m_host) || CDialog::OnSetCursor(wnd, hitTest, message);
}
