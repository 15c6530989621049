// The game's own start, as main() does it, up to the title screen's first paint.
#include "first_paint.h"
#include "runtime/application.h"
#include "runtime/forms.h"
#include "screens/title.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    runtime::setUpApplication("Morvath", "0.01.0002");
    new FirstPaintProbe(&Form<TitleScreen>().get());
    Form<TitleScreen>().Show();
    return app.exec();
}
