// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Links are not followed at all: the file is the game's own, in the player's config folder,
// and a link there may point anywhere (as root, at a device). A new file is written beside
// the old and renamed over it, so a crash leaves one or the other whole.
#include "runtime/settingsfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcSettingsFile, "morvath.settings", QtCriticalMsg)

namespace runtime {
namespace {

const char *whatItIs(mode_t mode)
{
    if (S_ISLNK(mode))
        return "a link";
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISFIFO(mode))
        return "a named pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    if (S_ISSOCK(mode))
        return "a socket";
    return "not a regular file";
}

void warn(const char *what, const QString &path, const QString &why)
{
    qCWarning(lcSettingsFile, "%s %s: %s", what, qUtf8Printable(path), qUtf8Printable(why));
}

// What stands at the path itself, a link not followed; nothing when nothing does.
std::optional<struct stat> standing(const QByteArray &name, const QString &path, const char *what)
{
    struct stat info {};
    if (::lstat(name.constData(), &info) == 0)
        return info;
    if (errno != ENOENT)
        warn(what, path, qt_error_string(errno));
    return std::nullopt;
}

class Descriptor
{
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

} // namespace

std::optional<QByteArray> readSettingsFile(const QString &path, qint64 limit)
{
    const char *what = "Settings not read from";
    const QByteArray name = QFile::encodeName(path);
    const auto info = standing(name, path, what);
    if (!info)
        return std::nullopt;
    if (!S_ISREG(info->st_mode)) {
        warn(what, path, QString::fromLatin1(whatItIs(info->st_mode)));
        return std::nullopt;
    }
    // Not following a link and not waiting: what was swapped in since lstat is refused too.
    const Descriptor file(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
    struct stat opened {};
    if (file.fd() < 0 || ::fstat(file.fd(), &opened) != 0) {
        warn(what, path, qt_error_string(errno));
        return std::nullopt;
    }
    if (!S_ISREG(opened.st_mode)) {
        warn(what, path, QString::fromLatin1(whatItIs(opened.st_mode)));
        return std::nullopt;
    }
    QByteArray contents(limit, Qt::Uninitialized);
    qint64 done = 0;
    while (done < limit) {
        const ssize_t got = ::read(file.fd(), contents.data() + done, size_t(limit - done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            warn(what, path, qt_error_string(errno));
            return std::nullopt;
        }
        if (got == 0)
            break;
        done += got;
    }
    contents.resize(done);
    return contents;
}

bool writeSettingsFile(const QString &path, const QByteArray &contents)
{
    const char *what = "Settings not written to";
    const QByteArray name = QFile::encodeName(path);
    if (const auto info = standing(name, path, what)) {
        if (!S_ISREG(info->st_mode)) {
            warn(what, path, QString::fromLatin1(whatItIs(info->st_mode)));
            return false;
        }
        // A file the player made read-only is kept, as a way to fix the zoom.
        if (::faccessat(AT_FDCWD, name.constData(), W_OK, AT_EACCESS) != 0) {
            warn(what, path, qt_error_string(errno));
            return false;
        }
    }
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        warn(what, path, QStringLiteral("its folder cannot be made"));
        return false;
    }
    QTemporaryFile written(path + QStringLiteral(".XXXXXX"));
    if (!written.open() || written.write(contents) != contents.size() || !written.flush()
        || ::fsync(int(written.handle())) != 0) {
        warn(what, path, written.errorString());
        return false;
    }
    // rename() replaces the name itself: a link or pipe put there meanwhile is not followed.
    if (::rename(QFile::encodeName(written.fileName()).constData(), name.constData()) != 0) {
        warn(what, path, qt_error_string(errno));
        return false;
    }
    written.setAutoRemove(false);
    return true;
}

} // namespace runtime
