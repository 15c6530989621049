// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The save file: its exact bytes, kinds read back as written, and the faults that must
// never cost the player a character or a save.
#include "statesupport.h"

#include "state/savefile.h"
#include "state/thispublic.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>

#include <csignal>
#include <cstring>
#include <optional>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

using namespace ThisPublic;

namespace {

// Reads save.fil from the current folder; a missing file and one that cannot be opened both come
// back empty, the same as an empty file.
QByteArray readSave()
{
    QFile file(savefile::FileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces save.fil with exactly these bytes, cutting any longer file first; a failed open ends
// only this helper, since a QVERIFY returns from the function it sits in.
void writeSave(const QByteArray &content)
{
    QFile file(savefile::FileName);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// Takes length bytes from the start of a 1-based record: at the 128-byte record size the literals
// below assume, record 6 with length 4 gives bytes 640 to 643.
QByteArray recordStart(const QByteArray &content, int record, int length)
{
    return content.mid((record - 1) * savefile::RecordSize, length);
}

// Every saved field, kind and value, for comparing whole characters.
QStringList character()
{
    // savedFields() runs in record order, so index record-1 of the list is that record's field.
    QStringList fields;
    for (const StatValue *field : savedFields())
        fields << describe(*field);
    return fields;
}

// What can sit at "save.fil" instead of a plain saved game. Each maker builds it in the
// current folder, with what a link points to beside it, and returns why it cannot (then the
// row is skipped).
using Maker = QString (*)();

// 4 << 30 is 4,294,967,296 bytes, one past the largest 32-bit unsigned value.
constexpr qint64 HugeSize = qint64(4) << 30; // sparse: it takes no room on the disk

// Starts a new game, sets Gold and returns the encoded records. The game is left holding that
// Gold, so a SaveGame right after writes exactly the returned bytes, which the tests use as their
// expected records.
QByteArray savedGold(int gold)
{
    NewGame();
    Gold = gold;
    return savefile::encode(savedValues());
}

// Returns an empty string on success and a reason otherwise, the form a Maker returns. A given
// size then resizes the file, and the grown part is never written, so it stays a hole where the
// filesystem keeps holes.
QString writeFile(const char *name, const QByteArray &content, qint64 size = -1)
{
    QFile file(QString::fromLatin1(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return QStringLiteral("cannot write %1").arg(name);
    if (size >= 0 && !file.resize(size))
        return QStringLiteral("cannot grow %1").arg(name);
    return {};
}

// Makes save.fil a symbolic link to target, which need not exist; the target is relative, so it
// resolves within the current folder.
QString linkTo(const char *target)
{
    return ::symlink(target, savefile::FileName) == 0 ? QString() : QStringLiteral("cannot link");
}

// Opening a named pipe for reading waits for a writer, so the load and save rows that use one run
// under a time limit.
QString makePipe(const char *name)
{
    return ::mkfifo(name, 0600) == 0 ? QString() : QStringLiteral("cannot make a pipe");
}

QString makeDevice(const char *name)
{
    // A node of its own for /dev/zero, which never ends: the game must not read it, and a
    // save that wrongly replaced it would touch nothing of the system's.
    return ::mknod(name, S_IFCHR | 0600, makedev(1, 5)) == 0 ? QString() : QStringLiteral("mknod needs root");
}

// Binding an AF_UNIX socket to a path creates a socket file there. The zeroed address keeps
// sun_path null-terminated after the copy.
QString makeSocket()
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, savefile::FileName);
    const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    if (fd >= 0)
        ::close(fd); // the socket file stays
    return bound ? QString() : QStringLiteral("cannot bind a socket");
}

QString makeUnreadable()
{
    // Root passes every permission check, so this row would test nothing and is skipped.
    if (::geteuid() == 0)
        return QStringLiteral("root reads any file");
    const QString made = writeFile(savefile::FileName, savedGold(555));
    // Mode 0 clears every permission bit, so not even the owner may open the save.
    return made.isEmpty() && ::chmod(savefile::FileName, 0) == 0 ? made : QStringLiteral("cannot chmod");
}

// A saved game with the given mode.
QString saveWithMode(mode_t mode)
{
    const QString made = writeFile(savefile::FileName, savedGold(555));
    // The mode is set only after the write, so even a mode without write permission leaves a whole
    // save behind.
    return made.isEmpty() && ::chmod(savefile::FileName, mode) != 0 ? QStringLiteral("cannot chmod") : made;
}

// The game started with a file where its data folder should be: nothing can be saved.
QString withNoFolder()
{
    const QString made = writeFile("file", "a file, not a folder");
    // The DataFolder has no path and carries a NotAFolder problem naming "file", as a start-up
    // that found a file in place of its folder reports.
    savefile::useDataFolder(
        {{}, {savefile::FileProblem::Kind::NotAFolder, QDir::current().absoluteFilePath("file"), {}}});
    return made;
}

// Every entry of the current folder: name, type, size, link target, and the content of small
// regular files. Nothing but a regular file is opened.
QStringList diskState()
{
    QStringList state;
    // System and Hidden bring in pipes, sockets, devices and dot files, so any of them appearing,
    // vanishing or changing alters the list.
    for (const QString &name :
         QDir().entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name)) {
        struct stat info {};
        // lstat describes a link itself rather than its target, so a link replaced by a regular
        // file shows as a changed type.
        const QByteArray path = QFile::encodeName(name);
        ::lstat(path.constData(), &info);
        QString entry = QStringLiteral("%1 type %2 size %3").arg(name).arg(info.st_mode & S_IFMT).arg(info.st_size);
        if (S_ISLNK(info.st_mode))
            entry += " -> " + QFileInfo(name).symLinkTarget();
        // Only regular files under 1 MiB are opened. A pipe is never opened, since that could
        // block, and a huge sparse file is never read into memory; their type and size still
        // count.
        if (S_ISREG(info.st_mode) && info.st_size < 1 << 20) {
            QFile file(name);
            if (file.open(QIODevice::ReadOnly))
                entry += " " + QString::fromLatin1(file.readAll().toHex());
        }
        state << entry;
    }
    return state;
}

// What a file takes on the disk, holes left out.
qint64 diskUse(const char *name)
{
    struct stat info {};
    // st_blocks counts 512-byte units, so a 2 GiB file that is mostly hole reports only the blocks
    // holding data; a missing file counts as 0.
    return ::stat(name, &info) == 0 ? qint64(info.st_blocks) * 512 : 0;
}

QByteArray fileContent(const char *name)
{
    QFile file(QString::fromLatin1(name));
    // "(none)" cannot be mistaken for an empty file, so a check that a kept file holds some
    // content fails when the file is missing.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

bool writeAt(const char *name, const QByteArray &data, qint64 offset)
{
    QFile file(QString::fromLatin1(name));
    // ReadWrite opens without truncating, so the data lands at offset and the rest of the file,
    // holes included, stays as it was.
    return file.open(QIODevice::ReadWrite) && file.seek(offset) && file.write(data) == data.size();
}

// The saved game's bytes through any link, when it is a regular file.
QByteArray savedRecords()
{
    // canonicalFilePath follows every link and is empty for a dangling one, so a link to nowhere
    // or anything but a regular file gives an empty array. Only the first RecordSize * RecordCount
    // bytes are read; the tail is ignored.
    QFile file(QFileInfo(savefile::FileName).canonicalFilePath());
    return QFileInfo(file).isFile() && file.open(QIODevice::ReadOnly)
        ? file.read(savefile::RecordSize * savefile::RecordCount)
        : QByteArray();
}

} // namespace

// These declarations let Maker and Kind serve as QTest columns and be read back with QFETCH.
Q_DECLARE_METATYPE(Maker)
Q_DECLARE_METATYPE(savefile::FileProblem::Kind)

class TestSaveFile : public StateTest
{
    Q_OBJECT

private slots:
    void newGameSavesTheseBytes()
    {
        NewGame();
        QVERIFY(SaveGame());
        const QByteArray content = readSave();
        // 1284 is ten whole 128-byte records plus the first four bytes of the eleventh, the
        // shortest file that still holds every value.
        QVERIFY(content.size() >= 1284);
        const char *expected[] = {"02000a00", "02001400", "02000a00", "02000000", "02000a00", "02006400",
                                  "02000400", "02000100", "0b000000", "0b000000", "0b000000"};
        // Only each record's first four bytes are compared: its two-byte kind code, which the
        // damaged-record rows overwrite, and the start of its value.
        for (int record = 1; record <= 11; ++record)
            QCOMPARE(recordStart(content, record, 4).toHex(), QByteArray(expected[record - 1]));
    }

    void valuesAreWrittenAsTheirKindSays_data()
    {
        QTest::addColumn<int>("record");
        QTest::addColumn<StatValue>("value");
        QTest::addColumn<QByteArray>("bytes");
        // Records are 1-based positions in savedFields(). The rows set record 3 for MaxHealth, 6
        // for Gold, 9 for a flag and 1 for ArmorClass. The bytes are the hex a record must start
        // with.
        QTest::newRow("MaxHealth 17 single") << 3 << StatValue::single(17.0f) << QByteArray("040000008841");
        QTest::newRow("Gold 33000 long") << 6 << StatValue::longInteger(33000) << QByteArray("0300e8800000");
        QTest::newRow("Gold 20150 double")
            << 6 << StatValue::doubleValue(20150.0) << QByteArray("05000000000080add340");
        QTest::newRow("flag True") << 9 << StatValue::boolean(true) << QByteArray("0b00ffff");
        QTest::newRow("ArmorClass -5") << 1 << StatValue::integer(-5) << QByteArray("0200fbff");
    }

    void valuesAreWrittenAsTheirKindSays()
    {
        QFETCH(int, record);
        QFETCH(StatValue, value);
        QFETCH(QByteArray, bytes);
        // NewGame fills every field, then the row's field is overwritten with a value of its own
        // kind, replacing the kind NewGame gave it.
        NewGame();
        *savedFields()[std::size_t(record - 1)] = value;
        QVERIFY(SaveGame());
        // The hex has two digits per byte, so a 12-digit row such as "040000008841" compares six
        // bytes at the start of its record.
        QCOMPARE(recordStart(readSave(), record, int(bytes.size() / 2)).toHex(), bytes);
    }

    void loadGivesBackEveryKindAndLeavesTheRestAlone()
    {
        NewGame();
        // Each field here gets a kind other than the one NewGame gives, so the load must restore
        // the kind and not only the number.
        MaxHealth = StatValue::single(17.0f);
        Health = StatValue::single(9.0f);
        Gold = StatValue::doubleValue(20150.0);
        Experience = StatValue::longInteger(40000);
        ArmorClass = -5;
        LichDead = StatValue::boolean(true);
        QVERIFY(SaveGame());
        const QStringList saved = character();

        NewGame();
        // MonName and MonHealth are not saved fields; setting them after the save shows that a
        // load leaves them alone.
        MonName = "Troll";
        MonHealth = StatValue::single(4.0f);
        // UpdateStats runs on the new game's Gold of 100, and that is the text GoldText still
        // holds after the load.
        UpdateStats();
        QCOMPARE(LoadGame(), LoadResult::Loaded);
        QCOMPARE(character(), saved);
        QCOMPARE_STAT(MonName, StatValue("Troll"));
        QCOMPARE_STAT(MonHealth, StatValue::single(4.0f));
        QCOMPARE(GoldText.toText(), QStringLiteral("Gold: 100")); // stale until the next refresh
        Gold = Gold + 10;
        // A loaded double Gold plus an integer stays double, 20150 + 10 = 20160, so the restored
        // kind carries into later arithmetic.
        QCOMPARE_STAT(Gold, StatValue::doubleValue(20160.0));
    }

    void readsAFileThatEndsRightAfterTheLastFlag()
    {
        // Records written only as far as their values, as older saves were.
        NewGame();
        QVERIFY(SaveGame());
        // The first 1284 bytes keep ten records and four bytes of the eleventh: the flag's value
        // but none of that record's padding.
        writeSave(readSave().left(1284));
        // Gold is changed before loading, so reading back 100 proves the cut file was loaded.
        Gold = 5;
        QCOMPARE(LoadGame(), LoadResult::Loaded);
        QCOMPARE_STAT(Gold, StatValue(100));
    }

    void aSaveNeverShortensTheFileAndKeepsItsTail()
    {
        // encode gives eleven 128-byte records, 1408 bytes, so 592 more make a 2000-byte file
        // whose tail starts at 11 * 128.
        const QByteArray old = savedGold(555) + QByteArray(592, '\x5a');
        writeSave(old);
        NewGame();
        QVERIFY(SaveGame());
        const QByteArray content = readSave();
        QCOMPARE(content.size(), 2000);
        QCOMPARE(content.mid(11 * 128), old.mid(11 * 128));
        // Record 6 holds Gold; its new-game bytes show the records were rewritten while the tail
        // was kept.
        QCOMPARE(recordStart(content, 6, 4).toHex(), QByteArray("02006400"));
    }

    // A save writes over a file it could not load only once that file is kept under a name of
    // its own, never one that is taken.
    void aFileThatIsNoSaveIsKeptBesideTheNewSave_data()
    {
        QTest::addColumn<QByteArray>("content");
        QByteArray text;
        // Lines are added until the text passes 5200 bytes, longer than eleven 128-byte records.
        while (text.size() < 5200)
            text += "Another program's notes, nothing a game would save.\n";
        QTest::newRow("another program's text") << text;
        // left(1280) drops record 11 entirely. The next row sets record 6's kind code to 8, which
        // no saved number uses.
        QTest::newRow("a save of ten records") << savedGold(555).left(1280);
        QTest::newRow("a save with a damaged record")
            << savedGold(555).replace(5 * 128, 2, QByteArray::fromHex("0800"));
    }
    void aFileThatIsNoSaveIsKeptBesideTheNewSave()
    {
        QFETCH(QByteArray, content);
        writeSave(content);
        QCOMPARE(LoadGame(), LoadResult::Damaged);
        // unread-1 is already taken, so the save must choose the next free name rather than write
        // over it.
        QVERIFY(writeFile("save.fil.unread-1", "kept by an earlier save").isEmpty());
        // Sets Gold to 4900 in the game and keeps the bytes the save must write.
        const QByteArray records = savedGold(4900);
        savefile::FileProblem why;
        QString keptAs;
        // why.path is printed only when the save fails.
        QVERIFY2(SaveGame(&why, &keptAs), qPrintable(why.path));
        QCOMPARE(readSave(), records); // the new game alone, nothing of the other file
        QCOMPARE(keptAs, QDir::current().absoluteFilePath("save.fil.unread-2"));
        QCOMPARE(fileContent("save.fil.unread-2"), content);
        QCOMPARE(fileContent("save.fil.unread-1"), QByteArray("kept by an earlier save"));
        QString keptAgain;
        QVERIFY(SaveGame(&why, &keptAgain)); // over a save it can read: nothing more is kept
        QCOMPARE(keptAgain, QString());
        // Three files remain: the save and the two kept copies, so the second save added none.
        QCOMPARE(QDir().entryList({"save.fil*"}, QDir::Files).size(), 3);
    }

    // The bytes past the records are carried over where they are, and holes stay holes: a huge
    // sparse file saves with no more work or disk than its data needs.
    void aSparseSaveKeepsItsHoles_data()
    {
        QTest::addColumn<qint64>("dataAt"); // where a block of data sits in the tail, or -1
        QTest::addColumn<qint64>("size");
        // The rows give a file that is all hole past the records, one with a 4 KiB block deep
        // inside the hole, and one whose block ends exactly at the end of the file.
        QTest::newRow("a 2 GiB hole") << qint64(-1) << (qint64(2) << 30);
        QTest::newRow("data inside a 2 GiB hole") << (qint64(1) << 30) << (qint64(2) << 30);
        QTest::newRow("data at the end of a 1 GiB file") << (qint64(1) << 30) - 4096 << (qint64(1) << 30);
    }
    void aSparseSaveKeepsItsHoles()
    {
        QFETCH(qint64, dataAt);
        QFETCH(qint64, size);
        // The file is resized past savedGold(555)'s records without writing, so everything after
        // them is a hole.
        QVERIFY(writeFile(savefile::FileName, savedGold(555), size).isEmpty());
        const QByteArray block(4096, '\x5a');
        if (dataAt >= 0)
            QCOMPARE(writeAt(savefile::FileName, block, dataAt), true);
        // Disk use is measured after the block is in place, so only blocks the save itself adds
        // count against the 64 KiB allowance.
        const qint64 diskBefore = diskUse(savefile::FileName);
        // Gold becomes 777, and the encoding the save must put at the start of the file is kept.
        const QByteArray records = savedGold(777);
        QVERIFY(SaveGame());
        // The size must not change: the save neither cuts the file nor grows it.
        QCOMPARE(QFileInfo(savefile::FileName).size(), size);
        QVERIFY2(diskUse(savefile::FileName) <= diskBefore + 64 * 1024, "the save filled in the file's holes");
        QCOMPARE(savedRecords(), records);
        if (dataAt >= 0) {
            QFile file(savefile::FileName);
            QVERIFY(file.open(QIODevice::ReadOnly) && file.seek(dataAt));
            // The block must come back at the same offset, which shows the tail was carried over
            // in place.
            QCOMPARE(file.read(block.size()), block);
        }
    }

    void aTailTooLargeToCarryIsRefused()
    {
        // LargestTail + 1 bytes after the records is one byte more than a save will carry.
        QVERIFY(writeFile(savefile::FileName, savedGold(555) + QByteArray(savefile::LargestTail + 1, 'x')).isEmpty());
        // The whole folder is recorded, so the check below shows the refused save left no
        // temporary file and no other change.
        const QStringList disk = diskState();
        const qint64 size = QFileInfo(savefile::FileName).size();
        // A changed Gold would show in the file had the save gone through; the reload instead
        // finds 555.
        Gold = 999;
        savefile::FileProblem why;
        QVERIFY(!SaveGame(&why));
        QCOMPARE(why.kind, savefile::FileProblem::Kind::TooLarge);
        QCOMPARE(why.path, QDir::current().absoluteFilePath(savefile::FileName));
        QCOMPARE(QFileInfo(savefile::FileName).size(), size);
        QCOMPARE(diskState(), disk);
        NewGame();
        QCOMPARE(LoadGame(), LoadResult::Loaded);
        QCOMPARE_STAT(Gold, StatValue(555));
    }

    // However the folder was made read-only (here a read-only bind mount over it), the player
    // reads the game's own sentence for it, at start-up and at a save.
    void aReadOnlyFolderIsToldInTheGamesWords()
    {
        QVERIFY(QDir().mkdir("morvath"));
        const QByteArray here = QFile::encodeName(QDir::currentPath());
        const QByteArray folder = here + "/morvath";
        // withinTimeLimit runs the lambda in another process, as the load test's own note says, so
        // the unshare, the mounts and the environment changes stay out of this one. It gives no
        // value when no answer comes in time.
        const std::optional<int> kinds = withinTimeLimit([&] {
            // Mounts are made private before the bind, so the read-only mount does not spread
            // beyond this namespace. The folder is then bound onto itself and the bind remounted
            // read-only; any failing step answers -1.
            if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
                || ::mount(folder, folder, nullptr, MS_BIND, nullptr) != 0
                || ::mount(nullptr, folder, nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
                return -1;
            // XDG_DATA_HOME points at the folder that holds "morvath", so the start-up search
            // meets the read-only folder.
            qputenv("XDG_DATA_HOME", here);
            qunsetenv("HOME"); // no other folder to fall back on
            const savefile::DataFolder found = savefile::findDataFolder(QByteArray());
            savefile::useDataFolder({folder, {}});
            savefile::FileProblem why;
            NewGame();
            const bool saved = SaveGame(&why);
            // The answer is one int, so both kinds travel as the start-up problem times 100 plus
            // the save problem; -2 means the save went through.
            return saved ? -2 : int(found.problem.kind) * 100 + int(why.kind);
        });
        QVERIFY2(kinds, "the save did not answer");
        if (*kinds == -1)
            QSKIP("no private mount namespace here (it takes root)");
        const int readOnly = int(savefile::FileProblem::Kind::ReadOnlyDisk);
        // Both the start-up check and the save must report ReadOnlyDisk.
        QCOMPARE(*kinds, readOnly * 100 + readOnly);
    }

    void filesThatAreNoSaveChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("result");
        // A valid save of the new game's eleven values. Each row below cuts it, or overwrites the
        // start of one record with a two-byte kind code and some value bytes.
        QByteArray good = savefile::encode({StatValue(10), 20, 10, 0, 10, 100, 4, 1, StatValue::boolean(false),
                                            StatValue::boolean(false), StatValue::boolean(false)});
        auto withRecord = [&](int record, const QByteArray &bytes) {
            QByteArray changed = good;
            // Records sit 128 bytes apart, so record 6 starts at byte 640.
            changed.replace((record - 1) * 128, bytes.size(), bytes);
            return changed;
        };
        const int damaged = int(LoadResult::Damaged);
        // An empty file counts as no saved game, not as a damaged one.
        QTest::newRow("empty file") << QByteArray() << int(LoadResult::NoSavedGame);
        // The cuts fall 3 bytes into record 1, just before record 11 (1280 bytes), and at 1283
        // bytes, one short of the 1284 that the last flag needs.
        QTest::newRow("cut inside record 1") << good.left(3) << damaged;
        QTest::newRow("cut before record 11") << good.left(1280) << damaged;
        QTest::newRow("cut inside the last value") << good.left(1283) << damaged;
        // Kind codes 0, 7 and 8 must be refused. The rows that follow refuse non-finite values and
        // too large a double even under a valid kind code.
        QTest::newRow("kind code 0") << withRecord(6, QByteArray::fromHex("00006400")) << damaged;
        QTest::newRow("kind code 8, text") << withRecord(6, QByteArray::fromHex("08006400")) << damaged;
        QTest::newRow("kind code 7") << withRecord(2, QByteArray::fromHex("07001400")) << damaged;
        QTest::newRow("single NaN") << withRecord(3, QByteArray::fromHex("04000000c07f")) << damaged;
        QTest::newRow("single infinity") << withRecord(3, QByteArray::fromHex("04000000807f")) << damaged;
        QTest::newRow("double infinity") << withRecord(6, QByteArray::fromHex("0500000000000000f07f")) << damaged;
        QTest::newRow("double past 1e300") << withRecord(6, QByteArray::fromHex("0500039300aa4bdd6d7e")) << damaged;
    }

    void filesThatAreNoSaveChangeNothing()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, result);
        writeSave(content);
        NewGame();
        // Gold is 555 before the load, so even a partial load would show in the comparison.
        Gold = 555;
        const QStringList before = character();
        QCOMPARE(int(LoadGame()), result);
        QCOMPARE(character(), before);
        // A refused load leaves the file exactly as it was.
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
        if (::geteuid() == 0)
            QSKIP("root writes into read-only folders; the full-disk test covers a failed save as root");
        NewGame();
        QVERIFY(SaveGame());
        const QByteArray old = readSave();
        // With read and enter rights only, the owner can still read the old save, but the save can
        // create no file in the folder.
        QFile::setPermissions(directory->path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        Gold = 999;
        const bool saved = SaveGame();
        // Permissions come back before any check, since a failing QVERIFY returns at once and
        // would leave the folder unwritable.
        QFile::setPermissions(directory->path(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QVERIFY(!saved);
        QCOMPARE(readSave(), old);
    }

    // A file-size limit makes every write past it fail, as a full disk does, even for root. A
    // long tail after the records (kept by every save) is written in large blocks, which the
    // disk may take in part before it refuses the rest.
    void aSaveOnAFullDiskLeavesTheOldFileIntactAndSaysWhy_data()
    {
        QTest::addColumn<int>("tail");
        QTest::addColumn<int>("limit");
        // 512 bytes stops the write within the records. The second row lets 100000 bytes through
        // while the file holds over 300000, so the save fails partway through the tail.
        QTest::newRow("the records alone") << 0 << 512;
        QTest::newRow("a long tail after the records") << 300000 << 100000;
    }
    void aSaveOnAFullDiskLeavesTheOldFileIntactAndSaysWhy()
    {
        QFETCH(int, tail);
        QFETCH(int, limit);
        NewGame();
        QVERIFY(SaveGame());
        // The save is rewritten with the tail appended; this whole file is what the failing save
        // must keep.
        QVERIFY(writeFile(savefile::FileName, readSave() + QByteArray(tail, 'x')).isEmpty());
        const QByteArray old = readSave();
        Gold = 999;
        rlimit previous{};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &previous), 0);
        // Writing past RLIMIT_FSIZE sends SIGXFSZ, which ends the process by default. While it is
        // ignored, the write fails with an error instead.
        const auto previousSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = previous;
        small.rlim_cur = rlim_t(limit);
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
        savefile::FileProblem why;
        // Only the save runs under the small limit. The limit and the handler are put back before
        // any check, since a failing check returns at once.
        const bool saved = SaveGame(&why);
        ::setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousSignal);
        QVERIFY(!saved);
        QCOMPARE(readSave(), old);
        // Only save.fil may remain, with no temporary or partial file, hidden ones included.
        QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden), QStringList{savefile::FileName});
        QVERIFY2(why.exists(), "no reason was given");
        QCOMPARE(why.path, QDir::current().absoluteFilePath(savefile::FileName));
    }

    void whateverSitsAtTheSaveLoadAnswersAtOnce_data() { whatMaySitAtTheSave(); }
    void whateverSitsAtTheSaveLoadAnswersAtOnce()
    {
        QFETCH(Maker, make);
        QFETCH(int, result);
        // A maker that cannot build its entry skips the row instead of failing it.
        if (const QString cannot = make(); !cannot.isEmpty())
            QSKIP(qPrintable(cannot));
        const QStringList disk = diskState();
        // The load runs in another process under a time limit, so a pipe or a never-ending device
        // that blocks it fails the row instead of hanging the test.
        const std::optional<int> answer = withinTimeLimit([] { return int(LoadGame()); });
        QVERIFY2(answer, "Load did not answer within the time limit");
        QCOMPARE(*answer, result);
        // Loading must change nothing on disk, whatever sits at save.fil.
        QCOMPARE(diskState(), disk);
        NewGame();
        QCOMPARE(int(LoadGame()), result); // now in this process, to see what it loaded
        // A load that succeeds shows the made save's 555; every other answer leaves the new game's
        // 100.
        QCOMPARE_STAT(Gold, StatValue(result == int(LoadResult::Loaded) ? 555 : 100));
    }

    void whateverSitsAtTheSaveSaveKeepsItOrReplacesTheSave_data() { whatMaySitAtTheSave(); }
    void whateverSitsAtTheSaveSaveKeepsItOrReplacesTheSave()
    {
        QFETCH(Maker, make);
        QFETCH(int, saved);
        if (const QString cannot = make(); !cannot.isEmpty())
            QSKIP(qPrintable(cannot));
        // Rows marked Saves must have their records replaced; Refused rows must leave the disk
        // exactly as it was.
        const bool saves = saved == Saves;
        const QStringList disk = diskState();
        // Size, disk use and link target are taken before the save, for the checks after it.
        const qint64 sizeBefore = QFileInfo(savefile::FileName).size();
        const qint64 diskBefore = diskUse(savefile::FileName);
        const QString linkBefore = QFileInfo(savefile::FileName).symLinkTarget();
        // Gold becomes 777, and the bytes the save must write are kept.
        const QByteArray records = savedGold(777);
        const std::optional<int> answer = withinTimeLimit([] { return int(SaveGame()); });
        QVERIFY2(answer, "Save did not answer within the time limit");
        // SaveGame's bool comes back through the int answer as 0 or 1, the values of Refused and
        // Saves.
        QCOMPARE(bool(*answer), saves);
        if (!saves) {
            QCOMPARE(diskState(), disk);
            return;
        }
        QCOMPARE(QFileInfo(savefile::FileName).symLinkTarget(), linkBefore); // a link stays a link
        QCOMPARE(savedRecords(), records);
        QVERIFY(QFileInfo(savefile::FileName).size() >= sizeBefore); // never shorter
        QVERIFY2(diskUse(savefile::FileName) <= diskBefore + 64 * 1024, "the save filled in the file's holes");
        // No kept copy or temporary file named save.fil.something may remain beside the save.
        QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden | QDir::System).filter("save.fil."), QStringList());
    }

    void whyALoadOrSaveFailedIsLoggedWhenAsked()
    {
        // Record 6's kind code becomes 8, the fault named in the message expected below.
        writeFile(savefile::FileName, savedGold(555).replace(5 * savefile::RecordSize, 2, QByteArray::fromHex("0800")));
        QCOMPARE(LoadGame(), LoadResult::Damaged); // silent: the category is off by default
        // Turning on morvath.savefile's warnings makes each failed load or save log why.
        // ignoreMessage expects that exact text and keeps it out of the test output.
        QLoggingCategory::setFilterRules(QStringLiteral("morvath.savefile.warning=true"));
        QTest::ignoreMessage(QtWarningMsg,
                             "save.fil was not loaded: record 6 has kind code 8, which is no saved number");
        QCOMPARE(LoadGame(), LoadResult::Damaged);
        QFile::remove(savefile::FileName);
        // A folder at save.fil makes the load Unreadable and refuses the save.
        QVERIFY(QDir().mkdir(savefile::FileName));
        QTest::ignoreMessage(QtWarningMsg, "save.fil was not loaded: not a regular file");
        QCOMPARE(LoadGame(), LoadResult::Unreadable);
        QTest::ignoreMessage(QtWarningMsg, "save.fil was not saved: the old file is not a regular file");
        QVERIFY(!SaveGame());
        // The rules are cleared, so the warnings are off again for later tests.
        QLoggingCategory::setFilterRules(QString());
    }

    void aFolderInTheWayFailsTheSave()
    {
        QVERIFY(QDir().mkdir(savefile::FileName)); // a folder where the save should go
        NewGame();
        QVERIFY(!SaveGame());
    }

    // Damaged is said only of contents that are no saved game; for the rest the player is
    // told what stands in the way, and a refused load or save changes nothing on the disk.
    void whyALoadOrSaveFailedIsTold_data()
    {
        using Kind = savefile::FileProblem::Kind;
        QTest::addColumn<Maker>("make");
        QTest::addColumn<int>("asAPlayerInAFolderOfMode"); // -1: as whoever runs the test
        QTest::addColumn<int>("loaded");
        QTest::addColumn<Kind>("loadProblem");
        QTest::addColumn<Kind>("saveProblem");
        QTest::addColumn<QString>("where");
        // In the damaged row the kinds are None and "" is never compared, since only a refused
        // save checks its path.
        const int unreadable = int(LoadResult::Unreadable);
        // clang-format off
        QTest::newRow("damaged contents") << Maker([] { return writeFile(savefile::FileName, "not a save"); }) << -1 << int(LoadResult::Damaged) << Kind::None << Kind::None << "";
        QTest::newRow("a folder at save.fil") << Maker([] { return QDir().mkdir(savefile::FileName) ? QString() : "mkdir"; }) << -1 << unreadable << Kind::IsAFolder << Kind::IsAFolder << "save.fil";
        QTest::newRow("a pipe at save.fil") << Maker([] { return makePipe(savefile::FileName); }) << -1 << unreadable << Kind::NotAFile << Kind::NotAFile << "save.fil";
        // The save with mode 0000 lies in a 0755 folder, so the player can see it but not read it.
        QTest::newRow("a save the player may not read") << Maker([] { return saveWithMode(0000); }) << 0755 << unreadable << Kind::ReadDenied << Kind::ReadDenied << "save.fil";
        // A 0555 folder lets the player load the save but create nothing, so only the save is
        // refused, with the folder itself as its path.
        QTest::newRow("a folder the player may not write in") << Maker([] { return saveWithMode(0644); }) << 0555 << int(LoadResult::Loaded) << Kind::None << Kind::WriteDenied << "";
        // A 0000 folder keeps the player from even reaching the save.
        QTest::newRow("a folder the player may not enter") << Maker([] { return saveWithMode(0644); }) << 0000 << unreadable << Kind::ReadDenied << Kind::ReadDenied << "save.fil";
        // The NotAFolder problem names "file", the path that withNoFolder gave.
        QTest::newRow("no folder to save in") << Maker(withNoFolder) << -1 << unreadable << Kind::NotAFolder << Kind::NotAFolder << "file";
        // clang-format on
    }

    void whyALoadOrSaveFailedIsTold()
    {
        using Kind = savefile::FileProblem::Kind;
        QFETCH(Maker, make);
        QFETCH(int, asAPlayerInAFolderOfMode);
        QFETCH(int, loaded);
        QFETCH(Kind, loadProblem);
        QFETCH(Kind, saveProblem);
        QFETCH(QString, where);
        // The folder path is taken before make runs.
        const QString folder = directory->path();
        if (const QString cannot = make(); !cannot.isEmpty())
            QSKIP(qPrintable(cannot));
        const QStringList disk = diskState();
        const QByteArray folderName = QFile::encodeName(folder);
        std::optional<AsAPlayer> player;
        // The folder gets the row's mode only after make, so make can still write into it; the
        // player is set up after that.
        if (asAPlayerInAFolderOfMode >= 0) {
            QCOMPARE(::chmod(folderName.constData(), mode_t(asAPlayerInAFolderOfMode)), 0);
            player.emplace();
        }
        if (player && !player->cannotWhy().isEmpty())
            QSKIP(qPrintable(player->cannotWhy()));
        savefile::FileProblem whyNotLoaded;
        const int result = int(LoadGame(&whyNotLoaded));
        // NewGame between the load and the save, so the save writes a fresh game whatever the load
        // did.
        NewGame();
        savefile::FileProblem whyNotSaved;
        const bool saved = SaveGame(&whyNotSaved);
        // The player is dropped and the folder set back to 0700 before any check, so a failing
        // check cannot leave it locked.
        player.reset();
        ::chmod(folderName.constData(), 0700);
        QCOMPARE(result, loaded);
        QCOMPARE(whyNotLoaded.kind, loadProblem);
        QCOMPARE(saved, saveProblem == Kind::None);
        QCOMPARE(whyNotSaved.kind, saveProblem);
        if (saveProblem != Kind::None) {
            // where is relative to the test folder, and cleanPath drops the trailing slash when it
            // is empty, so the WriteDenied row expects the folder itself.
            QCOMPARE(whyNotSaved.path, QDir::cleanPath(folder + '/' + where));
            // A refused save must leave every entry just as make built it.
            QCOMPARE(diskState(), disk);
        }
    }

