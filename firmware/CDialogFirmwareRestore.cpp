/*
 * Runs the firmware restore page's display. It reads the settings archive into m_archivedSettings
 * and m_archivedKeys, then redraws the page's statics and grid through two small adapters that the
 * shared archive views write to. UpdateControls is the single refresh path: it fills the summary
 * and the list and then lets the product rules and the written-row mask decide what stays visible.
 * EnterPage resets the job and holds the host window. It freezes drawing and arms timer 202, whose
 * handler goes on to load the archive and the backup list.
 */
#include "firmware/CDialogFirmwareRestore.h"

#include "appservices/PageBusyCursor.h"
#include "archiveviews/ArchiveSummary.h"
#include "archiveviews/ArchivedSettingsInputs.h"
#include "archiveviews/ArchivedSettingsList.h"
#include "archiveviews/ArchivedSettingsListTarget.h"
#include "firmware/FirmwarePageHost.h"
#include "firmware/SettingsArchiveReader.h"
#include "model/ProductTables.h"
#include "model/SettingSubPageKind.h"
#include "res/FirmwareRestoreIds.h"
#include "res/ResourceIds.h"
#include "text/LanguageNames.h"
#include "text/TextArrays.h"

// The shared summary code addresses controls by its own archive ids. The build stops if this
// page's resource ids stop matching them.
static_assert(IDC_RESTORE_TITLE == IDC_ARCHIVE_TITLE && IDC_RESTORE_VERSION == IDC_ARCHIVE_VERSION &&
                  IDC_RESTORE_DATE == IDC_ARCHIVE_DATE && IDC_RESTORE_FIRST_ROW == ArchiveLabelControlId(1),
              "the summary writes the page's own statics");

namespace
{
constexpr COLORREF kTitleColour = RGB(56, 117, 215);

// The summary panel writes the page's statics by control id; the rows it
// writes are noted (bit n for row n) so that the page shows no row left over
// from the template or from an earlier drawing.
class PageSummaryTarget : public ArchiveSummaryTarget
{
public:
    // writtenRows is bound to the page's m_writtenRows, so every drawing through this target adds
    // to the current refresh's mask.
    PageSummaryTarget(CWnd& page, int& writtenRows) : m_page(page), m_writtenRows(writtenRows) {}

    void SetText(int controlId, const CString& text) override
    {
        if (CWnd* control = m_page.GetDlgItem(controlId))
            control->SetWindowText(text);
        // Label and value ids alternate starting at row 1's label, so (id - first) / 2 is the row
        // index. For example, first + 3 is row 1's value and sets bit 1, matching m_rowLabels[1].
        // The bit is set even when the control is not found.
        const int first = ArchiveLabelControlId(1);
        if (controlId >= first && controlId <= ArchiveValueControlId(ARCHIVE_SUMMARY_ROW_COUNT))
            m_writtenRows |= 1 << ((controlId - first) / 2);
    }
    void ModifyStyle(int controlId, DWORD remove, DWORD add) override
    {
        if (CWnd* control = m_page.GetDlgItem(controlId))
            control->ModifyStyle(remove, add);
    }

private:
    CWnd& m_page;
    int& m_writtenRows;
};

// The archived settings list fills the page's grid control.
class PageListTarget : public ArchivedSettingsListTarget
{
public:
    PageListTarget(CDialogFirmwareRestore& page) : m_page(page) {}

