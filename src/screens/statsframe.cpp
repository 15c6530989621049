// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Every screen with a Stats frame lays it out and refreshes it the same way.
#include "screens/statsframe.h"

#include "state/thispublic.h"

StatsScreen::StatsScreen(const char *name, const QString &caption, int clientWidth, int clientHeight, int frameLeft,
                         int frameTop)
    : Screen(name, caption, clientWidth, clientHeight)
{
    StatsFrame = frame("StatsFrame", tr("Stats"), {frameLeft, frameTop, 1455, 1095});
    LevelLabel = label("LevelLabel", "", {120, 240, 1215, 255}, StatsFrame);
    HealthLabel = label("HealthLabel", "", {120, 480, 1215, 255}, StatsFrame);
    GoldLabel = label("GoldLabel", "", {120, 720, 1215, 255}, StatsFrame);
}

QString StatsScreen::statsReport() const
{
    // The lines as the screen shows them, the health line in words: "Health: 10/7" is 7 of 10.
    QString health = HealthLabel->text();
    const QStringList maximumAndNow = health.section(QLatin1Char(' '), -1).split(QLatin1Char('/'));
    if (maximumAndNow.size() == 2)
        health = tr("Health: %1 of %2").arg(maximumAndNow[1], maximumAndNow[0]);
    return LevelLabel->text() + ". " + health + ". " + GoldLabel->text() + ".";
}

void StatsScreen::showStats()
{
    ThisPublic::UpdateStats();
    HealthLabel->setCaption(ThisPublic::HealthText.toText());
    GoldLabel->setCaption(ThisPublic::GoldText.toText());
    LevelLabel->setCaption(ThisPublic::LevelText.toText());
}
