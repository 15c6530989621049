// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The title screen with its Story and About dialogs, the Town and the travel chooser.
#include "support.h"

#include "screens/about.h"
#include "screens/crypt.h"
#include "screens/mountain.h"
#include "screens/savedgame.h"
#include "screens/story.h"
#include "screens/swamp.h"
#include "screens/title.h"
#include "screens/town.h"
#include "screens/where.h"
#include "state/savefile.h"
#include "state/thispublic.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>

using namespace ThisPublic;

namespace {

void startTheProgram()
{
    Form<TitleScreen>().Show();
}

QStringList townLines()
{
    return statLines(Form<Town>().get());
}

QStringList menuCaptions(QMenuBar *bar)
{
    QStringList captions;
    // Each menu title gives one entry, "title: item, item", with the ampersands kept as text()
    // returns them, so the title screen's File menu reads "&File: &Quit".
    for (QAction *menu : bar->actions()) {
        QStringList items;
        for (QAction *item : menu->menu()->actions())
            items << item->text();
        captions << menu->text() + ": " + items.join(", ");
    }
    return captions;
}

} // namespace

class TestTitleTown : public GameTest
{
    Q_OBJECT

private slots:
    // The New button drops the title screen and opens the Town with a new character. The focus
    // starts on the Inn button.
    void newGameOpensTheTownWithTheStartingLines()
    {
        startTheProgram();
        click(Form<TitleScreen>()->NewButton);
        QVERIFY(!Form<TitleScreen>().Loaded());
        QVERIFY(Form<Town>().Visible());
        QCOMPARE(townLines(), QStringList({"Level: 1", "Health: 10/10", "Gold: 100"}));
        Town &town = Form<Town>().get();
        // The y order checks that the stat lines are laid out Level above Health above Gold, not
        // just that they hold those texts.
        QVERIFY(town.LevelLabel->y() < town.HealthLabel->y() && town.HealthLabel->y() < town.GoldLabel->y());
        QCOMPARE(town.focusWidget(), town.InnButton);
    }

    void theTownRefreshesOnLoadAndOnEveryActivation()
    {
        NewGame();
        Town &town = Form<Town>().get(); // loaded hidden: its lines are filled already
        QCOMPARE(townLines(), QStringList({"Level: 1", "Health: 10/10", "Gold: 100"}));
        // Gold changes while the Town is hidden, so showing it must reread the state for "Gold:
        // 250" to appear.
        Gold = 250;
        Form<Town>().Show();
        QCOMPARE(statLines(town).last(), QStringLiteral("Gold: 250"));
        Gold = 300;
        // The Where screen takes the activation, so the later windowActivated call returns it to
        // the Town without a Show. The Town must refresh on activation alone for the line to read
        // 300.
        Form<Where>().Show(); // another screen active, then the Town again
        runtime::windowActivated(&town);
        QCOMPARE(statLines(town).last(), QStringLiteral("Gold: 300"));
    }

    void loadGameOpensTheTownWithTheSavedCharacter()
    {
        NewGame();
        Gold = 1234;
        Level = 3;
        QVERIFY(SaveGame());
        // ClearAll empties the state after saving, so Level 3 and Gold 1234 can only come back
        // from the file.
        ClearAll();
        startTheProgram();
        click(Form<TitleScreen>()->LoadButton);
        QVERIFY(messages.isEmpty());
        QVERIFY(Form<Town>().Visible());
        QVERIFY(!Form<TitleScreen>().Loaded());
        QCOMPARE(townLines(), QStringList({"Level: 3", "Health: 10/10", "Gold: 1234"}));
    }

