// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Every screen holds its text: no caption is cut off or runs into a neighbour, no text or
// control lies on a frame's line or title or over another as the screen draws them, with the
// longest values normal play reaches, in English and in every translation, in a proportional
// face whatever fonts the system has. CTest also runs this at 200% scale, and under private
// font sets (tests/screens/fonts/): Debian 12's, Liberation 2 with no narrow face, DejaVu alone and
// monospace faces alone.
#include "support.h"

#include "runtime/application.h"
#include "runtime/language.h"
#include "runtime/zoom.h"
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
#include <QImage>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QRegion>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QtMath>

#include <functional>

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

// What the player sees is checked in the window's device pixels: at 200% scale a pixel's worth
// of overlap is two of them.
qreal ratio(QWidget *control)
{
    return control->window()->devicePixelRatioF();
}

QRegion inWindowPixels(QWidget *control, const QRect &rect)
{
    const QRect inWindow(control->mapTo(control->window(), rect.topLeft()), rect.size());
    const qreal scale = ratio(control);
    return QRect(qFloor(inWindow.left() * scale), qFloor(inWindow.top() * scale), qCeil(inWindow.width() * scale),
                 qCeil(inWindow.height() * scale));
}

// A control drawn alone on a transparent image, at its window's scale.
QImage drawnAlone(QWidget *control)
{
    const qreal scale = ratio(control);
    QImage image(qCeil(control->width() * scale), qCeil(control->height() * scale),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    control->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

// The pixels of a frame's image that pass the test, as a region of the window's pixels.
QRegion pixelsWhere(QGroupBox *frame, const QImage &image, const std::function<bool(int x, int y)> &passes)
{
    const QPoint offset = inWindowPixels(frame, QRect(0, 0, 1, 1)).boundingRect().topLeft();
    QList<QRect> runs;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int start = x;
            while (x < image.width() && passes(x, y))
                ++x;
            if (x > start)
                runs << QRect(offset.x() + start, offset.y() + y, x - start, 1);
        }
    QRegion region;
    region.setRects(runs.constData(), int(runs.size()));
    return region;
}

// What a frame draws itself, in the window's pixels.
QRegion frameInk(QGroupBox *frame)
{
    const QImage image = drawnAlone(frame);
    return pixelsWhere(frame, image, [&](int x, int y) { return qAlpha(image.pixel(x, y)) != 0; });
}

// The pixels of a frame's title alone: those that change with the colour of its text.
QRegion titleInk(QGroupBox *frame)
{
    const QPalette palette = frame->palette();
    QPalette coloured = palette;
    coloured.setColor(QPalette::WindowText, Qt::red);
    frame->setPalette(coloured);
    const QImage red = drawnAlone(frame);
    coloured.setColor(QPalette::WindowText, Qt::blue);
    frame->setPalette(coloured);
    const QImage blue = drawnAlone(frame);
    frame->setPalette(palette);
    return pixelsWhere(frame, red, [&](int x, int y) { return red.pixel(x, y) != blue.pixel(x, y); });
}

// Where a control shows something, in the window's pixels: a label's text as it wraps (the
// whole label where it has a border), an option's or check box's indicator and text, a
// button's or menu bar's whole face, a frame's line and title. Nothing for what shows nothing.
QRegion drawnArea(QWidget *control)
{
    if (auto *frame = qobject_cast<QGroupBox *>(control))
        return frameInk(frame);
    if (auto *label = qobject_cast<QLabel *>(control)) {
        if (label->frameShape() != QFrame::NoFrame)
            return inWindowPixels(label, label->rect());
        if (label->text().isEmpty())
            return {};
        const int margin = label->margin();
        const QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect text
            = label->style()->itemTextRect(label->fontMetrics(), room, flags, label->isEnabled(), label->text());
        return inWindowPixels(label, text & room);
    }
    const bool isCheck = qobject_cast<QCheckBox *>(control);
    if (isCheck || qobject_cast<QRadioButton *>(control)) {
        // The focus frame is left out: it shows on one control at a time, over its neighbours'
        // margins.
        auto *button = static_cast<QAbstractButton *>(control);
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QStyle *style = button->style();
        const QRect indicator = style->subElementRect(
            isCheck ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator, &option, button);
        const QRect room = style->subElementRect(isCheck ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents,
                                                 &option, button);
        const QRect text
            = style->itemTextRect(button->fontMetrics(), room, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
                                  button->isEnabled(), button->text());
        return inWindowPixels(button, indicator) + inWindowPixels(button, text & button->rect());
    }
    if (qobject_cast<QAbstractButton *>(control) || qobject_cast<QMenuBar *>(control))
        return inWindowPixels(control, control->rect());
    return {};
}

// The controls a player sees on a screen, the frames among them.
QList<QWidget *> shownControls(runtime::Screen &shown)
{
    QList<QWidget *> controls;
    for (QWidget *control : shown.findChildren<QWidget *>())
        if (!control->objectName().isEmpty() && !control->objectName().startsWith("qt_")
            && control->isVisibleTo(&shown))
            controls << control;
    return controls;
}

// How many pixels wide a frame's title is drawn whole: by a label in the same window and font,
// with room all round.
int wholeTitleWidth(QGroupBox *frame)
{
    QLabel probe(frame->title(), frame->window());
    probe.setFont(frame->font());
    probe.setContentsMargins(20, 20, 20, 20);
    probe.adjustSize();
    const QImage image = drawnAlone(&probe);
    int left = image.width(), right = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0) {
                left = qMin(left, x);
                right = qMax(right, x);
            }
    return right - left + 1;
}

