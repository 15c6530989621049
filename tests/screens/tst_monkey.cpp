// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Thousands of random actions through the real screens, with the game's rules checked after
// every one. Set MORVATH_MONKEY_SEED to replay a failing run; MORVATH_MONKEY_ACTIONS to play
// more or fewer actions.
#include "support.h"

#include "screens/endform.h"
#include "screens/gameover.h"
#include "screens/inn.h"
#include "screens/store.h"
#include "screens/title.h"
#include "screens/town.h"
#include "state/savefile.h"
#include "state/thispublic.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <random>

using namespace ThisPublic;

namespace {

const QStringList playScreens = {"Title", "Town", "Where", "Crypt", "Mountain", "Swamp", "Store", "Temple", "Inn"};

// Every text of the game as its translators see it: the source texts of a translation file,
// which lists each of them once (the translations test keeps it current with the code).
QStringList gameTexts()
{
    QFile file(QStringLiteral(MORVATH_TRANSLATION_FILE));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the game's texts from %s", MORVATH_TRANSLATION_FILE);
    QXmlStreamReader xml(&file);
    QStringList texts;
    QString text;
    bool inSource = false;
    while (!xml.atEnd() && !xml.hasError()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"source") {
            inSource = true;
            text.clear();
        } else if (inSource && xml.isStartElement() && xml.name() == u"byte") { // <byte value="xd"/>
            text += QChar(xml.attributes().value(QLatin1String("value")).mid(1).toUInt(nullptr, 16));
        } else if (inSource && xml.isCharacters()) {
            text += xml.text();
        } else if (xml.isEndElement() && xml.name() == u"source") {
            inSource = false;
            texts << text;
        }
    }
    if (xml.hasError())
        qFatal("%s: %s", MORVATH_TRANSLATION_FILE, qPrintable(xml.errorString()));
    return texts;
}

// Any text a message box of the game can show: one of its texts, each %-argument standing for
// a number or a monster's name (never a "%1" left unfilled).
const QRegularExpression &gameMessage()
{
    static const QRegularExpression message = [] {
        static const QRegularExpression argument(QStringLiteral("%(\\d|n)"));
        QStringList alternatives;
        static const QRegularExpression letter(QStringLiteral("\\p{L}"));
        for (const QString &text : gameTexts()) {
            if (!QString(text).remove(argument).contains(letter))
                continue; // a pattern that joins other texts ("%1: %2."), no message of its own
            QStringList pieces;
            for (const QString &piece : text.split(argument))
                pieces << QRegularExpression::escape(piece);
            alternatives << pieces.join(QStringLiteral("[^%]+"));
        }
        return QRegularExpression("^(" + alternatives.join('|') + ")$");
    }();
    return message;
}

// Controls whose press ends the program; the ending has tests of its own, and the monkey
// plays on.
bool endsTheProgram(QObject *control)
{
    const auto *widget = qobject_cast<QWidget *>(control);
    const QString screen = widget ? widget->window()->objectName() : QString();
    return control->objectName() == "mnuFileQuit" || (screen == "GameOver" && control->objectName() == "Quit")
        || (screen == "EndForm" && control->objectName() == "OkButton");
}

// The values a saved field can hold that no game of the player's makes: any of the five
// kinds, zero, negatives, fractions and the largest the reader takes.
StatValue oddValue(std::mt19937 &random)
{
    const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    const double magnitudes[] = {0, 0.5, 1, 3.75, 10, 99.9, 32767, 40000, 2147483647.0, 1e15, 1e38, 1e300};
    const double sign = pick(3) == 0 ? -1 : 1;
    const double value = sign * magnitudes[pick(int(std::size(magnitudes)))];
    switch (pick(5)) {
    case 0:
        return StatValue::integer(std::int16_t(std::clamp(value, -32768.0, 32767.0)));
    case 1:
        return StatValue::longInteger(std::int32_t(std::clamp(value, -2147483648.0, 2147483647.0)));
    case 2:
        return StatValue::single(float(std::clamp(value, -1e38, 1e38)));
    case 3:
        return StatValue::doubleValue(value);
    default:
        return StatValue::boolean(value != 0);
    }
}

// Each field half the time as a new game has it, else an odd value: a save that the reader
// takes and that no game makes.
QByteArray oddSave(std::mt19937 &random)
{
    NewGame();
    savefile::Fields fields = savedValues();
    for (StatValue &field : fields)
        if (std::uniform_int_distribution<int>(0, 1)(random))
            field = oddValue(random);
    return savefile::encode(fields);
}

