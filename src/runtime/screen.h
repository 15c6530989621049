// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The base of every screen: a fixed-size window laid out in twips, with the game's
// Enter/Esc, tab order and first focus, and its controls built one line each.
#pragma once

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include "runtime/forms.h"

#include <functional>
#include <initializer_list>

class QEventLoop;
class QMenu;
class QMenuBar;
class QAction;

namespace runtime {

// Left, top, width and height in twips (1/1440 inch); 15 twips make one logical pixel.
struct Twips {
    int left, top, width, height;
};
int twipsToPixels(int twips);
// A caption as it reads aloud: the "&" that marks its access key taken out.
QString withoutAccessKey(const QString &caption);

// The key that says the screen's stats aloud.
constexpr Qt::Key StatsKey = Qt::Key_F2;
// The key that opens the menu bar, on a screen that has one.
constexpr Qt::Key MenuKey = Qt::Key_F10;

// Option buttons that read as one named group to a screen reader, with no frame drawn: it
// covers the area the options are placed in, so they keep their places.
class OptionGroup : public QWidget
{
    Q_OBJECT
public:
    // Covering the whole of its parent, or the area of the frame it lies over.
    OptionGroup(QWidget *parent, const QString &name, QWidget *over = nullptr);
    void cover();

private:
    QWidget *over_;
};

// A label: plain text that wraps within its width, clickable, optionally AutoSize.
class CaptionLabel : public QLabel
{
    Q_OBJECT
public:
    enum class Sizing { Fixed, AutoSize, AutoHeight };
    explicit CaptionLabel(QWidget *parent);
    // Shows the caption; a screen reader says the spoken form where one is given (words for a
    // printed abbreviation, "Damage: 1 to 4" for "Damage: 1-4"), else the caption.
    void setCaption(const QString &caption, const QString &spoken = {});
    void setSizing(Sizing sizing);
    void setBorder(bool border);
    // AutoSize and AutoHeight take the size the caption needs now (after a change of font).
    void fitToCaption();

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    Sizing sizing_ = Sizing::Fixed;
};

// A frame as the game's screens draw one, in every style: an etched line around its controls
// and the title on the line's top side, inset as far as the controls inside, the line at half
// the title's height. The controls are placed 240 twips down, clear of the title. Qt's styles
// draw a group box's title above its frame (Fusion) or inside it (Breeze), which puts the
// frame's line or title across the first control.
class Frame : public QGroupBox
{
    Q_OBJECT
public:
    Frame(const QString &title, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};

class Screen : public QWidget
{
    Q_OBJECT
public:
    Screen(const char *name, const QString &caption, int clientWidth, int clientHeight);

    virtual void Form_Initialize() {}
    virtual void Form_Load() {}
    virtual void Form_Activate() {}

    // What the stats key (F2) says on this screen: its values and what they mean.
    virtual QString statsReport() const { return {}; }
    // What is said when the screen opens, after its name and focused control: its values, and
    // what else a sighted player sees that a screen reader would not read then.
    virtual QString arrivalReport() const { return statsReport(); }

    QPushButton *defaultButton() const { return defaultButton_; }
    // What Enter presses now: the focused button, else the Default one. It is drawn as default.
    QPushButton *enterTarget() const;
    QPushButton *cancelButton() const { return cancelButton_; }
    QMenuBar *menuBar() const { return menuBar_; }
    bool isUnloaded() const { return unloaded_; }

    // Lays the screen out again at the zoom now, if it has been shown at another.
    void followZoom();

protected:
    // Controls, placed in the client area or inside a frame.
    QPushButton *button(const char *name, const QString &caption, Twips at, QWidget *in = nullptr);
    CaptionLabel *label(const char *name, const QString &caption, Twips at, QWidget *in = nullptr);
    QGroupBox *frame(const char *name, const QString &caption, Twips at, QWidget *in = nullptr);
    QRadioButton *option(const char *name, const QString &caption, Twips at, QWidget *in = nullptr);
    // A group for options, named for a screen reader, covering the screen or lying over a
    // frame (options inside a frame would each be read as labelled by the frame's title).
    QWidget *optionGroup(const QString &name, QWidget *over = nullptr);
    QCheckBox *check(const char *name, const QString &caption, Twips at, QWidget *in = nullptr);
    QMenu *menu(const char *name, const QString &caption);
    QAction *menuItem(QMenu *menu, const char *name, const QString &caption);

    // The controls that take the focus, in their tab order (any other is passed over).
    void setTabOrder(std::initializer_list<QWidget *> controls);
    void setDefaultButton(QPushButton *button);
    void setCancelButton(QPushButton *button);

    // Handlers, each run as one game event.
    void onClick(QAbstractButton *button, std::function<void()> handler);
    void onClick(CaptionLabel *label, std::function<void()> handler);
    void onClick(QAction *item, std::function<void()> handler);
    // A check box's Click follows every change of its tick, by mouse, key or assistive tool.
    void onToggle(QCheckBox *box, std::function<void()> handler);

    // A close request from the window manager; ignored unless a screen says otherwise.
    virtual void closeRequested() {}
    // For a screen whose closeRequested acts: every window manager is told it may be closed
    // (some grey out Close and ignore Alt+F4 on a window that does not say so).
    void letTheWindowManagerClose();

    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;

private:
    friend void showModeless(Screen &);
    friend void showModal(Screen &);
    friend void unload(Screen *);
    friend class FormSlot;

    template <class Sender, class Signal>
    void runAsHandler(Sender *sender, Signal signal, std::function<void()> handler)
    {
        connect(sender, signal, this, [handler = std::move(handler)] {
            HandlerScope scope;
            handler();
        });
    }
    QWidget *container(QWidget *in) const;
    void place(QWidget *control, const char *name, Twips at);
    void fitWindow();
    void focusFirstControl();
    void openFirstMenu();
    void showWhatEnterPresses();

    void layOutAtZoom();

    QWidget *client_;
    QMenuBar *menuBar_ = nullptr;
    int clientTwipsWidth_, clientTwipsHeight_;
    int clientWidth_, clientHeight_;
    int laidOutAt_ = 100; // the zoom, in percent, the controls are placed for
    QPushButton *defaultButton_ = nullptr;
    QPushButton *cancelButton_ = nullptr;
    QList<QWidget *> tabOrder_;
    FormSlot *slot_ = nullptr;
    QEventLoop *modalLoop_ = nullptr;
    bool shownBefore_ = false;
    bool unloaded_ = false;
};

} // namespace runtime
