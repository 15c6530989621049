// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The folder the game saves in when started from the menu, found and made the way the XDG
// base directory rules say, without a shell script in front of the game. Its path is kept as
// the system's bytes, so a home folder named in Latin-1 is the player's folder, not a look-alike.
#include "state/savefile.h"
#include "state/testing.h"

#include <QDir>
#include <QStringDecoder>

#include <cerrno>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace savefile {
namespace {

// The folder chosen by useDataFolder, its problem, and the permission bits remakeDataFolder
// restores. The bits are 0700 until a found folder's own bits are read.
FileProblem currentFolderProblem;
QByteArray currentFolder;
mode_t currentFolderMode = 0700;

// Only '/' and '.' matter to cleaning a path, so its bytes pass through Latin-1 unchanged.
QByteArray cleanPath(const QByteArray &path)
{
    return QDir::cleanPath(QString::fromLatin1(path)).toLatin1();
}

QByteArray absoluteFromEnvironment(const char *name)
{
    const QByteArray value = qgetenv(name);
    // An unset or relative value gives an empty result, which callers treat as absent.
    return value.startsWith('/') ? cleanPath(value) : QByteArray();
}

// The account's home folder, for a session that did not set HOME.
QByteArray accountHome()
{
    const passwd *account = ::getpwuid(::geteuid());
    // getpwuid can return null for an account missing from the password database.
    return account && account->pw_dir ? QByteArray(account->pw_dir) : QByteArray();
}

// Where the rules allow the folder to be, most wanted first.
QList<QByteArray> candidates(const QByteArray &accountHome)
{
    QList<QByteArray> folders;
    if (const QByteArray dataHome = absoluteFromEnvironment("XDG_DATA_HOME"); !dataHome.isEmpty())
        folders << cleanPath(dataHome + "/morvath");
    for (const QByteArray &home : {absoluteFromEnvironment("HOME"), accountHome}) {
        const QByteArray folder = cleanPath(home + "/.local/share/morvath");
        // The empty check comes after the join because an empty home would give the root-level
        // /.local/share/morvath. A HOME equal to the account home adds one folder.
        if (!home.isEmpty() && !folders.contains(folder))
            folders << folder;
    }
    return folders;
}

FileProblem checkFolder(const QByteArray &path)
{
    struct stat info {};
    if (::stat(path.constData(), &info) != 0)
        return FileProblem::fromErrno(errno, displayPath(path));
    if (!S_ISDIR(info.st_mode))
        return {FileProblem::Kind::NotAFolder, displayPath(path), {}};
    if (::faccessat(AT_FDCWD, path.constData(), W_OK | X_OK, AT_EACCESS) != 0)
        return FileProblem::fromErrno(errno, displayPath(path));
    return {};
}

// One character's bytes at the start of text, when they are UTF-8; else 0.
qsizetype utf8Length(QByteArrayView text)
{
    const auto lead = uchar(text.front());
    // Continuation bytes 0x80 to 0xbf cannot start a character and give 0, and so does a sequence
    // cut short by the end of the text.
    const qsizetype length = lead < 0x80 ? 1 : lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 0;
    if (length == 0 || length > text.size())
        return 0;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = decoder.decode(text.first(length));
    // Take a Latin-1 é, byte 0xe9, followed by two ASCII letters: the lead byte claims three
    // bytes, the decode fails, and the result is 0.
    return decoder.hasError() ? 0 : length;
}

} // namespace

