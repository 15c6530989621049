// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// What translations_complete cannot see: a monster the translation tools were never told
// of, and a count without its plural forms.
#include "support.h"

#include "runtime/forms.h"
#include "runtime/language.h"
#include "screens/crypt.h"
#include "state/rnd.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {

// Every monster the game can set, by its English name, read from where the game sets them:
// a monster added there is checked here without anyone remembering to list it.
QStringList monstersOfTheGame()
{
    QFile source(QStringLiteral(MORVATH_MONSTERS_SOURCE));
    if (!source.open(QIODevice::ReadOnly))
        return {};
    QStringList names;
    const QRegularExpression setter(QStringLiteral(R"(setMonster\("([^"]+)\")"));
    for (const QRegularExpressionMatch &match : setter.globalMatch(QString::fromUtf8(source.readAll())))
        names << match.captured(1);
    return names;
}

// The names a translation gives the monsters, by English name and place, as its translator
// finished them. Read from the .ts file: the built translation falls back from a missing
// place to the name alone, which would hide the gap.
QMap<QPair<QString, QString>, QString> monsterNamesIn(const QString &language)
{
    QFile ts(QStringLiteral(MORVATH_TRANSLATIONS_DIR "/morvath_") + language + QStringLiteral(".ts"));
    if (!ts.open(QIODevice::ReadOnly))
        return {};
    QMap<QPair<QString, QString>, QString> names;
    QXmlStreamReader xml(&ts);
    QString context, source, comment;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringView element = xml.name();
        if (element == u"name") {
            context = xml.readElementText();
        } else if (element == u"message") {
            comment.clear();
        } else if (element == u"source") {
            source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (element == u"comment") {
            comment = xml.readElementText();
        } else if (element == u"translation") {
            const bool finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (context == u"Monster" && finished)
                names[{source, comment}] = text;
        }
    }
    return names;
}

// The draw that makes Int(Rnd * n) + 1 come out as k.
float rolling(int k, int n)
{
    return (float(k) - 0.5f) / float(n);
}

} // namespace

class TestTranslations : public GameTest
{
    Q_OBJECT

private slots:
    void everyMonsterHasItsThreeNamesInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : runtime::translatedLanguages())
            QTest::newRow(qPrintable(language)) << language;
    }

    void everyMonsterHasItsThreeNamesInEveryLanguage()
    {
        QFETCH(QString, language);
        const QStringList monsters = monstersOfTheGame();
        QVERIFY2(monsters.size() >= 10, qPrintable(monsters.join(", ")));
        const QMap<QPair<QString, QString>, QString> names = monsterNamesIn(language);
        QStringList missing;
        for (const QString &monster : monsters)
            for (const char *place : {"alone", "the one killed, with its article", "the killer, with its article"})
                if (names.value({monster, QString::fromLatin1(place)}).isEmpty())
                    missing << monster + " (" + place + ")";
        QVERIFY2(missing.isEmpty(), qPrintable("untranslated: " + missing.join(", ")));
    }

    // English substitutes the count into the text as it always did; the translations choose
    // the form by the count.
    // clang-format off
    void countsTakeTheirPluralForm_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("coins");
        QTest::addColumn<QString>("shown");
        QTest::newRow("English, one") << "en" << 1 << "You found 1.";
        QTest::newRow("English, 17") << "en" << 17 << "You found 17.";
        QTest::newRow("German, one") << "de" << 1 << "Du hast 1 Goldstück gefunden.";
        QTest::newRow("German, 17") << "de" << 17 << "Du hast 17 Goldstücke gefunden.";
        QTest::newRow("French, one") << "fr" << 1 << "Vous avez trouvé 1 pièce d’or.";
        QTest::newRow("French, 17") << "fr" << 17 << "Vous avez trouvé 17 pièces d’or.";
        QTest::newRow("Spanish, one") << "es" << 1 << "Has encontrado 1 moneda de oro.";
        QTest::newRow("Spanish, 30") << "es" << 30 << "Has encontrado 30 monedas de oro.";
    }
    // clang-format on

    void countsTakeTheirPluralForm()
    {
        QFETCH(QString, language);
        QFETCH(int, coins);
        QFETCH(QString, shown);
        QCOMPARE(runtime::useLanguage(language), language);
        Form<Crypt>().Show();
        state::injectDraws({rolling(1, 10), rolling(coins, 30)}); // a search that finds coins
        click(Form<Crypt>()->SearchButton);
        QCOMPARE(messages, QStringList{shown});
    }
};

MORVATH_TEST_MAIN(TestTranslations)
#include "tst_translations.moc"
