// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The folder the game saves in when started from the menu: found by the XDG rules whatever
// the session left unset or unusable, made when missing, and never made where it is refused.
#include "statesupport.h"

#include "state/savefile.h"
#include "state/thispublic.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

using Kind = savefile::FileProblem::Kind;
Q_DECLARE_METATYPE(Kind)

namespace {

// An environment variable as a row gives it: a value, or unset.
constexpr const char *Unset = "<unset>";

void setVariable(const char *name, const QString &value)
{
    if (value == QLatin1String(Unset))
        qunsetenv(name);
    else
        qputenv(name, QFile::encodeName(value));
}

// Every path under the folder, with a mark for files, to see that a refusal made nothing.
QStringList everythingUnder(const QString &folder)
{
    QStringList paths;
    QDir dir(folder);
    for (const QFileInfo &entry : dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        paths << entry.fileName() + (entry.isDir() ? "/" : "");
        if (entry.isDir() && !entry.isSymLink())
            for (const QString &inner : everythingUnder(entry.filePath()))
                paths << entry.fileName() + '/' + inner;
    }
    return paths;
}

} // namespace

class TestDataFolder : public StateTest
{
    Q_OBJECT

private slots:
    void init()
    {
        StateTest::init();
        previousDataHome_ = qgetenv("XDG_DATA_HOME");
        previousHome_ = qgetenv("HOME");
        hadDataHome_ = qEnvironmentVariableIsSet("XDG_DATA_HOME");
        hadHome_ = qEnvironmentVariableIsSet("HOME");
        QVERIFY(QDir().mkdir("home"));
        writeFile("a file");
    }

    void cleanup()
    {
        hadDataHome_ ? qputenv("XDG_DATA_HOME", previousDataHome_) : qunsetenv("XDG_DATA_HOME");
        hadHome_ ? qputenv("HOME", previousHome_) : qunsetenv("HOME");
        savefile::useCurrentFolder();
        StateTest::cleanup();
    }

    // Paths in the rows are relative to the test's folder; "<unset>" unsets a variable.
    void theFolderFollowsTheXdgRules_data()
    {
        QTest::addColumn<QString>("dataHome");
        QTest::addColumn<QString>("home");
        QTest::addColumn<QString>("accountHome");
        QTest::addColumn<QString>("expected"); // the folder, or empty when none is usable
        QTest::addColumn<Kind>("problem");
        QTest::addColumn<QString>("where"); // what the problem is about
        // clang-format off
        QTest::newRow("XDG_DATA_HOME") << "data" << "home" << "account" << "data/morvath" << Kind::None << "";
        QTest::newRow("XDG_DATA_HOME empty") << "" << "home" << "account" << "home/.local/share/morvath" << Kind::None << "";
        QTest::newRow("XDG_DATA_HOME relative") << "@relative" << "home" << "account" << "home/.local/share/morvath" << Kind::None << "";
        QTest::newRow("HOME unset") << Unset << Unset << "account" << "account/.local/share/morvath" << Kind::None << "";
        QTest::newRow("HOME relative") << Unset << "@relative" << "account" << "account/.local/share/morvath" << Kind::None << "";
        QTest::newRow("XDG_DATA_HOME a file") << "a file" << "home" << "account" << "home/.local/share/morvath" << Kind::None << "";
        QTest::newRow("HOME and XDG_DATA_HOME unset, no account home") << Unset << Unset << "" << "" << Kind::NoHome << "";
        QTest::newRow("every folder under a file") << "a file/data" << "a file/home" << "a file/account" << "" << Kind::NotAFolder << "a file";
        // clang-format on
    }

    void theFolderFollowsTheXdgRules()
    {
        QFETCH(QString, dataHome);
        QFETCH(QString, home);
        QFETCH(QString, accountHome);
        QFETCH(QString, expected);
        QFETCH(Kind, problem);
        QFETCH(QString, where);
        setVariable("XDG_DATA_HOME", at(dataHome));
        setVariable("HOME", at(home));
        const QStringList before = everythingUnder(".");
        const savefile::DataFolder folder = savefile::findDataFolder(QFile::encodeName(at(accountHome)));
        QCOMPARE(folder.path, QFile::encodeName(at(expected)));
        QCOMPARE(folder.problem.kind, problem);
        QCOMPARE(folder.problem.path, at(where));
        if (expected.isEmpty()) {
            QCOMPARE(everythingUnder("."), before);
            return;
        }
        QVERIFY(QFileInfo(QFile::decodeName(folder.path)).isDir());
        QCOMPARE(QFileInfo(QFile::decodeName(folder.path)).permissions() & QFileDevice::ReadOther,
                 QFileDevice::Permissions());
    }