FileProblem makeFolder(const QByteArray &path)
{
    QByteArray made;
    // Walks down from the root one part at a time, so /a/b makes /a and then /a/b. Empty parts
    // from leading or doubled slashes are skipped.
    for (const QByteArray &part : path.split('/')) {
        if (part.isEmpty())
            continue;
        made += '/' + part;
        struct stat info {};
        if (::stat(made.constData(), &info) == 0) {
            // An existing part that is not a folder stops the walk, and the problem names that
            // part rather than the whole path.
            if (!S_ISDIR(info.st_mode))
                return {FileProblem::Kind::NotAFolder, displayPath(made), {}};
            continue;
        }
        if (errno != ENOENT)
            return FileProblem::fromErrno(errno, displayPath(made));
        // EEXIST is let through because the part may appear between stat and mkdir. The umask
        // narrows mkdir's 0700.
        if (::mkdir(made.constData(), 0700) != 0 && errno != EEXIST)
            return FileProblem::fromErrno(errno, displayPath(made));
    }
    // It is not enough for every part to exist: the last one must also be writable and searchable.
    return checkFolder(path);
}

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
    case EFBIG:
        return {Kind::DiskFull, path, {}};
    default:
        return {Kind::Other, path, qt_error_string(error)};
    }
}

DataFolder findDataFolder()
{
    return findDataFolder(accountHome());
}

DataFolder findDataFolder(const QByteArray &accountHome)
{
    const QList<QByteArray> folders = candidates(accountHome.startsWith('/') ? cleanPath(accountHome) : QByteArray());
    if (folders.isEmpty())
        return {{}, {FileProblem::Kind::NoHome, {}, {}}};
    FileProblem first;
    for (const QByteArray &folder : folders) {
        const FileProblem problem = makeFolder(folder);
        if (!problem.exists())
            return {folder, {}};
        qCWarning(lcSaveFile, "%s cannot hold the saved game", qUtf8Printable(displayPath(folder)));
        if (!first.exists())
            first = problem;
    }
    // Each candidate is made in turn and the first usable one wins. If none works, the result has
    // an empty path and the most wanted folder's problem.
    return {{}, first};
}

void useDataFolder(const DataFolder &folder)
{
    currentFolderProblem = folder.problem;
    currentFolder = folder.path;
    struct stat info {};
    // The mode is read only for a found folder. & 07777 keeps the permission and special bits and
    // drops the file-type bits; otherwise the earlier mode stays.
    if (!folder.problem.exists() && ::stat(folder.path.constData(), &info) == 0)
        currentFolderMode = info.st_mode & 07777;
}

void useCurrentFolder()
{
    currentFolderProblem = {};
    currentFolder.clear();
}

const QByteArray &dataFolder()
{
    return currentFolder;
}

QByteArray xdgBaseFolder(const char *variable, const char *underHome)
{
    if (const QByteArray named = absoluteFromEnvironment(variable); !named.isEmpty())
        return named;
    QByteArray home = absoluteFromEnvironment("HOME");
    if (home.isEmpty())
        home = accountHome();
    // Unlike candidates, a relative HOME falls back to the account home. With the variable unset
    // and HOME=/home/p, an underHome of .config gives /home/p/.config; the result is empty when no
    // home is absolute.
    return home.startsWith('/') ? cleanPath(home + '/' + underHome) : QByteArray();
}

FileProblem remakeDataFolder()
{
    if (const FileProblem problem = makeFolder(currentFolder); problem.exists())
        return problem;
    // makeFolder creates parts with 0700 under the umask, so chmod puts back the bits that
    // useDataFolder recorded.
    if (::chmod(currentFolder.constData(), currentFolderMode) != 0)
        return FileProblem::fromErrno(errno, displayPath(currentFolder));
    qCWarning(lcSaveFile, "%s was made again", qUtf8Printable(displayPath(currentFolder)));
    return {};
}

QString displayPath(const QByteArray &path)
{
    QString shown;
    for (QByteArrayView rest(path); !rest.isEmpty();) {
        const qsizetype length = utf8Length(rest);
        if (length == 0) {
            // A byte that starts no valid UTF-8 character is shown as \x and two upper-case hex
            // digits. Byte 0xe9 reads \xE9, so no byte of the path is lost or merged.
            shown += QStringLiteral("\\x") + QString::number(uchar(rest.front()), 16).toUpper().rightJustified(2, u'0');
            rest = rest.sliced(1);
        } else {
            shown += QString::fromUtf8(rest.first(length));
            rest = rest.sliced(length);
        }
    }
    return shown;
}

const FileProblem &folderProblem()
{
    return currentFolderProblem;
}

} // namespace savefile
