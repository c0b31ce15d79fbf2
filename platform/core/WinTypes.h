// Basic integer types, truth values and byte/word macros in the shapes the
// device manager's code uses throughout.
#pragma once

#include <cstddef>
#include <cstdint>

typedef int BOOL;
typedef unsigned char BYTE;
typedef unsigned short WORD;
typedef uint32_t DWORD;
typedef unsigned int UINT;
typedef int32_t LONG;
typedef uint32_t ULONG;
typedef int64_t LONGLONG;
typedef int INT;
typedef char TCHAR;
typedef const char* LPCTSTR;
typedef const char* LPCSTR;
typedef char* LPTSTR;
typedef void* LPVOID;
// A worker thread's function, started with its one pointer.
typedef UINT (*AFX_THREADPROC)(LPVOID);
typedef void* HANDLE;
typedef uint32_t COLORREF;
typedef uintptr_t WPARAM;
typedef intptr_t LPARAM;
typedef intptr_t LRESULT;
typedef uintptr_t UINT_PTR;
typedef intptr_t INT_PTR;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

// All bits set: the handle value that marks a failed open.
#define INVALID_HANDLE_VALUE (reinterpret_cast<HANDLE>(static_cast<intptr_t>(-1)))
#define _T(x) x

constexpr COLORREF RGB(int r, int g, int b)
{
    // Red is the low byte and blue the third, so RGB(0x12, 0x34, 0x56) is 0x563412. Each part is
    // masked to 8 bits first.
    return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr BYTE GetRValue(COLORREF c)
{
    return static_cast<BYTE>(c & 0xFF);
}
constexpr BYTE GetGValue(COLORREF c)
{
    return static_cast<BYTE>((c >> 8) & 0xFF);
}
constexpr BYTE GetBValue(COLORREF c)
{
    return static_cast<BYTE>((c >> 16) & 0xFF);
}

// These take uintptr_t, so WPARAM and LPARAM values pass without a cast.
constexpr BYTE LOBYTE(uintptr_t w)
{
    return static_cast<BYTE>(w & 0xFF);
}
constexpr BYTE HIBYTE(uintptr_t w)
{
    return static_cast<BYTE>((w >> 8) & 0xFF);
}
constexpr WORD LOWORD(uintptr_t l)
{
    return static_cast<WORD>(l & 0xFFFF);
}
constexpr WORD HIWORD(uintptr_t l)
{
    return static_cast<WORD>((l >> 16) & 0xFFFF);
}
constexpr WORD MAKEWORD(unsigned lo, unsigned hi)
{
    // Only the low byte of each argument is kept: MAKEWORD(0x34, 0x12) is 0x1234.
    return static_cast<WORD>((lo & 0xFF) | ((hi & 0xFF) << 8));
}
constexpr DWORD MAKELONG(unsigned lo, unsigned hi)
{
    // MAKELONG(0x1234, 0xABCD) gives 0xABCD1234, and LOWORD and HIWORD split it back into those
    // halves.
    return static_cast<DWORD>((lo & 0xFFFF) | ((hi & 0xFFFF) << 16));
}
