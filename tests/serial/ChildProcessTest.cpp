#include "platform/serial/ChildProcess.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>

namespace
{
// Short enough for a test, long enough for a loaded machine to start a shell.
constexpr DWORD RUN_LIMIT_MS = 20000;

TEST(ChildProcessTest, OutputAndErrorsArriveOnOnePipeInOrder)
{
    std::string output;
    ChildProcessResult result =
        RunChildProcess("/bin/sh", {"-c", "echo first; echo second >&2; printf third"}, RUN_LIMIT_MS, output);
    EXPECT_EQ(result, CHILD_FINISHED);
    EXPECT_EQ(output, "first\nsecond\nthird");
}

TEST(ChildProcessTest, ArgumentsReachTheChildUntouchedByAnyShell)
{
    TempFolder folder;
    std::string output;
    // $HOME, quotes, blanks and a semicolon are passed as they stand.
    ChildProcessResult result = RunChildProcess(
        "/bin/sh", {"-c", "for a in \"$@\"; do printf '<%s>' \"$a\"; done", "sh", "a b", "\"q\"", "$HOME;x"},
        RUN_LIMIT_MS, output);
    EXPECT_EQ(result, CHILD_FINISHED);
    EXPECT_EQ(output, "<a b><\"q\"><$HOME;x>");
}

TEST(ChildProcessTest, TheChildGetsNoInput)
{
    std::string output;
    EXPECT_EQ(RunChildProcess("/bin/sh", {"-c", "cat; echo end"}, RUN_LIMIT_MS, output), CHILD_FINISHED);
    EXPECT_EQ(output, "end\n");
}

TEST(ChildProcessTest, OnlyAnEndWithStatusZeroCountsAsFinished)
{
    const struct
    {
        const char* script;
        ChildProcessResult expected;
    } rows[] = {
        {"echo done", CHILD_FINISHED},
        {"echo refused; exit 3", CHILD_FAILED},
        {"echo killed; kill -9 $$", CHILD_FAILED},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.script);
        std::string output;
        EXPECT_EQ(RunChildProcess("/bin/sh", {"-c", row.script}, RUN_LIMIT_MS, output), row.expected);
        EXPECT_FALSE(output.empty());
    }
}

TEST(ChildProcessTest, OutputIsHandedOnPieceByPieceAsItArrives)
{
    std::vector<std::string> pieces;
    // The second line is written only after the first has been seen.
    TempFolder folder;
    const std::string seen = folder.File("seen").str();
    ChildProcessResult result = RunChildProcess(
        "/bin/sh", {"-c", "echo first; while [ ! -e \"$0\" ]; do sleep 0.01; done; echo second", seen},
        RUN_LIMIT_MS,
        [&](const char* bytes, size_t count)
        {
            pieces.emplace_back(bytes, count);
            if (pieces.size() == 1)
                folder.WriteFile("seen", "");
        });
    EXPECT_EQ(result, CHILD_FINISHED);
    EXPECT_EQ(pieces, (std::vector<std::string>{"first\n", "second\n"}));
}

TEST(ChildProcessTest, AProgramThatCannotBeStartedIsReportedSo)
{
    TempFolder folder;
    folder.WriteFile("not-executable", "#!/bin/sh\necho hi\n");
    for (const CString& program : {folder.File("missing"), folder.File("not-executable")})
    {
        SCOPED_TRACE(program.GetString());
        std::string output;
        EXPECT_EQ(RunChildProcess(program, {}, RUN_LIMIT_MS, output), CHILD_NOT_STARTED);
        EXPECT_EQ(output, "");
    }
}

TEST(ChildProcessTest, AHangingChildAndWhatItStartedAreKilledAtTheTimeOut)
{
    std::string output;
    auto start = std::chrono::steady_clock::now();
    // The background sleep keeps the output open too; only killing the group ends the run.
    ChildProcessResult result =
        RunChildProcess("/bin/sh", {"-c", "sleep 600 & echo started; exec sleep 600"}, 300, output);
    auto took = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(result, CHILD_TIMED_OUT);
    EXPECT_EQ(output, "started\n");
    EXPECT_LT(took, std::chrono::seconds(10));
}

TEST(ChildProcessTest, AChildThatClosesItsOutputButRunsOnIsKilledAtTheTimeOut)
{
    std::string output;
    ChildProcessResult result =
        RunChildProcess("/bin/sh", {"-c", "echo bye; exec >&- 2>&-; sleep 600"}, 300, output);
    EXPECT_EQ(result, CHILD_TIMED_OUT);
    EXPECT_EQ(output, "bye\n");
}
} // namespace
