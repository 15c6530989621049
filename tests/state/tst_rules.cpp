// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The game's rules on the game state alone, without a window: the Town's services, the wild
// places and the fights.
#include "statesupport.h"

#include "state/combat.h"
#include "state/places.h"
#include "state/services.h"
#include "state/thispublic.h"

using namespace ThisPublic;

using Price = std::optional<StatValue>;
// Lets an optional StatValue be a QTest data column, so the store rows can pass a missing price as
// an empty Price.
Q_DECLARE_METATYPE(Price)

namespace {

// The draw that makes Int(Rnd * range) + lowest come out as roll.
float drawFor(int roll, int range, int lowest = 0)
{
    // The half keeps the product in the middle of the wanted step, away from float rounding at its
    // edges. For roll 11, range 20, lowest 1 the draw is (10 + 0.5) / 20 = 0.525; 0.525 * 20 =
    // 10.5, Int gives 10, plus 1 gives 11.
    return (float(roll - lowest) + 0.5f) / float(range);
}

// Maps the monster names in the search rows to the setter functions, so a Find's monster can be
// compared with the setter the row names.
places::MonsterSetter setterNamed(const QString &name)
{
    static const QHash<QString, places::MonsterSetter> setters{
        {"Goblin", SetGoblin}, {"Troll", SetTroll},       {"Orc", SetOrc},           {"Zombie", SetZombie},
        {"Bat", SetBat},       {"Skeleton", SetSkeleton}, {"Mad Dwarf", SetMadDwarf}};
    // QHash::value gives a default-constructed setter for a name not in the table.
    return setters.value(name);
}

} // namespace

class TestRules : public StateTest
{
    Q_OBJECT

private slots:
    // Every test starts from a new game, so the expected values can count on its figures: Gold
    // 100, Health and MaxHealth 10, weapon 4, armor class 10, Thac0 20, no experience.
    void init()
    {
        StateTest::init();
        NewGame();
    }

    void aNightAtTheInn_data()
    {
        QTest::addColumn<StatValue>("gold");
        QTest::addColumn<StatValue>("maxHealth");
        QTest::addColumn<bool>("rested");
        QTest::addColumn<StatValue>("goldAfter");
        QTest::addColumn<StatValue>("healthAfter");
        // A night costs 10 gold and brings Health up to MaxHealth; with less than 10 nothing
        // changes. The rows try the exact price, one short, gold past 32767, a fraction short and
        // a debt.
        QTest::newRow("exactly 10 gold") << I(10) << I(10) << true << I(0) << I(10);
        QTest::newRow("9 gold") << I(9) << I(10) << false << I(9) << S(3);
        QTest::newRow("a trained maximum keeps its kind") << I(50) << S(24) << true << I(40) << S(24);
        QTest::newRow("gold past 32767") << L(40000) << I(10) << true << L(39990) << I(10);
        QTest::newRow("a fraction short") << S(9.5f) << I(10) << false << S(9.5f) << S(3);
        QTest::newRow("below nothing") << I(-5) << I(10) << false << I(-5) << S(3);
    }

    void aNightAtTheInn()
    {
        QFETCH(StatValue, gold);
        QFETCH(StatValue, maxHealth);
        QFETCH(bool, rested);
        Gold = gold;
        MaxHealth = maxHealth;
        // Health starts at 3, below every maximum in the rows, so a rest shows as a rise and a
        // refusal leaves 3.
        Health = S(3);
        QCOMPARE(services::Rest(), rested);
        QFETCH(StatValue, goldAfter);
        QFETCH(StatValue, healthAfter);
        QCOMPARE_STAT(Gold, goldAfter);
        QCOMPARE_STAT(Health, healthAfter);
    }

