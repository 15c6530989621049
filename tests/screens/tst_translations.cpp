// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// What translations_complete cannot see: a text on a screen that never went through the
// translations, a monster of the bestiary without its names, a find in the Crypt that says more
// than the English, a spoken line that reads an abbreviation, an access key that a player's
// keyboard has no key for, and a title wider than its title bar.
#include "support.h"

#include "runtime/forms.h"
#include "runtime/help.h"
#include "runtime/language.h"
#include "screens/crypt.h"
#include "state/rnd.h"
#include "state/thispublic.h"

#include <QAccessible>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {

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

// Every text a translation file holds, as the game speaks it in the language ("en": its
// sources), as one pattern: a text, or several joined by spaces (a spoken report), where each
// %1 or %n stands for whatever the game puts there and an access key's "&" may be left out.
QRegularExpression textsOf(const QString &language)
{
    const bool english = language == u"en";
    QFile ts(QStringLiteral(MORVATH_TRANSLATIONS_DIR "/morvath_") + (english ? QStringLiteral("de") : language)
             + QStringLiteral(".ts"));
    if (!ts.open(QIODevice::ReadOnly))
        return QRegularExpression(QStringLiteral("(?!)"));
    QStringList texts;
    QXmlStreamReader xml(&ts);
    bool counted = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringView element = xml.name();
        if (element == u"message")
            counted = xml.attributes().value(QLatin1String("numerus")) == u"yes";
        const bool wanted
            = english ? element == u"source" : element == u"numerusform" || (element == u"translation" && !counted);
        const bool finished = !xml.attributes().hasAttribute(QLatin1String("type"));
        if (!wanted)
            continue;
        const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        if (!text.isEmpty() && finished)
            texts << QRegularExpression::escape(text)
                         .replace(QRegularExpression(QStringLiteral("\\\\%(?:\\d|n)")), QStringLiteral(".*"))
                         .replace(QStringLiteral("\\&"), QStringLiteral("&?")); // said without its access key
    }
    const QString one = QStringLiteral("(?:") + texts.join(u'|') + QLatin1Char(')');
    return QRegularExpression(QStringLiteral("\\A") + one + QStringLiteral("(?: ") + one + QStringLiteral(")*\\z"),
                              QRegularExpression::DotMatchesEverythingOption);
}

// Every text a player reads or hears on the screen shown, by where it stands: its title, its
// controls' captions and accessible names, its menus and what its stats key says.
QMap<QString, QString> textsOn(runtime::Screen &shown)
{
    QMap<QString, QString> texts;
    texts[QStringLiteral("title")] = shown.windowTitle();
    texts[QStringLiteral("stats key")] = shown.statsReport();
    for (QWidget *control : shown.findChildren<QWidget *>()) {
        const QString name = control->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
            continue;
        if (auto *label = qobject_cast<QLabel *>(control))
            texts[name] = label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(control))
            texts[name] = button->text();
        else if (auto *frame = qobject_cast<QGroupBox *>(control))
            texts[name] = frame->title();
        if (QAccessibleInterface *node = QAccessible::queryAccessibleInterface(control)) {
            texts[name + QStringLiteral(" (said)")] = node->text(QAccessible::Name);
            texts[name + QStringLiteral(" (described)")] = node->text(QAccessible::Description);
        }
        texts[name + QStringLiteral(" (tip)")] = control->toolTip();
    }
    if (QMenuBar *bar = shown.menuBar())
        for (QAction *title : bar->actions()) {
            texts[title->menu()->objectName()] = title->text();
            for (QAction *item : title->menu()->actions())
                texts[item->objectName()] = item->text();
        }
    return texts;
}

// A spoken line that reads a printed form aloud: a range or a ratio of numbers ("1-4",
// "10/7"), a word cut at a slash ("Gp/night"), or a short word in capitals ("AC").
const QRegularExpression PrintedForms(QStringLiteral("\\d\\s*[-\u2013/]\\s*\\d|\\w/\\w|\\b\\p{Lu}{2,3}\\b"));

// The draw that makes Int(Rnd * n) + 1 come out as k.
float rolling(int k, int n)
{
    return (float(k) - 0.5f) / float(n);
}

