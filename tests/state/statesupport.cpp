// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The shared set-up of the game-state tests.
#include "statesupport.h"

#include "state/rnd.h"
#include "state/savefile.h"
#include "state/testing.h"
#include "state/thispublic.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <csignal>
#include <ftw.h>
#include <poll.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

const std::array<StatValue *, savefile::RecordCount> &savedFields()
{
    using namespace ThisPublic;
    static const std::array<StatValue *, savefile::RecordCount> fields
        = {&ArmorClass,   &Thac0, &MaxHealth,  &Experience, &Health,  &Gold,
           &WeaponDamage, &Level, &DragonDead, &LichDead,   &ToadDead};
    return fields;
}

savefile::Fields savedValues()
{
    savefile::Fields values;
    for (std::size_t record = 0; record < values.size(); ++record)
        values[record] = *savedFields()[record];
    return values;
}

void StateTest::init()
{
    // A warning nobody expected (QTest::ignoreMessage says which are) fails the test. The
    // offscreen platform's notes that it has no window manager to raise or grab with are
    // not the game's.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("^(?!This plugin does not support )")));
    directory = std::make_unique<QTemporaryDir>();
    QVERIFY(directory->isValid());
    previousDirectory_ = QDir::currentPath();
    QDir::setCurrent(directory->path());
    state::resetDraws();
    ThisPublic::ClearAll();
    savefile::useCurrentFolder();
    failOnProgramEnd();
}

void StateTest::failOnProgramEnd()
{
    state::interceptProgramEnd([] {
        const QString function = QString::fromLatin1(QTest::currentTestFunction());
        QTest::qFail(qPrintable(function + "() ended the program, which it does not expect"), __FILE__, __LINE__);
    });
}

std::optional<int> withinTimeLimit(const std::function<int()> &step, int seconds)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return std::nullopt;
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        const int result = step();
        [[maybe_unused]] const auto written = ::write(channel[1], &result, sizeof result);
        std::_Exit(0);
    }
    ::close(channel[1]);
    pollfd ready{channel[0], POLLIN, 0};
    int result = 0;
    const bool answered
        = ::poll(&ready, 1, seconds * 1000) == 1 && ::read(channel[0], &result, sizeof result) == sizeof result;
    if (!answered)
        ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(channel[0]);
    return answered ? std::optional<int>(result) : std::nullopt;
}

namespace {

// Removes what is under the folder, not the folder itself.
int removeBelowTheTop(const char *path, const struct stat *, int type, FTW *at)
{
    if (at->level > 0)
        type == FTW_DP ? ::rmdir(path) : ::unlink(path);
    return 0;
}

// By the names' bytes: Qt's own removal cannot name a file whose name is not UTF-8.
void removeEverythingUnder(const QByteArray &folder)
{
    ::nftw(folder.constData(), removeBelowTheTop, 16, FTW_DEPTH | FTW_PHYS);
}

} // namespace

void StateTest::cleanup()
{
    QDir::setCurrent(previousDirectory_);
    removeEverythingUnder(QFile::encodeName(directory->path()));
    directory.reset();
    state::resetDraws();
    failOnProgramEnd(); // in place of a test's own, and between tests: no end goes unseen
}

AsAPlayer::AsAPlayer()
{
    if (::geteuid() != 0)
        return;
    const passwd *nobody = ::getpwnam("nobody");
    if (!nobody) {
        cannotWhy_ = QStringLiteral("running as root, and there is no user nobody to play as");
        return;
    }
    // Only the effective ids change, so root can take them back.
    if (::setegid(nobody->pw_gid) != 0 || ::seteuid(nobody->pw_uid) != 0) {
        [[maybe_unused]] const int restored = ::setegid(0);
        cannotWhy_ = QStringLiteral("running as root, and cannot act as nobody here");
        return;
    }
    switched_ = true;
}

AsAPlayer::~AsAPlayer()
{
    if (!switched_)
        return;
    [[maybe_unused]] const int user = ::seteuid(0);
    [[maybe_unused]] const int group = ::setegid(0);
}