    // An existing folder the player may not write in: the next candidate, or a refusal.
    void anUnwritableDataFolderIsPassedBy_data()
    {
        QTest::addColumn<QString>("home");
        QTest::addColumn<QString>("expected");
        QTest::newRow("HOME to fall back on") << "home"
                                              << "home/.local/share/morvath";
        QTest::newRow("nothing to fall back on") << Unset << "";
    }

    void anUnwritableDataFolderIsPassedBy()
    {
        QFETCH(QString, home);
        QFETCH(QString, expected);
        QVERIFY(QDir().mkpath("data/morvath"));
        QVERIFY(QDir().mkpath("home/.local/share"));
        for (const char *path : {".", "data", "home", "home/.local", "home/.local/share"})
            QCOMPARE(::chmod(path, 0777), 0);
        QCOMPARE(::chmod("data/morvath", 0555), 0);
        setVariable("XDG_DATA_HOME", at("data"));
        setVariable("HOME", at(home));
        const QStringList before = everythingUnder(".");
        savefile::DataFolder folder;
        {
            AsAPlayer player;
            if (!player.cannotWhy().isEmpty())
                QSKIP(qPrintable(player.cannotWhy()));
            folder = savefile::findDataFolder({});
        }
        QCOMPARE(folder.path, QFile::encodeName(at(expected)));
        if (expected.isEmpty()) {
            QCOMPARE(folder.problem.kind, Kind::WriteDenied);
            QCOMPARE(folder.problem.path, at("data/morvath"));
            QCOMPARE(everythingUnder("."), before);
        }
    }

    // Started from the menu, the game saves in its folder; with none, it saves nowhere.
    void loadsAndSavesGoWhereTheFolderSays()
    {
        setVariable("XDG_DATA_HOME", at("data"));
        savefile::useDataFolder(savefile::findDataFolder({}));
        ThisPublic::NewGame();
        QVERIFY(ThisPublic::SaveGame());
        QVERIFY(QFile::exists(directory->filePath("data/morvath/save.fil")));

        QDir::setCurrent(directory->path());
        setVariable("XDG_DATA_HOME", at("a file"));
        setVariable("HOME", Unset);
        savefile::useDataFolder(savefile::findDataFolder({}));
        const QStringList before = everythingUnder(".");
        savefile::FileProblem why;
        QVERIFY(!ThisPublic::SaveGame(&why));
        QCOMPARE(why.kind, Kind::NotAFolder);
        QCOMPARE(ThisPublic::LoadGame(&why), ThisPublic::LoadResult::Unreadable);
        QCOMPARE(why.path, at("a file"));
        QCOMPARE(everythingUnder("."), before);
    }

