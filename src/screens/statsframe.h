// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The Stats frame that eight screens show: level, health and gold lines.
#pragma once

#include "runtime/screen.h"

class StatsScreen : public runtime::Screen
{
    Q_DECLARE_TR_FUNCTIONS(StatsScreen)

public:
    StatsScreen(const char *name, const QString &caption, int clientWidth, int clientHeight, int frameLeft,
                int frameTop);

    QGroupBox *StatsFrame;
    runtime::CaptionLabel *LevelLabel;
    runtime::CaptionLabel *HealthLabel;
    runtime::CaptionLabel *GoldLabel;

    // Level, health (current, then the maximum) and gold, in words.
    QString statsReport() const override;

protected:
    // Rebuilds the stat lines, then copies health, gold and level, in that order.
    void showStats();
    // The health line as a screen reader says it, the health now first: the label prints
    // "Health: 10/7", which would be heard as "ten of seven".
    static QString spokenHealthLine();
};
