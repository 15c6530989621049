// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The default font is a narrow sans serif at 8 points: every label then holds its longest
// text in the sizes the screens are laid out in, the author line of the credits included.
// The screens were measured in Liberation Sans Narrow. Where it is missing (Liberation 2 has
// none, some systems have DejaVu alone) fontconfig answers with whatever it has, a monospace
// or a wide face, and text is cut off: there the game draws in the narrow face it carries,
// Morvath Narrow (data/fonts/), whose letters and lines take the same room. A build without it
// (MORVATH_BUNDLED_FONT=OFF) is for packages that depend on Liberation Sans Narrow.
#include "runtime/application.h"

#include "runtime/forms.h"
#include "runtime/iconpixels.h"
#include "runtime/layoutkeys.h"
#include "runtime/lostwindow.h"
#include "state/programend.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyle>

namespace runtime {
namespace {

// Qt's menu bar asks the style for the icon of its overflow button, and reading that one
// small picture makes Qt load every image-format plugin (about 1 MiB, and time, at start-up).
// The button never shows on these fixed-size screens, so it goes without an icon.
class GameStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const override
    {
        if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton)
            return {};
        return QProxyStyle::standardIcon(icon, option, widget);
    }
};

// Built from pixels, not read from image files: see tools/icon_pixels.cpp.
QIcon gameIcon()
{
    QIcon icon;
    for (const IconPixels &image : iconPixels()) {
        const auto *bytes = reinterpret_cast<const uchar *>(image.argb);
        icon.addPixmap(QPixmap::fromImage(QImage(bytes, image.size, image.size, QImage::Format_ARGB32)));
    }
    return icon;
}

// The family of the narrow face the game carries, loaded on first use.
QString builtInNarrowFamily()
{
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/MorvathNarrow-Regular.ttf"));
        return QFontDatabase::applicationFontFamilies(id).value(0);
    }();
    return family;
}

// Whether the font database has this family itself, not a stand-in that fontconfig chose.
// Asked of the list of families: asking a QFontInfo would load a font at a size never drawn.
bool installed(const QString &family)
{
    return QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

} // namespace

QString narrowFamily()
{
    const QString designed = QStringLiteral("Liberation Sans Narrow");
    constexpr bool builtIn = MORVATH_BUNDLED_FONT;
    return !builtIn || installed(designed) ? designed : builtInNarrowFamily();
}

void choosePlatform()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return; // the player's choice
    // With no X display named, Wayland alone: trying X11 first would only print Qt's warnings.
    const bool onlyWayland = qEnvironmentVariableIsEmpty("DISPLAY") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    qputenv("QT_QPA_PLATFORM", onlyWayland ? "wayland" : "xcb;wayland");
}

void setUpApplication(const char *name, const char *version)
{
    QApplication::setApplicationName(QString::fromLatin1(name));
    QApplication::setApplicationVersion(QString::fromLatin1(version));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(DesktopEntryId));
    QApplication::setWindowIcon(gameIcon());
    QApplication::setQuitOnLastWindowClosed(false);
    state::setBeforeProgramEnd(unloadAll); // however the program ends, every screen closes first
    endWhenAScreenLosesItsWindow();
    followEveryKeyboardLayout();
    QApplication::setStyle(new GameStyle(QApplication::style()->name())); // the desktop's or user's style
    // The game names two Windows fonts: use the installed look-alikes where there are some,
    // and where there are none the narrow face rather than a monospace one. The built-in face
    // is read only where the system lacks the narrow one: reading it costs start-up time.
    const QString narrow = narrowFamily();
    QFont::insertSubstitutions(
        QStringLiteral("MS Sans Serif"),
        {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("DejaVu Sans"), narrow});
    QFont::insertSubstitutions(
        QStringLiteral("Times New Roman"),
        {QStringLiteral("Liberation Serif"), QStringLiteral("Tinos"), QStringLiteral("DejaVu Serif"), narrow});
    QFont font(narrow);
    font.setPointSizeF(8);
    font.setStyleHint(QFont::SansSerif);
    QApplication::setFont(font);
}

} // namespace runtime
