// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The Crypt, the Mountain and the Swamp: their roll tables, risks, bosses and deaths.
#include "support.h"

#include "screens/combatform.h"
#include "screens/crypt.h"
#include "screens/gameover.h"
#include "screens/mountain.h"
#include "screens/registry.h"
#include "screens/store.h"
#include "screens/swamp.h"
#include "screens/temple.h"
#include "screens/town.h"
#include "screens/where.h"
#include "screens/wildplace.h"
#include "state/rnd.h"
#include "state/thispublic.h"

#include <QSet>

using namespace ThisPublic;

namespace {

// The draw that makes Int(Rnd * n) + 1 come out as k, from the middle of its band.
float rolling(int k, int n)
{
    // Chooses the middle of the band [(k-1)/n, k/n), so rounding errors cannot reach a
    // neighbouring band. For example, k = 3 and n = 10 give 0.25; 0.25 * 10 = 2.5, Int gives 2,
    // and adding 1 gives 3.
    return (float(k) - 0.5f) / float(n);
}

// The same for Int(Rnd * n), which runs from 0.
float rollingFromZero(int k, int n)
{
    // Chooses the middle of [k/n, (k+1)/n). For example, k = 0 and n = 13 give about 0.0385;
    // multiplied by 13 that is 0.5, and Int gives 0.
    return (float(k) + 0.5f) / float(n);
}

// A saved game with weapon 20, 5000 gold and all three creatures dead; the game itself is new.
void saveARichKnightWhoseQuestIsDone()
{
    WeaponDamage = 20;
    Gold = 5000;
    DragonDead = LichDead = ToadDead = StatValue::boolean(true);
    // Only the saved game holds these values, so a later Restore can be told apart from a Restart
    // by its Gold line of 5000 against 100.
    QVERIFY(SaveGame());
    // The live game goes back to the starting stats, so tests see 100 gold until something
    // restores the save.
    NewGame();
}

} // namespace

// Tests the three wild places through their screens. Draws are injected before each click, so
// every roll is known in advance. Fights and game-over screens that open as modals are handled by
// callbacks registered with duringModal before the click that opens them.
class TestWild : public GameTest
{
    Q_OBJECT

private slots:
    void init()
    {
        GameTest::init();
        // Each test starts from a new game. Later checks depend on this, such as the "Level: 1",
        // "Health: 10/10" and "Gold: 100" lines and the three undead flags being false.
        NewGame();
    }

    // clang-format off
    void cryptSearch_data()
    {
        // A roll of 1 finds coins, which aFindInTheCryptIsOnlyShown covers.
        const char *nothing = "You found nothing of interest.";
        // Rolls come from Int(Rnd * 10) + 1, so each of the rolls 2 to 10 is one tenth of the
        // range. Roll 1 is left out here.
        searchTable("Crypt", [](int roll) { return rolling(roll, 10); },
                    {{2, "Zombie"}, {3, "Zombie"}, {4, "Bat"}, {5, "Bat"}, {6, nothing}, {7, nothing},
                     {8, "Skeleton"}, {9, "Skeleton"}, {10, "Skeleton"}});
    }
    // clang-format on
    void cryptSearch()
    {
        // Each search test takes its draw and outcome from the matching _data table above it.
        search<Crypt>([] { click(Form<Crypt>()->SearchButton); });
    }

    // clang-format off
    void mountainSearch_data()
    {
        const char *nothing = "You find nothing of interest.";
        // All ten Mountain rolls are listed, so this table covers the whole range.
        searchTable("Mountain", [](int roll) { return rolling(roll, 10); },
                    {{1, "Goblin"}, {2, "Goblin"}, {3, "Goblin"}, {4, "Mad Dwarf"}, {5, "Mad Dwarf"},
                     {6, "Mad Dwarf"}, {7, "Mad Dwarf"}, {8, nothing}, {9, nothing}, {10, nothing}});
    }
    // clang-format on
    void mountainSearch()
    {
        // The Mountain search is triggered with the Return key on the form, not by clicking a
        // button, so this row also checks the keyboard path.
        search<Mountain>([] { press(Form<Mountain>().get(), Qt::Key_Return); });
    }

