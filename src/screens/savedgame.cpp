// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The messages for a load or save that did not happen.
#include "screens/savedgame.h"

#include "runtime/messagebox.h"
#include "state/thispublic.h"

#include <QCoreApplication>

namespace {

// The game state's message, in the player's language.
void explain(const char *message)
{
    runtime::MsgBox(QCoreApplication::translate("ThisPublic", message));
}

} // namespace

bool LoadOrExplain()
{
    switch (ThisPublic::LoadGame()) {
    case ThisPublic::LoadResult::Loaded:
        return true;
    case ThisPublic::LoadResult::NoSavedGame:
        explain(ThisPublic::NoSavedGameMessage);
        return false;
    case ThisPublic::LoadResult::Damaged:
        explain(ThisPublic::DamagedSaveMessage);
        return false;
    }
    return false;
}

bool SaveOrExplain()
{
    if (ThisPublic::SaveGame())
        return true;
    explain(ThisPublic::SaveFailedMessage);
    return false;
}
