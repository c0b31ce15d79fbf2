#include "platform/dfu/DFURequestsUSB.h"
#include "platform/dfu/DFUTransportCOM.h"
#include "platform/dfu/DFUTransportUSB.h"
#include "platform/dfu/Device.h"
#include "tests/dfu/OpenTransport.h"
#include "tests/support/SimulatedChipBus.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace
{
using Result = DFUEngine::Result;

constexpr WORD VENDOR = 0x3F1D;

std::vector<std::string> Walk(CStringListX& names)
{
    std::vector<std::string> walked;
    CStringListX::Position position = names.GetHeadPosition();
    while (CStringX* name = position)
    {
        EXPECT_EQ(&names.GetNext(position), name);
        walked.push_back(name->GetBuffer());
    }
    return walked;
}

// The four hexadecimal digits after marker in the upper-case path, as the callers parse them.
int IdAfter(const CStringX& path, const char* marker)
{
    CString upper(path.GetBuffer());
    upper.MakeUpper();
    const int at = upper.Find(marker);
    return at < 1 ? -1 : static_cast<int>(std::stoul(upper.Mid(at + 4, 4).str(), nullptr, 16));
}

class ConnectedTransport : public ::testing::Test
{
protected:
    ConnectedTransport() : chip(bus.Attach(VENDOR, 0x4D10))
    {
        EXPECT_TRUE(DFURequestsUSB::ConnectDevice(chip.Path(), transport));
    }

    SimulatedChipBus bus;
    SimulatedChip& chip;
    OpenTransport open;
    DFUTransportCOM transport;
};
} // namespace

TEST(DfuLibrary, ListsTheChipsOnTheBusInOrderWithTheirIdsInThePath)
{
    SimulatedChipBus bus;
    bus.Attach(VENDOR, 0x4D10);
    bus.Attach(VENDOR, 0xCD30);
    bus.Attach(0x1234, 0x0001);
    OpenTransport open;

    CStringListX names;
    names.AddTail("left over");
    EXPECT_EQ(DFURequestsUSB::EnumerateDevices(names), 3);
    EXPECT_EQ(Walk(names), (std::vector<std::string>{"dfu-1", "dfu-2", "dfu-3"}));

    const int expected[][2] = {{VENDOR, 0x4D10}, {VENDOR, 0xCD30}, {0x1234, 0x0001}};
    CStringListX::Position position = names.GetHeadPosition();
    for (const auto& ids : expected)
    {
        const CStringX path = DFUTransportUSB::PathInternal(names.GetNext(position));
        SCOPED_TRACE(path.GetBuffer());
        EXPECT_EQ(IdAfter(path, "VID_"), ids[0]);
        EXPECT_EQ(IdAfter(path, "PID_"), ids[1]);
    }
    EXPECT_EQ(static_cast<CStringX*>(position), nullptr);
    EXPECT_EQ(names.GetNext(position).GetLength(), 0);
    EXPECT_EQ(DFUTransportUSB::PathInternal("dfu-9").GetLength(), 0);
}

TEST(DfuLibrary, EngineListingTellsWhetherAnyDeviceIsPresent)
{
    CStringListX names;
    EXPECT_EQ(DFUEngine::GetUSBDeviceNames(names), 0) << "no backend installed: no device";

    SimulatedChipBus bus;
    EXPECT_EQ(DFUEngine::GetUSBDeviceNames(names), 0);
    EXPECT_TRUE(names.IsEmpty());
    bus.Attach(VENDOR, 0x5310);
    EXPECT_EQ(DFUEngine::GetUSBDeviceNames(names), 1);
    EXPECT_EQ(names.GetCount(), 1);
    bus.Attach(VENDOR, 0xD310);
    EXPECT_EQ(DFUEngine::GetUSBDeviceNames(names), 1);
    EXPECT_EQ(Walk(names), (std::vector<std::string>{"dfu-1", "dfu-2"}));
}

TEST(DfuLibrary, ListingAndConnectingNeedTheTransportOpen)
{
    SimulatedChipBus bus;
    SimulatedChip& chip = bus.Attach(VENDOR, 0x4D10);
    CStringListX names;
    DFUTransportCOM transport;

    names.AddTail("stale");
    EXPECT_EQ(DFURequestsUSB::EnumerateDevices(names), 0);
    EXPECT_TRUE(names.IsEmpty());
    EXPECT_EQ(DFURequestsUSB::ConnectDevice(chip.Path(), transport).GetCode(), Result::TRANSPORT_CLOSED);

    DFUTransportUSB::init();
    DFUTransportUSB::init();
    EXPECT_TRUE(DFURequestsUSB::ConnectDevice(chip.Path(), transport));
    DFUTransportUSB::deinit();
    EXPECT_EQ(DFURequestsUSB::EnumerateDevices(names), 1) << "still open after one of two deinit calls";
    DFUTransportUSB::deinit();
    DFUTransportUSB::deinit(); // one too many changes nothing
    EXPECT_FALSE(DFUTransportUSB::IsOpen());

    WORD word = 0;
    EXPECT_EQ(transport.BCCMDGetPS(0x02A3, &word, 2, nullptr).GetCode(), Result::TRANSPORT_CLOSED);
    EXPECT_EQ(bus.InitCalls(), 2);
    EXPECT_EQ(bus.DeinitCalls(), 3);

    OpenTransport open;
    EXPECT_EQ(DFURequestsUSB::EnumerateDevices(names), 1);
}

