// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// One implicit instance per screen: any use loads it hidden, Unload discards it, and
// reading Visible never loads it. Also modeless and modal showing and the active screen.
#pragma once

#include <QList>

#include <functional>

namespace runtime {

class Screen;

// Holds the loaded instance of one screen, if any.
class FormSlot
{
public:
    Screen *loaded() const { return instance_; }

protected:
    Screen *loadWith(const std::function<Screen *()> &create);

private:
    friend void unload(Screen *screen);
    Screen *instance_ = nullptr;
};

void showModeless(Screen &screen);
// Returns only after the screen has been unloaded; the other screens take no input meanwhile.
void showModal(Screen &screen);
// Hides the screen and discards it once no handler is running any more. Null does nothing.
void unload(Screen *screen);
// Closes every loaded screen; no Form_Activate is raised on the way.
void unloadAll();
bool isShown(const Screen *screen);
// Every screen loaded now, shown or hidden.
QList<Screen *> loadedScreens();

// The program's active screen: the last one shown or activated that is still shown.
Screen *activeScreen();
// Called when the window system activates a screen (the player clicked it, say).
void windowActivated(Screen *screen);

// Every handler runs inside one of these; unloaded screens are deleted only after
// the outermost one has returned, so a handler may unload its own screen and go on.
class HandlerScope
{
public:
    HandlerScope();
    ~HandlerScope();
    HandlerScope(const HandlerScope &) = delete;
    HandlerScope &operator=(const HandlerScope &) = delete;
};

template <class T>
class ImplicitForm : public FormSlot
{
public:
    T &get()
    {
        return *static_cast<T *>(loaded() ? loaded() : loadWith([] { return new T; }));
    }
    T *operator->() { return &get(); }
    bool Visible() const { return isShown(loaded()); }
    bool Loaded() const { return loaded() != nullptr; }
    void Show() { showModeless(get()); }
    void ShowModal() { showModal(get()); }
    void Unload() { unload(loaded()); }
};

// The implicit instance of screen T: Form<Town>().Show(), Form<Crypt>()->RefreshForm().
template <class T>
ImplicitForm<T> &Form()
{
    static ImplicitForm<T> form;
    return form;
}

// A move between screens: show screen Next, then unload the screen left, so one screen stays open.
template <class Next>
void moveTo(Screen &left)
{
    Form<Next>().Show();
    unload(&left);
}

} // namespace runtime
