// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The Store, the Temple and the Inn, and a whole game from the title screen to the ending.
#include "support.h"

#include "screens/combatform.h"
#include "screens/crypt.h"
#include "screens/endform.h"
#include "screens/inn.h"
#include "screens/mountain.h"
#include "screens/store.h"
#include "screens/swamp.h"
#include "screens/temple.h"
#include "screens/title.h"
#include "screens/town.h"
#include "screens/where.h"
#include "state/rnd.h"
#include "state/savefile.h"
#include "state/thispublic.h"

#include <QDir>

using namespace ThisPublic;

namespace {

// A mouse click toggles the box, so ticking the same box twice unticks it.
void tick(QCheckBox *box)
{
    QTest::mouseClick(box, Qt::LeftButton);
}

void visitStore()
{
    click(Form<Town>()->StoreButton);
}

void visitTemple()
{
    click(Form<Town>()->TempleButton);
}

void visitInn()
{
    click(Form<Town>()->InnButton);
}

// Back from a wild place to the Town: Leave, then Go with the Town preselected.
void backToTown(QPushButton *leave)
{
    // Leave opens the Where chooser; Go then travels to the place it preselects, here the Town.
    click(leave);
    click(Form<Where>()->GoButton);
}

} // namespace

class TestServices : public GameTest
{
    Q_OBJECT

private slots:
    void init()
    {
        GameTest::init();
        // Every test starts from a new game; the checks below rely on its 100 gold, damage 1-4,
        // armor class 10, level 1 and health 10/10.
        NewGame();
    }

    // clang-format off
    void theStoreShowsTheUpgradesAndTheirPrice_data()
    {
        QTest::addColumn<int>("weapon");
        QTest::addColumn<int>("armorClass");
        QTest::addColumn<QString>("ticks"); // A armor, W weapon, in order
        QTest::addColumn<QString>("cost");
        // The prices fit 50 per point of current damage for the weapon and 100 times (11 minus
        // armor class) for the armor: damage 4 costs 200, armor class 10 costs 100, armor class 9
        // costs 200.
        QTest::newRow("new, nothing") << 4 << 10 << "" << "0";
        QTest::newRow("new, weapon") << 4 << 10 << "W" << "200";
        QTest::newRow("new, armor") << 4 << 10 << "A" << "100";
        QTest::newRow("new, both") << 4 << 10 << "AW" << "300";
        // Ticking armor again unticks it and takes its price off: AWA leaves only the weapon, 200.
        QTest::newRow("new, both then armor off") << 4 << 10 << "AWA" << "200";
        QTest::newRow("new, weapon on, off, on") << 4 << 10 << "WWW" << "200";
        QTest::newRow("after both, weapon") << 5 << 9 << "W" << "250";
        QTest::newRow("after both, armor") << 5 << 9 << "A" << "200";
        QTest::newRow("after both, both") << 5 << 9 << "WA" << "450";
        // 100 * (11 - (-5)) = 1600.
        QTest::newRow("armor class -5") << 4 << -5 << "A" << "1600";
        // 700 * 50 = 35000, past 32767, the largest 16-bit signed value, and shown unwrapped.
        QTest::newRow("past 32767") << 700 << 10 << "W" << "35000";
    }
    // clang-format on

    void theStoreShowsTheUpgradesAndTheirPrice()
    {
        QFETCH(int, weapon);
        QFETCH(int, armorClass);
        QFETCH(QString, ticks);
        QFETCH(QString, cost);
        WeaponDamage = weapon;
        ArmorClass = armorClass;
        Form<Town>().Show();
        visitStore();
        Store &store = Form<Store>().get();
        // The Store opens with the focus on the armor box and the price at 0 until something is
        // ticked.
        QCOMPARE(store.focusWidget(), store.ArmorCheck);
        QCOMPARE(store.CostLabel->text(), QStringLiteral("0"));
        // The damage label reads 1 up to the current weapon value.
        QCOMPARE(store.WeaponLabel->text(), QStringLiteral("Damage: 1-%1").arg(weapon));
        QCOMPARE(store.ArmorLabel->text(), QStringLiteral("AC: %1").arg(armorClass));
        QCOMPARE(store.GoldLabel->text(), QStringLiteral("Gold: 100"));
        for (QChar which : ticks)
            tick(which == 'A' ? store.ArmorCheck : store.WeaponCheck);
        QCOMPARE(store.CostLabel->text(), cost);
    }

