// The failure of an Internet transfer: the address could not be opened
// (name lookup, connection, certificate, refused redirect) or the body broke
// off while it was read.
#pragma once

#include "platform/core/CString.h"

class CInternetException
{
public:
    CInternetException(DWORD error, const CString& message) : m_dwError(error), m_message(message) {}

    // The reason as a short English text, for the diagnostic report and tests.
    const CString& GetErrorMessage() const { return m_message; }

    DWORD m_dwError; // the transport's own error number
private:
    CString m_message;
};
