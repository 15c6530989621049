// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// LoadGame and SaveGame. A load validates the whole file before touching a field; a save
// replaces "save.fil" atomically, so the previous save survives anything that goes wrong.
// Whatever else sits at "save.fil" (a folder, a pipe, a device, a link to one) is never
// opened for reading or replaced, so neither can block or destroy it.
#include "state/savefile.h"
#include "state/thispublic.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcSaveFile, "morvath.savefile", QtCriticalMsg)

namespace ThisPublic {
namespace {

constexpr qint64 RecordsSize = savefile::RecordSize * savefile::RecordCount;

// The record order, which is not the order the module declares the fields in.
std::array<StatValue *, savefile::RecordCount> savedFields()
{
    return {&ArmorClass,   &Thac0, &MaxHealth,  &Experience, &Health,  &Gold,
            &WeaponDamage, &Level, &DragonDead, &LichDead,   &ToadDead};
}

// The saved game as a file open for reading, or why there is none to read.
class SavedFile
{
public:
    enum class State { Missing, Opened, NotAFile, Unreadable };

    explicit SavedFile(const char *path) : path_(QDir::current().absoluteFilePath(QString::fromLatin1(path)))
    {
        struct stat info {};
        // stat follows a link: a link to nowhere is no saved game, a link to a save is one.
        if (::stat(path, &info) != 0) {
            state_ = errno == ENOENT ? State::Missing : State::Unreadable;
            failed(errno);
            return;
        }
        if (!S_ISREG(info.st_mode)) {
            notAFile(info);
            return;
        }
        // Non-blocking and checked again once open: what was swapped in since stat
        // cannot make the game wait on it.
        fd_ = ::open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd_ < 0) {
            state_ = State::Unreadable;
            failed(errno);
        } else if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
            notAFile(info);
        } else {
            state_ = State::Opened;
        }
    }
    ~SavedFile()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    SavedFile(const SavedFile &) = delete;
    SavedFile &operator=(const SavedFile &) = delete;

    State state() const { return state_; }
    const QString &why() const { return why_; }
    const savefile::FileProblem &problem() const { return problem_; }

    // Up to size bytes from where the last read ended; false on a read error.
    bool read(qint64 size, QByteArray &into)
    {
        into.resize(size);
        qint64 done = 0;
        while (done < size) {
            const ssize_t got = ::read(fd_, into.data() + done, size_t(size - done));
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0) {
                failed(errno);
                return false;
            }
            if (got == 0)
                break;
            done += got;
        }
        into.resize(done);
        return true;
    }

private:
    void failed(int error)
    {
        why_ = qt_error_string(error);
        problem_ = savefile::FileProblem::fromErrno(error, path_);
        if (problem_.kind == savefile::FileProblem::Kind::WriteDenied)
            problem_.kind = savefile::FileProblem::Kind::ReadDenied; // the save was being read
    }
    void notAFile(const struct stat &info)
    {
        state_ = State::NotAFile;
        why_ = QStringLiteral("not a regular file");
        problem_.kind
            = S_ISDIR(info.st_mode) ? savefile::FileProblem::Kind::IsAFolder : savefile::FileProblem::Kind::NotAFile;
        problem_.path = path_;
    }

    QString path_;
    State state_ = State::Missing;
    QString why_;
    savefile::FileProblem problem_;
    int fd_ = -1;
};

// Why QSaveFile could not write the save, found out without touching the disk: Qt gives its
// reasons only as text.
savefile::FileProblem whySaveFailed(const QSaveFile &file)
{
    const QString folder = QDir::currentPath();
    const QString save = QDir::current().absoluteFilePath(QString::fromLatin1(savefile::FileName));
    if (file.error() == QFileDevice::ResourceError)
        return {savefile::FileProblem::Kind::DiskFull, save, {}};
    if (::faccessat(AT_FDCWD, ".", W_OK, AT_EACCESS) != 0)
        return savefile::FileProblem::fromErrno(errno, folder);
    if (::faccessat(AT_FDCWD, savefile::FileName, W_OK, AT_EACCESS) != 0 && errno != ENOENT)
        return savefile::FileProblem::fromErrno(errno, save);
    return {savefile::FileProblem::Kind::Other, save, file.errorString()};
}

void tell(savefile::FileProblem *why, const savefile::FileProblem &problem)
{
    if (why)
        *why = problem;
}

