// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Qt matches a shortcut against what the key gives, in the layout now in use or, for a
// non-Latin one, in another of the player's layouts. It never looks at a key's Shift level
// without Shift, and a player with a Russian layout alone has no Latin one to look in. What the
// window system's layout (X11's or the Wayland compositor's) puts on a key is known only to Qt's
// platform plugin: its keyboard mapping is asked, through Qt's private interface to it.
#include "runtime/layoutkeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QtGui/private/qkeymapper_p.h>

#include <xkbcommon/xkbcommon.h>

#include <algorithm>
#include <memory>

namespace runtime {
namespace {

// Qt's key codes for Latin-1 characters are the characters' codes, letters in upper case.
bool isLatin(int key)
{
    return key >= Qt::Key_Space && key <= Qt::Key_ydiaeresis;
}

bool isAccessLetter(int key)
{
    return (key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z);
}

// Qt 6.4 hands the keys over as ints, later versions as combinations.
[[maybe_unused]] QKeyCombination asCombination(int combined)
{
    return QKeyCombination::fromCombined(combined);
}
[[maybe_unused]] QKeyCombination asCombination(QKeyCombination combination)
{
    return combination;
}

Qt::KeyboardModifiers shortcutModifiers(const QKeyEvent &event)
{
    return event.modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
}

// The keys Qt's keyboard mapping gives for the pressed key with these modifiers held, each with
// the modifiers it leaves over. Without a window system's key (a synthesised event) only the
// key itself.
QList<QKeyCombination> mappedKeys(const QKeyEvent &event, Qt::KeyboardModifiers modifiers)
{
    QKeyEvent asked(QEvent::KeyPress, event.key(), modifiers, event.nativeScanCode(), event.nativeVirtualKey(),
                    event.nativeModifiers(), event.text());
    QList<QKeyCombination> keys;
    for (const auto key : QKeyMapper::possibleKeys(&asked))
        keys << asCombination(key);
    return keys;
}

struct KeymapDeleter {
    void operator()(xkb_keymap *keymap) const { xkb_keymap_unref(keymap); }
};

// The US keyboard, where most keyboards print the Latin letter beside their own. Read once, when
// first needed, from the system's keyboard descriptions (none where xkb-data is missing).
xkb_keymap *latinKeyboard()
{
    static const std::unique_ptr<xkb_keymap, KeymapDeleter> keymap = [] {
        xkb_context *context = xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES);
        if (!context)
            return std::unique_ptr<xkb_keymap, KeymapDeleter>();
        const xkb_rule_names us{nullptr, nullptr, "us", nullptr, nullptr};
        std::unique_ptr<xkb_keymap, KeymapDeleter> made(
            xkb_keymap_new_from_names(context, &us, XKB_KEYMAP_COMPILE_NO_FLAGS));
        xkb_context_unref(context);
        return made;
    }();
    return keymap.get();
}

// The Latin key at that place on the US keyboard; none for a key it has no character on. X11
// and Wayland number the keys alike, as the keyboard descriptions do.
int latinKeyAt(quint32 scanCode)
{
    xkb_keymap *keymap = latinKeyboard();
    const xkb_keysym_t *symbols = nullptr;
    if (!keymap || scanCode == 0 || xkb_keymap_key_get_syms_by_level(keymap, scanCode, 0, 0, &symbols) != 1)
        return 0;
    const xkb_keysym_t symbol = symbols[0];
    if (symbol < 0x21 || symbol > 0x7e) // printable ASCII: its keysym is its code
        return 0;
    return QChar(char16_t(symbol)).toUpper().unicode();
}

bool isMenu(const QObject *receiver)
{
    return qobject_cast<const QMenu *>(receiver) || qobject_cast<const QMenuBar *>(receiver);
}

// A key that no shortcut took reaches the focused control, or an open menu: where it gave no
// Latin letter, the letter at its place is typed in its stead.
class LatinAccessKeys : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || !event->spontaneous() || !receiver->isWidgetType())
            return false;
        const auto &key = *static_cast<QKeyEvent *>(event);
        const Qt::KeyboardModifiers modifiers = shortcutModifiers(key) & ~Qt::ShiftModifier;
        const bool accessKey = modifiers == Qt::AltModifier;
        const bool menuKey = modifiers == Qt::NoModifier && isMenu(receiver);
        if ((!accessKey && !menuKey) || isLatin(key.key()))
            return false;
        for (Qt::Key latin : pressedKeys(key)) {
            if (isAccessLetter(latin)) {
                QKeyEvent instead(QEvent::KeyPress, latin, key.modifiers(), QString(QChar(latin).toLower()));
                QCoreApplication::sendEvent(receiver, &instead);
                return true;
            }
        }
        return false;
    }
};

} // namespace

QList<Qt::Key> pressedKeys(const QKeyEvent &event)
{
    const Qt::KeyboardModifiers held = shortcutModifiers(event);
    QList<Qt::Key> keys{Qt::Key(event.key())};
    for (const QKeyCombination mapped : mappedKeys(event, held))
        if (mapped.keyboardModifiers() == held && !keys.contains(mapped.key()))
            keys << mapped.key();
    if (std::none_of(keys.cbegin(), keys.cend(), isLatin))
        if (const int latin = latinKeyAt(event.nativeScanCode()))
            keys << Qt::Key(latin);
    return keys;
}

QList<Qt::Key> shiftedKeys(const QKeyEvent &event)
{
    const Qt::KeyboardModifiers held = shortcutModifiers(event) & ~Qt::ShiftModifier;
    QList<Qt::Key> keys;
    for (const QKeyCombination mapped : mappedKeys(event, held | Qt::ShiftModifier))
        if (mapped.keyboardModifiers() == held && !keys.contains(mapped.key()))
            keys << mapped.key();
    return keys;
}

void followEveryKeyboardLayout()
{
    const QString name = QStringLiteral("latinAccessKeys");
    if (qApp->findChild<QObject *>(name, Qt::FindDirectChildrenOnly))
        return;
    auto *filter = new LatinAccessKeys(qApp);
    filter->setObjectName(name);
    qApp->installEventFilter(filter);
}

} // namespace runtime
