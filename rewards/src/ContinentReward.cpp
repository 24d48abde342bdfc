/*
 * Rebuilds the tribute list on enabling: it takes the row count from the sheet store, then fetches
 * or creates a row per index, fills in its name and mark, and shows it. Rows are found again by
 * name, so copies from an earlier opening are reused and the surplus is only hidden.
 */
#include "rewards/ContinentReward.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Label.h"
#include "shell/AutoXmlParser.h"
#include "shell/ContinentTribute.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"

#include <string>

namespace rewards {

void ContinentReward::describe(engine::TypeInfo<ContinentReward>& t) {
    t.base<shell::UIBase>();
    t.field("rowSpacing", &ContinentReward::rowSpacing);
}

engine::Transform* ContinentReward::row(engine::Transform* grid, int i) {
    const std::string name = kTemplate + std::to_string(i);
    if (engine::Transform* r = grid->find(name)) return r;
    // Used unchecked, so the caller must have made sure the template exists, as onEnable does.
    engine::Transform* model = grid->find(kTemplate);
    engine::GameObject* copy = world().instantiate(*model->gameObject(), grid);
    if (!copy) return nullptr;
    copy->setName(name);
    engine::Vec3 at = model->localPosition();
    // Row 0 sits on the template and row 2 lies 112 below it at a spacing of 56. Only new copies
    // are placed, so changing the spacing later leaves existing rows where they are.
    at.y -= rowSpacing * static_cast<float>(i);
    copy->transform()->setLocalPosition(at);
    return copy->transform();
}

void ContinentReward::onEnable() {
    listed = collectable = 0;
    engine::Transform* grid = transform()->find(kGrid);
    if (!grid || !grid->find(kTemplate)) {
        ELOG_ERROR("content error: the tribute panel has no row template \"{}/{}\"", kGrid, kTemplate);
        return;
    }
    auto* store = shell::AutoXmlParser::Instance.get();
    auto* user = shell::UserData::userInfo.get();
    // Without sheets or user the count stays 0, which keeps the loop from using a null pointer and
    // lets the last loop hide all old rows.
    if (store && user) listed = shell::ContinentTribute::rowCount(*store);
    const int today = shell::ContinentTribute::today();
    for (int i = 0; i < listed; ++i) {
        engine::Transform* r = row(grid, i);
        if (!r) continue;
        const bool open = shell::ContinentTribute::collectable(*user, i, today);
        collectable += open ? 1 : 0;
        engine::Transform* label = r->find("Label");
        if (auto* text = label ? label->gameObject()->getComponent<engine::ui::Label>() : nullptr)
            text->setText(store->getXmlAttributeIndexItem("continent", "Continentname", i));
        if (engine::Transform* mark = r->find(kMark)) mark->gameObject()->setActive(open);
        r->gameObject()->setActive(true);
    }
    // Ends at the first missing name. With five rows made earlier and three listed now, "Row3" and
    // "Row4" are hidden and the search stops at "Row5".
    for (int i = listed; engine::Transform* r = grid->find(kTemplate + std::to_string(i)); ++i) r->gameObject()->setActive(false);
}

}  // namespace rewards

ENGINE_DESCRIBED(rewards::ContinentReward)