    // clang-format off
    void buyingAtTheStore_data()
    {
        QTest::addColumn<StatValue>("gold");
        QTest::addColumn<StatValue>("weapon");
        QTest::addColumn<QString>("ticks");
        QTest::addColumn<QString>("cost");
        QTest::addColumn<bool>("bought");
        QTest::addColumn<StatValue>("goldAfter");
        QTest::addColumn<StatValue>("weaponAfter");
        QTest::addColumn<int>("armorClassAfter");
        QTest::newRow("nothing ticked") << StatValue(0) << I(4) << "" << "0" << true << StatValue(0) << I(4) << 10;
        // The bought rows subtract the price and add 1 to damage for the weapon and take 1 off
        // armor class for the armor: 300 - 300 leaves 0, damage 5, armor class 9.
        QTest::newRow("exact gold for both") << StatValue(300) << I(4) << "AW" << "300"
                                             << true << StatValue(0) << I(5) << 9;
        // One gold short buys neither upgrade: a purchase is all or nothing.
        QTest::newRow("one gold short") << StatValue(299) << I(4) << "AW" << "300"
                                        << false << StatValue(299) << I(4) << 10;
        QTest::newRow("single gold") << S(250) << I(4) << "W" << "200" << true << S(50) << I(5) << 10;
        QTest::newRow("past 32767, exact") << StatValue(35000) << I(700) << "W" << "35000"
                                           << true << L(0) << I(701) << 10;
        QTest::newRow("past 32767, short") << StatValue(34999) << I(700) << "W" << "35000"
                                           << false << StatValue(34999) << I(700) << 10;
        // Values no game reaches, from an edited save: charged as the label shows them.
        QTest::newRow("a fraction") << StatValue(300) << S(4.25f) << "W" << "212.5"
                                    << true << D(87.5) << S(5.25f) << 10;
        QTest::newRow("a fraction, short") << StatValue(212) << S(4.25f) << "W" << "212.5"
                                           << false << StatValue(212) << S(4.25f) << 10;
        // 1e20 * 50 = 5e21, written out in full on the label, and 1e22 - 5e21 leaves 5e21.
        QTest::newRow("past 64 bits") << D(1e22) << D(1e20) << "W" << "5000000000000000000000"
                                      << true << D(5e21) << D(1e20) << 10; // 1 is lost past 2^53
        QTest::newRow("past 64 bits, short") << D(4e21) << D(1e20) << "W" << "5000000000000000000000"
                                             << false << D(4e21) << D(1e20) << 10;
        // A negative price is refused just as too little gold is, and nothing changes.
        QTest::newRow("below nothing") << StatValue(100) << I(-2) << "W" << "-100"
                                       << false << StatValue(100) << I(-2) << 10;
    }
    // clang-format on

