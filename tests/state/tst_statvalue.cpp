// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The kinds of game values: arithmetic, comparison, text, Int, and the stat lines.
#include "statesupport.h"

#include "state/numbertext.h"
#include "state/rnd.h"
#include "state/thispublic.h"

#include <limits>

using namespace ThisPublic;

class TestStatValue : public StateTest
{
    Q_OBJECT

private slots:
    void arithmeticKinds_data()
    {
        QTest::addColumn<StatValue>("a");
        QTest::addColumn<char>("op");
        QTest::addColumn<StatValue>("b");
        QTest::addColumn<StatValue>("expected");

        // Row names give the kinds: 16 and 32 for integers of those widths, single and double for
        // floats. 32000 + 1000 = 33000 passes 32767, so the sum widens to 32 bits; -32768 - 1 and
        // 66 * 500 widen the same way.
        QTest::newRow("16 + 16 fits") << I(100) << '+' << I(10) << I(110);
        QTest::newRow("16 + 16 widens to 32") << I(32000) << '+' << I(1000) << L(33000);
        QTest::newRow("16 - 16 below range widens") << I(-32768) << '-' << I(1) << L(-32769);
        QTest::newRow("16 * 16 widens") << I(66) << '*' << I(500) << L(33000);
        // One 32-bit operand keeps the result 32-bit even when it would fit 16: 33000 - 1000 =
        // 32000.
        QTest::newRow("32 - 16 stays 32 though it fits 16") << L(33000) << '-' << I(1000) << L(32000);
        QTest::newRow("32 + 32 past range goes double") << L(2147483647) << '+' << L(1) << D(2147483648.0);
        // 2147483647 + 1 and 100000 * 30000 = 3e9 both pass the 32-bit maximum, so they become
        // double.
        QTest::newRow("32 * 16 past range goes double") << L(100000) << '*' << I(30000) << D(3.0e9);
        QTest::newRow("single * 16 is single") << S(0.5f) << '*' << I(20) << S(10.0f);
        QTest::newRow("16 - single is single") << I(10) << '-' << S(3.0f) << S(7.0f);
        QTest::newRow("single + single is single") << S(17.0f) << '+' << S(4.0f) << S(21.0f);
        // A single combined with a 32-bit integer gives double, whichever side each is on.
        QTest::newRow("single + 32 is double") << S(7.0f) << '+' << L(33000) << D(33007.0);
        QTest::newRow("32 + single is double") << L(40000) << '+' << S(5.0f) << D(40005.0);
        QTest::newRow("double + 16 is double") << D(20150.0) << '+' << I(10) << D(20160.0);
        QTest::newRow("double - single is double") << D(100.0) << '-' << S(1.0f) << D(99.0);
        // 3.0e38 * 10 passes the largest single, about 3.4e38, so the product becomes double.
        QTest::newRow("single beyond range goes double") << S(3.0e38f) << '*' << I(10) << D(double(3.0e38f) * 10);
        // 0.35f is not exactly 0.35, yet the product must come out as exactly 7 in single.
        QTest::newRow("single product rounded once to single") << S(0.35f) << '*' << I(20) << S(7.0f);
    }

    void arithmeticKinds()
    {
        QFETCH(StatValue, a);
        QFETCH(char, op);
        QFETCH(StatValue, b);
        QFETCH(StatValue, expected);
        // Any op other than '+' or '-' multiplies.
        const StatValue result = op == '+' ? a + b : op == '-' ? a - b : a * b;
        QCOMPARE_STAT(result, expected);
    }

    void constantsAreSixteenBitIntegers()
    {
        // -32768 is the lowest value that still fits 16 bits; 40000 passes 32767, so the constant
        // is a Long.
        QCOMPARE(StatValue(4).kind(), StatKind::Integer);
        QCOMPARE(StatValue(-32768).kind(), StatKind::Integer);
        QCOMPARE(StatValue(40000).kind(), StatKind::Long);
    }

    void comparisonActsOnValuesWhateverTheKind()
    {
        // Comparisons go by value across kinds; True equals -1 and False 0. Text compares case by
        // case, and an empty value never equals text.
        QVERIFY(I(10) == S(10.0f));
        QVERIFY(L(33000) > I(32767));
        QVERIFY(D(0.0) <= I(0));
        QVERIFY(S(-2.0f) < I(0));
        QVERIFY(StatValue::boolean(true) == I(-1));
        QVERIFY(StatValue::boolean(false) == I(0));
        QVERIFY(StatValue("Lich") == StatValue("Lich"));
        QVERIFY(!(StatValue("Lich") == StatValue("lich")));
        QVERIFY(!(StatValue() == StatValue("Lich")));
    }

