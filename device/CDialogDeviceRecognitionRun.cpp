// One recognition run of the DEVICE RECOGNITION page: the page starts it on a
// worker (RecognitionRun) and, when it reports, takes the device back and
// shows what the result means (status line, page change or message box).
#include "appservices/CDialogMessageBox.h"
#include "appservices/MainWindowHost.h"
#include "device/CDialogDeviceRecognition.h"
#include "device/RecognitionResult.h"
#include "device/RecognitionRun.h"
#include "model/ProductTables.h"
#include "platform/core/ShellOpen.h"
#include "text/HelpTexts.h"
#include "text/RecognitionPageTexts.h"
#include "text/StatusTexts.h"
#include "text/TextFunctions.h"

#include <memory>
#include <utility>

namespace
{
constexpr int kManagementModeStatus = 0x8000;
// A return page above this is the page, plus this, that a setting page's leave
// question was heading for when the user chose to save.
constexpr int kLeavePromptPageOffset = 100;

// Builds the status text of every language, then shows the current one.
template <class Builder> void SetStatusTexts(MainWindowHost& main, BOOL isError, Builder build)
{
    for (int language = 0; language < UI_LANG_COUNT; ++language)
        main.SetStatusText(build(language), language);
    main.ShowStatusText(main.GetStatusText(), isError);
}

// The failure text of the page (the recognition page, also once the WELCOME
// page has replaced it), then the reason, joined as every failure text is;
// tag goes last.
template <class Reason> void SetFailureStatusTexts(MainWindowHost& main, const char* tag, Reason reason)
{
    int page = PAGE_RECOGNITION;
    int statusWord = main.Device().m_deviceStatusWord;
    SetStatusTexts(main, TRUE,
                   [&](int language)
                   {
                       return JoinFailureAndReason(GetTextPageFailed(page, statusWord, language),
                                                   reason(language), language) +
                              tag;
                   });
}
} // namespace

BOOL CDialogDeviceRecognition::RecognizeDevice(const DeviceSettings* recordToWrite, BOOL announce)
{
    if (m_run)
        return FALSE;
    // The run owns the device's handles until it hands the device back; it
    // holds the window until its report is handled.
    m_run = m_host.WindowRuns().Start(
        std::make_unique<RecognitionRun>(m_host.Device(), recordToWrite, m_returnPage != 0, GetSafeHwnd()),
        RunClaim{true, nullptr}, true);
    if (!m_run)
        return FALSE;
    m_host.DeviceHandlesTaken();
    m_recordNotWritten = FALSE;
    m_announce = announce;
    m_host.ShowStatusText(m_host.SetBusyStatusTexts(), FALSE);
    m_host.UpdateControls();
    ResetView();
    return TRUE;
}

BOOL CDialogDeviceRecognition::IsRecognizing() const
{
    return m_run != nullptr;
}

LRESULT CDialogDeviceRecognition::OnRecognitionReport(WPARAM report, LPARAM value)
{
    switch (report)
    {
    case RECOGNITION_REPORT_WAIT_CURSOR:
        if (value && !m_waitCursorShown)
            BeginWaitCursor();
        else if (!value && m_waitCursorShown)
            EndWaitCursor();
        m_waitCursorShown = value != 0;
        return 0;
    case RECOGNITION_REPORT_ENDED:
        if (m_run)
            EndRun();
        return 0;
    default:
        return 0;
    }
}

// The device back into the main window, the run ended (the window no longer
// busy), then the outcome; last the main window hears the result.
void CDialogDeviceRecognition::EndRun()
{
    RecognitionRun* run = std::exchange(m_run, nullptr);
    const int result = run->Result();
    const BOOL recordWritten = run->RecordWritten();
    const BOOL hadRecord = run->HasRecord();
    m_host.DeviceRecognized(run->TakeDevice());
    m_host.WindowRuns().Ended(run);
    const BOOL recognized =
        result == RECOGNITION_RECOGNIZED || result == RECOGNITION_RECOGNIZED_MANAGEMENT_MODE;
    m_recordNotWritten = hadRecord && (!recordWritten || !recognized);
    m_host.UpdateControls();
    ResetView();

    if (recognized)
        ShowRecognized(result);
    else
        ShowFailure(result, m_announce);
    m_host.RecognitionEnded(result, m_announce);
}

