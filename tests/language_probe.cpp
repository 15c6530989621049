// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Starts as the game does, in the desktop's language, and prints what it speaks: the language,
// then the Town's Store button. The language tests run it under different environments, since
// Qt reads the desktop's languages once per process.
#include "runtime/language.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString language = runtime::useTheDesktopsLanguage();
    std::printf("%s\n%s\n", qPrintable(language), qPrintable(QCoreApplication::translate("Town", "&Store")));
    return 0;
}