// Whether a frame's title shows whole: a title cut by the frame's edge leaves its pixels in
// the frame's first or last column or its top row, or is narrower than drawn whole.
bool titleIsCut(QGroupBox *frame)
{
    const QRegion title = titleInk(frame);
    const QRect edges = inWindowPixels(frame, frame->rect()).boundingRect();
    // A pixel's worth either side for where the letters fall between pixels.
    return title.boundingRect().width() + 2 * ratio(frame) < wholeTitleWidth(frame)
        || title.intersects(QRect(edges.left(), edges.top(), 1, edges.height()))
        || title.intersects(QRect(edges.right(), edges.top(), 1, edges.height()))
        || title.intersects(QRect(edges.left(), edges.top(), edges.width(), 1));
}

// The Inn's Quest Status frame starts 15 twips above the Stats frame's bottom: two frames the
// design lays over each other by a line's width may meet there.
bool laidOverByDesign(QWidget *a, QWidget *b)
{
    if (!qobject_cast<QGroupBox *>(a) || !qobject_cast<QGroupBox *>(b))
        return false;
    const QRect band = inWindowPixels(a, a->rect()).intersected(inWindowPixels(b, b->rect())).boundingRect();
    return !band.isEmpty() && qMin(band.width(), band.height()) <= 3;
}

