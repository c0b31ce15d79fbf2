// A chroot or a sandbox may have no /proc. RerunWithoutProc runs whole test
// suites of this test program again in a child process with a mount
// namespace of its own, in which an empty file system covers /proc, so that
// what those tests check is seen to hold there as it does with /proc.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

struct RunWithoutProc
{
    bool ran = false;   // false: no such namespace here (it takes root); why says so
    std::string why;    // for the skip message
    int expected = 0;   // the tests those suites hold in this program
    int passed = -1;    // the tests the child reported passed
    bool clean = false; // the child ended with success
    std::string output; // everything the child wrote, for a failure's report

    // Success when the child ran every test of the suites and each passed;
    // else how many did, with the child's output.
    testing::AssertionResult AllPassed() const;
};

// The suites are named as GoogleTest names them (a fixture's class name).
// A test that calls this must not be in one of them.
RunWithoutProc RerunWithoutProc(std::initializer_list<const char*> suites);