    // clang-format off
    void swampSearch_data()
    {
        const char *nothing = "You found nothing of interest.";
        // The Swamp rolls with Int(Rnd * 13), which runs from 0 to 12, so it uses rollingFromZero.
        // The table gives 13 rows, and three of them find nothing.
        searchTable("Swamp", [](int roll) { return rollingFromZero(roll, 13); },
                    {{0, "Goblin"}, {1, "Goblin"}, {2, "Goblin"}, {3, "Goblin"}, {4, "Goblin"}, {5, nothing},
                     {6, "Troll"}, {7, "Troll"}, {8, "Orc"}, {9, "Orc"}, {10, "Orc"}, {11, nothing}, {12, nothing}});
    }
    // clang-format on
    void swampSearch()
    {
        search<Swamp>([] { click(Form<Swamp>()->Search); });
    }

    void aFindInTheCryptIsOnlyShown()
    {
        Form<Crypt>().Show();
        // The first draw makes roll 1, the coin find. The second makes Int(Rnd * 30) + 1 come out
        // as 17, the amount in the message.
        state::injectDraws({rolling(1, 10), rolling(17, 30)});
        click(Form<Crypt>()->SearchButton);
        QCOMPARE(messages, QStringList{"You found 17."});
        // The message reports 17 coins, but Gold stays at the starting 100 and so does its label:
        // the find is reported and never added.
        QCOMPARE_STAT(Gold, StatValue(100));
        QCOMPARE(Form<Crypt>()->GoldLabel->text(), QStringLiteral("Gold: 100"));
    }

    // clang-format off
    void coffins_data()
    {
        QTest::addColumn<QList<float>>("draws");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("monster");
        QTest::addColumn<QString>("healthLine");
        // The first draw is Int(Rnd * 6) + 1. Rolls 1 and 2 are a trap whose damage is a second
        // roll, Int(Rnd * 3) + 1. Rolls 3 and 4 raise a skeleton, which takes the two middle
        // draws. Rolls 5 and 6 are empty.
        QTest::newRow("trap, 1 health") << QList<float>{rolling(1, 6), rolling(1, 3)}
                                        << "The coffin was trapped and you lost 1 health." << "" << "Health: 10/9";
        QTest::newRow("trap, 3 health") << QList<float>{rolling(2, 6), rolling(3, 3)}
                                        << "The coffin was trapped and you lost 3 health." << "" << "Health: 10/7";
        QTest::newRow("skeleton, 3") << QList<float>{rolling(3, 6), 0.5f, 0.5f}
                                     << "Inside the coffin was a skeleton\rwho rises and attacks you." << "Skeleton"
                                     << "Health: 10/10";
        QTest::newRow("skeleton, 4") << QList<float>{rolling(4, 6), 0.5f, 0.5f}
                                     << "Inside the coffin was a skeleton\rwho rises and attacks you." << "Skeleton"
                                     << "Health: 10/10";
        QTest::newRow("empty, 5") << QList<float>{rolling(5, 6)} << "The coffin was empty." << "" << "Health: 10/10";
        QTest::newRow("empty, 6") << QList<float>{rolling(6, 6)} << "The coffin was empty." << "" << "Health: 10/10";
    }
    // clang-format on

    void coffins()
    {
        QFETCH(QList<float>, draws);
        QFETCH(QString, message);
        QFETCH(QString, monster);
        QFETCH(QString, healthLine);
        Form<Crypt>().Show();
        state::injectDraws(draws);
        // The fight opens as a modal during the click, so the escape has to be registered
        // beforehand.
        if (!monster.isEmpty())
            escapeTheFight(monster);
        click(Form<Crypt>()->OpenButton);
        QCOMPARE(messages.value(0), message);
        // A fight adds a second message, "You have escaped.", after the coffin's own line.
        QCOMPARE(messages.size(), monster.isEmpty() ? 1 : 2);
        QCOMPARE(Form<Crypt>()->HealthLabel->text(), healthLine); // a trap shows at once
        // Every injected draw was used. In the trap rows both draws are used up; in the skeleton
        // rows the leftovers are discarded and the escape's single draw is used.
        QCOMPARE(state::pendingInjectedDraws(), 0);
        QCOMPARE(modalsLeft(), 0);
        if (healthLine != "Health: 10/10")
            QCOMPARE(Health.kind(), StatKind::Single);
    }

