// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The screen services every screen stands on: implicit instances, modal and modeless
// showing, the active screen, keys, window shape, message boxes, End.
#include "support.h"

#include "runtime/application.h"

#include "runtime/messagebox.h"
#include "runtime/program.h"
#include "runtime/titlebar.h"
#include "state/testing.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Shared by every Probe instance and cleared in init, so each test sees only the Initialize, Load
// and Activate events it caused itself, in the order they were raised.
QStringList events;

// A small screen that logs its events; Probe<1>, Probe<2>... are separate screens.
template <int N>
class Probe : public runtime::Screen
{
public:
    // 3000 by 1500 twips; windowsHaveTheClientSizeFixedAndNoBoxes expects a 200 by 100 window from
    // this, that is 15 twips to a pixel.
    Probe() : Screen("Probe", "Probe", 3000, 1500)
    {
        // Each instantiation gets its own object name, Probe1, Probe2 or Probe3, which name()
        // returns. The shared event log uses it to tell the screens apart, and duringModal is
        // handed the same names.
        setObjectName(QStringLiteral("Probe%1").arg(N));
        // The ampersand marks the access key: Alt+F here, Alt+S for Second, and Alt+H for Third,
        // which accessKeysPressTheirButton presses.
        First = button("First", "&First", {120, 120, 1095, 375});
        Second = button("Second", "&Second", {1320, 120, 1095, 375});
        Third = button("Third", "T&hird", {120, 600, 1095, 375});
        Note = label("Note", "", {1320, 600, 1095, 255});
        // Note is a label and takes no focus, so Second is the first control to hold focus when
        // the screen shows, and Tab from Second goes on to First.
        setTabOrder({Note, Second, First, Third});
        // Pressed by Enter whenever the focus is on a control that is not a button.
        setDefaultButton(Third);
        // Logs the press before calling the hook, so "First" is recorded even when the hook blocks
        // in a modal show or unloads the screen.
        onClick(First, [this] {
            pressed << "First";
            if (onFirst)
                onFirst();
        });
        onClick(Second, [this] { pressed << "Second"; });
        onClick(Third, [this] { pressed << "Third"; });
    }
    void Form_Initialize() override { events << name() + ":Initialize"; }
    void Form_Load() override { events << name() + ":Load"; }
    void Form_Activate() override { events << name() + ":Activate"; }
    QString name() const { return objectName(); }

    // Kept out of the constructor so a test can first show Escape doing nothing and then, once
    // this is called, pressing First.
    void withCancel() { setCancelButton(First); }

    QPushButton *First, *Second, *Third;
    runtime::CaptionLabel *Note;
    QStringList pressed;
    // Empty unless a test sets it; it then runs inside First's click handler, after the press is
    // logged.
    std::function<void()> onFirst;
};

using A = Probe<1>;
using B = Probe<2>;
using C = Probe<3>;

// A narrow screen with a long title, as the chooser and the credits are.
class Narrow : public runtime::Screen
{
public:
    // 1500 twips give a 100 pixel client area, too narrow for this title, so where Qt draws the
    // title bar the window is widened around it.
    Narrow() : Screen("Narrow", "Where shall the tired knight go now?", 1500, 1000)
    {
        Only = button("Only", "&Only", {120, 120, 1095, 375});
    }
    QPushButton *Only;
};

// The width of the message box the next MsgBox shows, closed at once.
int messageBoxWidth()
{
    // Written by the timer lambda while MsgBox's modal loop runs; stays 0 if no message box
    // appears.
    int width = 0;
    // A zero timer fires only when the event loop runs again, which happens inside the message
    // box's own modal loop, so by then the box is the active modal widget. Clicking Ok ends that
    // loop and lets MsgBox return.
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        width = box->width();
        box->button(QMessageBox::Ok)->click();
    });
    // Callers turn message recording off first, so that a real box appears to be measured.
    runtime::MsgBox("You hit.");
    return width;
}

} // namespace

class TestRuntime : public GameTest
{
    Q_OBJECT

private slots:
    void init()
    {
        GameTest::init();
        // Cleared after the base set-up, so nothing logged before this test, or by the set-up
        // itself, reaches the comparisons.
        events.clear();
    }

