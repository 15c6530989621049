// SPDX-FileCopyrightText: 2026 The Morvath developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// A whole game played through the rules alone, from any saved game: the bytes are a save file
// and then the player's moves. After every move the game must have changed only as that
// move's rule says, and a save loaded again must give back the game that was saved. Played in
// the current folder, which must be empty and the process's own. Aborts, saying why, on a
// broken rule.
#pragma once

#include "state/combat.h"
#include "state/places.h"
#include "state/rnd.h"
#include "state/savefile.h"
#include "state/services.h"
#include "state/testing.h"
#include "state/thispublic.h"

#include <QDir>
#include <QFile>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace play {

using namespace ThisPublic;

// The input: two bytes (little-endian) give the length of the save file that follows; every
// byte after it is a move, and some moves take the byte after them too.
enum class Move {
    Travel,  // to the Town, the Swamp, the Crypt or the Mountain (the next byte)
    Search,  // in a wild place
    Attack,  // in a fight
    Run,     // in a fight
    Drink,   // in the Swamp
    Open,    // the coffin, in the Crypt
    Dig,     // in the Mountain's mine
    Boss,    // the place's boss, in a wild place
    Buy,     // the Store's armor (bit 0 of the next byte) and weapon (bit 1), in the Town
    Rest,    // at the Inn, in the Town
    Visit,   // the Temple, which sets the training threshold, in the Town
    Train,   // at the Temple, against the threshold of the last visit
    Save,    // the one saved game
    Load,    // the one saved game
    Restart, // a new game
    Draw,    // the next random draw is the next byte / 256
    Count
};
enum class Place { Town, Swamp, Crypt, Mountain };

[[noreturn]] inline void broken(const char *rule, int step)
{
    std::fprintf(stderr, "play: move %d broke a rule: %s\n", step, rule);
    std::abort();
}

inline bool same(const savefile::Fields &a, const savefile::Fields &b)
{
    for (std::size_t k = 0; k < a.size(); ++k)
        if (!a[k].sameAs(b[k]))
            return false;
    return true;
}

// A value the rules may go on from: a number, finite.
inline bool sound(const StatValue &value)
{
    return std::isfinite(value.number());
}

class Game
{
public:
    explicit Game(const QByteArray &save)
    {
        QDir here;
        for (const QString &name : here.entryList(QDir::Files | QDir::Hidden | QDir::System))
            here.remove(name);
        if (!save.isEmpty()) {
            QFile file(QString::fromLatin1(savefile::FileName));
            if (!file.open(QIODevice::WriteOnly) || file.write(save) != save.size())
                std::abort();
        }
        ClearAll();
        state::resetDraws();
        savefile::useCurrentFolder();
        if (LoadGame() != LoadResult::Loaded)
            NewGame();
    }

    void play(Move move, std::uint8_t argument, int step)
    {
        step_ = step;
        startedAfresh_ = false;
        const savefile::Fields before = CurrentFields();
        switch (move) {
        case Move::Travel:
            travel(Place(argument % 4));
            break;
        case Move::Search:
            search(before);
            break;
        case Move::Attack:
            attack();
            break;
        case Move::Run:
            run(before);
            break;
        case Move::Drink:
            drink(before);
            break;
        case Move::Open:
            open(before);
            break;
        case Move::Dig:
            dig(before);
            break;
        case Move::Boss:
            boss();
            break;
        case Move::Buy:
            buy(before, (argument & 2) != 0, (argument & 1) != 0);
            break;
        case Move::Rest:
            rest(before);
            break;
        case Move::Visit:
            if (place_ == Place::Town)
                threshold_ = services::ExperienceNeeded();
            break;
        case Move::Train:
            train(before);
            break;
        case Move::Save:
            save();
            break;
        case Move::Load:
            load();
            break;
        case Move::Restart:
            restart();
            break;
        case Move::Draw:
            state::injectDraws({float(argument) / 256.0f});
            break;
        case Move::Count:
            break;
        }
        checkAlways(before);
    }

