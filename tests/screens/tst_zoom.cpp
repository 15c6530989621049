// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Zoom: the keys step through the sizes, every screen and message box follows, the choice
// survives a restart, a bad settings file is ignored, and the saved game never changes.
#include "support.h"

#include "runtime/help.h"
#include "runtime/messagebox.h"
#include "runtime/settingsfile.h"
#include "runtime/zoom.h"
#include "screens/town.h"
#include "state/savefile.h"
#include "state/thispublic.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QSettings>
#include <QTimer>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace ThisPublic;

namespace {

// Each control placed in twips, against where the zoom now puts it.
QStringList misplacedControls(const runtime::Screen &screen)
{
    QStringList misplaced;
    for (const QWidget *control : screen.findChildren<QWidget *>()) {
        const QVariant twips = control->property("twips");
        if (!twips.isValid())
            continue;
        const QRect expected = runtime::zoomedPixels(twips.toRect());
        // A label sized to its caption keeps only its place.
        const bool sizedToCaption = qobject_cast<const QLabel *>(control) && control->geometry() != expected
            && control->geometry().topLeft() == expected.topLeft();
        if (control->geometry() != expected && !sizedToCaption)
            misplaced << control->objectName();
    }
    return misplaced;
}

int rememberedZoom()
{
    return QSettings(runtime::zoomSettingsFile(), QSettings::IniFormat).value("zoom", 0).toInt();
}

void writeSettings(const QByteArray &contents)
{
    QDir().mkpath(QFileInfo(runtime::zoomSettingsFile()).path());
    QFile file(runtime::zoomSettingsFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

QByteArray saveFile()
{
    QFile file(QString::fromLatin1(savefile::FileName));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

using Maker = QString (*)(); // makes what stands at the settings file; says why it could not

QByteArray settingsName()
{
    return QFile::encodeName(runtime::zoomSettingsFile());
}

QString settingsFolderMade()
{
    return QDir().mkpath(QFileInfo(runtime::zoomSettingsFile()).path()) ? QString() : QStringLiteral("mkpath");
}

QString settingsOfMode(mode_t mode)
{
    writeSettings("[General]\nzoom=150\n");
    return ::chmod(settingsName().constData(), mode) == 0 ? QString() : QStringLiteral("chmod");
}

QString linkTo(const QString &target)
{
    if (QString cannot = settingsFolderMade(); !cannot.isEmpty())
        return cannot;
    return QFile::link(target, runtime::zoomSettingsFile()) ? QString() : QStringLiteral("cannot make a link");
}

// Everything under the test's folder: kinds, modes, link targets and file contents.
QStringList diskState(const QString &folder = QDir::currentPath())
{
    QStringList state;
    for (const QFileInfo &entry :
         QDir(folder).entryInfoList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)) {
        struct stat info {};
        ::lstat(QFile::encodeName(entry.filePath()).constData(), &info);
        QString line = entry.filePath() + QStringLiteral(" %1").arg(info.st_mode, 0, 8);
        if (S_ISCHR(info.st_mode))
            line += QStringLiteral(" device %1,%2").arg(major(info.st_rdev)).arg(minor(info.st_rdev));
        if (S_ISLNK(info.st_mode))
            line += QStringLiteral(" -> ") + entry.symLinkTarget();
        else if (S_ISREG(info.st_mode)) {
            QFile file(entry.filePath());
            line += QStringLiteral(" ")
                + QString::fromLatin1((file.open(QIODevice::ReadOnly) ? file.readAll() : "unread").toHex());
        }
        state << line;
        if (S_ISDIR(info.st_mode))
            state << diskState(entry.filePath());
    }
    return state;
}

// The zoom after a start and Ctrl+plus, in a child process so that a hang fails the test,
// plus 1000 when a line of the settings log said why the file was not used.
int zoomAfterAStartAndAStepUp()
{
    static bool logged = false;
    QLoggingCategory::setFilterRules(QStringLiteral("morvath.settings.warning=true"));
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &context, const QString &) {
        logged |= QByteArray(context.category) == "morvath.settings";
    });
    runtime::restoreZoom();
    Form<Town>().Show();
    press(Form<Town>().get(), Qt::Key_Plus, Qt::ControlModifier);
    return runtime::zoomPercent() + (logged ? 1000 : 0);
}

} // namespace

Q_DECLARE_METATYPE(Maker)

class TestZoom : public GameTest
{
    Q_OBJECT

private slots:
    void init()
    {
        GameTest::init();
        NewGame();
        UpdateStats();
    }

