// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The bestiary, fights on the encounter screen, death, the game-over screen and the ending.
#include "support.h"

#include "screens/combatform.h"
#include "screens/crypt.h"
#include "screens/death.h"
#include "screens/endform.h"
#include "screens/gameover.h"
#include "screens/mountain.h"
#include "screens/swamp.h"
#include "screens/town.h"
#include "state/rnd.h"
#include "state/thispublic.h"

#include <QWindow>

using namespace ThisPublic;

namespace {

// The game's own setters and the monsters they set.
const struct {
    // One of the game's parameterless setters; theGamesSettersSetTheirOwnMonster calls it directly
    // after injecting the same draws SetMonster received.
    void (*set)();
    // The name given to SetMonster and used as the data-row tag, so each setter is checked against
    // the bestiary entry of that name.
    const char *monster;
} gameSetters[] = {
    {SetOrc, "Orc"},           {SetTroll, "Troll"},          {SetZombie, "Zombie"},      {SetGiantToad, "Giant Toad"},
    {SetLich, "Lich"},         {SetRedDragon, "Red Dragon"}, {SetMadDwarf, "Mad Dwarf"}, {SetBat, "Bat"},
    {SetSkeleton, "Skeleton"}, {SetGoblin, "Goblin"}};

// Collects the seven monster fields in a fixed order: name, health, gold, experience, armor class,
// THAC0, damage. A whole record can then be compared in one QCOMPARE, and the order must match the
// record lambda in settersFillTheWholeRecord_data.
QStringList monster()
{
    QStringList fields;
    for (const StatValue *field : {&MonName, &MonHealth, &MonGold, &MonExp, &MonArmorClass, &MonThac0, &MonDamage})
        fields << describe(*field);
    return fields;
}

// Reads the three labels a round can change: the health line, the player's hit line and the
// monster's hit line. It calls get(), so it is only used while the combat screen is open inside a
// fight.
QStringList combatLabels()
{
    CombatForm &combat = Form<CombatForm>().get();
    return {combat.HealthLabel->text(), combat.CharHit->text(), combat.MonHit->text()};
}

} // namespace