    void buyingAtTheStore()
    {
        QFETCH(StatValue, gold);
        QFETCH(StatValue, weapon);
        QFETCH(QString, ticks);
        QFETCH(QString, cost);
        QFETCH(bool, bought);
        QFETCH(StatValue, goldAfter);
        QFETCH(StatValue, weaponAfter);
        QFETCH(int, armorClassAfter);
        Gold = gold;
        WeaponDamage = weapon;
        Form<Town>().Show();
        visitStore();
        for (QChar which : ticks)
            tick(which == 'A' ? Form<Store>()->ArmorCheck : Form<Store>()->WeaponCheck);
        QCOMPARE(Form<Store>()->CostLabel->text(), cost);
        // Ok charges the price the label shows, which is why the label text was checked first.
        click(Form<Store>()->OkButton);
        // messages holds the text of every message box shown since set-up.
        QCOMPARE(messages, bought ? QStringList{} : QStringList{"You don't have enough Gold!"});
        QCOMPARE_STAT(Gold, goldAfter);
        QCOMPARE_STAT(WeaponDamage, weaponAfter);
        QCOMPARE_STAT(ArmorClass, StatValue(armorClassAfter));
        // Bought or not, Ok closes the Store and the Town shows again.
        QVERIFY(!Form<Store>().Loaded());
        QVERIFY(Form<Town>().Visible());
    }

    void aCostThatIsNoNumberBuysNothing_data()
    {
        QTest::addColumn<QString>("cost");
        // Each becomes the price label's caption: nothing, words, spelled-out special floating
        // values, exponent form, a decimal comma and surrounding spaces.
        for (const char *cost : {"", "abc", "Infinity", "NaN", "1e5", "12,5", " 200", "200 "})
            QTest::newRow(cost) << QString::fromLatin1(cost);
    }

    void aCostThatIsNoNumberBuysNothing()
    {
        QFETCH(QString, cost);
        Form<Town>().Show();
        visitStore();
        tick(Form<Store>()->WeaponCheck);
        // Overwrites the price after ticking, so Ok has only this text to charge from.
        Form<Store>()->CostLabel->setCaption(cost);
        click(Form<Store>()->OkButton);
        // None of them reads as a price: each is refused as too little gold, and gold 100 and
        // damage 4 stay as they were.
        QCOMPARE(messages, QStringList{"You don't have enough Gold!"});
        QCOMPARE_STAT(Gold, StatValue(100));
        QCOMPARE_STAT(WeaponDamage, StatValue(4));
        QVERIFY(Form<Town>().Visible());
    }

    void trainingAtTheTemple_data()
    {
        QTest::addColumn<int>("experience");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<int>("levels");
        QTest::newRow("499 is not enough") << 499 << 1 << 0;
        QTest::newRow("500 is") << 500 << 1 << 1;
        // 1600 covers three trainings in one visit; on the next visit the threshold shows 2000,
        // which 1600 does not reach.
        QTest::newRow("1600, three clicks against the first threshold") << 1600 << 3 << 3;
    }

    void trainingAtTheTemple()
    {
        QFETCH(int, experience);
        QFETCH(int, clicks);
        QFETCH(int, levels);
        Experience = experience;
        Form<Town>().Show();
        visitTemple();
        Temple &temple = Form<Temple>().get();
        QCOMPARE(temple.NextLabel->text(), QStringLiteral("500"));
        QCOMPARE(temple.ExpLabel->text(), QString::number(experience));
        // The first level gained takes the first draw, the second the second, and so on.
        state::injectDraws({0.0f, 0.5f, 0.99f}); // +5, +10, +14
        for (int i = 0; i < clicks; ++i)
            click(temple.TrainButton);
        const int gains[] = {5, 10, 14};
        // Three levels, for example, give 10 + 5 + 10 + 14 = 39.
        int maxHealth = 10;
        for (int i = 0; i < levels; ++i)
            maxHealth += gains[i];
        // Each level adds 1 to Level and takes 1 off Thac0.
        QCOMPARE_STAT(Level, StatValue(1 + levels));
        QCOMPARE_STAT(Thac0, StatValue(20 - levels));
        // A raised maximum is stored as a single; with no level the starting 10 stays.
        QCOMPARE_STAT(MaxHealth, levels ? StatValue::single(float(maxHealth)) : StatValue(10));
        // Training raises the maximum but leaves current health at 10.
        QCOMPARE_STAT(Health, StatValue(10));
        QCOMPARE_STAT(Experience, StatValue(experience)); // training spends none
        QCOMPARE(messages, levels ? QStringList{} : QStringList{"You need more experience!"});
        // The labels wait for the next visit.
        QCOMPARE(statLines(temple), QStringList({"Level: 1", "Health: 10/10", "Gold: 100"}));
        QCOMPARE(temple.ExpLabel->text(), QString::number(experience));

        press(temple, Qt::Key_Escape); // Leave is the Cancel button
        visitTemple();
        QCOMPARE(Form<Temple>()->LevelLabel->text(), QStringLiteral("Level: %1").arg(1 + levels));
        QCOMPARE(Form<Temple>()->HealthLabel->text(), QStringLiteral("Health: %1/10").arg(maxHealth));
        // The threshold is 500 times the level: level 4 needs 2000.
        QCOMPARE(Form<Temple>()->NextLabel->text(), QString::number(500 * (1 + levels)));
        if (levels == 3) {
            click(Form<Temple>()->TrainButton); // 1600 is short of 2000
            QCOMPARE(messages, QStringList{"You need more experience!"});
            QCOMPARE_STAT(Level, StatValue(4));
        }
    }

