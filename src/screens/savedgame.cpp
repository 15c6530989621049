// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The messages for a load or save that did not happen, with the reason in the player's words.
#include "screens/savedgame.h"

#include "runtime/messagebox.h"
#include "state/savefile.h"
#include "state/thispublic.h"

#include <QCoreApplication>

namespace {

class SavedGame
{
    Q_DECLARE_TR_FUNCTIONS(SavedGame)

public:
    static QString why(const savefile::FileProblem &problem);

private:
    static QString inTheGamesTypography(QString systemWords);
};

// The system writes its reasons with a straight apostrophe ("Erreur d'entrée/sortie"); put in
// the game's sentence they take the apostrophe the game's own texts use.
QString SavedGame::inTheGamesTypography(QString systemWords)
{
    //: The apostrophe your language's texts are written with (French: ’). The system's own
    //: words for a failure, shown after the game's, take it in place of their straight one.
    return systemWords.replace(QLatin1Char('\''), tr("'"));
}

QString SavedGame::why(const savefile::FileProblem &problem)
{
    using Kind = savefile::FileProblem::Kind;
    switch (problem.kind) {
    case Kind::None:
        break;
    case Kind::ReadDenied:
        return tr("You are not allowed to read %1.").arg(problem.path);
    case Kind::WriteDenied:
        return tr("You are not allowed to write to %1.").arg(problem.path);
    case Kind::IsAFolder:
        return tr("%1 is a folder, not a file.").arg(problem.path);
    case Kind::NotAFile:
        return tr("%1 is not a regular file.").arg(problem.path);
    case Kind::NotAFolder:
        return tr("%1 is a file, not a folder.").arg(problem.path);
    case Kind::ReadOnlyDisk:
        return tr("%1 is on a read-only disk.").arg(problem.path);
    case Kind::DiskFull:
        return tr("There is no room left on the disk for %1.").arg(problem.path);
    case Kind::TooLarge:
        //: %1 is the saved game's file, which holds far more than a saved game.
        return tr("%1 is too large to be replaced by a saved game.").arg(problem.path);
    case Kind::NoHome:
        return tr("Neither XDG_DATA_HOME nor HOME names a folder to save in.");
    case Kind::Other:
        //: %1 is a file or folder, %2 the system's own words for what went wrong.
        return tr("%1 cannot be used: %2.").arg(problem.path, inTheGamesTypography(problem.systemText));
    }
    return {};
}

// The game state's message, in the player's language, and why when there is a reason.
void explain(const char *message, const savefile::FileProblem &problem = {})
{
    QString text = QCoreApplication::translate("ThisPublic", message);
    if (problem.exists())
        text += QLatin1Char('\n') + SavedGame::why(problem);
    runtime::MsgBox(text);
}

} // namespace

bool LoadOrExplain()
{
    savefile::FileProblem problem;
    switch (ThisPublic::LoadGame(&problem)) {
    case ThisPublic::LoadResult::Loaded:
        return true;
    case ThisPublic::LoadResult::NoSavedGame:
        explain(ThisPublic::NoSavedGameMessage);
        return false;
    case ThisPublic::LoadResult::Damaged:
        explain(ThisPublic::DamagedSaveMessage);
        return false;
    case ThisPublic::LoadResult::Unreadable:
        explain(ThisPublic::UnreadableSaveMessage, problem);
        return false;
    }
    return false;
}

bool SaveOrExplain()
{
    savefile::FileProblem problem;
    QString keptAs;
    if (ThisPublic::SaveGame(&problem, &keptAs)) {
        if (!keptAs.isEmpty())
            runtime::MsgBox(QCoreApplication::translate("ThisPublic", ThisPublic::KeptUnreadMessage).arg(keptAs));
        return true;
    }
    explain(ThisPublic::SaveFailedMessage, problem);
    return false;
}

void ExplainWhenSavingCannotWork()
{
    if (savefile::folderProblem().exists())
        explain(ThisPublic::CannotSaveMessage, savefile::folderProblem());
}
