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

namespace {

// A row for each file of a seed corpus, named by the file; how many there are.
qsizetype addCorpusRows(const QString &folder)
{
    QTest::addColumn<QString>("path");
    const QDir corpus(folder);
    const QStringList files = corpus.entryList(QDir::Files, QDir::Name);
    for (const QString &file : files)
        QTest::newRow(qPrintable(file)) << corpus.filePath(file);
    return files.size();
}

} // namespace

class TestSaveCorpus : public StateTest
{
    Q_OBJECT

private slots:
    void corpusFile_data() { QVERIFY(addCorpusRows(QStringLiteral(MORVATH_FUZZ_CORPUS)) >= 10); }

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

    void playedGame_data() { QVERIFY(addCorpusRows(QStringLiteral(MORVATH_PLAY_CORPUS)) > 0); }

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
