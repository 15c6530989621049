// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// What every test of the game state needs: values of each kind, a readable comparison of
// kind and value, and a test base that starts each test in a fresh, empty current folder
// with the draws and the game module as at program start.
#pragma once

#include "state/savefile.h"
#include "state/statvalue.h"
#include "state/testing.h"

#include <QObject>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <functional>
#include <memory>
#include <optional>

Q_DECLARE_METATYPE(StatValue)

// Values of each kind, short enough for tables of cases.
inline StatValue I(int v)
{
    return StatValue::integer(std::int16_t(v));
}
inline StatValue L(int v)
{
    return StatValue::longInteger(v);
}
inline StatValue S(float v)
{
    return StatValue::single(v);
}
inline StatValue D(double v)
{
    return StatValue::doubleValue(v);
}

// Kind and value together, for QCOMPARE-style checks with a readable failure.
#define QCOMPARE_STAT(actual, expected) \
    do { \
        const StatValue actual_ = (actual); \
        const StatValue expected_ = (expected); \
        if (!actual_.sameAs(expected_)) \
            QFAIL(qPrintable(QStringLiteral("%1 is %2, expected %3") \
                                 .arg(QStringLiteral(#actual), describe(actual_), describe(expected_)))); \
    } while (false)

class StateTest : public QObject
{
    Q_OBJECT

protected slots:
    // Test classes that add to these call them first.
    void init();
    void cleanup();

protected:
    std::unique_ptr<QTemporaryDir> directory;

private:
    // A test that ends the program fails by name, and the handler that ended it returns: the
    // end is the last thing each such handler does.
    static void failOnProgramEnd();

    QString previousDirectory_;
};

// The game's saved fields in the order of the save file's records, first to last: written
// out here, not taken from the game, so that a test sees a record out of its place.
const std::array<StatValue *, savefile::RecordCount> &savedFields();
// What they hold now, as the save file's encoder takes them.
savefile::Fields savedValues();

// Runs step in a child process and gives back what it returned, or nothing when it had not
// returned within the time limit (the child is then killed): a step that hangs fails its
// test instead of stalling the run. The child shares the files, not the memory.
std::optional<int> withinTimeLimit(const std::function<int()> &step, int seconds = 10);

// For the rest of its scope the test acts as the unprivileged user "nobody" when it runs as
// root, for whom file modes do not count; as any other user it changes nothing. A test skips
// its row when cannotWhy() says why it could not.
class AsAPlayer
{
public:
    AsAPlayer();
    ~AsAPlayer();
    AsAPlayer(const AsAPlayer &) = delete;
    AsAPlayer &operator=(const AsAPlayer &) = delete;
    const QString &cannotWhy() const { return cannotWhy_; }

private:
    bool switched_ = false;
    QString cannotWhy_;
};
