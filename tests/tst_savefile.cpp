// The save file: its exact bytes, kinds read back as written, and the faults that must
// never cost the player a character or a save.
#include "statesupport.h"

#include "state/savefile.h"
#include "state/thispublic.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using namespace ThisPublic;

namespace {

QByteArray readSave()
{
    QFile file(savefile::FileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeSave(const QByteArray &content)
{
    QFile file(savefile::FileName);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// Records are numbered from 1, so record 6 starts at byte 5 × RecordSize.
QByteArray recordStart(const QByteArray &content, int record, int length)
{
    return content.mid((record - 1) * savefile::RecordSize, length);
}

// Every saved field, kind and value, for comparing whole characters.
QStringList character()
{
    QStringList fields;
    for (const StatValue *field : {&ArmorClass, &Thac0, &MaxHealth, &Experience, &Health, &Gold, &WeaponDamage, &Level,
                                   &DragonDead, &LichDead, &ToadDead})
        fields << describe(*field);
    return fields;
}

} // namespace

class TestSaveFile : public StateTest
{
    Q_OBJECT

private slots:
    // The first four bytes of each record are a two-byte kind code and a two-byte value, both
    // little-endian: "02000a00" is kind 2 with 10, and the flags' "0b000000" is kind 11 with
    // false. The minimum of 1284 is ten full records (10 × 128) plus the last flag's four bytes.
    void newGameSavesTheseBytes()
    {
        NewGame();
        QVERIFY(SaveGame());
        const QByteArray content = readSave();
        QVERIFY(content.size() >= 1284);
        const char *expected[] = {"02000a00", "02001400", "02000a00", "02000000", "02000a00", "02006400",
                                  "02000400", "02000100", "0b000000", "0b000000", "0b000000"};
        for (int record = 1; record <= 11; ++record)
            QCOMPARE(recordStart(content, record, 4).toHex(), QByteArray(expected[record - 1]));
    }

    void valuesAreWrittenAsTheirKindSays_data()
    {
        QTest::addColumn<int>("record");
        QTest::addColumn<StatValue>("value");
        QTest::addColumn<QByteArray>("bytes");
        // Read the hex with kind 4 as single, 3 as long, 5 as double and 11 as boolean. 17.0f is
        // 0x41880000, written low byte first as 00008841; 33000 is 0x80e8 as a four-byte long.
        QTest::newRow("MaxHealth 17 single") << 3 << StatValue::single(17.0f) << QByteArray("040000008841");
        QTest::newRow("Gold 33000 long") << 6 << StatValue::longInteger(33000) << QByteArray("0300e8800000");
        QTest::newRow("Gold 20150 double")
            << 6 << StatValue::doubleValue(20150.0) << QByteArray("05000000000080add340");
        // True is stored as -1 in 16 bits (ffff), and -5 as its two's complement fffb.
        QTest::newRow("flag True") << 9 << StatValue::boolean(true) << QByteArray("0b00ffff");
        QTest::newRow("ArmorClass -5") << 1 << StatValue::integer(-5) << QByteArray("0200fbff");
    }

    void valuesAreWrittenAsTheirKindSays()
    {
        QFETCH(int, record);
        QFETCH(StatValue, value);
        QFETCH(QByteArray, bytes);
        NewGame();
        StatValue *fields[] = {&ArmorClass,   &Thac0, &MaxHealth,  &Experience, &Health,  &Gold,
                               &WeaponDamage, &Level, &DragonDead, &LichDead,   &ToadDead};
        *fields[record - 1] = value;
        QVERIFY(SaveGame());
        // Each byte takes two hex characters, so half the hex length is the number of bytes to
        // compare.
        QCOMPARE(recordStart(readSave(), record, int(bytes.size() / 2)).toHex(), bytes);
    }

    void loadGivesBackEveryKindAndLeavesTheRestAlone()
    {
        NewGame();
        MaxHealth = StatValue::single(17.0f);
        Health = StatValue::single(9.0f);
        Gold = StatValue::doubleValue(20150.0);
        Experience = StatValue::longInteger(40000);
        ArmorClass = -5;
        LichDead = StatValue::boolean(true);
        QVERIFY(SaveGame());
        const QStringList saved = character();

        // The monster and the gold text are set after the save, so the asserts below show that
        // loading touches neither.
        NewGame();
        MonName = "Troll";
        MonHealth = StatValue::single(4.0f);
        UpdateStats();
        QCOMPARE(LoadGame(), LoadResult::Loaded);
        QCOMPARE(character(), saved);
        QCOMPARE_STAT(MonName, StatValue("Troll"));
        QCOMPARE_STAT(MonHealth, StatValue::single(4.0f));
        // UpdateStats ran on the new game's 100 gold, and LoadGame does not refresh the text.
        QCOMPARE(GoldText.toText(), QStringLiteral("Gold: 100")); // stale until the next refresh
        // Adding an integer to a double keeps the double kind: 20150 + 10 gives 20160.0.
        Gold = Gold + 10;
        QCOMPARE_STAT(Gold, StatValue::doubleValue(20160.0));
    }

    void readsAFileThatEndsRightAfterTheLastFlag()
    {
        // Records written only as far as their values, as older saves were.
        NewGame();
        QVERIFY(SaveGame());
        // Cuts the file right after record 11's four-byte value. Gold is set to 5 first so that
        // the 100 read back proves a load happened.
        writeSave(readSave().left(1284));
        Gold = 5;
        QCOMPARE(LoadGame(), LoadResult::Loaded);
        QCOMPARE_STAT(Gold, StatValue(100));
    }

    void aSaveNeverShortensTheFileAndKeepsItsTail()
    {
        // Every byte is 0x5a, so any byte the save did not write is easy to spot.
        QByteArray old(2000, '\x5a');
        writeSave(old);
        NewGame();
        QVERIFY(SaveGame());
        const QByteArray content = readSave();
        QCOMPARE(content.size(), 2000);
        // Everything from the end of the eleventh record onward, byte 1408, must keep the old
        // filler.
        QCOMPARE(content.mid(11 * 128), old.mid(11 * 128));
        QCOMPARE(recordStart(content, 6, 4).toHex(), QByteArray("02006400"));
    }

    void filesThatAreNoSaveChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("result");
        // Encodes the same values NewGame sets, so each row differs from a valid save only where
        // it is damaged.
        QByteArray good = savefile::encode({StatValue(10), 20, 10, 0, 10, 100, 4, 1, StatValue::boolean(false),
                                            StatValue::boolean(false), StatValue::boolean(false)});
        auto withRecord = [&](int record, const QByteArray &bytes) {
            QByteArray changed = good;
            // Overwrites in place without changing the file's length.
            changed.replace((record - 1) * 128, bytes.size(), bytes);
            return changed;
        };
        const int damaged = int(LoadResult::Damaged);
        QTest::newRow("empty file") << QByteArray() << int(LoadResult::NoSavedGame);
        // Three bytes stop inside record 1's first value. 1280 ends just before record 11, and
        // 1283 is one byte short of its value.
        QTest::newRow("cut inside record 1") << good.left(3) << damaged;
        QTest::newRow("cut before record 11") << good.left(1280) << damaged;
        QTest::newRow("cut inside the last value") << good.left(1283) << damaged;
        QTest::newRow("kind code 0") << withRecord(6, QByteArray::fromHex("00006400")) << damaged;
        QTest::newRow("kind code 8, text") << withRecord(6, QByteArray::fromHex("08006400")) << damaged;
        QTest::newRow("kind code 7") << withRecord(2, QByteArray::fromHex("07001400")) << damaged;
        // These are the standard IEEE encodings of NaN and infinity, placed after the kind code.
        QTest::newRow("single NaN") << withRecord(3, QByteArray::fromHex("04000000c07f")) << damaged;
        QTest::newRow("single infinity") << withRecord(3, QByteArray::fromHex("04000000807f")) << damaged;
        QTest::newRow("double infinity") << withRecord(6, QByteArray::fromHex("0500000000000000f07f")) << damaged;
    }

    void filesThatAreNoSaveChangeNothing()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, result);
        writeSave(content);
        NewGame();
        // Gold differs from the new game's value, so a load that reset the character would show in
        // the comparison.
        Gold = 555;
        const QStringList before = character();
        QCOMPARE(int(LoadGame()), result);
        QCOMPARE(character(), before);
        // A rejected load must also leave the file's bytes as they were.
        QCOMPARE(readSave(), content);
    }

