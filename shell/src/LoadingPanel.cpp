#include "shell/LoadingPanel.h"

LoadingPanel LoadingPanel::find() {
    LoadingPanel p;
    if (auto* root = engine::GameObject::find("GameScene"))
        if (auto* t = root->transform()->find(kPath)) p.panel_ = t->gameObject();
    return p;
}

void LoadingPanel::show() {
    if (panel_) panel_->setActive(true);
}

void LoadingPanel::hide() {
    if (panel_) panel_->setActive(false);
}
