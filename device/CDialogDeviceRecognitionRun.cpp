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
// page has replaced it), then the reason, joined by the format.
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
    MainWindowHost& main = m_host;
    if (m_run)
        return FALSE;
    main.ShowStatusText(main.SetBusyStatusTexts(), FALSE);
    main.RunStarted();
    main.UpdateControls();
    ResetView();

    // The run owns the device's handles until it hands the device back.
    m_recordNotWritten = FALSE;
    m_run.reset(new RecognitionRun(main.Device(), recordToWrite, m_returnPage != 0, GetSafeHwnd()));
    m_announce = announce;
    main.DeviceHandlesTaken();
    if (!m_run->Start())
        EndRun(main, *m_run);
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
            EndRun(m_host, *m_run);
        return 0;
    default:
        return 0;
    }
}

// The device back into the main window, the window no longer busy, then the
// outcome; last the main window hears the result.
void CDialogDeviceRecognition::EndRun(MainWindowHost& main, RecognitionRun& run)
{
    run.Join();
    std::unique_ptr<RecognitionRun> ended = std::move(m_run);
    const int result = run.Result();
    main.DeviceRecognized(run.Device());
    const BOOL recognized =
        result == RECOGNITION_RECOGNIZED || result == RECOGNITION_RECOGNIZED_MANAGEMENT_MODE;
    m_recordNotWritten = run.HasRecord() && (!run.RecordWritten() || !recognized);
    main.RunEnded();
    main.UpdateControls();
    ResetView();

    if (recognized)
        ShowRecognized(main, result);
    else
        ShowFailure(main, result, m_announce);
    main.RecognitionEnded(result, m_announce);
}

void CDialogDeviceRecognition::ShowRecognized(MainWindowHost& main, int result)
{
    int statusWord = main.Device().m_deviceStatusWord;
    int returnPage = m_returnPage;
    if (returnPage > kLeavePromptPageOffset)
    {
        // A save answered on leaving a setting page: on to the page the user asked for.
        main.GoToPage(returnPage - kLeavePromptPageOffset);
        SetStatusTexts(main, FALSE,
                       [&](int language)
                       { return GetTextPageSucceeded(PAGE_DEVICE_SETTING, statusWord, language); });
        return;
    }
    if (returnPage >= PAGE_FIRMWARE_UPDATE && returnPage <= PAGE_SPEED_DIAL)
    {
        ShowReturnPage(main, returnPage);
        SetStatusTexts(main, FALSE,
                       [&](int language) { return GetTextPageSucceeded(returnPage, statusWord, language); });
        return;
    }
    int page = main.Page();
    for (int language = 0; language < UI_LANG_COUNT; ++language)
    {
        CString format = result == RECOGNITION_RECOGNIZED
                             ? GetTextPageSucceeded(page, statusWord, language)
                             : CString::Formatted("%s. %%s", GetTextFirmwareManagementMode(language));
        main.SetStatusText(CString::Formatted(format, GetTextReadyForPage(page + 1, 0, language)), language);
    }
    main.ShowFirmwareUpdatePage(FALSE);
    main.ShowStatusText(main.GetStatusText(), statusWord >= kManagementModeStatus);
}

void CDialogDeviceRecognition::ShowReturnPage(MainWindowHost& main, int page)
{
    switch (page)
    {
    case PAGE_FIRMWARE_UPDATE:
        return main.ShowFirmwareUpdatePage(FALSE);
    case PAGE_FIRMWARE_RESTORE:
        return main.ShowFirmwareRestorePage(FALSE);
    case PAGE_DEVICE_SETTING:
        return main.ShowDeviceSettingPage(FALSE);
    case PAGE_DEVICE_SETTING_SECOND:
        return main.ShowDeviceSettingSecondPage(FALSE);
    case PAGE_SPEED_DIAL:
        return main.ShowSpeedDialPage(FALSE);
    default:
        return;
    }
}

void CDialogDeviceRecognition::ShowFailure(MainWindowHost& main, int result, BOOL announce)
{
    switch (result)
    {
    case RECOGNITION_NOTHING_FOUND:
        return SetFailureStatusTexts(main, "", GetTextCannotOpenUsb);
    case RECOGNITION_NO_CAMERA_DRIVE:
        return SetFailureStatusTexts(main, "", GetTextCheckYourSdCard);
    case RECOGNITION_ACTIVATED:
        if (announce)
            ShowActivated(main);
        return;
    case RECOGNITION_FEWER_OBTAINED:
    case RECOGNITION_MORE_OBTAINED:
    case RECOGNITION_FEWER_FOUND:
    case RECOGNITION_MORE_FOUND:
        if (announce)
            ShowCountMismatch(main, result);
        return;
    case RECOGNITION_ODD_INTERFACES:
        AskToMailSupport(main, GetTextUsbInterfaceProblem());
        main.GoToPage(PAGE_WELCOME);
        return SetFailureStatusTexts(main, "", GetTextOddUsbInterfaces);
    default:
        return ShowOtherDevice(main);
    }
}

void CDialogDeviceRecognition::ShowActivated(MainWindowHost& main)
{
    SetStatusTexts(main, FALSE,
                   [](int language)
                   {
                       return JoinFailureAndReason(GetTextDeviceActivated(language),
                                                   GetTextReadyForPage(PAGE_RECOGNITION, 1, language),
                                                   language);
                   });
    ResetPage(1);
    CString text = CString::Formatted(GetTextActivatedRecognizeAgain(), GetTextReconnectInstructions());
    ShowMessageBox(main, text, 0, FALSE, CSize(550, 290));
}

void CDialogDeviceRecognition::ShowCountMismatch(MainWindowHost& main, int result)
{
    BOOL obtained = result == RECOGNITION_FEWER_OBTAINED || result == RECOGNITION_MORE_OBTAINED;
    AskToMailSupport(main, GetTextUsbInterfaceCountMismatch(obtained, result));
    main.GoToPage(PAGE_WELCOME);
    SetFailureStatusTexts(main, obtained ? "" : " [2]",
                          [result](int language)
                          { return GetTextUsbInterfacesLessOrMore(result, language); });
}

void CDialogDeviceRecognition::ShowOtherDevice(MainWindowHost& main)
{
    CString name;
    GetProductName(name, main.Device().m_productId, FALSE);
    ShowMessageBox(main, CString::Formatted(GetTextOtherDeviceRecognized(), name), 1, FALSE, CSize(440, 130));
    main.GoToPage(PAGE_WELCOME);
}

void CDialogDeviceRecognition::AskToMailSupport(MainWindowHost& main, const CString& text)
{
    if (ShowMessageBox(main, text, 1, TRUE, CSize(520, 180)) == IDCANCEL)
        ShellOpen("mailto:" + GetTechnicalSupportEmailAddress());
}

INT_PTR CDialogDeviceRecognition::ShowMessageBox(MainWindowHost& main, const CString& text, int iconKind,
                                                 BOOL withSendEmail, SIZE size)
{
    int language = main.UiLanguage();
    CString ok = GetTextOk(language);
    CString sendEmail = GetTextSendEmail(language);
    CDialogMessageBox box(&main);
    box.Setup(text, iconKind, withSendEmail ? sendEmail.GetString() : nullptr, ok, &size);
    return box.DoModal();
}
