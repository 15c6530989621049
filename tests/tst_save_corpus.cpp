// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The fuzzers' seed corpora as ordinary tests: every valid save is accepted, every damaged
// one refused, and the reader keeps its promise on each; every game played from the played
// game's corpus keeps the rules.
#include "statesupport.h"

#include "play_check.h"
#include "save_reader_check.h"

#include <QDir>
#include <QFile>

class TestSaveCorpus : public StateTest
{
    Q_OBJECT

private slots:
    void corpusFile_data()
    {
        QTest::addColumn<QString>("path");
        const QDir corpus(QStringLiteral(MORVATH_FUZZ_CORPUS));
        const QStringList files = corpus.entryList(QDir::Files, QDir::Name);
        QVERIFY(files.size() >= 10);
        for (const QString &file : files)
            QTest::newRow(qPrintable(file)) << corpus.filePath(file);
    }

    void corpusFile()
    {
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const bool accepted
            = checkSaveReader(reinterpret_cast<const std::uint8_t *>(bytes.constData()), std::size_t(bytes.size()));
        QCOMPARE(accepted, QFileInfo(path).fileName().startsWith("valid-"));
    }

    void playedGame_data()
    {
        QTest::addColumn<QString>("path");
        const QDir corpus(QStringLiteral(MORVATH_PLAY_CORPUS));
        const QStringList files = corpus.entryList(QDir::Files, QDir::Name);
        QVERIFY(!files.isEmpty());
        for (const QString &file : files)
            QTest::newRow(qPrintable(file)) << corpus.filePath(file);
    }

    // A broken rule aborts, naming the move and the rule.
    void playedGame()
    {
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(play::playGame(reinterpret_cast<const std::uint8_t *>(bytes.constData()), std::size_t(bytes.size())));
    }
};

QTEST_GUILESS_MAIN(TestSaveCorpus)
#include "tst_save_corpus.moc"
