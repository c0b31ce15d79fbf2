// The glyph fonts follow the UI language: Japanese and Korean texts are drawn
// with a Japanese and a Korean font, Chinese with the Chinese font, which is
// also every other language's fall-back.
#include "platform/ui/UiLocale.h"
#include "platform/ui/CFont.h"

#include <gtest/gtest.h>

#include <string>

TEST(UiLocaleTest, EachLanguageDrawsTheCharactersItNeedsWithItsOwnFont)
{
    CFont font;
    ASSERT_TRUE(font.CreatePointFont(100, "Arial"));
    struct Case
    {
        const char* tag;
        const char* text;
        std::string family;
    };
    // The fonts the install script brings.
    const std::string japanese = "VL Gothic";
    const std::string korean = "NanumGothic";
    const std::string chinese = "WenQuanYi Micro Hei";
    const Case cases[] = {
        {"ja", "語", japanese},     {"ja", "ひらがな", japanese}, {"ko", "한국어", korean},
        {"zh_CN", "语言", chinese}, {"de", "語", chinese},        {"en", "한국어", chinese},
        {"ja", "語", japanese}, // back again after a change
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.tag) + " " + c.text);
        SetUiLocale(c.tag);
        EXPECT_EQ(FontFamilyOfGlyph(font, c.text).str(), c.family);
    }
    SetUiLocale("en");
}
