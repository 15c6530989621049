// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// A rest costs 10 gold whatever the price label says (services::Rest).
#include "screens/inn.h"

#include "runtime/announce.h"
#include "runtime/forms.h"
#include "runtime/messagebox.h"
#include "screens/endform.h"
#include "screens/town.h"
#include "state/services.h"
#include "state/thispublic.h"

using namespace ThisPublic;
using runtime::Form;
using runtime::moveTo;

namespace {

QString questLine(const StatValue &dead, const QString &creature)
{
    if (services::Killed(dead))
        //: A quest line: %1 is "Dragon", "Lich" or "Toad" as translated here, with its article.
        return Inn::tr("You have killed the %1.").arg(creature);
    //: A quest line: %1 is "Dragon", "Lich" or "Toad" as translated here, with its article.
    return Inn::tr("You must kill the %1.").arg(creature);
}

// The three quest lines, from the quest flags.
QString dragonLine()
{
    //: The Red Dragon in the quest lines, with the article "You must kill the %1." needs.
    return questLine(DragonDead, Inn::tr("Dragon"));
}

QString lichLine()
{
    //: The Lich in the quest lines, with the article "You must kill the %1." needs.
    return questLine(LichDead, Inn::tr("Lich"));
}

QString toadLine()
{
    //: The Giant Toad in the quest lines, with the article "You must kill the %1." needs.
    return questLine(ToadDead, Inn::tr("Toad"));
}

// The price of a night and the quest status, in words.
QString restAndQuests()
{
    //: Said aloud, in words: %n is the price of a night in gold pieces (always 10).
    return Inn::tr("A rest costs %n gold pieces a night.", nullptr, services::NightPrice) + QLatin1Char(' ')
        + dragonLine() + QLatin1Char(' ') + lichLine() + QLatin1Char(' ') + toadLine();
}

// Said on the first arrival of the game only; the stats key says it again on request.
bool restAndQuestsToldBefore = false;

} // namespace

//: The window's title: the title bar holds about 12 letters (114 px of DejaVu Sans Bold 11 pt).
Inn::Inn() : StatsScreen("Inn", tr("Inn"), 2985, 2625, 0, 0)
{
    //: The frame with the price of a night and the Yes and No options.
    //: The frame's title: 80 px of the screens' narrow 8-point type, about 18 characters.
    RestFrame = frame("RestFrame", tr("Rest?"), {1560, 0, 1335, 1095});
    //: The price of a night: 10 gold pieces.
    //: Room: 73 px of the screens' narrow 8-point type, about 16 characters. A longer price wraps onto the Yes option.
    const QString price = tr("10 Gp/night");
    //: "10 Gp/night" as a screen reader says it, in words.
    const QString spokenPrice = tr("10 gold pieces a night");
    CostLabel = label("CostLabel", price, {120, 240, 1095, 495}, RestFrame);
    CostLabel->setCaption(price, spokenPrice);
    //: The Yes and No options' group name, read by a screen reader: the same question as the frame's.
    QWidget *choice = optionGroup(tr("Rest?"), RestFrame);
    //: An option, the answer to "Rest?": rest for the night when Ok is pressed.
    YesOption = option("YesOption", tr("Yes"), {120, 480, 1095, 255}, choice);
    //: An option, the answer to "Rest?": do not rest.
    NoOption = option("NoOption", tr("No"), {120, 720, 975, 255}, choice);
    //: The frame with the three lines saying which creatures are dead.
    QuestFrame = frame("QuestFrame", tr("Quest Status"), {0, 1080, 2895, 975});
    DragonLabel = label("DragonLabel", "", {120, 240, 45, 195}, QuestFrame);
    LichLabel = label("LichLabel", "", {120, 480, 45, 195}, QuestFrame);
    ToadLabel = label("ToadLabel", "", {120, 720, 45, 195}, QuestFrame);
    for (runtime::CaptionLabel *line : {DragonLabel, LichLabel, ToadLabel})
        line->setSizing(runtime::CaptionLabel::Sizing::AutoSize);
    OkButton = button("OkButton", tr("&Ok"), {120, 2160, 1335, 375});
    //: A button, enabled once the three creatures are dead: leave the town for home, which ends the game.
    GoHomeButton = button("GoHomeButton", tr("Go &Home"), {1560, 2160, 1335, 375});
    GoHomeButton->setEnabled(false);
    setDefaultButton(OkButton);
    setTabOrder({YesOption, NoOption, OkButton, GoHomeButton});

    onClick(OkButton, [this] { OkButton_Click(); });
    onClick(GoHomeButton, [this] { GoHomeButton_Click(); });
}

void Inn::Form_Load()
{
    if (services::QuestIsDone())
        GoHomeButton->setEnabled(true);
    DragonLabel->setCaption(dragonLine());
    LichLabel->setCaption(lichLine());
    ToadLabel->setCaption(toadLine());
}

void Inn::Form_Activate()
{
    NoOption->setChecked(true);
    showStats();
}

// Also the quest status: a screen reader reads no label inside a frame when a screen opens.
QString Inn::statsReport() const
{
    return StatsScreen::statsReport() + QLatin1Char(' ') + restAndQuests();
}

// The stats on every arrival; the price and the quests once, as they would hold up every visit.
QString Inn::arrivalReport() const
{
    QString report = StatsScreen::statsReport();
    if (!restAndQuestsToldBefore) {
        restAndQuestsToldBefore = true;
        report += QLatin1Char(' ') + restAndQuests();
    }
    if (GoHomeButton->isEnabled())
        //: Said aloud at the Inn once the three creatures are dead: the "Go &Home" button is enabled.
        report += QLatin1Char(' ') + tr("The quest is done: a new button, Go Home, ends the game.");
    return report;
}

void Inn::OkButton_Click()
{
    const bool rests = YesOption->isChecked();
    if (rests && !services::Rest()) {
        runtime::MsgBox(tr("You don't have enough Gold!"));
        return;
    }
    moveTo<Town>(*this);
    // Heard over the Town, after its own values.
    if (rests)
        //: Said aloud after a night at the Inn: %1 is the health now, %2 the most there can be, %3 the gold left.
        runtime::announceOnArrival(tr("You rest for the night. Health: %1 of %2. Gold: %3.")
                                       .arg(Health.toText(), MaxHealth.toText(), Gold.toText()));
    else
        //: Said aloud when Ok leaves the Inn with "No" chosen.
        runtime::announceOnArrival(tr("You did not rest."));
}

void Inn::GoHomeButton_Click()
{
    Form<EndForm>().ShowModal();
}
