// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The game in the player's language: which one it picks, what it does with names it does not
// know or files it cannot read, and a short game played in German.
#include "languages.h"
#include "support.h"

#include "runtime/language.h"
#include "screens/combatform.h"
#include "screens/crypt.h"
#include "screens/savedgame.h"
#include "screens/title.h"
#include "screens/town.h"
#include "screens/where.h"
#include "state/rnd.h"
#include "state/savefile.h"
#include "state/thispublic.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

using namespace ThisPublic;

namespace {

// The text Qt's message box gives its OK button, in the language Qt now speaks.
QString qtsOwnOk()
{
    // With no translator installed, translate returns the source text, so this reads "OK"; once
    // Qt's own translation for a language is loaded, it returns that language's word.
    return QCoreApplication::translate("QPlatformTheme", "OK");
}

} // namespace

// Each slot is a separate test; the probe tests start other processes, and the others switch the
// running game's language in this one.
class TestLanguage : public GameTest
{
    Q_OBJECT

private slots:
    // One built in for each translations/morvath_<code>.ts.
    void theGameHasEveryTranslationOfTheList()
    {
        // Two empty lists would compare equal, so an empty list is rejected first.
        QVERIFY(!listedTranslations().isEmpty());
        // QStringList comparison also checks order, so both lists must name the same languages in
        // the same sequence.
        QCOMPARE(runtime::translatedLanguages(), listedTranslations());
    }

    // clang-format off
    void theFirstLanguageTheGameSpeaksIsChosen_data()
    {
        QTest::addColumn<QStringList>("players");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("German") << QStringList{"de-DE"} << "de";
        QTest::newRow("French of Canada") << QStringList{"fr-CA"} << "fr";
        QTest::newRow("Spanish, as a locale name") << QStringList{"es_MX.UTF-8"} << "es";
        // The player's languages are tried in order, and English counts as spoken without a
        // translation file, so "en-GB" wins over the later "de-DE".
        QTest::newRow("English before German") << QStringList{"en-GB", "de-DE"} << "en";
        QTest::newRow("an untranslated one, then French") << QStringList{"xx-XX", "fr-FR"} << "fr";
        QTest::newRow("only an untranslated one") << QStringList{"xx-XX"} << "en";
        QTest::newRow("none") << QStringList{} << "en";
        QTest::newRow("the C locale") << QStringList{"C"} << "en";
        // Neither garbage nor an empty name may be taken as a language; with nothing usable the
        // choice falls back to "en".
        QTest::newRow("malformed") << QStringList{"!!@@..__", ""} << "en";
    }
    // clang-format on

    void theFirstLanguageTheGameSpeaksIsChosen()
    {
        QFETCH(QStringList, players);
        QFETCH(QString, chosen);
        QCOMPARE(runtime::chooseLanguage(players), chosen);
    }

