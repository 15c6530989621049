// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The save's place on the disk and the system calls on it: found by path, read without
// waiting, replaced in one step, copied without filling in holes.
#include "state/savedisk.h"

#include <QDir>
#include <QRandomGenerator>

#include <array>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace savefile {
namespace {

constexpr qint64 CopyBlock = 1 << 16;

// The current folder as the system names it, for messages.
QByteArray currentFolderPath()
{
    std::array<char, PATH_MAX> buffer{};
    return ::getcwd(buffer.data(), buffer.size()) ? QByteArray(buffer.data()) : QByteArrayLiteral(".");
}

// A path for messages: absolute, with "." and ".." taken out.
QByteArray shownFolder(const QByteArray &folder)
{
    const QByteArray absolute = folder.startsWith('/') ? folder : currentFolderPath() + '/' + folder;
    return QDir::cleanPath(QString::fromLatin1(absolute)).toLatin1(); // Latin-1 keeps every byte
}

// Follows "save.fil" through links to the file a save replaces, whether or not it exists yet.
void followLinks(QByteArray &folder, QByteArray &name)
{
    std::array<char, PATH_MAX> target{};
    for (int depth = 0; depth < 40; ++depth) {
        const QByteArray path = folder + '/' + name;
        const ssize_t length = ::readlink(path.constData(), target.data(), target.size());
        if (length <= 0 || length >= ssize_t(target.size()))
            return;
        QByteArray link(target.data(), length);
        if (!link.startsWith('/'))
            link = folder + '/' + link;
        const qsizetype slash = link.lastIndexOf('/');
        folder = slash == 0 ? QByteArrayLiteral("/") : link.left(slash);
        name = link.mid(slash + 1);
    }
}

bool isMissing(const QByteArray &folder)
{
    struct stat info {};
    return ::stat(folder.constData(), &info) != 0 && errno == ENOENT;
}

// Copies one stretch of data at the same offsets; a read error is the old file's.
int copyStretch(SavedFile &old, int to, qint64 from, qint64 end)
{
    QByteArray block(CopyBlock, Qt::Uninitialized);
    for (qint64 at = from; at < end;) {
        const ssize_t got = ::pread(old.fd(), block.data(), size_t(qMin(CopyBlock, end - at)), off_t(at));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            old.failed(errno);
            return errno;
        }
        if (got == 0)
            return 0; // the file got shorter meanwhile
        if (const int error = writeAt(to, block.constData(), got, at))
            return error;
        at += got;
    }
    return 0;
}

// The old file's data from offset on, copied to the same places: holes are skipped, and the
// file is grown to the old size at the end, so they stay holes.
int copyData(SavedFile &old, int to, qint64 offset)
{
    for (qint64 at = offset; at < old.size();) {
        const off_t data = ::lseek(old.fd(), off_t(at), SEEK_DATA);
        if (data < 0 && errno == ENXIO)
            break; // only a hole is left
        const off_t hole = data < 0 ? off_t(old.size()) : ::lseek(old.fd(), data, SEEK_HOLE);
        const off_t start = data < 0 ? off_t(at) : data; // no hole finding here: all is data
        if (hole < 0)
            return errno;
        if (const int error = copyStretch(old, to, start, hole))
            return error;
        at = hole;
    }
    struct stat info {};
    if (::fstat(to, &info) != 0)
        return errno;
    if (info.st_size < old.size() && ::ftruncate(to, off_t(old.size())) != 0)
        return errno;
    return 0;
}

QByteArray randomSuffix()
{
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray suffix(6, Qt::Uninitialized);
    for (char &letter : suffix)
        letter = letters[QRandomGenerator::system()->bounded(int(sizeof letters) - 1)];
    return suffix;
}

void syncFolder(int folder)
{
    const Descriptor readable(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (readable.isOpen())
        ::fsync(readable.get());
}

// Hard links are not on every disk: a copy that keeps the holes does instead.
bool linkingUnsupported(int error)
{
    return error == EPERM || error == EOPNOTSUPP || error == EMLINK || error == EXDEV;
}

int copyWhole(const SavePlace &place, SavedFile &old, const QByteArray &name)
{
    const Descriptor copy(::openat(place.at(), name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, old.mode()));
    if (!copy.isOpen())
        return errno;
    int error = copyData(old, copy.get(), 0);
    if (!error && ::fsync(copy.get()) != 0)
        error = errno;
    if (error)
        ::unlinkat(place.at(), name.constData(), 0);
    return error;
}

} // namespace

