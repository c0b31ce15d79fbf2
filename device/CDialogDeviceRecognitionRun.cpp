// One recognition run of the DEVICE RECOGNITION page: the probe that chooses
// the road, the road, and what the result shows (status line, page change or
// message box).
#include "appservices/CDialogMessageBox.h"
#include "appservices/GetMainDlg.h"
#include "appservices/MainWindowHost.h"
#include "device/CDialogDeviceRecognition.h"
#include "device/DfuRecognition.h"
#include "device/HidDeviceLookup.h"
#include "device/HidRecognition.h"
#include "device/HidTransport.h"
#include "device/RecognitionResult.h"
#include "model/ProductTables.h"
#include "platform/core/ShellOpen.h"
#include "text/HelpTexts.h"
#include "text/RecognitionPageTexts.h"
#include "text/StatusTexts.h"
#include "text/TextFunctions.h"

#include <algorithm>
#include <iterator>

namespace
{
constexpr int kManagementModeStatus = 0x8000;
// A return page above this is the page, plus this, that a setting page's leave
// question was heading for when the user chose to save.
constexpr int kLeavePromptPageOffset = 100;

// clang-format off
// Products whose vendor interface, left open from before the run, is asked
// command 0x12: list A keeps it when answer byte 3 is non-zero, list B when it is 0.
constexpr int kLeftoverListA[] = {0x4D16, 0x4D06, 0x4D76, 0x4D86};
constexpr int kLeftoverListB[] = {
    0x6510, 0x5590, 0x6042, 0x321B, 0x3085, 0x5553, 0x5552, 0x5630, 0x5632, 0x5600,
    0x5601, 0x5441, 0x5451, 0x5442, 0x5443, 0x5444, 0x5445, 0x6900, 0x6910, 0x3350,
    0x3360, 0x3370, 0x3410, 0x3380, 0x3701, 0x5595, 0x5598, 0x5596, 0x5591, 0x5597,
    0x5592, 0x5593, 0x5594, 0x4023, 0x6322, 0x3052, 0x3072, 0x3082, 0x6038, 0x6039,
    0x3340, 0x3420, 0x3430, 0x3341, 0x3342, 0x3343, 0x3400, 0x6500, 0x3150,
};
// clang-format on

template <size_t N> bool Lists(const int (&list)[N], int productId)
{
    return std::find(std::begin(list), std::end(list), productId) != std::end(list);
}

// The product left in the main window from before the run: asks its open
// interface command 0x12 and, when the answer does not fit the product's list,
// forgets the product and its handles, so that the library road takes over.
void CheckLeftoverProduct(MainWindowHost& main, BOOL& useLibrary)
{
    bool listA = Lists(kLeftoverListA, main.m_device.m_productId);
    if (!listA && !Lists(kLeftoverListB, main.m_device.m_productId))
        return;
    HidCommandRequest request{};
    request[0] = 1;
    request[1] = 0x12;
    HidCommandResponse answer{};
    BOOL exchanged = HidExchange(main.m_device.m_hidHandle, request, answer);
    bool answerFits = listA ? answer[3] != 0 : answer[3] == 0;
    if (exchanged && answerFits)
        return;
    useLibrary = TRUE;
    main.m_device.CloseHidHandles();
    main.m_device.m_productId = 0;
}

// Builds the status text of every language, then shows the current one.
template <class Builder> void SetStatusTexts(MainWindowHost& main, BOOL isError, Builder build)
{
    for (int language = 0; language < UI_LANG_COUNT; ++language)
        main.SetStatusText(build(language), language);
    main.ShowStatusText(main.GetStatusText(), isError);
}

// The failure text of the page (the recognition page, also once the WELCOME
// page has replaced it), then the reason, joined by the format.
template <class Reason> void SetFailureStatusTexts(MainWindowHost& main, const char* format, Reason reason)
{
    int page = PAGE_RECOGNITION;
    int statusWord = main.m_device.m_deviceStatusWord;
    SetStatusTexts(main, TRUE,
                   [&](int language) {
                       return CString::Formatted(format, GetTextPageFailed(page, statusWord, language),
                                                 reason(language));
                   });
}
} // namespace

int CDialogDeviceRecognition::RecognizeDevice(const DeviceSettings* recordToWrite, BOOL announce)
{
    MainWindowHost* main = GetMainDlg(this);
    if (!main)
        return RECOGNITION_NOTHING_FOUND;
    main->ShowStatusText(main->SetBusyStatusTexts(), FALSE);
    main->RunStarted();
    main->UpdateControls();
    ResetView();

    int result = RECOGNITION_NOTHING_FOUND;
    BOOL useLibrary = TRUE;
    if (FindSingleInterfaceDevice(main->m_device.m_hidHandle, main->m_device.m_hidHandle2,
                                  main->m_device.m_productId))
        useLibrary = FALSE;
    CheckLeftoverProduct(*main, useLibrary);

    BOOL written = FALSE;
    if (useLibrary)
        RecognizeOverDfu(main->m_device, recordToWrite, result, &written, m_returnPage != 0);
    else
        RecognizeOverHid(main->m_device, recordToWrite, result, &written, this);
    const BOOL recognized =
        result == RECOGNITION_RECOGNIZED || result == RECOGNITION_RECOGNIZED_MANAGEMENT_MODE;
    m_recordNotWritten = recordToWrite && (!written || !recognized);
    main->RunEnded();
    main->UpdateControls();
    ResetView();

    if (recognized)
        ShowRecognized(*main, result);
    else
        ShowFailure(*main, result, announce);
    return result;
}

void CDialogDeviceRecognition::ShowRecognized(MainWindowHost& main, int result)
{
    int statusWord = main.m_device.m_deviceStatusWord;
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
    int page = main.m_page;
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
        return SetFailureStatusTexts(main, "%s. %s", GetTextCannotOpenUsb);
    case RECOGNITION_NO_CAMERA_DRIVE:
        return SetFailureStatusTexts(main, "%s. %s", GetTextCheckYourSdCard);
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
        return SetFailureStatusTexts(main, "%s. %s", GetTextOddUsbInterfaces);
    default:
        return ShowOtherDevice(main);
    }
}

void CDialogDeviceRecognition::ShowActivated(MainWindowHost& main)
{
    SetStatusTexts(main, FALSE,
                   [](int language)
                   {
                       return CString::Formatted("%s. %s", GetTextDeviceActivated(language),
                                                 GetTextReadyForPage(PAGE_RECOGNITION, 1, language));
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
    SetFailureStatusTexts(main, obtained ? "%s. %s" : "%s. %s [2]",
                          [result](int language)
                          { return GetTextUsbInterfacesLessOrMore(result, language); });
}

void CDialogDeviceRecognition::ShowOtherDevice(MainWindowHost& main)
{
    CString name;
    GetProductName(name, main.m_device.m_productId, FALSE);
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
    int language = main.m_uiLanguage;
    CString ok = GetTextOk(language);
    CString sendEmail = GetTextSendEmail(language);
    CDialogMessageBox box(&main);
    box.Setup(text, iconKind, withSendEmail ? sendEmail.GetString() : nullptr, ok, &size);
    return box.DoModal();
}
