// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Every screen holds its text: no caption is cut off or runs into a neighbour, with the
// longest values normal play reaches, in English and in every translation, in a proportional
// face whatever fonts the system has. CTest also runs this at 200% scale, and under private
// font sets (tests/fonts/): Debian 12's, Liberation 2 with no narrow face, DejaVu alone and
// monospace faces alone.
#include "support.h"

#include "runtime/application.h"
#include "runtime/language.h"
#include "screens/about.h"
#include "screens/combatform.h"
#include "screens/crypt.h"
#include "screens/endform.h"
#include "screens/gameover.h"
#include "screens/inn.h"
#include "screens/monstername.h"
#include "screens/mountain.h"
#include "screens/store.h"
#include "screens/story.h"
#include "screens/swamp.h"
#include "screens/temple.h"
#include "screens/title.h"
#include "screens/town.h"
#include "screens/where.h"
#include "state/thispublic.h"

#include <QFontInfo>
#include <QMap>
#include <QMenu>
#include <QMenuBar>

#include <QStyle>
#include <QStyleOptionButton>

using namespace ThisPublic;

namespace {

// Why a control does not hold its text, or nothing when it does.
QString clipping(QWidget *control)
{
    if (auto *label = qobject_cast<QLabel *>(control)) {
        const QRect room = label->contentsRect();
        const QFontMetrics metrics(label->font());
        for (const QString &word : label->text().split(QRegularExpression("\\s+"), Qt::SkipEmptyParts))
            if (metrics.horizontalAdvance(word) > room.width())
                return "the word '" + word + "' is wider than the label";
        const int needed = label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
        if (needed > label->height())
            return QStringLiteral("needs %1 px of height, has %2").arg(needed).arg(label->height());
        if (!label->wordWrap() && metrics.horizontalAdvance(label->text()) > room.width())
            return "the line is wider than the label";
        if (!label->parentWidget()->rect().contains(label->geometry()))
            return "grows out of its container";
        return {};
    }
    if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        const int text = QFontMetrics(button->font()).horizontalAdvance(runtime::withoutAccessKey(button->text()));
        const bool indicator = qobject_cast<QCheckBox *>(button) || qobject_cast<QRadioButton *>(button);
        const int decoration = indicator
            ? button->style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, button)
                + button->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, button)
            : 2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, button) / 2;
        if (text + decoration > button->width())
            return QStringLiteral("needs %1 px of width, has %2").arg(text + decoration).arg(button->width());
        if (QFontMetrics(button->font()).height() > button->height())
            return "the text is taller than the control";
        return {};
    }
    return {};
}

QString controlText(QWidget *control)
{
    if (auto *label = qobject_cast<QLabel *>(control))
        return label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        return button->text();
    if (auto *frame = qobject_cast<QGroupBox *>(control))
        return frame->title();
    return {};
}

// Where a control's text is drawn, in its parent's coordinates; empty when it shows none.
QRect textArea(QWidget *control)
{
    const QFontMetrics metrics(control->font());
    if (auto *label = qobject_cast<QLabel *>(control)) {
        if (label->text().isEmpty())
            return {};
        const QRect room = label->contentsRect();
        const int chrome = label->height() - room.height() + 2 * label->margin();
        const int textHeight
            = qMin(room.height(),
                   (label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height()) - chrome);
        const int textWidth = qMin(room.width(), metrics.horizontalAdvance(label->text()));
        const int left = (label->alignment() & Qt::AlignHCenter) ? room.center().x() - textWidth / 2 : room.left();
        return QRect(left, room.top(), textWidth, textHeight).translated(label->pos());
    }
    if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        const int width = metrics.horizontalAdvance(runtime::withoutAccessKey(button->text()));
        const QRect inside(QPoint(), button->size());
        const bool indicator = qobject_cast<QCheckBox *>(button) || qobject_cast<QRadioButton *>(button);
        QRect text(0, inside.center().y() - metrics.height() / 2, width, metrics.height());
        if (indicator)
            text.setWidth(width + 20);
        else
            text.moveLeft(inside.center().x() - width / 2);
        return text.translated(button->pos());
    }
    return {};
}

// Every caption's problems on a screen as it is shown now.
QStringList problemsOn(runtime::Screen &shown)
{
    QStringList problems;
    const QList<QWidget *> controls = shown.findChildren<QWidget *>();
    for (QWidget *control : controls) {
        if (control->objectName().isEmpty() || control->objectName().startsWith("qt_"))
            continue;
        const QString problem = clipping(control);
        if (!problem.isEmpty())
            problems << control->objectName() + " ('" + controlText(control) + "'): " + problem;
    }
    // No two texts side by side run into each other.
    for (QWidget *a : controls)
        for (QWidget *b : controls)
            if (a < b && a->parentWidget() == b->parentWidget() && !a->objectName().isEmpty()
                && !b->objectName().isEmpty() && textArea(a).intersects(textArea(b)))
                problems << a->objectName() + "'s text runs into " + b->objectName() + "'s";
    return problems;
}

