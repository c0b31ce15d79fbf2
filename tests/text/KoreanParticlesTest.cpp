// Korean attaches its particles to the word before them, in a form that depends
// on whether that word ends in a consonant: no sentence may fall back on the
// template forms "을(를)", "이(가)", "와(과)" or "(으)로".
#include "platform/core/CString.h"
#include "text/StatusTexts.h"
#include "text/UiLanguage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace
{

const char* const kTemplateParticles[] = {"(를)", "(을)", "(이)", "(가)", "(으)로", "(와)", "(과)"};

// The code points of a UTF-8 text.
std::u32string Decode(const std::string& text)
{
    std::u32string out;
    for (size_t i = 0; i < text.size();)
    {
        unsigned char lead = static_cast<unsigned char>(text[i]);
        int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length && i + k < text.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.push_back(code);
        i += length;
    }
    return out;
}

bool IsHangulSyllable(char32_t c)
{
    return c >= 0xAC00 && c <= 0xD7A3;
}

bool EndsInConsonant(char32_t syllable)
{
    return (syllable - 0xAC00) % 28 != 0;
}

// Whether the particle after the syllable is the form that syllable takes:
// 을/과 after a final consonant, 를/와 after a vowel.
bool ParticleFits(char32_t syllable, char32_t particle)
{
    if (!IsHangulSyllable(syllable))
        return false;
    bool consonant = EndsInConsonant(syllable);
    switch (particle)
    {
    case U'을':
    case U'과':
        return consonant;
    case U'를':
    case U'와':
        return !consonant;
    default:
        return false;
    }
}

TEST(KoreanParticlesTest, NoKoreanLineOfTheTextsCarriesATemplateParticle)
{
    int koreanLines = 0;
    for (const auto& entry : std::filesystem::directory_iterator(DM_TEXT_SOURCE_DIR))
    {
        if (entry.path().extension() != ".cpp")
            continue;
        std::ifstream file(entry.path());
        std::string line;
        for (int number = 1; std::getline(file, line); ++number)
        {
            std::u32string decoded = Decode(line);
            bool korean = false;
            for (char32_t c : decoded)
                korean = korean || IsHangulSyllable(c);
            if (!korean)
                continue;
            ++koreanLines;
            for (const char* particle : kTemplateParticles)
                EXPECT_EQ(line.find(particle), std::string::npos)
                    << entry.path().filename().string() << ":" << number << ": " << line;
        }
    }
    // The texts of all thirteen languages live there; Korean takes hundreds of lines.
    EXPECT_GT(koreanLines, 300);
}

// The hold-the-button prompts fill in button names that differ per product:
// each name gets the particle its last syllable takes.
TEST(KoreanParticlesTest, HoldButtonPromptsGiveEachButtonNameItsParticle)
{
    const std::u32string prefix = U"이 메시지가 사라질 때까지 ";
    const std::u32string suffix = U" 길게 누르십시오.";
    // One product of each button group, and one that no group lists.
    for (ProductId productId : {0x2010, 0x3300, 0x5526, 0x2020, 0x4040, 0x5210, 0x4D10})
    {
        SCOPED_TRACE(productId);
        for (const CString& prompt : {GetTextPressAndHoldButton(productId, UI_LANG_KOREAN),
                                      GetTextPressAndHoldTwoButtons(productId, UI_LANG_KOREAN)})
        {
            std::u32string text = Decode(prompt.GetString());
            ASSERT_EQ(text.rfind(prefix, 0), 0u) << prompt.GetString();
            ASSERT_GT(text.size(), prefix.size() + suffix.size() + 2) << prompt.GetString();
            ASSERT_EQ(text.substr(text.size() - suffix.size()), suffix) << prompt.GetString();
            std::u32string names = text.substr(prefix.size(), text.size() - prefix.size() - suffix.size());
            // "<name>을" or "<name>과 <name>을"
            size_t conjunction = names.find(U"과 ");
            if (conjunction == std::u32string::npos)
                conjunction = names.find(U"와 ");
            if (conjunction != std::u32string::npos)
            {
                EXPECT_TRUE(ParticleFits(names[conjunction - 1], names[conjunction])) << prompt.GetString();
            }
            EXPECT_TRUE(ParticleFits(names[names.size() - 2], names.back())) << prompt.GetString();
        }
        // The two-button prompt joins two names.
        EXPECT_NE(Decode(GetTextPressAndHoldTwoButtons(productId, UI_LANG_KOREAN).GetString()).find(U"과 "),
                  std::u32string::npos);
    }
}

} // namespace