    // What the player does to the folder while the game runs; each leaves the old save where
    // the player put it, and the next save in the folder the game was started with.
    void theFolderIsFoundByItsPathAtEachSave_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("oldSaveAt"); // where the first save is afterwards, or ""
        QTest::newRow("moved away as a backup") << "mv data/morvath data/morvath.bak"
                                                << "data/morvath.bak/save.fil";
        QTest::newRow("renamed") << "mv data/morvath data/old"
                                 << "data/old/save.fil";
        QTest::newRow("deleted") << "rm data/morvath"
                                 << "";
        QTest::newRow("replaced by another folder") << "replace data/morvath"
                                                    << "data/morvath.bak/save.fil";
    }

    void theFolderIsFoundByItsPathAtEachSave()
    {
        QFETCH(QString, change);
        QFETCH(QString, oldSaveAt);
        setVariable("XDG_DATA_HOME", at("data"));
        const savefile::DataFolder folder = savefile::findDataFolder({});
        QCOMPARE(::chmod("data/morvath", 0750), 0); // made again as it was, not as new
        savefile::useDataFolder(folder);
        ThisPublic::NewGame();
        QVERIFY(ThisPublic::SaveGame());
        const QByteArray firstSave = contentOf("data/morvath/save.fil");

        const QStringList words = change.split(' ');
        if (words[0] == "mv") {
            QVERIFY(QDir().rename(words[1], words[2]));
        } else if (words[0] == "rm") {
            QVERIFY(QDir(words[1]).removeRecursively());
        } else {
            QVERIFY(QDir().rename(words[1], words[1] + ".bak"));
            QVERIFY(QDir().mkdir(words[1]));
        }
        QCOMPARE(ThisPublic::LoadGame(), ThisPublic::LoadResult::NoSavedGame); // and it makes no folder
        QCOMPARE(QFileInfo::exists("data/morvath"), words[0] == "replace");
        ThisPublic::Gold = 4900;
        savefile::FileProblem why;
        QVERIFY2(ThisPublic::SaveGame(&why), qPrintable(why.path));
        if (!oldSaveAt.isEmpty())
            QCOMPARE(contentOf(oldSaveAt), firstSave);
        QVERIFY(contentOf("data/morvath/save.fil") != firstSave);
        struct stat info {};
        QCOMPARE(::stat("data/morvath", &info), 0);
        if (words[0] != "replace")
            QCOMPARE(info.st_mode & 07777, 0750u);
        ThisPublic::NewGame();
        QCOMPARE(ThisPublic::LoadGame(), ThisPublic::LoadResult::Loaded);
        QCOMPARE_STAT(ThisPublic::Gold, StatValue(4900));
    }

    // A folder that cannot be made again is named, with the real reason.
    void aFolderThatCannotBeMadeAgainIsNamed()
    {
        setVariable("XDG_DATA_HOME", at("data"));
        savefile::useDataFolder(savefile::findDataFolder({}));
        QVERIFY(QDir("data/morvath").removeRecursively());
        writeFile("data/morvath"); // a file where the folder was
        savefile::FileProblem why;
        QVERIFY(!ThisPublic::SaveGame(&why));
        QCOMPARE(why.kind, Kind::NotAFolder);
        QCOMPARE(why.path, at("data/morvath"));
        QCOMPARE(contentOf("data/morvath"), QByteArray("a file, not a folder"));
    }

    // A home or data folder named in another encoding than UTF-8 is the player's folder: the
    // game saves there, makes no look-alike, and names it byte for byte.
    void aFolderNamedInLatin1IsUsedAsItIs_data()
    {
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<QByteArray>("under"); // the variable's value in the test's folder
        QTest::addColumn<QByteArray>("folder");
        QTest::newRow("XDG_DATA_HOME") << QByteArray("XDG_DATA_HOME")
                                       << QByteArray("donn\xe9"
                                                     "es")
                                       << QByteArray("donn\xe9"
                                                     "es/morvath");
        QTest::newRow("HOME") << QByteArray("HOME") << QByteArray("j\xe9rg")
                              << QByteArray("j\xe9rg/.local/share/morvath");
    }

    void aFolderNamedInLatin1IsUsedAsItIs()
    {
        QFETCH(QByteArray, variable);
        QFETCH(QByteArray, under);
        QFETCH(QByteArray, folder);
        const QByteArray here = QFile::encodeName(directory->path()) + '/';
        QCOMPARE(::mkdir((here + under).constData(), 0700), 0);
        qunsetenv("XDG_DATA_HOME");
        qputenv(variable.constData(), here + under);
        const QStringList before = QDir(directory->path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        savefile::useDataFolder(savefile::findDataFolder({}));
        QCOMPARE(savefile::dataFolder(), here + folder);
        ThisPublic::NewGame();
        QVERIFY(ThisPublic::SaveGame());
        struct stat info {};
        QCOMPARE(::stat((here + folder + "/save.fil").constData(), &info), 0);
        QCOMPARE(QDir(directory->path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), before); // no look-alike
        QVERIFY(savefile::displayPath(here + folder).contains(QStringLiteral("\\xE9")));
    }

    void aPathIsShownAsTheSystemNamesIt_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QString>("shown");
        QTest::newRow("ASCII") << QByteArray("/home/joe") << "/home/joe";
        QTest::newRow("UTF-8") << QByteArray("/home/j\xc3\xb6rg") << QString::fromUtf8("/home/j\xc3\xb6rg");
        QTest::newRow("Latin-1") << QByteArray("/home/j\xf6rg") << "/home/j\\xF6rg";
        QTest::newRow("cut UTF-8 at the end") << QByteArray("/a\xc3") << "/a\\xC3";
        QTest::newRow("lone continuation byte") << QByteArray("/\x80"
                                                              "b")
                                                << "/\\x80b";
        QTest::newRow("overlong slash") << QByteArray("/\xc0\xafx") << "/\\xC0\\xAFx";
    }

    void aPathIsShownAsTheSystemNamesIt()
    {
        QFETCH(QByteArray, path);
        QFETCH(QString, shown);
        QCOMPARE(savefile::displayPath(path), shown);
    }

private:
    // A row's path in the test's folder ("@relative" stays relative, "<unset>" and "" stay).
    QString at(const QString &path) const
    {
        if (path.isEmpty() || path == QLatin1String(Unset))
            return path;
        if (path == QLatin1String("@relative"))
            return QStringLiteral("relative/path");
        return directory->filePath(path);
    }

    static QByteArray contentOf(const QString &name)
    {
        QFile file(name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
    }

    static void writeFile(const QString &name)
    {
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("a file, not a folder");
    }

    QByteArray previousDataHome_;
    QByteArray previousHome_;
    bool hadDataHome_ = false;
    bool hadHome_ = false;
};

QTEST_GUILESS_MAIN(TestDataFolder)
#include "tst_datafolder.moc"