    // clang-format off
    void theDesktopsLanguageComesFromTheEnvironment_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("storeButton");
        QTest::newRow("LANG") << QStringList{"LANG=de_DE.UTF-8"} << "de" << "&Händler";
        QTest::newRow("LANGUAGE before LANG") << QStringList{"LANGUAGE=fr:de", "LANG=de_DE.UTF-8"} << "fr" << "&Boutique";
        QTest::newRow("LC_ALL before LANG") << QStringList{"LC_ALL=es_ES.UTF-8", "LANG=de_DE.UTF-8"} << "es" << "&Tienda";
        QTest::newRow("LC_MESSAGES before LANG") << QStringList{"LC_MESSAGES=fr_FR.UTF-8", "LANG=de_DE.UTF-8"} << "fr" << "&Boutique";
        QTest::newRow("a language without translation") << QStringList{"LANG=xx_XX.UTF-8"} << "en" << "&Store";
        QTest::newRow("a malformed LANG") << QStringList{"LANG=@@de!!_.."} << "en" << "&Store";
        QTest::newRow("the C locale") << QStringList{"LANG=C"} << "en" << "&Store";
        QTest::newRow("nothing set") << QStringList{} << "en" << "&Store";
    }
    // clang-format on

    void theDesktopsLanguageComesFromTheEnvironment()
    {
        QFETCH(QStringList, environment);
        QFETCH(QString, language);
        QFETCH(QString, storeButton);
        // The host's locale variables are removed first, so each row sees only the settings it
        // lists.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            env.remove(name);
        for (const QString &setting : environment)
            env.insert(setting.section('=', 0, 0), setting.section('=', 1));
        QProcess probe;
        probe.setProcessEnvironment(env);
        // The probe is a separate program: it reads these variables at its own start, and it
        // prints the chosen language on its first line and the Store button's caption on its
        // second.
        probe.start(MORVATH_LANGUAGE_PROBE, QStringList{});
        // Fails the test if the probe has not finished within 30 seconds.
        QVERIFY(probe.waitForFinished(30000));
        QCOMPARE(probe.exitCode(), 0);
        const QStringList said = QString::fromUtf8(probe.readAllStandardOutput()).split('\n');
        // value() gives an empty string past the end, so short output fails the comparison instead
        // of reading out of range.
        QCOMPARE(said.value(0), language);
        QCOMPARE(said.value(1), storeButton);
    }

    // The data folder is looked for before the application exists. The system's reason why it
    // cannot be used must come in the player's language all the same, as it does once the game
    // runs, and in the game's typography.
    void aSystemReasonAtTheStartIsInThePlayersLanguage_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *language : {"de", "es", "fr"})
            QTest::newRow(language) << language;
    }

    void aSystemReasonAtTheStartIsInThePlayersLanguage()
    {
        QFETCH(QString, language);
        const passwd *nobody = ::getpwnam("nobody");
        // Dropping to the nobody account needs root; getpwnam gives null where that account does
        // not exist.
        if (::geteuid() != 0 || !nobody)
            QSKIP("needs root, to start the game as nobody: every folder it may save in must fail");
        QTemporaryDir scratch;
        // Other users must be able to pass through the scratch folder to reach the copied probe.
        QFile::setPermissions(scratch.path(), QFile::permissions(scratch.path()) | QFile::ExeOther);
        const QString loop = scratch.filePath("loop"); // a link to itself
        // A link named "loop" that points at itself: any path through it fails with "Too many
        // levels of symbolic links".
        QVERIFY(QFile::link(loop, loop));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"LC_ALL", "LC_MESSAGES"})
            env.remove(name);
        env.insert("LANGUAGE", language);
        // LC_ALL and LC_MESSAGES are gone, so LANGUAGE alone names the language, while LANG gives
        // a UTF-8 C locale.
        env.insert("LANG", "C.UTF-8");
        // Every folder the game may save in goes through the self-link, so each one fails.
        env.insert("XDG_DATA_HOME", loop);
        env.insert("HOME", loop);
        env.insert("XDG_CONFIG_HOME", loop);
        // Where nobody may reach it: the build's own may be under root's home.
        const QString game = scratch.filePath("probe");
        QVERIFY(QFile::copy(MORVATH_LANGUAGE_PROBE, game));
        // nobody needs read and execute rights on its own copy.
        QVERIFY(QFile::setPermissions(game, QFile::permissions(game) | QFile::ExeOther | QFile::ReadOther));
        QProcess probe;
        probe.setProcessEnvironment(env);
        // Runs in the child before the probe starts. Supplementary groups and the group must be
        // dropped before the user: after setuid to nobody the process may no longer change them.
        // Exit code 99 marks a failed drop, which the exit code check below catches.
        probe.setChildProcessModifier([uid = nobody->pw_uid, gid = nobody->pw_gid] {
            if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
                ::_exit(99);
        });
        // "--data-folder" makes the probe report the data folder's problem from the start; its
        // last output line is the reason as the running game words it.
        probe.start(game, {"--data-folder"});
        QVERIFY(probe.waitForFinished(30000));
        QCOMPARE(probe.exitCode(), 0);
        QStringList said = QString::fromUtf8(probe.readAllStandardOutput()).trimmed().split('\n');
        const QString runningGamesReason = said.takeLast();
        // A reason still in English means the system has no translation of its own in this
        // language, so nothing can be compared.
        if (runningGamesReason == "Too many levels of symbolic links")
            QSKIP("the system has no words of its own in this language (Debian: libc-l10n)");
        const QString message = said.join('\n');
        QVERIFY2(message.contains(loop), qPrintable(message));
        // The message printed before the application exists must name the failing path and end
        // with the same reason the running game gives, followed by a period.
        QVERIFY2(message.endsWith(runningGamesReason + "."), qPrintable(message));
    }

    // The system's reasons take the apostrophe of the game's texts ("Erreur d’entrée/sortie").
    void aSystemReasonTakesTheGamesApostrophe()
    {
        runtime::useLanguage("fr");
        using Kind = savefile::FileProblem::Kind;
        // The reason is given with a plain apostrophe; the expected message has the typographic
        // one (U+2019) in its place.
        savefile::useDataFolder({{}, {Kind::Other, "/jeu", "Erreur d'entrée/sortie"}});
        ExplainWhenSavingCannotWork();
        // The folder is restored before any check, because a failing QCOMPARE returns from the
        // slot and would leave the broken data folder for the next test.
        savefile::useCurrentFolder();
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].endsWith(u"/jeu est inutilisable. Erreur d\u2019entrée/sortie."), qPrintable(messages[0]));
    }

    // Qt's translation has texts of its own for the command line's errors; the game's win.
    void theGamesOwnTextsWinOverQts()
    {
        if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_fr.qm"))
            QSKIP("Qt's own translations are not installed (qt6-translations-l10n)");
        QCOMPARE(runtime::useLanguage("fr"), QStringLiteral("fr"));
        // The expected text, with no-break spaces inside the guillemets, is the game's own wording
        // for this Qt source text.
        QCOMPARE(QCoreApplication::translate("QCommandLineParser", "Unknown option '%1'."),
                 QString::fromUtf16(u"Option inconnue «\u00a0%1\u00a0»."));
        // Texts the game does not translate still come from Qt's French file, so both translations
        // are loaded.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annuler")); // Qt's own
    }

    void englishIsTheGamesOwnWithNoTranslationLoaded()
    {
        // useLanguage returns the language it actually set up.
        QCOMPARE(runtime::useLanguage("de"), QStringLiteral("de"));
        QCOMPARE(runtime::useLanguage("en"), QStringLiteral("en"));
        // An unknown code falls back to "en", and the checks below show that the German loaded
        // just before is fully removed, the game's texts and Qt's alike.
        QCOMPARE(runtime::useLanguage("xx"), QStringLiteral("en"));
        Form<Town>().Show();
        QCOMPARE(Form<Town>()->StoreButton->text(), QStringLiteral("&Store"));
        QCOMPARE(Form<Town>()->windowTitle(), QStringLiteral("Town"));
        QCOMPARE(qtsOwnOk(), QStringLiteral("OK"));
    }

    // Qt's own texts come from the system's files, which may be missing or damaged.
    void qtsOwnTextsFollowWhereTheSystemHasThem()
    {
        const QString system = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        if (!QFile::exists(system + "/qtbase_es.qm"))
            QSKIP("Qt's own translations are not installed (qt6-translations-l10n)");
        QCOMPARE(runtime::useLanguage("es"), QStringLiteral("es"));
        QCOMPARE(qtsOwnOk(), QStringLiteral("Aceptar"));
    }

    void aMissingOrDamagedQtTranslationLeavesQtInEnglish_data()
    {
        // Row values: -1 writes no file, 0 an empty one, 20 and 50000 keep that many leading
        // bytes.
        QTest::addColumn<int>("keptBytes"); // of the system's file; -1: no file at all
        QTest::newRow("missing") << -1;
        QTest::newRow("empty") << 0;
        QTest::newRow("cut after the header") << 20;
        QTest::newRow("cut in half") << 50000;
    }

    void aMissingOrDamagedQtTranslationLeavesQtInEnglish()
    {
        QFETCH(int, keptBytes);
        QTemporaryDir folder;
        if (keptBytes >= 0) {
            QFile whole(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_es.qm");
            // If the system's file cannot be read, bytes of 'x' are cut instead, which are not a
            // translation file at any length.
            QByteArray bytes = whole.open(QIODevice::ReadOnly) ? whole.readAll() : QByteArray(100000, 'x');
            QFile cut(folder.filePath("qtbase_es.qm"));
            QVERIFY(cut.open(QIODevice::WriteOnly));
            cut.write(bytes.left(keptBytes));
        }
        // The folder given is where Qt's own translation is looked for; the game still reports
        // "es" although that file is missing or damaged.
        QCOMPARE(runtime::useLanguage("es", folder.path()), QStringLiteral("es"));
        // Qt's texts stay English rather than partly translated or broken.
        QCOMPARE(qtsOwnOk(), QStringLiteral("OK"));
        Form<Town>().Show();
        QCOMPARE(Form<Town>()->StoreButton->text(), QStringLiteral("&Tienda")); // the game's own still loads
    }

    // Title, Town, the chooser, the Crypt, a fight to the kill and back to the Town.
    void aShortGameInGerman()
    {
        // The language is set before the first screen is shown, so every screen is built in
        // German.
        runtime::useLanguage("de");
        Form<TitleScreen>().Show();
        QCOMPARE(Form<TitleScreen>()->NewButton->text(), QStringLiteral("Neues Spiel"));
        click(Form<TitleScreen>()->NewButton);

        QCOMPARE(Form<Town>()->windowTitle(), QStringLiteral("Stadt"));
        QCOMPARE(statLines(Form<Town>().get()), QStringList({"Stufe: 1", "Leben: 10/10", "Gold: 100"}));
        QCOMPARE(Form<Town>()->InnButton->text(), QStringLiteral("&Gasthaus"));
        click(Form<Town>()->LeaveButton);

        QCOMPARE(Form<Where>()->windowTitle(), QStringLiteral("Wohin gehst du?"));
        QCOMPARE(Form<Where>()->CryptOption->text(), QStringLiteral("Gruft"));
        click(Form<Where>()->CryptOption);
        click(Form<Where>()->GoButton);

        QCOMPARE(Form<Crypt>()->windowTitle(), QStringLiteral("Gruft"));
        QCOMPARE(Form<Crypt>()->OpenButton->text(), QStringLiteral("Sarg ö&ffnen"));
        QStringList roundOne;
        // Set up before the search click that opens the fight; the callback plays the fight while
        // that modal screen is showing.
        duringModal("CombatForm", [&](runtime::Screen &) {
            QCOMPARE(Form<CombatForm>()->windowTitle(), QStringLiteral("Begegnung"));
            QCOMPARE(Form<CombatForm>()->MonLabel->text(), QStringLiteral("Kreatur: Skelett"));
            // Draws are queued inside the fight, so they are used by the attacks and not by the
            // search.
            state::injectDraws({0.0f, 0.0f}); // both miss
            click(Form<CombatForm>()->AttackButton);
            // Round one's lines are kept now, because round two's attack replaces them.
            roundOne << Form<CombatForm>()->CharHit->text() << Form<CombatForm>()->MonHit->text();
            state::injectDraws({0.99f, 0.99f}); // a hit of 4 against 1 health
            click(Form<CombatForm>()->AttackButton);
        });
        // The search takes these three draws: one meeting a Skeleton of health 1, which the
        // fight's second attack kills.
        state::injectDraws({0.75f, 0.0f, 0.5f}); // a search that meets a Skeleton of health 1
        click(Form<Crypt>()->SearchButton);
        // The fight screen must be closed after the kill.
        QCOMPARE(modalsLeft(), 0);
        QCOMPARE(roundOne, QStringList({"Du triffst nicht.", "Du weichst aus."}));
        QCOMPARE(messages, QStringList{"Du hast das Skelett getötet."});

        click(Form<Crypt>()->LeaveButton);
        click(Form<Where>()->TownOption);
        click(Form<Where>()->GoButton);
        QVERIFY(Form<Town>().Visible());
        // The Town's gold label must use the same number text as the Gold stat.
        QCOMPARE(Form<Town>()->GoldLabel->text(), QStringLiteral("Gold: ") + (Gold.toText()));
        // More than the 100 a new game starts with, as the first Town screen showed.
        QVERIFY(Gold > 100);
    }
};

// Creates the application and runs each private slot as a test, with each _data slot's rows.
QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
