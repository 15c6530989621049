// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// A save killed at any moment leaves the old file or the new one, never a torn one.
#include "statesupport.h"

#include "state/savefile.h"
#include "state/thispublic.h"

#include <QDir>
#include <QFile>

#include <csignal>
#include <ctime>
#include <sys/wait.h>
#include <unistd.h>

using namespace ThisPublic;

namespace {

QByteArray fileContent()
{
    QFile file(savefile::FileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
}

void makeCharacter(int gold, bool trained)
{
    NewGame();
    Gold = gold;
    if (trained) {
        MaxHealth = StatValue::single(24);
        Gold = StatValue::doubleValue(gold);
    }
}

} // namespace

class TestCrashSave : public StateTest
{
    Q_OBJECT

private slots:
    void aSaveKilledAtAnyMomentLeavesOldOrNew()
    {
        makeCharacter(100, false);
        QVERIFY(SaveGame());
        const QByteArray before = fileContent();
        makeCharacter(20370, true);
        QVERIFY(SaveGame());
        const QByteArray after = fileContent();
        QVERIFY(before != after);

        // The child saves the two characters in turn, without end; the parent kills it after
        // a different wait each time, so the kill lands in every step of a save.
        constexpr int runs = 400;
        QMap<QString, int> outcomes;
        for (int run = 0; run < runs; ++run) {
            int ready[2];
            QCOMPARE(::pipe(ready), 0);
            std::fflush(nullptr);
            const pid_t child = ::fork();
            if (child == 0) {
                ::close(ready[0]);
                [[maybe_unused]] const auto written = ::write(ready[1], "!", 1);
                for (bool second = run % 2;; second = !second) {
                    makeCharacter(second ? 20370 : 100, second);
                    SaveGame();
                }
            }
            ::close(ready[1]);
            char signal = 0;
            QCOMPARE(::read(ready[0], &signal, 1), 1);
            ::close(ready[0]);
            const timespec wait{0, long((run * 7919) % 3000) * 1000}; // 0 to 3 ms, spread out
            ::nanosleep(&wait, nullptr);
            ::kill(child, SIGKILL);
            int status = 0;
            QCOMPARE(::waitpid(child, &status, 0), child);
            QVERIFY(WIFSIGNALED(status));
            const QByteArray now = fileContent();
            QVERIFY2(
                now == before || now == after,
                qPrintable(
                    QStringLiteral("run %1 left a file of %2 bytes that is neither save").arg(run).arg(now.size())));
            outcomes[now == before ? "old" : "new"]++;
        }
        qInfo() << "kills that left the old save and the new one:" << outcomes;

        // What a killed save leaves behind besides the file is only its own temporary files.
        for (const QString &name : QDir().entryList(QDir::Files | QDir::Hidden))
            QVERIFY2(name == savefile::FileName || name.startsWith(QStringLiteral("save.fil.")), qPrintable(name));
        makeCharacter(7, false);
        QVERIFY(SaveGame());
        QCOMPARE(LoadGame(), LoadResult::Loaded);
        QCOMPARE_STAT(Gold, StatValue(7));
    }
};

QTEST_GUILESS_MAIN(TestCrashSave)
#include "tst_crash_save.moc"