    // A config folder named in another encoding than UTF-8 keeps the zoom under its own name,
    // not in a look-alike folder beside it.
    void aConfigFolderNamedInLatin1KeepsTheZoom()
    {
        const QByteArray config = QFile::encodeName(QDir::currentPath())
            + "/conf\xe9"
              "g";
        QCOMPARE(::mkdir(config.constData(), 0700), 0);
        const QByteArray previous = qgetenv("XDG_CONFIG_HOME");
        const bool hadPrevious = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", config);
        runtime::setZoomSettingsFile({}); // where the game keeps it, found again
        const QByteArray path = runtime::zoomSettingsPath();
        hadPrevious ? qputenv("XDG_CONFIG_HOME", previous) : qunsetenv("XDG_CONFIG_HOME");
        QCOMPARE(path, config + "/morvath/morvath.conf");
        const QStringList before = QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        Form<Town>().Show();
        QTest::keyClick(Form<Town>()->windowHandle(), Qt::Key_Plus, Qt::ControlModifier);
        struct stat info {};
        QCOMPARE(::stat(path.constData(), &info), 0);
        QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
        runtime::setZoom(100);
        runtime::setZoomSettingsFile({});
        QCOMPARE(runtime::readSettingsFile(path, 100), std::optional<QByteArray>("[General]\nzoom=125\n"));
    }

