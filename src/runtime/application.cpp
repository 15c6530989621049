// The default font is small and metric-compatible, so every label holds its text in the
// sizes the screens are laid out in.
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
    QFont font(QStringLiteral("Liberation Sans Narrow"));
    font.setPointSizeF(8);
    font.setStyleHint(QFont::SansSerif);
    QApplication::setFont(font);
}

} // namespace runtime
