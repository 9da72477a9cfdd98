/*
 * Decides how the simulated player spends gold and arranges equipment, and carries it out by
 * touch. The decisions are worked out from the save and the game's own rules, and the save is read
 * again after each tap or drag to choose the next step. A step that leaves the save unchanged
 * throws `PlayFailure`, since the same decision would otherwise be made again without end.
 * Upgrades and talents draw on the same gold, so the one that is called first gets the first pick.
 */
#include "playtest/campaign/spending.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "battle/weapons/gun_rules.h"
#include "core/rules/talents.h"
#include "core/save/save_manager.h"
#include "core/tables/data.h"
#include "hub/equipment/item_rules.h"
#include "hub/main_screen/armoury_rules.h"
#include "hub/main_screen/gun_views.h"
#include "platform/scene/scenes.h"
#include "playtest/screen.h"
#include "playtest/usher.h"

using ClassEnum::WeaponData;
using equipment::Place;

namespace {

constexpr float kSettleSeconds = 0.5f;
constexpr Vec2 kCardSwipe{200, 0};

/// He pays up to `worth` times as much for a level of one talent as for a level of a talent worth 1.
struct Liking {
    Talent talent;
    float worth;
};
constexpr Liking kLikings[] = {{Talent::HitPoints, 4}, {Talent::Damage, 3},  {Talent::Critical, 2.5f},
                               {Talent::Dodge, 1.5f},  {Talent::Gold, 1.5f}, {Talent::Magazine, 0.5f}};

float Dps(const WeaponData& gun) {
    return armoury::ShownDps(gun_rules::RowOf(gun.id), gun.lv);
}

/// Once all its fragments are spent.
float Promise(WeaponData gun) {
    // Buys stars for a copy of the gun with all the gold an `int` can hold, until the rules
    // refuse. The player's own gun and gold are untouched.
    for (int gold = std::numeric_limits<int>::max(); armoury::BuyStar(gun, gold);) {
    }
    return Dps(gun);
}

const Node& CardOf(int gunId) {
    const auto cards = scenes::Root().GetAllInChildren<ClassEnum::EquipCompnent>();
    const auto card = std::ranges::find(cards, gunId, &ClassEnum::EquipCompnent::id);
    if (card == cards.end()) throw PlayFailure(fmt::format("gun {} has no card", gunId));
    return (*card)->GetNode();
}

/// Swipes the strip until the card's middle is in view.
Vec2 ScrollTo(Driver& driver, const Node& card) {
    const Rect strip = Canvas::ScreenRect(*screen::Find("GunCards").at(0));
    // The position is measured again after every swipe, because the card moves with the strip.
    // There is one look more than the player has guns, 21 for 20 guns, after which the card is
    // given up.
    for (std::size_t swipes = 0; swipes <= SavedPlayer().weaponDatas.size(); ++swipes) {
        const Vec2 middle = Canvas::ScreenRect(card).Centre();
        if (strip.Contains(middle)) return middle;
        // A card to the left of the strip is brought in by dragging to the right, and any other
        // card by dragging to the left.
        driver.Drag(strip.Centre(), strip.Centre() + (middle.x < strip.min.x ? kCardSwipe : -kCardSwipe));
        driver.Wait(kSettleSeconds);
    }
    throw PlayFailure("a gun's card cannot be brought into view");
}

void TakeUp(Driver& driver, int gunId) {
    // The cards are filled anew when their page is turned to.
    Usher usher(driver);
    usher.TryTap("TalentsTab");
    usher.TryTap("GunsTab");
    driver.Tap(ScrollTo(driver, CardOf(gunId)));
    driver.Wait(kSettleSeconds);
    // Asks the save whether the tap took effect, as a tap that missed the card would otherwise go
    // unnoticed.
    if (SavedPlayer().HandA != gunId) throw PlayFailure(fmt::format("gun {} cannot be chosen", gunId));
}

// A trial purchase on copies of the gun and the gold, so asking costs nothing.
bool CanBuyStar(int gunId) {
    WeaponData gun = *SavedPlayer().FindWeapon(gunId);
    int gold = SavedPlayer().gold;
    return armoury::BuyStar(gun, gold);
}

int MostPromisingGun() {
    return std::ranges::max(SavedPlayer().weaponDatas, {}, Promise).id;
}

int PriceOf(Talent talent) {
    return armoury::TalentPrice(Data::TalentData().at(static_cast<int>(talent)), TalentLevel(SavedPlayer(), talent));
}

/// Nothing while he saves up for it, or has trained them all.
std::optional<Talent> NextTalent() {
    std::vector<Liking> open(std::begin(kLikings), std::end(kLikings));
    // Talents at their limit are dropped first, or one of them could be chosen for ever and block
    // the rest.
    std::erase_if(open, [](Liking liking) {
        const TalentData& row = Data::TalentData().at(static_cast<int>(liking.talent));
        return TalentLevel(SavedPlayer(), liking.talent) >= row.LevelLimit;
    });
    if (open.empty()) return std::nullopt;
    // The lowest price for its worth wins, before anyone asks whether it can be paid. At 400 gold
    // hit points come to 400 / 4 = 100, and at 60 gold the magazine comes to 60 / 0.5 = 120. With
    // 300 gold he therefore buys nothing and saves for hit points, though he could afford the
    // magazine.
    const Talent best = std::ranges::min(open, {}, [](Liking it) { return PriceOf(it.talent) / it.worth; }).talent;
    return PriceOf(best) <= SavedPlayer().gold ? std::optional(best) : std::nullopt;
}

struct Move {
    Place from, to;
};

// Places are numbered from 1, and `PointOn` uses the same numbers to find the grid's cells.
std::vector<Place> Places(bool equipped) {
    std::vector<Place> places;
    for (int number = 1; number <= (equipped ? equipment::kSlots : equipment::kBagCells); ++number) {
        places.push_back({equipped, number});
    }
    return places;
}

equipment::Item At(Place place) {
    return equipment::ItemAt(SavedPlayer(), place);
}

int PowerAt(Place place) {
    return equipment::Power(At(place).id, At(place).level);
}

// The first test keeps a place from matching itself, as the search in `NextMove` runs over the
// whole bag for each of its cells.
bool AreAlike(Place a, Place b) {
    return a != b && equipment::CanMerge(At(a), At(b)) && equipment::KindOf(At(a).id) == equipment::KindOf(At(b).id);
}

// Plans one move from the save as it stands: first a merge within the bag, then taking off a worn
// item that has a match there, and last a swap of the bag's strongest item for the weakest worn
// one. An item taken off is thus merged on the next call.
std::optional<Move> NextMove() {
    const std::vector<Place> bag = Places(false);
    const std::vector<Place> slots = Places(true);
    for (const Place from : bag) {
        const auto to = std::ranges::find_if(bag, [&](Place cell) { return AreAlike(from, cell); });
        if (to != bag.end()) return Move{from, *to};
    }

    // Items merge only in the bag, so a worn one has to come off first.
    const auto emptyCell = std::ranges::find_if(bag, [](Place cell) { return At(cell).Empty(); });
    // With the bag full there is nowhere to put a worn item, and its merge has to wait.
    for (const Place slot : slots) {
        const bool hasMatch = std::ranges::any_of(bag, [&](Place cell) { return AreAlike(slot, cell); });
        if (hasMatch && emptyCell != bag.end()) return Move{slot, *emptyCell};
    }

    const Move swap{std::ranges::max(bag, {}, PowerAt), std::ranges::min(slots, {}, PowerAt)};
    // Strictly greater, since two items of equal power would otherwise change places for ever.
    return PowerAt(swap.from) > PowerAt(swap.to) ? std::optional(swap) : std::nullopt;
}

Vec2 PointOn(Place place) {
    return Driver::PointOn(fmt::format("{}/{}", place.equipped ? "MainGridPool" : "GridPool", place.number));
}

}  // namespace