    int GetItemCount() override { return m_page.m_settingsList.GetItemCount(); }
    void DeleteAllItems() override { m_page.m_settingsList.DeleteAllItems(); }
    void InsertItem(int row, const CString& text) override { m_page.m_settingsList.InsertItem(row, text); }
    // Rows beyond the items already inserted are ignored, so writing a cell never adds a row by
    // itself.
    void SetItem(int row, int column, const CString& text) override
    {
        if (row >= 0 && row < m_page.m_settingsList.GetItemCount())
            m_page.m_settingsList.SetItem(row, column, LVIF_TEXT, text, 0, 0, 0, 0);
    }
    void Hide() override { m_page.m_settingsList.ShowWindow(SW_HIDE); }
    void ShowSpeedDialRows() override { m_page.ShowSpeedDialRows(); }

private:
    CDialogFirmwareRestore& m_page;
};

// clang-format off
const char* const g_restoreTitles[UI_LANG_COUNT] = {
    "Backup Firmware Information",
    "Info. micrologiciel de sauvegarde",
    "Backup-Firmware-Infos",
    "Informazioni Backup Firmware",
    "バックアップファームウェア情報",
    "백업 펌웨어 정보",
    "Inform. Firmware Respaldo",
    "Back-up-firmware-informatie",
    "Сведения о Резервной Копии Прошивки",
    "备份固件信息",
    "Laiteohjelmiston varmuuskopion tiedot",
    "Informace o záloze firmwaru",
    "Informacje o kopii zapasowej oprogramowania układowego",
};
const char* const g_archivedSettingsNotWritten[UI_LANG_COUNT] = {
    "The device did not take the backed-up settings",
    "L'appareil n'a pas accepté les paramètres sauvegardés",
    "Das Gerät hat die gesicherten Einstellungen nicht übernommen",
    "Il dispositivo non ha accettato le impostazioni salvate",
    "デバイスがバックアップされた設定を受け付けませんでした",
    "장치가 백업된 설정을 받아들이지 않았습니다",
    "El dispositivo no aceptó los ajustes respaldados",
    "Het apparaat heeft de opgeslagen instellingen niet overgenomen",
    "Устройство не приняло сохранённые настройки",
    "设备未接受备份的设置",
    "Laite ei hyväksynyt varmuuskopioituja asetuksia",
    "Zařízení nepřijalo zálohovaná nastavení",
    "Urządzenie nie przyjęło zapisanych ustawień",
};
// clang-format on
} // namespace

// The language passes through SelectTextLanguage before it indexes the UI_LANG_COUNT texts.
CString GetTextArchivedSettingsNotWritten(int language)
{
    return g_archivedSettingsNotWritten[SelectTextLanguage(language)];
}

// clang-format off
BEGIN_MESSAGE_MAP(CDialogFirmwareRestore, CDialog)
    ON_WM_CTLCOLOR()
    ON_WM_SETCURSOR()
    ON_WM_TIMER()
    ON_MESSAGE(WM_APP_RESTORE_DOWNLOAD_DONE, &CDialogFirmwareRestore::OnDownloadDone)
    ON_MESSAGE(WM_APP_LIST_DOWNLOAD, &CDialogFirmwareRestore::OnRevisionsDownloaded)
END_MESSAGE_MAP()
// clang-format on

CDialogFirmwareRestore::CDialogFirmwareRestore(FirmwarePageHost& host)
    : CDialog(IDD_FIRMWARE_RESTORE), m_backupDownloads(host.WindowRuns()), m_host(host),
      m_listRuns(host.WindowRuns())
{
}

FirmwarePageHost& CDialogFirmwareRestore::Main() const
{
    return m_host;
}

int CDialogFirmwareRestore::SelectedSubPageKind() const
{
    // An index outside the range, or a slot still holding 0, falls back to the basic kind. Callers
    // can therefore rely on getting a usable kind even with no sub-pages.
    const int kind =
        m_subPageIndex >= 0 && m_subPageIndex < MAX_SETTING_SUBPAGES ? m_subPageKinds[m_subPageIndex] : 0;
    return kind == 0 ? SUBPAGE_BASIC : kind;
}

void CDialogFirmwareRestore::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_RESTORE_TITLE, m_titleStatic);
    DDX_Control(dx, IDC_RESTORE_VERSION_LABEL, m_versionLabel);
    DDX_Control(dx, IDC_RESTORE_VERSION, m_versionValue);
    DDX_Control(dx, IDC_RESTORE_LANGUAGE, m_revisionCombo);
    DDX_Control(dx, IDC_RESTORE_DATE_LABEL, m_dateLabel);
    DDX_Control(dx, IDC_RESTORE_DATE, m_dateValue);
    // Row i is bound to ids FIRST_ROW + 2i (label) and + 2i + 1 (value), the same pairing
    // PageSummaryTarget uses when it sets row bits.
    for (int i = 0; i < 6; ++i)
    {
        DDX_Control(dx, IDC_RESTORE_FIRST_ROW + 2 * i, m_rowLabels[i]);
        DDX_Control(dx, IDC_RESTORE_FIRST_ROW + 2 * i + 1, m_rowValues[i]);
    }
    DDX_Control(dx, IDC_RESTORE_LANGUAGE_LABEL, m_languageLabel);
    DDX_Control(dx, IDC_RESTORE_SETTINGS_LIST, m_settingsList);
}

