// The default font is a narrow sans serif at 8 points: every label then holds its longest
// text in the sizes the screens are laid out in, the author line of the credits included.
#include "runtime/application.h"

#include <QApplication>
#include <QFont>

namespace runtime {

void setUpApplication(const char *name, const char *version)
{
    QApplication::setApplicationName(QString::fromLatin1(name));
    QApplication::setApplicationDisplayName(QString::fromLatin1(name));
    QApplication::setApplicationVersion(QString::fromLatin1(version));
    QApplication::setQuitOnLastWindowClosed(false);
    // The game names two Windows fonts: use the installed look-alikes where there are some.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                               {QStringLiteral("Liberation Serif"), QStringLiteral("Tinos"), QStringLiteral("DejaVu Serif")});
    QFont font(QStringLiteral("Liberation Sans Narrow"));
    font.setPointSizeF(8);
    font.setStyleHint(QFont::SansSerif);
    QApplication::setFont(font);
}

} // namespace runtime
