// The DFU library's own string: device names and paths as UTF-8 text that
// the program copies into its CStrings.
#pragma once

#include "platform/core/CString.h"

#include <string>

class CStringX
{
public:
    CStringX() = default;
    CStringX(const char* text) : m_text(text ? text : "") {}
    CStringX(const CString& text) : m_text(text.str()) {}

    int GetLength() const { return static_cast<int>(m_text.size()); }
    const char* GetBuffer() const { return m_text.c_str(); }
    operator LPCTSTR() const { return m_text.c_str(); }

    friend bool operator==(const CStringX& a, const CStringX& b) { return a.m_text == b.m_text; }

private:
    std::string m_text;
};