    void anyUseLoadsHiddenAndVisibleNeverLoads()
    {
        // Asking whether the screen is visible is no use of it: afterwards no screen is loaded.
        QVERIFY(!Form<A>().Visible());
        QCOMPARE(runtime::loadedScreenCount(), 0);
        // Reaching a control through the arrow loads the screen hidden, raising Initialize then
        // Load but not Activate.
        Form<A>()->Note->setCaption("touched");
        QCOMPARE(events, QStringList({"Probe1:Initialize", "Probe1:Load"}));
        QVERIFY(Form<A>().Loaded());
        QVERIFY(!Form<A>().Visible());
        // Showing a loaded screen raises only Activate, and what was set while it was hidden is
        // kept.
        Form<A>().Show();
        QCOMPARE(events, QStringList({"Probe1:Initialize", "Probe1:Load", "Probe1:Activate"}));
        QVERIFY(Form<A>().Visible());
        QCOMPARE(Form<A>()->Note->text(), QStringLiteral("touched"));
    }

    void unloadDiscardsAndTheNextUseLoadsAfresh()
    {
        Form<A>().Show();
        // A QPointer clears itself when its object is deleted, so it can tell below whether the
        // old instance is gone.
        QPointer<A> first = &Form<A>().get();
        Form<A>().Unload();
        QVERIFY(!Form<A>().Visible());
        QVERIFY(!Form<A>().Loaded());
        Form<A>().Unload(); // unloading what is not loaded does nothing
        events.clear();
        // The next use builds a new instance, with its own Initialize and Load, at another address
        // and with an empty Note.
        QVERIFY(Form<A>()->Note->text().isEmpty());
        QCOMPARE(events, QStringList({"Probe1:Initialize", "Probe1:Load"}));
        QVERIFY(&Form<A>().get() != first.data());
        // Unload only schedules the deletion; flushing deferred deletes here is what destroys the
        // old instance.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());
    }

    void aHandlerMayUnloadItsOwnScreenAndGoOn()
    {
        Form<A>().Show();
        QPointer<A> screen = &Form<A>().get();
        bool aliveAfterUnload = false;
        // The hook runs inside First's click handler: even with deferred deletes flushed there,
        // the screen is not destroyed while its handler runs, so its controls may still be touched
        // after Unload.
        screen->onFirst = [&] {
            Form<A>().Unload();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            aliveAfterUnload = !screen.isNull();
            screen->Note->setCaption("still here"); // safe until the handler returns
        };
        click(screen->First);
        QVERIFY(aliveAfterUnload);
        QVERIFY(!Form<A>().Loaded());
        // Once the handler has returned, the same flush does delete the screen.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(screen.isNull());
    }

    void modalShowBlocksTheCallerAndTheOtherScreensUntilUnloaded()
    {
        Form<A>().Show();
        bool returned = false;
        // ShowModal returns only after B is unloaded, so returned stays false for the whole of the
        // modal callback.
        Form<A>()->onFirst = [&] {
            Form<B>().ShowModal();
            returned = true;
        };
        // The callback runs while B is the modal screen, inside ShowModal; it must unload B, or
        // the click that opened B would never return.
        duringModal("Probe2", [&](runtime::Screen &) {
            QVERIFY(!returned);
            QCOMPARE(QApplication::activeModalWidget(), &Form<B>().get());
            // Input to A is blocked under B, so pressed still holds only the First that opened B.
            click(Form<A>()->Second); // blocked under the modal screen
            QVERIFY(Form<A>()->pressed == QStringList{"First"});
            Form<B>().Unload();
        });
        click(Form<A>()->First);
        QVERIFY(returned);
        QCOMPARE(modalsLeft(), 0);
    }

    void modalShowsNest()
    {
        Form<A>().Show();
        QStringList order;
        Form<A>()->onFirst = [&] {
            Form<B>().ShowModal();
            order << "A resumes";
        };
        // The screens close in the reverse of their opening: C is unloaded in its callback, then
        // B's handler goes on and unloads B, then A's handler resumes.
        duringModal("Probe2", [&](runtime::Screen &) {
            Form<B>()->onFirst = [&] {
                Form<C>().ShowModal();
                order << "B resumes";
                Form<B>().Unload();
            };
            click(Form<B>()->First);
        });
        // Registered before anything opens, this callback fires only when B's handler opens C
        // modally.
        duringModal("Probe3", [&](runtime::Screen &) {
            order << "C open";
            Form<C>().Unload();
        });
        click(Form<A>()->First);
        QCOMPARE(order, QStringList({"C open", "B resumes", "A resumes"}));
    }

