// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The folder the game saves in when started from the menu, found and made the way the XDG
// base directory rules say, without a shell script in front of the game.
#include "state/savefile.h"
#include "state/testing.h"

#include <QDir>

#include <cerrno>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace savefile {
namespace {

FileProblem currentFolderProblem;

QString absoluteFromEnvironment(const char *name)
{
    const QString value = qEnvironmentVariable(name);
    return QDir::isAbsolutePath(value) ? QDir::cleanPath(value) : QString();
}

// The account's home folder, for a session that did not set HOME.
QString accountHome()
{
    const passwd *account = ::getpwuid(::geteuid());
    return account && account->pw_dir ? QFile::decodeName(account->pw_dir) : QString();
}

// Where the rules allow the folder to be, most wanted first.
QStringList candidates(const QString &accountHome)
{
    QStringList folders;
    if (const QString dataHome = absoluteFromEnvironment("XDG_DATA_HOME"); !dataHome.isEmpty())
        folders << dataHome + QStringLiteral("/morvath");
    for (const QString &home : {absoluteFromEnvironment("HOME"), accountHome}) {
        const QString folder = QDir::cleanPath(home + QStringLiteral("/.local/share/morvath"));
        if (!home.isEmpty() && !folders.contains(folder))
            folders << folder;
    }
    return folders;
}

FileProblem checkFolder(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (::stat(name.constData(), &info) != 0)
        return FileProblem::fromErrno(errno, path);
    if (!S_ISDIR(info.st_mode))
        return {FileProblem::Kind::NotAFolder, path, {}};
    if (::faccessat(AT_FDCWD, name.constData(), W_OK | X_OK, AT_EACCESS) != 0)
        return FileProblem::fromErrno(errno, path);
    return {};
}

// Makes the folder and any missing parent (private to the player, as XDG asks), or says
// which part could not be made and why. What exists already is left as it is.
FileProblem makeFolder(const QString &path)
{
    QString made;
    for (const QString &part : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        made += QLatin1Char('/') + part;
        const QByteArray name = QFile::encodeName(made);
        struct stat info {};
        if (::stat(name.constData(), &info) == 0) {
            if (!S_ISDIR(info.st_mode))
                return {FileProblem::Kind::NotAFolder, made, {}};
            continue;
        }
        if (errno != ENOENT)
            return FileProblem::fromErrno(errno, made);
        if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
            return FileProblem::fromErrno(errno, made);
    }
    return checkFolder(path);
}

} // namespace

FileProblem FileProblem::fromErrno(int error, const QString &path)
{
    switch (error) {
    case EACCES:
    case EPERM:
        return {Kind::WriteDenied, path, {}};
    case EISDIR:
        return {Kind::IsAFolder, path, {}};
    case ENOTDIR:
        return {Kind::NotAFolder, path, {}};
    case EROFS:
        return {Kind::ReadOnlyDisk, path, {}};
    case ENOSPC:
    case EDQUOT:
        return {Kind::DiskFull, path, {}};
    default:
        return {Kind::Other, path, qt_error_string(error)};
    }
}

DataFolder findDataFolder()
{
    return findDataFolder(accountHome());
}

DataFolder findDataFolder(const QString &accountHome)
{
    const QStringList folders
        = candidates(QDir::isAbsolutePath(accountHome) ? QDir::cleanPath(accountHome) : QString());
    if (folders.isEmpty())
        return {{}, {FileProblem::Kind::NoHome, {}, {}}};
    FileProblem first;
    for (const QString &folder : folders) {
        const FileProblem problem = makeFolder(folder);
        if (!problem.exists())
            return {folder, {}};
        qCWarning(lcSaveFile, "%s cannot hold the saved game", qUtf8Printable(folder));
        if (!first.exists())
            first = problem;
    }
    return {{}, first};
}

void useDataFolder(const DataFolder &folder)
{
    currentFolderProblem = folder.problem;
    if (!folder.problem.exists() && !QDir::setCurrent(folder.path))
        currentFolderProblem = FileProblem::fromErrno(errno, folder.path);
}

void useCurrentFolder()
{
    currentFolderProblem = {};
}

const FileProblem &folderProblem()
{
    return currentFolderProblem;
}

} // namespace savefile
