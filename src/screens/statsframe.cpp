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
    //: The frame around the level, health and gold lines.
    StatsFrame = frame("StatsFrame", tr("Stats"), {frameLeft, frameTop, 1455, 1095});
    LevelLabel = label("LevelLabel", "", {120, 240, 1215, 255}, StatsFrame);
    HealthLabel = label("HealthLabel", "", {120, 480, 1215, 255}, StatsFrame);
    GoldLabel = label("GoldLabel", "", {120, 720, 1215, 255}, StatsFrame);
}

QString StatsScreen::statsReport() const
{
    using namespace ThisPublic;
    //: Said aloud: %1 is the level, %2 the health now, %3 the most health there can be, %4 the gold.
    return tr("Level: %1. Health: %2 of %3. Gold: %4.")
        .arg(Level.toText(), Health.toText(), MaxHealth.toText(), Gold.toText());
}

QString StatsScreen::spokenHealthLine()
{
    using namespace ThisPublic;
    //: The health line as a screen reader says it: %1 is the health now, %2 the most there can be.
    return tr("Health: %1 of %2").arg(Health.toText(), MaxHealth.toText());
}

void StatsScreen::showStats()
{
    ThisPublic::UpdateStats();
    HealthLabel->setCaption(ThisPublic::HealthText.toText(), spokenHealthLine());
    GoldLabel->setCaption(ThisPublic::GoldText.toText());
    LevelLabel->setCaption(ThisPublic::LevelText.toText());
}
