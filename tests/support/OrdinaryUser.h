// File rights look different to root, who may write anywhere: tests that are
// about them run their step as an ordinary user, in a child process that
// has dropped root's rights for good.
#pragma once

#include <functional>
#include <sys/types.h>

// An ordinary user's id with no files of its own on the system, and another one.
constexpr uid_t ORDINARY_USER = 65534;
constexpr uid_t OTHER_USER = 65533;

// Runs step in a child process as user ORDINARY_USER (its group the same
// number, no further groups) and returns what step returned. INT_MIN when
// the child could not drop its rights or ended without an answer.
int RunAsOrdinaryUser(const std::function<int()>& step);

// Runs step as the test's own user, or as ORDINARY_USER in a child process
// when the test runs as root, and returns what step returned: file rights
// are then those an ordinary user meets.
int RunWithoutRootRights(const std::function<int()>& step);

// Hands the path (not what a link there names) to the user and the group of the same number.
void GiveTo(const char* path, uid_t user);
// Hands the folder and everything in it to the user, as GiveTo does.
void GiveTreeTo(const char* folder, uid_t user);