// Stars go to the gun that will be best in the end, but the one carried into battle is the best
// now. If one gun shows 50 and promises 200 while another shows 120 and promises 150, the first is
// upgraded, and the second is taken up until the first has overtaken it.
void spending::ImproveGun(Driver& driver) {
    const PlayerInfo& player = SavedPlayer();
    const int promising = MostPromisingGun();
    // The upgrade button works on the gun in hand, so the promising one has to be taken up before
    // the loop.
    if (CanBuyStar(promising)) TakeUp(driver, promising);
    while (CanBuyStar(promising)) {
        const int gold = player.gold;
        Usher(driver).TryTap("GunCard/Upgrade");
        if (player.gold == gold) throw PlayFailure("the main gun cannot be upgraded");
    }
    const int strongest = std::ranges::max(player.weaponDatas, {}, Dps).id;
    if (strongest != player.HandA) TakeUp(driver, strongest);
}

void spending::TrainTalents(Driver& driver) {
    Usher usher(driver);
    if (!NextTalent() || !usher.TryTap("TalentsTab")) return;
    while (const std::optional<Talent> talent = NextTalent()) {
        const int gold = SavedPlayer().gold;
        // The buttons are counted from 1 and the talents from 0, so the talent with value 0 is
        // trained at `TalentPool/1`.
        driver.Tap(fmt::format("TalentPool/{}/LevelUpButton", static_cast<int>(*talent) + 1));
        if (SavedPlayer().gold == gold) throw PlayFailure("a talent cannot be trained");
    }
    usher.TryTap("GunsTab");
}

void spending::SortEquipment(Driver& driver) {
    Usher usher(driver);
    // The move is planned before the tab is tapped, so the page is not opened when there is
    // nothing to sort.
    if (!SavedPlayer().FirstOpenEquip || !NextMove() || !usher.TryTap("EquipmentTab")) return;
    while (const std::optional<Move> move = NextMove()) {
        const equipment::Item carried = At(move->from);
        driver.Drag(PointOn(move->from), PointOn(move->to));
        driver.Wait(kSettleSeconds);
        // A merge or a swap changes what lies in the cell the drag began from, so finding the same
        // item there means that the drag did nothing.
        if (At(move->from) == carried) throw PlayFailure("an item cannot be moved");
    }
    usher.ReachStart();
}
