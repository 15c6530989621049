// The shared set-up of the game-state tests.
#include "statesupport.h"

#include "state/rnd.h"
#include "state/thispublic.h"

#include <QDir>
#include <QRegularExpression>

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
}

void StateTest::cleanup()
{
    QDir::setCurrent(previousDirectory_);
    directory.reset();
    state::resetDraws();
}
