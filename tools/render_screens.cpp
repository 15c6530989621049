// Renders every screen of the game into PNG files, headless, for the README.
// Usage: render_screens OUTPUT_DIR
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

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    runtime::setUpApplication(version::ProductName, version::Version);
    outputDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs/screens");
    QDir().mkpath(outputDir);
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
