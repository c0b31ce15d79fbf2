/*
 * Builds a TextArray's language-major entries: the constructor reserves room for every language,
 * then Append adds each row in order.
 */
#include "text/TextArray.h"

TextArray::TextArray(std::size_t itemCount) : m_itemCount(static_cast<int>(itemCount))
{
    // One reserve for all 13 languages keeps the vector from reallocating while rows are appended.
    m_entries.reserve(itemCount * UI_LANG_COUNT);
}

void TextArray::Append(const char* const* texts, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        m_entries.emplace_back(texts[i]);
}
