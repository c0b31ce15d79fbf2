// The glyph fonts follow the UI language: Japanese and Korean texts are drawn
// with a Japanese and a Korean font, Chinese with the Chinese font, which is
// also every other language's fall-back.
#include "platform/ui/UiLocale.h"
#include "platform/ui/CFont.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

TEST(UiLocaleTest, EachLanguageDrawsTheCharactersItNeedsWithItsOwnFont)
{
    CFont font;
    ASSERT_TRUE(font.CreatePointFont(100, "Arial"));
    struct Case
    {
        const char* tag;
        const char* text;
        std::vector<std::string> families; // any of these, as the install script brings them
    };
    const std::vector<std::string> japanese = {"IPAGothic", "VL Gothic"};
    const std::vector<std::string> korean = {"NanumGothic", "Guseul"};
    const std::vector<std::string> chinese = {"WenQuanYi Micro Hei"};
    const Case cases[] = {
        {"ja", "語", japanese},     {"ja", "ひらがな", japanese}, {"ko", "한국어", korean},
        {"zh_CN", "语言", chinese}, {"de", "語", chinese},        {"en", "한국어", chinese},
        {"ja", "語", japanese}, // back again after a change
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.tag) + " " + c.text);
        SetUiLocale(c.tag);
        std::string family = FontFamilyOfGlyph(font, c.text).str();
        EXPECT_NE(std::find(c.families.begin(), c.families.end(), family), c.families.end()) << family;
    }
    SetUiLocale("en");
}
