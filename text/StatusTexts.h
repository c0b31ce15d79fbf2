// The status-line texts of the pages, the main window's own texts and the
// firmware version notice. Like every text function they take the UI language
// last, give English for any language outside 1..12, keep no state and may be
// called from any thread (the firmware workers build their 13 messages with
// them).
#pragma once

#include "model/ProductId.h"
#include "platform/core/CString.h"

// page is a WizardPage value; statusWord is the device status word kept by the
// main window (0x8000 and above, compared signed: the device is in firmware
// management mode). Only GetTextReadyForPage reads statusWord.

// What the page is ready for, fully filled: page 1 asks to press NEXT; pages 3
// and 4 of a device in firmware management mode add that no backup firmware
// can be made. Empty for a page outside 1..7.
CString GetTextReadyForPage(int page, int statusWord, int language);

// The text shown while the page's operation runs; empty outside 2..7.
CString GetTextPageInProgress(int page, int statusWord, int language);

// The success text of the page's operation; empty outside 1..7. For pages 1
// and 2 a format with one "%s", which the caller fills with the ready text of
// the page it moves on to.
CString GetTextPageSucceeded(int page, int statusWord, int language);

// The failure text of the page's operation; empty outside 2..7.
CString GetTextPageFailed(int page, int statusWord, int language);

// The failure text and its reason as one status line: the two sentences
// joined by the language's full stop ("。" in Japanese and Chinese, ". " in
// the others).
CString JoinFailureAndReason(const CString& failure, const CString& reason, int language);
// The sentence ended with the language's full stop ("。" or ".").
CString EndSentence(const CString& sentence, int language);

// The notice that the firmware package's version is too old for one headset model.
CString GetTextFirmwareVersionNotSupported(int language);

// The main window's own texts; the main window passes its UI language (and
// for the press-and-hold notices its product id).
CString GetTextSave(int language);
// "Would you like to save %s changes?" filled with the setting pages' title.
CString GetTextSaveChangesQuestion(int language);
CString GetTextAboutMenu(int language);
CString GetTextOnlineHelp(int language);
CString GetTextDiagnosticLog(int language);
CString GetTextClose(int language);
// The status line while the program, asked to end (a logout), waits for the
// headset to finish its update before it closes.
CString GetTextHeadsetFinishingUpdate(int language);
// The notice shown during the chip vendor's DFU procedure, naming the button
// (or the two buttons) that the product needs held down.
CString GetTextPressAndHoldButton(ProductId productId, int language);
CString GetTextPressAndHoldTwoButtons(ProductId productId, int language);
// The message that no backup file could be made before an update, with the way
// to fetch and restore the previous firmware by hand.
CString GetTextBackupFileFailed(int language);