    // A move that takes the byte after it.
    static bool takesArgument(Move move) { return move == Move::Travel || move == Move::Buy || move == Move::Draw; }

private:
    void check(bool holds, const char *rule) const
    {
        if (!holds)
            broken(rule, step_);
    }

    void travel(Place to)
    {
        if (fighting_)
            return;
        place_ = to;
        if (to == Place::Town)
            threshold_ = services::ExperienceNeeded();
    }

    void meet(places::MonsterSetter monster)
    {
        monster();
        fighting_ = true;
    }

    int drawsSince(int before) const { return state::drawsTaken() - before; }

    void search(const savefile::Fields &before)
    {
        if (fighting_ || place_ == Place::Town)
            return;
        const int draws = state::drawsTaken();
        const places::Find find = place_ == Place::Swamp ? places::SearchTheSwamp()
            : place_ == Place::Crypt                     ? places::SearchTheCrypt()
                                                         : places::SearchTheMountain();
        check(same(CurrentFields(), before), "a search changes nothing saved; found gold is only looked at");
        check(drawsSince(draws) == (find.kind == places::Find::Kind::Gold ? 2 : 1), "a search draws its roll");
        check(find.kind != places::Find::Kind::Gold || (find.gold >= 1 && find.gold <= 30),
              "the Crypt's gold is 1 to 30");
        if (find.kind == places::Find::Kind::Monster)
            meet(find.monster);
    }

    void boss()
    {
        if (fighting_)
            return;
        if (place_ == Place::Swamp && places::ToadLives())
            meet(SetGiantToad);
        else if (place_ == Place::Crypt && places::LichLives())
            meet(SetLich);
        else if (place_ == Place::Mountain)
            meet(SetRedDragon);
    }

    // The monster answers a round that did not end the fight; a hit that leaves no health ends
    // the game (a save may start a fight with none: a miss leaves the player fighting on).
    void monsterAnswers()
    {
        const StatValue health = Health;
        const int draws = state::drawsTaken();
        const combat::MonsterSwing swing = combat::MonsterAttacks();
        check(swing.roll >= 1 && swing.roll <= 20, "the monster's roll is 1 to 20");
        check(drawsSince(draws) == (swing.hit ? 2 : 1), "the monster draws its roll, and its damage on a hit");
        if (!swing.hit) {
            check(Health.sameAs(health), "a monster's miss takes nothing");
            return;
        }
        check(swing.damage >= 1 && swing.damage <= MonDamage, "a monster's hit takes 1 to its damage");
        check(Health.sameAs(health - swing.damage), "a monster's hit takes its damage from health");
        if (IsDead())
            died();
    }

    // The game's own weapons are whole numbers from 4 up; a save may hold any other.
    static bool wholeWeapon() { return WeaponDamage >= 1 && WeaponDamage == state::Int(WeaponDamage); }

    void attack()
    {
        if (!fighting_)
            return;
        const StatValue gold = Gold;
        const StatValue experience = Experience;
        const StatValue monsterHealth = MonHealth;
        const int draws = state::drawsTaken();
        const combat::Swing swing = combat::Attack();
        check(swing.roll >= 1 && swing.roll <= 20, "the player's roll is 1 to 20");
        check(drawsSince(draws) == (swing.hit ? 2 : 1), "a swing draws its roll, and its damage on a hit");
        check(swing.killed == (swing.hit && MonHealth <= 0), "a kill is a hit that leaves the monster no health");
        if (swing.hit) {
            check(MonHealth.sameAs(monsterHealth - swing.damage), "a hit takes its damage from the monster");
            check(!wholeWeapon() || (swing.damage >= 1 && swing.damage <= WeaponDamage),
                  "a hit deals 1 to the weapon's damage");
        } else {
            check(MonHealth.sameAs(monsterHealth), "a miss leaves the monster as it was");
        }
        if (swing.killed) {
            check(Gold.sameAs(gold + MonGold) && Experience.sameAs(experience + MonExp),
                  "a kill brings its gold and experience");
            MarkBossKilled();
            fighting_ = false;
            return;
        }
        check(Gold.sameAs(gold) && Experience.sameAs(experience), "only a kill brings gold or experience");
        monsterAnswers();
    }

