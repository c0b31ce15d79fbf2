/*
 * Implements CString's searching, cutting, editing and formatting on the std::string it holds.
 * Positions are ints that are checked or clamped against GetLength. An out-of-range index
 * therefore yields -1, '\0', an empty or shortened result, or no change, rather than an exception.
 * The free functions _wtoi and _wtof parse numbers from C strings and return 0 for a null one.
 */
#include "platform/core/CString.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>

namespace
{
const char* const kBlanks = " \t\r\n\v\f";

bool InSet(char ch, const char* set)
{
    // The '\0' test is needed because strchr finds the set's own terminator.
    return ch != '\0' && std::strchr(set, ch) != nullptr;
}
} // namespace

char CString::GetAt(int index) const
{
    if (index < 0 || index >= GetLength())
        return '\0';
    return m_text[index];
}

void CString::SetAt(int index, char ch)
{
    if (index >= 0 && index < GetLength())
        m_text[index] = ch;
}

void CString::FormatRaw(const char* format, ...)
{
    if (!format)
    {
        m_text.clear();
        return;
    }
    va_list args;
    va_start(args, format);
    va_list copy;
    // The copy is needed because the first vsnprintf consumes args. The second pass with the copy
    // runs only when the text needs 256 bytes or more, into a buffer sized needed plus the
    // terminator.
    va_copy(copy, args);
    char small[256];
    int needed = std::vsnprintf(small, sizeof small, format, args);
    va_end(args);
    if (needed < 0)
        m_text.clear();
    else if (needed < static_cast<int>(sizeof small))
        m_text.assign(small, needed);
    else
    {
        std::string big(static_cast<size_t>(needed) + 1, '\0');
        std::vsnprintf(big.data(), big.size(), format, copy);
        big.resize(needed);
        m_text = std::move(big);
    }
    va_end(copy);
}

int CString::Find(const char* sub, int start) const
{
    // Here start may equal the length, where an empty sub is found at the end; Find(char) below
    // refuses that start.
    if (!sub || start < 0 || start > GetLength())
        return -1;
    size_t pos = m_text.find(sub, start);
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::Find(char ch, int start) const
{
    if (start < 0 || start >= GetLength())
        return -1;
    size_t pos = m_text.find(ch, start);
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::ReverseFind(char ch) const
{
    size_t pos = m_text.rfind(ch);
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::FindOneOf(const char* chars) const
{
    if (!chars)
        return -1;
    size_t pos = m_text.find_first_of(chars);
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

CString CString::Left(int count) const
{
    count = std::clamp(count, 0, GetLength());
    return CString(m_text.substr(0, count));
}

CString CString::Right(int count) const
{
    count = std::clamp(count, 0, GetLength());
    // Example: "abcdef".Right(4) starts at 6-4=2 and gives "cdef"; a count over the length gives
    // the whole text.
    return CString(m_text.substr(m_text.size() - count));
}

CString CString::Mid(int first) const
{
    return Mid(first, GetLength());
}

CString CString::Mid(int first, int count) const
{
    first = std::clamp(first, 0, GetLength());
    // Example: "abcdef".Mid(4, 10) keeps first at 4 and cuts count to 2, giving "ef".
    count = std::clamp(count, 0, GetLength() - first);
    return CString(m_text.substr(first, count));
}

CString& CString::Trim()
{
    return Trim(kBlanks);
}
CString& CString::TrimLeft()
{
    return TrimLeft(kBlanks);
}
CString& CString::TrimRight()
{
    return TrimRight(kBlanks);
}

CString& CString::Trim(const char* chars)
{
    return TrimRight(chars).TrimLeft(chars);
}

CString& CString::TrimLeft(const char* chars)
{
    size_t i = 0;
    while (i < m_text.size() && InSet(m_text[i], chars))
        ++i;
    m_text.erase(0, i);
    return *this;
}

CString& CString::TrimRight(const char* chars)
{
    size_t n = m_text.size();
    while (n > 0 && InSet(m_text[n - 1], chars))
        --n;
    m_text.resize(n);
    return *this;
}

CString& CString::MakeUpper()
{
    for (char& c : m_text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return *this;
}

CString& CString::MakeLower()
{
    for (char& c : m_text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return *this;
}

int CString::Replace(const char* oldText, const char* newText)
{
    if (!oldText || !*oldText)
        return 0;
    const std::string from(oldText);
    const std::string to(newText ? newText : "");
    int count = 0;
    size_t pos = 0;
    while ((pos = m_text.find(from, pos)) != std::string::npos)
    {
        m_text.replace(pos, from.size(), to);
        // Skipping past the inserted text keeps a replacement that contains oldText from being
        // matched again. For example, replacing "a" with "aa" on "aa" gives "aaaa" and returns 2.
        pos += to.size();
        ++count;
    }
    return count;
}

int CString::Replace(char oldCh, char newCh)
{
    int count = 0;
    for (char& c : m_text)
        if (c == oldCh)
            c = newCh, ++count;
    return count;
}

int CString::Remove(char ch)
{
    size_t before = m_text.size();
    m_text.erase(std::remove(m_text.begin(), m_text.end(), ch), m_text.end());
    return static_cast<int>(before - m_text.size());
}

int CString::Insert(int index, const char* text)
{
    index = std::clamp(index, 0, GetLength());
    if (text)
        m_text.insert(static_cast<size_t>(index), text);
    return GetLength();
}

int CString::Delete(int index, int count)
{
    if (index >= 0 && index < GetLength() && count > 0)
        m_text.erase(static_cast<size_t>(index), static_cast<size_t>(count));
    return GetLength();
}

CString CString::Tokenize(const char* delimiters, int& start) const
{
    if (start < 0 || !delimiters)
    {
        start = -1;
        return CString();
    }
    size_t from = m_text.find_first_not_of(delimiters, start);
    if (from == std::string::npos)
    {
        start = -1;
        return CString();
    }
    size_t to = m_text.find_first_of(delimiters, from);
    if (to == std::string::npos)
        to = m_text.size();
    // Example: "a,,b" with "," from 0 gives "a" and start 2. From 2 the run of commas is skipped,
    // giving "b" and start min(5,4)=4. From 4 nothing is left, so the result is empty and start is
    // -1.
    start = static_cast<int>(std::min(to + 1, m_text.size()));
    return CString(m_text.substr(from, to - from));
}

int CString::Compare(const char* other) const
{
    return std::strcmp(m_text.c_str(), other ? other : "");
}

int CString::CompareNoCase(const char* other) const
{
    return strcasecmp(m_text.c_str(), other ? other : "");
}

int _wtoi(const char* text)
{
    if (!text)
        return 0;
    // The blanks skipped are space and '\t' through '\r', the same set isspace takes in the C
    // locale.
    while (*text == ' ' || (*text >= '\t' && *text <= '\r'))
        ++text;
    bool negative = false;
    if (*text == '+' || *text == '-')
        negative = *text++ == '-';
    long long value = 0;
    while (*text >= '0' && *text <= '9')
    {
        value = value * 10 + (*text++ - '0');
        // Capping at INT_MAX+1 keeps long long from overflowing on long digit runs and still lets
        // "-2147483648" come out as INT_MIN; positive values are clamped to INT_MAX.
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative)
        value = -value;
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

double _wtof(const char* text)
{
    return text ? std::strtod(text, nullptr) : 0;
}