    // clang-format off
    void trainingAtTheTemple_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<StatValue>("experience");
        QTest::addColumn<float>("draw");
        QTest::addColumn<bool>("trained");
        QTest::addColumn<StatValue>("maxHealthAfter");
        // Level 1 needs 500 experience and level 66 needs 33000. The draw sets the gain in
        // MaxHealth: 5 at draw 0, 10 at 0.5 and 14 at 0.999, added to the new game's 10.
        QTest::newRow("499 of 500") << 1 << I(499) << 0.0f << false << I(10);
        QTest::newRow("500 of 500, the least gain") << 1 << I(500) << 0.0f << true << S(15);
        QTest::newRow("the most gain") << 1 << I(500) << 0.999f << true << S(24);
        QTest::newRow("level 66 asks 33000, past 32767") << 66 << L(32999) << 0.5f << false << I(10);
        QTest::newRow("and trains at it") << 66 << L(33000) << 0.5f << true << S(20);
    }
    // clang-format on

    void trainingAtTheTemple()
    {
        QFETCH(int, level);
        QFETCH(StatValue, experience);
        QFETCH(float, draw);
        QFETCH(bool, trained);
        Level = level;
        Experience = experience;
        state::injectDraws({draw});
        // The threshold is passed in rather than looked up by Train, so the test hands over the
        // one the Temple would show for this level.
        QCOMPARE(services::Train(services::ExperienceNeeded()), trained);
        QFETCH(StatValue, maxHealthAfter);
        QCOMPARE_STAT(MaxHealth, maxHealthAfter);
        QCOMPARE_STAT(Level, StatValue(trained ? level + 1 : level));
        // One training lowers Thac0 from the new game's 20 to 19.
        QCOMPARE_STAT(Thac0, StatValue(trained ? 19 : 20));
        // Experience is compared, not spent: the rows show training leaves it as it was.
        QCOMPARE_STAT(Experience, experience); // training spends none
        // A refused training draws nothing, so only a training that goes through uses the injected
        // draw.
        QCOMPARE(state::drawsTaken(), trained ? 1 : 0);
    }

    // The threshold is the one the Temple showed on arrival, so one visit can train on and on.
    void severalLevelsAgainstOneThreshold()
    {
        // 1600 passes the level-1 threshold of 500 that is read once below. All three trainings go
        // through against that 500 although level 3 would ask 1500. Level 4 then asks 2000, which
        // 1600 does not reach.
        Experience = 1600;
        const StatValue needed = services::ExperienceNeeded();
        // The three draws give gains of 5, 10 and 14, which is the sum on the MaxHealth line.
        state::injectDraws({0.0f, 0.5f, 0.99f});
        for (int i = 0; i < 3; ++i)
            QVERIFY(services::Train(needed));
        QCOMPARE_STAT(Level, StatValue(4));
        QCOMPARE_STAT(MaxHealth, S(10 + 5 + 10 + 14));
        QCOMPARE_STAT(services::ExperienceNeeded(), StatValue(2000));
        QVERIFY(!services::Train(services::ExperienceNeeded()));
    }

    // clang-format off
    void pricesAtTheStore_data()
    {
        QTest::addColumn<StatValue>("weapon");
        QTest::addColumn<StatValue>("armorClass");
        QTest::addColumn<StatValue>("weaponPrice");
        QTest::addColumn<StatValue>("armorPrice");
        // The rows show the weapon costs 50 gold a point (4 gives 200, 4.25 gives 212.5, 700 gives
        // 35000). Armor costs 100 a point below 11 (10 gives 100, 11 gives 0, -5 gives 1600).
        QTest::newRow("a new game") << I(4) << I(10) << I(200) << I(100);
        QTest::newRow("armor class 11 is free") << I(4) << I(11) << I(200) << I(0);
        QTest::newRow("armor class below nothing") << I(4) << I(-5) << I(200) << I(1600);
        QTest::newRow("a weapon past 32767") << I(700) << I(10) << L(35000) << I(100);
        QTest::newRow("a fraction") << S(4.25f) << I(10) << S(212.5f) << I(100);
    }
    // clang-format on

    void pricesAtTheStore()
    {
        QFETCH(StatValue, weapon);
        QFETCH(StatValue, armorClass);
        QFETCH(StatValue, weaponPrice);
        QFETCH(StatValue, armorPrice);
        WeaponDamage = weapon;
        ArmorClass = armorClass;
        QCOMPARE_STAT(services::WeaponPrice(), weaponPrice);
        QCOMPARE_STAT(services::ArmorPrice(), armorPrice);
        // PriceOf adds up only the ticked items; nothing ticked costs nothing.
        QCOMPARE_STAT(services::PriceOf(false, false), StatValue(0));
        QCOMPARE_STAT(services::PriceOf(true, false), weaponPrice);
        QCOMPARE_STAT(services::PriceOf(false, true), armorPrice);
        QCOMPARE_STAT(services::PriceOf(true, true), armorPrice + weaponPrice);
    }

    // clang-format off
    void buyingAtTheStore_data()
    {
        QTest::addColumn<StatValue>("gold");
        QTest::addColumn<Price>("price");
        QTest::addColumn<QString>("ticks"); // A armor, W weapon
        QTest::addColumn<bool>("bought");
        QTest::addColumn<StatValue>("goldAfter");
        // Buy takes the price the store showed. It goes through when the gold covers it, and it
        // refuses a negative price or none. A purchase raises the weapon from 4 to 5 and lowers
        // armor class from 10 to 9.
        QTest::newRow("nothing, for nothing") << I(0) << Price(I(0)) << "" << true << I(0);
        QTest::newRow("both, the gold exactly") << I(300) << Price(I(300)) << "AW" << true << I(0);
        QTest::newRow("one gold short") << I(299) << Price(I(300)) << "AW" << false << I(299);
        QTest::newRow("past 32767") << I(30000) << Price(L(35000)) << "W" << false << I(30000);
        QTest::newRow("a fraction of gold left") << I(300) << Price(D(212.5)) << "W" << true << D(87.5);
        QTest::newRow("below nothing") << I(100) << Price(I(-100)) << "W" << false << I(100);
        QTest::newRow("no number") << I(100) << Price() << "W" << false << I(100);
    }
    // clang-format on

    void buyingAtTheStore()
    {
        QFETCH(StatValue, gold);
        QFETCH(Price, price);
        QFETCH(QString, ticks);
        QFETCH(bool, bought);
        Gold = gold;
        // The ticks string only says which items to buy; the price column is passed as it stands
        // and is not worked out from them.
        const bool weapon = ticks.contains('W');
        const bool armor = ticks.contains('A');
        QCOMPARE(services::Buy(price, weapon, armor), bought);
        QFETCH(StatValue, goldAfter);
        QCOMPARE_STAT(Gold, goldAfter);
        QCOMPARE_STAT(WeaponDamage, StatValue(bought && weapon ? 5 : 4));
        QCOMPARE_STAT(ArmorClass, StatValue(bought && armor ? 9 : 10));
    }

    void deathAndTheQuest_data()
    {
        QTest::addColumn<StatValue>("value");
        QTest::addColumn<bool>("deadAsHealth");
        QTest::addColumn<bool>("killedAsFlag");
        // The rows show Health counts as dead at 0, below it and for either boolean, and alive at
        // 1 and at half a point. A killed flag is set by any value that is not zero, whatever its
        // kind.
        QTest::newRow("true") << StatValue::boolean(true) << true << true;
        QTest::newRow("false") << StatValue::boolean(false) << true << false;
        QTest::newRow("1, from an edited save") << I(1) << false << true;
        QTest::newRow("0") << I(0) << true << false;
        QTest::newRow("-3") << I(-3) << true << true;
        QTest::newRow("half a point") << S(0.5f) << false << true;
    }

    void deathAndTheQuest()
    {
        QFETCH(StatValue, value);
        QFETCH(bool, deadAsHealth);
        QFETCH(bool, killedAsFlag);
        Health = value;
        QCOMPARE(IsDead(), deadAsHealth);
        QCOMPARE(services::Killed(value), killedAsFlag);
        ToadDead = value;
        LichDead = value;
        QCOMPARE(places::ToadLives(), !killedAsFlag);
        QCOMPARE(places::LichLives(), !killedAsFlag);
        // DragonDead is still as the new game left it here, so the quest is not done whatever the
        // Toad and Lich flags hold.
        QVERIFY(!services::QuestIsDone()); // the Dragon lives
        DragonDead = StatValue::boolean(true);
        // With the Dragon dead, the quest is done exactly when the same value marks the Toad and
        // the Lich as killed.
        QCOMPARE(services::QuestIsDone(), killedAsFlag);
    }

    // clang-format off
    void searchesInTheWild_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<int>("roll");
        QTest::addColumn<QString>("found"); // a monster's name, "gold" or nothing
        // Each place's roll is Int(Rnd * range) + lowest. The rows sit on the edges of each band:
        // the Swamp gives Goblin 0–4, nothing at 5, Troll 6–7, Orc 8–10 and nothing at 11–12. The
        // Crypt gives gold at 1, Zombie 2–3, Bat 4–5, nothing 6–7 and Skeleton 8–10. The Mountain
        // gives Goblin 1–3, Mad Dwarf 4–7 and nothing 8–10.
        const struct { const char *place; int range; int lowest; QList<QPair<int, const char *>> rolls; } places[] = {
            {"Swamp", 13, 0, {{0, "Goblin"}, {4, "Goblin"}, {5, ""}, {6, "Troll"}, {7, "Troll"}, {8, "Orc"},
                              {10, "Orc"}, {11, ""}, {12, ""}}},
            {"Crypt", 10, 1, {{1, "gold"}, {2, "Zombie"}, {3, "Zombie"}, {4, "Bat"}, {5, "Bat"}, {6, ""}, {7, ""},
                              {8, "Skeleton"}, {10, "Skeleton"}}},
            {"Mountain", 10, 1, {{1, "Goblin"}, {3, "Goblin"}, {4, "Mad Dwarf"}, {7, "Mad Dwarf"}, {8, ""},
                                 {10, ""}}},
        };
        // Rows are named by place and roll, as in "Crypt, 1".
        for (const auto &place : places)
            for (const auto &[roll, found] : place.rolls)
                QTest::addRow("%s, %d", place.place, roll) << place.place << roll << found;
    }
    // clang-format on

    void searchesInTheWild()
    {
        QFETCH(QString, place);
        QFETCH(int, roll);
        QFETCH(QString, found);
        // These must agree with the range and lowest in the table above, or drawFor would aim at
        // the wrong roll.
        const int range = place == "Swamp" ? 13 : 10;
        const int lowest = place == "Swamp" ? 0 : 1;
        // The second draw makes the Crypt's gold come out as 17 on a roll of 1 to 30. Every row
        // supplies it, but only a gold find takes it, as the draw count below checks.
        state::injectDraws({drawFor(roll, range, lowest), drawFor(17, 30, 1)});
        const places::Find find = place == "Swamp" ? places::SearchTheSwamp()
            : place == "Crypt"                     ? places::SearchTheCrypt()
                                                   : places::SearchTheMountain();
        QCOMPARE_STAT(find.roll, S(float(roll)));
        if (found == "gold") {
            QCOMPARE(find.kind, places::Find::Kind::Gold);
            QCOMPARE_STAT(find.gold, S(17));
        } else if (found.isEmpty()) {
            QCOMPARE(find.kind, places::Find::Kind::Nothing);
        } else {
            QCOMPARE(find.kind, places::Find::Kind::Monster);
            QVERIFY(find.monster == setterNamed(found));
        }
        QCOMPARE(state::drawsTaken(), found == "gold" ? 2 : 1);
        // The Crypt's gold is only reported in the Find; Gold stays at the new game's 100.
        QCOMPARE_STAT(Gold, StatValue(100)); // the Crypt's gold is looked at, not picked up
    }

    void thePool_data()
    {
        QTest::addColumn<int>("roll");
        QTest::addColumn<StatValue>("health");
        QTest::addColumn<StatValue>("maxHealth");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<StatValue>("healthAfter");
        // The water roll is 1 to 3: 1 takes a point of Health, 2 does nothing and 3 adds a point
        // unless Health equals MaxHealth. Health above a lower maximum still rises, so 10 with a
        // maximum of 7 becomes 11.
        QTest::newRow("sickening") << 1 << I(5) << I(10) << true << I(4);
        QTest::newRow("sickening to death") << 1 << I(1) << I(10) << true << I(0);
        QTest::newRow("fine") << 2 << I(5) << I(10) << false << I(5);
        QTest::newRow("healing") << 3 << I(5) << I(10) << true << I(6);
        QTest::newRow("healing at the maximum") << 3 << I(10) << I(10) << false << I(10);
        QTest::newRow("healing above the maximum") << 3 << I(10) << I(7) << true << I(11);
        QTest::newRow("healing a trained maximum") << 3 << S(24) << S(24) << false << S(24);
    }

    void thePool()
    {
        QFETCH(int, roll);
        QFETCH(StatValue, health);
        QFETCH(StatValue, maxHealth);
        Health = health;
        MaxHealth = maxHealth;
        state::injectDraws({drawFor(roll, 3, 1)});
        const places::Drink drink = places::DrinkFromThePool();
        const places::PoolWater water = drink.water;
        QCOMPARE(int(water), roll);
        QCOMPARE_STAT(drink.roll, S(float(roll)));
        // DrinkFromThePool only rolls; Health changes in FeelTheWater, which reports whether it
        // did.
        QCOMPARE_STAT(Health, health); // nothing changes before the player reads about it
        QFETCH(bool, changed);
        QCOMPARE(places::FeelTheWater(water), changed);
        QFETCH(StatValue, healthAfter);
        QCOMPARE_STAT(Health, healthAfter);
    }

    void theCoffin_data()
    {
        QTest::addColumn<int>("roll");
        QTest::addColumn<int>("loss");
        QTest::addColumn<places::Coffin::Kind>("kind");
        // The coffin roll is 1 to 6: 1–2 trapped, 3–4 a skeleton, 5–6 empty. A trap's loss is a
        // second roll of 1 to 3.
        QTest::newRow("1, trapped, the least loss") << 1 << 1 << places::Coffin::Kind::Trapped;
        QTest::newRow("2, trapped, the most loss") << 2 << 3 << places::Coffin::Kind::Trapped;
        QTest::newRow("3, a skeleton") << 3 << 0 << places::Coffin::Kind::Skeleton;
        QTest::newRow("4, a skeleton") << 4 << 0 << places::Coffin::Kind::Skeleton;
        QTest::newRow("5, empty") << 5 << 0 << places::Coffin::Kind::Empty;
        QTest::newRow("6, empty") << 6 << 0 << places::Coffin::Kind::Empty;
    }

    void theCoffin()
    {
        QFETCH(int, roll);
        QFETCH(int, loss);
        QFETCH(places::Coffin::Kind, kind);
        // Rows without a trap have loss 0, and drawFor(0, 3, 1) would be a negative draw. qMax
        // keeps the unused second draw at the roll of 1.
        state::injectDraws({drawFor(roll, 6, 1), drawFor(qMax(loss, 1), 3, 1)});
        const places::Coffin coffin = places::OpenTheCoffin();
        QCOMPARE(coffin.kind, kind);
        QCOMPARE_STAT(coffin.roll, S(float(roll)));
        QCOMPARE(state::drawsTaken(), kind == places::Coffin::Kind::Trapped ? 2 : 1);
        // Opening the coffin hurts no one; the loss comes only from SpringTheTrap.
        QCOMPARE_STAT(Health, StatValue(10));
        if (kind == places::Coffin::Kind::Trapped) {
            places::SpringTheTrap(coffin);
            QCOMPARE_STAT(Health, S(10 - loss));
        }
    }

    void theMine_data()
    {
        QTest::addColumn<int>("roll");
        QTest::addColumn<places::Dig::Kind>("kind");
        // The mine roll is 1 to 100: gold only at 37, a cave-in from 81 up, nothing otherwise.
        QTest::newRow("1") << 1 << places::Dig::Kind::Nothing;
        QTest::newRow("36") << 36 << places::Dig::Kind::Nothing;
        QTest::newRow("37, gold") << 37 << places::Dig::Kind::Gold;
        QTest::newRow("80") << 80 << places::Dig::Kind::Nothing;
        QTest::newRow("81, a cave-in") << 81 << places::Dig::Kind::CaveIn;
        QTest::newRow("100, a cave-in") << 100 << places::Dig::Kind::CaveIn;
    }

    void theMine()
    {
        QFETCH(int, roll);
        QFETCH(places::Dig::Kind, kind);
        state::injectDraws({drawFor(roll, 100, 1)});
        const places::Dig dig = places::DigInTheMine();
        QCOMPARE(dig.kind, kind);
        QCOMPARE_STAT(dig.roll, S(float(roll)));
        QCOMPARE_STAT(Gold, StatValue(100)); // picked up after the player has read of it
        // PickUpTheMineGold adds 1000 in every row here, whatever the dig found.
        places::PickUpTheMineGold();
        QCOMPARE_STAT(Gold, StatValue(1100));
    }

    // A Goblin: armor class 9, Thac0 20, damage 2, 5 experience; the player: Thac0 20, armor
    // class 10, weapon 4. The player hits on 11 and up, the Goblin on 10 and up.
    void aSwing_data()
    {
        QTest::addColumn<int>("roll");
        QTest::addColumn<int>("damage");
        QTest::addColumn<StatValue>("monsterHealth");
        QTest::addColumn<bool>("hit");
        QTest::addColumn<bool>("killed");
        // Against armor class 9 with Thac0 20 the player needs 20 - 9 = 11, so 10 misses and 11
        // hits.
        QTest::newRow("10 misses") << 10 << 0 << I(3) << false << false;
        QTest::newRow("11 hits") << 11 << 2 << I(3) << true << false;
        QTest::newRow("a hit that kills") << 20 << 4 << I(3) << true << true;
        // Damage that leaves the monster at exactly 0 counts as a kill.
        QTest::newRow("a kill to exactly nothing") << 20 << 3 << I(3) << true << true;
    }

    void aSwing()
    {
        QFETCH(int, roll);
        QFETCH(int, damage);
        QFETCH(StatValue, monsterHealth);
        QFETCH(bool, hit);
        QFETCH(bool, killed);
        SetGoblin();
        MonHealth = monsterHealth;
        // MonGold is set to 6 so a kill shows as Gold going from 100 to 106.
        MonGold = 6;
        // The draw count starts afresh after SetGoblin, so the count below is the swing's alone:
        // one draw to hit, one more for damage on a hit.
        state::resetDraws();
        // Damage is a roll of 1 to 4, the player's weapon of 4.
        state::injectDraws({drawFor(roll, 20, 1), drawFor(damage, 4, 1)});
        const combat::Swing swing = combat::Attack();
        QCOMPARE_STAT(swing.roll, S(float(roll)));
        QCOMPARE(swing.hit, hit);
        QCOMPARE(swing.killed, killed);
        QCOMPARE(state::drawsTaken(), hit ? 2 : 1);
        QCOMPARE_STAT(MonHealth, hit ? monsterHealth - S(float(damage)) : monsterHealth);
        // Only a kill hands over the monster's gold and its 5 experience.
        QCOMPARE_STAT(Gold, StatValue(killed ? 106 : 100));
        QCOMPARE_STAT(Experience, StatValue(killed ? 5 : 0));
    }

    void theMonstersSwing_data()
    {
        QTest::addColumn<int>("roll");
        QTest::addColumn<int>("damage");
        QTest::addColumn<bool>("hit");
        // The Goblin's Thac0 20 against the player's armor class 10 needs 10, so 9 misses. Its
        // damage is a roll of 1 to 2.
        QTest::newRow("9 misses") << 9 << 0 << false;
        QTest::newRow("10 hits") << 10 << 1 << true;
        QTest::newRow("the most damage") << 20 << 2 << true;
    }

    void theMonstersSwing()
    {
        QFETCH(int, roll);
        QFETCH(int, damage);
        QFETCH(bool, hit);
        SetGoblin();
        state::resetDraws();
        state::injectDraws({drawFor(roll, 20, 1), drawFor(damage, 2, 1)});
        const combat::MonsterSwing swing = combat::MonsterAttacks();
        QCOMPARE_STAT(swing.roll, S(float(roll)));
        QCOMPARE(swing.hit, hit);
        QCOMPARE(state::drawsTaken(), hit ? 2 : 1);
        // A hit takes the damage from the new game's Health of 10; a miss leaves it.
        QCOMPARE_STAT(Health, hit ? S(float(10 - damage)) : StatValue(10));
    }

    void runningAway()
    {
        // The flight roll is 0 to 3 and only 1 escapes, one chance in four. Each pass injects the
        // single draw that Run takes.
        for (int roll = 0; roll < 4; ++roll) {
            state::injectDraws({drawFor(roll, 4)});
            const combat::Flight flight = combat::Run();
            QCOMPARE_STAT(flight.roll, S(float(roll)));
            QCOMPARE(flight.escaped, roll == 1);
        }
    }
};

QTEST_GUILESS_MAIN(TestRules)
#include "tst_rules.moc"