void CDialogDeviceRecognition::ShowRecognized(int result)
{
    int statusWord = m_host.Device().m_deviceStatusWord;
    int returnPage = m_returnPage;
    if (returnPage > kLeavePromptPageOffset)
    {
        // A save answered on leaving a setting page: on to the page the user asked for.
        m_host.GoToPage(returnPage - kLeavePromptPageOffset);
        SetStatusTexts(m_host, FALSE,
                       [&](int language)
                       { return GetTextPageSucceeded(PAGE_DEVICE_SETTING, statusWord, language); });
        return;
    }
    if (returnPage >= PAGE_FIRMWARE_UPDATE && returnPage <= PAGE_SPEED_DIAL)
    {
        ShowReturnPage(returnPage);
        SetStatusTexts(m_host, FALSE,
                       [&](int language) { return GetTextPageSucceeded(returnPage, statusWord, language); });
        return;
    }
    int page = m_host.Page();
    for (int language = 0; language < UI_LANG_COUNT; ++language)
    {
        CString format = result == RECOGNITION_RECOGNIZED
                             ? GetTextPageSucceeded(page, statusWord, language)
                             : CString::Formatted("%s. %%s", GetTextFirmwareManagementMode(language));
        m_host.SetStatusText(CString::Formatted(format, GetTextReadyForPage(page + 1, 0, language)),
                             language);
    }
    m_host.ShowFirmwareUpdatePage(FALSE);
    m_host.ShowStatusText(m_host.GetStatusText(), statusWord >= kManagementModeStatus);
}

void CDialogDeviceRecognition::ShowReturnPage(int page)
{
    switch (page)
    {
    case PAGE_FIRMWARE_UPDATE:
        return m_host.ShowFirmwareUpdatePage(FALSE);
    case PAGE_FIRMWARE_RESTORE:
        return m_host.ShowFirmwareRestorePage(FALSE);
    case PAGE_DEVICE_SETTING:
        return m_host.ShowDeviceSettingPage(FALSE);
    case PAGE_DEVICE_SETTING_SECOND:
        return m_host.ShowDeviceSettingSecondPage(FALSE);
    case PAGE_SPEED_DIAL:
        return m_host.ShowSpeedDialPage(FALSE);
    default:
        return;
    }
}

void CDialogDeviceRecognition::ShowFailure(int result, BOOL announce)
{
    switch (result)
    {
    case RECOGNITION_NOTHING_FOUND:
        return SetFailureStatusTexts(m_host, "", GetTextCannotOpenUsb);
    case RECOGNITION_NO_CAMERA_DRIVE:
        return SetFailureStatusTexts(m_host, "", GetTextCheckYourSdCard);
    case RECOGNITION_ACTIVATED:
        if (announce)
            ShowActivated();
        return;
    case RECOGNITION_FEWER_OBTAINED:
    case RECOGNITION_MORE_OBTAINED:
    case RECOGNITION_FEWER_FOUND:
    case RECOGNITION_MORE_FOUND:
        if (announce)
            ShowCountMismatch(result);
        return;
    case RECOGNITION_ODD_INTERFACES:
        AskToMailSupport(GetTextUsbInterfaceProblem());
        m_host.GoToPage(PAGE_WELCOME);
        return SetFailureStatusTexts(m_host, "", GetTextOddUsbInterfaces);
    default:
        return ShowOtherDevice();
    }
}

void CDialogDeviceRecognition::ShowActivated()
{
    SetStatusTexts(m_host, FALSE,
                   [](int language)
                   {
                       return JoinFailureAndReason(GetTextDeviceActivated(language),
                                                   GetTextReadyForPage(PAGE_RECOGNITION, 1, language),
                                                   language);
                   });
    ResetPage(1);
    CString text = CString::Formatted(GetTextActivatedRecognizeAgain(), GetTextReconnectInstructions());
    ShowMessageBox(text, 0, FALSE, CSize(550, 290));
}

void CDialogDeviceRecognition::ShowCountMismatch(int result)
{
    BOOL obtained = result == RECOGNITION_FEWER_OBTAINED || result == RECOGNITION_MORE_OBTAINED;
    AskToMailSupport(GetTextUsbInterfaceCountMismatch(obtained, result));
    m_host.GoToPage(PAGE_WELCOME);
    SetFailureStatusTexts(m_host, obtained ? "" : " [2]",
                          [result](int language)
                          { return GetTextUsbInterfacesLessOrMore(result, language); });
}

void CDialogDeviceRecognition::ShowOtherDevice()
{
    CString name;
    GetProductName(name, m_host.Device().m_productId, FALSE);
    ShowMessageBox(CString::Formatted(GetTextOtherDeviceRecognized(), name), 1, FALSE, CSize(440, 130));
    m_host.GoToPage(PAGE_WELCOME);
}

void CDialogDeviceRecognition::AskToMailSupport(const CString& text)
{
    if (ShowMessageBox(text, 1, TRUE, CSize(520, 180)) == IDCANCEL)
        ShellOpen("mailto:" + GetTechnicalSupportEmailAddress());
}

INT_PTR CDialogDeviceRecognition::ShowMessageBox(const CString& text, int iconKind, BOOL withSendEmail,
                                                 SIZE size)
{
    int language = m_host.UiLanguage();
    CString ok = GetTextOk(language);
    CString sendEmail = GetTextSendEmail(language);
    CDialogMessageBox box(&m_host);
    box.Setup(text, iconKind, withSendEmail ? sendEmail.GetString() : nullptr, ok, &size);
    return box.DoModal();
}
