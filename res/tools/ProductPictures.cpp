#include "res/tools/ProductPictures.h"

#include "model/ProductTables.h"
#include "res/tools/Picture.h"

#include <map>

namespace
{
constexpr int kWidth = 58;
constexpr int kHeight = 39;

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kAccent = RGB(243, 122, 31);
constexpr COLORREF kLine = RGB(70, 70, 64);
constexpr COLORREF kBody = RGB(161, 161, 147);
constexpr COLORREF kPale = RGB(236, 236, 216);

enum class DeviceKind
{
    OverEarHeadset,
    Earpiece,
    Neckband,
    HelmetUnit,
    OpenFaceHelmet,
    SmartHelmet,
    Camera,
    Speaker,
    Microphone,
    Remote,
};

struct ProductFamily
{
    ProductId first;
    ProductId last;
    DeviceKind kind;
};

// clang-format off
// What the products of an id range look like; the first matching row counts.
constexpr ProductFamily kFamilies[] = {
    {0x2010, 0x2310, DeviceKind::OverEarHeadset}, // first-generation headsets
    {0x3010, 0x3085, DeviceKind::Earpiece},       // compact headsets
    {0x3110, 0x3170, DeviceKind::HelmetUnit},     // helmet intercom headsets
    {0x3232, 0x3233, DeviceKind::Camera},         // DUVAN cameras
    {0x3210, 0x3380, DeviceKind::HelmetUnit},     // universal and group riding headsets
    {0x3400, 0x3430, DeviceKind::OpenFaceHelmet}, // open-face helmet headsets
    {0x3500, 0x3540, DeviceKind::Speaker},        // audio accessories: speaker kits
    {0x3550, 0x3550, DeviceKind::Microphone},     //   microphone kit
    {0x3560, 0x3570, DeviceKind::Remote},         //   remote and adapter
    {0x3701, 0x3900, DeviceKind::Neckband},       // sports headsets
    {0x4010, 0x4050, DeviceKind::HelmetUnit},     // mesh intercom headsets
    {0x4111, 0x4111, DeviceKind::Remote},         // handlebar dials
    {0x4113, 0x4113, DeviceKind::Remote},
    {0x4110, 0x4120, DeviceKind::Microphone},     // Bluetooth microphones
    {0x4210, 0x4210, DeviceKind::HelmetUnit},     // KORVI series
    {0x4310, 0x4610, DeviceKind::SmartHelmet},    // smart helmets
    {0x4D05, 0x4D86, DeviceKind::OverEarHeadset}, // YORSKE headsets
    {0x5010, 0x5080, DeviceKind::Earpiece},       // VARDAL headsets
    {0x5210, 0x5345, DeviceKind::OpenFaceHelmet}, // scooter and cycling headsets
    {0x5410, 0x5451, DeviceKind::HelmetUnit},     // PELDRA headsets
    {0x5510, 0x5598, DeviceKind::Camera},         // ZANTO cameras and camera headsets
    {0x5600, 0x5632, DeviceKind::HelmetUnit},     // QUILVA headsets
    {0x5710, 0x5920, DeviceKind::OverEarHeadset}, // SORVEN headsets
    {0x6000, 0x6042, DeviceKind::HelmetUnit},     // TANDOR headsets
    {0x6110, 0x6121, DeviceKind::SmartHelmet},    // ULMAR helmet systems
    {0x6210, 0x6340, DeviceKind::Earpiece},       // GALDRA headsets
    {0x6400, 0x6491, DeviceKind::OverEarHeadset}, // IRVENA headsets
    {0x6500, 0x6510, DeviceKind::Neckband},       // OKSARI headsets
    {0x6600, 0x6700, DeviceKind::Remote},         // OKSARI dials and remote
    {0x6800, 0x6848, DeviceKind::HelmetUnit},     // NIVARO headsets
    {0x6900, 0x6A04, DeviceKind::OverEarHeadset}, // ZELKA headsets
};

// Variant codes that between them reach every picture of a product that
// picks its picture by hardware variant.
constexpr int kVariantCodes[] = {0, 16, 5};
// clang-format on

DeviceKind KindOfProduct(ProductId productId)
{
    for (const ProductFamily& family : kFamilies)
        if (productId >= family.first && productId <= family.last)
            return family.kind;
    return DeviceKind::OverEarHeadset;
}

// Every picture the tables show, with the first product that shows it.
const std::map<UINT, ProductId>& PictureProducts()
{
    static const std::map<UINT, ProductId> pictures = []
    {
        std::map<UINT, ProductId> found;
        CString name;
        for (ProductId productId = 0; productId <= 0xFFFF; ++productId)
        {
            if (GetProductName(name, productId, FALSE).IsEmpty())
                continue;
            for (int code : kVariantCodes)
                found.emplace(static_cast<UINT>(GetProductPictureId(productId, [code] { return code; })),
                              productId);
        }
        return found;
    }();
    return pictures;
}

// The picture's place among the pictures of its kind, to vary their details.
int VariationOf(UINT pictureId, DeviceKind kind)
{
    int variation = 0;
    for (const auto& [id, productId] : PictureProducts())
    {
        if (id == pictureId)
            break;
        if (KindOfProduct(productId) == kind)
            ++variation;
    }
    return variation;
}

void Disc(Picture& p, CRect rect, COLORREF outline, int penWidth, COLORREF fill)
{
    p.Shape(outline, penWidth, fill, [&](CDC& dc) { dc.Ellipse(&rect); });
}

void Rounded(Picture& p, CRect rect, int corner, COLORREF outline, int penWidth, COLORREF fill)
{
    p.Shape(outline, penWidth, fill, [&](CDC& dc) { dc.RoundRect(&rect, CPoint(corner, corner)); });
}

void Outline(Picture& p, std::initializer_list<POINT> points, COLORREF outline, int penWidth, COLORREF fill)
{
    p.Shape(outline, penWidth, fill,
            [&](CDC& dc) { dc.Polygon(std::data(points), static_cast<int>(points.size())); });
}

// A row of one to three small status lights from (x, y) to the right.
void Lights(Picture& p, int x, int y, int count)
{
    for (int i = 0; i < count; ++i)
        Disc(p, CRect(x + 6 * i, y, x + 6 * i + 4, y + 4), kAccent, 0, kAccent);
}

// Head band over two ear cups; the accent goes on the band, the cups or a boom microphone.
void DrawOverEarHeadset(Picture& p, int variation)
{
    int accent = variation % 3;
    Disc(p, CRect(11, 2, 47, 42), accent == 0 ? kAccent : kLine, 3, kWhite);
    p.Fill(0, 22, kWidth, kHeight - 22, kWhite);
    Rounded(p, CRect(15, 18, 21, 34), 4, kLine, 1, kPale);
    Rounded(p, CRect(37, 18, 43, 34), 4, kLine, 1, kPale);
    COLORREF cups = accent == 1 ? kAccent : kBody;
    Rounded(p, CRect(7, 15, 18, 37), 8, kLine, 1, cups);
    Rounded(p, CRect(40, 15, 51, 37), 8, kLine, 1, cups);
    if (accent == 2)
    {
        Outline(p, {{12, 33}, {27, 35}, {27, 37}, {12, 36}}, kAccent, 0, kAccent);
        Disc(p, CRect(26, 32, 32, 38), kLine, 1, kAccent);
    }
    Lights(p, 44, 24, variation / 3 % 2);
}

// A single earpiece with an ear hook and a boom microphone.
void DrawEarpiece(Picture& p, int variation)
{
    Disc(p, CRect(5, 2, 29, 32), kLine, 2, kWhite);
    p.Fill(15, 12, 16, 24, kWhite);
    Outline(p, {{38, 21}, {50, 31}, {48, 33}, {36, 24}}, kAccent, 0, kAccent);
    Disc(p, CRect(46, 28, 54, 36), kLine, 1, kLine);
    Disc(p, CRect(11, 12, 23, 24), kLine, 1, kBody);
    Rounded(p, CRect(17, 8, 48, 26), 16, kLine, 2, kPale);
    bool accentButton = variation % 2 == 0;
    Disc(p, CRect(27, 12, 35, 20), accentButton ? kAccent : kLine, 1, accentButton ? kAccent : kBody);
    Lights(p, 36, 15, variation / 2 % 2 + 1);
}

// Two earbuds on a band that goes round the neck, with a control pod.
void DrawNeckband(Picture& p, int variation)
{
    Disc(p, CRect(9, -10, 49, 34), kLine, 3, kWhite);
    p.Fill(0, 0, kWidth, 11, kWhite);
    Disc(p, CRect(3, 3, 16, 16), kLine, 1, kBody);
    Disc(p, CRect(42, 3, 55, 16), kLine, 1, kBody);
    Disc(p, CRect(7, 7, 12, 12), kAccent, 0, kAccent);
    Disc(p, CRect(46, 7, 51, 12), kAccent, 0, kAccent);
    bool accentPod = variation % 2 == 0;
    Rounded(p, CRect(22, 26, 36, 36), 6, kLine, 1, accentPod ? kAccent : kPale);
    if (!accentPod)
        Disc(p, CRect(27, 29, 31, 33), kAccent, 0, kAccent);
}

// A helmet seen from the side with an intercom unit clamped to its shell.
void DrawHelmetUnit(Picture& p, int variation)
{
    bool antenna = variation % 2 == 0;
    if (antenna)
    {
        Outline(p, {{8, 20}, {3, 6}, {5, 5}, {10, 19}}, kLine, 0, kLine);
        Disc(p, CRect(1, 2, 7, 8), kLine, 1, kAccent);
    }
    Disc(p, CRect(6, 3, 50, 55), kLine, 2, kPale);
    p.Fill(0, 33, kWidth, kHeight - 33, kWhite);
    p.Fill(7, 31, 42, 2, kLine);
    Outline(p, {{34, 12}, {47, 17}, {49, 27}, {36, 27}}, kLine, 1, kBody);
    Rounded(p, CRect(9, 17, 29, 36), 7, kLine, 1, kBody);
    Disc(p, CRect(14, 21, 24, 31), kLine, 1, variation / 2 % 2 == 0 ? kAccent : kPale);
    if (variation / 2 % 2 != 0)
        Disc(p, CRect(17, 24, 21, 28), kAccent, 0, kAccent);
    Lights(p, 11, 12, variation / 4 % 3 + 1);
}

// An open-face helmet with an ear speaker and a boom microphone to the mouth.
void DrawOpenFaceHelmet(Picture& p, int variation)
{
    Disc(p, CRect(5, 3, 45, 51), kLine, 2, kPale);
    p.Fill(0, 28, kWidth, kHeight - 28, kWhite);
    p.Fill(6, 26, 38, 2, kLine);
    bool vents = variation % 2 == 0;
    if (vents)
        for (int x = 14; x < 38; x += 8)
            Rounded(p, CRect(x, 8, x + 5, 12), 3, kLine, 0, kBody);
    Outline(p, {{24, 31}, {48, 34}, {48, 36}, {24, 34}}, kAccent, 0, kAccent);
    Disc(p, CRect(46, 31, 53, 38), kLine, 1, kLine);
    Disc(p, CRect(15, 20, 31, 36), kLine, 1, kBody);
    Disc(p, CRect(19, 24, 27, 32), kAccent, 0, variation / 2 % 2 == 0 ? kAccent : kPale);
}

// A full-face helmet with a visor and a chin bar.
void DrawSmartHelmet(Picture& p, int variation)
{
    Disc(p, CRect(4, 2, 50, 50), kLine, 2, kPale);
    p.Fill(0, 35, kWidth, kHeight - 35, kWhite);
    Outline(p, {{30, 24}, {50, 23}, {52, 34}, {26, 35}}, kLine, 2, kPale);
    p.Fill(5, 33, 47, 2, kLine);
    Outline(p, {{27, 11}, {49, 15}, {51, 23}, {30, 23}}, kLine, 1, variation % 2 == 0 ? kLine : kBody);
    Outline(p, {{8, 15}, {26, 9}, {27, 12}, {9, 18}}, kAccent, 0, kAccent);
    Lights(p, 12, 26, variation / 2 % 3 + 1);
}

// An action camera: body, lens, shutter button and a small screen or mount.
void DrawCamera(Picture& p, int variation)
{
    p.Fill(33, 4, 9, 4, kAccent);
    if (variation % 3 == 1)
        p.Fill(22, 32, 14, 5, kLine);
    Rounded(p, CRect(8, 6, 50, 34), 9, kLine, 2, kPale);
    Disc(p, CRect(12, 9, 33, 31), kLine, 2, kBody);
    Disc(p, CRect(17, 14, 28, 25), kLine, 1, kLine);
    Disc(p, CRect(19, 16, 23, 20), kWhite, 0, kWhite);
    if (variation % 2 == 0)
        Rounded(p, CRect(36, 11, 46, 21), 3, kLine, 1, kBody);
    Disc(p, CRect(39, 25, 44, 30), kAccent, 0, kAccent);
}

// Two speakers joined by a cable.
void DrawSpeaker(Picture& p, int variation)
{
    Disc(p, CRect(14, 14, 44, 38), kLine, 1, kWhite);
    p.Fill(14, 14, 30, 14, kWhite);
    for (int x : {3, 33})
    {
        Disc(p, CRect(x, 5, x + 22, 27), kLine, 2, kPale);
        Disc(p, CRect(x + 5, 10, x + 17, 22), kLine, 1, variation % 2 == 0 ? kBody : kPale);
        Disc(p, CRect(x + 8, 13, x + 14, 19), kAccent, 0, kAccent);
    }
}

// A clip-on microphone: clip, bendable boom and wind screen.
void DrawMicrophone(Picture& p, int variation)
{
    Outline(p, {{15, 26}, {36, 13}, {38, 16}, {17, 29}}, kAccent, 0, kAccent);
    Disc(p, CRect(33, 3, 50, 20), kLine, 2, variation % 2 == 0 ? kLine : kBody);
    Rounded(p, CRect(5, 22, 21, 35), 5, kLine, 1, kBody);
    p.Fill(8, 29, 10, 2, kPale);
    Lights(p, 8, 25, variation / 2 % 2 + 1);
}

// A handlebar remote: strap, body with a dial and two buttons.
void DrawRemote(Picture& p, int variation)
{
    p.Fill(2, 17, 54, 5, kLine);
    Rounded(p, CRect(7, 6, 51, 33), 24, kLine, 2, kPale);
    Disc(p, CRect(11, 8, 34, 31), kLine, 2, kBody);
    Disc(p, CRect(16, 13, 29, 26), kAccent, 2, variation % 2 == 0 ? kAccent : kPale);
    Disc(p, CRect(37, 11, 45, 19), kLine, 1, kAccent);
    Disc(p, CRect(37, 21, 45, 29), kLine, 1, kBody);
}

void DrawDevice(Picture& p, DeviceKind kind, int variation)
{
    switch (kind)
    {
    case DeviceKind::OverEarHeadset:
        return DrawOverEarHeadset(p, variation);
    case DeviceKind::Earpiece:
        return DrawEarpiece(p, variation);
    case DeviceKind::Neckband:
        return DrawNeckband(p, variation);
    case DeviceKind::HelmetUnit:
        return DrawHelmetUnit(p, variation);
    case DeviceKind::OpenFaceHelmet:
        return DrawOpenFaceHelmet(p, variation);
    case DeviceKind::SmartHelmet:
        return DrawSmartHelmet(p, variation);
    case DeviceKind::Camera:
        return DrawCamera(p, variation);
    case DeviceKind::Speaker:
        return DrawSpeaker(p, variation);
    case DeviceKind::Microphone:
        return DrawMicrophone(p, variation);
    case DeviceKind::Remote:
        return DrawRemote(p, variation);
    }
}
} // namespace

std::vector<UINT> ProductPictureIds()
{
    std::vector<UINT> ids;
    for (const auto& [id, productId] : PictureProducts())
        if (id != DEFAULT_PRODUCT_PICTURE_ID)
            ids.push_back(id);
    return ids;
}

std::string DrawProductPicture(UINT pictureId)
{
    auto found = PictureProducts().find(pictureId);
    DeviceKind kind =
        found != PictureProducts().end() ? KindOfProduct(found->second) : DeviceKind::OverEarHeadset;
    Picture p(kWidth, kHeight);
    p.Fill(0, 0, kWidth, kHeight, kWhite);
    DrawDevice(p, kind, VariationOf(pictureId, kind));
    return p.Runs();
}
