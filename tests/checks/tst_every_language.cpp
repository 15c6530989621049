// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Every language of translations/ is everywhere a player meets the game outside it: its man
// page, its player's guide, its store screenshots with their captions, the stores' list of
// languages, and the descriptions in English that name the languages. Files only: no screen is
// shown.
#include "languages.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMap>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

namespace {

const QString Source = QStringLiteral(MORVATH_SOURCE_DIR);
const QString BuiltData = QStringLiteral(MORVATH_BUILT_DATA_DIR);
const QString Homepage = QStringLiteral("@MORVATH_HOMEPAGE@/");

QString contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// What gives a man page its shape: how many sections and tagged paragraphs (one for each
// option, variable and file) it has.
QString shapeOf(const QString &page)
{
    int sections = 0, paragraphs = 0;
    for (const QString &line : page.split(u'\n')) {
        sections += line.startsWith(QLatin1String(".SH")) ? 1 : 0;
        paragraphs += line.startsWith(QLatin1String(".TP")) ? 1 : 0;
    }
    return QStringLiteral("%1 sections, %2 tagged paragraphs").arg(sections).arg(paragraphs);
}

// What gives the player's guide its shape: its headings, and how many pictures it shows.
QString guideShapeOf(const QString &guide)
{
    int headings = 0;
    for (const QString &line : guide.split(u'\n'))
        headings += line.startsWith(u'#') ? 1 : 0;
    return QStringLiteral("%1 headings, %2 pictures").arg(headings).arg(guide.count(QLatin1String("](screens/")));
}

// The pictures a guide shows, as paths from docs/.
QStringList picturesIn(const QString &guide)
{
    QStringList pictures;
    const QRegularExpression link(QStringLiteral("\\]\\((screens/[^)]+)\\)"));
    for (auto match = link.globalMatch(guide); match.hasNext();)
        pictures << match.next().captured(1);
    return pictures;
}

// One screenshot of the metainfo: its captions and image addresses by language ("en" for
// those without xml:lang).
struct Screenshot {
    QMap<QString, QString> captions;
    QMap<QString, QString> images;
};

QList<Screenshot> screenshotsIn(const QString &metainfo)
{
    QList<Screenshot> shots;
    QXmlStreamReader xml(metainfo);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString language = xml.attributes().value(QLatin1String("xml:lang")).toString();
        const QString key = language.isEmpty() ? QStringLiteral("en") : language;
        if (xml.name() == u"screenshot")
            shots.append(Screenshot());
        else if (xml.name() == u"caption" && !shots.isEmpty())
            shots.last().captions[key] = xml.readElementText();
        else if (xml.name() == u"image" && !shots.isEmpty())
            shots.last().images[key] = xml.readElementText();
    }
    return shots;
}

// The <lang> entries of the stores' list of languages: code and percentage ("" when none).
QMap<QString, QString> storeLanguagesIn(const QString &metainfo)
{
    QMap<QString, QString> languages;
    QXmlStreamReader xml(metainfo);
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"lang") {
            const QString percentage = xml.attributes().value(QLatin1String("percentage")).toString();
            languages[xml.readElementText()] = percentage;
        }
    return languages;
}

// The English description of the metainfo, paragraphs and features, as one text.
QString englishDescriptionIn(const QString &metainfo)
{
    QStringList texts;
    QXmlStreamReader xml(metainfo);
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && (xml.name() == u"p" || xml.name() == u"li")
            && !xml.attributes().hasAttribute(QLatin1String("xml:lang")))
            texts << xml.readElementText().simplified();
    return texts.join(u' ');
}

void addLanguageColumn(const QStringList &languages)
{
    QTest::addColumn<QString>("language");
    for (const QString &language : languages)
        QTest::newRow(qPrintable(language)) << language;
}

} // namespace

class TestEveryLanguage : public QObject
{
    Q_OBJECT

private slots:
    void everyLanguageHasItsWholeManPage_data() { addLanguageColumn(listedTranslations()); }

    // Translated in full: the same sections and tagged paragraphs as the English page.
    void everyLanguageHasItsWholeManPage()
    {
        QFETCH(QString, language);
        const QString page = "data/morvath." + language + ".6.in";
        QVERIFY2(QFile::exists(Source + '/' + page), qPrintable(page + " is missing: translate data/morvath.6.in"));
        QCOMPARE(shapeOf(contentsOf(Source + '/' + page)), shapeOf(contentsOf(Source + "/data/morvath.6.in")));
        QVERIFY2(QFile::exists(BuiltData + '/' + language + "/morvath.6"),
                 qPrintable(page + " is not configured: configure the build again"));
    }

    void everyLanguageHasItsPlayersGuide_data() { addLanguageColumn(listedTranslations()); }

