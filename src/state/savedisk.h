// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Where "save.fil" is on the disk and the system calls that read, keep and replace it. The
// folder is found by its path at each load and save and every call goes through that one
// handle, so a folder moved or deleted while the game runs is never written through an old one.
#pragma once

#include "state/savefile.h"

#include <QByteArray>
#include <QString>
#include <fcntl.h>
#include <optional>
#include <sys/types.h>

namespace savefile {

// A file descriptor, closed when it goes.
class Descriptor
{
public:
    Descriptor() = default;
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor();
    Descriptor(Descriptor &&other) noexcept;
    Descriptor &operator=(Descriptor &&other) noexcept;
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;

    int get() const { return fd_; }
    bool isOpen() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

// Up to size bytes read from where fd's last read ended, fewer at the end of the file: the errno
// of a failed read, or 0.
int readUpTo(int fd, qint64 size, QByteArray &into);
// Writes all of data at offset: the errno of what failed, or 0.
int writeAt(int fd, const char *data, qint64 size, qint64 offset);

// The folder that holds the save (the target's folder when "save.fil" is a link, so a link
// to the save stays a link) and the save's name in it.
struct SavePlace {
    Descriptor folder; // not open for the current folder
    QByteArray folderPath;
    QByteArray name;

    // The folder for the system's *at calls.
    int at() const { return folder.isOpen() ? folder.get() : AT_FDCWD; }

    QByteArray path() const { return folderPath + '/' + name; }
    QString shownPath() const { return displayPath(path()); }
};

// The save's place now, or why it cannot be reached. A data folder that has gone is no saved
// game to a load (nothing and no problem comes back) and is made again for a save.
enum class MissingFolder { NoSave, MakeAgain };
std::optional<SavePlace> findSavePlace(MissingFolder missing, FileProblem *why);

// The saved game as a file open for reading, or why there is none to read. Whatever else
// sits there (a folder, a pipe, a device) is never opened, so it cannot make the game wait.
class SavedFile
{
public:
    enum class State { Missing, Opened, NotAFile, Unreadable };

    explicit SavedFile(const SavePlace &place);

    State state() const { return state_; }
    const QString &why() const { return why_; }
    const FileProblem &problem() const { return problem_; }
    int fd() const { return fd_.get(); }
    qint64 size() const { return size_; }
    mode_t mode() const { return mode_; }

    // Up to size bytes from where the last read ended; false on a read error.
    bool read(qint64 size, QByteArray &into);
    // How many bytes of data (holes left out) the file holds from offset on; -1 on an error.
    qint64 dataFrom(qint64 offset);

    void failed(int error);

private:
    void notAFile(mode_t type);

    QString shownPath_;
    State state_ = State::Missing;
    QString why_;
    FileProblem problem_;
    Descriptor fd_;
    qint64 size_ = 0;
    mode_t mode_ = 0;
};

// A new save written beside the old one and put in its place in one step: until then the old
// file is untouched, and a failed save leaves nothing behind.
class NewSave
{
public:
    explicit NewSave(const SavePlace &place);
    ~NewSave();
    NewSave(const NewSave &) = delete;
    NewSave &operator=(const NewSave &) = delete;

    // Each gives the errno of what failed, or 0.
    int create(mode_t mode);
    int write(const QByteArray &data);
    // The old file's data from offset on, at the same places: holes stay holes.
    int copyFrom(SavedFile &old, qint64 offset);
    int replaceOld();

private:
    const SavePlace &place_;
    Descriptor fd_;
    QByteArray name_;
};

// Keeps the old file under "<name>.unread-N", the first N free, never replacing another; the
// name it got, or empty with why.
QByteArray keepBeside(const SavePlace &place, SavedFile &old, FileProblem *why);

} // namespace savefile