    void theThresholdWidensAtLevel66()
    {
        Level = 66;
        Form<Temple>().Show();
        // 500 * 66 = 33000, and 32999 falls one short.
        QCOMPARE(Form<Temple>()->NextLabel->text(), QStringLiteral("33000"));
        Experience = 32999;
        click(Form<Temple>()->TrainButton);
        QCOMPARE(messages, QStringList{"You need more experience!"});
    }

    void saveThenLoadAtTheTemple()
    {
        Experience = 500;
        Form<Temple>().Show();
        state::injectDraws({0.75f});
        click(Form<Temple>()->TrainButton); // MaxHealth 22 as a single
        click(Form<Temple>()->SaveButton);
        QCOMPARE(messages, QStringList{});
        // Saving with no fault shows no message and leaves the save file behind.
        QVERIFY(QFile::exists(savefile::FileName));

        // A fresh game with 5 gold; loading must bring back 100 gold and the trained stats.
        NewGame();
        Gold = 5;
        click(Form<Temple>()->LoadButton);
        QCOMPARE_STAT(MaxHealth, StatValue::single(22));
        QCOMPARE_STAT(Level, StatValue(2));
        QCOMPARE_STAT(Thac0, StatValue(19));
        QCOMPARE_STAT(Gold, StatValue(100));
        // The health label reads maximum over current: training raised the maximum to 22 and left
        // health at 10.
        QCOMPARE(statLines(Form<Temple>().get()), QStringList({"Level: 2", "Health: 22/10", "Gold: 100"}));
        // A level 2 character needs 500 * 2 = 1000.
        QCOMPARE(Form<Temple>()->NextLabel->text(), QStringLiteral("1000"));
    }

    // clang-format off
    void loadAndSaveFaultsAtTheTemple_data()
    {
        QTest::addColumn<QString>("setUp");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("message");
        QTest::newRow("load, no save") << "" << "Load" << "There is no saved game.";
        QTest::newRow("load, damaged") << "short" << "Load" << "The saved game is damaged and was not loaded.";
        // '@' marks where the test's data folder path goes, filled in by the test below.
        QTest::newRow("load, a folder in the way") << "folder" << "Load" << "The saved game could not be read.\n@/save.fil is a folder, not a file.";
        QTest::newRow("save, a folder in the way") << "folder" << "Save" << "The game could not be saved.\n@/save.fil is a folder, not a file.";
        // Saving over a file that could not be loaded keeps that file under a numbered name and
        // says so.
        QTest::newRow("save over a damaged save") << "short" << "Save" << "The file that could not be loaded is kept as @/save.fil.unread-1.";
        QTest::newRow("load, no folder to save in") << "no folder" << "Load" << "The saved game could not be read.\n@/file is a file, not a folder.";
        QTest::newRow("save, no folder to save in") << "no folder" << "Save" << "The game could not be saved.\n@/file is a file, not a folder.";
    }
    // clang-format on