    void run(const savefile::Fields &before)
    {
        if (!fighting_)
            return;
        const int draws = state::drawsTaken();
        const combat::Flight flight = combat::Run();
        check(drawsSince(draws) == 1 && flight.escaped == (flight.roll == 1), "one roll in four escapes");
        if (flight.escaped) {
            check(same(CurrentFields(), before), "an escape changes nothing");
            fighting_ = false;
            return;
        }
        monsterAnswers();
    }

    // Only sickening water is followed by the death test.
    void drink(const savefile::Fields &before)
    {
        if (fighting_ || place_ != Place::Swamp)
            return;
        const StatValue health = Health;
        const int draws = state::drawsTaken();
        const places::Drink drink = places::DrinkFromThePool();
        check(drawsSince(draws) == 1 && drink.roll == int(drink.water), "the pool draws one roll in three");
        check(same(CurrentFields(), before), "the pool changes nothing before it is felt");
        const bool changed = places::FeelTheWater(drink.water);
        switch (drink.water) {
        case places::PoolWater::Sickening:
            check(changed && Health.sameAs(health - 1), "sickening water takes one health");
            if (IsDead())
                died();
            break;
        case places::PoolWater::Fine:
            check(!changed && same(CurrentFields(), before), "fine water changes nothing");
            break;
        case places::PoolWater::Healing:
            check(changed ? Health.sameAs(health + 1) : health == MaxHealth && same(CurrentFields(), before),
                  "healing water gives one health below the maximum");
            break;
        }
    }

    void open(const savefile::Fields &before)
    {
        if (fighting_ || place_ != Place::Crypt)
            return;
        const StatValue health = Health;
        const int draws = state::drawsTaken();
        const places::Coffin coffin = places::OpenTheCoffin();
        const bool trapped = coffin.kind == places::Coffin::Kind::Trapped;
        check(coffin.roll >= 1 && coffin.roll <= 6 && drawsSince(draws) == (trapped ? 2 : 1),
              "a coffin draws its roll, and a trap its loss");
        check(same(CurrentFields(), before), "a coffin changes nothing when it is opened");
        if (trapped) {
            check(coffin.loss >= 1 && coffin.loss <= 3, "a trap takes 1 to 3 health");
            places::SpringTheTrap(coffin);
            check(Health.sameAs(health - coffin.loss), "a trap takes its loss from health");
            if (IsDead())
                died();
        } else if (coffin.kind == places::Coffin::Kind::Skeleton) {
            meet(SetSkeleton);
        }
    }

    void dig(const savefile::Fields &before)
    {
        if (fighting_ || place_ != Place::Mountain)
            return;
        const StatValue gold = Gold;
        const int draws = state::drawsTaken();
        const places::Dig dig = places::DigInTheMine();
        check(dig.roll >= 1 && dig.roll <= 100 && drawsSince(draws) == 1, "the mine draws one roll of 1 to 100");
        check(same(CurrentFields(), before), "the mine changes nothing before the player reads of it");
        if (dig.kind == places::Dig::Kind::Gold) {
            places::PickUpTheMineGold();
            check(Gold.sameAs(gold + places::MineGold), "the mine's find is 1000 gold");
        } else if (dig.kind == places::Dig::Kind::CaveIn) {
            died();
        }
    }

    void buy(const savefile::Fields &before, bool weapon, bool armor)
    {
        if (fighting_ || place_ != Place::Town)
            return;
        // The price as the Store's cost label shows it, read back.
        const std::optional<StatValue> price = StatValue::fromText(services::PriceOf(weapon, armor).toText());
        const StatValue gold = Gold;
        const StatValue damage = WeaponDamage;
        const StatValue armorClass = ArmorClass;
        if (!services::Buy(price, weapon, armor)) {
            check(same(CurrentFields(), before), "a purchase refused changes nothing");
            return;
        }
        check(price && *price >= 0 && *price <= gold, "no upgrade without its price");
        check(Gold.sameAs(gold - *price), "a purchase costs its price");
        check(WeaponDamage.sameAs(weapon ? damage + 1 : damage)
                  && ArmorClass.sameAs(armor ? armorClass - 1 : armorClass),
              "a purchase brings what was ticked");
    }