    void intRoundsDownAndKeepsTheKind_data()
    {
        QTest::addColumn<StatValue>("value");
        QTest::addColumn<StatValue>("expected");
        QTest::newRow("single") << S(14.4f) << S(14.0f);
        // 0.999999f * 20 lies just under 20, so rounding down gives 19 and not 20.
        QTest::newRow("single just below whole") << S(0.999999f * 20) << S(19.0f);
        // Rounding is toward minus infinity: -0.5 gives -1, not 0.
        QTest::newRow("negative single") << S(-0.5f) << S(-1.0f);
        QTest::newRow("double") << D(2.5) << D(2.0);
        QTest::newRow("integer") << I(7) << I(7);
    }

    void intRoundsDownAndKeepsTheKind()
    {
        QFETCH(StatValue, value);
        QFETCH(StatValue, expected);
        // state::Int rounds down and keeps the kind: a single stays single, a double stays double.
        QCOMPARE_STAT(state::Int(value), expected);
    }

    // clang-format off
    void numbersToText_data()
    {
        QTest::addColumn<StatValue>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("integer") << I(7) << "7";
        QTest::newRow("negative integer") << I(-5) << "-5";
        QTest::newRow("long") << L(33000) << "33000";
        QTest::newRow("whole single") << S(17.0f) << "17";
        QTest::newRow("whole double") << D(20150.0) << "20150";
        // 3e9 is written in full, with no exponent.
        QTest::newRow("large double, no exponent") << D(3.0e9) << "3000000000";
        // 0.1f is written with the fewest digits that read back as the same single.
        QTest::newRow("fraction, shortest") << S(0.1f) << "0.1";
        // Negative zero prints as "0", without a sign.
        QTest::newRow("negative zero") << S(-0.0f) << "0";
        QTest::newRow("boolean") << StatValue::boolean(true) << "-1";
        QTest::newRow("empty") << StatValue() << "";
    }
    // clang-format on

    void numbersToText()
    {
        QFETCH(StatValue, value);
        QFETCH(QString, text);
        QCOMPARE(value.toText(), text);
    }

