// A device firmware version and the functions that parse, order and write it.
// Comparisons return a signed integer of which only the sign counts: negative
// when the first version is older, 0 when equal, positive when newer.
#pragma once

#include "model/ProductId.h"
#include "platform/core/CString.h"

// Release types of m_releaseType; other values order by their value.
enum FirmwareReleaseType : int
{
    RELEASE_TYPE_RELEASE = 0,
    RELEASE_TYPE_CANDIDATE = 1,   // written "rc"
    RELEASE_TYPE_MAINTENANCE = 2, // carries a third number
};

// Product 0x3020 numbers its firmware a.b.c.d, kept as release type a, number b,
// major c, minor d.
constexpr ProductId PRODUCT_FOUR_PART_VERSION = 0x3020;

struct FirmwareVersion
{
    int m_major = 0;
    int m_minor = 0;
    int m_releaseType = 0;
    int m_number = 0; // release-candidate number or third number; 0 when none
};

// aMajor - bMajor when the majors differ, else aMinor - bMinor.
int CompareVersion(int aMajor, int aMinor, int bMajor, int bMinor);
// The first non-zero difference of major, minor and number.
int CompareMajorMinorNumber(int aMajor, int aMinor, int aNumber, int bMajor, int bMinor, int bNumber);
// Major and minor, then the third number.
int CompareVersionTriple(int aMajor, int aMinor, int aThird, int bMajor, int bMinor, int bThird);
// Whole versions. Without fourPart: major.minor, then release candidate <
// release < maintenance release, then the number. With fourPart: (release
// type, number) first, then (major, minor).
int CompareFirmwareVersions(int aMajor, int aMinor, int aReleaseType, int aNumber, int bMajor, int bMinor,
                            int bReleaseType, int bNumber, BOOL fourPart);

// "major.minor": both outputs 0 first; FALSE when the text has no '.' after at
// least one character. Further dots end the minor number.
BOOL ParseVersionMajorMinor(CString text, int* major, int* minor);
// "a.b.c.d": all outputs 0 first; FALSE when a separating '.' is missing or
// leads its part (the numbers read so far are kept).
BOOL ParseVersionFourPart(CString text, int* a, int* b, int* c, int* d);

// The version as the user sees it (without the leading "v"): "1.2", "1.2rc3",
// "1.2.1", or "a.b.c.d" for product 0x3020.
CString FormatFirmwareVersion(ProductId productId, const FirmwareVersion& version);
