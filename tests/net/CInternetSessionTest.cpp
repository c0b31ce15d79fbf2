/*
 * Exercises CInternetSession and the CHttpFile it opens against a LocalHttpServer on the loopback
 * address. The tests cover reading in full blocks, the announced length, error statuses and broken
 * bodies, which redirects are followed, certificate checks, and the limits on body size and total
 * time. Each test first tells the server what to serve at each path, then opens the URL and reads.
 * Failures surface as CInternetException, either from OpenURL or from a later Read. Some tests
 * also ask the server how many bytes it sent for a path, to show that the client stopped the
 * transfer rather than only discarding data.
 */
#include "platform/net/CInternetSession.h"
#include "platform/net/CInternetException.h"
#include "tests/support/LocalHttpServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{
// Cycles through the 23 letters from 'a', so a missing, repeated or shifted piece of the body
// changes the compared text.
std::string Pattern(size_t size)
{
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>('a' + i % 23);
    return bytes;
}

// The whole body in reads of 1,024 bytes; the size of every read goes to sizes.
std::string ReadAll(CHttpFile& file, std::vector<UINT>& sizes)
{
    std::string body;
    char buffer[1024];
    // Read returns 0 only at the end of the body, which ends the loop; a failing read throws out
    // of here, leaving sizes with the reads made before it.
    while (UINT n = file.Read(buffer, sizeof buffer))
    {
        sizes.push_back(n);
        body.append(buffer, n);
    }
    return body;
}
// The memory of this process that is in use now, in bytes.
long long ResidentBytes()
{
    // The second field of /proc/self/statm is the resident page count, which is scaled here by the
    // page size.
    std::ifstream statm("/proc/self/statm");
    long long pages = 0;
    long long resident = 0;
    statm >> pages >> resident;
    return resident * ::sysconf(_SC_PAGESIZE);
}
} // namespace

TEST(CInternetSessionTest, ReadsTheBodyInFullBlocksWhateverPiecesArrive)
{
    LocalHttpServer server;
    // Larger than one piece of the server, so the body arrives in several.
    std::string body = Pattern(600 * 1024 + 7);
    server.Serve("/big", body);

    CInternetSession session;
    std::unique_ptr<CHttpFile> file = session.OpenURL(server.Url("/big"));
    DWORD status = 0;
    ASSERT_TRUE(file->QueryInfoStatusCode(status));
    EXPECT_EQ(status, 200u);

    std::vector<UINT> sizes;
    EXPECT_EQ(ReadAll(*file, sizes), body);
    // 600 * 1024 + 7 bytes make 600 full reads and one read of 7, 601 in all, so each read but the
    // last must fill the whole buffer.
    ASSERT_EQ(sizes.size(), 601u);
    for (size_t i = 0; i + 1 < sizes.size(); ++i)
        ASSERT_EQ(sizes[i], 1024u) << "read " << i;
    EXPECT_EQ(sizes.back(), 7u);
    char more[16];
    // Reading again after the end keeps returning 0.
    EXPECT_EQ(file->Read(more, sizeof more), 0u);
}

TEST(CInternetSessionTest, GivesTheAnnouncedLengthOrNone)
{
    LocalHttpServer server;
    server.Serve("/sized", Pattern(300 * 1024 + 5));
    server.Serve("/byte", "x");
    server.ServeChunked("/chunked", Pattern(300 * 1024 + 5));
    const struct
    {
        const char* path;
        LONGLONG length;
    } rows[] = {{"/sized", 300 * 1024 + 5}, {"/byte", 1}, {"/chunked", -1}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.path);
        CInternetSession session;
        std::unique_ptr<CHttpFile> file = session.OpenURL(server.Url(row.path));
        EXPECT_EQ(file->GetLength(), row.length);
        file->Close();
        EXPECT_EQ(file->GetLength(), -1);
    }
}