    void loadAndSaveFaultsAtTheTemple()
    {
        QFETCH(QString, setUp);
        QFETCH(QString, button);
        QFETCH(QString, message);
        if (setUp == "short") {
            QFile file(savefile::FileName);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Only two bytes, too short for a save, so loading calls it damaged.
            file.write("\x02\x00", 2);
        } else if (setUp == "folder") {
            // A folder under the save file's name makes reading and writing fail alike.
            QVERIFY(QDir().mkdir(savefile::FileName));
        } else if (setUp == "no folder") {
            // Sets the data folder to one reported as a plain file where a folder should be, so
            // any load or save must fail.
            savefile::useDataFolder({{}, {savefile::FileProblem::Kind::NotAFolder, directory->filePath("file"), {}}});
        }
        message.replace('@', directory->path());
        // 321 gold set after the set-up lets every row check that a fault leaves the game state
        // and the Temple's gold label as they were.
        Gold = 321;
        Form<Temple>().Show();
        click(button == "Load" ? Form<Temple>()->LoadButton : Form<Temple>()->SaveButton);
        QCOMPARE(messages, QStringList{message});
        QCOMPARE_STAT(Gold, StatValue(321));
        QVERIFY(Form<Temple>().Visible());
        QCOMPARE(Form<Temple>()->GoldLabel->text(), QStringLiteral("Gold: 321"));
    }

    void restingAtTheInn_data()
    {
        QTest::addColumn<StatValue>("gold");
        QTest::addColumn<StatValue>("maxHealth");
        QTest::addColumn<bool>("rested");
        // 10 gold is exactly one night; 9 is one short.
        QTest::newRow("10 gold") << StatValue(10) << StatValue(10) << true;
        QTest::newRow("9 gold") << StatValue(9) << StatValue(10) << false;
        QTest::newRow("single maximum") << StatValue(50) << StatValue::single(24) << true;
    }

    void restingAtTheInn()
    {
        QFETCH(StatValue, gold);
        QFETCH(StatValue, maxHealth);
        QFETCH(bool, rested);
        Gold = gold;
        MaxHealth = maxHealth;
        // Health below the maximum, so a rest shows in the stats.
        Health = StatValue::single(3);
        Form<Town>().Show();
        visitInn();
        Inn &inn = Form<Inn>().get();
        QVERIFY(inn.NoOption->isChecked());
        QTest::mouseClick(inn.YesOption, Qt::LeftButton);
        press(inn, Qt::Key_Return); // Ok is the Default button
        if (rested) {
            QCOMPARE_STAT(Health, maxHealth);
            // A night costs 10 gold.
            QCOMPARE_STAT(Gold, gold - 10);
            QVERIFY(!Form<Inn>().Loaded());
            QVERIFY(Form<Town>().Visible());
            return;
        }
        QCOMPARE(messages, QStringList{"You don't have enough Gold!"});
        QVERIFY(Form<Inn>().Visible());
        // Refused, the Inn stays open with Yes still chosen; choosing No and then Ok leaves
        // without paying.
        QVERIFY(inn.YesOption->isChecked());
        QCOMPARE_STAT(Health, StatValue::single(3));
        QCOMPARE_STAT(Gold, gold);
        QTest::mouseClick(inn.NoOption, Qt::LeftButton);
        click(inn.OkButton);
        QVERIFY(Form<Town>().Visible());
        QCOMPARE_STAT(Gold, gold);
    }