    // clang-format off
    void theKeysStepThroughTheSizes_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("to");
        const int ctrl = Qt::ControlModifier;
        QTest::newRow("Ctrl+plus") << 100 << int(Qt::Key_Plus) << ctrl << 125;
        QTest::newRow("Ctrl+Shift+plus") << 125 << int(Qt::Key_Plus) << int(ctrl | Qt::ShiftModifier) << 150;
        QTest::newRow("Ctrl+=") << 150 << int(Qt::Key_Equal) << ctrl << 175;
        QTest::newRow("Ctrl+plus on the keypad") << 175 << int(Qt::Key_Plus) << int(ctrl | Qt::KeypadModifier) << 200;
        QTest::newRow("Ctrl+plus at the largest") << 200 << int(Qt::Key_Plus) << ctrl << 200;
        QTest::newRow("Ctrl+minus") << 200 << int(Qt::Key_Minus) << ctrl << 175;
        QTest::newRow("Ctrl+minus to the designed size") << 125 << int(Qt::Key_Minus) << ctrl << 100;
        QTest::newRow("Ctrl+minus at the smallest") << 100 << int(Qt::Key_Minus) << ctrl << 100;
        QTest::newRow("Ctrl+0") << 175 << int(Qt::Key_0) << ctrl << 100;
        QTest::newRow("plus alone") << 100 << int(Qt::Key_Plus) << 0 << 100;
        QTest::newRow("Alt+plus") << 100 << int(Qt::Key_Plus) << int(Qt::AltModifier) << 100;
    }
    // clang-format on

    void theKeysStepThroughTheSizes()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, to);
        const double designedPoints = QApplication::font().pointSizeF();
        runtime::setZoom(from);
        Form<Town>().Show();
        press(Form<Town>().get(), key, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(runtime::zoomPercent(), to);
        QCOMPARE(QApplication::font().pointSizeF(), designedPoints * to / 100);
        QCOMPARE(misplacedControls(Form<Town>().get()), QStringList());
        QCOMPARE(Form<Town>()->StoreButton->width(), (1095 * to + 750) / 1500);
        QCOMPARE(rememberedZoom(), from == to ? 0 : to); // only a change is written
        QVERIFY(Form<Town>().Visible());
        QVERIFY(messages.isEmpty());
    }

    void everyScreenFollowsAndComesBackPixelForPixel_data() { addEveryScreenAsARow(); }

    void everyScreenFollowsAndComesBackPixelForPixel()
    {
        QFETCH(QString, screen);
        runtime::Screen &shown = showScreen(screen);
        const QSize designedSize = shown.size();
        const QImage designed = shown.grab().toImage();
        for (int percent : {125, 150, 175, 200}) {
            runtime::setZoom(percent);
            QCOMPARE(misplacedControls(shown), QStringList());
            QVERIFY2(shown.width() >= designedSize.width() * percent / 100 - 1, qPrintable(QString::number(percent)));
        }
        runtime::setZoom(100);
        QCOMPARE(shown.size(), designedSize);
        QVERIFY(shown.grab().toImage() == designed);
    }

    // Zoomed with the keys while open, a screen draws as one opened at that zoom, menu bar and
    // sized-to-caption labels included; Ctrl+0 gives back the designed screen. Run on the
    // offscreen platform and, by CTest, on X11.
    void aLiveZoomDrawsAsAStartAtThatZoom_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("steps");
        for (const char *screen : {"Title", "Town", "Inn", "Where"})
            for (int steps : {2, 4})
                QTest::addRow("%s, %d steps up", screen, steps) << screen << steps;
    }

    void aLiveZoomDrawsAsAStartAtThatZoom()
    {
        QFETCH(QString, screen);
        QFETCH(int, steps);
        // What the player sees once the desktop has had its turn, as it does between two keys. The
        // focused control is drawn with its focus only once the window is active, which X makes it
        // a moment after it is shown.
        const auto drawn = [](runtime::Screen &shown) {
            [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(&shown);
            QCoreApplication::processEvents();
            return shown.grab().toImage();
        };
        runtime::setZoom(runtime::zoomSteps().at(steps));
        const QImage started = drawn(showScreen(screen));
        runtime::unloadAll();
        runtime::setZoom(100);
        runtime::Screen &shown = showScreen(screen);
        const QImage designed = drawn(shown);
        for (int step = 0; step < steps; ++step) {
            press(shown, Qt::Key_Plus, Qt::ControlModifier);
            QCoreApplication::processEvents();
        }
        QCOMPARE(drawn(shown).size(), started.size());
        QVERIFY2(drawn(shown) == started, "drawn otherwise than a start at that zoom");
        press(shown, Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(drawn(shown).size(), designed.size());
        QVERIFY2(drawn(shown) == designed, "Ctrl+0 did not give back the designed screen");
    }

    void aScreenOpenedLaterAndAMessageBoxAreZoomedToo()
    {
        const double designedPoints = QApplication::font().pointSizeF();
        runtime::setZoom(150);
        Form<Town>().Show();
        QCOMPARE(misplacedControls(Form<Town>().get()), QStringList());
        QCOMPARE(Form<Town>()->StoreButton->font().pointSizeF(), designedPoints * 1.5);
        runtime::recordMessagesInto(nullptr);
        double boxPoints = 0;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            boxPoints = box->font().pointSizeF();
            box->button(QMessageBox::Ok)->click();
        });
        runtime::MsgBox("You need more experience!");
        runtime::recordMessagesInto(&messages);
        QCOMPARE(boxPoints, designedPoints * 1.5);
    }

    // The help lists the zoom keys, so they work while it is open (any box): the box and the
    // screen beneath follow at once.
    void theKeysWorkWithAMessageBoxOpen()
    {
        Form<Town>().Show();
        const int designedStoreWidth = Form<Town>()->StoreButton->width();
        runtime::recordMessagesInto(nullptr);
        QSize designed, larger, back;
        int zoomedTo = 0;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            designed = box->size();
            QTest::keyClick(box, Qt::Key_Plus, Qt::ControlModifier);
            zoomedTo = runtime::zoomPercent();
            larger = box->size();
            QTest::keyClick(box, Qt::Key_0, Qt::ControlModifier);
            back = box->size();
            QVERIFY(box->isVisible());
            box->button(QMessageBox::Ok)->click();
        });
        runtime::showHelp(Form<Town>().get());
        runtime::recordMessagesInto(&messages);
        QCOMPARE(zoomedTo, 125);
        QVERIFY2(larger.width() >= designed.width() && larger.height() > designed.height(),
                 qPrintable(QString("%1x%2 at 125%, %3x%4 at 100%")
                                .arg(larger.width())
                                .arg(larger.height())
                                .arg(designed.width())
                                .arg(designed.height())));
        QCOMPARE(back, designed);
        QCOMPARE(runtime::zoomPercent(), 100);
        QCOMPARE(rememberedZoom(), 100);
        QCOMPARE(Form<Town>()->StoreButton->width(), designedStoreWidth);
        QCOMPARE(misplacedControls(Form<Town>().get()), QStringList());
    }

    void theZoomIsRememberedAfterARestart()
    {
        Form<Town>().Show();
        press(Form<Town>().get(), Qt::Key_Plus, Qt::ControlModifier);
        press(Form<Town>().get(), Qt::Key_Plus, Qt::ControlModifier);
        Form<Town>().Unload();
        runtime::setZoom(100); // the program ends; the next one starts at the designed size
        runtime::restoreZoom();
        QCOMPARE(runtime::zoomPercent(), 150);
        Form<Town>().Show();
        press(Form<Town>().get(), Qt::Key_0, Qt::ControlModifier);
        runtime::setZoom(125);
        runtime::restoreZoom();
        QCOMPARE(runtime::zoomPercent(), 100);
    }

    void aBadSettingsFileStartsAtTheDesignedSize_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<int>("started");
        QTest::newRow("a step") << QByteArray("[General]\nzoom=175\n") << 175;
        QTest::newRow("too large") << QByteArray("[General]\nzoom=999\n") << 100;
        QTest::newRow("between steps") << QByteArray("[General]\nzoom=130\n") << 100;
        QTest::newRow("negative") << QByteArray("[General]\nzoom=-125\n") << 100;
        QTest::newRow("not a number") << QByteArray("[General]\nzoom=large\n") << 100;
        static const char damaged[] = "\xff\xfe[Gen\0\0zoom\x01=\n\n[["; // with its NULs
        QTest::newRow("damaged") << QByteArray(damaged, sizeof damaged - 1) << 100;
        QTest::newRow("empty") << QByteArray() << 100;
        QTest::newRow("a folder in its place") << QByteArray() << 100;
    }

    void aBadSettingsFileStartsAtTheDesignedSize()
    {
        QFETCH(QByteArray, contents);
        QFETCH(int, started);
        if (QByteArray(QTest::currentDataTag()) == "a folder in its place")
            QVERIFY(QDir().mkpath(runtime::zoomSettingsFile()));
        else
            writeSettings(contents);
        runtime::restoreZoom();
        QCOMPARE(runtime::zoomPercent(), started);
        Form<Town>().Show(); // and the game starts
        QVERIFY(Form<Town>().Visible());
    }

    // Whatever stands where the settings file belongs, other than a regular file the player
    // may read and write, is left exactly as it was: the zoom still changes for this run.
    void whateverStandsInPlaceOfTheSettingsIsLeftAlone_data()
    {
        QTest::addColumn<Maker>("make");
        QTest::addColumn<bool>("asAPlayer"); // as nobody when the test runs as root
        QTest::addColumn<int>("zoomed");     // after the start and Ctrl+plus
        // clang-format off
        // The last column: only as a player, for whom file modes count.
        const QList<std::tuple<const char *, Maker, int, bool>> cases = {
            {"a named pipe", [] { return settingsFolderMade().isEmpty() && ::mkfifo(settingsName().constData(), 0644) == 0 ? QString() : QStringLiteral("mkfifo"); }, 125, false},
            // A node of its own for /dev/null: one replaced by mistake touches nothing of the system's.
            {"a link to a device", [] { return ::mknod("device", S_IFCHR | 0666, makedev(1, 3)) == 0 ? linkTo(QDir::current().filePath("device")) : QStringLiteral("mknod needs root"); }, 125, false},
            {"a link to a file elsewhere", [] { QFile outside("outside"); return outside.open(QIODevice::WriteOnly) && outside.write("[General]\nzoom=150\n") > 0 ? linkTo(QDir::current().filePath("outside")) : QStringLiteral("write"); }, 125, false},
            {"a folder", [] { return QDir().mkpath(runtime::zoomSettingsFile()) ? QString() : QStringLiteral("mkpath"); }, 125, false},
            {"a file the player may not read", [] { return settingsOfMode(0000); }, 125, true},
            {"a file the player may not write", [] { return settingsOfMode(0444); }, 175, true},
        };
        // clang-format on
        for (const auto &[name, make, zoomed, onlyAsAPlayer] : cases) {
            if (!onlyAsAPlayer)
                QTest::addRow("%s", name) << make << false << zoomed;
            QTest::addRow("%s, as a player", name) << make << true << zoomed;
        }
    }

    void whateverStandsInPlaceOfTheSettingsIsLeftAlone()
    {
        QFETCH(Maker, make);
        QFETCH(bool, asAPlayer);
        QFETCH(int, zoomed);
        if (const QString cannot = make(); !cannot.isEmpty())
            QSKIP(qPrintable(cannot));
        const QStringList before = diskState();
        std::optional<AsAPlayer> player;
        if (asAPlayer) {
            QCOMPARE(::chmod(qPrintable(directory->path()), 0755), 0); // the player may look, not write
            player.emplace();
            if (!player->cannotWhy().isEmpty())
                QSKIP(qPrintable(player->cannotWhy()));
        }
        const std::optional<int> answer = withinTimeLimit(zoomAfterAStartAndAStepUp);
        player.reset();
        QVERIFY2(answer, "the game hung on the settings file");
        QCOMPARE(*answer % 1000, zoomed);
        QVERIFY2(*answer >= 1000, "no log line said why the settings file was not used");
        QCOMPARE(diskState(), before);
    }

    void theZoomIsNeverWrittenToTheSavedGame()
    {
        Gold = 321;
        QVERIFY(SaveGame());
        const QByteArray designed = saveFile();
        Form<Town>().Show();
        press(Form<Town>().get(), Qt::Key_Plus, Qt::ControlModifier);
        QVERIFY(SaveGame());
        QCOMPARE(saveFile(), designed);
        QVERIFY(!QFileInfo(runtime::zoomSettingsFile()).absolutePath().startsWith(QDir::currentPath() + "/save"));
        QCOMPARE(QDir::current().entryList({"*.fil"}, QDir::Files),
                 QStringList{QString::fromLatin1(savefile::FileName)});
    }
};

QTEST_MAIN(TestZoom)
#include "tst_zoom.moc"