// The letter after a lone "&", lower case; none when the caption has no access key.
QChar accessKey(const QString &caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&')
            continue;
        if (caption[i + 1] != '&')
            return caption[i + 1].toLower();
        ++i;
    }
    return {};
}

// A row for every screen in each of the languages: the columns screen and language.
void everyScreenIn(const QStringList &languages)
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("language");
    for (const QString &language : languages)
        for (const QString &screen : allScreenNames())
            QTest::newRow(qPrintable(screen + "/" + language)) << screen << language;
}

} // namespace

class TestLayout : public GameTest
{
    Q_OBJECT

private slots:
    void init()
    {
        GameTest::init();
        // The longest lines of normal play.
        NewGame();
        Level = 99;
        MaxHealth = 999;
        Health = 999;
        Gold = 99999;
        Experience = 99999;
        WeaponDamage = 99;
        ArmorClass = -99;
        DragonDead = StatValue::boolean(true);
    }

    void everyCaptionFits_data() { everyScreenIn(QStringList{"en"} + runtime::translatedLanguages()); }

    void everyCaptionFits()
    {
        QFETCH(QString, screen);
        QFETCH(QString, language);
        QCOMPARE(runtime::useLanguage(language), language);
        runtime::Screen &shown = showScreen(screen);
        QStringList problems;
        if (auto *combat = dynamic_cast<CombatForm *>(&shown)) {
            // Every line a fight can show, against every monster.
            for (const MonsterStats &monster : Bestiary)
                for (const char *player : {"You miss.", "You hit.", "You fail to run."})
                    for (const char *answer : {"You are missed.", "You are hit."}) {
                        combat->MonLabel->setCaption(
                            CombatForm::tr("Creatrue: %1")
                                .arg(monsterName(StatValue(monster.name), MonsterNamed::Alone)));
                        combat->CharHit->setCaption(CombatForm::tr(player));
                        combat->MonHit->setCaption(CombatForm::tr(answer));
                        problems << problemsOn(shown);
                    }
        } else {
            if (auto *store = dynamic_cast<Store *>(&shown)) {
                store->WeaponCheck->setChecked(true);
                store->ArmorCheck->setChecked(true);
            }
            problems << problemsOn(shown);
        }
        problems.removeDuplicates();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));
    }

    void everyTextIsInAProportionalFace_data() { everyScreenIn({"en"}); }

    // No text falls back to a monospace face, and the screens are drawn in the narrow face
    // the game chose, not in a stand-in that fontconfig answered with.
    void everyTextIsInAProportionalFace()
    {
        QFETCH(QString, screen);
        runtime::Screen &shown = showScreen(screen);
        QCOMPARE(QFontInfo(shown.font()).family(), runtime::narrowFamily());
        for (QWidget *control : shown.findChildren<QWidget *>()) {
            const QFontInfo face(control->font());
            if (!controlText(control).isEmpty())
                QVERIFY2(!face.fixedPitch(), qPrintable(control->objectName() + " is in " + face.family()));
        }
    }

    // English keeps its own shared keys (Fight &Lich and &Leave, &Load and &Leave).
    void accessKeysAreUniqueOnEachScreen_data() { everyScreenIn(runtime::translatedLanguages()); }

    // A key that two controls share reaches only one of them; the menu bar's titles and each
    // menu's items are checked among themselves.
    void accessKeysAreUniqueOnEachScreen()
    {
        QFETCH(QString, screen);
        QFETCH(QString, language);
        runtime::useLanguage(language);
        runtime::Screen &shown = showScreen(screen);
        QList<QStringList> groups{{}};
        for (QAbstractButton *button : shown.findChildren<QAbstractButton *>())
            if (!button->objectName().startsWith("qt_"))
                groups[0] << button->text();
        if (QMenuBar *bar = shown.menuBar()) {
            groups << QStringList();
            for (QAction *title : bar->actions()) {
                groups[1] << title->text();
                QStringList items;
                for (QAction *item : title->menu()->actions())
                    items << item->text();
                groups << items;
            }
        }
        for (const QStringList &captions : groups) {
            QMap<QChar, QString> taken;
            for (const QString &caption : captions) {
                const QChar key = accessKey(caption);
                if (key.isNull())
                    continue;
                QVERIFY2(!taken.contains(key),
                         qPrintable(QStringLiteral("'%1' and '%2' share the key %3").arg(taken[key], caption, key)));
                taken[key] = caption;
            }
        }
    }
};

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