    void rest(const savefile::Fields &before)
    {
        if (fighting_ || place_ != Place::Town)
            return;
        const StatValue gold = Gold;
        if (!services::Rest()) {
            check(gold < services::NightPrice && same(CurrentFields(), before), "a night refused changes nothing");
            return;
        }
        check(gold >= services::NightPrice && Gold.sameAs(gold - services::NightPrice) && Health.sameAs(MaxHealth),
              "a night costs its price and heals fully");
    }

    void train(const savefile::Fields &before)
    {
        if (fighting_ || place_ != Place::Town || threshold_.kind() == StatKind::Empty)
            return;
        const StatValue level = Level;
        const StatValue maxHealth = MaxHealth;
        const StatValue thac0 = Thac0;
        const int draws = state::drawsTaken();
        if (!services::Train(threshold_)) {
            check(threshold_ > Experience && same(CurrentFields(), before) && drawsSince(draws) == 0,
                  "training refused changes nothing");
            return;
        }
        check(Experience >= threshold_ && drawsSince(draws) == 1, "no level without the experience the Temple asks");
        check(Level.sameAs(level + 1) && Thac0.sameAs(thac0 - 1), "a level and a better Thac0");
        // The least and the most gain, summed as the rule sums them, so that they round alike.
        check(MaxHealth >= (maxHealth + StatValue::single(0)) + 5
                  && MaxHealth <= (maxHealth + StatValue::single(9)) + 5,
              "5 to 14 more maximum health");
    }

    void save()
    {
        if (fighting_)
            return;
        if (SaveGame())
            saved_ = CurrentFields();
    }

    void load()
    {
        if (fighting_)
            return;
        const LoadResult result = LoadGame();
        if (result == LoadResult::Loaded) {
            threshold_ = {};
            startedAfresh_ = true;
        }
        if (saved_) {
            check(result == LoadResult::Loaded, "a game saved loads");
            check(same(CurrentFields(), *saved_), "a game saved loads as it was saved");
        }
    }

    void restart()
    {
        if (fighting_)
            return;
        NewGame();
        threshold_ = {};
        startedAfresh_ = true;
    }

    // The game-over screen's Restart: a new game in the Town.
    void died()
    {
        fighting_ = false;
        NewGame();
        place_ = Place::Town;
        threshold_ = {};
        startedAfresh_ = true;
    }

    void checkAlways(const savefile::Fields &before)
    {
        for (const StatValue &field : CurrentFields())
            check(sound(field), "every value stays a finite number");
        if (startedAfresh_)
            return;
        check(Experience >= before[3] && Level >= before[7], "experience and levels are never lost in play");
        for (std::size_t flag : {8, 9, 10}) // the Dragon, the Lich, the Toad
            check(!services::Killed(before[flag]) || services::Killed(CurrentFields()[flag]),
                  "a creature killed stays killed");
    }

    Place place_ = Place::Town;
    bool fighting_ = false;
    StatValue threshold_;
    std::optional<savefile::Fields> saved_;
    bool startedAfresh_ = false; // by a death, a restart or a load, this move
    int step_ = 0;
};

// Plays the input; false when it was too short to hold a move.
inline bool playGame(const std::uint8_t *data, std::size_t size)
{
    if (size < 2)
        return false;
    const std::size_t saveSize = std::min<std::size_t>(data[0] | (std::size_t(data[1]) << 8), size - 2);
    Game game(QByteArray(reinterpret_cast<const char *>(data + 2), qsizetype(saveSize)));
    std::size_t at = 2 + saveSize;
    for (int step = 0; at < size; ++step) {
        const Move move = Move(data[at++] % std::uint8_t(Move::Count));
        const std::uint8_t argument = Game::takesArgument(move) && at < size ? data[at++] : 0;
        game.play(move, argument, step);
    }
    return true;
}

} // namespace play
