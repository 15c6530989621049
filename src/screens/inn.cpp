// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// A rest costs 10 gold whatever the price label says, and copies MaxHealth with its kind.
#include "screens/inn.h"

#include "runtime/announce.h"
#include "runtime/forms.h"
#include "runtime/messagebox.h"
#include "screens/endform.h"
#include "screens/town.h"
#include "state/thispublic.h"

using namespace ThisPublic;

namespace {

bool isTrue(const StatValue &flag)
{
    return !(flag == StatValue::boolean(false));
}

QString questLine(const StatValue &dead, const QString &creature)
{
    //: %1 is "Dragon", "Lich" or "Toad" as translated here, with its article.
    return (isTrue(dead) ? Inn::tr("You have killed the %1.") : Inn::tr("You must kill the %1.")).arg(creature);
}

} // namespace

Inn::Inn() : StatsScreen("Inn", tr("Inn"), 2985, 2625, 0, 0)
{
    RestFrame = frame("RestFrame", tr("Rest?"), {1560, 0, 1335, 1095});
    //: Gold pieces a night.
    CostLabel = label("CostLabel", tr("10 Gp/night"), {120, 240, 1095, 495}, RestFrame);
    QWidget *choice = optionGroup(tr("Rest?"), RestFrame);
    YesOption = option("YesOption", tr("Yes"), {120, 480, 1095, 255}, choice);
    NoOption = option("NoOption", tr("No"), {120, 720, 975, 255}, choice);
    QuestFrame = frame("QuestFrame", tr("Quest Status"), {0, 1080, 2895, 975});
    DragonLabel = label("DragonLabel", "", {120, 240, 45, 195}, QuestFrame);
    LichLabel = label("LichLabel", "", {120, 480, 45, 195}, QuestFrame);
    ToadLabel = label("ToadLabel", "", {120, 720, 45, 195}, QuestFrame);
    for (runtime::CaptionLabel *line : {DragonLabel, LichLabel, ToadLabel})
        line->setSizing(runtime::CaptionLabel::Sizing::AutoSize);
    OkButton = button("OkButton", tr("&Ok"), {120, 2160, 1335, 375});
    GoHomeButton = button("GoHomeButton", tr("Go &Home"), {1560, 2160, 1335, 375});
    GoHomeButton->setEnabled(false);
    setDefaultButton(OkButton);
    setTabOrder({StatsFrame, GoldLabel, LevelLabel, HealthLabel, RestFrame, CostLabel, YesOption, NoOption, QuestFrame,
                 DragonLabel, LichLabel, ToadLabel, OkButton, GoHomeButton});

    onClick(OkButton, [this] { OkButton_Click(); });
    onClick(GoHomeButton, [this] { GoHomeButton_Click(); });
}

void Inn::Form_Load()
{
    if (isTrue(DragonDead) && isTrue(LichDead) && isTrue(ToadDead))
        GoHomeButton->setEnabled(true);
    //: The quest's creatures, with the article the quest lines need.
    DragonLabel->setCaption(questLine(DragonDead, tr("Dragon")));
    LichLabel->setCaption(questLine(LichDead, tr("Lich")));
    ToadLabel->setCaption(questLine(ToadDead, tr("Toad")));
}

void Inn::Form_Activate()
{
    NoOption->setChecked(true);
    showStats();
}

// Also the quest status: a screen reader reads no label inside a frame when a screen opens.
QString Inn::statsReport() const
{
    return StatsScreen::statsReport() + QLatin1Char(' ') + tr("A rest costs %1.").arg(CostLabel->text())
        + QLatin1Char(' ') + DragonLabel->text() + QLatin1Char(' ') + LichLabel->text() + QLatin1Char(' ')
        + ToadLabel->text();
}

void Inn::OkButton_Click()
{
    const bool rests = YesOption->isChecked();
    if (rests) {
        if (Gold >= 10) {
            Health = MaxHealth;
            Gold = Gold - 10;
        } else {
            runtime::MsgBox(tr("You don't have enough Gold!"));
            return;
        }
    }
    moveTo<Town, Inn>();
    if (rests) // heard over the Town
        runtime::announce(tr("You rest for the night. Health: %1. Gold: %2.").arg(Health.toText(), Gold.toText()));
}

void Inn::GoHomeButton_Click()
{
    Form<EndForm>().ShowModal();
}
