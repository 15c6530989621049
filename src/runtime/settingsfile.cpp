// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Links are not followed at all: the file is the game's own, in the player's config folder,
// and a link there may point anywhere (as root, at a device). A new file is written beside
// the old and renamed over it, so a crash leaves one or the other whole.
#include "runtime/settingsfile.h"

#include "state/savedisk.h"
#include "state/savefile.h"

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

void warn(const char *what, const QByteArray &name, const QString &why)
{
    qCWarning(lcSettingsFile, "%s %s: %s", what, qUtf8Printable(savefile::displayPath(name)), qUtf8Printable(why));
}

// What stands at the path itself, a link not followed; nothing when nothing does.
std::optional<struct stat> standing(const QByteArray &name, const char *what)
{
    struct stat info {};
    if (::lstat(name.constData(), &info) == 0)
        return info;
    if (errno != ENOENT)
        warn(what, name, qt_error_string(errno));
    return std::nullopt;
}

} // namespace

std::optional<QByteArray> readSettingsFile(const QByteArray &name, qint64 limit)
{
    const char *what = "Settings not read from";
    if (name.isEmpty())
        return std::nullopt; // no home folder to keep settings in
    const auto info = standing(name, what);
    if (!info)
        return std::nullopt;
    if (!S_ISREG(info->st_mode)) {
        warn(what, name, QString::fromLatin1(whatItIs(info->st_mode)));
        return std::nullopt;
    }
    // Not following a link and not waiting: what was swapped in since lstat is refused too.
    const savefile::Descriptor file(
        ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
    struct stat opened {};
    if (!file.isOpen() || ::fstat(file.get(), &opened) != 0) {
        warn(what, name, qt_error_string(errno));
        return std::nullopt;
    }
    if (!S_ISREG(opened.st_mode)) {
        warn(what, name, QString::fromLatin1(whatItIs(opened.st_mode)));
        return std::nullopt;
    }
    QByteArray contents;
    if (const int error = savefile::readUpTo(file.get(), limit, contents)) {
        warn(what, name, qt_error_string(error));
        return std::nullopt;
    }
    return contents;
}

bool writeSettingsFile(const QByteArray &name, const QByteArray &contents)
{
    const char *what = "Settings not written to";
    if (!name.startsWith('/'))
        return false; // no home folder to keep settings in
    if (const auto info = standing(name, what)) {
        if (!S_ISREG(info->st_mode)) {
            warn(what, name, QString::fromLatin1(whatItIs(info->st_mode)));
            return false;
        }
        // A file the player made read-only is kept, as a way to fix the zoom.
        if (::faccessat(AT_FDCWD, name.constData(), W_OK, AT_EACCESS) != 0) {
            warn(what, name, qt_error_string(errno));
            return false;
        }
    }
    if (savefile::makeFolder(name.left(name.lastIndexOf('/'))).exists()) {
        warn(what, name, QStringLiteral("its folder cannot be made"));
        return false;
    }
    QByteArray written = name + ".XXXXXX";
    const savefile::Descriptor file(::mkostemp(written.data(), O_CLOEXEC));
    int error = file.isOpen() ? savefile::writeAt(file.get(), contents.constData(), contents.size(), 0) : errno;
    // rename() replaces the name itself: a link or pipe put there meanwhile is not followed.
    if (!error && (::fsync(file.get()) != 0 || ::rename(written.constData(), name.constData()) != 0))
        error = errno;
    if (error) {
        warn(what, name, qt_error_string(error));
        if (file.isOpen())
            ::unlink(written.constData());
    }
    return !error;
}

} // namespace runtime