TEST(DfuLibrary, ConnectReachesTheDeviceWithThatPathUnlessItRefuses)
{
    struct Row
    {
        const char* what;
        WORD productId;
        bool refuse;
        CStringX (*path)(const CStringX&);
        int code;
    };
    // clang-format off
    const Row rows[] = {
        {"as listed",          0x4D10, false, [](const CStringX& p) { return p; },                                Result::OK},
        {"upper case",         0x4D10, false, [](const CStringX& p) { return Device::Canonicalise(p, true); },  Result::OK},
        {"canonical form",     0x4D10, false, [](const CStringX& p) { return Device::Canonicalise(p, false); }, Result::OK},
        {"connect refused",    0x4D10, true,  [](const CStringX& p) { return p; },                                Result::REFUSED},
        {"chip in DFU mode",   0xCD10, false, [](const CStringX& p) { return p; },                                Result::REFUSED},
        {"unknown path",       0x4D10, false, [](const CStringX&) { return CStringX("usb#vid_0000&pid_0000#x"); }, Result::NO_DEVICE},
    };
    // clang-format on
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        SimulatedChipBus bus;
        SimulatedChip& chip = bus.Attach(VENDOR, row.productId);
        chip.SetKey(0x02A3, {0x4D10});
        chip.RefuseConnect(row.refuse);
        OpenTransport open;
        DFUTransportCOM transport;
        // A transport left connected by an earlier device must not stay connected after a failure.
        SimulatedChip& other = bus.Attach(VENDOR, 0x4D30);
        other.SetKey(0x02A3, {0x4D30});
        ASSERT_TRUE(DFURequestsUSB::ConnectDevice(other.Path(), transport));

        const Result result = DFURequestsUSB::ConnectDevice(row.path(chip.Path()), transport);
        EXPECT_EQ(result.GetCode(), row.code);
        EXPECT_EQ(static_cast<bool>(result), row.code == Result::OK);
        WORD word = 0;
        const Result read = transport.BCCMDGetPS(0x02A3, &word, 2, nullptr);
        EXPECT_EQ(static_cast<bool>(read), row.code == Result::OK);
        EXPECT_EQ(word, row.code == Result::OK ? 0x4D10 : 0);
    }
}

TEST(DfuLibrary, CanonicalisedPathsIgnoreBlanksSeparatorsAndCase)
{
    EXPECT_STREQ(Device::Canonicalise("  usb\\vid_0a1b&pid_4d10 ", true), "USB/VID_0A1B&PID_4D10");
    EXPECT_STREQ(Device::Canonicalise("usb\\Vid_0a1b", false), "usb/Vid_0a1b");
}

TEST_F(ConnectedTransport, WordsAreReadBackLittleEndianAndNeverPastTheLength)
{
    ASSERT_TRUE(transport.BCCMDSetPS(0x0001, "\x11\x22\x33\x44\x55\x66\x77\x88", 8));
    EXPECT_EQ(chip.Key(0x0001), (std::vector<WORD>{0x2211, 0x4433, 0x6655, 0x8877}));

    struct Row
    {
        UINT length;
        WORD count;
        const char* stored;
    };
    // clang-format off
    const Row rows[] = {
        {1,  1, "\x11"},
        {2,  1, "\x11\x22"},
        {5,  3, "\x11\x22\x33\x44\x55"},
        {8,  4, "\x11\x22\x33\x44\x55\x66\x77\x88"},
        {12, 4, "\x11\x22\x33\x44\x55\x66\x77\x88\0\0\0\0"},
    };
    // clang-format on
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.length);
        std::array<char, 16> buffer;
        buffer.fill('\xEE');
        WORD count = 99;
        EXPECT_TRUE(transport.BCCMDGetPS(0x0001, buffer.data(), row.length, &count));
        EXPECT_EQ(count, row.count);
        EXPECT_EQ(std::string(buffer.data(), row.length), std::string(row.stored, row.length));
        EXPECT_EQ(std::string(buffer.data() + row.length, buffer.size() - row.length),
                  std::string(buffer.size() - row.length, '\xEE'))
            << "bytes past the length were touched";
    }
}

