// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// LoadGame and SaveGame. A load validates the whole file before touching a field; a save
// replaces "save.fil" atomically, so the previous save survives anything that goes wrong.
// Whatever else sits at "save.fil" (a folder, a pipe, a device, a link to one) is never
// opened for reading or replaced, so neither can block or destroy it, and a file that is no
// saved game is kept under another name rather than written over.
#include "state/savefile.h"
#include "state/savedisk.h"
#include "state/testing.h"
#include "state/thispublic.h"

#include <QCoreApplication>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcSaveFile, "morvath.savefile", QtCriticalMsg)

namespace ThisPublic {
namespace {

using savefile::SavedFile;

constexpr qint64 RecordsSize = savefile::RecordSize * savefile::RecordCount;

// The record order, which is not the order the module declares the fields in.
std::array<StatValue *, savefile::RecordCount> savedFields()
{
    return {&ArmorClass,   &Thac0, &MaxHealth,  &Experience, &Health,  &Gold,
            &WeaponDamage, &Level, &DragonDead, &LichDead,   &ToadDead};
}

void tell(savefile::FileProblem *why, const savefile::FileProblem &problem)
{
    if (why)
        *why = problem;
}

// A save that did not happen: why, logged and told.
bool refused(savefile::FileProblem *why, const savefile::FileProblem &problem, const QString &logged)
{
    qCWarning(lcSaveFile, "%s was not saved: %s", savefile::FileName, qUtf8Printable(logged));
    tell(why, problem);
    return false;
}

bool isSavedGame(const QByteArray &records)
{
    return records.isEmpty() || savefile::decode(records); // empty: what older versions left
}

} // namespace

savefile::Fields CurrentFields()
{
    savefile::Fields fields;
    const auto sources = savedFields();
    for (int k = 0; k < savefile::RecordCount; ++k)
        fields[k] = *sources[k];
    return fields;
}

const char *const NoSavedGameMessage = QT_TRANSLATE_NOOP("ThisPublic", "There is no saved game.");
const char *const DamagedSaveMessage = QT_TRANSLATE_NOOP("ThisPublic", "The saved game is damaged and was not loaded.");
const char *const UnreadableSaveMessage = QT_TRANSLATE_NOOP("ThisPublic", "The saved game could not be read.");
const char *const SaveFailedMessage = QT_TRANSLATE_NOOP("ThisPublic", "The game could not be saved.");
//: Shown once when the game starts, followed by why: the game goes on, but cannot save.
const char *const CannotSaveMessage = QT_TRANSLATE_NOOP("ThisPublic", "Your game cannot be saved this time.");
//: Shown after a save, %1 being the path of a file that was at the save's place and could not
//: be loaded: it was not overwritten but renamed.
const char *const KeptUnreadMessage
    = QT_TRANSLATE_NOOP("ThisPublic", "The file that could not be loaded is kept as %1.");

LoadResult LoadGame(savefile::FileProblem *why)
{
    if (savefile::folderProblem().exists()) {
        tell(why, savefile::folderProblem());
        return LoadResult::Unreadable;
    }
    savefile::FileProblem problem;
    const auto place = savefile::findSavePlace(savefile::MissingFolder::NoSave, &problem);
    if (!place) {
        tell(why, problem);
        return problem.exists() ? LoadResult::Unreadable : LoadResult::NoSavedGame;
    }
    SavedFile file(*place);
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

// A saved game's records go over the old save's first bytes and its bytes past them stay where
// they were. A file that is no saved game is kept whole beside the new save instead.
bool SaveGame(savefile::FileProblem *why, QString *keptAs)
{
    using Problem = savefile::FileProblem;
    if (savefile::folderProblem().exists())
        return refused(why, savefile::folderProblem(), QStringLiteral("there is no folder to save in"));
    Problem problem;
    const auto place = savefile::findSavePlace(savefile::MissingFolder::MakeAgain, &problem);
    if (!place)
        return refused(why, problem, QStringLiteral("its folder cannot be used"));
    SavedFile old(*place);
    if (old.state() == SavedFile::State::NotAFile || old.state() == SavedFile::State::Unreadable)
        return refused(why, old.problem(), QStringLiteral("the old file is ") + old.why());
    const bool hasOld = old.state() == SavedFile::State::Opened;
    if (::faccessat(place->at(), ".", W_OK, AT_EACCESS) != 0)
        return refused(why, Problem::fromErrno(errno, savefile::displayPath(place->folderPath)),
                       qt_error_string(errno));
    if (hasOld && ::faccessat(place->at(), place->name.constData(), W_OK, AT_EACCESS) != 0)
        return refused(why, Problem::fromErrno(errno, place->shownPath()), QStringLiteral("the old file is read-only"));
    QByteArray records;
    if (hasOld && !old.read(RecordsSize, records))
        return refused(why, old.problem(), old.why());
    const bool keepOld = !isSavedGame(records);
    const qint64 tail = hasOld && !keepOld ? old.dataFrom(RecordsSize) : 0;
    if (tail < 0)
        return refused(why, Problem::fromErrno(errno, place->shownPath()), qt_error_string(errno));
    if (tail > savefile::LargestTail)
        return refused(why, {Problem::Kind::TooLarge, place->shownPath(), {}},
                       QStringLiteral("%1 bytes follow the records").arg(tail));

    savefile::NewSave save(*place);
    if (const int error = save.create(hasOld ? old.mode() : 0))
        return refused(why, Problem::fromErrno(error, savefile::displayPath(place->folderPath)),
                       qt_error_string(error));
    int error = save.write(savefile::encode(CurrentFields(), keepOld ? QByteArray() : records));
    if (!error && hasOld && !keepOld)
        error = save.copyFrom(old, RecordsSize);
    if (error) {
        const bool reading = old.problem().exists(); // else the new file could not be written
        return refused(why, reading ? old.problem() : Problem::fromErrno(error, place->shownPath()),
                       reading ? old.why() : qt_error_string(error));
    }
    QByteArray kept;
    if (keepOld && (kept = savefile::keepBeside(*place, old, &problem)).isEmpty())
        return refused(why, problem, QStringLiteral("the file it would replace could not be kept"));
    if (const int failed = save.replaceOld())
        return refused(why, Problem::fromErrno(failed, place->shownPath()), qt_error_string(failed));
    if (keepOld) {
        const QString shown = savefile::displayPath(place->folderPath + '/' + kept);
        qCWarning(lcSaveFile, "%s could not be loaded and was kept as %s", savefile::FileName, qUtf8Printable(shown));
        if (keptAs)
            *keptAs = shown;
    }
    return true;
}

} // namespace ThisPublic