// The type of a title bar under xfwm4's, openbox's and mutter's default themes: DejaVu Sans
// Bold at 10 to 11 points, the larger taken.
QFont titleBarFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPointSize(11);
    return font;
}

// What a title bar gives to its icon, its buttons and its margins under openbox's and xfwm4's
// default themes: "Fin del juego" shows whole over the 212-pixel Game Over screen, "Fin de la
// partida" does not.
constexpr int TitleBarChrome = 85;

// The letter after a lone "&"; none when the caption has no access key.
QChar accessKey(const QString &caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&')
            continue;
        if (caption[i + 1] != '&')
            return caption[i + 1];
        ++i;
    }
    return {};
}

// A US keyboard has only the unaccented letters and the digits; the German, French and
// Spanish ones have them too, each with its own accented letters besides.
bool everyKeyboardTypes(QChar key)
{
    const char16_t c = key.toLower().unicode();
    return (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
}

// Every caption that can carry an access key on the screen shown, by the control's name:
// buttons, check boxes, options, the menu bar's titles and their items.
QMap<QString, QString> captionsOn(runtime::Screen &shown)
{
    QMap<QString, QString> captions;
    for (QAbstractButton *button : shown.findChildren<QAbstractButton *>())
        if (!button->objectName().isEmpty() && !button->objectName().startsWith("qt_"))
            captions[button->objectName()] = button->text();
    if (QMenuBar *bar = shown.menuBar())
        for (QAction *title : bar->actions()) {
            captions[title->menu()->objectName()] = title->text();
            for (QAction *item : title->menu()->actions())
                captions[item->objectName()] = item->text();
        }
    return captions;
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
        const QMap<QPair<QString, QString>, QString> names = monsterNamesIn(language);
        QStringList missing;
        for (const ThisPublic::MonsterStats &monster : ThisPublic::Bestiary)
            for (const char *place : {"alone", "the one killed, with its article", "the killer, with its article"})
                if (names.value({QString::fromLatin1(monster.name), QString::fromLatin1(place)}).isEmpty())
                    missing << QString::fromLatin1(monster.name) + " (" + place + ")";
        QVERIFY2(missing.isEmpty(), qPrintable("untranslated: " + missing.join(", ")));
    }

    // The Crypt's find says the number and nothing more in every language, as the English
    // does: the coins are looked at, not picked up, and naming them as gold the Gold line never
    // shows would read as a fault of the translation.
    // clang-format off
    void theCryptsFindSaysOnlyTheNumber_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("coins");
        QTest::addColumn<QString>("shown");
        QTest::newRow("English, one") << "en" << 1 << "You found 1.";
        QTest::newRow("English, 17") << "en" << 17 << "You found 17.";
        QTest::newRow("German, one") << "de" << 1 << "Du hast 1 gefunden.";
        QTest::newRow("German, 17") << "de" << 17 << "Du hast 17 gefunden.";
        QTest::newRow("French, one") << "fr" << 1 << "Vous avez trouvé 1.";
        QTest::newRow("French, 17") << "fr" << 17 << "Vous avez trouvé 17.";
        QTest::newRow("Spanish, one") << "es" << 1 << "Has encontrado 1.";
        QTest::newRow("Spanish, 30") << "es" << 30 << "Has encontrado 30.";
    }
    // clang-format on

    void theCryptsFindSaysOnlyTheNumber()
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

    void everyTextOnTheScreensIsInTheTranslations_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("language");
        for (const QString &language : QStringList{QStringLiteral("en")} + runtime::translatedLanguages())
            for (const QString &screen : allScreenNames())
                QTest::newRow(qPrintable(screen + "/" + language)) << screen << language;
    }

    // A text that is not in the translation files was never translated: English in every
    // language, or made up outside the texts translators see. Numbers and the game's name stand
    // alone.
    void everyTextOnTheScreensIsInTheTranslations()
    {
        QFETCH(QString, screen);
        QFETCH(QString, language);
        QCOMPARE(runtime::useLanguage(language), language);
        const QRegularExpression translated = textsOf(language);
        QVERIFY(translated.isValid());
        const QMap<QString, QString> texts = textsOn(showScreen(screen));
        QStringList strays;
        for (auto text = texts.cbegin(); text != texts.cend(); ++text) {
            const bool wordless = !text.value().contains(QRegularExpression(QStringLiteral("\\p{L}")));
            const bool theGamesName = text.value() == u"Morvath"; // the same in every language
            if (!wordless && !theGamesName && !translated.match(text.value()).hasMatch())
                strays << text.key() + " '" + text.value() + "'";
        }
        QVERIFY2(strays.isEmpty(), qPrintable("not in the translations: " + strays.join("; ")));
        if (language != u"en")
            QVERIFY2(translated.match(runtime::helpText()).hasMatch(),
                     qPrintable("the F1 help is not in the translations: " + runtime::helpText()));
    }

    void spokenLinesSayWordsNotPrintedForms_data() { everyTextOnTheScreensIsInTheTranslations_data(); }

    // What a screen reader says of the labels and the stats key, which the screen prints as
    // "Damage: 1-4" or "AC: 10", is said in words in every language.
    void spokenLinesSayWordsNotPrintedForms()
    {
        QFETCH(QString, screen);
        QFETCH(QString, language);
        QCOMPARE(runtime::useLanguage(language), language);
        const QMap<QString, QString> texts = textsOn(showScreen(screen));
        QStringList printed;
        for (auto text = texts.cbegin(); text != texts.cend(); ++text) {
            const bool spoken
                = text.key() == u"stats key" || (text.key().endsWith(u" (said)") && text.key().contains(u"Label"));
            if (spoken && text.value().contains(PrintedForms))
                printed << text.key() + " '" + text.value() + "'";
        }
        QVERIFY2(printed.isEmpty(), qPrintable("said as printed: " + printed.join("; ")));
    }

    void accessKeysAreOnKeysEveryKeyboardHas_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("language");
        for (const QString &language : runtime::translatedLanguages())
            for (const QString &screen : allScreenNames())
                QTest::newRow(qPrintable(screen + "/" + language)) << screen << language;
    }

    // Each control with an access key in English keeps one in the translation, on a letter of
    // its caption that a US, German, French and Spanish keyboard can all type.
    void accessKeysAreOnKeysEveryKeyboardHas()
    {
        QFETCH(QString, screen);
        QFETCH(QString, language);
        const QMap<QString, QString> english = captionsOn(showScreen(screen));
        runtime::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(runtime::useLanguage(language), language);
        const QMap<QString, QString> translated = captionsOn(showScreen(screen));
        QStringList problems;
        for (auto control = translated.cbegin(); control != translated.cend(); ++control) {
            const QChar key = accessKey(control.value());
            if (key.isNull() && !accessKey(english.value(control.key())).isNull())
                problems << control.key() + " '" + control.value() + "' has lost its access key";
            else if (!key.isNull() && !everyKeyboardTypes(key))
                problems << control.key() + " '" + control.value() + "' has its key on " + key;
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));
    }

    void everyTitleFitsItsTitleBar_data() { accessKeysAreOnKeysEveryKeyboardHas_data(); }

    // A translated title shows whole in the title bar at the screen's designed width: it takes
    // no more than the English, which is known to fit, or than the bar holds beside its buttons.
    void everyTitleFitsItsTitleBar()
    {
        QFETCH(QString, screen);
        QFETCH(QString, language);
        const QFont font = titleBarFont();
        if (QFontInfo(font).family() != font.family())
            QSKIP("DejaVu Sans, the title bars' type, is not installed");
        const QFontMetrics metrics(font);
        const runtime::Screen &english = showScreen(screen);
        const int room = english.findChild<QWidget *>(QStringLiteral("client"))->width() - TitleBarChrome;
        const int budget = qMax(metrics.horizontalAdvance(english.windowTitle()), room);
        runtime::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(runtime::useLanguage(language), language);
        const QString title = showScreen(screen).windowTitle();
        QVERIFY2(metrics.horizontalAdvance(title) <= budget,
                 qPrintable(QStringLiteral("'%1' takes %2 px, the title bar holds %3")
                                .arg(title)
                                .arg(metrics.horizontalAdvance(title))
                                .arg(budget)));
    }
};

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
