// Morvath starts at the title screen; it ends only through End.
#include "runtime/application.h"
#include "runtime/forms.h"
#include "screens/title.h"
#include "version.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    runtime::setUpApplication(version::ProductName, version::Version);
    Form<TitleScreen>().Show();
    return app.exec();
}
