// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Screens are plain windows, so the Default and Cancel buttons, the first focus and the
// fixed, centred, undecorated frame are all done here rather than by Qt's dialogs.
#include "runtime/screen.h"

#include "runtime/announce.h"
#include "runtime/forms.h"
#include "runtime/help.h"
#include "runtime/inputgate.h"
#include "runtime/titlebar.h"
#include "runtime/zoom.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QShortcutEvent>
#include <QStyle>
#include <QTimer>

#include <memory>

namespace runtime {

int twipsToPixels(int twips)
{
    return (twips + 7) / 15;
}

// As Qt shows a caption: "&&" is an ampersand, a lone "&" marks the access key and goes.
QString withoutAccessKey(const QString &caption)
{
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype at = 0; at < caption.size(); ++at) {
        if (caption[at] != QLatin1Char('&'))
            shown += caption[at];
        else if (at + 1 < caption.size() && caption[at + 1] == QLatin1Char('&'))
            shown += caption[++at];
    }
    return shown;
}

namespace {

const char *const TwipsProperty = "twips";
const char *const DesignedFontProperty = "designedFont";

// A control's own font (the title's, say) grows with the zoom as the application's does.
void scaleOwnFont(QWidget &widget, int percent)
{
    if (!widget.testAttribute(Qt::WA_SetFont))
        return;
    QVariant designed = widget.property(DesignedFontProperty);
    if (!designed.isValid()) {
        designed = widget.font();
        widget.setProperty(DesignedFontProperty, designed);
    }
    QFont font = designed.value<QFont>();
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * percent / 100);
    else if (font.pixelSize() > 0)
        font.setPixelSize(font.pixelSize() * percent / 100);
    widget.setFont(font);
}

// A frame's title starts where the controls inside do, with a gap in the line either side.
constexpr int FrameTitleInset = 120;
constexpr int FrameTitleGap = 30;

// One side of an etched line, one pixel wide, along the edges of the rectangle.
void drawOutline(QPainter &painter, const QRect &outline, const QColor &color)
{
    painter.fillRect(QRect(outline.left(), outline.top(), outline.width(), 1), color);
    painter.fillRect(QRect(outline.left(), outline.bottom(), outline.width(), 1), color);
    painter.fillRect(QRect(outline.left(), outline.top(), 1, outline.height()), color);
    painter.fillRect(QRect(outline.right(), outline.top(), 1, outline.height()), color);
}

bool isEnterKey(const QKeyEvent &event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

// Every button, option and check box of a screen. An access key presses it at once (Qt's own
// animates a click that lands 100 ms later), giving it the focus as well. Enter is never its
// own: it goes on to the screen, which presses the button drawn as default. Qt's theme for
// GNOME, Xfce, Cinnamon and MATE counts Enter among the keys that press the focused control,
// so a focused option or check box would take it (Enter on the Inn ticked Yes); Space still
// presses it.
template <class Button>
class ScreenControl : public Button
{
public:
    using Button::Button;

protected:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::Shortcut && !static_cast<QShortcutEvent *>(event)->isAmbiguous()) {
            if (this->isEnabled()) {
                this->setFocus(Qt::ShortcutFocusReason);
                this->click();
            }
            return true;
        }
        if (event->type() == QEvent::Shortcut) {
            const bool handled = Button::event(event); // moves the focus here, presses nothing
            announce(sharedAccessKeyReached());
            return handled;
        }
        return Button::event(event);
    }

    void keyPressEvent(QKeyEvent *event) override
    {
        if (isEnterKey(*event))
            event->ignore();
        else
            Button::keyPressEvent(event);
    }

    void keyReleaseEvent(QKeyEvent *event) override
    {
        if (isEnterKey(*event))
            event->ignore();
        else
            Button::keyReleaseEvent(event);
    }
};

// After Alt+F and Esc the menu bar keeps the keyboard, its first title lit, and Enter would open
// that menu again; the help promises that Enter presses the screen's button. So Enter there
// hands the keyboard back to the screen, which then takes it as always.
class EnterLeavesTheMenuBar : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *bar, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto &key = static_cast<QKeyEvent &>(*event);
        if (!isEnterKey(key) || (key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(bar, &escape);
        QCoreApplication::sendEvent(static_cast<QWidget *>(bar)->window(), &key);
        return true;
    }
};

