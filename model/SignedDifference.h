// a - b for comparisons whose callers look only at the sign: computed wide and
// clamped, so values parsed from arbitrary text cannot overflow.
#pragma once

#include <algorithm>
#include <climits>

inline int SignedDifference(int a, int b)
{
    long long difference = static_cast<long long>(a) - b;
    return static_cast<int>(std::clamp<long long>(difference, INT_MIN, INT_MAX));
}
