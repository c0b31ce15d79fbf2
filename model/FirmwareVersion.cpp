/*
 * Orders, parses and formats device firmware versions held as major, minor, release type and
 * number. CompareFirmwareVersions and CompareMajorMinorNumber both start from CompareVersion, and
 * its result decides unless it is zero. Parsing splits the text at dots with SplitAtDot and reads
 * each part with _wtoi, so anything after the digits in a part is ignored: the minor of "1.2rc3"
 * reads as 2. Formatting picks a layout by product id and release type.
 */
#include "model/FirmwareVersion.h"

#include "model/SignedDifference.h"

namespace
{
// Release candidates order below releases of the same major and minor.
int ReleaseTypeOrder(int releaseType)
{
    // Candidate maps to -1, below release 0 and maintenance 2, so 1.2rc3 sorts before 1.2, which
    // sorts before 1.2.1.
    return releaseType == RELEASE_TYPE_CANDIDATE ? -1 : releaseType;
}

int Sign(int a, int b)
{
    return a > b ? 1 : (a < b ? -1 : 0);
}

// Splits text at its first '.', which must not lead; both parts trimmed.
BOOL SplitAtDot(const CString& text, CString& head, CString& rest)
{
    int dot = text.Find('.');
    // Find gives -1 when there is no dot and 0 when the dot leads, and both cases fail.
    if (dot < 1)
        return FALSE;
    head = text.Left(dot);
    head.Trim();
    rest = text.Mid(dot + 1);
    rest.Trim();
    return TRUE;
}
} // namespace

int CompareVersion(int aMajor, int aMinor, int bMajor, int bMinor)
{
    if (aMajor != bMajor)
        return SignedDifference(aMajor, bMajor);
    return SignedDifference(aMinor, bMinor);
}

int CompareMajorMinorNumber(int aMajor, int aMinor, int aNumber, int bMajor, int bMinor, int bNumber)
{
    int d = CompareVersion(aMajor, aMinor, bMajor, bMinor);
    return d != 0 ? d : SignedDifference(aNumber, bNumber);
}

int CompareVersionTriple(int aMajor, int aMinor, int aThird, int bMajor, int bMinor, int bThird)
{
    return CompareMajorMinorNumber(aMajor, aMinor, aThird, bMajor, bMinor, bThird);
}

int CompareFirmwareVersions(int aMajor, int aMinor, int aReleaseType, int aNumber, int bMajor, int bMinor,
                            int bReleaseType, int bNumber, BOOL fourPart)
{
    if (fourPart)
    {
        // Four-part text a.b.c.d is stored as release type, number, major, minor, so this compares
        // in textual order. Release types compare by raw value here, with no candidate reordering.
        int d = CompareVersion(aReleaseType, aNumber, bReleaseType, bNumber);
        return d != 0 ? d : CompareVersion(aMajor, aMinor, bMajor, bMinor);
    }
    int d = CompareVersion(aMajor, aMinor, bMajor, bMinor);
    if (d != 0)
        return d;
    // The number decides only when the release types match: for 1.2rc5 against 1.2 this compares
    // -1 with 0 and gives -1, although 5 > 0.
    if (aReleaseType != bReleaseType)
        return Sign(ReleaseTypeOrder(aReleaseType), ReleaseTypeOrder(bReleaseType));
    return Sign(aNumber, bNumber);
}

BOOL ParseVersionMajorMinor(CString text, int* major, int* minor)
{
    *major = 0;
    *minor = 0;
    CString head, rest;
    if (!SplitAtDot(text, head, rest))
        return FALSE;
    *major = _wtoi(head);
    *minor = _wtoi(rest);
    return TRUE;
}

BOOL ParseVersionFourPart(CString text, int* a, int* b, int* c, int* d)
{
    *a = *b = *c = *d = 0;
    CString head, rest;
    if (!SplitAtDot(text, head, rest))
        return FALSE;
    *a = _wtoi(head);
    for (int* part : {b, c})
    {
        // The copy keeps the text SplitAtDot reads apart from rest, which it overwrites. For
        // "1.2.3" the second pass finds no dot in "3" and fails, leaving c at 0.
        CString remainder = rest;
        if (!SplitAtDot(remainder, head, rest))
            return FALSE;
        *part = _wtoi(head);
    }
    *d = _wtoi(rest);
    return TRUE;
}

CString FormatFirmwareVersion(ProductId productId, const FirmwareVersion& version)
{
    if (productId == PRODUCT_FOUR_PART_VERSION)
        return CString::Formatted("%d.%d.%d.%d", version.m_releaseType, version.m_number, version.m_major,
                                  version.m_minor);
    CString suffix;
    if (version.m_releaseType == RELEASE_TYPE_CANDIDATE)
    {
        // A number of 0 gives a bare "1.2rc".
        if (version.m_number != 0)
            suffix.Format("%d", version.m_number);
        return CString::Formatted("%d.%drc%s", version.m_major, version.m_minor, suffix);
    }
    if (version.m_releaseType == RELEASE_TYPE_MAINTENANCE)
    {
        // These two cameras always show their third number, also ".0".
        if (version.m_number != 0 || productId == 0x5345 || productId == 0x5346)
            suffix.Format(".%d", version.m_number);
        return CString::Formatted("%d.%d%s", version.m_major, version.m_minor, suffix);
    }
    // Releases and any other type show no number.
    return CString::Formatted("%d.%d", version.m_major, version.m_minor);
}
