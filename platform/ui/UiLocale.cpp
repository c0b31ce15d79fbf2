#include "platform/ui/UiLocale.h"

#include "platform/ui/DeviceContext.h"
#include "platform/ui/WindowCore.h"

#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QGlyphRun>
#include <QHash>
#include <QLibraryInfo>
#include <QRawFont>
#include <QString>
#include <QTextLayout>
#include <QTranslator>
#include <QWidget>

#include <utility>

namespace
{
// The glyph fonts of the languages with their own forms of the Chinese
// characters, then the Chinese font, which every language falls back to.
//
// Qt keeps one font engine per font, whatever glyph fonts follow its family,
// so each set of glyph fonts comes with a style strategy of its own, which
// makes a font of another set another font. These strategies only choose
// between sizes of bitmap fonts; the program's fonts are scalable.
struct GlyphFonts
{
    const char* languagePrefix;
    const char* family;
    QFont::StyleStrategy strategy;
};

const GlyphFonts kGlyphFonts[] = {
    {"ja", "VL Gothic", QFont::PreferQuality},
    {"ko", "NanumGothic", QFont::PreferMatch},
};
QFont::StyleStrategy g_strategy = QFont::PreferDefault;
const char* const kChineseFamily = "WenQuanYi Micro Hei";

QStringList& Fallbacks()
{
    static auto* families = new QStringList{QString::fromLatin1(kChineseFamily)};
    return *families;
}

QTranslator*& Translator()
{
    static QTranslator* translator = nullptr;
    return translator;
}

void LoadQtTranslations(const QString& tag)
{
    if (QTranslator* old = std::exchange(Translator(), nullptr))
    {
        QCoreApplication::removeTranslator(old);
        delete old;
    }
    if (tag.isEmpty() || tag.startsWith(QLatin1String("en")))
        return;
    auto* translator = new QTranslator();
    if (translator->load(QStringLiteral("qtbase_") + tag, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    {
        QCoreApplication::installTranslator(translator);
        Translator() = translator;
    }
    else
        delete translator;
}

// The installed family that stands for a face name ("Arial" may be served by
// a metric twin). A list of families is matched name by name, so its first
// entry must be one the font database knows.
QString InstalledFamily(const QString& face)
{
    static auto* known = new QHash<QString, QString>();
    auto found = known->constFind(face);
    if (found != known->constEnd())
        return *found;
    QString family = QFontInfo(QFont(face)).family();
    known->insert(face, family);
    return family;
}

// Qt's own dialogs take the application's font.
void RefreshApplicationFont()
{
    QFont application = QApplication::font();
    AddGlyphFallbacks(application);
    QApplication::setFont(application);
}

// Widgets keep the font they were given: every window of ours gets its own
// again with the new glyph fonts.
void RefreshWindowFonts()
{
    for (QWidget* widget : QApplication::allWidgets())
    {
        WindowState* state = FindWindowState(WindowOfWidget(widget));
        if (state && state->peer == widget && state->font)
            widget->setFont(FontFromHandle(state->font));
    }
}
} // namespace

void AddGlyphFallbacks(QFont& font)
{
    if (!QCoreApplication::instance())
        return;
    font.setFamilies(QStringList{InstalledFamily(font.family())} + Fallbacks());
    font.setStyleStrategy(g_strategy);
}

void SetUiLocale(const char* languageTag)
{
    EnsureUiApplication();
    QString tag = QString::fromLatin1(languageTag ? languageTag : "");
    QStringList families;
    QFont::StyleStrategy strategy = QFont::PreferDefault;
    for (const GlyphFonts& fonts : kGlyphFonts)
        if (tag.startsWith(QLatin1String(fonts.languagePrefix)))
        {
            families << QString::fromLatin1(fonts.family);
            strategy = fonts.strategy;
        }
    families << QString::fromLatin1(kChineseFamily);
    LoadQtTranslations(tag);
    // Windows made with the same glyph fonts (the Chinese fall-back alone, as
    // at start-up) keep them: only a change walks every window.
    const bool changed = families != Fallbacks() || strategy != g_strategy;
    Fallbacks() = families;
    g_strategy = strategy;
    RefreshApplicationFont();
    if (changed)
        RefreshWindowFonts();
}

QString FamilyOfFirstGlyph(const QFont& font, const QString& text)
{
    if (text.isEmpty())
        return QString();
    QTextLayout layout(text.left(text.at(0).isHighSurrogate() ? 2 : 1), font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    return runs.isEmpty() ? QString() : runs.first().rawFont().familyName();
}

CString FontFamilyOfGlyph(HFONT font, const CString& text)
{
    EnsureUiApplication();
    return CString(
        FamilyOfFirstGlyph(FontFromHandle(font), QString::fromUtf8(text.GetString())).toUtf8().toStdString());
}