private:
    // Refused is 0 and Saves 1, the same values as the int made from SaveGame's bool.
    enum SaveResult { Refused, Saves };

    // What can sit at "save.fil", with what Load answers and whether Save replaces it.
    // clang-format off
    static void whatMaySitAtTheSave()
    {
        QTest::addColumn<Maker>("make");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("saved");
        const int loaded = int(LoadResult::Loaded);
        const int none = int(LoadResult::NoSavedGame);
        const int unreadable = int(LoadResult::Unreadable);
        // Each row gives the answer LoadGame must give and whether SaveGame writes. An empty file
        // and a link to nowhere both read as no saved game and can be saved over; a link to a save
        // is followed.
        QTest::newRow("nothing") << Maker([] { return QString(); }) << none << int(Saves);
        QTest::newRow("a save") << Maker([] { return writeFile(savefile::FileName, savedGold(555)); }) << loaded << int(Saves);
        QTest::newRow("a link to a save") << Maker([] { const QString made = writeFile("target.fil", savedGold(555)); return made.isEmpty() ? linkTo("target.fil") : made; }) << loaded << int(Saves);
        QTest::newRow("an empty file") << Maker([] { return writeFile(savefile::FileName, {}); }) << none << int(Saves);
        // 32 << 20 is 32 MiB; everything past the records is hole.
        QTest::newRow("a 32 MiB save") << Maker([] { return writeFile(savefile::FileName, savedGold(555), 32 << 20); }) << loaded << int(Saves);
        QTest::newRow("a 4 GiB save") << Maker([] { return writeFile(savefile::FileName, savedGold(555), HugeSize); }) << loaded << int(Saves);
        // A dangling link answers NoSavedGame, and a save writes through it while the link stays a
        // link.
        QTest::newRow("a link to nowhere") << Maker([] { return linkTo("nowhere.fil"); }) << none << int(Saves);
        // Folders, pipes, sockets, devices, links to any of them, and a save the game may not read
        // all answer Unreadable, and a save refuses them.
        QTest::newRow("a folder") << Maker([] { return QDir().mkdir(savefile::FileName) ? QString() : "mkdir"; }) << unreadable << int(Refused);
        QTest::newRow("a link to a folder") << Maker([] { return QDir().mkdir("folder") ? linkTo("folder") : "mkdir"; }) << unreadable << int(Refused);
        QTest::newRow("a pipe") << Maker([] { return makePipe(savefile::FileName); }) << unreadable << int(Refused);
        QTest::newRow("a link to a pipe") << Maker([] { const QString made = makePipe("pipe"); return made.isEmpty() ? linkTo("pipe") : made; }) << unreadable << int(Refused);
        QTest::newRow("a socket") << Maker(makeSocket) << unreadable << int(Refused);
        QTest::newRow("a device") << Maker([] { return makeDevice(savefile::FileName); }) << unreadable << int(Refused);
        QTest::newRow("a link to a device") << Maker([] { const QString made = makeDevice("zero"); return made.isEmpty() ? linkTo("zero") : made; }) << unreadable << int(Refused);
        QTest::newRow("a file the game may not read") << Maker(makeUnreadable) << unreadable << int(Refused);
    }
    // clang-format on
};

QTEST_GUILESS_MAIN(TestSaveFile)
#include "tst_savefile.moc"