// A number shown as "nan" or "inf": a sum of the game's gone past what a double holds.
const QRegularExpression notANumber(QStringLiteral("\\b(nan|inf)"), QRegularExpression::CaseInsensitiveOption);

class Monkey
{
public:
    enum class Start { NewGame, OddSave };

    Monkey(const QStringList &messages, quint32 seed, int actions, Start start = Start::NewGame)
        : messages_(messages),
          random_(seed),
          target_(actions),
          start_(start)
    {}

    void play()
    {
        runtime::setModalStartHook([this](runtime::Screen &screen) { playInside(screen); });
        restart();
        while (!finished())
            step();
    }

    static quint32 seed()
    {
        return qEnvironmentVariableIsSet("MORVATH_MONKEY_SEED")
            ? quint32(qEnvironmentVariableIntValue("MORVATH_MONKEY_SEED"))
            : 20261213;
    }

    int actionsDone() const { return done_; }

private:
    bool finished() const { return done_ >= target_ || QTest::currentTestFailed(); }

    // A modal screen runs its own loop: the player goes on acting inside it.
    void playInside(runtime::Screen &screen)
    {
        modals_.append(&screen);
        while (!finished() && runtime::isShown(&screen))
            step();
        modals_.removeLast();
        if (finished() && !stopping_) {
            stopping_ = true;     // what is checked from here on is the run being wound up
            runtime::unloadAll(); // leave every loop so the run can end
        }
    }