// The folder the save was renamed into: the link's target's, when "save.fil" is a link.
void syncDirectoryOf(const QString &path)
{
    const QFileInfo saved(path);
    const QString target = saved.canonicalFilePath().isEmpty() ? saved.absoluteFilePath() : saved.canonicalFilePath();
    const QByteArray dir = QFile::encodeName(QFileInfo(target).absolutePath());
    const int fd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

savefile::Fields currentFields()
{
    savefile::Fields fields;
    const auto sources = savedFields();
    for (int k = 0; k < savefile::RecordCount; ++k)
        fields[k] = *sources[k];
    return fields;
}

// The disk may take part of a large block and refuse the rest: the write then reports how much
// it took and no error. Writing the rest again makes the system say why (a full disk, say).
bool writeAll(QSaveFile &file, const QByteArray &data)
{
    qint64 done = 0;
    while (done < data.size()) {
        const qint64 wrote = file.write(data.constData() + done, data.size() - done);
        if (wrote <= 0)
            return false;
        done += wrote;
    }
    return true;
}

// Writes the records over the old file's first bytes, then the rest of the old file as it
// was, a block at a time, so a save never shortens the file whatever its size.
bool writeSave(QSaveFile &file, SavedFile *old)
{
    QByteArray block;
    if (old && !old->read(RecordsSize, block))
        return false;
    const QByteArray records = savefile::encode(currentFields(), block);
    if (!writeAll(file, records))
        return false;
    while (old) {
        if (!old->read(1 << 16, block))
            return false;
        if (block.isEmpty())
            break;
        if (!writeAll(file, block))
            return false;
    }
    // Flush before commit: Qt 6.4's commit() does not notice a flush that wrote only part
    // of the data (a full disk), and would rename a cut-short file over the old save.
    return file.flush();
}

} // namespace

const char *const NoSavedGameMessage = QT_TRANSLATE_NOOP("ThisPublic", "There is no saved game.");
const char *const DamagedSaveMessage = QT_TRANSLATE_NOOP("ThisPublic", "The saved game is damaged and was not loaded.");
const char *const UnreadableSaveMessage = QT_TRANSLATE_NOOP("ThisPublic", "The saved game could not be read.");
const char *const SaveFailedMessage = QT_TRANSLATE_NOOP("ThisPublic", "The game could not be saved.");
//: Shown once when the game starts, followed by why: the game goes on, but cannot save.
const char *const CannotSaveMessage = QT_TRANSLATE_NOOP("ThisPublic", "Your game cannot be saved this time.");

LoadResult LoadGame(savefile::FileProblem *why)
{
    if (savefile::folderProblem().exists()) {
        tell(why, savefile::folderProblem());
        return LoadResult::Unreadable;
    }
    SavedFile file(savefile::FileName);
    switch (file.state()) {
    case SavedFile::State::Missing:
        return LoadResult::NoSavedGame;
    case SavedFile::State::NotAFile:
    case SavedFile::State::Unreadable:
        qCWarning(lcSaveFile, "%s was not loaded: %s", savefile::FileName, qUtf8Printable(file.why()));
        tell(why, file.problem());
        return LoadResult::Unreadable;
    case SavedFile::State::Opened:
        break;
    }
    QByteArray content;
    if (!file.read(RecordsSize, content)) { // only the records, however large the file
        qCWarning(lcSaveFile, "%s was not loaded: %s", savefile::FileName, qUtf8Printable(file.why()));
        tell(why, file.problem());
        return LoadResult::Unreadable;
    }
    // An empty file is what older versions left behind when loading with no saved game.
    if (content.isEmpty())
        return LoadResult::NoSavedGame;
    QString wrong;
    const auto fields = savefile::decode(content, &wrong);
    if (!fields) {
        qCWarning(lcSaveFile, "%s was not loaded: %s", savefile::FileName, qUtf8Printable(wrong));
        return LoadResult::Damaged;
    }
    const auto targets = savedFields();
    for (int k = 0; k < savefile::RecordCount; ++k)
        *targets[k] = (*fields)[k];
    return LoadResult::Loaded;
}

bool SaveGame(savefile::FileProblem *why)
{
    if (savefile::folderProblem().exists()) {
        tell(why, savefile::folderProblem());
        return false;
    }
    const QString path = QString::fromLatin1(savefile::FileName);
    SavedFile old(savefile::FileName);
    if (old.state() == SavedFile::State::NotAFile || old.state() == SavedFile::State::Unreadable) {
        qCWarning(lcSaveFile, "%s was not saved: the old file is %s", savefile::FileName, qUtf8Printable(old.why()));
        tell(why, old.problem());
        return false;
    }
    // QSaveFile writes beside the link's target and renames over it: a link to the save stays.
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(lcSaveFile, "%s was not saved: %s", savefile::FileName, qUtf8Printable(file.errorString()));
        tell(why, whySaveFailed(file));
        return false;
    }
    if (!writeSave(file, old.state() == SavedFile::State::Opened ? &old : nullptr)) {
        const bool reading = old.problem().exists(); // else the new file could not be written
        qCWarning(lcSaveFile, "%s was not saved: %s", savefile::FileName,
                  qUtf8Printable(reading ? old.why() : file.errorString()));
        tell(why, reading ? old.problem() : whySaveFailed(file));
        file.cancelWriting(); // the temporary file goes, the old save stays
        return false;
    }
    if (!file.commit()) {
        qCWarning(lcSaveFile, "%s was not saved: %s", savefile::FileName, qUtf8Printable(file.errorString()));
        tell(why, whySaveFailed(file));
        return false;
    }
    syncDirectoryOf(path); // makes the rename last through a power cut; the save is in place either way
    return true;
}

} // namespace ThisPublic
