// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The save file's records: eleven fields of 128 bytes, each a kind code and a little-endian value.
#pragma once

#include "state/statvalue.h"

#include <QByteArray>
#include <QLoggingCategory>
#include <QString>
#include <array>
#include <optional>

// Why a load or a save failed, for bug reports: silent unless QT_LOGGING_RULES asks for
// "morvath.savefile.warning=true".
Q_DECLARE_LOGGING_CATEGORY(lcSaveFile)

namespace savefile {

// No saved value may be larger than this: every sum and product the game makes of its values
// (at most 500 times one of them) then stays a finite number.
constexpr double LargestValue = 1e300;

constexpr int RecordSize = 128;
constexpr int RecordCount = 11;
constexpr const char *FileName = "save.fil";

using Fields = std::array<StatValue, RecordCount>;

// A save carries the old file's bytes past the records over; more data than this there is no
// saved game's, and the save is refused rather than copying it.
constexpr qint64 LargestTail = qint64(16) << 20;

// The eleven records written over a copy of the old file: its bytes past the records stay.
QByteArray encode(const Fields &fields, const QByteArray &oldContent = {});
// The eleven fields, or nothing when the bytes are not a saved game; why not goes to whyNot.
std::optional<Fields> decode(const QByteArray &content, QString *whyNot = nullptr);

// Why a saved game could not be read or written, or a folder not used for saving, in a form
// the screens put into the player's words.
struct FileProblem {
    enum class Kind {
        None,
        ReadDenied,   // path: a file the player may not read
        WriteDenied,  // path: a folder the player may not write in, or a file not to be replaced
        IsAFolder,    // path: a folder where the saved game belongs
        NotAFile,     // path: a pipe, device or socket where the saved game belongs
        NotAFolder,   // path: a file where a folder belongs
        ReadOnlyDisk, // path: on a disk mounted read-only
        DiskFull,     // path: what could not be written
        TooLarge,     // path: an old file carrying more than a save can carry over
        NoHome,       // neither XDG_DATA_HOME nor HOME (nor the account) names a folder
        Other,        // path, with the system's own words in systemText
    };
    Kind kind = Kind::None;
    QString path;
    QString systemText;

    bool exists() const { return kind != Kind::None; }
    // The problem an errno value names for path.
    static FileProblem fromErrno(int error, const QString &path);
};

// The folder the game keeps its saved game in when started from the menu, following the XDG
// rules: $XDG_DATA_HOME/morvath when XDG_DATA_HOME is an absolute path, else
// $HOME/.local/share/morvath, else the same under the account's home folder. The first that
// is or can be made a folder the player may write in is used (and made); when none can be,
// path is empty and problem says what was wrong with the first.
// Paths are the system's bytes: a folder whose name is not UTF-8 is used as it is.
struct DataFolder {
    QByteArray path;
    FileProblem problem;
};
DataFolder findDataFolder();

// Loads and saves go to "save.fil" in the data folder, found by its path at each load and save:
// a folder moved away while the game runs keeps what it held, and a missing one is made again.
// When it has a problem, every load and save answers with that problem and touches nothing.
void useDataFolder(const DataFolder &folder);
// The folder "save.fil" is in: the data folder, or empty for the current folder.
const QByteArray &dataFolder();
// Makes the data folder again, as it was, after it went missing while the game ran.
FileProblem remakeDataFolder();
// Makes a folder and any missing parent, private to the player, or says which part could not be
// made and why; what exists already is left as it is.
FileProblem makeFolder(const QByteArray &path);
// The base folder an XDG variable names when it is an absolute path, else the one under the home
// folder it defaults to ("XDG_CONFIG_HOME", ".config"), as the system's bytes; empty with no home.
QByteArray xdgBaseFolder(const char *variable, const char *underHome);
// A path as the player reads it: bytes that are not UTF-8 are shown as \xNN.
QString displayPath(const QByteArray &path);
// The problem every load and save answers with, when no folder could be used.
const FileProblem &folderProblem();

} // namespace savefile
