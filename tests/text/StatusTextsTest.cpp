/*
 * Checks the page-driven status texts in every UI language. A page number from 1 to 7 chooses the
 * ready, in-progress, succeeded and failed texts, and a status word can add a backup notice to the
 * ready texts of pages 3 and 4. A product id chooses which buttons the press-and-hold prompts
 * name, and JoinFailureAndReason joins a failure to its reason with the language's full stop.
 * English rows are compared exactly. The other languages are checked for shape: translated, no
 * leftover placeholder, and titles and captions in the expected place.
 */
#include "text/StatusTexts.h"
#include "text/TextFunctions.h"
#include "text/UiLanguage.h"

#include <gtest/gtest.h>

namespace
{

// One expected ready text: the page, the status word passed through, the UI language, and the
// exact English result.
struct ReadyRow
{
    int page;
    int statusWord;
    int language;
    const char* expected;
};

// clang-format off
const ReadyRow kReadyRows[] = {
    {1, 0, UI_LANG_ENGLISH, "Press NEXT to proceed."},
    {1, 0, 0x20, "Press NEXT to proceed."},
    {1, 0x8000, -1, "Press NEXT to proceed."},
    {1, 0, UI_LANG_FRENCH, "Appuyez sur [SUIVANT] pour continuer."},
    {2, 0, UI_LANG_ENGLISH, "Ready for DEVICE RECOGNITION"},
    {2, 0x8000, UI_LANG_ENGLISH, "Ready for DEVICE RECOGNITION"},
    {3, 0, UI_LANG_ENGLISH, "Ready for FIRMWARE UPDATE"},
    {3, 0x7FFF, UI_LANG_ENGLISH, "Ready for FIRMWARE UPDATE"},
    {3, -1, UI_LANG_ENGLISH, "Ready for FIRMWARE UPDATE"},
    {3, 0x8000, UI_LANG_ENGLISH, "Ready for FIRMWARE UPDATE. Cannot make backup firmware"},
    {3, 0xFFFF, 13, "Ready for FIRMWARE UPDATE. Cannot make backup firmware"},
    {4, 0, UI_LANG_ENGLISH, "Ready for FIRMWARE RESTORE"},
    {4, 0x8000, UI_LANG_ENGLISH, "Ready for FIRMWARE RESTORE. Cannot make backup firmware"},
    {5, 0x8000, UI_LANG_ENGLISH, "Ready for DEVICE SETTING"},
    {6, 0, UI_LANG_ENGLISH, "Ready for DEVICE SETTING"},
    {7, 0, UI_LANG_ENGLISH, "Ready for DEVICE SETTING"},
    {0, 0, UI_LANG_ENGLISH, ""},
    {8, 0, UI_LANG_ENGLISH, ""},
    {-1, 0x8000, UI_LANG_GERMAN, ""},
    {8, 0, UI_LANG_KOREAN, ""},
};
// clang-format on

TEST(StatusTextsTest, ReadyTexts)
{
    // Languages 13, 0x20 and -1 fall back to English. Pages 5 to 7 share one text, and page 1
    // ignores the status word. Only pages 3 and 4 append the backup notice, and the rows fix which
    // status words trigger it: 0x8000 and 0xFFFF do, while 0, 0x7FFF and -1 do not. Pages 0, 8 and
    // -1 give an empty text in the languages tried.
    for (const ReadyRow& row : kReadyRows)
        EXPECT_EQ(GetTextReadyForPage(row.page, row.statusWord, row.language), row.expected)
            << "page " << row.page << ", status word " << row.statusWord << ", language " << row.language;
}

TEST(StatusTextsTest, ProceedTextShowsTheNextCaptionInTheLanguagesBrackets)
{
    for (int language = 0; language < UI_LANG_COUNT; ++language)
    {
        SCOPED_TRACE(language);
        const CString text = GetTextReadyForPage(1, 0, language);
        const CString next = GetTextNext(language);
        // English quotes the NEXT caption bare, with no bracket anywhere. Japanese wraps it in
        // corner brackets and every other language in square ones, so the caption must be the
        // exact text GetTextNext returns.
        if (language == UI_LANG_ENGLISH)
        {
            EXPECT_NE(text.Find(next), -1) << text.GetString();
            EXPECT_EQ(text.Find('['), -1) << text.GetString();
        }
        else if (language == UI_LANG_JAPANESE)
            EXPECT_NE(text.Find("「" + next + "」"), -1) << text.GetString();
        else
            EXPECT_NE(text.Find("[" + next + "]"), -1) << text.GetString();
    }
}

TEST(StatusTextsTest, ReadyTextsInEveryLanguageNameThePageAndTheBackupNotice)
{
    // Starts at 1 because English, language 0, is the reference each translation must differ from.
    for (int language = 1; language < UI_LANG_COUNT; ++language)
    {
        SCOPED_TRACE(language);
        // Japanese, Korean and Chinese open the ready text with the page title. The other
        // languages end with it, so Find must land at the text length minus the title length.
        const bool titleFirst =
            language == UI_LANG_JAPANESE || language == UI_LANG_KOREAN || language == UI_LANG_CHINESE;
        for (int page = 2; page <= 7; ++page)
        {
            const CString title = GetTextPageTitle(page, language);
            const CString plain = GetTextReadyForPage(page, 0, language);
            EXPECT_EQ(plain.Find('%'), -1);
            EXPECT_NE(plain, GetTextReadyForPage(page, 0, UI_LANG_ENGLISH));
            if (titleFirst)
                EXPECT_EQ(plain.Find(title), 0) << plain.GetString();
            else
                EXPECT_EQ(plain.Find(title), plain.GetLength() - title.GetLength()) << plain.GetString();

            const CString withoutBackup = GetTextReadyForPage(page, 0x8000, language);
            const int notice = withoutBackup.Find(GetTextCannotMakeBackupFirmware(language));
            // On pages 3 and 4 the status word 0x8000 adds the cannot-backup notice after the
            // title. On other pages the same status word must leave the text identical to the
            // plain one.
            if (page == 3 || page == 4)
            {
                EXPECT_GT(notice, withoutBackup.Find(title)) << withoutBackup.GetString();
                EXPECT_EQ(withoutBackup.Find('%'), -1);
            }
            else
                EXPECT_EQ(withoutBackup, plain);
        }
    }
}

// Expected English for one page: the text while the operation runs, after it succeeds and after it
// fails. An empty string means the page has no such text.
struct OperationRow
{
    int page;
    const char* inProgress;
    const char* succeeded;
    const char* failed;
};

// clang-format off
const OperationRow kOperationRows[] = {
    {0, "", "", ""},
    {1, "", "Device selected. %s", ""},
    {2, "On recognizing device.", "Device recognized successfully. %s", "Failed to recognize device"},
    {3, "On updating firmware.", "Firmware updated successfully", "Failed to update firmware"},
    {4, "On restoring firmware.", "Firmware restored successfully", "Failed to restore firmware"},
    {5, "On saving device setting.", "Device setting saved successfully", "Failed to save device setting"},
    {6, "On saving device setting.", "Device setting saved successfully", "Failed to save device setting"},
    {7, "On saving device setting.", "Device setting saved successfully", "Failed to save device setting"},
    {8, "", "", ""},
    {-3, "", "", ""},
};
// clang-format on

TEST(StatusTextsTest, OperationTextsByPage)
{
    using PageText = CString (*)(int page, int statusWord, int language);
    // The three text functions share one signature, so one loop over this table runs the same rows
    // through each of them.
    const PageText functions[] = {GetTextPageInProgress, GetTextPageSucceeded, GetTextPageFailed};
    for (const OperationRow& row : kOperationRows)
    {
        SCOPED_TRACE(row.page);
        const char* const english[] = {row.inProgress, row.succeeded, row.failed};
        for (int kind = 0; kind < 3; ++kind)
        {
            SCOPED_TRACE(kind);
            const PageText text = functions[kind];
            // Language 0 and the out-of-range values -1, 13 and 0x20 must all give the English
            // text.
            for (int language : {0, -1, 13, 0x20})
                EXPECT_EQ(text(row.page, 0, language), english[kind]);
            for (int language = 1; language < UI_LANG_COUNT; ++language)
            {
                SCOPED_TRACE(language);
                const CString translated = text(row.page, 0, language);
                // The status word plays no part.
                EXPECT_EQ(text(row.page, 0x8000, language), translated);
                // A page with an English text must have a translation that differs from it in
                // every other language. A page without one stays empty everywhere.
                if (*english[kind])
                    EXPECT_NE(translated, english[kind]);
                else
                    EXPECT_TRUE(translated.IsEmpty());
            }
        }
    }
}

// The recognition fills the page-2 success text with the ready text of the
// next page; the page-1 text takes the same single argument.
TEST(StatusTextsTest, SuccessFormatsTakeExactlyTheOneReadyText)
{
    for (int language = 0; language < UI_LANG_COUNT; ++language)
    {
        SCOPED_TRACE(language);
        for (int page : {1, 2})
        {
            // Page 1's success text is filled with page 2's ready text, and page 2's with page
            // 3's. The argument must end up as the text's tail, so nothing may follow %s in any
            // language.
            const CString ready = GetTextReadyForPage(page + 1, 0, language);
            const CString filled = CString::Formatted(GetTextPageSucceeded(page, 0, language), ready);
            EXPECT_EQ(filled.Find('%'), -1);
            EXPECT_EQ(filled.Find(ready), filled.GetLength() - ready.GetLength()) << filled.GetString();
        }
        // Korean, Finnish and Czech put no full stop before the placeholder.
        const CString recognized = GetTextPageSucceeded(2, 0, language);
        // Takes what precedes %s and trims trailing spaces. For English "Device recognized
        // successfully. %s" that leaves a text ending in a full stop. The ideographic full stop is
        // three UTF-8 bytes, hence the Right(3) comparison.
        const CString beforePlaceholder = recognized.Left(recognized.Find("%s")).TrimRight();
        const bool fullStop = beforePlaceholder.Right(1) == "." || beforePlaceholder.Right(3) == "。";
        const bool noFullStop =
            language == UI_LANG_KOREAN || language == UI_LANG_FINNISH || language == UI_LANG_CZECH;
        // Exactly one of the two must hold: the three listed languages have no stop, and all
        // others have one.
        EXPECT_NE(fullStop, noFullStop) << recognized.GetString();
    }
    EXPECT_EQ(CString::Formatted(GetTextPageSucceeded(2, 0, UI_LANG_ENGLISH), GetTextReadyForPage(3, 0, 0)),
              "Device recognized successfully. Ready for FIRMWARE UPDATE");
}

TEST(StatusTextsTest, FirmwareVersionNoticeNamesTheModelExceptInKorean)
{
    for (int language = 0; language < UI_LANG_COUNT; ++language)
    {
        // Every language except Korean must name the model in the unsupported-firmware notice.
        const bool namesModel = GetTextFirmwareVersionNotSupported(language).Find("KORVI EVO") != -1;
        EXPECT_EQ(namesModel, language != UI_LANG_KOREAN) << "language " << language;
    }
}

TEST(StatusTextsTest, SaveChangesQuestionNamesTheSettingPages)
{
    for (int language = 0; language < UI_LANG_COUNT; ++language)
    {
        const CString question = GetTextSaveChangesQuestion(language);
        // The question must quote the page-5 title as the language writes it and leave no % for a
        // formatter.
        EXPECT_NE(question.Find(GetTextPageTitle(5, language)), -1) << question.GetString();
        EXPECT_EQ(question.Find('%'), -1);
    }
}

// Expected English prompts for one product id: holding one button, and holding two.
struct HoldRow
{
    ProductId productId;
    const char* oneButton;
    const char* twoButtons;
};

// Shared expected prompts. Most product groups name the [-] button alone and differ only in the
// pair of buttons.
#define MINUS "Press and hold the [-] Button until this message disappears."
#define CENTER "Press and hold the Center Button until this message disappears."
#define PHONE "Press and hold the Phone Button until this message disappears."
#define PLUS_MINUS "Press and hold the [+] Button and [-] Button until this message disappears."
#define JOG_PHONE "Press and hold the Jog Dial and Phone Button until this message disappears."
#define CENTER_PLUS "Press and hold the Center Button and [+] Button until this message disappears."

// clang-format off
const HoldRow kHoldRows[] = {
    {0x2010, MINUS, PLUS_MINUS}, {0x2011, MINUS, PLUS_MINUS}, {0x2110, MINUS, PLUS_MINUS},
    {0x2120, MINUS, PLUS_MINUS}, {0x2210, MINUS, PLUS_MINUS}, {0x2310, MINUS, PLUS_MINUS},
    {0x3030, MINUS, PLUS_MINUS}, {0x3032, MINUS, PLUS_MINUS}, {0x3040, MINUS, PLUS_MINUS},
    {0x3050, MINUS, PLUS_MINUS}, {0x4010, MINUS, PLUS_MINUS}, {0x4020, MINUS, PLUS_MINUS},
    {0x4021, MINUS, PLUS_MINUS}, {0x4030, MINUS, PLUS_MINUS}, {0x5522, MINUS, PLUS_MINUS},
    {0x5524, MINUS, PLUS_MINUS}, {0x5536, MINUS, PLUS_MINUS}, {0x5610, MINUS, PLUS_MINUS},
    {0x5611, MINUS, PLUS_MINUS}, {0x5612, MINUS, PLUS_MINUS}, {0x5620, MINUS, PLUS_MINUS},
    {0x5621, MINUS, PLUS_MINUS}, {0x5622, MINUS, PLUS_MINUS}, {0x5623, MINUS, PLUS_MINUS},
    {0x5624, MINUS, PLUS_MINUS}, {0x6210, MINUS, PLUS_MINUS},
    {0x3300, MINUS, JOG_PHONE}, {0x5520, MINUS, JOG_PHONE}, {0x5560, MINUS, JOG_PHONE}, {0x5562, MINUS, JOG_PHONE},
    {0x5526, MINUS, CENTER_PLUS}, {0x5720, MINUS, CENTER_PLUS}, {0x5910, MINUS, CENTER_PLUS},
    {0x5920, MINUS, CENTER_PLUS}, {0x6112, MINUS, CENTER_PLUS}, {0x6114, MINUS, CENTER_PLUS},
    {0x2020, CENTER, CENTER_PLUS}, {0x4110, CENTER, CENTER_PLUS}, {0x4111, CENTER, CENTER_PLUS},
    {0x4112, CENTER, CENTER_PLUS}, {0x4113, CENTER, CENTER_PLUS}, {0x4120, CENTER, CENTER_PLUS},
    {0x4D20, CENTER, CENTER_PLUS}, {0x4D21, CENTER, CENTER_PLUS}, {0x4D50, CENTER, CENTER_PLUS},
    {0x6000, CENTER, CENTER_PLUS}, {0x6110, CENTER, CENTER_PLUS}, {0x6111, CENTER, CENTER_PLUS},
    {0x6120, CENTER, CENTER_PLUS}, {0x6121, CENTER, CENTER_PLUS},
    {0x4040, "Press and hold the [L] Button until this message disappears.",
             "Press and hold the [L] Button and [R] Button until this message disappears."},
    {0x5210, "Press and hold the Pairing Button until this message disappears.",
             "Press and hold the PTT Button and Pairing Button until this message disappears."},
    // This build's target family and any id no group lists.
    {0x4D10, PHONE, JOG_PHONE}, {0x4D30, PHONE, JOG_PHONE}, {0x4D40, PHONE, JOG_PHONE},
    {0x4D05, PHONE, JOG_PHONE}, {0x2012, PHONE, JOG_PHONE}, {0, PHONE, JOG_PHONE}, {-1, PHONE, JOG_PHONE},
};
// clang-format on

TEST(StatusTextsTest, PressAndHoldButtonsByProduct)
{
    // The ids of the last group, and any unlisted id including 0 and -1, get the Phone button and
    // the jog-dial pair. Language 13 falls back to English.
    for (const HoldRow& row : kHoldRows)
    {
        SCOPED_TRACE(row.productId);
        EXPECT_EQ(GetTextPressAndHoldButton(row.productId, UI_LANG_ENGLISH), row.oneButton);
        EXPECT_EQ(GetTextPressAndHoldTwoButtons(row.productId, UI_LANG_ENGLISH), row.twoButtons);
        EXPECT_EQ(GetTextPressAndHoldTwoButtons(row.productId, 13), row.twoButtons);
    }
    // French for a product of the centre-and-plus group: the button captions follow French word
    // order and both buttons carry an article.
    EXPECT_EQ(GetTextPressAndHoldButton(0x5526, UI_LANG_FRENCH),
              "Maintenez enfoncé le Bouton [-] jusqu'à ce que ce message disparaisse.");
    EXPECT_EQ(GetTextPressAndHoldTwoButtons(0x5526, UI_LANG_FRENCH),
              "Maintenez enfoncés le Bouton Central et le Bouton [+] jusqu'à ce que ce message disparaisse.");
}

TEST(StatusTextsTest, PressAndHoldNamesTheButtonsInOrderInEveryLanguage)
{
    for (int language = 1; language < UI_LANG_COUNT; ++language)
    {
        SCOPED_TRACE(language);
        // Product 0x4040 names the L button, and 0x5210 names the PTT button before the pairing
        // one. Each language must use its own captions from the caption getters, in that order.
        const CString one = GetTextPressAndHoldButton(0x4040, language);
        EXPECT_NE(one.Find(GetTextLButton(language)), -1) << one.GetString();
        const CString two = GetTextPressAndHoldTwoButtons(0x5210, language);
        const int ptt = two.Find(GetTextPttButton(language));
        EXPECT_GE(ptt, 0) << two.GetString();
        EXPECT_GT(two.Find(GetTextPairingButton(language)), ptt) << two.GetString();
    }
}

TEST(StatusTextsTest, BackupFileFailedMessage)
{
    for (int language = 0; language < UI_LANG_COUNT; ++language)
    {
        SCOPED_TRACE(language);
        const CString text = GetTextBackupFileFailed(language);
        EXPECT_EQ(text.Find('%'), -1);
        // Korean writes the OK caption in Hangul, and every other language keeps [OK].
        const CString ok = language == UI_LANG_KOREAN ? "[확인]" : "[OK]";
        EXPECT_NE(text.Find(ok), -1) << text.GetString();
        const CString restoreTitle = GetTextPageTitle(4, language);
        // The restore title must appear twice, with the update title after the second. Each search
        // therefore starts past the previous hit, and a missing title makes Find return -1, which
        // breaks the order check.
        const int first = text.Find(restoreTitle);
        const int second = text.Find(restoreTitle, first + 1);
        const int update = text.Find(GetTextPageTitle(3, language), second + 1);
        EXPECT_TRUE(first >= 0 && first < second && second < update) << text.GetString();

        // French, German and Spanish point to a localized path of the web site. The other
        // languages must carry the site with no path after it.
        const char* const path = language == UI_LANG_FRENCH    ? "www.example.com/fr"
                                 : language == UI_LANG_GERMAN  ? "www.example.com/de"
                                 : language == UI_LANG_SPANISH ? "www.example.com/es"
                                                               : nullptr;
        if (path)
            EXPECT_NE(text.Find(path), -1) << text.GetString();
        else
            EXPECT_EQ(text.Find("www.example.com/"), -1) << text.GetString();
        EXPECT_NE(text.Find("www.example.com"), -1);
    }
}

} // namespace

// A failure and its reason read as two sentences of the language: Japanese
// and Chinese end the first with "。" and go straight on, the others with a
// full stop and a space; a language outside the range is English.
TEST(StatusTextsTest, AFailureAndItsReasonJoinWithTheLanguagesFullStop)
{
    // Runs from -1 to UI_LANG_COUNT so the two values just outside the range are checked as
    // English.
    for (int language = -1; language <= UI_LANG_COUNT; ++language)
    {
        SCOPED_TRACE(language);
        const CString failed = GetTextPageFailed(3, 0, language);
        const CString reason = GetTextNotTheRecognizedDevice(language);
        const CString joined = JoinFailureAndReason(failed, reason, language);
        const bool fullWidth = language == UI_LANG_JAPANESE || language == UI_LANG_CHINESE;
        EXPECT_EQ(joined, failed + (fullWidth ? "\xE3\x80\x82" : ". ") + reason);
        // The first ". " must sit exactly at the joint, which also requires the page-3 failure
        // text to hold no ". " of its own. In Japanese and Chinese none may appear at all.
        EXPECT_EQ(joined.Find(". "), fullWidth ? -1 : failed.GetLength());
    }
}
