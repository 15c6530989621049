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
        const savefile::DataFolder folder = savefile::findDataFolder(at(accountHome));
        QCOMPARE(folder.path, at(expected));
        QCOMPARE(folder.problem.kind, problem);
        QCOMPARE(folder.problem.path, at(where));
        if (expected.isEmpty()) {
            QCOMPARE(everythingUnder("."), before);
            return;
        }
        QVERIFY(QFileInfo(folder.path).isDir());
        QCOMPARE(QFileInfo(folder.path).permissions() & QFileDevice::ReadOther, QFileDevice::Permissions());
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
        QCOMPARE(folder.path, at(expected));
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
