// A text string holding UTF-8. Positions and lengths count bytes; the texts
// that are cut by position (versions, keys, file names) are ASCII.
#pragma once

#include "platform/core/WinTypes.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

class CString
{
public:
    CString() = default;
    CString(const char* text) : m_text(text ? text : "") {}
    CString(const char* text, int length) : m_text(text ? std::string(text, length > 0 ? length : 0) : "") {}
    CString(std::string text) : m_text(std::move(text)) {}
    CString(std::string_view text) : m_text(text) {}
    CString(char ch, int repeat = 1) : m_text(repeat > 0 ? repeat : 0, ch) {}

    int GetLength() const { return static_cast<int>(m_text.size()); }
    BOOL IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }
    char GetAt(int index) const;
    void SetAt(int index, char ch);
    char operator[](int index) const { return GetAt(index); }

    operator const char*() const { return m_text.c_str(); }
    const char* GetString() const { return m_text.c_str(); }
    const std::string& str() const { return m_text; }

    // printf formatting; a CString or std::string argument stands for %s.
    // Positional conversions ("%2$s %1$d") are honoured.
    template <typename... Args> void Format(const char* format, const Args&... args)
    {
        FormatRaw(format, Pass(args)...);
    }
    template <typename... Args> void AppendFormat(const char* format, const Args&... args)
    {
        CString more;
        more.FormatRaw(format, Pass(args)...);
        m_text += more.m_text;
    }
    template <typename... Args> static CString Formatted(const char* format, const Args&... args)
    {
        CString s;
        s.FormatRaw(format, Pass(args)...);
        return s;
    }

    int Find(const char* sub, int start = 0) const;
    int Find(char ch, int start = 0) const;
    int ReverseFind(char ch) const;
    int FindOneOf(const char* chars) const;

    CString Left(int count) const;
    CString Right(int count) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;

    CString& Trim();
    CString& TrimLeft();
    CString& TrimRight();
    CString& Trim(const char* chars);
    CString& TrimLeft(const char* chars);
    CString& TrimRight(const char* chars);
    CString& MakeUpper();
    CString& MakeLower();

    int Replace(const char* oldText, const char* newText);
    int Replace(char oldCh, char newCh);
    int Remove(char ch);
    int Insert(int index, const char* text);
    int Delete(int index, int count = 1);
    // Successive tokens separated by any of the delimiters; empty at the end (start becomes -1).
    CString Tokenize(const char* delimiters, int& start) const;

    int Compare(const char* other) const;
    int CompareNoCase(const char* other) const;

    CString& operator=(const char* text)
    {
        m_text = text ? text : "";
        return *this;
    }
    CString& operator+=(const CString& other)
    {
        m_text += other.m_text;
        return *this;
    }
    CString& operator+=(const char* text)
    {
        if (text)
            m_text += text;
        return *this;
    }
    CString& operator+=(char ch)
    {
        m_text += ch;
        return *this;
    }

    friend CString operator+(const CString& a, const CString& b) { return CString(a.m_text + b.m_text); }
    friend CString operator+(const CString& a, const char* b) { return CString(a.m_text + (b ? b : "")); }
    friend CString operator+(const char* a, const CString& b) { return CString((a ? a : "") + b.m_text); }
    friend CString operator+(const CString& a, char b) { return CString(a.m_text + b); }
    friend CString operator+(char a, const CString& b) { return CString(a + b.m_text); }

    friend bool operator==(const CString& a, const CString& b) { return a.m_text == b.m_text; }
    friend bool operator==(const CString& a, const char* b) { return a.m_text == (b ? b : ""); }
    friend bool operator==(const char* a, const CString& b) { return b == a; }
    friend bool operator!=(const CString& a, const CString& b) { return !(a == b); }
    friend bool operator!=(const CString& a, const char* b) { return !(a == b); }
    friend bool operator!=(const char* a, const CString& b) { return !(b == a); }
    friend bool operator<(const CString& a, const CString& b) { return a.m_text < b.m_text; }

private:
    void FormatRaw(const char* format, ...);

    template <typename T> static auto Pass(const T& value)
    {
        if constexpr (std::is_same_v<T, CString>)
            return value.GetString();
        else if constexpr (std::is_same_v<T, std::string>)
            return value.c_str();
        else if constexpr (std::is_enum_v<T>)
            return static_cast<long long>(value) <= 0x7FFFFFFF ? static_cast<int>(value) : 0;
        else
        {
            static_assert(std::is_arithmetic_v<T> || std::is_pointer_v<T> || std::is_array_v<T>,
                          "CString::Format takes numbers, pointers, C strings and CStrings");
            return value;
        }
    }

    std::string m_text;
};

// C integer parsing: leading blanks, an optional sign, then digits up to the
// first other character; 0 when there are none. Values beyond int saturate.
int _wtoi(const char* text);
inline int _ttoi(const char* text)
{
    return _wtoi(text);
}

// C floating-point parsing in the current C locale, the one that printf's "%f"
// follows (so "98,1" reads back under a German locale): leading blanks, then
// the longest number the C library takes (infinities and NaN included); 0 when
// there is none.
double _wtof(const char* text);