    // clang-format off
    void theMine_data()
    {
        QTest::addColumn<int>("roll");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("gold");
        QTest::addColumn<bool>("gameOver");
        // Only roll 37 strikes gold, and rolls from 81 up cave in. Rows 36, 38, 80 and 81 sit on
        // each side of those edges.
        QTest::newRow("36") << 36 << "You find nothing in the mines." << 100 << false;
        QTest::newRow("37") << 37 << "You found 1,000 Gold!" << 1100 << false;
        QTest::newRow("38") << 38 << "You find nothing in the mines." << 100 << false;
        QTest::newRow("80") << 80 << "You find nothing in the mines." << 100 << false;
        QTest::newRow("81") << 81 << "You die in a cavein." << 100 << true;
        QTest::newRow("100") << 100 << "You die in a cavein." << 100 << true;
    }
    // clang-format on

    void theMine()
    {
        QFETCH(int, roll);
        QFETCH(QString, message);
        QFETCH(int, gold);
        QFETCH(bool, gameOver);
        Form<Mountain>().Show();
        state::injectDraws({rolling(roll, 100)});
        click(Form<Mountain>()->MineButton);
        QCOMPARE(messages, QStringList{message});
        QCOMPARE_STAT(Gold, StatValue(gold));
        // The Gold stat becomes 1100 after a find, but the label still shows the old 100.
        QCOMPARE(Form<Mountain>()->GoldLabel->text(), QStringLiteral("Gold: 100")); // no refresh after a find
        QVERIFY(Form<Mountain>().Visible());
        QCOMPARE(Form<GameOver>().Visible(), gameOver);
        // A cave-in ends the game without touching Health.
        QCOMPARE_STAT(Health, StatValue(10));
    }

    void aFindPastThe16BitRangeWidensGold()
    {
        // 32000 + 1000 = 33000 is more than a 16-bit signed integer can hold (32767), so the find
        // has to turn Gold into a longInteger.
        Gold = 32000;
        Form<Mountain>().Show();
        state::injectDraws({rolling(37, 100)});
        click(Form<Mountain>()->MineButton);
        QCOMPARE_STAT(Gold, StatValue::longInteger(33000));
        // The next activation, when a fight closes, shows it.
        state::injectDraws({rolling(1, 10), 0.5f, 0.5f});
        escapeTheFight("Goblin");
        click(Form<Mountain>()->SearchButton);
        // The label is updated by the search's fight closing and reactivating the Mountain, not by
        // the find itself.
        QCOMPARE(Form<Mountain>()->GoldLabel->text(), QStringLiteral("Gold: 33000"));
    }

    // clang-format off
    void thePool_data()
    {
        QTest::addColumn<int>("health");
        QTest::addColumn<int>("roll");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("after");
        QTest::addColumn<QString>("healthLine"); // the Swamp's, refreshed or not
        // The drink roll is Int(Rnd * 3) + 1: 1 takes one health, 2 changes nothing, 3 adds one.
        // The last row shows the gain is capped at the maximum of 10.
        QTest::newRow("sick") << 7 << 1 << "The water made you feel sick." << 6 << "Health: 10/6";
        QTest::newRow("fine") << 7 << 2 << "The water tasted fine." << 7 << "Health: 10/7";
        QTest::newRow("better") << 7 << 3 << "The water made you feel better." << 8 << "Health: 10/8";
        QTest::newRow("better at full health") << 10 << 3 << "The water made you feel better." << 10
                                               << "Health: 10/10";
    }
    // clang-format on