BOOL CDialogFirmwareRestore::OnInitDialog()
{
    CDialog::OnInitDialog();
    LOGFONT logFont{};
    // The bold font is built only when the dialog font can be read; otherwise every control keeps
    // the default font. m_boldFont is a member because the controls use the font without owning
    // it.
    if (CFont* font = GetFont(); font && font->GetLogFont(&logFont))
    {
        logFont.lfWeight = FW_BOLD;
        m_boldFont.CreateFontIndirect(&logFont);
        for (CWnd* control : {static_cast<CWnd*>(&m_titleStatic), static_cast<CWnd*>(&m_versionLabel),
                              static_cast<CWnd*>(&m_versionValue), static_cast<CWnd*>(&m_revisionCombo),
                              static_cast<CWnd*>(&m_languageLabel), static_cast<CWnd*>(&m_dateLabel),
                              static_cast<CWnd*>(&m_dateValue)})
            control->SetFont(&m_boldFont, TRUE);
        for (int i = 0; i < 6; ++i)
        {
            m_rowLabels[i].SetFont(&m_boldFont, TRUE);
            m_rowValues[i].SetFont(&m_boldFont, TRUE);
        }
        m_settingsList.SetFont(&m_boldFont, TRUE);
    }
    // Cleared so that UpdateControls hides every archive control until the reader has run.
    m_archiveRead = FALSE;
    // Three columns with empty headers; their widths are set just after, and the 11-pixel middle
    // one acts as a spacer.
    for (int column = 0; column < 3; ++column)
        m_settingsList.InsertColumn(column, "", LVCFMT_LEFT);
    m_settingsList.SetFirstColumnRightAligned(TRUE);
    SetListColumnWidths();
    return TRUE;
}

void CDialogFirmwareRestore::SetListColumnWidths()
{
    m_settingsList.SetColumnWidth(0, 322);
    m_settingsList.SetColumnWidth(1, 11);
    m_settingsList.SetColumnWidth(2, 177);
}

// Returns out so the title can be built inline as an argument, as the summary calls do.
CString& CDialogFirmwareRestore::GetTitleText(CString& out) const
{
    const FirmwarePageHost& main = m_host;
    out = g_restoreTitles[SelectTextLanguage(main.UiLanguage())];
    return out;
}

void CDialogFirmwareRestore::ShowSettingRows(BOOL show)
{
    for (int i = 0; i < 6; ++i)
    {
        m_rowLabels[i].ShowWindow(show ? SW_SHOW : SW_HIDE);
        m_rowValues[i].ShowWindow(show ? SW_SHOW : SW_HIDE);
    }
}

void CDialogFirmwareRestore::ShowArchivedSettingsList()
{
    // Used by ApplyProductRules, so a page without a backup never shows the list even when the
    // product rules ask for it.
    m_settingsList.ShowWindow(m_job.m_backupAvailable ? SW_SHOW : SW_HIDE);
}

void CDialogFirmwareRestore::ResetSubPages()
{
    // The host is told that the sub-page list closed, so its own controls stop treating the list
    // as open.
    ClearSettingSubPages(&m_subPageCount, m_subPageKinds, &m_subPageIndex);
    Main().SubPageListClosed();
}

void CDialogFirmwareRestore::HideArchiveControls()
{
    for (CWnd* control : {static_cast<CWnd*>(&m_versionLabel), static_cast<CWnd*>(&m_versionValue),
                          static_cast<CWnd*>(&m_dateLabel), static_cast<CWnd*>(&m_dateValue)})
        control->ShowWindow(SW_HIDE);
    ShowSettingRows(FALSE);
    m_settingsList.ShowWindow(SW_HIDE);
}

