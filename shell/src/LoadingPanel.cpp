/*
 * Looks up the loading panel in the game scene and writes its texts and its gauge. A LoadingPanel
 * that found no panel stays empty and its setters do nothing, so callers can use it without a
 * check.
 */
#include "shell/LoadingPanel.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/Log.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace shell {

LoadingPanel LoadingPanel::find() {
    LoadingPanel p;
    if (auto* root = engine::GameObject::find("GameScene"))
        if (auto* t = root->transform()->find(kPath)) p.panel_ = t->gameObject();
    return p;
}

template <class W>
W* LoadingPanel::widget(const char* path) const {
    if (!panel_) return nullptr;
    auto* t = panel_->transform()->find(path);
    W* w = t ? t->gameObject()->getComponent<W>() : nullptr;
    // Reached only with a panel present: a missing panel is passed over in silence, while a panel
    // lacking an expected widget is a content error.
    if (!w) ELOG_ERROR("content error: the loading panel \"{}\" has no widget \"{}\"", kPath, path);
    return w;
}

void LoadingPanel::show() {
    if (panel_) panel_->setActive(true);
}

void LoadingPanel::hide() {
    if (panel_) panel_->setActive(false);
}

void LoadingPanel::setName(const std::string& text) {
    if (auto* l = widget<engine::ui::Label>("NAME")) l->setText(text);
}

void LoadingPanel::setStatus(const std::string& text) {
    // Tested here as well as in widget, so that no status is logged when there is no panel.
    if (!panel_) return;
    ELOG_INFO("loading panel: {}", text);
    if (auto* l = widget<engine::ui::Label>("Label")) l->setText(text);
}

void LoadingPanel::setPercent(const std::string& text) {
    if (auto* l = widget<engine::ui::Label>("gageBack/P")) l->setText(text);
}

void LoadingPanel::setGauge(float amount) {
    if (auto* s = widget<engine::ui::Sprite>("gageBack/gage")) s->setFillAmount(amount);
}

}  // namespace shell