// Every place on a screen where a control's text or face runs over a frame's line or title,
// out of its frame, or over another control, and every frame title that does not show whole.
// A frame's title strip (as tall as its text, across the frame) is the frame's own.
QStringList crossingsOn(runtime::Screen &shown)
{
    QStringList problems;
    const QList<QWidget *> controls = shownControls(shown);
    for (QWidget *control : controls) {
        auto *frame = qobject_cast<QGroupBox *>(control);
        if (!frame)
            continue;
        if (!frame->title().isEmpty() && titleIsCut(frame))
            problems << frame->objectName() + "'s title '" + frame->title() + "' is cut off";
        const QRegion border = frameInk(frame)
            + inWindowPixels(frame, QRect(0, 0, frame->width(), QFontMetrics(frame->font()).height()));
        const QRegion inside = inWindowPixels(frame, frame->rect());
        for (QWidget *inner : controls) {
            if (inner == frame || !frame->isAncestorOf(inner))
                continue;
            const QRegion drawn = drawnArea(inner);
            if (drawn.intersects(border))
                problems << inner->objectName() + " ('" + controlText(inner) + "') crosses the border of "
                        + frame->objectName();
            else if (!drawn.subtracted(inside).isEmpty())
                problems << inner->objectName() + " ('" + controlText(inner) + "') runs out of " + frame->objectName();
        }
    }
    for (QWidget *a : controls)
        for (QWidget *b : controls)
            if (a->objectName() < b->objectName() && !a->isAncestorOf(b) && !b->isAncestorOf(a)
                && drawnArea(a).intersects(drawnArea(b)) && !laidOverByDesign(a, b))
                problems << a->objectName() + " ('" + controlText(a) + "') overlaps " + b->objectName() + " ('"
                        + controlText(b) + "')";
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

// The problems a check finds on a screen in every state it can show with the longest lines of
// normal play: the Store with both boxes ticked, a fight with every line against every monster.
QStringList inEveryState(runtime::Screen &shown, const std::function<QStringList(runtime::Screen &)> &check)
{
    QStringList problems;
    if (auto *combat = dynamic_cast<CombatForm *>(&shown)) {
        for (const MonsterStats &monster : Bestiary)
            for (const char *player : {"You miss.", "You hit.", "You fail to run."})
                for (const char *answer : {"You are missed.", "You are hit."}) {
                    combat->MonLabel->setCaption(
                        CombatForm::tr("Creatrue: %1").arg(monsterName(StatValue(monster.name), MonsterNamed::Alone)));
                    combat->CharHit->setCaption(CombatForm::tr(player));
                    combat->MonHit->setCaption(CombatForm::tr(answer));
                    problems << check(shown);
                }
    } else {
        if (auto *store = dynamic_cast<Store *>(&shown)) {
            store->WeaponCheck->setChecked(true);
            store->ArmorCheck->setChecked(true);
        }
        problems << check(shown);
    }
    problems.removeDuplicates();
    return problems;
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

// A style that lays a group box out as some desktops' styles do: the frame from the top edge,
// the title inside it, over the first line.
class TitleInsideStyle : public QProxyStyle
{
public:
    TitleInsideStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl part,
                         const QWidget *widget) const override
    {
        if (control == CC_GroupBox && part == SC_GroupBoxFrame)
            return option->rect;
        if (control == CC_GroupBox && part == SC_GroupBoxLabel)
            return QProxyStyle::subControlRect(control, option, part, widget).translated(6, 6);
        return QProxyStyle::subControlRect(control, option, part, widget);
    }
};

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
        const QStringList problems = inEveryState(showScreen(screen), problemsOn);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));
    }

    void nothingCrossesAFrameOrANeighbour_data() { everyScreenIn(QStringList{"en"} + runtime::translatedLanguages()); }

    // As a player sees it: no text or control on a frame's line or title, none over another,
    // no frame title cut off.
    void nothingCrossesAFrameOrANeighbour()
    {
        QFETCH(QString, screen);
        QFETCH(QString, language);
        QCOMPARE(runtime::useLanguage(language), language);
        const QStringList problems = inEveryState(showScreen(screen), crossingsOn);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));
    }

    void theCrossingsAreSeen_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("twips");
        QTest::addColumn<QString>("problem");
        // A price that wraps onto the option below it, as "10 monedas/noche" once did at 200%.
        QTest::newRow("a wrapped price over Yes")
            << "Inn"
            << "CostLabel"
            << "10 monedas de oro/noche" << QRect(120, 240, 1095, 495) << "overlaps YesOption";
        QTest::newRow("a line on the frame's top")
            << "Town"
            << "LevelLabel"
            << "Level: 1" << QRect(120, 60, 1215, 255) << "LevelLabel ('Level: 1') crosses the border of StatsFrame";
        QTest::newRow("a line on the frame's bottom")
            << "Town"
            << "GoldLabel"
            << "Gold: 100" << QRect(120, 975, 1215, 255) << "GoldLabel ('Gold: 100') crosses the border of StatsFrame";
        QTest::newRow("a title wider than its frame")
            << "Store"
            << "Cost"
            << "The price of what is ticked" << QRect(1560, 960, 1575, 615) << "Cost's title";
    }

    // The checks above see what they look for: each fault made on purpose is reported.
    void theCrossingsAreSeen()
    {
        QFETCH(QString, screen);
        QFETCH(QString, control);
        QFETCH(QString, caption);
        QFETCH(QRect, twips);
        QFETCH(QString, problem);
        runtime::Screen &shown = showScreen(screen);
        auto *changed = shown.findChild<QWidget *>(control);
        QVERIFY(changed);
        if (auto *label = qobject_cast<runtime::CaptionLabel *>(changed))
            label->setCaption(caption);
        else
            qobject_cast<QGroupBox *>(changed)->setTitle(caption);
        changed->setGeometry(runtime::zoomedPixels(twips));
        const QString problems = crossingsOn(shown).join("; ");
        QVERIFY2(problems.contains(problem), qPrintable(problems));
    }

    // However the desktop's style lays out a group box, a frame is drawn as the game draws it.
    void framesAreDrawnAlikeInEveryStyle()
    {
        runtime::Screen &shown = showScreen("Store");
        TitleInsideStyle titleInside;
        for (QGroupBox *frame : shown.findChildren<QGroupBox *>()) {
            const QImage own = drawnAlone(frame);
            frame->setStyle(&titleInside);
            const QImage inOtherStyle = drawnAlone(frame);
            frame->setStyle(nullptr);
            QVERIFY2(inOtherStyle == own, qPrintable(frame->objectName()));
        }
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