    void activateIsRaisedOncePerActivation()
    {
        Form<A>().Show();
        Form<B>().Show();
        events.clear();
        runtime::windowActivated(&Form<A>().get()); // the player clicks A
        // A second notice for the already active screen raises no second Activate.
        runtime::windowActivated(&Form<A>().get()); // the window system says so again
        QCOMPARE(events, QStringList({"Probe1:Activate"}));
        // Show on the screen that is already active raises nothing either.
        Form<A>().Show(); // showing the active screen again is no new activation
        QCOMPARE(events, QStringList({"Probe1:Activate"}));
        runtime::windowActivated(&Form<B>().get());
        QCOMPARE(events, QStringList({"Probe1:Activate", "Probe2:Activate"}));
    }

    void unloadingAModalScreenActivatesTheOneBeneath()
    {
        Form<A>().Show();
        events.clear();
        Form<A>()->onFirst = [] { Form<B>().ShowModal(); };
        duringModal("Probe2", [](runtime::Screen &) {
            // Closing a message box inside B must not count as a new activation of B, so B logs
            // Activate once and A logs Activate only when B is unloaded.
            runtime::MsgBox("a message closes");
            Form<B>().Unload();
        });
        click(Form<A>()->First);
        QCOMPARE(events, QStringList({"Probe2:Initialize", "Probe2:Load", "Probe2:Activate", "Probe1:Activate"}));
    }