void CDialogFirmwareRestore::EnterPage(BOOL refreshStatus)
{
    FirmwarePageHost& main = Main();
    // The order matters here. The window is held (RunStarted) and m_entryHoldsWindow notes that
    // this hold belongs to the page's entry. UpdateControls then returns early because
    // m_archiveRead is FALSE, which skips its SetRedraw(TRUE). The page therefore stays frozen
    // until a refresh after the archive has been read.
    m_archiveRead = FALSE;
    m_refreshStatus = refreshStatus;
    ResetSubPages();
    m_job.Reset(UPDATE_JOB_KIND_RESTORE);
    m_job.m_backupAvailable = TRUE;
    m_revisionCombo.ResetContent();
    // Held until the list's run holds the window itself.
    main.RunStarted();
    m_entryHoldsWindow = TRUE;
    main.UpdateControls();
    SetRedraw(FALSE);
    UpdateControls();
    SetTimer(RESTORE_TIMER_LIST, 500);
}

void CDialogFirmwareRestore::ShowArchiveSummary()
{
    const FirmwarePageHost& main = Main();
    // The target writes into m_writtenRows, which UpdateControls cleared beforehand. The combo
    // count tells the summary how many backup languages there are. The title buffer lives until
    // the call returns.
    PageSummaryTarget target(*this, m_writtenRows);
    CString title;
    ::ShowArchiveSummary(target, {main.Device().m_productId, main.UiLanguage(), m_archivedSettings,
                                  SelectedSubPageKind(), m_revisionCombo.GetCount(), GetTitleText(title)});
}

void CDialogFirmwareRestore::ShowSpeedDialRows()
{
    const FirmwarePageHost& main = Main();
    PageSummaryTarget target(*this, m_writtenRows);
    CString title;
    ::ShowSpeedDialRows(target, {main.Device().m_productId, main.UiLanguage(), m_archivedSettings,
                                 SelectedSubPageKind(), m_revisionCombo.GetCount(), GetTitleText(title)});
}

void CDialogFirmwareRestore::FillArchivedSettingsList()
{
    const FirmwarePageHost& main = Main();
    PageListTarget target(*this);
    ::FillArchivedSettingsList({.archivedSettings = m_archivedSettings,
                                .productId = main.Device().m_productId,
                                .uiLanguage = main.UiLanguage(),
                                .deviceVariantA = main.Device().m_deviceVariantA,
                                .deviceFirmwareVersion = main.Device().m_deviceSettings.m_firmwareVersion,
                                .subPageKind = SelectedSubPageKind(),
                                .archivedWords = m_archivedKeys.HeldWords()},
                               target);
}

int CDialogFirmwareRestore::ReadSettingsArchive()
{
    // m_archiveRead is passed along with the outputs, so the reader itself marks that it has run.
    return ::ReadSettingsArchive(Main().Device().m_productId, m_archivedSettings, m_archivedKeys,
                                 m_archiveRead);
}

const DeviceSettings& CDialogFirmwareRestore::GetSettingsToWriteBack(const DeviceSettings& deviceSettings)
{
    // The device's record is copied first and the archived values are laid over it. Reversing the
    // two steps would lose the archived values.
    m_writeBackSettings = deviceSettings;
    m_archivedKeys.CopyHeldValues(m_archivedSettings, m_writeBackSettings);
    return m_writeBackSettings;
}

