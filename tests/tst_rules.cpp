// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The game's rules on the game state alone, without a window: the Town's services.
#include "statesupport.h"

#include "state/services.h"
#include "state/thispublic.h"

using namespace ThisPublic;

using Price = std::optional<StatValue>;
// Lets a data row carry a std::optional<StatValue> through addColumn and QFETCH; an empty Price()
// is the price that is no number, which Buy must refuse.
Q_DECLARE_METATYPE(Price)

class TestRules : public StateTest
{
    Q_OBJECT

private slots:
    void init()
    {
        StateTest::init();
        // Every row starts from a new game; the buying rows rely on it giving WeaponDamage 4 and
        // ArmorClass 10, since their unbought results expect exactly those.
        NewGame();
    }

    void aNightAtTheInn_data()
    {
        QTest::addColumn<StatValue>("gold");
        QTest::addColumn<StatValue>("maxHealth");
        QTest::addColumn<bool>("rested");
        QTest::addColumn<StatValue>("goldAfter");
        QTest::addColumn<StatValue>("healthAfter");
        // A night costs 10 gold and fills Health to MaxHealth: 10 leaves 0, 50 leaves 40, 40000
        // leaves 39990. A refused night leaves gold and the 3 health set below untouched.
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
        // Health starts below every row's maximum, so a rest shows as a change and a refusal as
        // S(3) kept.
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
        // The rows fit a threshold of 500 times Level (1 asks 500, 66 asks 33000) and a gain of 5
        // plus ten times the draw, rounded down: 0.0 gives 15, 0.5 gives 20, 0.999 gives 24.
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
        // Queues the one random draw Train may take; drawsTaken below shows a refusal takes none.
        state::injectDraws({draw});
        QCOMPARE(services::Train(services::ExperienceNeeded()), trained);
        QFETCH(StatValue, maxHealthAfter);
        QCOMPARE_STAT(MaxHealth, maxHealthAfter);
        QCOMPARE_STAT(Level, StatValue(trained ? level + 1 : level));
        // Training sets Thac0 to 19 from any level here, while a refusal keeps the new game's 20.
        QCOMPARE_STAT(Thac0, StatValue(trained ? 19 : 20));
        QCOMPARE_STAT(Experience, experience); // training spends none
        QCOMPARE(state::drawsTaken(), trained ? 1 : 0);
    }

    // The threshold is the one the Temple showed on arrival, so one visit can train on and on.
    void severalLevelsAgainstOneThreshold()
    {
        // At level 1 the threshold is 500; it is taken once, so all three trainings pass against
        // 500 though Level climbs to 4, gaining 5, 10 and 14 from draws 0.0, 0.5 and 0.99.
        Experience = 1600;
        const StatValue needed = services::ExperienceNeeded();
        state::injectDraws({0.0f, 0.5f, 0.99f});
        for (int i = 0; i < 3; ++i)
            QVERIFY(services::Train(needed));
        QCOMPARE_STAT(Level, StatValue(4));
        QCOMPARE_STAT(MaxHealth, S(10 + 5 + 10 + 14));
        QCOMPARE_STAT(services::ExperienceNeeded(), StatValue(2000));
        // Asked afresh at level 4, the threshold is 2000, above the 1600 held, so training stops.
        QVERIFY(!services::Train(services::ExperienceNeeded()));
    }

    // clang-format off
    void pricesAtTheStore_data()
    {
        QTest::addColumn<StatValue>("weapon");
        QTest::addColumn<StatValue>("armorClass");
        QTest::addColumn<StatValue>("weaponPrice");
        QTest::addColumn<StatValue>("armorPrice");
        // The rows fit a weapon price of 50 times WeaponDamage (4 gives 200, 700 gives 35000) and
        // an armor price of 100 times 11 minus ArmorClass (10 gives 100, -5 gives 1600).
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
        // PriceOf adds the prices of what is ticked; nothing ticked costs 0.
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
        // Buy takes the price as given, not as it works it out: exactly enough gold buys, 299
        // against 300 refuses, and a negative or empty price is refused with gold kept.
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
        // Letter order in the ticks column does not matter; only the presence of A or W does.
        const bool weapon = ticks.contains('W');
        const bool armor = ticks.contains('A');
        QCOMPARE(services::Buy(price, weapon, armor), bought);
        QFETCH(StatValue, goldAfter);
        QCOMPARE_STAT(Gold, goldAfter);
        // A purchase raises the weapon from 4 to 5 and lowers ArmorClass from 10 to 9; a refused
        // one changes neither, even when only one was ticked.
        QCOMPARE_STAT(WeaponDamage, StatValue(bought && weapon ? 5 : 4));
        QCOMPARE_STAT(ArmorClass, StatValue(bought && armor ? 9 : 10));
    }
};

// Runs with no GUI application, matching the window-free rules under test.
QTEST_GUILESS_MAIN(TestRules)
#include "tst_rules.moc"