TEST(CInternetSessionTest, AnEmptyBodyEndsAtOnce)
{
    LocalHttpServer server;
    server.Serve("/empty", "");
    CInternetSession session;
    std::unique_ptr<CHttpFile> file = session.OpenURL(server.Url("/empty"));
    char buffer[16];
    // An empty body ends at the first read, with no exception.
    EXPECT_EQ(file->Read(buffer, sizeof buffer), 0u);
}

TEST(CInternetSessionTest, AnErrorStatusIsReportedWithItsBody)
{
    LocalHttpServer server;
    CInternetSession session;
    // OpenURL does not throw for a 404; both the status and the server's error page can be read.
    std::unique_ptr<CHttpFile> file = session.OpenURL(server.Url("/missing"));
    DWORD status = 0;
    ASSERT_TRUE(file->QueryInfoStatusCode(status));
    EXPECT_EQ(status, 404u);
    std::vector<UINT> sizes;
    EXPECT_NE(ReadAll(*file, sizes).find("Not Found"), std::string::npos);
}

TEST(CInternetSessionTest, ABodyThatBreaksOffThrowsWhileReading)
{
    LocalHttpServer server;
    // The server stops after 30,000 of the 100,000 bytes. The reads must throw rather than end as
    // if the body were complete, and no more than was sent may arrive.
    server.ServeCut("/cut", Pattern(100000), 30000);
    CInternetSession session;
    std::unique_ptr<CHttpFile> file = session.OpenURL(server.Url("/cut"));
    std::vector<UINT> sizes;
    EXPECT_THROW(ReadAll(*file, sizes), CInternetException);
    size_t received = 0;
    for (UINT n : sizes)
        received += n;
    EXPECT_LE(received, 30000u);
}

TEST(CInternetSessionTest, RedirectsAreFollowedOnlyToWebAddressesAndOnlyAFewTimes)
{
    LocalHttpServer server;
    server.Serve("/target", "the target");
    // /hop is a relative redirect and /hop2 an absolute one leading to /hop; /loop points at
    // itself and must be cut off after a limited number of hops, and the last two lead away from
    // http.
    server.Redirect("/hop", "/target");
    server.Redirect("/hop2", server.Url("/hop").str());
    server.Redirect("/loop", "/loop");
    server.Redirect("/to-file", "file:///etc/hostname");
    server.Redirect("/to-ftp", CString::Formatted("ftp://127.0.0.1:%d/target", server.Port()).str());

    struct Row
    {
        const char* path;
        bool opens;
    };
    const Row rows[] = {
        {"/hop", true}, {"/hop2", true}, {"/loop", false}, {"/to-file", false}, {"/to-ftp", false},
    };
    CInternetSession session;
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.path);
        if (!row.opens)
        {
            EXPECT_THROW(session.OpenURL(server.Url(row.path)), CInternetException);
            continue;
        }
        std::unique_ptr<CHttpFile> file = session.OpenURL(server.Url(row.path));
        std::vector<UINT> sizes;
        EXPECT_EQ(ReadAll(*file, sizes), "the target");
    }
}

TEST(CInternetSessionTest, AServerWithAnUntrustedCertificateIsRefused)
{
    // HttpsSelfSigned serves over TLS with a self-signed certificate, which the session must not
    // accept by default.
    LocalHttpServer server(LocalHttpServer::HttpsSelfSigned);
    server.Serve("/Firmware", "name:v1.0:file.img\n");
    CInternetSession session;
    try
    {
        session.OpenURL(server.Url("/Firmware"));
        FAIL() << "the self-signed certificate was accepted";
    }
    catch (const CInternetException& error)
    {
        // Refused for the certificate, not for a missing server.
        EXPECT_NE(CString(error.GetErrorMessage()).MakeLower().Find("certificate"), -1)
            << error.GetErrorMessage().GetString();
    }
}

