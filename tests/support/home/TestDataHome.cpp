// Linked into every test executable: before any test runs, the user's data
// folder ($XDG_DATA_HOME) becomes a fresh temporary folder, removed at exit,
// so that no test reaches the real one, whether or not it sets the program
// folder itself.
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace
{
class TestDataHome
{
public:
    TestDataHome()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "dm-data-home-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot create a temporary data folder");
        m_path = pattern;
        setenv("XDG_DATA_HOME", m_path.c_str(), 1);
    }
    ~TestDataHome()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TestDataHome(const TestDataHome&) = delete;
    TestDataHome& operator=(const TestDataHome&) = delete;

private:
    std::string m_path;
};

const TestDataHome g_testDataHome;
} // namespace
