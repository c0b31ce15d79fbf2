// Linked into every test executable: before any test runs, the user's data
// folder ($XDG_DATA_HOME) becomes a fresh temporary folder, removed at exit,
// so that no test reaches the real one, whether or not it sets the program
// folder itself.
#include "tests/support/TempFolder.h"

#include <cstdlib>

namespace
{
struct TestDataHome
{
    TestDataHome() { setenv("XDG_DATA_HOME", m_folder.Path(), 1); }

    TempFolder m_folder;
};

const TestDataHome g_testDataHome;
} // namespace
