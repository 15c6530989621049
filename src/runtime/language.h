// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The language the game speaks: English, its own, or one of its translations, which are built
// into the executable. Qt's own texts (a message box's OK) follow where the system has them.
#pragma once

#include <QString>
#include <QStringList>

namespace runtime {

// The languages the game has translations for, as two-letter codes ("de"), sorted.
QStringList translatedLanguages();

// The first of the player's languages, in order of preference, that the game speaks:
// "en" when that is English or when the game speaks none of them.
QString chooseLanguage(const QStringList &playersLanguages);

// Speaks the given language from now on, "en" (or any language without a translation)
// meaning the game's own English. Qt's own translation is read from qtTranslations, the
// system's folder unless given; where it is missing or unreadable Qt's texts stay English.
// Returns the language now spoken.
QString useLanguage(const QString &language, const QString &qtTranslations = {});

// The desktop's choice: QLocale's list of UI languages, from LANGUAGE, LC_ALL, LC_MESSAGES
// and LANG. Returns the language now spoken.
QString useTheDesktopsLanguage();

} // namespace runtime