TEST(CInternetSessionTest, NoServerAtTheAddressThrowsOnOpen)
{
    // The server is destroyed at the end of the block, so its port no longer has its listener when
    // the session connects.
    int port = 0;
    {
        LocalHttpServer gone;
        port = gone.Port();
    }
    CInternetSession session;
    EXPECT_THROW(session.OpenURL(CString::Formatted("http://127.0.0.1:%d/Software", port)),
                 CInternetException);
    // A string that is not a URL also throws from OpenURL.
    EXPECT_THROW(session.OpenURL("not an address"), CInternetException);
}

TEST(CInternetSessionTest, WhatStartsOnHttpsIsNeverRedirectedToPlainHttp)
{
    LocalHttpServer plain;
    LocalHttpServer secure(LocalHttpServer::HttpsSelfSigned);
    plain.Serve("/target", "plain target");
    secure.Serve("/target", "secure target");
    // Each server redirects /to-http to the plain target and /to-https to the secure one, so the
    // rows cover all four directions between the two schemes.
    secure.Redirect("/to-http", plain.Url("/target").str());
    secure.Redirect("/to-https", "/target");
    plain.Redirect("/to-http", "/target");
    plain.Redirect("/to-https", secure.Url("/target").str());

    struct Row
    {
        CString url;
        const char* body; // nullptr: refused
    };
    const Row rows[] = {
        {secure.Url("/to-http"), nullptr},
        {secure.Url("/to-https"), "secure target"},
        {plain.Url("/to-https"), "secure target"},
        {plain.Url("/to-http"), "plain target"},
    };
    CInternetSession session;
    // Trusting the test server's certificate lets the https rows reach their redirect.
    session.SetTrustedCertificates(secure.CertificatePem());
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.url.GetString());
        if (!row.body)
        {
            try
            {
                session.OpenURL(row.url);
                ADD_FAILURE() << "the redirect to plain http was followed";
            }
            catch (const CInternetException& error)
            {
                // The refusal names the http scheme in quotes.
                EXPECT_NE(error.GetErrorMessage().Find("\"http\""), -1)
                    << error.GetErrorMessage().GetString();
            }
            continue;
        }
        std::unique_ptr<CHttpFile> file = session.OpenURL(row.url);
        std::vector<UINT> sizes;
        EXPECT_EQ(ReadAll(*file, sizes), row.body);
    }
    EXPECT_EQ(plain.BytesSent("/target"), std::string("plain target").size()); // only the http row's
}

TEST(CInternetSessionTest, ABodyOverTheBoundIsRefusedWithoutReadingTheRest)
{
    // The body limit in bytes; a body of exactly this size is still accepted.
    constexpr LONGLONG kBound = 100000;
    LocalHttpServer server;
    const std::string atBound = Pattern(kBound), overBound = Pattern(kBound + 1), huge = Pattern(50000000);
    server.Serve("/announced-at", atBound);
    server.ServeChunked("/chunked-at", atBound);
    server.Serve("/announced-over", overBound);
    server.ServeChunked("/chunked-over", overBound);
    server.Serve("/announced-huge", huge);
    server.ServeChunked("/chunked-huge", huge);

    struct Row
    {
        const char* path;
        bool opens; // false: refused before the body, for its announced length
        bool whole; // false: the reads fail once the count passes the bound
    };
    // An announced length over the bound is refused by OpenURL before any body is read. A chunked
    // body announces no length, so it opens and fails only once the bytes read pass the bound.
    const Row rows[] = {
        {"/announced-at", true, true},  {"/chunked-at", true, true},       {"/announced-over", false, false},
        {"/chunked-over", true, false}, {"/announced-huge", false, false}, {"/chunked-huge", true, false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.path);
        CInternetSession session;
        session.SetBodyLimit(kBound);
        if (!row.opens)
        {
            EXPECT_THROW(session.OpenURL(server.Url(row.path)), CInternetException);
            continue;
        }
        std::unique_ptr<CHttpFile> file = session.OpenURL(server.Url(row.path));
        std::vector<UINT> sizes;
        std::string body;
        if (row.whole)
            body = ReadAll(*file, sizes);
        else
        {
            // The bytes read before the throw stay in body for the prefix check below.
            EXPECT_THROW(
                {
                    char buffer[1024];
                    while (UINT n = file->Read(buffer, sizeof buffer))
                        body.append(buffer, n);
                },
                CInternetException);
        }
        if (row.whole)
            EXPECT_EQ(body, atBound);
        else
            EXPECT_EQ(body, atBound.substr(0, body.size())); // at most the bound, in order
    }
    // The server saw both huge answers cut off, far from their end.
    for (const char* path : {"/announced-huge", "/chunked-huge"})
    {
        SCOPED_TRACE(path);
        // Waits until the server has finished both answers, so that BytesSent is final; fewer than
        // half of the 50,000,000 bytes shows that the client closed the connection rather than
        // draining it.
        ASSERT_TRUE(server.WaitForEndedAnswers(path));
        EXPECT_LT(server.BytesSent(path), huge.size() / 2);
    }
}