    void loadGameWithoutAGoodSaveStaysOnTheTitle_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("message");
        QTest::newRow("no file") << QByteArray() << "There is no saved game.";
        // A four-byte file that is too short to be a save. The load must reject it as damaged
        // rather than read past its end.
        QTest::newRow("cut short") << QByteArray::fromHex("02000a00")
                                   << "The saved game is damaged and was not loaded.";
    }

    void loadGameWithoutAGoodSaveStaysOnTheTitle()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, message);
        // The empty "no file" row writes nothing, so the load finds no save at all.
        if (!file.isEmpty()) {
            QFile save(savefile::FileName);
            QVERIFY(save.open(QIODevice::WriteOnly));
            save.write(file);
        }
        startTheProgram();
        click(Form<TitleScreen>()->LoadButton);
        QCOMPARE(messages, QStringList{message});
        QVERIFY(Form<TitleScreen>().Visible());
        QVERIFY(!Form<Town>().Loaded());
        // A failed load leaves Gold of Empty kind: nothing from a rejected file reaches the
        // character.
        QCOMPARE(Gold.kind(), StatKind::Empty);
        // The damaged file is left where it was, and a missing one is not created. Only the "cut
        // short" row expects a file afterwards.
        QCOMPARE(QFile::exists(savefile::FileName), !file.isEmpty());
    }

    // Started from the menu with no folder to save in, the game says so once, over the title.
    void withNoFolderToSaveInTheTitleSaysWhy_data()
    {
        QTest::addColumn<bool>("folderUsable");
        QTest::addColumn<QStringList>("said");
        QTest::newRow("a folder to save in") << true << QStringList();
        QTest::newRow("no folder to save in")
            << false << QStringList{"Your game cannot be saved this time.\nYou are not allowed to write to /saves."};
    }

    void withNoFolderToSaveInTheTitleSaysWhy()
    {
        QFETCH(bool, folderUsable);
        QFETCH(QStringList, said);
        // A WriteDenied problem on "/saves" is what the expected message names. The usable row
        // keeps the default folder and expects no message.
        if (!folderUsable)
            savefile::useDataFolder({{}, {savefile::FileProblem::Kind::WriteDenied, "/saves", {}}});
        startTheProgram();
        // This is called with the title already shown, so the message appears over the title and
        // is said only once.
        ExplainWhenSavingCannotWork();
        QCOMPARE(messages, said);
        QVERIFY(Form<TitleScreen>().Visible());
    }

    void storyAndAboutBlockTheTitleUntilClosed_data()
    {
        QTest::addColumn<bool>("about");
        // Any key other than Return or Escape would never close the dialog.
        QTest::addColumn<int>("closeWith"); // 0 a click on Ok, else this key
        for (bool about : {false, true}) {
            const char *name = about ? "About" : "Story";
            QTest::addRow("%s, Ok", name) << about << 0;
            QTest::addRow("%s, Enter", name) << about << int(Qt::Key_Return);
            QTest::addRow("%s, Esc", name) << about << int(Qt::Key_Escape);
        }
    }

    void storyAndAboutBlockTheTitleUntilClosed()
    {
        QFETCH(bool, about);
        QFETCH(int, closeWith);
        startTheProgram();
        bool closed = false;
        // The callback is registered before the trigger below, ready for when the named dialog
        // opens. It records in closed whether the chosen Ok click or key closed it.
        duringModal(about ? "About" : "Story", [&](runtime::Screen &dialog) {
            // Clicking New while the dialog is up must leave the Town unloaded: the title is
            // blocked until the dialog goes.
            click(Form<TitleScreen>()->NewButton);
            QVERIFY(!Form<Town>().Loaded()); // the title takes no input meanwhile
            auto *ok = dialog.findChild<QPushButton *>("OkButton");
            if (closeWith == 0)
                click(ok);
            else
                press(dialog, closeWith);
            closed = !runtime::isShown(&dialog);
        });
        if (about)
            Form<TitleScreen>()->mnuHelpAbout->trigger();
        else
            click(Form<TitleScreen>()->StoryButton);
        QVERIFY(closed);
        QVERIFY(!Form<StoryScreen>().Loaded() && !Form<About>().Loaded());
        QVERIFY(Form<TitleScreen>().Visible());
        // modalsLeft at 0 shows that no dialog stayed open or queued after the test.
        QCOMPARE(modalsLeft(), 0);
    }

    void theStoryKeepsItsDoubleSpaces()
    {
        // The story text is read straight from the label, so double spaces that any reformatting
        // removed would fail these checks.
        const QString story = Form<StoryScreen>()->Story->text();
        QVERIFY(story.startsWith("You are a knight from a far off land.  You are currently traveling"));
        QVERIFY(story.contains("a town which is  being terrorized"));
        QVERIFY(story.endsWith("unless you defeat the creatures for them."));
    }

    void aboutShowsItsSixLinesTopToBottom()
    {
        About &about = Form<About>().get();
        // The list is in on-screen order, top to bottom. Label6 is the top line, so the label
        // numbers do not follow position. The y loop below checks that order.
        QList<runtime::CaptionLabel *> lines
            = {about.Label6, about.Label1, about.Label2, about.Label3, about.Label4, about.Label5};
        QCOMPARE(lines[0]->text(), QStringLiteral("Morvath Version .01"));
        QCOMPARE(lines[1]->text(), QStringLiteral("This game was the bad idea of: the Morvath developers"));
        QVERIFY(lines[3]->text().endsWith("direct it to: the project's issue tracker"));
        QCOMPARE(lines[5]->text(), QStringLiteral("Made with C++ and Qt"));
        for (int i = 1; i < lines.size(); ++i)
            QVERIFY(lines[i - 1]->y() < lines[i]->y());
        QCOMPARE(about.windowTitle(), QStringLiteral("About this really bad game..."));
    }

    void theMenusReadAsLaidOut()
    {
        // Only the title screen has a Help menu. The Town's bar holds File alone.
        QCOMPARE(menuCaptions(Form<TitleScreen>()->menuBar()), QStringList({"&File: &Quit", "&Help: &About..."}));
        QCOMPARE(menuCaptions(Form<Town>()->menuBar()), QStringList({"&File: &Quit"}));
    }

    void quitEndsTheProgram_data()
    {
        QTest::addColumn<bool>("fromTown");
        QTest::addColumn<bool>("byCloseRequest");
        QTest::newRow("title, File > Quit") << false << false;
        QTest::newRow("title, window closed") << false << true;
        QTest::newRow("town, File > Quit") << true << false;
        QTest::newRow("town, window closed") << true << true;
    }

    void quitEndsTheProgram()
    {
        QFETCH(bool, fromTown);
        QFETCH(bool, byCloseRequest);
        startTheProgram();
        if (fromTown)
            click(Form<TitleScreen>()->NewButton);
        // Both branches are cast to runtime::Screen so the conditional has one type for either
        // screen.
        runtime::Screen &screen = fromTown ? static_cast<runtime::Screen &>(Form<Town>().get())
                                           : static_cast<runtime::Screen &>(Form<TitleScreen>().get());
        QAction *quit = fromTown ? Form<Town>()->mnuFileQuit : Form<TitleScreen>()->mnuFileQuit;
        if (byCloseRequest)
            QVERIFY_ENDS_THE_PROGRAM(screen.close());
        else
            QVERIFY_ENDS_THE_PROGRAM(quit->trigger());
        // Quitting from either screen, by menu or by closing the window, must leave no save file
        // behind.
        QVERIFY(!QFile::exists(savefile::FileName));
    }

    void leaveAndGoWithTheTownSelectedComesBack()
    {
        startTheProgram();
        click(Form<TitleScreen>()->NewButton);
        click(Form<Town>()->LeaveButton);
        // Leave unloads the Town and opens the travel chooser with Town already checked.
        QVERIFY(!Form<Town>().Loaded());
        Where &where = Form<Where>().get();
        QVERIFY(Form<Where>().Visible());
        QVERIFY(where.TownOption->isChecked());
        QCOMPARE(where.focusWidget(), where.TownOption);
        // Escape is pressed to show that the screen stays up, since it has no Cancel button.
        press(where, Qt::Key_Escape); // no Cancel button: nothing happens
        QVERIFY(Form<Where>().Visible());
        press(where, Qt::Key_Return); // Go is the Default button
        QVERIFY(!Form<Where>().Loaded());
        QVERIFY(Form<Town>().Visible());
        QCOMPARE(townLines(), QStringList({"Level: 1", "Health: 10/10", "Gold: 100"}));
    }

    void goOpensTheChosenPlace_data()
    {
        QTest::addColumn<QString>("option");
        QTest::newRow("Crypt") << "CryptOption";
        QTest::newRow("Mountain") << "MountainOption";
        QTest::newRow("Swamp") << "SwampOption";
    }

    void goOpensTheChosenPlace()
    {
        QFETCH(QString, option);
        NewGame();
        Form<Where>().Show();
        click(Form<Where>()->findChild<QRadioButton *>(option));
        click(Form<Where>()->GoButton);
        QVERIFY(!Form<Where>().Loaded());
        // Removing the "Option" suffix turns "CryptOption" into "Crypt", the place name wildPlace
        // looks up.
        const QString place = option.chopped(int(strlen("Option")));
        QVERIFY(runtime::isShown(&wildPlace(place).instance()));
    }

    void goWithNothingSelectedStaysPut()
    {
        Form<Where>().Show();
        // A checked auto-exclusive radio button ignores setChecked(false). Exclusivity is turned
        // off first, so no option is left selected.
        Form<Where>()->TownOption->setAutoExclusive(false);
        Form<Where>()->TownOption->setChecked(false);
        click(Form<Where>()->GoButton);
        QVERIFY(Form<Where>().Visible());
        // With nothing chosen, Go keeps the chooser up and opens no place, not even the Town.
        QVERIFY(!Form<Town>().Loaded());
    }
};

QTEST_MAIN(TestTitleTown)
#include "tst_title_town.moc"