    // clang-format off
    void questStatusAtTheInn_data()
    {
        QTest::addColumn<QString>("dead"); // the Dragon, the Lich, the Toad: + dead, - alive
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("goHome");
        const QString dragon = "You must kill the Dragon.", dragonKilled = "You have killed the Dragon.";
        const QString lich = "You must kill the Lich.", lichKilled = "You have killed the Lich.";
        const QString toad = "You must kill the Toad.", toadKilled = "You have killed the Toad.";
        QTest::newRow("none") << "---" << QStringList{dragon, lich, toad} << false;
        QTest::newRow("the Dragon") << "+--" << QStringList{dragonKilled, lich, toad} << false;
        QTest::newRow("the Lich") << "-+-" << QStringList{dragon, lichKilled, toad} << false;
        QTest::newRow("the Toad") << "--+" << QStringList{dragon, lich, toadKilled} << false;
        QTest::newRow("the Dragon and the Lich") << "++-" << QStringList{dragonKilled, lichKilled, toad} << false;
        QTest::newRow("the Dragon and the Toad") << "+-+" << QStringList{dragonKilled, lich, toadKilled} << false;
        QTest::newRow("the Lich and the Toad") << "-++" << QStringList{dragon, lichKilled, toadKilled} << false;
        QTest::newRow("all three") << "+++" << QStringList{dragonKilled, lichKilled, toadKilled} << true;
    }
    // clang-format on

    void questStatusAtTheInn()
    {
        QFETCH(QString, dead);
        QFETCH(QStringList, lines);
        QFETCH(bool, goHome);
        // Each character of the row sets one boss's dead flag, in the order Dragon, Lich, Toad.
        DragonDead = StatValue::boolean(dead[0] == '+');
        LichDead = StatValue::boolean(dead[1] == '+');
        ToadDead = StatValue::boolean(dead[2] == '+');
        Form<Inn>().Show();
        Inn &inn = Form<Inn>().get();
        QCOMPARE(QStringList({inn.DragonLabel->text(), inn.LichLabel->text(), inn.ToadLabel->text()}), lines);
        // Go Home is enabled only when all three are dead.
        QCOMPARE(inn.GoHomeButton->isEnabled(), goHome);
        QVERIFY(inn.DragonLabel->width() >= inn.DragonLabel->sizeHint().width()); // AutoSize
        QCOMPARE(inn.CostLabel->text(), QStringLiteral("10 Gp/night"));
    }