    void aMessageBoxIsModalTitledAndBreaksLinesAtCarriageReturns()
    {
        Form<A>().Show();
        events.clear();
        // With recording off the MsgBox call shows a real box; recording into messages is turned
        // back on right after, for the later checks.
        runtime::recordMessagesInto(nullptr);
        QString text, title;
        int buttons = 0;
        bool modal = false;
        // Fires inside the box's modal loop, copies out what the box shows and then presses its
        // only button.
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            text = box->text();
            title = box->windowTitle();
            buttons = int(box->buttons().size());
            modal = box->isModal();
            box->button(QMessageBox::Ok)->click();
        });
        runtime::MsgBox("Inside the coffin was a skeleton\rwho rises and attacks you.");
        runtime::recordMessagesInto(&messages);
        QCOMPARE(text, QStringLiteral("Inside the coffin was a skeleton\nwho rises and attacks you."));
        QCOMPARE(title, QStringLiteral("Morvath"));
        QCOMPARE(buttons, 1);
        QVERIFY(modal);
        QVERIFY(events.isEmpty()); // closing a message box activates nothing
    }

    // Where Qt draws the title bars (Wayland), a narrow window is widened, its client area
    // centred, till its title shows whole; a wide one keeps its size.
    void titlesShowWholeInQtsOwnTitleBars()
    {
        // Forces the path where Qt draws the title bars, whatever window system runs the test.
        runtime::setQtDrawsTheTitleBarsForTesting(true);
        Form<A>().Show();
        // A screen whose title fits keeps its designed 200 by 100.
        QCOMPARE(Form<A>()->size(), QSize(200, 100));
        Form<Narrow>().Show();
        Narrow &narrow = Form<Narrow>().get();
        QCOMPARE(narrow.width(), runtime::titleBarWidth(narrow.windowTitle()));
        QVERIFY(narrow.width() > 100);
        const QWidget *client = narrow.findChild<QWidget *>("client");
        // The client area keeps its 100 pixels and is centred: a window widened to 160 would put
        // its left edge at (160 - 100) / 2 = 30.
        QCOMPARE(client->geometry(), QRect((narrow.width() - 100) / 2, 0, 100, narrow.height()));
        // 120, 120, 1095, 375 twips at 15 to a pixel give 8, 8, 73, 25, measured from the client
        // area, not the widened window.
        QCOMPARE(narrow.Only->geometry(), QRect(8, 8, 73, 25)); // within the client area, as laid out

        runtime::recordMessagesInto(nullptr);
        QVERIFY(messageBoxWidth() >= runtime::titleBarWidth("Morvath"));
        runtime::setQtDrawsTheTitleBarsForTesting(false);
        // With Qt's title bars turned off again, message boxes keep the size Qt gives them.
        QVERIFY(messageBoxWidth() < runtime::titleBarWidth("Morvath")); // elsewhere as Qt sizes it
    }

    // Qt's own title bar offers minimize whatever the window asks for; where the desktop
    // lists no windows that would leave the game out of reach.
    void aWindowMinimizedFromQtsTitleBarComesBack()
    {
        runtime::setQtDrawsTheTitleBarsForTesting(true);
        Form<A>().Show();
        Form<B>().Show();
        Form<B>()->windowHandle()->setWindowState(Qt::WindowMinimized);
        // QTRY_VERIFY processes events and retries until the window is no longer minimized or the
        // timeout passes.
        QTRY_VERIFY(!(Form<B>()->windowHandle()->windowStates() & Qt::WindowMinimized));
        QVERIFY(Form<B>()->isVisible());
        // Coming back also makes B the active screen again.
        QCOMPARE(runtime::activeScreen(), &Form<B>().get());
    }

    void aMessageBoxMinimizedFromQtsTitleBarComesBack()
    {
        runtime::setQtDrawsTheTitleBarsForTesting(true);
        Form<A>().Show();
        runtime::recordMessagesInto(nullptr);
        QPointer<QWidget> box;
        bool cameBack = false;
        QTimer::singleShot(0, [&] {
            // Held in a QPointer so the checks below see null, not a dangling pointer, if the box
            // is destroyed.
            box = QApplication::activeModalWidget();
            QVERIFY(box);
            box->windowHandle()->setWindowState(Qt::WindowMinimized);
            // Brought back, the box is first taken down, then shown afresh in a new round of its
            // loop, which starts once this returns: it is looked at there. Never taken down, it is
            // looked at still minimized.
            const bool takenDown = QTest::qWaitFor([&] { return !box->isVisible(); });
            // Posted with the box as its context, so the call is dropped if the box is destroyed
            // before it runs.
            QTimer::singleShot(0, box, [&] {
                cameBack = box->isVisible() && !(box->windowHandle()->windowStates() & Qt::WindowMinimized)
                    && QApplication::activeModalWidget() == box;
                qobject_cast<QMessageBox *>(box.data())->button(QMessageBox::Ok)->click();
            });
            // A failing QVERIFY2 here returns only from the lambda; the failure is still recorded
            // for the test.
            QVERIFY2(takenDown, "the minimized box was not taken down to come back");
        });
        // Blocks until the inner timer presses Ok; cameBack is set only there.
        runtime::MsgBox("You are hit.");
        QVERIFY(cameBack);
        QVERIFY(Form<A>()->isVisible());
    }

    void enterPressesTheFocusedButtonElseTheDefault()
    {
        Form<A>().Show();
        A &screen = Form<A>().get();
        QCOMPARE(screen.focusWidget(), screen.Second); // first in tab order that takes focus
        // Return with the focus on Second presses Second, not the default button.
        press(screen, Qt::Key_Return);
        press(screen, Qt::Key_Tab);
        QCOMPARE(screen.focusWidget(), screen.First);
        // Key_Enter, the keypad key, acts as Return does: the focused First is pressed.
        press(screen, Qt::Key_Enter);
        screen.Note->setFocusPolicy(Qt::StrongFocus); // a control that is no button
        screen.Note->setFocus();
        // Note is no button, so Return falls through to the default button, Third.
        press(screen, Qt::Key_Return);
        QCOMPARE(screen.pressed, QStringList({"Second", "First", "Third"}));
    }

    void escPressesTheCancelButtonElseNothing()
    {
        Form<A>().Show();
        // No cancel button is set yet, so Escape presses nothing.
        press(Form<A>().get(), Qt::Key_Escape);
        QVERIFY(Form<A>()->pressed.isEmpty());
        Form<A>()->withCancel();
        press(Form<A>().get(), Qt::Key_Escape);
        QCOMPARE(Form<A>()->pressed, QStringList{"First"});
    }

    void accessKeysPressTheirButton()
    {
        Form<A>().Show();
        // Key clicks are sent to the window handle, which needs the window active first.
        QVERIFY(QTest::qWaitForWindowActive(&Form<A>().get()));
        QTest::keyClick(Form<A>()->windowHandle(), Qt::Key_H, Qt::AltModifier);
        QCOMPARE(Form<A>()->pressed, QStringList{"Third"});
        // The access key marker stays in the button's text, while the accessible name is given
        // without it.
        QCOMPARE(Form<A>()->Third->text(), QStringLiteral("T&hird"));
        QCOMPARE(Form<A>()->Third->accessibleName(), QStringLiteral("Third"));
    }

    void theGameIsKnownByItsMenuEntry()
    {
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("org.morvath.Morvath"));
    }

    void everyWindowShowsTheGamesIcon()
    {
        const QIcon icon = QApplication::windowIcon();
        // The icon must offer exactly these four sizes; each is then matched pixel by pixel with
        // its PNG, both converted to one format so only the pixels are compared.
        QCOMPARE(icon.availableSizes(), QList<QSize>({{16, 16}, {32, 32}, {48, 48}, {64, 64}}));
        for (const QSize &size : icon.availableSizes()) {
            const QImage drawn = QImage(QStringLiteral(MORVATH_ICONS_DIR "/morvath-%1.png").arg(size.width()));
            QCOMPARE(icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                     drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied));
        }
    }

    // clang-format off
    void theWindowSystemIsX11FirstUnlessThePlayerChoseOne_data()
    {
        // In every row an empty value means the variable is unset, not set to empty.
        QTest::addColumn<QByteArray>("platform"); // what the player set, if anything
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QByteArray>("waylandDisplay");
        QTest::addColumn<QByteArray>("chosen");
        QTest::newRow("X11") << QByteArray() << QByteArray(":0") << QByteArray() << QByteArray("xcb;wayland");
        QTest::newRow("a Wayland desktop with XWayland") << QByteArray() << QByteArray(":0") << QByteArray("wayland-0") << QByteArray("xcb;wayland");
        QTest::newRow("Wayland without an X server") << QByteArray() << QByteArray() << QByteArray("wayland-0") << QByteArray("wayland");
        // With neither display set, X11 is still tried first, so Qt's own error names what is
        // missing.
        QTest::newRow("nothing: Qt says what is missing") << QByteArray() << QByteArray() << QByteArray() << QByteArray("xcb;wayland");
        QTest::newRow("the player chose Wayland") << QByteArray("wayland") << QByteArray(":0") << QByteArray("wayland-0") << QByteArray("wayland");
    }
    // clang-format on

    void theWindowSystemIsX11FirstUnlessThePlayerChoseOne()
    {
        QFETCH(QByteArray, platform);
        QFETCH(QByteArray, display);
        QFETCH(QByteArray, waylandDisplay);
        QFETCH(QByteArray, chosen);
        const QList<QByteArray> names = {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"};
        QList<QByteArray> before;
        // The three variables are saved first, so the test leaves the process environment as it
        // found it.
        for (const QByteArray &name : names)
            before << qgetenv(name.constData());
        const QList<QByteArray> values = {platform, display, waylandDisplay};
        for (int k = 0; k < names.size(); ++k)
            values[k].isEmpty() ? qunsetenv(names[k].constData()) : qputenv(names[k].constData(), values[k]);
        runtime::choosePlatform();
        const QByteArray result = qgetenv("QT_QPA_PLATFORM");
        // Restored before QCOMPARE because a failing QCOMPARE returns from the function and would
        // skip the restoring.
        for (int k = 0; k < names.size(); ++k)
            before[k].isEmpty() ? qunsetenv(names[k].constData()) : qputenv(names[k].constData(), before[k]);
        QCOMPARE(result, chosen);
    }

    void windowsHaveTheClientSizeFixedAndNoBoxes()
    {
        Form<A>().Show();
        A &screen = Form<A>().get();
        QCOMPARE(screen.size(), QSize(200, 100)); // 3000 x 1500 twips
        // Equal minimum and maximum sizes keep the window from being resized.
        QCOMPARE(screen.minimumSize(), screen.maximumSize());
        // 1320, 120, 1095, 375 twips divided by 15 give 88, 8, 73, 25.
        QCOMPARE(screen.Second->geometry(), QRect(88, 8, 73, 25));
        const Qt::WindowFlags flags = screen.windowFlags();
        // With CustomizeWindowHint the title bar shows only what the flags ask for: a title, and
        // none of the three buttons checked below.
        QVERIFY(flags & Qt::CustomizeWindowHint);
        QVERIFY(flags & Qt::WindowTitleHint);
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint)));
        QCOMPARE(screen.objectName(), QStringLiteral("Probe1"));
    }

    // Qt's own title bar on Wayland offers Maximize on every window: there the game's windows
    // ask for none, nor a help button, and a screen or message box maximized all the same keeps
    // its size.
    void noWindowMaximizes()
    {
        runtime::setQtDrawsTheTitleBarsForTesting(true);
        Form<A>().Show();
        QList<QSize> sizes;
        // For one window: checks that it asks for no Maximize or help button, asks for it to be
        // maximized anyway, waits for the state to fall back to none, and records its size before
        // and after.
        const auto maximize = [&](QWidget &window) {
            QVERIFY(!(window.windowFlags() & (Qt::WindowMaximizeButtonHint | Qt::WindowContextHelpButtonHint)));
            const QSize designed = window.size();
            window.windowHandle()->setWindowStates(Qt::WindowMaximized);
            QTRY_COMPARE(window.windowHandle()->windowStates(), Qt::WindowNoState);
            sizes << designed << window.size();
        };
        maximize(Form<A>().get());
        Form<A>()->onFirst = [] { Form<B>().ShowModal(); };
        duringModal("Probe2", [&](runtime::Screen &modal) {
            maximize(modal);
            runtime::recordMessagesInto(nullptr);
            QTimer::singleShot(0, [&] {
                auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                QVERIFY(box);
                maximize(*box);
                box->button(QMessageBox::Ok)->click();
            });
            runtime::MsgBox("Kept to its size.");
            runtime::recordMessagesInto(&messages);
            Form<B>().Unload();
        });
        click(Form<A>()->First);
        // Three windows, A, the modal B and the message box, add two sizes each; every after size
        // must equal its before size.
        QCOMPARE(sizes.size(), 6);
        for (qsizetype k = 0; k < sizes.size(); k += 2)
            QCOMPARE(sizes[k + 1], sizes[k]);
    }

    void aCloseRequestIsIgnoredByAPlainScreen()
    {
        Form<A>().Show();
        // close() returns false when the close event is ignored, and the screen stays visible.
        QVERIFY(!Form<A>()->close());
        QVERIFY(Form<A>().Visible());
    }

    void endClosesEveryScreenAndNothingAfterItRuns()
    {
        Form<A>().Show();
        Form<B>().Show();
        Form<A>()->onFirst = [] {
            runtime::End();
            // Reached only if End returned into the handler; status 4 would then show it.
            std::_Exit(4); // the handler went on
        };
        QVERIFY_ENDS_THE_PROGRAM(click(Form<A>()->First));
    }

    // Under a test the end is intercepted: every screen closes, the test that did not expect it
    // fails, and the handler goes on to its own end, nothing thrown through Qt.
    void anUnexpectedEndFailsTheTestAndTheHandlerReturns()
    {
        Form<A>().Show();
        Form<B>().Show();
        bool handlerReturned = false;
        Form<A>()->onFirst = [&] {
            runtime::End();
            handlerReturned = true;
        };
        // Continue lets the test go on after the failure that the intercepted End records, so the
        // checks below still run.
        QEXPECT_FAIL("", "this test ends the program where it does not expect to", Continue);
        Form<A>()->First->click();
        QVERIFY(handlerReturned);
        // End unloaded both screens even though the handler went on.
        QCOMPARE(runtime::loadedScreenCount(), 0);
    }

    void endLeavesTheProcessWithStatusZero()
    {
        Form<A>().Show();
        // Flushing every stdio buffer before fork keeps the child from writing the parent's
        // pending output a second time.
        std::fflush(nullptr);
        const pid_t child = ::fork();
        if (child == 0) {
            // In the child the interception is switched off, so End really ends the process.
            state::interceptProgramEnd(nullptr);
            runtime::End();
            ::_exit(3); // never reached
        }
        int status = 0;
        // Waits for that child alone and reaps it; status 3 would mean End returned.
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
    }
};

QTEST_MAIN(TestRuntime)
#include "tst_runtime.moc"
