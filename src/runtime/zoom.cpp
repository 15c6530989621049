// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Qt has no live scale factor for a running program, so each screen lays itself out again
// from its twips and the fonts are scaled by hand. The desktop's own text scaling (Xft.dpi
// on X11) reaches Qt 6 as a device pixel ratio, under all of this, and so multiplies with it.
#include "runtime/zoom.h"

#include "runtime/layoutkeys.h"
#include "runtime/screen.h"
#include "runtime/settingsfile.h"
#include "runtime/testing.h"
#include "state/savefile.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>

namespace runtime {
namespace {

const QString ZoomKey = QStringLiteral("zoom");

struct ZoomState {
    int percent = 100;
    QFont designedFont;      // the application's font at 100%
    QByteArray settingsFile; // the system's bytes: a config folder's name need not be UTF-8
};

ZoomState &zoom()
{
    static ZoomState state;
    return state;
}

QFont scaled(QFont font, int percent)
{
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * percent / 100);
    else if (font.pixelSize() > 0)
        font.setPixelSize(font.pixelSize() * percent / 100);
    return font;
}

void applyToScreens()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *screen = qobject_cast<Screen *>(window))
            screen->followZoom();
}

// Written as Qt's settings would write it. When it cannot be written the zoom holds for this
// run only (the reason is logged).
void remember(int percent)
{
    writeSettingsFile(zoomSettingsPath(),
                      "[General]\n" + ZoomKey.toLatin1() + '=' + QByteArray::number(percent) + '\n');
}

void step(int by)
{
    const QList<int> &steps = zoomSteps();
    const qsizetype next = steps.indexOf(zoom().percent) + by;
    if (next < 0 || next >= steps.size())
        return; // at the largest or the smallest step already
    setZoom(steps[next]);
    remember(zoom().percent);
}

void toTheDesignedSize()
{
    if (zoom().percent != 100) {
        setZoom(100);
        remember(100);
    }
}

} // namespace

const QList<int> &zoomSteps()
{
    static const QList<int> steps{100, 125, 150, 175, 200};
    return steps;
}

int zoomPercent()
{
    return zoom().percent;
}

int zoomedPixels(int twips)
{
    if (zoom().percent == 100)
        return twipsToPixels(twips);
    return (twips * zoom().percent + 750) / 1500;
}

QRect zoomedPixels(const QRect &twips)
{
    return {zoomedPixels(twips.left()), zoomedPixels(twips.top()), zoomedPixels(twips.width()),
            zoomedPixels(twips.height())};
}

bool zoomKey(const QKeyEvent &event)
{
    // Shift is allowed: on many keyboards "+" is Shift and another key.
    if ((event.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) != Qt::ControlModifier)
        return false;
    for (const Qt::Key key : pressedKeys(event)) {
        switch (key) {
        case Qt::Key_Plus:
        case Qt::Key_Equal:
            step(+1);
            return true;
        case Qt::Key_Minus:
            step(-1);
            return true;
        case Qt::Key_0:
            toTheDesignedSize();
            return true;
        default:
            break;
        }
    }
    // The key 0 is printed on, where the layout gives 0 only with Shift (French: à unshifted).
    if (shiftedKeys(event).contains(Qt::Key_0)) {
        toTheDesignedSize();
        return true;
    }
    return false;
}

void setZoom(int percent)
{
    if (!zoomSteps().contains(percent) || percent == zoom().percent)
        return;
    if (zoom().percent == 100)
        zoom().designedFont = QApplication::font();
    zoom().percent = percent;
    QApplication::setFont(scaled(zoom().designedFont, percent));
    // Qt hands the new font to the widgets through a posted event. The screens must be laid
    // out in it, not in the old one: measured in the old font, a menu bar was left too low for
    // its titles, which it then hid (File and Help gone at 150%), or too high after Ctrl+0.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::ApplicationFontChange);
    applyToScreens();
}

// The one line the game writes ("zoom=150" under [General]) is read by hand: QSettings takes
// a millisecond or more to set itself up, and would open a pipe or a device put in its place.
void restoreZoom()
{
    const std::optional<QByteArray> contents = readSettingsFile(zoomSettingsPath(), 4096);
    if (!contents)
        return;
    const QByteArray key = ZoomKey.toLatin1() + '=';
    for (const QByteArray &line : contents->split('\n')) {
        if (const QByteArray setting = line.trimmed(); setting.startsWith(key)) {
            bool isNumber = false;
            const int percent = setting.mid(key.size()).trimmed().toInt(&isNumber);
            if (isNumber)
                setZoom(percent); // a number that is no step is ignored there
            return;
        }
    }
}

QByteArray zoomSettingsPath()
{
    if (zoom().settingsFile.isEmpty()) {
        const QByteArray config = savefile::xdgBaseFolder("XDG_CONFIG_HOME", ".config");
        if (!config.isEmpty())
            zoom().settingsFile = config + "/morvath/morvath.conf";
    }
    return zoom().settingsFile;
}

QString zoomSettingsFile()
{
    return QFile::decodeName(zoomSettingsPath());
}

void setZoomSettingsFile(const QString &path)
{
    zoom().settingsFile = QFile::encodeName(path);
}

} // namespace runtime