// Each test starts from GameTest's fixture and feeds random numbers with state::injectDraws before
// the call that consumes them. Most fights run through the private fight helper, which fails the
// test if the combat screen is still loaded once its lambda returns.
class TestCombat : public GameTest
{
    Q_OBJECT

private slots:
    // Each row of the bestiary, through SetMonster.
    void settersFillTheWholeRecord_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<float>>("draws");
        QTest::addColumn<QStringList>("expected");
        // Builds the expected list in the same order as monster(). Health and gold are StatValues
        // so each row states the kind, S or I, the setter must produce; experience, armor class,
        // THAC0 and damage are always I.
        auto record = [](const char *name, StatValue health, StatValue gold, int exp, int ac, int thac0, int damage) {
            return QStringList{describe(StatValue(name)), describe(health),   describe(gold),     describe(I(exp)),
                               describe(I(ac)),           describe(I(thac0)), describe(I(damage))};
        };
        QTest::newRow("Orc") << "Orc" << QList<float>{0.99f} << record("Orc", S(7), I(10), 15, 6, 16, 5);
        QTest::newRow("Troll") << "Troll" << QList<float>{0.0f} << record("Troll", S(1), I(50), 75, 4, 14, 6);
        // The first draw sets health and the second sets gold: 0.5 gives the Zombie 3 health and
        // 0.999 gives it 19 gold. The Skeleton row shows the same, with 0.0 and 0.999 giving
        // health 1 and gold 9.
        QTest::newRow("Zombie") << "Zombie" << QList<float>{0.5f, 0.999f}
                                << record("Zombie", S(3), S(19), 10, 7, 17, 4);
        // Rows with no draws have fixed health and gold, both of kind I.
        QTest::newRow("Giant Toad") << "Giant Toad" << QList<float>{}
                                    << record("Giant Toad", I(20), I(500), 500, 3, 10, 7);
        QTest::newRow("Lich") << "Lich" << QList<float>{} << record("Lich", I(50), I(1000), 1000, 1, 9, 20);
        QTest::newRow("Red Dragon") << "Red Dragon" << QList<float>{}
                                    << record("Red Dragon", I(100), I(20000), 2000, -5, 5, 50);
        QTest::newRow("Mad Dwarf") << "Mad Dwarf" << QList<float>{0.95f}
                                   << record("Mad Dwarf", S(10), I(30), 10, 6, 16, 5);
        // The two Bat rows bound its health: the lowest draw gives 1 and the highest gives 2.
        QTest::newRow("Bat, low") << "Bat" << QList<float>{0.0f} << record("Bat", S(1), I(1), 3, 8, 20, 1);
        QTest::newRow("Bat, high") << "Bat" << QList<float>{0.999f} << record("Bat", S(2), I(1), 3, 8, 20, 1);
        QTest::newRow("Skeleton") << "Skeleton" << QList<float>{0.0f, 0.999f}
                                  << record("Skeleton", S(1), S(9), 10, 8, 19, 1);
        QTest::newRow("Goblin") << "Goblin" << QList<float>{0.999f, 0.0f} << record("Goblin", S(4), S(1), 5, 9, 20, 2);
    }

    void settersFillTheWholeRecord()
    {
        QFETCH(QString, name);
        QFETCH(QList<float>, draws);
        QFETCH(QStringList, expected);
        // Setting the Lich first fills every field with the Lich's values, so any field the tested
        // setter does not write still holds a Lich value and fails the comparison.
        SetLich(); // a previous monster leaves nothing behind
        state::injectDraws(draws);
        // The draw counter runs across the whole test, so only the difference around SetMonster
        // counts; a setter that takes more or fewer draws than its row lists fails even when every
        // value matches.
        const int before = state::drawsTaken();
        SetMonster(name.toStdString());
        QCOMPARE(monster(), expected);
        // The Zombie, Skeleton and Goblin rows take two draws, the Giant Toad, Lich and Red Dragon
        // rows take none, and the rest take one.
        QCOMPARE(state::drawsTaken() - before, draws.size());
    }

    void theGamesSettersSetTheirOwnMonster_data()
    {
        QTest::addColumn<int>("setter");
        // One row per entry of gameSetters; the index is the data and the monster name is the tag.
        for (int i = 0; i < int(std::size(gameSetters)); ++i)
            QTest::newRow(gameSetters[i].monster) << i;
    }

    // Each the same record as its row of the bestiary, from the same draws.
    void theGamesSettersSetTheirOwnMonster()
    {
        QFETCH(int, setter);
        // Two draws cover the most that any bestiary row consumes.
        state::injectDraws({0.5f, 0.5f});
        SetMonster(gameSetters[setter].monster);
        const QStringList fromTheTable = monster();
        // The record is cleared and leftover draws are dropped before the second run. Without
        // this, a setter taking fewer than two draws would leave a 0.5 queued, and stale fields
        // could hide a setter that writes nothing.
        ClearAll();
        state::discardInjectedDraws();
        state::injectDraws({0.5f, 0.5f});
        gameSetters[setter].set();
        QCOMPARE(monster(), fromTheTable);
    }

    // clang-format off
    void markBossKilledSetsOneExactFlag_data()
    {
        QTest::addColumn<StatValue>("name");
        // One character per flag in the loop's order: DragonDead, LichDead, ToadDead; '+' means
        // true.
        QTest::addColumn<QString>("flags"); // dragon, lich, toad
        QTest::newRow("Lich") << StatValue("Lich") << "-+-";
        QTest::newRow("Red Dragon") << StatValue("Red Dragon") << "+--";
        QTest::newRow("Giant Toad") << StatValue("Giant Toad") << "--+";
        QTest::newRow("Orc") << StatValue("Orc") << "---";
        // The match is case sensitive: "lich" sets no flag.
        QTest::newRow("lower case") << StatValue("lich") << "---";
        QTest::newRow("empty") << StatValue() << "---";
    }
    // clang-format on

    void markBossKilledSetsOneExactFlag()
    {
        QFETCH(StatValue, name);
        QFETCH(QString, flags);
        // NewGame clears all three flags, so any '+' comes from this call alone.
        NewGame();
        MonName = name;
        MarkBossKilled();
        QString actual;
        for (const StatValue *flag : {&DragonDead, &LichDead, &ToadDead}) {
            // The flag must be of Boolean kind, not just compare equal to true or false.
            QCOMPARE(flag->kind(), StatKind::Boolean);
            actual += *flag == StatValue::boolean(true) ? '+' : '-';
        }
        QCOMPARE(actual, flags);
        // Only the kind is checked after the repeat: the flag keeps the Boolean kind.
        MarkBossKilled(); // a second kill leaves it True
        QCOMPARE(LichDead.kind(), StatKind::Boolean);
    }

    // This follows one fight through the real buttons with seven draws. SetOrc takes 0.6, giving
    // health 5. The first Attack uses 0.72 (hit) and 0.6 (3 damage, 5 to 2), then 0.37 (the Orc
    // hits) and 0.9 (5 damage, 10 to 5). Return plays a second round with 0.68 and 0.3, which
    // kills the Orc, so the Orc draws nothing more.
    void theWorkedExampleThroughTheButtons()
    {
        NewGame();
        Form<Crypt>().Show();
        state::injectDraws({0.6f, 0.72f, 0.6f, 0.37f, 0.9f, 0.68f, 0.3f});
        SetOrc();
        QCOMPARE_STAT(MonHealth, S(5));
        fight([](CombatForm &combat) {
            QCOMPARE(combat.MonLabel->text(), QStringLiteral("Creatrue: Orc"));
            QCOMPARE(combatLabels(), QStringList({"Health: 10/10", "", ""}));
            QCOMPARE(combat.focusWidget(), combat.AttackButton);
            // The combat window is tied to the Crypt's window, the place shown before the fight.
            QCOMPARE(combat.windowHandle()->transientParent(), Form<Crypt>()->windowHandle());
            click(combat.AttackButton);
            QCOMPARE_STAT(MonHealth, S(2));
            QCOMPARE_STAT(Health, S(5));
            QCOMPARE(combatLabels(), QStringList({"Health: 10/5", "You hit.", "You are hit."}));
            QCOMPARE(HealthText.toText(), QStringLiteral("Health: 10/10")); // built on the label only
            // Return triggers the Attack button, which already has focus, for the killing round.
            press(combat, Qt::Key_Return);
        });
        QCOMPARE_STAT(MonHealth, S(0));
        // The 100 gold of a new game plus the Orc's 10; experience starts at 0 and gains the Orc's
        // 15.
        QCOMPARE_STAT(Gold, I(110));
        QCOMPARE_STAT(Experience, I(15));
        QCOMPARE(messages, QStringList{"You have killed the Orc."});
        QVERIFY(!Form<CombatForm>().Loaded());
        QCOMPARE(DragonDead, StatValue::boolean(false));
        // Exactly seven draws were used, so the monster does not roll after it dies.
        QCOMPARE(state::pendingInjectedDraws(), 0);
        // The Crypt is active again and its refresh shows the reward.
        QCOMPARE(Form<Crypt>()->GoldLabel->text(), QStringLiteral("Gold: 110"));
        // The player's health stays at 5 after the fight; only the label is rebuilt on return.
        QCOMPARE(Form<Crypt>()->HealthLabel->text(), QStringLiteral("Health: 10/5"));
    }

    // clang-format off
    void rollsAgainstTheNeededRoll_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("armorClass");
        QTest::addColumn<QList<float>>("draws");
        QTest::addColumn<QString>("charHit");
        QTest::addColumn<QString>("monHit");
        // Against an Orc a new character needs 14 and the Orc needs 6 (Orc: health 7 from 0.99).
        QTest::newRow("roll equal to the needed hits")
            << "Orc" << 10 << QList<float>{0.99f, 0.65f, 0.0f, 0.2f} << "You hit." << "You are missed.";
        // One less than the needed 14 misses, so no damage draw follows; the Orc's 0.25 hits and
        // 0.0 is its damage.
        QTest::newRow("roll one less misses") << "Orc" << 10 << QList<float>{0.99f, 0.6f, 0.25f, 0.0f} << "You miss."
                                              << "You are hit.";
        QTest::newRow("monster roll equal to the needed hits")
            << "Orc" << 10 << QList<float>{0.99f, 0.0f, 0.25f, 0.0f} << "You miss." << "You are hit.";
        // Only three draws: the health, the player's miss and the Orc's miss. Neither side takes a
        // damage draw.
        QTest::newRow("monster roll one less misses") << "Orc" << 10 << QList<float>{0.99f, 0.0f, 0.24f} << "You miss."
                                                      << "You are missed.";
        // The Red Dragon needs -5 against armor class 10: its lowest roll hits. The player
        // needs 25 against it: the highest roll misses.
        QTest::newRow("needed above 20 always misses, needed 1 or less always hits")
            << "Red Dragon" << 10 << QList<float>{0.999f, 0.0f, 0.0f} << "You miss." << "You are hit.";
        // Armor class 15 brings the Orc's needed roll to exactly 1, so its lowest roll hits.
        QTest::newRow("needed exactly 1: roll 1 hits")
            << "Orc" << 15 << QList<float>{0.99f, 0.0f, 0.0f, 0.0f} << "You miss." << "You are hit.";
    }
    // clang-format on

    void rollsAgainstTheNeededRoll()
    {
        QFETCH(QString, name);
        QFETCH(int, armorClass);
        QFETCH(QList<float>, draws);
        QFETCH(QString, charHit);
        QFETCH(QString, monHit);
        NewGame();
        // Health 100 means no single hit in these rows, at most the Red Dragon's 50, can kill and
        // open the game-over screen.
        ArmorClass = armorClass;
        MaxHealth = 100;
        Health = 100;
        Form<Crypt>().Show();
        state::injectDraws(draws);
        SetMonster(name.toStdString());
        fight([&](CombatForm &combat) {
            click(combat.AttackButton);
            QCOMPARE(combat.CharHit->text(), charHit);
            QCOMPARE(combat.MonHit->text(), monHit);
            // Consuming exactly the listed draws shows that damage is drawn only after a hit.
            QCOMPARE(state::pendingInjectedDraws(), 0);
            // The fight did not end on its own, so it is unloaded here to keep the fight helper
            // from failing.
            Form<CombatForm>().Unload();
        });
    }

    void damageRunsFromOneToTheBound_data()
    {
        QTest::addColumn<float>("draw");
        QTest::addColumn<int>("damage");         // the player's, with a weapon of 4
        QTest::addColumn<int>("monstersDamage"); // a Red Dragon's
        QTest::newRow("lowest draw") << 0.0f << 1 << 1;
        // 0.99999994 is the largest float below 1. It gives the top of each range: 4 for a weapon
        // of 4 and 50 for the Dragon.
        QTest::newRow("highest draw") << 0.99999994f << 4 << 50;
    }

    void damageRunsFromOneToTheBound()
    {
        QFETCH(float, draw);
        QFETCH(int, damage);
        QFETCH(int, monstersDamage);
        NewGame();
        Form<Crypt>().Show();
        SetRedDragon();    // health 100, hit by the monster on any roll
        ArmorClass = -100; // ...except that now it needs far more than 20
        Thac0 = -100;      // and the player always hits
        // The draws are the player's roll, which always hits, then the damage draw under test,
        // then the Dragon's roll, which now misses.
        state::injectDraws({0.5f, draw, 0.5f});
        fight([&](CombatForm &combat) {
            click(combat.AttackButton);
            QCOMPARE_STAT(MonHealth, S(100 - damage));
            Form<CombatForm>().Unload();
        });
        // And the monster's damage: a Red Dragon's hit does 1 to 50.
        NewGame();
        SetRedDragon();
        MaxHealth = 100;
        Health = 100;
        // 0.0 is the player's missed roll, so no damage draw follows. 0.5 is the Dragon's roll and
        // the tested draw is its damage.
        state::injectDraws({0.0f, 0.5f, draw});
        fight([&](CombatForm &combat) {
            click(combat.AttackButton);
            QCOMPARE_STAT(Health, S(100 - monstersDamage));
            Form<CombatForm>().Unload();
        });
    }

    void runningAwaySucceedsOnOneRollInFour()
    {
        NewGame();
        Form<Crypt>().Show();
        SetGiantToad();
        // The Toad takes no draws. 0.0 is a failed run roll, 0.0 the Toad's roll, 0.5 its damage
        // of 4, and 0.25 a successful run roll.
        state::injectDraws({0.0f, 0.0f, 0.5f, 0.25f});
        fight([&](CombatForm &combat) {
            press(combat, Qt::Key_Escape); // run roll 0: fail, and the Toad (needing 0) hits for 4
            QCOMPARE(combatLabels(), QStringList({"Health: 10/6", "You fail to run.", "You are hit."}));
            // A successful run ends the fight with no monster round; the draws run out exactly.
            click(combat.RunButton); // run roll 1: away
        });
        QCOMPARE(messages, QStringList{"You have escaped."});
        QVERIFY(!Form<CombatForm>().Loaded());
        // Nobody attacked, so the Toad keeps its full health of kind I.
        QCOMPARE_STAT(MonHealth, I(20));
        QCOMPARE(ToadDead, StatValue::boolean(false));
        QCOMPARE(state::pendingInjectedDraws(), 0);
    }

    void killRewardsChangeTheKindOfGold_data()
    {
        QTest::addColumn<StatValue>("gold");
        QTest::addColumn<StatValue>("after");
        // 100 gold plus the Zombie's 5 comes back as a single; a long of 40000 plus 5 comes back
        // as a double.
        QTest::newRow("16-bit gold becomes single") << I(100) << S(105);
        QTest::newRow("32-bit gold becomes double") << StatValue::longInteger(40000) << StatValue::doubleValue(40005);
    }

    void killRewardsChangeTheKindOfGold()
    {
        QFETCH(StatValue, gold);
        QFETCH(StatValue, after);
        NewGame();
        Gold = gold;
        Form<Crypt>().Show();
        state::injectDraws({0.0f, 0.0f, 0.99f, 0.99f}); // Zombie health 1, gold 5; hit for 4
        SetZombie();
        fight([](CombatForm &combat) { click(combat.AttackButton); });
        QCOMPARE_STAT(Gold, after);
        QCOMPARE_STAT(Experience, I(10));
    }

    void killingABossSetsItsFlag()
    {
        NewGame();
        // THAC0 -100 always hits, and damage 1000 kills the Toad's 20 health in one blow. The two
        // draws are the roll and the damage.
        Thac0 = -100;
        WeaponDamage = 1000;
        Form<Swamp>().Show();
        SetGiantToad();
        state::injectDraws({0.5f, 0.5f});
        fight([](CombatForm &combat) { click(combat.AttackButton); });
        QCOMPARE(messages, QStringList{"You have killed the Giant Toad."});
        QCOMPARE(ToadDead, StatValue::boolean(true));
        // The 100 gold of a new game plus the Toad's 500.
        QCOMPARE_STAT(Gold, I(600));
    }

    // clang-format off
    void deathInAFight_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("gold"); // the Town's line after it
        for (const char *place : {"Crypt", "Swamp", "Mountain"}) {
            QTest::addRow("%s, Restart", place) << place << "Restart" << false << "Gold: 100";
            QTest::addRow("%s, Restore", place) << place << "Restore" << true << "Gold: 777";
        }
        // Restore without a save shows a message and leaves the game-over screen open; Restart
        // then ends the fight.
        QTest::newRow("Crypt, Restore with no save, then Restart") << "Crypt" << "Restore" << false << "Gold: 100";
    }
    // clang-format on

    void deathInAFight()
    {
        QFETCH(QString, place);
        QFETCH(QString, choice);
        QFETCH(bool, saved);
        QFETCH(QString, gold);
        NewGame();
        // The save holds 777 gold. The second NewGame brings gold back to 100, so a successful
        // restore shows as 777 in the Town.
        if (saved) {
            Gold = 777;
            QVERIFY(SaveGame());
        }
        NewGame();
        // Three health minus the Orc's 5 damage gives the -2 shown on the combat screen.
        Health = 3;
        showScreen(place);
        state::injectDraws({0.0f, 0.0f, 0.999f, 0.99f}); // Orc health 1; miss; its hit does 5
        SetOrc();
        // The handler is set up before the fight because the game-over screen opens inside the
        // Attack click, while the fight's modal loop is still running.
        duringModal("GameOver", [&](runtime::Screen &screen) {
            QCOMPARE(screen.objectName(), QStringLiteral("GameOver"));
            QVERIFY(Form<CombatForm>().Visible()); // the fight stays beneath
            QCOMPARE(Form<CombatForm>()->HealthLabel->text(), QStringLiteral("Health: 10/-2"));
            GameOver &gameOver = Form<GameOver>().get();
            if (choice == "Restore") {
                press(gameOver, Qt::Key_Return); // Restore is the Default button
                if (!saved) {
                    QCOMPARE(messages.last(), QStringLiteral("There is no saved game."));
                    QVERIFY(Form<GameOver>().Visible());
                    QVERIFY(gameOver.RestartButton->isEnabled() && gameOver.Quit->isEnabled());
                    click(gameOver.RestartButton);
                }
            } else {
                click(gameOver.RestartButton);
            }
        });
        fight([](CombatForm &combat) {
            click(combat.AttackButton);
            // The hit line stays empty: death is handled before the round would set the monster's
            // line.
            QCOMPARE(combat.MonHit->text(), QString()); // no round ended before the death
        });
        QCOMPARE(messages.first(), QStringLiteral("You have been killed by the Orc."));
        // A death in a fight reports only who killed the player, not the generic death message.
        QVERIFY(!messages.contains("You have died."));
        // Restart or Restore closes the game-over screen, the fight and the place, leaving only
        // the Town loaded.
        QCOMPARE(modalsLeft(), 0);
        QCOMPARE(loadedScreens(), QStringList{"Town"});
        QVERIFY(Form<Town>().Visible());
        QCOMPARE(Form<Town>()->GoldLabel->text(), gold);
        // Restarting does not clear the monster fields.
        QCOMPARE_STAT(MonName, StatValue("Orc")); // the monster fields keep the last monster
    }

    void quitOnTheGameOverScreenEndsTheProgramFromInsideTheFight()
    {
        NewGame();
        Health = 1;
        Form<Crypt>().Show();
        state::injectDraws({0.0f, 0.0f, 0.999f, 0.0f});
        SetOrc();
        // Escape on the game-over screen acts as Quit.
        duringModal("GameOver", [](runtime::Screen &) { press(Form<GameOver>().get(), Qt::Key_Escape); });
        QVERIFY_ENDS_THE_PROGRAM(fight([](CombatForm &combat) { click(combat.AttackButton); }));
    }

    void checkDeathCountsZeroAsDeath_data()
    {
        QTest::addColumn<int>("health");
        QTest::addColumn<QStringList>("said");
        QTest::addColumn<QStringList>("screens"); // loaded after it
        // Health 0 and below count as death and lead to the Town; health 1 leaves the Swamp loaded
        // and shows nothing.
        QTest::newRow("0") << 0 << QStringList{"You have died."} << QStringList{"Town"};
        QTest::newRow("-2") << -2 << QStringList{"You have died."} << QStringList{"Town"};
        QTest::newRow("1") << 1 << QStringList{} << QStringList{"Swamp"};
    }

    void checkDeathCountsZeroAsDeath()
    {
        QFETCH(int, health);
        QFETCH(QStringList, said);
        QFETCH(QStringList, screens);
        NewGame();
        Form<Swamp>().Show();
        Health = health;
        duringModal("GameOver", [](runtime::Screen &) { click(Form<GameOver>()->RestartButton); });
        CheckDeath();
        QCOMPARE(messages, said);
        QCOMPARE(loadedScreens(), screens);
    }

    void theDeathRoutineClosesOnlyTheFirstVisiblePlace()
    {
        NewGame();
        Form<Mountain>().Show();
        Form<Crypt>().Show();
        duringModal("GameOver", [](runtime::Screen &) { click(Form<GameOver>()->RestartButton); });
        PlayerDied();
        // Of the two places shown, only the Crypt, shown last, is closed. The Mountain stays
        // loaded beside the Town.
        QCOMPARE(loadedScreens(), QStringList({"Mountain", "Town"}));
    }

    void aModelessGameOverScreenBecomesModalForADeath()
    {
        // After a cave-in the game-over screen stands open beside the Mountain.
        NewGame();
        Form<Mountain>().Show();
        Form<GameOver>().Show();
        // Activating the Mountain leaves the game-over screen open but inactive, as it is during
        // play.
        runtime::windowActivated(&Form<Mountain>().get()); // the player plays on
        GameOver *open = &Form<GameOver>().get();
        bool sameScreen = false;
        duringModal("GameOver", [&](runtime::Screen &screen) {
            // The death reuses the screen already open rather than loading a second one.
            sameScreen = &screen == open;
            QCOMPARE(Form<GameOver>()->windowModality(), Qt::ApplicationModal);
            click(Form<GameOver>()->RestartButton);
        });
        PlayerDied();
        QVERIFY(sameScreen);
        QCOMPARE(loadedScreens(), QStringList{"Town"});
    }

    void theEndingEndsTheProgram_data()
    {
        QTest::addColumn<int>("key");
        // Key 0 means the row clicks OK instead of pressing a key.
        QTest::newRow("Ok") << 0;
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
    }

    void theEndingEndsTheProgram()
    {
        QFETCH(int, key);
        Form<Town>().Show();
        duringModal("EndForm", [key](runtime::Screen &screen) {
            QCOMPARE(Form<EndForm>()->TextLabel->text(),
                     QStringLiteral("After defeating the three creatures and returning to the town.  The people "
                                    "finally open the gates and let you continue your journey back home."));
            if (key)
                press(screen, key);
            else
                click(Form<EndForm>()->OkButton);
        });
        // The ending is shown directly with ShowModal, and any of the three ways of closing it
        // ends the program.
        QVERIFY_ENDS_THE_PROGRAM(Form<EndForm>().ShowModal());
    }

private:
    // Opens the fight as a wild place does (the setter has run) and plays it in `rounds`.
    void fight(std::function<void(CombatForm &)> rounds)
    {
        // The handler must be registered first because ShowModal blocks until the combat screen
        // closes.
        duringModal("CombatForm", [rounds](runtime::Screen &) {
            rounds(Form<CombatForm>().get());
            // A test that has already failed is not failed again. Otherwise the fight must have
            // ended inside the rounds, and a still-open fight is reported, then unloaded so
            // ShowModal returns.
            if (Form<CombatForm>().Loaded() && !QTest::currentTestFailed()) {
                QTest::qFail("the fight did not end", __FILE__, __LINE__);
                Form<CombatForm>().Unload();
            }
        });
        Form<CombatForm>().ShowModal();
    }
};

// QTEST_MAIN builds the application object and runs every private slot as a test.
QTEST_MAIN(TestCombat)
#include "tst_combat.moc"