    void restart()
    {
        ++games_;
        runtime::unloadAll();
        Form<TitleScreen>().Show();
        if (start_ == Start::OddSave) {
            save_ = oddSave(random_);
            QFile file(savefile::FileName);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(save_) == save_.size());
            file.close();
            click(Form<TitleScreen>()->LoadButton);
            if (!Form<Town>().Visible())
                return QTest::qFail(qPrintable(failure("the odd save did not load")), __FILE__, __LINE__);
        } else {
            click(Form<TitleScreen>()->NewButton);
        }
        caveIn_ = false;
    }

    void step()
    {
        runtime::Screen *screen = runtime::activeScreen();
        if (!screen) {
            QTest::qFail(qPrintable(failure("no screen is active")), __FILE__, __LINE__);
            return;
        }
        ++done_;
        if (screen->objectName() == "EndForm") { // only the ending's Ok is left: start again
            lastAction_ = "a new game after the ending";
            restart();
        } else if (start_ == Start::OddSave && modals_.isEmpty() && done_ % 400 == 0) {
            lastAction_ = "a game from another edited save";
            restart();
        } else {
            runtime::Screen &target = *screenToActOn(*screen);
            const StoreVisit visit = storeVisit(target);
            const std::optional<StatValue> goldAtTheInn
                = target.objectName() == "Inn" ? std::optional<StatValue>(Gold) : std::nullopt;
            const int games = games_;
            act(target);
            if (visit.open)
                checkTheStore(visit);
            if (goldAtTheInn && games == games_) // not when Go Home led to a new game
                checkTheInn(*goldAtTheInn);
        }
        if (modals_.isEmpty() && done_ % 50 == 0)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // An action that closed a modal screen is still unwinding (the death routine has yet to
        // close the wild place): the rules hold again once the action that opened it returns.
        if (!stopping_ && (modals_.isEmpty() || runtime::isShown(modals_.last())))
            check();
    }

    // Now and then the player clicks another screen that takes input (after a cave-in).
    runtime::Screen *screenToActOn(runtime::Screen &active)
    {
        if (QApplication::activeModalWidget() || chance(9))
            return &active;
        QList<runtime::Screen *> others;
        for (QWidget *window : QApplication::topLevelWidgets())
            if (auto *screen = qobject_cast<runtime::Screen *>(window);
                screen && screen != &active && runtime::isShown(screen))
                others << screen;
        if (others.isEmpty())
            return &active;
        runtime::Screen *other = others[pick(others.size())];
        runtime::windowActivated(other);
        return other;
    }

    void act(runtime::Screen &screen)
    {
        QList<QObject *> choices;
        for (QWidget *control : screen.findChildren<QWidget *>()) {
            const bool pressable
                = qobject_cast<QAbstractButton *>(control) || qobject_cast<runtime::CaptionLabel *>(control);
            if (pressable && control->isVisible() && control->isEnabled() && !endsTheProgram(control))
                choices << control;
        }
        if (QMenuBar *bar = screen.menuBar())
            for (QAction *menu : bar->actions())
                for (QAction *item : menu->menu()->actions())
                    if (!endsTheProgram(item))
                        choices << item;
        const bool escEnds = screen.cancelButton() && endsTheProgram(screen.cancelButton());
        const bool enterEnds = screen.defaultButton() && endsTheProgram(screen.defaultButton());
        const int keys = 3;
        const int choice = pick(int(choices.size()) + keys);
        if (choice == choices.size() + 2) {
            if (!takesABurst(screen))
                return act(screen);
            burstOfKeys(screen);
        } else if (choice == choices.size()) {
            if (enterEnds)
                return act(screen);
            lastAction_ = screen.objectName() + ": Enter";
            press(screen, Qt::Key_Return);
        } else if (choice == choices.size() + 1) {
            if (escEnds)
                return act(screen);
            lastAction_ = screen.objectName() + ": Esc";
            press(screen, Qt::Key_Escape);
        } else if (auto *item = qobject_cast<QAction *>(choices[choice])) {
            lastAction_ = screen.objectName() + ": menu " + item->objectName();
            item->trigger();
        } else if (auto *button = qobject_cast<QAbstractButton *>(choices[choice])) {
            lastAction_ = screen.objectName() + ": " + button->objectName();
            click(button);
        } else {
            auto *label = static_cast<QWidget *>(choices[choice]);
            lastAction_ = screen.objectName() + ": label " + label->objectName();
            QTest::mouseClick(label, Qt::LeftButton);
        }
    }

    // Two to four keys in a burst.
    void burstOfKeys(runtime::Screen &screen)
    {
        static const Qt::Key pool[]
            = {Qt::Key_Return, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Tab, Qt::Key_Space, Qt::Key_Down};
        QStringList names;
        QList<Qt::Key> keys;
        for (int n = 2 + pick(3); n > 0; --n) {
            keys << pool[pick(int(std::size(pool)))];
            names << QKeySequence(keys.last()).toString();
        }
        lastAction_ = screen.objectName() + ": a burst of " + names.join(' ');
        burst(screen, keys);
    }

    // Keys in a burst may reach any button, so none of the screen's may end the program.
    static bool takesABurst(runtime::Screen &screen)
    {
        const QList<QAbstractButton *> controls = screen.findChildren<QAbstractButton *>();
        return std::none_of(controls.begin(), controls.end(),
                            [](QAbstractButton *control) { return endsTheProgram(control); });
    }

    // The Inn charges one night's 10 gold at most, however many presses reached it.
    void checkTheInn(const StatValue &before)
    {
        if (!Gold.sameAs(before) && !Gold.sameAs(before - 10))
            QTest::qFail(qPrintable(failure("the Inn took the gold from " + before.toText() + " to " + Gold.toText())),
                         __FILE__, __LINE__);
    }

    // What the Store showed before an action on it, and the cost it showed when Ok went down
    // (a burst of keys may tick a box first).
    struct StoreVisit {
        bool open = false;
        StatValue gold, weapon, armor;
        std::shared_ptr<QString> cost;
    };

    StoreVisit storeVisit(runtime::Screen &target)
    {
        if (target.objectName() != "Store")
            return {};
        Store &store = Form<Store>().get();
        auto cost = std::make_shared<QString>(store.CostLabel->text());
        QObject::connect(store.OkButton, &QAbstractButton::pressed, store.CostLabel,
                         [cost, label = store.CostLabel] { *cost = label->text(); });
        return {true, Gold, WeaponDamage, ArmorClass, cost};
    }

    // The Store takes the price its label showed for any upgrade, and never gives gold.
    void checkTheStore(const StoreVisit &before)
    {
        const bool upgraded = !WeaponDamage.sameAs(before.weapon) || !ArmorClass.sameAs(before.armor);
        const std::optional<StatValue> price = StatValue::fromText(*before.cost);
        QString wrong;
        if (Gold > before.gold)
            wrong = "the Store raised the gold from " + before.gold.toText() + " to " + Gold.toText();
        else if (upgraded && !(price && *price >= 0 && Gold.sameAs(before.gold - *price)))
            wrong = "the Store upgraded for " + *before.cost + " and took the gold from " + before.gold.toText()
                + " to " + Gold.toText();
        if (!wrong.isEmpty())
            QTest::qFail(qPrintable(failure(wrong)), __FILE__, __LINE__);
    }

    void check()
    {
        for (; messagesSeen_ < messages_.size(); ++messagesSeen_) {
            const QString &message = messages_[messagesSeen_];
            if (!gameMessage().match(message).hasMatch())
                return QTest::qFail(qPrintable(failure("a message that is not the game's: " + message)), __FILE__,
                                    __LINE__);
            caveIn_ |= message == "You die in a cavein.";
        }
        int shown = 0;
        QStringList names;
        for (QWidget *window : QApplication::topLevelWidgets())
            if (auto *screen = qobject_cast<runtime::Screen *>(window); screen && runtime::isShown(screen)) {
                shown += playScreens.contains(screen->objectName()) ? 1 : 0;
                names << screen->objectName();
            }
        if (shown == 1 && !Form<GameOver>().Visible()) // the cave-in's second screen is gone
            caveIn_ = false;
        // A cave-in leaves the Mountain open beside the game-over screen, whose Restart and Restore
        // show the Town beside whatever else is open: only then is more than one screen shown.
        if (shown < 1 || (shown > 1 && !caveIn_))
            return QTest::qFail(
                qPrintable(failure(QStringLiteral("%1 play screens are shown (%2)").arg(shown).arg(names.join(", ")))),
                __FILE__, __LINE__);
        if (runtime::loadedScreenCount() > 14 || QApplication::allWidgets().size() > 1500)
            return QTest::qFail(qPrintable(failure(QStringLiteral("%1 screens and %2 widgets alive")
                                                       .arg(runtime::loadedScreenCount())
                                                       .arg(QApplication::allWidgets().size()))),
                                __FILE__, __LINE__);
        for (QWidget *window : QApplication::topLevelWidgets())
            if (runtime::isShown(qobject_cast<runtime::Screen *>(window)))
                for (const QLabel *label : window->findChildren<QLabel *>())
                    if (notANumber.match(label->text()).hasMatch())
                        return QTest::qFail(qPrintable(failure(label->objectName() + " shows " + label->text())),
                                            __FILE__, __LINE__);
        if (runtime::activeScreen() == Form<Town>().loaded()) {
            const QStringList lines = statLines(Form<Town>().get());
            const QStringList expected
                = {"Level: " + Level.toText(), "Health: " + MaxHealth.toText() + "/" + Health.toText(),
                   "Gold: " + Gold.toText()};
            if (lines != expected)
                return QTest::qFail(
                    qPrintable(failure("the Town shows " + lines.join(", ") + " for " + expected.join(", "))), __FILE__,
                    __LINE__);
        }
    }

    QString failure(const QString &what) const
    {
        QString where = QStringLiteral("%1, at action %2 (%3); replay with MORVATH_MONKEY_SEED=%4")
                            .arg(what)
                            .arg(done_)
                            .arg(lastAction_)
                            .arg(seed());
        if (start_ == Start::OddSave)
            where += "; the game was loaded from the save " + QString::fromLatin1(save_.toHex());
        return where;
    }

    int pick(int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(random_)); }
    bool chance(int tenths) { return pick(10) < tenths; }

    const QStringList &messages_;
    std::mt19937 random_;
    int target_;
    int done_ = 0;
    int games_ = 0;
    qsizetype messagesSeen_ = 0;
    bool caveIn_ = false;
    QString lastAction_ = "the start";
    QList<runtime::Screen *> modals_;
    bool stopping_ = false;
    Start start_;
    QByteArray save_;
};

} // namespace

Q_DECLARE_METATYPE(Monkey::Start)

class TestMonkey : public GameTest
{
    Q_OBJECT

private slots:
    void randomPlayKeepsTheRules_data()
    {
        QTest::addColumn<Monkey::Start>("start");
        QTest::newRow("from new games") << Monkey::Start::NewGame;
        // Saves a player edited: every field of any kind, fractions, negatives, zero and huge
        // values. The monkey loads another one every few hundred actions.
        QTest::newRow("from edited saves") << Monkey::Start::OddSave;
    }

    void randomPlayKeepsTheRules()
    {
        QFETCH(Monkey::Start, start);
        const int actions = qEnvironmentVariableIsSet("MORVATH_MONKEY_ACTIONS")
            ? qEnvironmentVariableIntValue("MORVATH_MONKEY_ACTIONS")
            : 20000;
        Monkey monkey(messages, Monkey::seed(), actions, start);
        monkey.play();
        qInfo() << "seed" << Monkey::seed() << "played" << monkey.actionsDone() << "actions;" << messages.size()
                << "messages";
        QVERIFY(monkey.actionsDone() >= actions);
    }
};

QTEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