    void aWholeGameFromTheTitleToTheEnding()
    {
        // Starts from nothing, so it is the title screen's New button that sets up the game.
        ClearAll();
        Form<TitleScreen>().Show();
        click(Form<TitleScreen>()->NewButton);
        QCOMPARE(statLines(Form<Town>().get()), QStringList({"Level: 1", "Health: 10/10", "Gold: 100"}));

        buy("A"); // armor class 9 for 100 gold
        QCOMPARE_STAT(Gold, StatValue(0));

        travelTo("Swamp");
        // Five attacks draw four answers of 1: health 10 - 4 = 6, shown as maximum/current, 10/6;
        // gold 0 + 500 from the Toad.
        winTheBossFight(Form<Swamp>()->ToadButton, 5);
        QCOMPARE(statLines(Form<Swamp>().get()), QStringList({"Level: 1", "Health: 10/6", "Gold: 500"}));
        backToTown(Form<Swamp>()->LeaveButton);

        // Prices from the Store: damage 4 costs 200, damage 5 costs 250.
        rest();   // health 10, gold 490
        buy("W"); // weapon 5, gold 290
        buy("W"); // weapon 6, gold 40
        QCOMPARE_STAT(WeaponDamage, StatValue(6));

        visitTemple();
        state::injectDraws({0.99f});
        // 0.99 gives +14: maximum 10 + 14 = 24, Thac0 20 - 1 = 19.
        click(Form<Temple>()->TrainButton); // level 2, maximum 24, to-hit 19
        click(Form<Temple>()->LeaveButton);
        rest(); // health 24, gold 30

        travelTo("Crypt");
        // Nine attacks draw eight answers: health 24 - 8 = 16; gold 30 + 1000 = 1030.
        winTheBossFight(Form<Crypt>()->LichButton, 9);
        // Clicking a boss already dead only shows a message.
        click(Form<Crypt>()->LichButton);
        QCOMPARE(messages.last(), QStringLiteral("The Lich is allready dead."));
        backToTown(Form<Crypt>()->LeaveButton);

        visitTemple();
        state::injectDraws({0.99f, 0.99f, 0.99f, 0.99f, 0.99f});
        for (int i = 0; i < 5; ++i)
            click(Form<Temple>()->TrainButton); // 1500 against 1000, five times: level 7
        click(Form<Temple>()->SaveButton);
        click(Form<Temple>()->LeaveButton);
        QCOMPARE(statLines(Form<Town>().get()), QStringList({"Level: 7", "Health: 94/16", "Gold: 1030"}));
        rest();
        buy("W");
        // Damage 6 costs 300 and damage 7 costs 350: after the 10 gold rest, 1020 - 650 = 370.
        buy("W"); // weapon 8, gold 370

        travelTo("Mountain");
        // Thirteen attacks draw twelve answers: 94 - 12 = 82; gold 370 + 20000 = 20370.
        winTheBossFight(Form<Mountain>()->DragonButton, 13);
        backToTown(Form<Mountain>()->LeaveButton);
        QCOMPARE(statLines(Form<Town>().get()), QStringList({"Level: 7", "Health: 94/82", "Gold: 20370"}));

        visitInn();
        QVERIFY(Form<Inn>()->GoHomeButton->isEnabled());
        // The end form is modal, so this callback must press its Ok, or the click below would
        // never return.
        duringModal("EndForm", [](runtime::Screen &) { click(Form<EndForm>()->OkButton); });
        QVERIFY_ENDS_THE_PROGRAM(click(Form<Inn>()->GoHomeButton));
        // Every message box of the whole game, in the order shown.
        QCOMPARE(messages,
                 QStringList({"You have killed the Giant Toad.", "You have killed the Lich.",
                              "The Lich is allready dead.", "You have killed the Red Dragon."}));
    }

private:
    // From the Town: tick the upgrades, pay, and back in the Town.
    void buy(const QString &ticks)
    {
        visitStore();
        // Each letter toggles one box, so a repeated letter unticks it again.
        for (QChar which : ticks)
            tick(which == 'A' ? Form<Store>()->ArmorCheck : Form<Store>()->WeaponCheck);
        click(Form<Store>()->OkButton);
    }

    // From the Town: a night at the Inn, and back.
    void rest()
    {
        visitInn();
        QTest::mouseClick(Form<Inn>()->YesOption, Qt::LeftButton);
        // Ok with Yes chosen pays 10 gold and sets health to the maximum.
        click(Form<Inn>()->OkButton);
    }

    // Every attack rolls a 20 for full damage; every answer is the boss's lowest roll,
    // which still hits, for 1.
    void winTheBossFight(QPushButton *boss, int attacks)
    {
        // Per attack: 0.99 rolls the 20, 0.99999994, the largest float below 1, gives full damage,
        // and the two 0.0 draws make the boss's answer.
        duringModal("CombatForm", [attacks](runtime::Screen &) {
            // Stops early once the fight has ended and the combat screen is unloaded.
            for (int i = 0; i < attacks && Form<CombatForm>().Loaded(); ++i) {
                state::injectDraws({0.99f, 0.99999994f, 0.0f, 0.0f});
                click(Form<CombatForm>()->AttackButton);
            }
            QVERIFY(!Form<CombatForm>().Loaded());
            // The killing blow used only its two attack draws, leaving the answer's two.
            QCOMPARE(state::pendingInjectedDraws(), 2); // the last blow left no answer
            state::discardInjectedDraws();
        });
        // Opens the combat screen modally and returns once the callback above has finished the
        // fight.
        click(boss);
        QCOMPARE(modalsLeft(), 0);
    }
};

QTEST_MAIN(TestServices)
#include "tst_services.moc"
