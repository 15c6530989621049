// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace runtime {
namespace {

const QString TranslationsFolder = QStringLiteral(":/i18n");

QTranslator &gameTranslator()
{
    static QTranslator translator;
    return translator;
}

QTranslator &qtTranslator()
{
    static QTranslator translator;
    return translator;
}

// "de" from "de-DE", "de_AT.UTF-8" or "de"; empty for what names no language.
QString languageCode(const QString &name)
{
    const QLocale locale(name);
    if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
        return {};
    return locale.name().section(QLatin1Char('_'), 0, 0);
}

// Looked up one at a time: listing the folder costs start-up time.
bool isTranslated(const QString &code)
{
    return !code.isEmpty()
        && QFile::exists(TranslationsFolder + QStringLiteral("/morvath_") + code + QStringLiteral(".qm"));
}

void useEnglish()
{
    QCoreApplication::removeTranslator(&gameTranslator());
    QCoreApplication::removeTranslator(&qtTranslator());
}

} // namespace

QStringList translatedLanguages()
{
    QStringList languages;
    const QStringList files = QDir(TranslationsFolder).entryList({QStringLiteral("morvath_*.qm")}, QDir::Files);
    for (const QString &file : files)
        languages << file.section(QLatin1Char('_'), 1).section(QLatin1Char('.'), 0, 0);
    languages.sort();
    return languages;
}

QString chooseLanguage(const QStringList &playersLanguages)
{
    for (const QString &name : playersLanguages) {
        const QString code = languageCode(name);
        if (code == QLatin1String("en") || isTranslated(code))
            return code;
    }
    return QStringLiteral("en");
}

QString useLanguage(const QString &language, const QString &qtTranslations)
{
    useEnglish();
    if (!isTranslated(language))
        return QStringLiteral("en");
    if (!gameTranslator().load(QStringLiteral("morvath_") + language, TranslationsFolder))
        return QStringLiteral("en");
    // Qt asks the translator installed last first: the game's own words (the command line's
    // errors, say, which Qt's catalogue has too) win over Qt's, which fill in the rest.
    const QString qtFolder
        = qtTranslations.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : qtTranslations;
    if (qtTranslator().load(QStringLiteral("qtbase_") + language, qtFolder))
        QCoreApplication::installTranslator(&qtTranslator());
    QCoreApplication::installTranslator(&gameTranslator());
    return language;
}

QString useTheDesktopsLanguage()
{
    return useLanguage(chooseLanguage(QLocale::system().uiLanguages()));
}

} // namespace runtime
