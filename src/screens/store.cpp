// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The price charged is the number on the cost label when Ok is pressed, read back with the
// game's own number rules, so a price past 32767 or with a fraction is charged as shown.
#include "screens/store.h"

#include "runtime/announce.h"
#include "runtime/forms.h"
#include "runtime/messagebox.h"
#include "screens/town.h"
#include "state/services.h"
#include "state/thispublic.h"

using namespace ThisPublic;
using runtime::moveTo;

//: The window's title: the title bar holds about 13 letters (128 px of DejaVu Sans Bold 11 pt).
Store::Store() : Screen("Store", tr("Store"), 3195, 1680)
{
    //: The frame around the weapon, armor and gold lines.
    StatsFrame = frame("StatsFrame", tr("Stats"), {0, 0, 1455, 1095});
    WeaponLabel = label("WeaponLabel", "", {120, 240, 1215, 255}, StatsFrame);
    ArmorLabel = label("ArmorLabel", "", {120, 480, 1215, 255}, StatsFrame);
    GoldLabel = label("GoldLabel", "", {120, 720, 1215, 255}, StatsFrame);
    //: The frame with the two check boxes: what to buy a better one of.
    Upgrade = frame("Upgrade", tr("Upgrade"), {1560, 0, 1575, 855});
    //: A check box: buy better armor.
    ArmorCheck = check("ArmorCheck", tr("Armor"), {120, 240, 1335, 255}, Upgrade);
    //: A check box: buy a better weapon.
    WeaponCheck = check("WeaponCheck", tr("Weapon"), {120, 480, 975, 255}, Upgrade);
    //: The frame around the price of what is ticked.
    Cost = frame("Cost", tr("Cost"), {1560, 960, 1575, 615});
    CostLabel = label("CostLabel", "0", {120, 240, 1335, 255}, Cost);
    OkButton = button("OkButton", tr("&Ok"), {120, 1200, 1335, 375});
    setTabOrder({ArmorCheck, WeaponCheck, OkButton});

    onToggle(ArmorCheck, [this] { ArmorCheck_Click(); });
    onToggle(WeaponCheck, [this] { WeaponCheck_Click(); });
    onClick(OkButton, [this] { OkButton_Click(); });
}

void Store::Form_Activate()
{
    UpdateStats();
    //: The armor class: the lower, the better.
    const QString armorText = tr("AC: %1").arg(ArmorClass.toText());
    //: "AC: %1" as a screen reader says it, in words.
    const QString armorSpoken = tr("Armor class: %1").arg(ArmorClass.toText());
    //: The weapon deals 1 to %1 damage.
    const QString weaponText = tr("Damage: 1-%1").arg(WeaponDamage.toText());
    //: "Damage: 1-%1" as a screen reader says it, in words.
    const QString weaponSpoken = tr("Damage: 1 to %1").arg(WeaponDamage.toText());
    GoldLabel->setCaption(GoldText.toText());
    WeaponLabel->setCaption(weaponText, weaponSpoken);
    ArmorLabel->setCaption(armorText, armorSpoken);
    namePriced(ArmorCheck, services::ArmorPrice());
    namePriced(WeaponCheck, services::WeaponPrice());
}

// A box's name says what it costs, as a sighted player reads off the Cost frame on ticking it.
void Store::namePriced(QCheckBox *box, const StatValue &price)
{
    //: A check box as a screen reader names it: %1 is "Armor" or "Weapon", %2 its price in gold.
    box->setAccessibleName(tr("%1, %2 gold").arg(runtime::withoutAccessKey(box->text()), price.toText()));
}

// What a tick changed, said after the screen reader's "checked": the box and the new cost.
void Store::sayTheTick(QCheckBox *box)
{
    const QString item = runtime::withoutAccessKey(box->text());
    const QString cost = costOfWhatIsTicked().toText();
    if (box->isChecked())
        //: Said aloud when a Store check box is ticked: %1 is "Armor" or "Weapon", %2 the cost of all that is ticked.
        runtime::announce(tr("%1, ticked. Cost: %2 gold.").arg(item, cost));
    else
        //: Said aloud when a Store check box is unticked: %1 is "Armor" or "Weapon", %2 the cost of all that is ticked.
        runtime::announce(tr("%1, not ticked. Cost: %2 gold.").arg(item, cost));
}

// What Ok has just bought, for a screen reader, with the gold left; nothing when nothing was ticked.
QString Store::purchaseReport() const
{
    const bool weapon = WeaponCheck->isChecked();
    const bool armor = ArmorCheck->isChecked();
    if (!weapon && !armor)
        return {};
    //: Said aloud after buying a weapon: the new weapon deals 1 to %1 damage.
    const QString newWeapon = tr("Your weapon now deals 1 to %1 damage.").arg(WeaponDamage.toText());
    //: Said aloud after buying armor: %1 is the new armor class (the lower, the better).
    const QString newArmor = tr("Your armor class is now %1.").arg(ArmorClass.toText());
    if (weapon && armor)
        //: Said aloud after a purchase: %1 is the gold left.
        return tr("You bought a better weapon and better armor. Gold: %1.").arg(Gold.toText()) + QLatin1Char(' ')
            + newWeapon + QLatin1Char(' ') + newArmor;
    if (weapon)
        //: Said aloud after a purchase: %1 is the gold left.
        return tr("You bought a better weapon. Gold: %1.").arg(Gold.toText()) + QLatin1Char(' ') + newWeapon;
    //: Said aloud after a purchase: %1 is the gold left.
    return tr("You bought better armor. Gold: %1.").arg(Gold.toText()) + QLatin1Char(' ') + newArmor;
}

QString Store::statsReport() const
{
    //: Said aloud, in words, not abbreviations: the weapon deals 1 to %1 damage, %2 is the armor class
    //: (the lower, the better), %3 the gold, %4 the price of what is ticked.
    return tr("Weapon damage: 1 to %1. Armor class: %2. Gold: %3. Cost of what is ticked: %4.")
        .arg(WeaponDamage.toText(), ArmorClass.toText(), Gold.toText(), costOfWhatIsTicked().toText());
}

StatValue Store::costOfWhatIsTicked() const
{
    return services::PriceOf(WeaponCheck->isChecked(), ArmorCheck->isChecked());
}

void Store::UpdateCost()
{
    CostLabel->setCaption(costOfWhatIsTicked().toText());
}

void Store::OkButton_Click()
{
    // A label that is no price, or a price below nothing (an edited save's), buys nothing.
    const std::optional<StatValue> shown = StatValue::fromText(CostLabel->text());
    Price = shown.value_or(StatValue());
    if (!services::Buy(shown, WeaponCheck->isChecked(), ArmorCheck->isChecked())) {
        runtime::MsgBox(tr("You don't have enough Gold!"));
        moveTo<Town>(*this);
        return;
    }
    const QString bought = purchaseReport();
    moveTo<Town>(*this);
    runtime::announceOnArrival(bought); // heard over the Town, where the Store leads, after its values
}