TEST(CInternetSessionTest, ATransferPastTheTotalTimeFailsThoughBytesKeepArriving)
{
    LocalHttpServer server;
    server.ServeTrickle("/Firmware", Pattern(120), 1000); // two minutes at one byte a second
    CInternetSession session;
    // 2,500 ms for the whole transfer while a byte arrives every 1,000 ms, so only a limit on the
    // total time, not one on idle time, can end it.
    session.SetTotalTimeLimit(2500);
    std::string body;
    CString reason;
    try
    {
        std::unique_ptr<CHttpFile> file = session.OpenURL(server.Url("/Firmware"));
        char buffer[1024];
        while (UINT n = file->Read(buffer, sizeof buffer))
            body.append(buffer, n);
        ADD_FAILURE() << "the whole trickle was read";
    }
    catch (const CInternetException& error)
    {
        reason = error.GetErrorMessage();
    }
    // Ended by the clock, not by a dropped connection.
    EXPECT_NE(reason.Find("timed out"), -1) << reason.GetString();
    ASSERT_TRUE(server.WaitForEndedAnswers("/Firmware"));
    // Fewer than all 120 bytes left the server, so the client dropped the connection once the time
    // ran out.
    EXPECT_LT(server.BytesSent("/Firmware"), 120u);
    EXPECT_LT(body.size(), 120u);
}

// A reader that takes its time holds no more of the body than its own memory
// and one receive buffer: the transfer pauses until the reader has room, and
// the rest waits in the connection.
TEST(CInternetSessionTest, ASlowReaderHoldsAtMostOneReceiveBufferBeyondItsMemory)
{
    LocalHttpServer server;
    const std::string body = Pattern(64 * 1024 * 1024);
    server.Serve("/big", body);
    // Measured before opening, so the difference counts what the transfer holds in this process.
    const long long before = ResidentBytes();

    CInternetSession session;
    std::unique_ptr<CHttpFile> file = session.OpenURL(server.Url("/big"));
    std::string received(1024, '\0');
    // One read starts the transfer; the reader then waits while the sender pushes what it can.
    ASSERT_EQ(file->Read(received.data(), 1024), 1024u);
    // Until the connection takes no more.
    for (size_t sent = 0; sent != server.BytesSent("/big");)
    {
        // The sent count is sampled every 200 ms, and the loop ends when two samples match.
        sent = server.BytesSent("/big");
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    // The growth must stay under 8 MiB while the body is 64 MiB, so most of the body cannot be
    // held in this process.
    EXPECT_LT(ResidentBytes() - before, 8LL * 1024 * 1024) << "the body waits in the connection, not here";

    std::vector<UINT> sizes;
    // The rest is appended to the first 1,024 bytes before the whole is compared with the body.
    received += ReadAll(*file, sizes);
    EXPECT_TRUE(received == body) << "every byte arrives once, in order";
}
