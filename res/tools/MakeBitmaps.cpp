// Draws the program's pictures (skin, page-area picture, device pictures,
// language flags, icon) and writes them as byte tables into a C++ file, so
// that the program carries them by resource id: the bitmaps as runs of
// colours, which decode at about the cost of writing their pixels, the icon
// as a PNG file. Run by the build, which
// also has it draw the program's icon in the desktop's sizes (--icon).
#include "platform/ui/CPen.h"
#include "platform/ui/MessageLoop.h"
#include "res/ResourceIds.h"
#include "res/tools/Picture.h"
#include "res/tools/ProductPictures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace
{
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kAccent = RGB(243, 122, 31);
constexpr COLORREF kPale = RGB(236, 236, 216);
constexpr COLORREF kPaleGrey = RGB(224, 224, 214);
constexpr COLORREF kVeryPale = RGB(244, 244, 234);
constexpr COLORREF kMidGrey = RGB(161, 161, 147);
constexpr COLORREF kDarkGrey = RGB(141, 141, 127);

// A headset seen from the front: a head band and two ear cups, with a boom
// microphone on the left cup.
void DrawHeadset(Picture& p, CRect box, COLORREF line, COLORREF cups, COLORREF microphone)
{
    int w = box.Width(), h = box.Height();
    int pen = std::max(2, w / 20);
    // The head band: the upper half of an ellipse.
    double cx = box.left + w / 2.0, cy = box.top + h * 0.55, rx = w / 3.0, ry = h * 0.45;
    std::vector<POINT> band;
    for (int step = 0; step <= 24; ++step)
    {
        double angle = 3.14159265 * step / 24;
        band.push_back({static_cast<LONG>(std::lround(cx - rx * std::cos(angle))),
                        static_cast<LONG>(std::lround(cy - ry * std::sin(angle)))});
    }
    CPen bandPen(PS_SOLID, pen, line);
    CPen* oldPen = p.Dc().SelectObject(&bandPen);
    p.Dc().Polyline(band.data(), static_cast<int>(band.size()));
    p.Dc().SelectObject(oldPen);
    CRect left(box.left + w / 10, box.top + h * 9 / 20, box.left + w * 3 / 10, box.top + h * 17 / 20);
    CRect right(box.right - w * 3 / 10, left.top, box.right - w / 10, left.bottom);
    p.Shape(line, pen / 2 + 1, cups,
            [&](CDC& dc)
            {
                dc.RoundRect(&left, CPoint(w / 10, w / 10));
                dc.RoundRect(&right, CPoint(w / 10, w / 10));
            });
    CRect boom(left.left + w / 20, left.bottom - h / 12, box.left + w / 2, left.bottom);
    p.Shape(microphone, 0, microphone, [&](CDC& dc) { dc.RoundRect(&boom, CPoint(h / 12, h / 12)); });
}

std::string Background(bool plain)
{
    Picture p(730, 486);
    p.Fill(0, 0, 730, 486, kWhite);
    p.Fill(0, 0, 730, 4, kAccent);
    p.Text("Tarvo Velmix", CRect(12, 10, 300, 34), 20, true, kDarkGrey, DT_LEFT | DT_SINGLELINE | DT_VCENTER);
    p.Text("Device Manager", CRect(12, 34, 300, 54), 14, false, kAccent,
           DT_LEFT | DT_SINGLELINE | DT_VCENTER);
    p.Fill(0, 70, 168, 416, kVeryPale);
    p.Fill(168, 70, 1, 416, kPaleGrey);
    p.Fill(168, 70, 562, 1, kPaleGrey);
    if (!plain)
    {
        p.Fill(170, 410, 560, 1, kPaleGrey);
        p.Fill(10, 470, 148, 2, kPale);
    }
    return p.Runs();
}

std::string PageAreaPicture()
{
    Picture p(67, 63);
    p.Fill(0, 0, 67, 63, kWhite);
    DrawHeadset(p, CRect(4, 4, 63, 59), kPaleGrey, kVeryPale, kPaleGrey);
    return p.Runs();
}

std::string NoDevicePicture()
{
    Picture p(32, 32);
    p.Fill(0, 0, 32, 32, kWhite);
    CRect box(3, 3, 29, 29);
    p.Shape(kMidGrey, 2, kVeryPale, [&](CDC& dc) { dc.RoundRect(&box, CPoint(8, 8)); });
    p.Text("?", box, 18, true, kDarkGrey, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    return p.Runs();
}

// The program's icon, size x size pixels: the window's at 32, the desktop's at
// every size. Drawn four times as large and scaled down, for smooth edges; the
// corners outside the rounded square are transparent.
std::string Icon(int size)
{
    const int drawn = size * 4;
    // The rounding spans 4 pixels at least, so that even the smallest icon's
    // corner pixels lie wholly outside it.
    const int corner = std::max(size * 10 / 32, 8) * 4;
    CRect box(0, 0, drawn, drawn);
    Picture mask(drawn, drawn);
    mask.Fill(0, 0, drawn, drawn, kWhite);
    mask.Shape(kBlack, 0, kBlack, [&](CDC& dc) { dc.RoundRect(&box, CPoint(corner, corner)); });
    Picture p(drawn, drawn);
    p.Fill(0, 0, drawn, drawn, kAccent);
    CRect inner(drawn / 8, drawn / 8, drawn * 7 / 8, drawn * 7 / 8);
    DrawHeadset(p, inner, kWhite, kWhite, kWhite);
    return p.IconPng(mask, size);
}

// The message box's alert picture: a warning triangle on the box's orange alert background.
std::string AlertPicture()
{
    Picture p(64, 64);
    p.Fill(0, 0, 64, 64, RGB(255, 142, 0));
    const POINT triangle[] = {{32, 5}, {60, 57}, {4, 57}};
    p.Shape(RGB(70, 70, 64), 3, kWhite, [&](CDC& dc) { dc.Polygon(triangle, 3); });
    p.Text("!", CRect(4, 18, 60, 56), 34, true, RGB(70, 70, 64), DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    return p.Runs();
}

// The information picture of the message box and the About box: an "i" in a disc, on white.
std::string InformationPicture()
{
    Picture p(64, 64);
    p.Fill(0, 0, 64, 64, kWhite);
    CRect disc(4, 4, 60, 60);
    p.Shape(RGB(38, 92, 160), 0, RGB(38, 92, 160), [&](CDC& dc) { dc.Ellipse(&disc); });
    p.Text("i", disc, 38, true, kWhite, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    return p.Runs();
}

// The help buttons' 16 x 16 information sign: a white "i" on a blue disc, on white.
std::string HelpButtonPicture()
{
    Picture p(16, 16);
    p.Fill(0, 0, 16, 16, kWhite);
    CRect disc(1, 1, 15, 15);
    p.Shape(RGB(0, 90, 180), 0, RGB(0, 90, 180), [&](CDC& dc) { dc.Ellipse(&disc); });
    p.Text("i", disc, 12, true, kWhite, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    return p.Runs();
}

// The check-box cell's four 20 x 20 radio marks on the magenta mask colour:
// empty, marked, and both greyed.
std::string CheckBoxPictures()
{
    Picture p(80, 20);
    p.Fill(0, 0, 80, 20, RGB(255, 0, 255));
    for (int i = 0; i < 4; ++i)
    {
        bool grey = i >= 2;
        CRect ring(i * 20 + 3, 3, i * 20 + 17, 17);
        p.Shape(grey ? kMidGrey : RGB(70, 70, 64), 1, grey ? kVeryPale : kWhite,
                [&](CDC& dc) { dc.Ellipse(&ring); });
        if (i % 2 == 1)
        {
            CRect dot(i * 20 + 7, 7, i * 20 + 13, 13);
            COLORREF colour = grey ? kMidGrey : kAccent;
            p.Shape(colour, 0, colour, [&](CDC& dc) { dc.Ellipse(&dot); });
        }
    }
    return p.Runs();
}

// The WELCOME page's picture, 551 x 273: a headset on a light backdrop, with
// no words (it serves every language).
std::string WelcomePicture()
{
    Picture p(551, 273);
    p.Fill(0, 0, 551, 273, kWhite);
    CRect glow(300, -60, 640, 280);
    p.Shape(kVeryPale, 0, kVeryPale, [&](CDC& dc) { dc.Ellipse(&glow); });
    p.Fill(0, 250, 551, 3, kAccent);
    DrawHeadset(p, CRect(330, 30, 520, 230), RGB(70, 70, 64), kMidGrey, kAccent);
    return p.Runs();
}

// Flags of 16 x 11 pixels, drawn from stripes, crosses and discs.
using FlagPainter = std::function<void(Picture&)>;

FlagPainter Stripes(bool vertical, std::vector<COLORREF> colours)
{
    return [=](Picture& p)
    {
        int n = static_cast<int>(colours.size());
        for (int i = 0; i < n; ++i)
        {
            if (vertical)
                p.Fill(16 * i / n, 0, 16 * (i + 1) / n - 16 * i / n, 11, colours[i]);
            else
                p.Fill(0, 11 * i / n, 16, 11 * (i + 1) / n - 11 * i / n, colours[i]);
        }
    };
}

FlagPainter NordicCross(COLORREF field, COLORREF cross)
{
    return [=](Picture& p)
    {
        p.Fill(0, 0, 16, 11, field);
        p.Fill(4, 0, 3, 11, cross);
        p.Fill(0, 4, 16, 3, cross);
    };
}

std::vector<FlagPainter> Flags()
{
    const COLORREF red = RGB(206, 17, 38), blue = RGB(0, 56, 147), white = kWhite;
    return {
        [=](Picture& p) { // English
            p.Fill(0, 0, 16, 11, RGB(1, 33, 105));
            p.Fill(6, 0, 4, 11, white);
            p.Fill(0, 3, 16, 5, white);
            p.Fill(7, 0, 2, 11, red);
            p.Fill(0, 4, 16, 3, red);
        },
        Stripes(true, {blue, white, red}),                                // French
        Stripes(false, {RGB(0, 0, 0), RGB(221, 0, 0), RGB(255, 206, 0)}), // German
        Stripes(true, {RGB(0, 146, 70), white, red}),                     // Italian
        [=](Picture& p) {                                                 // Japanese
            p.Fill(0, 0, 16, 11, white);
            CRect disc(5, 2, 12, 9);
            p.Shape(RGB(188, 0, 45), 0, RGB(188, 0, 45), [&](CDC& dc) { dc.Ellipse(&disc); });
        },
        [=](Picture& p) { // Korean
            p.Fill(0, 0, 16, 11, white);
            CRect disc(5, 2, 12, 9);
            p.Shape(red, 0, red, [&](CDC& dc) { dc.Ellipse(&disc); });
            std::vector<POINT> lower;
            for (int step = 0; step <= 6; ++step)
            {
                double angle = 3.14159265 * step / 6;
                lower.push_back({static_cast<LONG>(std::lround(8 + 3.5 * std::cos(angle))),
                                 static_cast<LONG>(std::lround(5 + 3.5 * std::sin(angle)))});
            }
            p.Shape(blue, 0, blue,
                    [&](CDC& dc) { dc.Polygon(lower.data(), static_cast<int>(lower.size())); });
            p.Fill(1, 1, 2, 2, RGB(0, 0, 0));
            p.Fill(13, 8, 2, 2, RGB(0, 0, 0));
        },
        Stripes(false, {RGB(170, 21, 27), RGB(241, 191, 0), RGB(241, 191, 0), RGB(170, 21, 27)}), // Spanish
        Stripes(false, {RGB(174, 28, 40), white, RGB(33, 70, 139)}),                              // Dutch
        Stripes(false, {white, RGB(0, 57, 166), RGB(213, 43, 30)}),                               // Russian
        [=](Picture& p) {                                                                         // Chinese
            p.Fill(0, 0, 16, 11, RGB(222, 41, 16));
            const POINT star[] = {{3, 1}, {4, 3}, {6, 3}, {4, 4}, {5, 6},
                                  {3, 5}, {1, 6}, {2, 4}, {0, 3}, {2, 3}};
            p.Shape(RGB(255, 222, 0), 0, RGB(255, 222, 0), [&](CDC& dc) { dc.Polygon(star, 10); });
        },
        NordicCross(white, RGB(0, 47, 108)), // Finnish
        [=](Picture& p) {                    // Czech
            Stripes(false, {white, RGB(215, 20, 26)})(p);
            const POINT wedge[] = {{0, 0}, {7, 5}, {0, 10}};
            p.Shape(RGB(17, 69, 126), 0, RGB(17, 69, 126), [&](CDC& dc) { dc.Polygon(wedge, 3); });
        },
        Stripes(false, {white, RGB(220, 20, 60)}), // Polish
    };
}

std::string FlagPicture(const FlagPainter& paint)
{
    Picture p(16, 11);
    paint(p);
    return p.Runs();
}

struct Output
{
    UINT id;
    bool icon;
    std::string bytes;
};

void Write(const std::vector<Output>& outputs, const char* path)
{
    std::ofstream out(path, std::ios::binary);
    out << "// Made by res/tools/MakeBitmaps.cpp while building; not kept in the sources.\n"
        << "#include \"platform/ui/Resources.h\"\n#include \"res/ProgramBitmaps.h\"\n\nnamespace\n{\n";
    for (const Output& output : outputs)
    {
        out << "const unsigned char k" << (output.icon ? "Icon" : "Bitmap") << output.id << "[] = {";
        for (size_t i = 0; i < output.bytes.size(); ++i)
            out << (i % 20 == 0 ? "\n    " : "")
                << static_cast<int>(static_cast<unsigned char>(output.bytes[i])) << ",";
        out << "\n};\n";
    }
    out << "} // namespace\n\nvoid RegisterProgramBitmaps()\n{\n";
    for (const Output& output : outputs)
    {
        const char* kind = output.icon ? "Icon" : "Bitmap";
        out << "    Register" << kind << "Resource(" << output.id << ", k" << kind << output.id
            << ", sizeof(k" << kind << output.id << "));\n";
    }
    out << "}\n";
}

// "--icon <size> <file.png>", once or more: only the program's icon at those
// sizes, for the desktop.
bool WriteIconFile(const char* sizeText, const char* path)
{
    const int size = std::atoi(sizeText);
    if (size < 16 || size > 512)
    {
        std::fprintf(stderr, "icon size %s is not from 16 to 512\n", sizeText);
        return false;
    }
    const std::string png = Icon(size);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << png;
    out.close();
    return !png.empty() && out;
}

int WriteIconFiles(int argc, char** argv)
{
    InitUiApplication();
    for (int at = 1; at + 2 < argc; at += 3)
    {
        if (std::string(argv[at]) != "--icon")
        {
            std::fprintf(stderr, "--icon expected, not %s\n", argv[at]);
            return 2;
        }
        if (!WriteIconFile(argv[at + 1], argv[at + 2]))
            return 1;
    }
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc >= 4 && (argc - 1) % 3 == 0 && std::string(argv[1]) == "--icon")
        return WriteIconFiles(argc, argv);
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: %s <output.cpp> | --icon <size> <file.png> ...\n", argv[0]);
        return 2;
    }
    InitUiApplication();
    std::vector<Output> outputs;
    std::set<UINT> done;
    auto add = [&](UINT id, bool icon, std::string bytes)
    {
        if (done.insert(id + (icon ? 100000 : 0)).second)
            outputs.push_back({id, icon, std::move(bytes)});
    };
    add(IDB_TEMPLATE_BACKGROUND, false, Background(true));
    add(IDB_PAGE_AREA, false, PageAreaPicture());
    add(IDB_NO_DEVICE, false, NoDevicePicture());
    for (UINT id : ProductPictureIds())
        add(id, false, DrawProductPicture(id));
    for (int i = 0; i < 51; ++i)
    {
        UINT id = g_skinBitmapIds[i];
        if (i < 46)
            add(id, false, DrawProductPicture(id)); // model pictures, those of the products
        else
            add(id, false, Background(false)); // 47..50 are 730 x 486 backgrounds
    }
    add(IDB_BACKGROUND, false, Background(false));
    std::vector<FlagPainter> flags = Flags();
    for (size_t i = 0; i < flags.size(); ++i)
        add(g_languageFlagIds[i], false, FlagPicture(flags[i]));
    add(IDB_ALERT, false, AlertPicture());
    add(IDB_INFORMATION, false, InformationPicture());
    add(IDB_HELP_BUTTON, false, HelpButtonPicture());
    add(IDB_CHECK_BOXES, false, CheckBoxPictures());
    add(IDB_WELCOME, false, WelcomePicture());
    add(IDR_MAINFRAME, true, Icon(32));
    for (const Output& output : outputs)
        if (output.bytes.empty())
        {
            std::fprintf(stderr, "picture %u could not be encoded\n", output.id);
            return 1;
        }
    Write(outputs, argv[1]);
    return 0;
}
