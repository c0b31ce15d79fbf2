/*
 * Tests the functions that hand out user-interface text by language index: fixed words and
 * messages, page titles, printf format tables, date-time patterns and messages built from numbers
 * or product names. Most checks are table driven: each row pairs a function or format table with
 * its English text and, for fixed texts, a bitmask of the languages whose translation is allowed
 * to equal English. Out-of-range indexes, from zero and negatives up to INT_MAX, are expected to
 * fall back to the English text. The Placeholders helper reduces a format to its conversions so
 * translated formats can be compared with English.
 */
#include "text/TextFunctions.h"
#include "model/ProductTables.h"
#include "text/StatusTexts.h"
#include "text/TextFunctionsTable.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace
{

// Maps a language index to its bit in the sameAsEnglish masks, e.g. index 3 gives 1u << 3 = 8;
// callers pass only indexes from 0 up to UI_LANG_COUNT - 1, so the shift stays within an unsigned.
constexpr unsigned Bit(int language)
{
    return 1u << language;
}
constexpr unsigned FR = Bit(UI_LANG_FRENCH), DE = Bit(UI_LANG_GERMAN), IT = Bit(UI_LANG_ITALIAN),
                   JA = Bit(UI_LANG_JAPANESE), KO = Bit(UI_LANG_KOREAN), ES = Bit(UI_LANG_SPANISH),
                   NL = Bit(UI_LANG_DUTCH), ZH = Bit(UI_LANG_CHINESE);
// Mask for texts that every language must translate to something other than the English literal.
constexpr unsigned NONE = 0;
// Bit 0, the English index, is clear, so ALL & ~KO means every translation except Korean is the
// English word.
constexpr unsigned ALL = 0x1FFEu; // languages 1..12

// Language indexes outside 1..12 that must give English.
const int kOutOfRange[] = {0, -1, 13, 14, 0x20, -2147483647 - 1, 2147483647};

using FixedText = CString (*)(int language);

// One fixed-text expectation: the function under test, the text it must give for English and for
// out-of-range indexes, and which languages may repeat that text.
struct FixedRow
{
    // Stringized function name, shown by SCOPED_TRACE so a failure names the function that broke.
    const char* name;
    FixedText text;
    const char* english;
    unsigned sameAsEnglish; // languages whose text is the English literal
};

// #function turns the function name into its trace label, so a row cannot carry a label that
// disagrees with the function it calls.
#define ROW(function, english, same)                                                                         \
    {                                                                                                        \
#function, function, english, same                                                                   \
    }

// clang-format off
const FixedRow kFixedTexts[] = {
    ROW(GetTextOk, "OK", ALL & ~KO),
    ROW(GetTextCancel, "CANCEL", NONE),
    ROW(GetTextYes, "YES", NONE),
    ROW(GetTextNo, "NO", IT | ES),
    ROW(GetTextBack, "BACK", NONE),
    ROW(GetTextNext, "NEXT", NONE),
    ROW(GetTextNewDevice, "NEW DEVICE", NONE),
    ROW(GetTextUpdate, "UPDATE", NONE),
    ROW(GetTextRestore, "RESTORE", NONE),
    ROW(GetTextSendEmail, "SEND Email", NONE),
    ROW(GetTextManagerSoftwareLanguage, "Manager Software Language", NONE),
    ROW(GetTextJogDial, "Jog Dial", NONE),
    ROW(GetTextPhoneButton, "Phone Button", NONE),
    ROW(GetTextCenterButton, "Center Button", NONE),
    ROW(GetTextPlusButton, "[+] Button", NONE),
    ROW(GetTextMinusButton, "[-] Button", NONE),
    ROW(GetTextLButton, "[L] Button", NONE),
    ROW(GetTextRButton, "[R] Button", NONE),
    ROW(GetTextPttButton, "PTT Button", NONE),
    ROW(GetTextPairingButton, "Pairing Button", NONE),
    ROW(GetTextCannotOpenUsb, "Cannot open USB", NONE),
    ROW(GetTextFirmwareManagementMode, "Firmware management mode", NONE),
    ROW(GetTextCheckYourSdCard, "Check your SD Card.", NONE),
    ROW(GetTextTryAgain, "Try again", NONE),
    ROW(GetTextCameraFirmwareUpdateFailed, "Camera firmware update failed", NONE),
    ROW(GetTextNotTheRecognizedDevice, "Not the recognized device", NONE),
    ROW(GetTextRecognizedDeviceNotConnected, "Recognized device is not connected or is not the same as the connected device.\nSelect appropriate device.\n", NONE),
    ROW(GetTextUsbNotMatch, "USB not match", NONE),
    ROW(GetTextCannotGetDevice, "Cannot get device", NONE),
    ROW(GetTextDidNotEnterFirmwareManagementMode, "The device did not enter firmware management mode", NONE),
    ROW(GetTextDeviceStoppedAnswering, "The device stopped answering", NONE),
    ROW(GetTextCannotGetStatus, "Cannot get status", NONE),
    ROW(GetTextCannotMakeBackupFirmware, "Cannot make backup firmware", NONE),
    ROW(GetTextNoBackupFirmware, "NO backup firmware", NONE),
    ROW(GetTextNoBackupFirmwareOnServer, "No backup firmware on the server", NONE),
    ROW(GetTextCheckingFirmware, "Checking firmware", NONE),
    ROW(GetTextCheckingBackupFirmware, "Checking backup firmware", NONE),
    ROW(GetTextFirmwareCorrupted, "Firmware corrupted", NONE),
    ROW(GetTextWithoutBackupFirmware, "without backup firmware", NONE),
    ROW(GetTextAboutToMakeBackupFirmware, "about to make backup firmware", NONE),
    ROW(GetTextCannotConnectToServer, "Cannot connect to the server", NONE),
    ROW(GetTextPressButtonFormat, "Press the [%s] button", NONE),
    ROW(GetTextPressRestoreButton, "Press the [RESTORE] button", NONE),
    ROW(GetTextPressUpdateButton, "Press the [UPDATE] button", NONE),
    ROW(GetTextPressRestoreAfterSelectingVoicePromptLanguage, "Press the [RESTORE] button after selecting voice prompt language", NONE),
    ROW(GetTextFailedToDownloadLatestFirmware, "Failed to download latest firmware", NONE),
    ROW(GetTextCannotOpenFile, "Cannot open file", NONE),
    ROW(GetTextAboutToDownloadLatestFirmware, "about to download latest firmware", NONE),
    ROW(GetTextAboutToDownloadBackupFirmware, "about to download backup firmware", NONE),
    ROW(GetTextCannotUpdateFirmware, "Cannot update firmware", NONE),
    ROW(GetTextEnable, "Enable", NONE),
    ROW(GetTextDisable, "Disable", NONE),
    ROW(GetTextEnabled, "Enabled", NONE),
    ROW(GetTextDisabled, "Disabled", NONE),
    ROW(GetTextSeconds, "seconds", NONE),
    ROW(GetTextFirmware, "firmware", DE | IT | ES | NL),
    ROW(GetTextVersion, "Version", FR | DE),
    ROW(GetTextCopyright, "Copyright (C) 2012-2021 Tarvo Velmix. All rights reserved.", ALL),
    ROW(GetTextProductTitle, "Tarvo Velmix Device Manager", ALL),
    ROW(GetTextUpdateFileDownloaded, "Successfully downloaded the update file.", NONE),
    ROW(GetTextDownloadingUpdateFile, "Downloading the update file.", NONE),
    ROW(GetTextManagerUpdateFilter, "Manager Update Files(*.exe)|", ALL),
    ROW(GetTextFirmwareVersionNotSupported, "Firmware version is not supported by the KORVI EVO. Update to the latest version of KORVI EVO firmware.", NONE),
    ROW(GetTextSave, "SAVE", NONE),
    ROW(GetTextSaveChangesQuestion, "Would you like to save DEVICE SETTING changes?", NONE),
    ROW(GetTextAboutMenu, "About...", NONE),
    ROW(GetTextOnlineHelp, "Online Help", NL),
    ROW(GetTextDiagnosticLog, "Diagnostic Log", NONE),
    ROW(GetTextClose, "Close", NONE),
    ROW(GetTextBackupFileFailed, "Creating a backup file for FIRMWARE RESTORE has failed. For FIRMWARE RESTORE, download the previous firmware file from www.example.com, and update the file manually using the Device Manager's FIRMWARE UPDATE. To continue, click the [OK] button below.", NONE),
};
// clang-format on

TEST(TextFunctionsTest, EveryTextHasItsEnglishTextAndATranslationPerLanguage)
{
    // Each row is checked first against every out-of-range index, then against each translated
    // language from 1 up.
    for (const FixedRow& row : kFixedTexts)
    {
        SCOPED_TRACE(row.name);
        // Even INT_MIN and INT_MAX must select English, so the lookup must reject both negative
        // and too-large indexes before indexing a table.
        for (int language : kOutOfRange)
            EXPECT_EQ(row.text(language), row.english) << "language " << language;
        for (int language = 1; language < UI_LANG_COUNT; ++language)
        {
            SCOPED_TRACE(language);
            const CString text = row.text(language);
            // An empty result would mean a language slot with no text.
            EXPECT_FALSE(text.IsEmpty());
            // The mask decides the direction of the check, e.g. GetTextNo carries IT | ES, so
            // Italian and Spanish must return exactly "NO" while the other languages must differ
            // from it.
            if (row.sameAsEnglish & Bit(language))
                EXPECT_EQ(text, row.english);
            else
                EXPECT_NE(text, row.english);
        }
    }
}

// Spot checks of exact translations that the table test cannot see, since it only compares with
// English.
TEST(TextFunctionsTest, TellingTranslations)
{
    EXPECT_EQ(GetTextOk(UI_LANG_KOREAN), "확인");
    EXPECT_EQ(GetTextCancel(UI_LANG_FRENCH), "ANNULER");
    EXPECT_EQ(GetTextNext(UI_LANG_FRENCH), "SUIVANT");
    EXPECT_EQ(GetTextPhoneButton(UI_LANG_FRENCH), "le Bouton Téléphone");
    EXPECT_EQ(GetTextPlusButton(UI_LANG_FRENCH), "le Bouton [+]");
    EXPECT_EQ(GetTextJogDial(UI_LANG_FRENCH), "Molette");
    EXPECT_EQ(GetTextLButton(UI_LANG_FINNISH), "[Vasen] -painike");
    EXPECT_EQ(GetTextRButton(UI_LANG_FINNISH), "[Oikea] -painike");
    // Japanese and Chinese must give the same SAVE caption.
    EXPECT_EQ(GetTextSave(UI_LANG_JAPANESE), GetTextSave(UI_LANG_CHINESE));
    EXPECT_EQ(GetTextPressRestoreAfterSelectingVoicePromptLanguage(UI_LANG_POLISH),
              "Wybierz Naciśnij przycisk [PRZYWRÓĆ] po wybraniu języka komend głosowych");
}

// Starts at index 0, so English must also keep the state words apart from the imperative ones.
TEST(TextFunctionsTest, StateWordsDifferFromTheImperativeWords)
{
    for (int language = 0; language < UI_LANG_COUNT; ++language)
    {
        SCOPED_TRACE(language);
        EXPECT_NE(GetTextEnabled(language), GetTextEnable(language));
        EXPECT_NE(GetTextDisabled(language), GetTextDisable(language));
        EXPECT_NE(GetTextEnable(language), GetTextDisable(language));
    }
}

// Pages run from 1 to 7, with English titles taken from english[page - 1].
TEST(TextFunctionsTest, PageTitles)
{
    const char* const english[] = {"WELCOME",          "DEVICE RECOGNITION", "FIRMWARE UPDATE",
                                   "FIRMWARE RESTORE", "DEVICE SETTING",     "DEVICE SETTING",
                                   "DEVICE SETTING"};
    for (int page = 1; page <= 7; ++page)
    {
        SCOPED_TRACE(page);
        for (int language : kOutOfRange)
            EXPECT_EQ(GetTextPageTitle(page, language), english[page - 1]);
        // Every translated title must differ from English, including the three DEVICE SETTING
        // pages.
        for (int language = 1; language < UI_LANG_COUNT; ++language)
            EXPECT_NE(GetTextPageTitle(page, language), english[page - 1]) << "language " << language;
    }
    for (int language = 0; language < UI_LANG_COUNT; ++language)
    {
        SCOPED_TRACE(language);
        // An unknown page gives the English fallback in every language, English included, with no
        // translation.
        for (int page : {0, 8, -1, 0x100})
            EXPECT_EQ(GetTextPageTitle(page, language), "MODE NOT AVAILABLE") << "page " << page;
        // Pages 6 and 7 share page 5's title in each language, not only in English.
        EXPECT_EQ(GetTextPageTitle(6, language), GetTextPageTitle(5, language));
        EXPECT_EQ(GetTextPageTitle(7, language), GetTextPageTitle(5, language));
    }
    EXPECT_EQ(GetTextPageTitle(6, UI_LANG_GERMAN), "EINSTELLUNGEN");
}

// The conversions of a printf format in order ("%s", "%d", "%%" ...).
std::vector<std::string> Placeholders(const char* format)
{
    std::vector<std::string> found;
    // Walks the format once; each '%' starts a conversion that runs to the next letter or '%', so
    // "%-5d" gives "%-5d" and "%%" gives "%%".
    for (const char* p = format; *p; ++p)
    {
        if (*p != '%')
            continue;
        std::string conversion = "%";
        // Flags, width and precision characters are collected until a letter or a second '%' ends
        // the conversion.
        while (*++p && !std::isalpha(static_cast<unsigned char>(*p)) && *p != '%')
            conversion += *p;
        // A '%' with no closing letter at the end of the string is dropped rather than counted.
        if (!*p)
            break;
        // The outer loop's ++p then steps past this closing character, e.g. "[%s] %d" yields
        // {"%s", "%d"}.
        conversion += *p;
        found.push_back(conversion);
    }
    return found;
}

// Names a per-language format table; formats is a reference, so each row binds to the table given
// in FORMAT rather than copying it.
struct FormatRow
{
    const char* name;
    const LanguageTexts& formats;
};

// Stringizes the table name for the trace, as ROW does for functions.
#define FORMAT(table)                                                                                        \
    {                                                                                                        \
#table, table                                                                                        \
    }

const FormatRow kFormats[] = {
    FORMAT(g_formatFirmwareNotForModel),
    FORMAT(g_formatPressButton),
    FORMAT(g_formatAfterSelectingVoicePrompt),
    FORMAT(g_formatNewerManagerAvailable),
    FORMAT(g_formatProceed),
    FORMAT(g_formatReadyFor),
    FORMAT(g_formatReadyForWithoutBackup),
    FORMAT(g_formatSaveChangesQuestion),
    FORMAT(g_formatPressAndHoldButton),
    FORMAT(g_formatPressAndHoldTwoButtons),
    FORMAT(g_formatBackupFileFailed),
};

TEST(TextFunctionsTest, EveryLanguageFormatKeepsTheEnglishPlaceholdersInOrder)
{
    for (const FormatRow& row : kFormats)
    {
        SCOPED_TRACE(row.name);
        // The English conversions are the reference every translation must reproduce.
        const std::vector<std::string> english = Placeholders(row.formats[UI_LANG_ENGLISH]);
        // Every table in kFormats must be a real format with at least one conversion.
        EXPECT_FALSE(english.empty());
        for (int language = 1; language < UI_LANG_COUNT; ++language)
        {
            // Same conversions in the same order, so the arguments a caller passes line up in
            // every language.
            EXPECT_EQ(Placeholders(row.formats[language]), english) << "language " << language;
            // Compared as C strings, since the table entries are character pointers.
            EXPECT_STRNE(row.formats[language], row.formats[UI_LANG_ENGLISH]) << "language " << language;
        }
    }
    // The formats handed out unfilled.
    for (int language = 0; language < UI_LANG_COUNT; ++language)
    {
        SCOPED_TRACE(language);
        // The press-button format is returned unfilled, with exactly one %s that must sit inside
        // square brackets.
        EXPECT_EQ(Placeholders(GetTextPressButtonFormat(language)), std::vector<std::string>{"%s"});
        EXPECT_NE(GetTextPressButtonFormat(language).Find("[%s]"), -1);
        // The page-succeeded texts for pages 1 and 2 also come back with a single %s still to be
        // filled.
        EXPECT_EQ(Placeholders(GetTextPageSucceeded(1, 0, language)), std::vector<std::string>{"%s"});
        EXPECT_EQ(Placeholders(GetTextPageSucceeded(2, 0, language)), std::vector<std::string>{"%s"});
    }
}

// Texts that pass through a second formatting must hold no percent sign.
TEST(TextFunctionsTest, InsertedTextsHoldNoPercentSign)
{
    // Texts that appear as arguments to other formats; a '%' inside one would be read as a new
    // conversion.
    const FixedText inserted[] = {GetTextNext,
                                  GetTextCannotMakeBackupFirmware,
                                  GetTextFirmwareManagementMode,
                                  GetTextRestore,
                                  GetTextUpdate,
                                  GetTextOk,
                                  GetTextYes,
                                  GetTextNo,
                                  GetTextFirmware,
                                  GetTextSeconds,
                                  GetTextJogDial,
                                  GetTextPhoneButton,
                                  GetTextCenterButton,
                                  GetTextPlusButton,
                                  GetTextMinusButton,
                                  GetTextLButton,
                                  GetTextRButton,
                                  GetTextPttButton,
                                  GetTextPairingButton,
                                  GetTextPressRestoreButton,
                                  GetTextProductTitle};
    for (int language = 0; language < UI_LANG_COUNT; ++language)
    {
        SCOPED_TRACE(language);
        for (FixedText text : inserted)
            EXPECT_EQ(text(language).Find('%'), -1) << text(language).GetString();
        // Page titles are checked too, for the seven valid pages only.
        for (int page = 1; page <= 7; ++page)
            EXPECT_EQ(GetTextPageTitle(page, language).Find('%'), -1);
    }
}

TEST(TextFunctionsTest, PressButtonHintsKeepTheCaptionInSquareBrackets)
{
    for (int language = 0; language < UI_LANG_COUNT; ++language)
    {
        SCOPED_TRACE(language);
        const CString restore = GetTextPressRestoreButton(language);
        // The caption in the hint must match GetTextRestore for the same language, wrapped in
        // brackets.
        EXPECT_NE(restore.Find("[" + GetTextRestore(language) + "]"), -1) << restore.GetString();
        const CString update = GetTextPressUpdateButton(language);
        EXPECT_NE(update.Find("[" + GetTextUpdate(language) + "]"), -1) << update.GetString();

        // Japanese, Korean and Chinese put the hint last, the others first
        // (Polish after its own verb).
        const CString afterVoicePrompt = GetTextPressRestoreAfterSelectingVoicePromptLanguage(language);
        // Position of the whole restore hint inside the longer voice-prompt hint.
        const int at = afterVoicePrompt.Find(restore);
        // For the three Asian languages the hint must end the text: its offset equals the length
        // difference.
        if (Bit(language) & (JA | KO | ZH))
            EXPECT_EQ(at, afterVoicePrompt.GetLength() - restore.GetLength());
        else if (language != UI_LANG_POLISH)
            EXPECT_EQ(at, 0);
        else
            EXPECT_GT(at, 0);
    }
    EXPECT_EQ(GetTextPressUpdateButton(UI_LANG_GERMAN), "Klicken Sie auf die Schaltfläche [AKTUALISIEREN]");
}

// The model code selects the product name inserted into the message.
TEST(TextFunctionsTest, FirmwareNotForModelNamesTheProduct)
{
    // Code 0x1234 yields only the bare prefix, so nothing is appended when GetProductName gives it
    // no name.
    EXPECT_EQ(GetTextFirmwareNotForModel(0x1234, UI_LANG_ENGLISH), "Firmware not for ");
    // Index 99 falls back to the English wording.
    EXPECT_EQ(GetTextFirmwareNotForModel(0x1234, 99), "Firmware not for ");

    CString name;
    GetProductName(name, 0x4D10, FALSE);
    // Stops the test here, since an empty name would be found at offset 0 and make the position
    // checks below meaningless.
    ASSERT_FALSE(name.IsEmpty());
    EXPECT_EQ(GetTextFirmwareNotForModel(0x4D10, UI_LANG_ENGLISH), "Firmware not for " + name);
    EXPECT_EQ(GetTextFirmwareNotForModel(0x4D10, UI_LANG_GERMAN), "Keine " + name + " Firmware");
    for (int language = 1; language < UI_LANG_COUNT; ++language)
    {
        SCOPED_TRACE(language);
        const CString text = GetTextFirmwareNotForModel(0x4D10, language);
        const int at = text.Find(name);
        // Korean puts the name first, German and Japanese inside the sentence, and all other
        // languages at the end.
        if (language == UI_LANG_KOREAN)
            EXPECT_EQ(at, 0);
        else if (language == UI_LANG_GERMAN || language == UI_LANG_JAPANESE)
            EXPECT_TRUE(at > 0 && at < text.GetLength() - name.GetLength()) << text.GetString();
        else
            EXPECT_EQ(at, text.GetLength() - name.GetLength()) << text.GetString();
    }
}

// One pattern per language index; the array order follows the language indexes, English first.
TEST(TextFunctionsTest, DateTimePatternPerLanguage)
{
    const char* const usual = "%m/%d/%Y %H:%M:%S";
    const char* const dayFirst = "%d/%m/%Y %H:%M:%S";
    const char* const expected[UI_LANG_COUNT] = {usual,
                                                 dayFirst,
                                                 "%d.%m.%Y %H:%M:%S",
                                                 dayFirst,
                                                 "%Y/%m/%d %H:%M:%S",
                                                 "%Y.%m.%d %H:%M:%S",
                                                 dayFirst,
                                                 usual,
                                                 usual,
                                                 usual,
                                                 usual,
                                                 dayFirst,
                                                 dayFirst};
    // Index 0 must give the month-first pattern.
    for (int language = 0; language < UI_LANG_COUNT; ++language)
        EXPECT_EQ(GetTextDateTimeFormat(language), expected[language]) << "language " << language;
    // Out-of-range indexes fall back to the month-first pattern.
    for (int language : kOutOfRange)
        EXPECT_EQ(GetTextDateTimeFormat(language), usual);
}

// The three numbers form the offered version, e.g. 1, 2, 1 gives "v1.2.1"; the closing "v1.2"
// stays the same when the numbers change to 3, 4, 0, so it does not come from them.
TEST(TextFunctionsTest, NewerManagerOffer)
{
    EXPECT_EQ(
        GetTextNewerManagerAvailable(1, 2, 1, UI_LANG_ENGLISH),
        "Newer version of Tarvo Velmix Device Manager is available. Would you like to update Tarvo Velmix "
        "Device Manager to v1.2.1?\n\nPressing the [YES] button will close this program, start downloading "
        "the update and guide to installation.\nPressing the [NO] button will start Tarvo Velmix Device "
        "Manager v1.2 without updating.");
    // A build of 0 drops the third part, giving "v2.0", and index 13 falls back to English.
    EXPECT_NE(GetTextNewerManagerAvailable(2, 0, 0, 13).Find("to v2.0?"), -1);

    for (int language = 0; language < UI_LANG_COUNT; ++language)
    {
        SCOPED_TRACE(language);
        const CString text = GetTextNewerManagerAvailable(3, 4, 0, language);
        const CString title = GetTextProductTitle(language);
        // The filled message must hold no leftover conversion or stray percent sign.
        EXPECT_EQ(text.Find('%'), -1);
        const int first = text.Find(title);
        // Searching from first + 1 finds the second occurrence of the product title.
        const int second = text.Find(title, first + 1);
        const int newVersion = text.Find("v3.4");
        const int yes = text.Find("[" + GetTextYes(language) + "]");
        const int no = text.Find("[" + GetTextNo(language) + "]");
        // The third title is searched only after the NO caption, so it must belong to the last
        // sentence.
        const int third = text.Find(title, no);
        const int ownVersion = text.Find("v1.2", third);
        // A missing piece gives -1 and breaks the chain, since first must be at least 0 and each
        // later offset must be larger.
        EXPECT_TRUE(first >= 0 && first < second && second < newVersion && newVersion < yes && yes < no &&
                    no < third && third < ownVersion)
            << text.GetString();
        // A build suffix would appear as a trailing ".n" after the version.
        EXPECT_EQ(text.Find("v3.4."), -1); // no build suffix for build 0
        EXPECT_EQ(text.Find("v1.2."), -1);
    }
}

// Japanese and Chinese ask with the full-width question mark; Korean gives
// each name its particle instead of the template's "을(를)" and "(으)로".
TEST(TextFunctionsTest, QuestionsUseEachLanguagesOwnPunctuation)
{
    // Both the offer and the save question are checked for these two languages.
    for (int language : {UI_LANG_JAPANESE, UI_LANG_CHINESE})
    {
        SCOPED_TRACE(language);
        for (const CString& text :
             {GetTextNewerManagerAvailable(3, 4, 0, language), GetTextSaveChangesQuestion(language)})
        {
            // No ASCII question mark may remain, and the full-width one must be present.
            EXPECT_EQ(text.Find('?'), -1) << text.GetString();
            EXPECT_NE(text.Find("？"), -1) << text.GetString();
        }
    }
    // Korean is checked on the filled offer, where the product title and version have been
    // inserted.
    const CString korean = GetTextNewerManagerAvailable(3, 4, 0, UI_LANG_KOREAN);
    EXPECT_EQ(korean.Find("을(를)"), -1) << korean.GetString();
    EXPECT_EQ(korean.Find("(으)로"), -1) << korean.GetString();
    // The title must be followed directly by its object particle and then the new version.
    EXPECT_NE(korean.Find(GetTextProductTitle(UI_LANG_KOREAN) + "를 v3.4"), -1) << korean.GetString();
}

} // namespace