// Screens present themselves as dialogs, so a screen reader reads their text when they open
// (a plain window is read by its title only), and option groups and frames as groupings.
QAccessibleInterface *screenRoles(const QString &, QObject *object)
{
    if (auto *screen = qobject_cast<Screen *>(object))
        return new QAccessibleWidget(screen, QAccessible::Dialog);
    if (auto *group = qobject_cast<OptionGroup *>(object))
        return new QAccessibleWidget(group, QAccessible::Grouping);
    // A frame is a named group, but not the label of every control in it: Qt's own says it is,
    // so a screen reader said "Rest?" before each option and skipped the labels inside frames
    // when a screen opened.
    if (auto *frame = qobject_cast<QGroupBox *>(object))
        return new QAccessibleWidget(frame, QAccessible::Grouping, frame->title());
    return nullptr;
}

} // namespace

OptionGroup::OptionGroup(QWidget *parent, const QString &name, QWidget *over) : QWidget(parent), over_(over)
{
    setObjectName(QStringLiteral("optionGroup"));
    setAccessibleName(name);
    cover();
}

void OptionGroup::cover()
{
    setGeometry(over_ ? over_->geometry() : parentWidget()->rect());
}

CaptionLabel::CaptionLabel(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void CaptionLabel::setCaption(const QString &caption, const QString &spoken)
{
    setText(caption);
    setAccessibleName(spoken); // when empty, assistive tools read the label's current text as its name
    fitToCaption();
}

void CaptionLabel::setSizing(Sizing sizing)
{
    sizing_ = sizing;
    setWordWrap(sizing != Sizing::AutoSize);
    fitToCaption();
}

void CaptionLabel::setBorder(bool border)
{
    setFrameStyle(border ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame);
    // An even pixel all round, in place of Qt's indent, which would push the text down.
    setIndent(border ? 0 : -1);
    setMargin(border ? 1 : 0);
}

void CaptionLabel::fitToCaption()
{
    if (sizing_ == Sizing::AutoSize)
        resize(sizeHint());
    else if (sizing_ == Sizing::AutoHeight)
        resize(width(), heightForWidth(width()));
}

void CaptionLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

Frame::Frame(const QString &title, QWidget *parent) : QGroupBox(title, parent) {}

// The line's shades come from the window's colour, so the line shows in a dark palette too.
void Frame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QFontMetrics metrics(font());
    // An accent on a capital ("État") may rise above the face's ascent: the title comes down as
    // far, and a pixel more, clear of the frame's edge.
    const int top = metrics.ascent() + metrics.tightBoundingRect(title()).top();
    const int aboveTheFace = top < 1 ? 1 - top : 0;
    const QRect titleArea(zoomedPixels(FrameTitleInset), aboveTheFace, metrics.horizontalAdvance(title()),
                          metrics.height());
    if (!title().isEmpty()) {
        const int gap = zoomedPixels(FrameTitleGap);
        painter.setClipRegion(QRegion(rect()).subtracted(titleArea.adjusted(-gap, 0, gap, 0)));
    }
    const int line = titleArea.top() + metrics.height() / 2;
    const QRect outline(0, line, width() - 1, height() - line - 1);
    const QColor window = palette().color(QPalette::Window);
    drawOutline(painter, outline.translated(1, 1), window.lighter(150));
    drawOutline(painter, outline, window.darker(150));
    painter.setClipping(false);
    style()->drawItemText(&painter, titleArea, Qt::AlignLeft | Qt::AlignTop, palette(), isEnabled(), title(),
                          QPalette::WindowText);
}

Screen::Screen(const char *name, const QString &caption, int clientWidth, int clientHeight)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      client_(new QWidget(this)),
      clientTwipsWidth_(clientWidth),
      clientTwipsHeight_(clientHeight),
      clientWidth_(twipsToPixels(clientWidth)),
      clientHeight_(twipsToPixels(clientHeight))
{
    static const bool rolesInstalled = (QAccessible::installFactory(screenRoles), true);
    Q_UNUSED(rolesInstalled);
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(caption);
    setAccessibleName(caption);
    client_->setObjectName(QStringLiteral("client"));
    client_->setGeometry(0, 0, clientWidth_, clientHeight_);
    guardInput();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && now->window() == this) {
            // Qt 6.11 clears this on any focus change but Tab's, the window's activation too.
            setAttribute(Qt::WA_KeyboardFocusChange);
            showWhatEnterPresses();
        }
    });
}

QWidget *Screen::container(QWidget *in) const
{
    return in ? in : client_;
}