int readUpTo(int fd, qint64 size, QByteArray &into)
{
    into.resize(size);
    qint64 done = 0;
    while (done < size) {
        const ssize_t got = ::read(fd, into.data() + done, size_t(size - done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return errno;
        if (got == 0)
            break;
        done += got;
    }
    into.resize(done);
    return 0;
}

// A disk that takes part of a block is asked again, so it says why it refuses the rest (a
// full disk, say).
int writeAt(int fd, const char *data, qint64 size, qint64 offset)
{
    for (qint64 done = 0; done < size;) {
        const ssize_t wrote = ::pwrite(fd, data + done, size_t(size - done), off_t(offset + done));
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return wrote < 0 ? errno : ENOSPC;
        done += wrote;
    }
    return 0;
}

Descriptor::~Descriptor()
{
    if (fd_ >= 0)
        ::close(fd_);
}

Descriptor::Descriptor(Descriptor &&other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

Descriptor &Descriptor::operator=(Descriptor &&other) noexcept
{
    std::swap(fd_, other.fd_);
    return *this;
}

std::optional<SavePlace> findSavePlace(MissingFolder missing, FileProblem *why)
{
    const QByteArray dataFolderPath = dataFolder();
    if (!dataFolderPath.isEmpty() && isMissing(dataFolderPath)) {
        if (missing == MissingFolder::NoSave)
            return std::nullopt;
        if (const FileProblem problem = remakeDataFolder(); problem.exists()) {
            *why = problem;
            return std::nullopt;
        }
    }
    SavePlace place;
    place.folderPath = dataFolderPath.isEmpty() ? QByteArrayLiteral(".") : dataFolderPath;
    place.name = FileName;
    followLinks(place.folderPath, place.name);
    if (place.folderPath == ".") { // the current folder, whatever may be done to it
        place.folderPath = shownFolder(place.folderPath);
        return place;
    }
    // O_PATH: a folder the player may only pass through still leads to the save.
    place.folder = Descriptor(::open(place.folderPath.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!place.folder.isOpen()) {
        if (errno == ENOENT && missing == MissingFolder::NoSave)
            return std::nullopt; // a link into a folder that is not there
        *why = FileProblem::fromErrno(errno, displayPath(shownFolder(place.folderPath)));
        return std::nullopt;
    }
    place.folderPath = shownFolder(place.folderPath);
    return place;
}

SavedFile::SavedFile(const SavePlace &place) : shownPath_(place.shownPath())
{
    struct stat info {};
    // Follows a link: a link to a save is one.
    if (::fstatat(place.at(), place.name.constData(), &info, 0) != 0) {
        if (errno != ENOENT) {
            state_ = State::Unreadable;
            failed(errno);
        }
        return;
    }
    if (!S_ISREG(info.st_mode)) {
        notAFile(info.st_mode);
        return;
    }
    // Non-blocking and checked again once open: what was swapped in since cannot make the
    // game wait on it.
    fd_ = Descriptor(::openat(place.at(), place.name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd_.isOpen()) {
        state_ = State::Unreadable;
        failed(errno);
    } else if (::fstat(fd_.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        notAFile(info.st_mode);
    } else {
        state_ = State::Opened;
        size_ = info.st_size;
        mode_ = info.st_mode & 07777;
    }
}

bool SavedFile::read(qint64 size, QByteArray &into)
{
    if (const int error = readUpTo(fd_.get(), size, into)) {
        failed(error);
        return false;
    }
    return true;
}

qint64 SavedFile::dataFrom(qint64 offset)
{
    qint64 total = 0;
    for (qint64 at = offset; at < size_;) {
        const off_t data = ::lseek(fd_.get(), off_t(at), SEEK_DATA);
        if (data < 0)
            return errno == ENXIO ? total : size_ - at + total; // ENXIO: only a hole is left
        const off_t hole = ::lseek(fd_.get(), data, SEEK_HOLE);
        if (hole < 0)
            return -1;
        total += hole - data;
        at = hole;
    }
    return total;
}

void SavedFile::failed(int error)
{
    why_ = qt_error_string(error);
    problem_ = FileProblem::fromErrno(error, shownPath_);
    if (problem_.kind == FileProblem::Kind::WriteDenied)
        problem_.kind = FileProblem::Kind::ReadDenied; // the save was being read
}

void SavedFile::notAFile(mode_t type)
{
    state_ = State::NotAFile;
    why_ = QStringLiteral("not a regular file");
    problem_ = {S_ISDIR(type) ? FileProblem::Kind::IsAFolder : FileProblem::Kind::NotAFile, shownPath_, {}};
}

NewSave::NewSave(const SavePlace &place) : place_(place) {}

NewSave::~NewSave()
{
    if (!name_.isEmpty())
        ::unlinkat(place_.at(), name_.constData(), 0); // a save that failed leaves nothing
}

int NewSave::create(mode_t mode)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray name = place_.name + '.' + randomSuffix();
        // Private until it has the old file's permissions.
        const int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
        fd_ = Descriptor(::openat(place_.at(), name.constData(), flags, mode ? 0600 : 0666));
        if (fd_.isOpen()) {
            name_ = name;
            return mode && ::fchmod(fd_.get(), mode) != 0 ? errno : 0;
        }
        if (errno != EEXIST)
            return errno;
    }
    return EEXIST;
}

int NewSave::write(const QByteArray &data)
{
    return writeAt(fd_.get(), data.constData(), data.size(), 0);
}

int NewSave::copyFrom(SavedFile &old, qint64 offset)
{
    return copyData(old, fd_.get(), offset);
}

int NewSave::replaceOld()
{
    if (::fsync(fd_.get()) != 0)
        return errno;
    if (::renameat(place_.at(), name_.constData(), place_.at(), place_.name.constData()) != 0)
        return errno;
    name_.clear();
    syncFolder(place_.at()); // makes the rename last through a power cut
    return 0;
}

QByteArray keepBeside(const SavePlace &place, SavedFile &old, FileProblem *why)
{
    for (int number = 1; number < 10000; ++number) {
        const QByteArray kept = place.name + ".unread-" + QByteArray::number(number);
        int error = 0;
        if (::linkat(place.at(), place.name.constData(), place.at(), kept.constData(), 0) != 0)
            error = errno;
        if (linkingUnsupported(error))
            error = copyWhole(place, old, kept);
        if (error == EEXIST)
            continue;
        if (error) {
            *why = FileProblem::fromErrno(error, displayPath(place.folderPath + '/' + kept));
            return {};
        }
        syncFolder(place.at());
        return kept;
    }
    *why = FileProblem::fromErrno(EEXIST, place.shownPath());
    return {};
}

} // namespace savefile