    // clang-format off
    void numbersFromText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isNumber");
        QTest::addColumn<StatValue>("value");
        // 200 fits 16 bits and 35000 needs 32. 3000000000 passes 32 bits and becomes double, and a
        // fraction is always double.
        QTest::newRow("16-bit") << "200" << true << I(200);
        QTest::newRow("negative") << "-100" << true << I(-100);
        QTest::newRow("32-bit") << "35000" << true << L(35000);
        QTest::newRow("past 32 bits") << "3000000000" << true << D(3e9);
        QTest::newRow("past 64 bits") << "5000000000000000000000" << true << D(5e21);
        QTest::newRow("fraction") << "212.5" << true << D(212.5);
        // Refused are empty text, words, "Infinity", exponents, commas, a leading space, and a 1
        // followed by 400 zeros, which passes the largest double.
        QTest::newRow("empty") << "" << false << StatValue();
        QTest::newRow("word") << "abc" << false << StatValue();
        QTest::newRow("infinity") << "Infinity" << false << StatValue();
        QTest::newRow("exponent") << "1e5" << false << StatValue();
        QTest::newRow("comma") << "12,5" << false << StatValue();
        QTest::newRow("space") << " 200" << false << StatValue();
        QTest::newRow("too large for a double") << "1" + QString(400, '0') << false << StatValue();
    }
    // clang-format on

    void numbersFromText()
    {
        QFETCH(QString, text);
        QFETCH(bool, isNumber);
        QFETCH(StatValue, value);
        const std::optional<StatValue> read = StatValue::fromText(text);
        QCOMPARE(read.has_value(), isNumber);
        if (isNumber) {
            QCOMPARE_STAT(*read, value);
            // Each number row's text is exactly what toText writes, so the value reads back as
            // itself.
            QCOMPARE(read->toText(), text); // what a label shows reads back as itself
        }
    }

    // clang-format off
    void statLines_data()
    {
        QTest::addColumn<StatValue>("maxHealth");
        QTest::addColumn<StatValue>("health");
        QTest::addColumn<StatValue>("gold");
        QTest::addColumn<QString>("healthLine");
        QTest::addColumn<QString>("goldLine");
        // The maximum is written before the current health, and a negative single health prints as
        // -2.
        QTest::newRow("new game") << I(10) << I(10) << I(100) << "Health: 10/10" << "Gold: 100";
        QTest::newRow("maximum comes first") << I(10) << I(7) << I(100) << "Health: 10/7" << "Gold: 100";
        QTest::newRow("below zero") << I(10) << S(-2.0f) << I(100) << "Health: 10/-2" << "Gold: 100";
        QTest::newRow("trained single maximum") << S(17.0f) << I(10) << L(33000) << "Health: 17/10" << "Gold: 33000";
    }
    // clang-format on

    void statLines()
    {
        QFETCH(StatValue, maxHealth);
        QFETCH(StatValue, health);
        QFETCH(StatValue, gold);
        QFETCH(QString, healthLine);
        QFETCH(QString, goldLine);
        NewGame();
        MaxHealth = maxHealth;
        Health = health;
        Gold = gold;
        UpdateStats();
        QCOMPARE(HealthText.toText(), healthLine);
        QCOMPARE(GoldText.toText(), goldLine);
    }

    void newGameSetsTheElevenSavedFieldsOnly()
    {
        // Three values that are not saved and Gold are set beforehand; NewGame resets Gold but
        // leaves the other three untouched.
        MonName = "Orc";
        MonHealth = S(3.0f);
        LevelText = "Level: 9";
        Gold = D(20150.0);
        NewGame();
        QCOMPARE_STAT(WeaponDamage, I(4));
        QCOMPARE_STAT(ArmorClass, I(10));
        QCOMPARE_STAT(Experience, I(0));
        QCOMPARE_STAT(Thac0, I(20));
        QCOMPARE_STAT(MaxHealth, I(10));
        QCOMPARE_STAT(Health, I(10));
        QCOMPARE_STAT(Gold, I(100));
        QCOMPARE_STAT(Level, I(1));
        for (const StatValue *flag : {&DragonDead, &LichDead, &ToadDead})
            QCOMPARE_STAT(*flag, StatValue::boolean(false));
        QCOMPARE_STAT(MonName, StatValue("Orc"));
        QCOMPARE_STAT(MonHealth, S(3.0f));
        QCOMPARE_STAT(LevelText, StatValue("Level: 9"));
        // LevelText and the other stat lines change only once UpdateStats runs.
        UpdateStats();
        QCOMPARE(LevelText.toText(), QStringLiteral("Level: 1"));
        QCOMPARE(HealthText.toText(), QStringLiteral("Health: 10/10"));
        QCOMPARE(GoldText.toText(), QStringLiteral("Gold: 100"));
    }

    void randomGoldChangesTheKindOfGold()
    {
        NewGame();
        // 100 plus a single 7 makes Gold a single, 107.
        Gold = Gold + S(7.0f); // a Zombie's drawn gold
        QCOMPARE_STAT(Gold, S(107.0f));
        Gold = L(40000);
        // A 32-bit 40000 plus a single gives double 40007, and a later integer award keeps it
        // double.
        Gold = Gold + S(7.0f);
        QCOMPARE_STAT(Gold, D(40007.0));
        Gold = Gold + 10; // a fixed award later keeps it double
        QCOMPARE_STAT(Gold, D(40017.0));
    }

    void drawsAreTheSameOnEveryRunAndInRange()
    {
        // resetDraws restarts the sequence, so the second loop must repeat the first one draw for
        // draw.
        state::resetDraws();
        QList<double> first;
        for (int i = 0; i < 1000; ++i) {
            const StatValue draw = state::Rnd();
            QCOMPARE(draw.kind(), StatKind::Single);
            QVERIFY(draw.number() >= 0.0 && draw.number() < 1.0);
            first << draw.number();
        }
        state::resetDraws();
        for (int i = 0; i < 1000; ++i)
            QCOMPARE(state::Rnd().number(), first[i]);
        // drawsTaken counts the draws since the last reset: the 1000 of the second loop.
        QCOMPARE(state::drawsTaken(), 1000);
    }

    void injectedDrawsComeFirst()
    {
        // Injected draws come out in order before the sequence resumes. Both are taken here, so
        // none is pending and two draws are counted.
        state::injectDraws({0.72f, 0.25f});
        QCOMPARE_STAT(state::Rnd(), S(0.72f));
        QCOMPARE_STAT(state::Rnd(), S(0.25f));
        QCOMPARE(state::pendingInjectedDraws(), 0);
        QCOMPARE(state::drawsTaken(), 2);
    }
};

QTEST_GUILESS_MAIN(TestStatValue)
#include "tst_statvalue.moc"
