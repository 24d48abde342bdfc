/*
 * Wraps the sheet, language and object lookups of the panels so that a missing parser, object or
 * component yields an empty value or no action instead of a crash. The path helpers all go through
 * the same null-tolerant child lookup, which lets callers chain them without tests. Copies of list
 * rows are made and dropped here as a pair.
 */
#include "PanelWidgets.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "shell/AutoXmlParser.h"
#include "shell/LanguageMgr.h"
#include "shell/UIAtlasManager.h"


namespace worldmap::panel {

std::string text(const char* korean) { return shell::LanguageMgr::Instance().getInCodeLanguageString(korean); }

std::string lang(const char* column) { return shell::LanguageMgr::Instance().getSheetLanguageString(column); }

const std::string& cell(std::string_view sheet, std::string_view column, int row) {
    // The result is a reference, so the fallback has to outlive the call; a local string would
    // leave it dangling.
    static const std::string none;
    return shell::AutoXmlParser::Instance ? shell::AutoXmlParser::Instance->getXmlAttributeIndexItem(sheet, column, row)
                                          : none;
}

const std::string& cellFind(std::string_view sheet, std::string_view key, std::string_view value, std::string_view column) {
    static const std::string none;
    return shell::AutoXmlParser::Instance ? shell::AutoXmlParser::Instance->getAttributeFind(sheet, key, value, column) : none;
}

// A null start gives null, which is what makes every path helper below accept a missing panel.
engine::Transform* childAt(engine::Transform* from, const std::string& path) { return from ? from->find(path) : nullptr; }

engine::ui::Sprite* spriteAt(engine::Transform* from, const std::string& path) {
    engine::Transform* t = childAt(from, path);
    return t ? t->gameObject()->getComponent<engine::ui::Sprite>() : nullptr;
}

void setShown(engine::Transform* from, const std::string& path, bool shown) {
    if (engine::Transform* t = childAt(from, path)) t->gameObject()->setActive(shown);
}

bool isShown(engine::Transform* from, const std::string& path) {
    engine::Transform* t = childAt(from, path);
    // A visible result says nothing about the parents: an object switched on under a hidden panel
    // still counts as shown.
    return t && t->gameObject()->activeSelf();
}

void setText(engine::Transform* from, const std::string& path, const std::string& value) {
    engine::Transform* t = childAt(from, path);
    if (auto* label = t ? t->gameObject()->getComponent<engine::ui::Label>() : nullptr) label->setText(value);
}

void showSprite(engine::ui::Sprite* sprite, const std::string& name) {
    if (!sprite) return;
    // Without the atlas manager only the name is set, and the sprite keeps the atlas it has.
    if (shell::UIAtlasManager::my) shell::UIAtlasManager::my->spriteNameToSet(*sprite, name);
    else sprite->setSpriteName(name);
}

void showSprite(engine::Transform* from, const std::string& path, const std::string& name) {
    showSprite(spriteAt(from, path), name);
}

void dropCopy(engine::Transform* copy) {
    engine::GameObject* go = copy->gameObject();
    // Destruction waits for the end of the frame. Until then the old copy would still be drawn and
    // found by name, so a list rebuilt in the same frame could pick it up instead of its new row.
    go->setActive(false);
    go->setName("");
    engine::destroy(go);
}

engine::Transform* copyOf(engine::GameObject& source, engine::Transform* parent, const std::string& name) {
    engine::GameObject* copy = engine::World::current().instantiate(source, parent);
    copy->setName(name);
    return copy->transform();
}

}  // namespace worldmap::panel