void CDialogFirmwareRestore::UpdateControls()
{
    // Leaves the page frozen when it was frozen by EnterPage, because SetRedraw(TRUE) is only
    // reached below.
    if (!m_archiveRead)
        return HideArchiveControls();
    const FirmwarePageHost& main = Main();
    SetRedraw(FALSE);
    // Zeroed before any drawing, so HideUnwrittenRows judges only rows written during this
    // refresh.
    m_writtenRows = 0;
    ShowArchiveSummary();
    m_revisionCombo.EnableWindow(!main.IsBusy() && !main.SubPageListOpen());
    for (CWnd* control : {static_cast<CWnd*>(&m_versionLabel), static_cast<CWnd*>(&m_versionValue),
                          static_cast<CWnd*>(&m_dateLabel), static_cast<CWnd*>(&m_dateValue)})
        control->ShowWindow(SW_SHOW);
    ShowSettingRows(TRUE);
    // The list is filled and then hidden; only ApplyProductRules shows it again, and only when the
    // rules allow it.
    FillArchivedSettingsList();
    m_settingsList.ShowWindow(SW_HIDE);
    ShowLanguageChoice();
    // Without a backup everything is hidden here. The later steps only hide rows, and they show
    // the list only when a backup is available, so nothing comes back.
    if (!m_job.m_backupAvailable)
    {
        m_revisionCombo.ShowWindow(SW_HIDE);
        m_languageLabel.ShowWindow(SW_HIDE);
        HideArchiveControls();
    }
    ApplyProductRules();
    // Runs last. ShowSettingRows showed all six rows, and any row the summary did not write would
    // otherwise keep text left from the template or an earlier refresh.
    HideUnwrittenRows();
    SetRedraw(TRUE);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// The combo lists the revisions' languages in the UI language, keeping the
// chosen index; with fewer than two there is nothing to choose.
void CDialogFirmwareRestore::ShowLanguageChoice()
{
    // The count comes from the combo's previous fill, so a single revision is never turned into a
    // choice.
    if (m_revisionCombo.GetCount() < 2)
    {
        m_revisionCombo.ShowWindow(SW_HIDE);
        m_languageLabel.ShowWindow(SW_HIDE);
        return;
    }
    const int language = Main().UiLanguage();
    int selected = m_revisionCombo.GetCurSel();
    m_revisionCombo.ResetContent();
    for (int i = 0; i < m_job.m_revisionCount; ++i)
        m_revisionCombo.AddString(TranslateLanguageName(m_job.m_revisionLanguages[i], language));
    // The earlier selection survives a change of UI language. An index past the revisions falls
    // back to 0: for example, selection 3 with two revisions becomes 0.
    m_revisionCombo.SetCurSel(selected >= 0 && selected < m_job.m_revisionCount ? selected : 0);
    m_revisionCombo.ShowWindow(SW_SHOW);
    m_languageLabel.SetWindowText(g_textVoicePromptCaption[SelectTextLanguage(language)]);
    m_languageLabel.ShowWindow(SW_SHOW);
}

void CDialogFirmwareRestore::ApplyProductRules()
{
    const int kind = SelectedSubPageKind();
    RestoreArchiveView view = GetRestoreArchiveView(Main().Device().m_productId, m_archivedSettings, kind);
    // A mask of 0x07 keeps rows 0 to 2 and hides rows 3 to 5. This step only hides rows, so it
    // cannot undo the hiding done in HideUnwrittenRows.
    for (int row = 0; row < 6; ++row)
    {
        if (view.rowMask & (1 << row))
            continue;
        m_rowLabels[row].ShowWindow(SW_HIDE);
        m_rowValues[row].ShowWindow(SW_HIDE);
    }
    if (view.showList)
        ShowArchivedSettingsList();
}

void CDialogFirmwareRestore::HideUnwrittenRows()
{
    // For example, a mask of 0x05 keeps rows 0 and 2 and hides row 1 and rows 3 onward.
    for (int row = 0; row < ARCHIVE_SUMMARY_ROW_COUNT; ++row)
    {
        if (m_writtenRows & (1 << row))
            continue;
        m_rowLabels[row].ShowWindow(SW_HIDE);
        m_rowValues[row].ShowWindow(SW_HIDE);
    }
}

HBRUSH CDialogFirmwareRestore::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor)
{
    // The base handler's brush is ignored. Every control is drawn transparent over the host's
    // background brush, and the title alone gets the blue text.
    CDialog::OnCtlColor(dc, wnd, ctlColor);
    FirmwarePageHost& main = m_host;
    dc->SetBkMode(TRANSPARENT);
    if (wnd && wnd->GetDlgCtrlID() == IDC_RESTORE_TITLE)
        dc->SetTextColor(kTitleColour);
    // Every colour request moves focus back to the host's sub-page list while it is open.
    if (main.SubPageListOpen())
        main.FocusSubPageList();
    return main.BackgroundBrush();
}

BOOL CDialogFirmwareRestore::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message)
{
    // The host's busy cursor takes precedence; the dialog's own cursor handling runs only when
    // SetPageBusyCursor returns FALSE.
    return SetPageBusyCursor(m_host) || CDialog::OnSetCursor(wnd, hitTest, message);
}