    void loadingWithNoSaveCreatesNoFile()
    {
        NewGame();
        const QStringList before = character();
        QCOMPARE(LoadGame(), LoadResult::NoSavedGame);
        QCOMPARE(character(), before);
        QVERIFY(!QFile::exists(savefile::FileName));
    }

    void aFailedSaveLeavesTheOldFileIntact()
    {
        // Root ignores folder permissions, so the save would succeed and prove nothing.
        if (::geteuid() == 0)
            QSKIP("root writes into read-only folders; the full-disk test covers a failed save as root");
        NewGame();
        QVERIFY(SaveGame());
        const QByteArray old = readSave();
        // Only the folder loses its write permission; the save file keeps its own.
        QFile::setPermissions(directory->path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        Gold = 999;
        const bool saved = SaveGame();
        // Permissions are restored before any check, because a failing QVERIFY returns at once and
        // would leave the folder unwritable.
        QFile::setPermissions(directory->path(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QVERIFY(!saved);
        QCOMPARE(readSave(), old);
    }

    void aSaveOnAFullDiskLeavesTheOldFileIntact()
    {
        // A file-size limit makes every write past it fail, as a full disk does, even for root.
        NewGame();
        QVERIFY(SaveGame());
        const QByteArray old = readSave();
        Gold = 999;
        rlimit previous{};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &previous), 0);
        // Writing past the limit raises SIGXFSZ, which by default ends the process. Ignoring it
        // makes the write fail instead.
        const auto previousSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = previous;
        // 512 bytes is less than the 1284 a save needs.
        small.rlim_cur = 512;
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
        const bool saved = SaveGame();
        ::setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousSignal);
        QVERIFY(!saved);
        QCOMPARE(readSave(), old);
        // The save file must be the only file in the folder, hidden ones included, so a failed
        // save leaves nothing else behind.
        QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden), QStringList{savefile::FileName});
    }

    void aFolderInTheWayFailsTheSave()
    {
        // A folder with the save file's name means the save cannot write its file there.
        QVERIFY(QDir().mkdir(savefile::FileName)); // a folder where the save should go
        NewGame();
        QVERIFY(!SaveGame());
    }
};

MORVATH_STATE_TEST_MAIN(TestSaveFile)
#include "tst_savefile.moc"