    void thePool()
    {
        QFETCH(int, health);
        QFETCH(int, roll);
        QFETCH(QString, message);
        QFETCH(int, after);
        QFETCH(QString, healthLine);
        // Health is set before the Swamp is shown, so its label starts at the row's value. A
        // changed label therefore proves the drink refreshed it.
        Health = health;
        Form<Swamp>().Show();
        state::injectDraws({rolling(roll, 3)});
        click(Form<Swamp>()->DrinkButton);
        QCOMPARE(messages, QStringList{message});
        QCOMPARE_STAT(Health, StatValue(after));
        QCOMPARE(Form<Swamp>()->HealthLabel->text(), healthLine);
    }

    // clang-format off
    void bosses_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<bool>("dead");
        QTest::addColumn<QString>("refusal"); // empty when the fight starts
        QTest::newRow("Lich alive") << "Crypt" << false << "";
        QTest::newRow("Lich dead") << "Crypt" << true << "The Lich is allready dead.";
        QTest::newRow("Dragon alive") << "Mountain" << false << "";
        // Unlike the Lich and the Toad, the Red Dragon gives no refusal once dead and is fought
        // again.
        QTest::newRow("Dragon dead, fought again") << "Mountain" << true << "";
        QTest::newRow("Toad alive") << "Swamp" << false << "";
        QTest::newRow("Toad dead") << "Swamp" << true << "The Giant Toad is allready dead.";
    }
    // clang-format on

    void bosses()
    {
        QFETCH(QString, place);
        QFETCH(bool, dead);
        QFETCH(QString, refusal);
        // All three flags are set at once, so whichever place a row visits sees its own boss's
        // flag at the row's value.
        LichDead = DragonDead = ToadDead = StatValue::boolean(dead);
        const WildPlaceCase &wild = wildPlace(place);
        if (refusal.isEmpty()) {
            ArmorClass = -100; // the boss never hits while the player runs
            state::injectDraws({0.25f});
            escapeTheFight(wild.boss);
        }
        showScreen(place);
        click(wild.bossButton());
        // When the boss fight starts, the first message is the escape from it. Otherwise it is the
        // refusal, and no modal was opened.
        QCOMPARE(messages.value(0), refusal.isEmpty() ? QStringLiteral("You have escaped.") : refusal);
        QCOMPARE(modalsLeft(), 0);
    }

    // clang-format off
    void leavingReturnsToTheChooser_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("how");
        // Each wild place is left both by its Leave button and by the Escape key.
        for (const char *place : {"Crypt", "Mountain", "Swamp"}) {
            QTest::addRow("%s, Leave", place) << place << "Leave";
            QTest::addRow("%s, Esc", place) << place << "Esc";
        }
        // Clicking the Swamp's level line also leaves it.
        QTest::newRow("Swamp, the level line") << "Swamp" << "LevelLabel";
    }
    // clang-format on

    void leavingReturnsToTheChooser()
    {
        QFETCH(QString, place);
        QFETCH(QString, how);
        Form<Town>().Show();
        travelTo(place);
        StatsScreen *screen = &wildPlace(place).instance();
        // A freshly travelled-to place shows the new game's three stat lines in this order.
        QCOMPARE(statLines(*screen), QStringList({"Level: 1", "Health: 10/10", "Gold: 100"}));
        if (how == "Leave")
            click(wildPlace(place).leaveButton());
        else if (how == "Esc")
            press(*screen, Qt::Key_Escape);
        else
            QTest::mouseClick(screen->LevelLabel, Qt::LeftButton);
        // Leaving unloads the place and loads only Where, with the Town option already chosen.
        QCOMPARE(loadedScreens(), QStringList{"Where"});
        QVERIFY(Form<Where>()->TownOption->isChecked());
    }

    void theSwampsOtherLabelsDoNothing()
    {
        Form<Swamp>().Show();
        Swamp &swamp = Form<Swamp>().get();
        for (QWidget *label : {static_cast<QWidget *>(swamp.HealthLabel), static_cast<QWidget *>(swamp.GoldLabel),
                               static_cast<QWidget *>(swamp.DescPool)})
            QTest::mouseClick(label, Qt::LeftButton);
        // The Swamp's other labels do nothing: only the Swamp itself stays loaded after they are
        // clicked.
        QCOMPARE(loadedScreens(), QStringList{"Swamp"});
    }

    void theTextOfThePoolWrapsInsideItsFrame()
    {
        Swamp &swamp = Form<Swamp>().get();
        QCOMPARE(swamp.DescPool->width(), 87);
        // The pool's text is taller than one line of its font, so it wraps within the 87-pixel
        // width.
        QVERIFY(swamp.DescPool->height() > swamp.DescPool->fontMetrics().height());
        QVERIFY(swamp.DescPool->geometry().bottom() < swamp.PoolFrame->height());
    }

    // clang-format off
    void deathOutsideAFight_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("gold"); // the Town's line after it
        for (const char *place : {"Crypt", "Swamp"}) {
            QTest::addRow("%s, Restart", place) << place << "Restart" << "Gold: 100";
            QTest::addRow("%s, Restore", place) << place << "Restore" << "Gold: 555";
        }
    }
    // clang-format on

    void deathOutsideAFight()
    {
        QFETCH(QString, place);
        QFETCH(QString, choice);
        QFETCH(QString, gold);
        // The save holds 555 gold while the live game has 100, so the Town's Gold line tells
        // Restore from Restart.
        Gold = 555;
        QVERIFY(SaveGame());
        NewGame();
        // With one health left, the one point lost to a trap or to sick water is fatal.
        Health = 1;
        duringModal("GameOver", [&](runtime::Screen &) {
            click(choice == "Restart" ? Form<GameOver>()->RestartButton : Form<GameOver>()->Restore);
        });
        runtime::Screen *before = nullptr;
        if (place == "Crypt") {
            Form<Crypt>().Show();
            before = &Form<Crypt>().get();
            // Roll 1 of the coffin is a trap, and the second draw makes its damage 1.
            state::injectDraws({rolling(1, 6), rolling(1, 3)});
            click(Form<Crypt>()->OpenButton);
            QCOMPARE(messages.value(0), QStringLiteral("The coffin was trapped and you lost 1 health."));
        } else {
            Form<Swamp>().Show();
            before = &Form<Swamp>().get();
            // Roll 1 of the pool is the sickness.
            state::injectDraws({rolling(1, 3)});
            click(Form<Swamp>()->DrinkButton);
            QCOMPARE(messages.value(0), QStringLiteral("The water made you feel sick."));
        }
        QCOMPARE(messages.value(1), QStringLiteral("You have died."));
        // The refresh after the death has loaded a fresh place, hidden.
        QCOMPARE(loadedScreens(), QStringList({place + " (hidden)", "Town"}));
        QCOMPARE(Form<Town>()->GoldLabel->text(), gold);
        StatsScreen *hidden = &wildPlace(place).instance();
        // The hidden screen is a new instance, not the one that was open when the player died.
        QVERIFY(hidden != before);

        // Where then shows that screen.
        travelTo(place);
        QCOMPARE(loadedScreens(), QStringList{place});
        // Travelling back shows the hidden instance that was already loaded rather than loading
        // another one.
        QVERIFY(runtime::isShown(hidden));
        QCOMPARE(statLines(*hidden).last(), gold);
    }

    void theCaveInLeavesTheMountainOpenBesideTheGameOverScreen()
    {
        Form<Mountain>().Show();
        // Both rolls, 90 and 95, are above 80, so each of the two mine clicks caves in.
        state::injectDraws({rolling(90, 100), rolling(95, 100)});
        click(Form<Mountain>()->MineButton);
        QCOMPARE(loadedScreens(), QStringList({"Mountain", "GameOver"}));
        GameOver *gameOver = &Form<GameOver>().get();
        QCOMPARE(runtime::activeScreen(), gameOver);
        // The game-over screen is not modal, so the Mountain can still be used beside it.
        QCOMPARE(gameOver->windowModality(), Qt::NonModal);

        // The Mountain still works, and another cave-in brings the same screen forward.
        runtime::windowActivated(&Form<Mountain>().get());
        click(Form<Mountain>()->MineButton);
        QCOMPARE(messages, QStringList({"You die in a cavein.", "You die in a cavein."}));
        // The second cave-in brings forward the existing game-over screen instead of making a new
        // one.
        QCOMPARE(&Form<GameOver>().get(), gameOver);
        QCOMPARE(runtime::activeScreen(), gameOver);
        QCOMPARE_STAT(Health, StatValue(10));

        click(gameOver->RestartButton);
        // Restart closes the game-over screen but leaves the Mountain loaded, now beside the Town.
        QCOMPARE(loadedScreens(), QStringList({"Mountain", "Town"}));
        QCOMPARE(runtime::activeScreen(), &Form<Town>().get());
    }

    void aDeathInAFightAfterACaveIn()
    {
        Form<Mountain>().Show();
        state::injectDraws({rolling(90, 100)});
        click(Form<Mountain>()->MineButton);
        GameOver *gameOver = &Form<GameOver>().get();
        runtime::windowActivated(&Form<Mountain>().get());

        // The Red Dragon: the player misses, the dragon hits for 50.
        state::injectDraws({0.99f, 0.0f, 0.99999994f});
        duringModal("CombatForm", [](runtime::Screen &) { click(Form<CombatForm>()->AttackButton); });
        bool sameScreen = false;
        duringModal("GameOver", [&](runtime::Screen &screen) {
            // The death in the fight reuses the game-over screen the cave-in left open.
            sameScreen = &screen == gameOver;
            click(Form<GameOver>()->RestartButton);
        });
        click(Form<Mountain>()->DragonButton);
        QVERIFY(sameScreen);
        QCOMPARE(messages.last(), QStringLiteral("You have been killed by the Red Dragon."));
        // Restarting from the fight's death closes everything but the Town, including the
        // Mountain.
        QCOMPARE(loadedScreens(), QStringList{"Town"});
        QCOMPARE(modalsLeft(), 0);
    }

    // After a cave-in the player may leave the game-over screen open and go on from the Town;
    // its Restart or Restore then replaces the game under whatever screen is open beside it.
    void screensLeftOpenByACaveInFollowTheNewGame_data()
    {
        QTest::addColumn<QString>("beside"); // the Town's button the player took
        QTest::addColumn<QString>("first");  // the game-over screen's choice at the first cave-in
        QTest::addColumn<QString>("second"); // and at the second, with that screen open
        QTest::addColumn<QString>("gold");   // the Gold line after it
        for (const char *beside : {"StoreButton", "TempleButton", "InnButton", "LeaveButton"}) {
            // The save holds 5000 gold and a new game 100, so the second choice decides the final
            // Gold line.
            QTest::addRow("%s, Restart then Restore", beside) << beside << "RestartButton"
                                                              << "Restore"
                                                              << "Gold: 5000";
            QTest::addRow("%s, Restore then Restart", beside) << beside << "Restore"
                                                              << "RestartButton"
                                                              << "Gold: 100";
        }
    }
    void screensLeftOpenByACaveInFollowTheNewGame()
    {
        QFETCH(QString, beside);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, gold);
        saveARichKnightWhoseQuestIsDone();
        const auto caveIn = [] {
            state::injectDraws({rolling(90, 100)});
            // The Town's button has made another screen active, so the Mountain is activated
            // before mining, as a player clicking on it would.
            runtime::windowActivated(&Form<Mountain>().get());
            click(Form<Mountain>()->MineButton);
        };
        // The button is looked up by its object name, as given in the data table.
        const auto choose = [](const QString &button) { click(Form<GameOver>()->findChild<QPushButton *>(button)); };
        Form<Mountain>().Show();
        caveIn();
        choose(first);
        click(Form<Town>()->findChild<QPushButton *>(beside));
        if (Form<Store>().Loaded())
            Form<Store>()->WeaponCheck->setChecked(true); // at the price of the game before
        caveIn();
        choose(second);

        // The Store would sell at the old price, the Inn end the new game, the Temple train
        // against the old threshold: they are gone, and what stays shows the new game.
        QCOMPARE(loadedScreens(), QStringList({"Mountain", "Town"}));
        // The Mountain left open and the Town both show the game chosen second.
        QCOMPARE(statLines(Form<Mountain>().get()).last(), gold);
        QCOMPARE(statLines(Form<Town>().get()).last(), gold);
    }

    void aLoadAtTheTempleShowsInTheMountainLeftOpen()
    {
        saveARichKnightWhoseQuestIsDone();
        Form<Mountain>().Show();
        state::injectDraws({rolling(90, 100)});
        click(Form<Mountain>()->MineButton);
        click(Form<GameOver>()->RestartButton);
        click(Form<Town>()->TempleButton);
        click(Form<Temple>()->LoadButton);
        // Loading at the Temple keeps the Mountain that was left open after the restart.
        QCOMPARE(loadedScreens(), QStringList({"Mountain", "Temple"}));
        // The save holds 5000 gold and the restarted game has 100, so this line shows the Mountain
        // took up the loaded game.
        QCOMPARE(statLines(Form<Mountain>().get()).last(), QStringLiteral("Gold: 5000"));
    }

    // Every monster of the bestiary is met in some place, and every monster a place meets is
    // in the bestiary (a name it lacks ends the program): every button of every wild place,
    // its first roll drawn across the whole range in steps of a hundredth, the draws after it
    // from the middle.
    void everyMonsterOfTheBestiaryIsMetSomewhere()
    {
        QSet<QString> met;
        // Each combat that opens records its monster's name and unloads every screen, so no modal
        // is left waiting and the click returns at once.
        runtime::setModalStartHook([&met](runtime::Screen &screen) {
            if (screen.objectName() == u"CombatForm")
                met << MonName.toText();
            runtime::unloadAll();
        });
        for (const ScreenEntry &place : allScreens()) {
            // Some screens need preparing before their instance can be made.
            if (place.prepare)
                place.prepare();
            // Only screens that are WildPlaces are searched for monsters. Buttons are still
            // collected from every screen and then thrown away for the others.
            const bool wild = dynamic_cast<WildPlace *>(&place.instance()) != nullptr;
            QStringList buttons;
            for (const QPushButton *button : place.instance().findChildren<QPushButton *>())
                if (button->objectName() != u"LeaveButton")
                    buttons << button->objectName();
            place.unload();
            // The screen is unloaded before the check, so every screen is left unloaded whether or
            // not it is wild.
            if (!wild)
                continue;
            for (const QString &button : buttons)
                for (int step = 0; step < 100; ++step) {
                    NewGame();
                    place.show();
                    // Step s draws from the middle of [s/100, (s+1)/100), which covers the range
                    // in hundredths. The three middle draws feed whatever the roll leads to.
                    state::injectDraws({(float(step) + 0.5f) / 100.0f, 0.5f, 0.5f, 0.5f});
                    click(place.instance().findChild<QPushButton *>(button));
                    // Draws left over by a roll that met no monster are dropped, so the next step
                    // starts with only its own draws.
                    state::discardInjectedDraws();
                    runtime::unloadAll();
                }
        }
        QStringList neverMet;
        // Each name in the Bestiary is compared as Latin-1 text with the names shown in the
        // fights.
        for (const MonsterStats &monster : Bestiary)
            if (!met.contains(QString::fromLatin1(monster.name)))
                neverMet << QString::fromLatin1(monster.name);
        QVERIFY2(neverMet.isEmpty(), qPrintable("met in no place: " + neverMet.join(", ")));
    }

    void theWholeQuestThroughTheScreens()
    {
        // A champion who hits on any roll and kills with one blow.
        Thac0 = -100;
        WeaponDamage = 1000;
        Form<Town>().Show();
        for (const WildPlaceCase &place : wildPlaces()) {
            travelTo(QLatin1String(place.name));
            // Two middle draws are given for each boss fight.
            state::injectDraws({0.5f, 0.5f});
            duringModal("CombatForm", [](runtime::Screen &) { click(Form<CombatForm>()->AttackButton); });
            click(place.bossButton());
            // Every boss but the Dragon refuses a second fight once dead, so its button is clicked
            // again to record the refusal.
            if (QLatin1String(place.name) != QLatin1String("Mountain"))
                click(place.bossButton()); // now it refuses
            click(place.leaveButton());
            click(Form<Where>()->GoButton); // the Town is preselected
        }
        QCOMPARE(
            messages,
            QStringList({"You have killed the Lich.", "The Lich is allready dead.", "You have killed the Red Dragon.",
                         "You have killed the Giant Toad.", "The Giant Toad is allready dead."}));
        for (const StatValue *flag : {&DragonDead, &LichDead, &ToadDead})
            QCOMPARE_STAT(*flag, StatValue::boolean(true));
        // The Town label shows the Gold the three boss kills added to the starting 100.
        QCOMPARE(Form<Town>()->GoldLabel->text(), QStringLiteral("Gold: 21600"));
        QCOMPARE_STAT(Gold, StatValue(21600)); // every sum fitted 16 bits
        // The three kills together give 3500 experience.
        QCOMPARE_STAT(Experience, StatValue(3500));
    }

