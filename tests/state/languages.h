// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The game's translations as the build lists them, one for each translations/morvath_<code>.ts
// (MORVATH_TRANSLATIONS, given to the tests that include this).
#pragma once

#include <QString>
#include <QStringList>

inline QStringList listedTranslations()
{
    return QString::fromUtf8(MORVATH_TRANSLATIONS).split(u' ', Qt::SkipEmptyParts);
}
