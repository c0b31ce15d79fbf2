// A per-language text array: n items in each of the 13 UI languages, held
// language-major, so item k of language L is entry L × n + k (an array of one
// item is indexed by the language alone). Built from a constant table during
// static initialisation, never changed afterwards: any thread may read it
// without a lock (but no other file's static initialiser may read it, as the
// order of initialisation between files is not fixed). There is no English
// fallback: the index must be in range.
#pragma once

#include "platform/core/CString.h"
#include "text/UiLanguage.h"

#include <cassert>
#include <cstddef>
#include <vector>

class TextArray
{
public:
    // One text per language, in UiLanguage order.
    template <std::size_t L> explicit TextArray(const char* const (&texts)[L]) : TextArray(1)
    {
        static_assert(L == UI_LANG_COUNT, "one text per UI language");
        Append(texts, L);
    }

    // One row of n texts per language, in UiLanguage order.
    template <std::size_t L, std::size_t N>
    explicit TextArray(const char* const (&texts)[L][N]) : TextArray(N)
    {
        static_assert(L == UI_LANG_COUNT, "one row per UI language");
        for (const auto& row : texts)
            Append(row, N);
    }

    TextArray(const TextArray&) = delete;
    TextArray& operator=(const TextArray&) = delete;

    const CString& operator[](int index) const
    {
        assert(index >= 0 && index < static_cast<int>(m_entries.size()));
        return m_entries[index];
    }

    // n: the number of items per language.
    int ItemCount() const { return m_itemCount; }

private:
    explicit TextArray(std::size_t itemCount);
    void Append(const char* const* texts, std::size_t count);

    std::vector<CString> m_entries;
    int m_itemCount;
};
