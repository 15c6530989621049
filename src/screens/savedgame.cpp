// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The messages for a load or save that did not happen.
#include "screens/savedgame.h"

#include "runtime/messagebox.h"
#include "state/thispublic.h"

#include <QCoreApplication>

bool LoadOrExplain()
{
    switch (ThisPublic::LoadGame()) {
    case ThisPublic::LoadResult::Loaded:
        return true;
    case ThisPublic::LoadResult::NoSavedGame:
        runtime::MsgBox(QCoreApplication::translate("ThisPublic", ThisPublic::NoSavedGameMessage));
        return false;
    case ThisPublic::LoadResult::Damaged:
        runtime::MsgBox(QCoreApplication::translate("ThisPublic", ThisPublic::DamagedSaveMessage));
        return false;
    }
    return false;
}

bool SaveOrExplain()
{
    if (ThisPublic::SaveGame())
        return true;
    runtime::MsgBox(QCoreApplication::translate("ThisPublic", ThisPublic::SaveFailedMessage));
    return false;
}