void Screen::place(QWidget *control, const char *name, Twips at)
{
    control->setObjectName(QString::fromLatin1(name));
    const QRect twips(at.left, at.top, at.width, at.height);
    control->setProperty(TwipsProperty, twips);
    control->setGeometry(zoomedPixels(twips));
}

QPushButton *Screen::button(const char *name, const QString &caption, Twips at, QWidget *in)
{
    auto *control = new ScreenControl<QPushButton>(caption, container(in));
    control->setAutoDefault(false);
    control->setAccessibleName(withoutAccessKey(caption));
    place(control, name, at);
    return control;
}

CaptionLabel *Screen::label(const char *name, const QString &caption, Twips at, QWidget *in)
{
    auto *control = new CaptionLabel(container(in));
    place(control, name, at);
    control->setCaption(caption);
    return control;
}

QGroupBox *Screen::frame(const char *name, const QString &caption, Twips at, QWidget *in)
{
    auto *control = new Frame(caption, container(in));
    control->setAccessibleName(caption);
    place(control, name, at);
    return control;
}

QWidget *Screen::optionGroup(const QString &name, QWidget *over)
{
    if (!over)
        return new OptionGroup(client_, name);
    auto *group = new OptionGroup(over->parentWidget(), name, over);
    group->raise();
    return group;
}

QRadioButton *Screen::option(const char *name, const QString &caption, Twips at, QWidget *in)
{
    auto *control = new ScreenControl<QRadioButton>(caption, container(in));
    control->setAccessibleName(withoutAccessKey(caption));
    place(control, name, at);
    return control;
}

QCheckBox *Screen::check(const char *name, const QString &caption, Twips at, QWidget *in)
{
    auto *control = new ScreenControl<QCheckBox>(caption, container(in));
    control->setAccessibleName(withoutAccessKey(caption));
    place(control, name, at);
    return control;
}

QMenu *Screen::menu(const char *name, const QString &caption)
{
    if (!menuBar_) {
        menuBar_ = new QMenuBar(this);
        menuBar_->setObjectName(QStringLiteral("menuBar"));
        menuBar_->setNativeMenuBar(false);
        menuBar_->installEventFilter(new EnterLeavesTheMenuBar(menuBar_));
    }
    QMenu *item = menuBar_->addMenu(caption);
    item->setTitle(caption);
    item->setAccessibleName(withoutAccessKey(caption));
    // A screen reader reads the item chosen in a menu that opens, not the menu: the menu's name
    // follows it, once the item has been read (said at once, it could cut the item off).
    connect(item, &QMenu::aboutToShow, this,
            [item] { QTimer::singleShot(0, item, [item] { announce(menuOpened(item->accessibleName())); }); });
    item->setObjectName(QString::fromLatin1(name));
    item->menuAction()->setObjectName(QString::fromLatin1(name));
    return item;
}

QAction *Screen::menuItem(QMenu *menu, const char *name, const QString &caption)
{
    QAction *item = menu->addAction(caption);
    item->setObjectName(QString::fromLatin1(name));
    return item;
}

