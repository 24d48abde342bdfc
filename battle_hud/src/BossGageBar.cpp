/*
 * Shows a boss's hit points as a stack of equally wide sprite layers that empty from the top one
 * down, with a damage trail that shrinks after the front layer. init sets the maximum, refills the
 * stack and starts the trail routine; curHpSet turns hit points into a share for setGageValue,
 * which finds the layer and its width. The routine reads what those calls leave in curGageDim and
 * gageDamageDim and closes the gap step by step.
 */
#include "battle_hud/BossGageBar.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <string>

namespace battle_hud {

namespace {

constexpr const char* kRoutine = "gageDamageView";

template <class T>
engine::Ref<T> widgetAt(engine::Transform& root, const std::string& path) {
    engine::Transform* t = root.find(path);
    return engine::Ref<T>(t ? t->gameObject()->getComponent<T>() : nullptr);
}

}  // namespace

void BossGageBar::describe(engine::TypeInfo<BossGageBar>& t) {
    t.base<shell::UIBase>();
    t.field("Maxhp", &BossGageBar::Maxhp);
    t.field("curHpGageSpriteIndex", &BossGageBar::curHpGageSpriteIndex);
    t.field("curGageDim", &BossGageBar::curGageDim);
    t.field("gageDamageDim", &BossGageBar::gageDamageDim);
    t.method("init", &BossGageBar::init);
    t.method("curHpSet", &BossGageBar::curHpSet);
    t.method("GageValue", &BossGageBar::setGageValue);
    t.routine(kRoutine, &BossGageBar::gageDamageView);
}

void BossGageBar::cache() {
    // The trail sprite is looked up last and doubles as the done flag, so while it is missing each
    // call searches and logs again.
    if (gageDamageBack) return;
    engine::Transform& r = *transform();
    curHpLabel = widgetAt<engine::ui::Label>(r, "BossGageBarFrame/curHp");
    maxHpLabel = widgetAt<engine::ui::Label>(r, "BossGageBarFrame/maxHp");
    for (int i = 0; i < kLayers; ++i)
        gage[static_cast<size_t>(i)] = widgetAt<engine::ui::Sprite>(r, "BossGageBarFrame/Gage" + std::to_string(i + 1));
    gageDamageBack = widgetAt<engine::ui::Sprite>(r, "BossGageBarFrame/GageDamage");
    if (!gageDamageBack) ELOG_ERROR("content error: the boss bar has no \"BossGageBarFrame/GageDamage\"");
}

void BossGageBar::onDisable() {
    UIBase::onDisable();
    stopRoutine(kRoutine);
}

void BossGageBar::init(int maxHp) {
    cache();
    Maxhp = maxHp;
    if (curHpLabel) curHpLabel->setText(std::to_string(maxHp));
    if (maxHpLabel) maxHpLabel->setText(std::to_string(maxHp));
    setGageValue(1);
    stopRoutine(kRoutine);
    // An inactive bar gets no routine here; its trail moves once init is called while the bar is
    // active.
    if (gameObject()->activeInHierarchy()) startRoutine(kRoutine);
}

// A boss without a maximum (0 HP) shows an empty bar rather than dividing by zero.
void BossGageBar::curHpSet(int hp) {
    cache();
    if (curHpLabel) curHpLabel->setText(std::to_string(hp));
    setGageValue(Maxhp > 0 ? static_cast<float>(hp) / static_cast<float>(Maxhp) : 0.0f);
}

void BossGageBar::setGageValue(float v) {
    cache();
    // An exact 1 refills the stack, while any other share can only keep or lower the layer index.
    if (v == 1.0f) {
        for (auto& layer : gage)
            if (layer) {
                layer->setDimensions(kLayerWidth, kLayerHeight);
                layer->setAlpha(1);
            }
        curHpGageSpriteIndex = kLayers - 1;
        curGageDim = kLayerWidth;
        setTrail(kLayerWidth);
        if (gageDamageBack) gageDamageBack->setDepth(35);
        return;
    }
    while (curHpGageSpriteIndex >= 0) {
        const int top = curHpGageSpriteIndex;
        const int w = static_cast<int>(v * static_cast<float>(kLayers * kLayerWidth));
        auto& layer = gage[static_cast<size_t>(top)];
        // With 4 layers of width 100, for example, a share of 0.6 gives w = 240: layer 3 starts at
        // 300 and is hidden, layer 2 starts at 200 and stays, 40 wide.
        if (w >= top * kLayerWidth) {
            curGageDim = w - top * kLayerWidth;
            if (layer) layer->setDimensions(curGageDim, kLayerHeight);
            return;
        }
        // The top layer is used up: the next one down takes the trail over.
        if (layer) layer->setAlpha(0);
        curHpGageSpriteIndex = top - 1;
        setTrail(kLayerWidth);
        if (gageDamageBack) gageDamageBack->setDepth(10 * curHpGageSpriteIndex + 5);
    }
}

engine::Routine BossGageBar::gageDamageView() {
    for (;;) {
        co_await engine::wait::seconds(kTrailStep);
        // Halves the gap with integer division, which rounds down and so reaches the target: from
        // 100 towards 40 it goes 70, 55, 47, 43, 41, 40.
        if (curGageDim < gageDamageDim) setTrail((gageDamageDim + curGageDim) / 2);
    }
}

void BossGageBar::setTrail(int width) {
    gageDamageDim = width;
    if (gageDamageBack) gageDamageBack->setDimensions(width, kLayerHeight);
}

}  // namespace battle_hud

ENGINE_DESCRIBED(battle_hud::BossGageBar)