    // Translated in full, with the pictures of its own language, and named by the man page in
    // that language where the guide is installed.
    void everyLanguageHasItsPlayersGuide()
    {
        QFETCH(QString, language);
        const QString guide = "docs/playing." + language + ".md";
        QVERIFY2(QFile::exists(Source + '/' + guide), qPrintable(guide + " is missing: translate docs/playing.md"));
        const QString text = contentsOf(Source + '/' + guide);
        QCOMPARE(guideShapeOf(text), guideShapeOf(contentsOf(Source + "/docs/playing.md")));
        for (const QString &picture : picturesIn(text)) {
            QVERIFY2(picture.startsWith("screens/" + language + '/'), qPrintable(guide + " shows " + picture));
            QVERIFY2(QFile::exists(Source + "/docs/" + picture), qPrintable(guide + " shows a missing " + picture));
        }
        QVERIFY2(contentsOf(Source + "/data/morvath." + language + ".6.in").contains("/README." + language + ".md"),
                 qPrintable("the man page in '" + language + "' does not name README." + language + ".md"));
    }

    void everyScreenIsPicturedInEveryLanguage_data() { addLanguageColumn(listedTranslations()); }

    // scripts/render-screens draws every screen in every language, into docs/screens/<code>.
    void everyScreenIsPicturedInEveryLanguage()
    {
        QFETCH(QString, language);
        const QStringList pngs{QStringLiteral("*.png")};
        const QStringList english = QDir(Source + "/docs/screens").entryList(pngs, QDir::Files, QDir::Name);
        QVERIFY(!english.isEmpty());
        const QString folder = "docs/screens/" + language;
        const QStringList pictured = QDir(Source + '/' + folder).entryList(pngs, QDir::Files, QDir::Name);
        QStringList missing;
        for (const QString &picture : english)
            if (!pictured.contains(picture))
                missing << folder + '/' + picture;
        QVERIFY2(missing.isEmpty(), qPrintable("missing, made by scripts/render-screens: " + missing.join(", ")));
    }

    void everyStoreScreenshotIsInEveryLanguage_data() { addLanguageColumn(QStringList{"en"} + listedTranslations()); }

    // Each screenshot the metainfo lists has its caption and its image in the language, and
    // the image is rendered into docs/screens/window/<language>/.
    void everyStoreScreenshotIsInEveryLanguage()
    {
        QFETCH(QString, language);
        const QList<Screenshot> shots = screenshotsIn(contentsOf(Source + "/data/org.morvath.Morvath.metainfo.xml.in"));
        QVERIFY2(!shots.isEmpty(), "the metainfo lists no screenshots");
        const QString folder = "docs/screens/window/" + language + '/';
        QStringList missing;
        for (qsizetype i = 0; i < shots.size(); ++i) {
            const QString which = QStringLiteral("screenshot %1").arg(i + 1);
            if (!shots[i].captions.contains(language))
                missing << which + " has no caption";
            const QString image = shots[i].images.value(language).remove(Homepage);
            if (image.isEmpty())
                missing << which + " has no image";
            else if (!image.startsWith(folder))
                missing << which + " shows " + image + ", not one in " + folder;
            else if (!QFile::exists(Source + '/' + image))
                missing << image + " is not rendered (scripts/render-store-screens)";
        }
        QVERIFY2(missing.isEmpty(), qPrintable("in the metainfo, in '" + language + "': " + missing.join("; ")));
    }

    // The stores' list names English and every translation, each with how much of it is done.
    void theStoresListEveryLanguage()
    {
        const QMap<QString, QString> listed
            = storeLanguagesIn(contentsOf(BuiltData + "/org.morvath.Morvath.metainfo.xml"));
        QStringList expected = QStringList{"en"} + listedTranslations();
        expected.sort();
        QCOMPARE(listed.keys(), expected);
        for (const QString &language : listedTranslations())
            QVERIFY2(QRegularExpression("\\A(100|[1-9]?[0-9])\\z").match(listed[language]).hasMatch(),
                     qPrintable(language + " has the percentage '" + listed[language] + "'"));
    }

    void theEnglishDescriptionsNameEveryLanguage_data() { addLanguageColumn(listedTranslations()); }

    // Where the game says in English which languages it speaks, written by hand.
    void theEnglishDescriptionsNameEveryLanguage()
    {
        QFETCH(QString, language);
        const QString name = QLocale::languageToString(QLocale(language).language());
        const QMap<QString, QString> descriptions{
            {"README.md", contentsOf(Source + "/README.md")},
            {"debian/control", contentsOf(Source + "/debian/control").simplified()},
            {"the metainfo's English description",
             englishDescriptionIn(contentsOf(Source + "/data/org.morvath.Morvath.metainfo.xml.in"))},
        };
        QStringList silent;
        for (auto description = descriptions.cbegin(); description != descriptions.cend(); ++description)
            if (!description.value().contains(name))
                silent << description.key() + " does not name " + name;
        QVERIFY2(silent.isEmpty(), qPrintable(silent.join("; ")));
    }
};

QTEST_GUILESS_MAIN(TestEveryLanguage)
#include "tst_every_language.moc"
