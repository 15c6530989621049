// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The fourteen screens: the title and its dialogs, the Town, the fight and its endings, the
// wild places and the Town services.
#include "screens/registry.h"

#include "runtime/forms.h"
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

using runtime::Form;

namespace {

// Builds one table row for screen type T. Each of the three lambdas reaches the screen through
// Form<T>(), so a row captures nothing and can live in a static table. prepare stays null unless a
// row gives one.
template <class T>
ScreenEntry entry(const char *name, const char *shot, void (*prepare)() = nullptr)
{
    return {name,
            shot,
            prepare,
            []() -> runtime::Screen & { return Form<T>().get(); },
            [] { Form<T>().Show(); },
            [] { Form<T>().Unload(); }};
}

} // namespace

const std::vector<ScreenEntry> &allScreens()
{
    // A function-local static is built once, on the first call. Its elements never move
    // afterwards, so the pointers findScreen hands out stay valid for the life of the program.
    static const std::vector<ScreenEntry> screens = {
        entry<TitleScreen>("Title", "title"),
        entry<StoryScreen>("Story", "story"),
        entry<About>("About", "about"),
        entry<Town>("Town", "town"),
        entry<Where>("Where", "where"),
        entry<CombatForm>("CombatForm", "combat", ThisPublic::SetOrc), // a fight needs a monster
        entry<GameOver>("GameOver", "gameover"),
        entry<EndForm>("EndForm", "endform"),
        entry<Crypt>("Crypt", "crypt"),
        entry<Mountain>("Mountain", "mountain"),
        entry<Swamp>("Swamp", "swamp"),
        entry<Store>("Store", "store"),
        entry<Temple>("Temple", "temple"),
        entry<Inn>("Inn", "inn"),
    };
    return screens;
}

// Finds a row by its first string, which is an exact, case-sensitive match, not by the shot name.
// For example, "CombatForm" finds the fight row, but "combat" finds nothing.
const ScreenEntry *findScreen(const QString &name)
{
    for (const ScreenEntry &screen : allScreens())
        if (name == QLatin1String(screen.name))
            return &screen;
    // No row matched, so callers must check for null.
    return nullptr;
}