TEST_F(ConnectedTransport, KeysSetOnTheChipReadAsTheyWouldFromADevice)
{
    chip.SetKey(0x02A3, {0x4D10});
    chip.SetKeyBytes(0x0108, "Headset");
    WORD productId = 0;
    EXPECT_TRUE(transport.BCCMDGetPS(0x02A3, &productId, 2, nullptr));
    EXPECT_EQ(productId, 0x4D10);

    std::array<char, 256> name;
    name.fill('\xEE');
    WORD count = 0;
    EXPECT_TRUE(transport.BCCMDGetPS(0x0108, name.data(), 256, &count));
    EXPECT_STREQ(name.data(), "Headset");
    EXPECT_EQ(count, 4);
}

TEST_F(ConnectedTransport, AnOddWriteLengthKeepsItsLastByte)
{
    ASSERT_TRUE(transport.BCCMDSetPS(0x02C2, "abc", 3));
    EXPECT_EQ(chip.Key(0x02C2), (std::vector<WORD>{0x6261, 0x0063}));
}

TEST_F(ConnectedTransport, UnreadableKeysAndRefusedWritesFailWithoutChangingTheStore)
{
    chip.SetKey(0x02A4, {0x001E, 0x0100});
    chip.MakeKeyUnreadable(0x02A4);
    std::array<BYTE, 4> version{0xEE, 0xEE, 0xEE, 0xEE};
    WORD count = 7;
    EXPECT_EQ(transport.BCCMDGetPS(0x02A4, version.data(), 4, &count).GetCode(), Result::KEY_UNREADABLE);
    EXPECT_EQ(transport.BCCMDGetPS(0x0293, version.data(), 4, &count).GetCode(), Result::KEY_UNREADABLE)
        << "a key the chip does not hold";
    EXPECT_EQ(count, 0);
    EXPECT_EQ(version, (std::array<BYTE, 4>{0xEE, 0xEE, 0xEE, 0xEE}));

    chip.SetKey(0x0298, {1});
    chip.RefuseWrites(true);
    const WORD zero = 0;
    EXPECT_EQ(transport.BCCMDSetPS(0x0298, &zero, 2).GetCode(), Result::REFUSED);
    EXPECT_EQ(chip.Key(0x0298), std::vector<WORD>{1});
    chip.RefuseWrites(false);
    EXPECT_TRUE(transport.BCCMDSetPS(0x0298, &zero, 2));

    const auto writes = chip.Writes();
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_FALSE(writes[0].accepted);
    EXPECT_TRUE(writes[1].accepted);
    EXPECT_EQ(writes[1].key, 0x0298);
    EXPECT_EQ(writes[1].bytes, (std::vector<BYTE>{0, 0}));
    EXPECT_EQ(chip.Key(0x0298), std::vector<WORD>{0});
}

TEST_F(ConnectedTransport, BadBuffersAndOverlongValuesAreRefused)
{
    std::vector<BYTE> big(SimulatedChip::MAX_KEY_BYTES + 1, 0x41);
    EXPECT_EQ(transport.BCCMDSetPS(0x0031, big.data(), static_cast<UINT>(big.size())).GetCode(),
              Result::BAD_ARGUMENT);
    EXPECT_FALSE(chip.HasKey(0x0031));
    EXPECT_TRUE(transport.BCCMDSetPS(0x0031, big.data(), SimulatedChip::MAX_KEY_BYTES));
    EXPECT_EQ(transport.BCCMDSetPS(0x0031, nullptr, 2).GetCode(), Result::BAD_ARGUMENT);
    WORD word = 0;
    EXPECT_EQ(transport.BCCMDGetPS(0x0031, &word, 0, nullptr).GetCode(), Result::BAD_ARGUMENT);
    EXPECT_EQ(transport.BCCMDGetPS(0x0031, nullptr, 2, nullptr).GetCode(), Result::BAD_ARGUMENT);
}

TEST(DfuLibrary, AnUnconnectedTransportReachesNothing)
{
    SimulatedChipBus bus;
    bus.Attach(VENDOR, 0x4D10).SetKey(0x02A3, {0x4D10});
    OpenTransport open;
    DFUTransportCOM transport;
    WORD word = 0;
    EXPECT_EQ(transport.BCCMDGetPS(0x02A3, &word, 2, nullptr).GetCode(), Result::NOT_CONNECTED);
    EXPECT_EQ(transport.BCCMDSetPS(0x02A3, &word, 2).GetCode(), Result::NOT_CONNECTED);
}