private:
    // A roll of a search and what it leads to: a monster's name, or the message.
    struct SearchOutcome {
        int roll;
        const char *outcome;
    };

    // A search table: each roll, the draw that makes it, and its outcome.
    static void searchTable(const char *place, float (*draw)(int), std::initializer_list<SearchOutcome> rolls)
    {
        // Each row is named after the place and the roll, such as "Crypt 2".
        QTest::addColumn<float>("draw");
        QTest::addColumn<QString>("outcome");
        for (const SearchOutcome &row : rolls)
            QTest::addRow("%s %d", place, row.roll) << draw(row.roll) << QString::fromLatin1(row.outcome);
    }

    template <class Place>
    void search(const std::function<void()> &pressSearch)
    {
        QFETCH(float, draw);
        QFETCH(QString, outcome);
        Form<Place>().Show();
        // An outcome starting with "You" is a message, and anything else is the name of the
        // monster the roll meets.
        const bool fight = !outcome.startsWith("You");
        state::injectDraws({draw, 0.5f, 0.5f}); // the roll, then the monster's draws
        if (fight)
            escapeTheFight(outcome);
        pressSearch();
        if (fight) {
            QCOMPARE(messages, QStringList{"You have escaped."});
        } else {
            QCOMPARE(messages, QStringList{outcome});
            // A search without a fight uses only its roll, so the two monster draws are still
            // waiting.
            QCOMPARE(state::pendingInjectedDraws(), 2);
        }
        QCOMPARE(modalsLeft(), 0);
        // The place stays open after the search, whatever it led to.
        QVERIFY(Form<Place>().Visible());
    }

    // Checks the fight is against `monster`, then runs away from it at once.
    void escapeTheFight(const QString &monster)
    {
        duringModal("CombatForm", [monster](runtime::Screen &) {
            // Checks the label exactly as the combat form shows it.
            QCOMPARE(Form<CombatForm>()->MonLabel->text(), "Creatrue: " + monster);
            runtime::Screen &combat = Form<CombatForm>().get();
            state::discardInjectedDraws(); // what the setter left unused
            // One draw for the run attempt.
            state::injectDraws({0.25f});
            click(Form<CombatForm>()->RunButton);
            // The run succeeded and the combat screen is closed.
            QVERIFY(!runtime::isShown(&combat));
        });
    }
};

// Makes the program's main function, which runs every private slot of TestWild as a test.
QTEST_MAIN(TestWild)
#include "tst_wild.moc"
