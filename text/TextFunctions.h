// The fixed words and messages of the interface, one function per text.
// Every function takes the UI language last and returns a new string in that
// language; any language outside 1..12 gives English. They keep no state and
// any thread may call them.
//
// Texts marked "format" come back unfilled, for the caller to fill; every
// other text is complete. Texts that begin with a lower-case letter in English
// are fragments that callers join, after a blank, to a full status text.
#pragma once

#include "model/ProductId.h"
#include "platform/core/CString.h"

// Buttons, menu items and answers.
CString GetTextOk(int language);
CString GetTextCancel(int language);
CString GetTextYes(int language);
CString GetTextNo(int language);
CString GetTextBack(int language);
CString GetTextNext(int language);
CString GetTextNewDevice(int language);
CString GetTextUpdate(int language);
CString GetTextRestore(int language);
CString GetTextSendEmail(int language);
CString GetTextManagerSoftwareLanguage(int language);

// Names of the device's buttons, worded to sit inside the press-and-hold
// sentences (the French names carry their article).
CString GetTextJogDial(int language);
CString GetTextPhoneButton(int language);
CString GetTextCenterButton(int language);
CString GetTextPlusButton(int language);
CString GetTextMinusButton(int language);
CString GetTextLButton(int language);
CString GetTextRButton(int language);
CString GetTextPttButton(int language);
CString GetTextPairingButton(int language);

// The title of a WizardPage (1..7; pages 5 to 7 share one); any other page
// gives "MODE NOT AVAILABLE" in every language.
CString GetTextPageTitle(int page, int language);

// Recognition, device and USB messages.
CString GetTextCannotOpenUsb(int language);
CString GetTextFirmwareManagementMode(int language);
CString GetTextCheckYourSdCard(int language);
CString GetTextTryAgain(int language);
CString GetTextCameraFirmwareUpdateFailed(int language);
CString GetTextNotTheRecognizedDevice(int language);
CString GetTextRecognizedDeviceNotConnected(int language); // two lines, each ended by "\n"
CString GetTextUsbNotMatch(int language);
CString GetTextCannotGetDevice(int language);
// A DFU update's switch into DFU mode failed: the device did not come back in
// that mode, or stopped answering on the way.
CString GetTextDidNotEnterFirmwareManagementMode(int language);
CString GetTextDeviceStoppedAnswering(int language);
CString GetTextCannotGetStatus(int language);
CString GetTextCannotMakeBackupFirmware(int language);

// Firmware download, check and update messages.
CString GetTextNoBackupFirmware(int language);
CString GetTextNoBackupFirmwareOnServer(int language);
CString GetTextCheckingFirmware(int language);
CString GetTextCheckingBackupFirmware(int language);
CString GetTextFirmwareCorrupted(int language);
// "Firmware not for %s" filled with the product's display name (empty for an
// unknown product id).
CString GetTextFirmwareNotForModel(ProductId productId, int language);
CString GetTextWithoutBackupFirmware(int language);     // fragment
CString GetTextAboutToMakeBackupFirmware(int language); // fragment
CString GetTextCannotConnectToServer(int language);
CString GetTextPressButtonFormat(int language);  // format: "Press the [%s] button"
CString GetTextPressRestoreButton(int language); // the format filled with GetTextRestore
CString GetTextPressUpdateButton(int language);  // the format filled with GetTextUpdate
// "%s after selecting voice prompt language" filled with GetTextPressRestoreButton.
CString GetTextPressRestoreAfterSelectingVoicePromptLanguage(int language);
CString GetTextFailedToDownloadLatestFirmware(int language);
CString GetTextCannotOpenFile(int language);
CString GetTextAboutToDownloadLatestFirmware(int language); // fragment
CString GetTextAboutToDownloadBackupFirmware(int language); // fragment
CString GetTextCannotUpdateFirmware(int language);
// After an update: the device came back with the version it had before.
CString GetTextStillRunsEarlierFirmware(int language);
// After an update: the device came back with another version than the one
// sent and the one it had; "%s" takes that version.
CString GetTextNowRunsFirmware(int language);

// Values, units and formats.
CString GetTextEnable(int language);
CString GetTextDisable(int language);
CString GetTextEnabled(int language);
CString GetTextDisabled(int language);
CString GetTextSeconds(int language);
CString GetTextFirmware(int language);
CString GetTextVersion(int language);
// The language's date and time pattern for strftime ("%m/%d/%Y %H:%M:%S" in English).
CString GetTextDateTimeFormat(int language);

// About box and window title: one text whatever the language.
CString GetTextCopyright(int language);
CString GetTextProductTitle(int language);

// The WELCOME page and the manager's own update.
CString GetTextUpdateFileDownloaded(int language);
CString GetTextDownloadingUpdateFile(int language);
// The save dialog's filter for the installer; the same in every language.
CString GetTextManagerUpdateFilter(int language);
// The offer of a newer manager release major.minor (with ".build" when build
// is above 0), answered with GetTextYes and GetTextNo.
CString GetTextNewerManagerAvailable(int major, int minor, int build, int language);
