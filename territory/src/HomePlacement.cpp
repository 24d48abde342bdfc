/*
 * Fills the home map with the player's heroes, the lead hero's followers and the defence towers. A
 * routine reads the user data and places them in that order, because followers take the slots that
 * heroes left free. Heroes come from the unit pool, while followers are instantiated from
 * templates. The scene's lists of heroes, followers and empty follower slots are the shared state:
 * the routine rebuilds them, and the later calls that add, remove, hide or hand back units work
 * from them.
 */
#include "territory/HomePlacement.h"

#include "bremto/QDManager.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/ui/ButtonMessage.h"
#include "models/MorvaneCharacters.h"
#include "shell/AutoXmlParser.h"
#include "shell/Char.h"
#include "shell/Monster.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "shell/VelLib.h"
#include "territory/CharDeck.h"
#include "territory/DefenceDeckMap.h"
#include "territory/DefenceDeckUI.h"
#include "territory/MainNavMove.h"
#include "territory/TerritoryPoolManager.h"
#include "territory/UnitNames.h"

#include <algorithm>

namespace territory {

namespace {

// Seconds the routine waits after a unit whose model the pool did not hold, so that several new
// units are not all built in one go.
constexpr double kFreshUnitPause = 0.01;

engine::RandomStream& draws() { return engine::Random::stream("home"); }

engine::Transform* charPosOf(shell::MainScene& scene) { return scene.transform()->find(HomePlacement::kCharPos); }

// Switches a behaviour off by its registered name, when the unit has one.
void disable(engine::GameObject* unit, const char* typeName) {
    if (auto* c = dynamic_cast<engine::Behaviour*>(unit->getComponent(typeName))) c->setEnabled(false);
}

void destroySkill(engine::GameObject* unit) {
    if (engine::Transform* skill = unit->transform()->find("Skill")) unit->world().destroyImmediate(skill->gameObject());
}

// The parent is set first because the values after it are local: zero position and rotation put
// the unit exactly on its slot.
void settle(engine::GameObject* unit, engine::Transform* slot) {
    unit->transform()->setParent(slot);
    unit->transform()->setLocalPosition({});
    unit->transform()->setLocalRotation({});
    unit->transform()->setLocalScale({1, 1, 1});
}

// Records without a key are passed over. The returned pointer still belongs to the user data, so
// it must not be kept across a wait.
const shell::Monster* followerRecord(const shell::UserInfo& user, const std::string& key) {
    for (const auto& m : user.hasMonster)
        if (m && m->M_key() && *m->M_key() == key) return m.get();
    return nullptr;
}

// Lists hold references that turn false once their object is gone. Running this before a random
// draw means the chosen slot can be used without a further check.
void dropDead(std::vector<engine::Ref<engine::GameObject>>& list) {
    std::erase_if(list, [](const auto& r) { return !r; });
}

}  // namespace

DefenceDeckMap* HomePlacement::deck(shell::MainScene& scene) { return scene.getComponent<DefenceDeckMap>(); }

// The deck takes its panel when it first needs it (a home map opened without the root scene has
// none); nothing more is prepared.
void HomePlacement::prepare(shell::MainScene&) {}

void HomePlacement::beginPlacement(shell::MainScene& scene) { scene.startRoutine("placement", placement(&scene)); }

// Picks among all slots of the named area, occupied or not, and returns a default vector when the
// area is missing or has no slots.
engine::Vec3 HomePlacement::getRandomPos(shell::MainScene& scene, const std::string& key) {
    engine::Transform* area = scene.transform()->find(std::string(kCharPos) + "/" + key);
    if (!area || area->childCount() == 0) return {};
    return area->child(draws().range(0, area->childCount()))->position();
}

// Walks areas and their slots in child order and returns the first slot without children. Nothing
// else marks a slot as taken, so a unit occupies it only once it is parented there.
engine::Transform* HomePlacement::getCharPosEmpty(engine::Transform* charPos, bool hero) {
    if (!charPos) return nullptr;
    const bool heroAreas = hero && shell::VelLib::isInCPos(charPos);
    for (int a = 0; a < charPos->childCount(); ++a) {
        engine::Transform* area = charPos->child(a);
        const std::string& name = area->gameObject()->name();
        // The joined text can equal "CPos" only if nothing follows the seventh character, so the
        // name must be "CPos" plus exactly three more. "CPos001" passes; "CPos0001" gives "CPos1"
        // and is skipped.
        if (heroAreas && !(name.size() >= 7 && name.substr(0, 4) + name.substr(7) == "CPos")) continue;
        for (int s = 0; s < area->childCount(); ++s)
            if (area->child(s)->childCount() == 0) return area->child(s);
    }
    return nullptr;
}

// Runs as a routine that can wait after each new unit. The user data is therefore fetched again
// after the waits, and the routine ends early if it has gone in the middle of the work.
engine::Routine HomePlacement::placement(shell::MainScene* scene) {
    DefenceDeckMap* d = deck(*scene);
    auto* user = shell::UserData::userInfo.get();
    if (!d || !user) co_return;
    scene->listHeros.clear();
    engine::Transform* charPos = charPosOf(*scene);
    engine::Transform* places = d->transform()->find(kPlaces);
    const int placeCount = places ? places->childCount() : 0;
    for (int i = 0; i < 10; ++i) {
        user = shell::UserData::userInfo.get();  // the player state may go while the routine waits
        if (!user) co_return;
        // Each deck place owns four entries, and the first holds the hero's charIndex: place 3 has
        // i = 2 and reads entry 8. Text that is not a number becomes -1, and anything outside 0 to
        // 98 counts as an empty place.
        const int number_ = engine::text::toInt(user->defensePosition[i * 4], -1);
        if (number_ < 0 || number_ > 98) continue;
        if (i >= placeCount) {
            // A hero assigned beyond the places this map has is removed from the user data. With
            // six places, i = 6 resets entries 24 to 27.
            for (int e = 0; e < 4; ++e) user->defensePosition[i * 4 + e] = "-1";
            continue;
        }
        const shell::Char* hero = nullptr;
        for (const auto& c : user->charList)
            if (c.charIndex == number_) hero = &c;
        if (!hero) continue;
        auto* pool = TerritoryPoolManager::my.get();
        // Asked before CreateHero, because that call spawns from the same pool and could change
        // the answer.
        const bool pooled = pool && pool->IsInUnit(padded(hero->DefIndex(), 8));
        CreateHero(*scene, charPos, i + 1, *hero);
        if (!pooled) co_await engine::wait::seconds(kFreshUnitPause);
    }
    // The lead hero's followers, each in a random free slot of any area.
    user = shell::UserData::userInfo.get();
    // Collected only after the heroes stand in their slots; earlier, the list would offer slots
    // that heroes are about to take.
    scene->listEmptyFollowerSlots.clear();
    scene->listFollowers.clear();
    for (int a = 0; charPos && a < charPos->childCount(); ++a)
        for (int s = 0; s < charPos->child(a)->childCount(); ++s)
            if (charPos->child(a)->child(s)->childCount() == 0)
                scene->listEmptyFollowerSlots.emplace_back(charPos->child(a)->child(s)->gameObject());
    // Without a valid lead hero there are no followers to place, but the towers are still built.
    if (!user || user->leadCharIndex < 0 || user->leadCharIndex >= static_cast<int>(user->charList.size())) {
        placeTowers(*scene);
        co_return;
    }
    // Taken into a local because the loop can wait, and the user data it came from may be gone
    // when the routine resumes.
    const shell::Char::Keys keys = user->charList[user->leadCharIndex].follwerIndex;
    for (const std::string& key : keys) {
        user = shell::UserData::userInfo.get();
        if (!user) co_return;
        if (key.empty()) continue;
        const shell::Monster* record = followerRecord(*user, key);
        dropDead(scene->listEmptyFollowerSlots);
        if (!record || scene->listEmptyFollowerSlots.empty()) continue;
        // The size itself is passed as the upper bound, so the draw must exclude it for the result
        // to be a valid index.
        const int at = draws().range(0, static_cast<int>(scene->listEmptyFollowerSlots.size()));
        engine::GameObject* slot = scene->listEmptyFollowerSlots[at].get();
        // Removing the slot from the list keeps two followers from drawing the same one.
        scene->listEmptyFollowerSlots.erase(scene->listEmptyFollowerSlots.begin() + at);
        const std::string image = followerImage(record->dataindex);
        auto* pool = TerritoryPoolManager::my.get();
        const bool pooled = pool && pool->IsInUnit(image);
        CreateFollower(*scene, slot->transform(), image);
        if (!pooled) co_await engine::wait::seconds(kFreshUnitPause);
    }
    placeTowers(*scene);
}

// Takes a unit from the pool, finds it a slot, prepares it while inactive and shows it last.
// Returns null, with an error logged, when the pool gives no unit or no slot is free; the place
// argument counts from 1.
engine::GameObject* HomePlacement::CreateHero(shell::MainScene& scene, engine::Transform* charPos, int place,
                                              const shell::Char& hero) {
    const std::string model = padded(hero.DefIndex(), 8);
    auto* pool = TerritoryPoolManager::my.get();
    engine::GameObject* unit = pool ? pool->Spawn(model) : nullptr;
    if (!unit) {
        ELOG_ERROR("home map: no unit of hero model \"{}\"", model);
        return nullptr;
    }
    engine::Transform* slot = getCharPosEmpty(charPos, true);
    if (!slot) {
        ELOG_ERROR("home map: no free hero slot for hero {} (model \"{}\"); it is not placed", hero.charIndex, model);
        // The unit has already left the pool, so it is handed back here instead of being left
        // without a slot. The pool cannot be null at this point, since the unit came from it.
        pool->Despawn(unit, false);
        return nullptr;
    }
    // Stays inactive until its parts, place number and list entry are all set, so it never shows
    // half prepared.
    unit->setActive(false);
    destroySkill(unit);
    settle(unit, slot);
    unit->setName(engine::text::withoutClone(unit->name()));
    disable(unit, "CharBattle");
    disable(unit, "StateMachineBehaviour");
    wander(unit, slot);
    auto* user = shell::UserData::userInfo.get();
    auto* looks = unit->getComponent<models::MorvaneCharacters>();
    if (looks && user)
        for (const auto& c : user->charList)
            if (padded(c.DefIndex(), 8) == model) {
                looks->weaponSet(padded(c.WeaponIndex(), 8));
                break;
            }
    // A negative layer number, as for an unknown name, is raised to 0 before it is applied.
    const int layer = std::max(0, unit->world().tags().nameToLayer("Default"));
    shell::VelLib::setLayer(unit->transform(), layer);
    if (looks) looks->animationPlay("Idle01");
    // A pooled unit may still carry parts from an earlier placement, so each one is added only
    // when absent. Otherwise repeated visits would stack colliders and touch handlers on it.
    if (!unit->getComponent<engine::BoxCollider>()) {
        auto* box = unit->addComponent<engine::BoxCollider>();
        box->setTrigger(true);
        box->setCenter({0, 0.5f, 0});
        box->setEnabled(false);
    }
    if (!unit->getComponent<engine::ui::ButtonMessage>()) {
        auto* touch = unit->addComponent<engine::ui::ButtonMessage>();
        // Touches are sent to the deck map's object, not to the unit, so HeroTouch has to be a
        // method found there.
        if (DefenceDeckMap* d = deck(scene)) touch->setTarget(d->gameObject());
        touch->setFunctionName("HeroTouch");
    }
    auto* deckPart = unit->getComponent<CharDeck>();
    if (!deckPart) deckPart = unit->addComponent<CharDeck>();
    // Written on every placement, because a reused unit may still hold the number of a former
    // place.
    deckPart->TargetDefSlot = place;
    scene.listHeros.emplace_back(unit);
    unit->setActive(true);
    ELOG_INFO("home map: hero {} (model {}) stands on {}/{} for deck place {}", hero.charIndex, model,
              slot->parent()->gameObject()->name(), slot->gameObject()->name(), place);
    return unit;
}

// Models made for the battle carry no navigation agent; a home unit needs one to stroll.
void HomePlacement::wander(engine::GameObject* unit, engine::Transform* slot) {
    if (!unit->getComponent<engine::NavMeshAgent>()) unit->addComponent<engine::NavMeshAgent>();
    auto* walk = unit->getComponent<MainNavMove>();
    if (!walk) walk = unit->addComponent<MainNavMove>();
    walk->setEnabled(true);
    // The slot's parent is the area, and its name is the kind of key that getRandomPos appends to
    // kCharPos.
    walk->key = slot->parent() ? slot->parent()->gameObject()->name() : std::string();
}

// Maps a follower's data index to its image index, which serves as template name, as pool key and
// as the name to match on removal. Without the loaded tables the result is empty.
std::string HomePlacement::followerImage(int dataIndex) {
    auto* store = shell::AutoXmlParser::Instance.get();
    return store ? store->getAttributeFind("follower", "idataindex", std::to_string(dataIndex), "iimageindex") : "";
}

// Unlike a hero, a follower gets no collider, touch handler or CharDeck here, and its name is left
// as instantiated. The caller chooses the slot and has already taken it off the empty list.
engine::GameObject* HomePlacement::CreateFollower(shell::MainScene& scene, engine::Transform* slot,
                                                  const std::string& imageIndex) {
    auto* hub = models::bremto::QDManager::my.get();
    auto prefab = hub ? hub->prefabDic.Item(imageIndex) : nullptr;
    if (!prefab || !slot) {
        ELOG_ERROR("content error: no follower template \"{}\"", imageIndex);
        return nullptr;
    }
    engine::GameObject* unit = scene.world().instantiate(*prefab, slot);
    if (!unit) return nullptr;
    destroySkill(unit);
    unit->setActive(false);
    settle(unit, slot);
    disable(unit, "CharBattle");
    disable(unit, "StateMachineBehaviour");
    wander(unit, slot);
    unit->setActive(true);
    scene.listFollowers.emplace_back(unit);
    return unit;
}

// Reads the same defensePosition list as the heroes, but from the tower entries. Does nothing
// without the deck map, the user data or the tile root.
void HomePlacement::placeTowers(shell::MainScene& scene) {
    DefenceDeckMap* d = deck(scene);
    auto* user = shell::UserData::userInfo.get();
    if (!d || !user || !d->transform()->find(DefenceDeckMap::kTiles)) return;
    if (DefenceDeckUI* ui = DefenceDeckUI::find()) ui->BuildPoint = 0;
    for (int i = DefenceDeckMap::kFirstTowerEntry; i < DefenceDeckMap::kEntries; ++i) {
        engine::Transform* tile = d->getTileToIndex(i);
        const std::string& entry = user->defensePosition[i];
        if (!tile || entry.size() != 8) continue;
        // The last four characters are a row number counted from 1, while CreateTower takes it
        // from 0: "00120003" gives row 3 and passes 2. An ending of "0000" is logged and skipped.
        const int row = engine::text::toInt(entry.substr(4), -1);
        if (row < 1) {
            ELOG_ERROR("home map: tower entry {} \"{}\" is no tower row", i, entry);
            continue;
        }
        if (d->CreateTower(tile, row - 1))
            ELOG_INFO("home map: the tower of row {} stands on tile {}", entry, tile->gameObject()->name());
    }
}

void HomePlacement::DeleteHero(shell::MainScene& scene, engine::GameObject* unit) {
    if (!unit) return;
    if (auto* pool = TerritoryPoolManager::my.get()) pool->Despawn(unit, true);
    // The match is by pointer, so the entry is removed while the unit still exists.
    std::erase_if(scene.listHeros, [unit](const auto& r) { return r.get() == unit; });
    scene.world().destroy(unit);
}

// Draws from the empty slots that the placement routine left over, and does nothing when none
// remain.
void HomePlacement::SpawnEquipedFollower(shell::MainScene& scene, int dataIndex) {
    const std::string image = followerImage(dataIndex);
    dropDead(scene.listEmptyFollowerSlots);
    if (scene.listEmptyFollowerSlots.empty()) return;
    const int at = draws().range(0, static_cast<int>(scene.listEmptyFollowerSlots.size()));
    engine::GameObject* slot = scene.listEmptyFollowerSlots[at].get();
    scene.listEmptyFollowerSlots.erase(scene.listEmptyFollowerSlots.begin() + at);
    CreateFollower(scene, slot->transform(), image);
}

// The key must still be in the player's monster list when this is called, since the image is found
// through that record. Followers are matched by image, so of two that look the same the first in
// the list goes.
void HomePlacement::DespawnUnEquipedFollower(shell::MainScene& scene, const std::string& key) {
    auto* user = shell::UserData::userInfo.get();
    const shell::Monster* record = user ? followerRecord(*user, key) : nullptr;
    if (!record) return;
    const std::string image = followerImage(record->dataindex);
    auto it = std::find_if(scene.listFollowers.begin(), scene.listFollowers.end(),
                           [&](const auto& r) { return r && engine::text::withoutClone(r->name()) == image; });
    if (it == scene.listFollowers.end()) return;
    // Fetched before the erase, which invalidates the iterator; the unit is still needed for the
    // destroy call.
    engine::GameObject* unit = it->get();
    if (auto* pool = TerritoryPoolManager::my.get()) pool->Despawn(unit, true);
    scene.listFollowers.erase(it);
    scene.world().destroy(unit);
}

// Hands the live heroes and followers to the pool. The scene's lists keep their entries, and the
// next placement clears them.
void HomePlacement::setMoveHeroToManager(shell::MainScene& scene) {
    auto* pool = TerritoryPoolManager::my.get();
    if (!pool) return;
    for (const auto& r : scene.listHeros)
        if (r) pool->Despawn(r.get(), false);
    for (const auto& r : scene.listFollowers)
        if (r) pool->Despawn(r.get(), false);
}

void HomePlacement::ActiveUnits(shell::MainScene& scene, bool active) {
    // Switches the slot above each follower rather than the follower itself, so the unit's own
    // active flag is untouched. Heroes are not affected.
    for (const auto& r : scene.listFollowers)
        if (r && r->transform()->parent()) r->transform()->parent()->gameObject()->setActive(active);
}

void HomePlacement::unload(shell::MainScene& scene) {
    // The deck screen's icon bar is built again from the hero list at the next visit.
    if (DefenceDeckUI* ui = DefenceDeckUI::find()) ui->OnRelease();
    for (const auto& r : scene.listHeros) {
        if (!r) continue;
        // Goes from the last child to the first, so that a removal cannot shift the children still
        // to be visited.
        if (engine::Transform* hand = r->transform()->find(kHandHolder))
            for (int i = hand->childCount() - 1; i >= 0; --i) scene.world().destroy(hand->child(i)->gameObject());
        // The next placement adds this part again through wander, with the key of the new area.
        if (auto* walk = r->getComponent<MainNavMove>()) scene.world().destroy(walk);
    }
}

}  // namespace territory