void Screen::setTabOrder(std::initializer_list<QWidget *> controls)
{
    tabOrder_ = controls;
    QWidget *previous = nullptr;
    for (QWidget *control : controls) {
        if (!(control->focusPolicy() & Qt::TabFocus))
            continue;
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

void Screen::setDefaultButton(QPushButton *button)
{
    defaultButton_ = button;
    button->setDefault(true);
}

void Screen::setCancelButton(QPushButton *button)
{
    cancelButton_ = button;
}

void Screen::onClick(QAbstractButton *button, std::function<void()> handler)
{
    runAsHandler(button, &QAbstractButton::clicked, std::move(handler));
}

void Screen::onClick(CaptionLabel *label, std::function<void()> handler)
{
    runAsHandler(label, &CaptionLabel::clicked, std::move(handler));
}

// A menu command acts once. A busy desktop can hand the game a second choice of it (a double
// click on the item, its letter typed twice) after the menu has closed; the item is chosen
// again while the first choice is still running (its modal screen open), or while this screen
// is closing or under a modal one. Both are dropped: a second About would leave a nested loop
// that never returns.
void Screen::onClick(QAction *item, std::function<void()> handler)
{
    connect(item, &QAction::triggered, this,
            [this, handler = std::move(handler), running = std::make_shared<bool>(false)] {
                if (*running || !takesInput(this))
                    return;
                struct Running {
                    std::shared_ptr<bool> flag;
                    ~Running() { *flag = false; }
                } whileRunning{running};
                *running = true;
                HandlerScope scope;
                handler();
            });
}

void Screen::onToggle(QCheckBox *box, std::function<void()> handler)
{
    runAsHandler(box, &QCheckBox::toggled, std::move(handler));
}

void Screen::followZoom()
{
    if (laidOutAt_ == zoomPercent())
        return;
    layOutAtZoom();
    if (shownBefore_)
        fitWindow();
}

void Screen::layOutAtZoom()
{
    laidOutAt_ = zoomPercent();
    scaleOwnFont(*this, laidOutAt_);
    for (QWidget *widget : findChildren<QWidget *>())
        scaleOwnFont(*widget, laidOutAt_);
    clientWidth_ = zoomedPixels(clientTwipsWidth_);
    clientHeight_ = zoomedPixels(clientTwipsHeight_);
    client_->resize(clientWidth_, clientHeight_);
    for (QWidget *control : findChildren<QWidget *>())
        if (const QVariant twips = control->property(TwipsProperty); twips.isValid())
            control->setGeometry(zoomedPixels(twips.toRect()));
    for (OptionGroup *group : findChildren<OptionGroup *>())
        group->cover();
    for (CaptionLabel *label : findChildren<CaptionLabel *>())
        label->fitToCaption();
}

void Screen::fitWindow()
{
    if (laidOutAt_ != zoomPercent())
        layOutAtZoom();
    // Where Qt draws the title bar the window is widened, the client area centred in it, till
    // the title shows whole.
    const int width = qtDrawsTheTitleBars() ? qMax(clientWidth_, titleBarWidth(windowTitle())) : clientWidth_;
    int menuHeight = 0;
    if (menuBar_) {
        menuHeight = menuBar_->sizeHint().height();
        menuBar_->setGeometry(0, 0, width, menuHeight);
    }
    client_->move((width - clientWidth_) / 2, menuHeight);
    setFixedSize(width, clientHeight_ + menuHeight);
    if (const QScreen *display = QGuiApplication::primaryScreen())
        move(display->availableGeometry().center() - rect().center());
}

void Screen::focusFirstControl()
{
    setAttribute(Qt::WA_KeyboardFocusChange); // the focus shows from the start, not after a Tab
    for (QWidget *control : std::as_const(tabOrder_)) {
        if ((control->focusPolicy() & Qt::TabFocus) && control->isEnabled()) {
            control->setFocus(Qt::TabFocusReason);
            break;
        }
    }
    showWhatEnterPresses();
}

QPushButton *Screen::enterTarget() const
{
    auto *focused = qobject_cast<QPushButton *>(focusWidget());
    return (focused && focused->isEnabled()) ? focused : defaultButton_;
}

void Screen::showWhatEnterPresses()
{
    const QPushButton *target = enterTarget();
    for (QPushButton *button : findChildren<QPushButton *>())
        button->setDefault(button == target);
}

void Screen::keyPressEvent(QKeyEvent *event)
{
    if (zoomKey(*event))
        return;
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && event->key() == HelpKey) {
        showHelp(*this);
        return;
    }
    if (plain && event->key() == MenuKey && menuBar_ && !menuBar_->actions().isEmpty()) {
        openFirstMenu();
        return;
    }
    if (plain && event->key() == StatsKey) {
        if (const QString report = statsReport(); !report.isEmpty())
            announce(report);
        return;
    }
    if (plain && isEnterKey(*event)) {
        QPushButton *target = enterTarget();
        if (target && target->isEnabled()) {
            target->click();
            return;
        }
    } else if (plain && event->key() == Qt::Key_Escape) {
        if (cancelButton_ && cancelButton_->isEnabled()) {
            cancelButton_->click();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

// As Alt and a menu's letter open it: its first item chosen, where the arrow keys go on.
void Screen::openFirstMenu()
{
    QAction *first = menuBar_->actions().first();
    menuBar_->setActiveAction(first);
    if (QMenu *menu = first->menu(); menu && !menu->actions().isEmpty())
        menu->setActiveAction(menu->actions().first());
}

void Screen::letTheWindowManagerClose()
{
    setWindowFlag(Qt::WindowCloseButtonHint);
}

void Screen::closeEvent(QCloseEvent *event)
{
    event->ignore();
    HandlerScope scope;
    closeRequested();
}

bool Screen::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        windowActivated(this);
    return QWidget::event(event);
}

} // namespace runtime
