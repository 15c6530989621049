// Renders every screen of the game into PNG files, headless, for the README.
// Usage: render_screens OUTPUT_DIR [--dark]   (QT_SCALE_FACTOR=2 renders at 200%)
#include "runtime/application.h"
#include "runtime/forms.h"
#include "runtime/messagebox.h"
#include "runtime/rnd.h"
#include "screens/about.h"
#include "screens/combatform.h"
#include "screens/crypt.h"
#include "screens/endform.h"
#include "screens/gameover.h"
#include "screens/inn.h"
#include "screens/mountain.h"
#include "screens/store.h"
#include "screens/story.h"
#include "screens/swamp.h"
#include "screens/temple.h"
#include "screens/title.h"
#include "screens/town.h"
#include "screens/where.h"
#include "state/thispublic.h"
#include "version.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>
#include <QDir>
#include <QPixmap>

namespace {

QString outputDir;

template <class T>
void render(const char *file)
{
    Form<T>().Show();
    QApplication::processEvents();
    Form<T>()->grab().save(QDir(outputDir).filePath(QString::fromLatin1(file)));
    Form<T>().Unload();
}

void renderMidFight()
{
    // An Orc of health 5, one round in: the player hit it, it hit back.
    runtime::injectDraws({0.6f, 0.72f, 0.6f, 0.37f, 0.9f});
    ThisPublic::SetOrc();
    Form<CombatForm>().Show();
    Form<CombatForm>()->AttackButton->click();
    QApplication::processEvents();
    Form<CombatForm>()->grab().save(QDir(outputDir).filePath(QStringLiteral("combat.png")));
    Form<CombatForm>().Unload();
}

// A dark desktop theme, as a user who prefers one would have it.
void useDarkPalette()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(45, 45, 48));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::Base, QColor(30, 30, 32));
    dark.setColor(QPalette::AlternateBase, QColor(50, 50, 54));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::Button, QColor(60, 60, 64));
    dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    dark.setColor(QPalette::Highlight, QColor(64, 128, 200));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    dark.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(120, 120, 120));
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(120, 120, 120));
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(120, 120, 120));
    QApplication::setPalette(dark);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    runtime::setUpApplication(version::ProductName, version::Version);
    outputDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs/screens");
    QDir().mkpath(outputDir);
    if (QCoreApplication::arguments().contains(QStringLiteral("--dark")))
        useDarkPalette();
    QStringList messages;
    runtime::recordMessagesInto(&messages);

    ThisPublic::NewGame();
    render<TitleScreen>("title.png");
    render<StoryScreen>("story.png");
    render<About>("about.png");
    render<Town>("town.png");
    render<Where>("where.png");
    renderMidFight();
    render<GameOver>("gameover.png");
    render<EndForm>("endform.png");
    render<Crypt>("crypt.png");
    render<Mountain>("mountain.png");
    render<Swamp>("swamp.png");
    render<Store>("store.png");
    render<Temple>("temple.png");
    ThisPublic::DragonDead = StatValue::boolean(true);
    render<Inn>("inn.png");
    return 0;
}
