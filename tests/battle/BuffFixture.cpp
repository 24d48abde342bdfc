/*
 * Builds a small scene from in-memory tables and live components, so that a test can apply buff
 * rows to units and read the results back. SetUp fills the tables first, then creates the named
 * scene objects and the label pool, and finally steps the loop once so that the components start.
 * Tests get their units from participant and afterwards compare stats, active effect objects and
 * recorded label texts. The system language and the label record outlive a single fixture, so
 * TearDown resets both.
 */
#include "BuffFixture.h"

#include "battle/BuffManager.h"
#include "bremto/OvrinChar.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/pool/Pool.h"
#include "engine/platform/Platform.h"
#include "shell/SheetFixture.h"

namespace tests {

namespace {

// The cells of each row in kRows follow this order, so a column moved here has to be moved in
// every row too.
const std::vector<std::string> kColumns{"iindex",    "ilv",           "prate",      "itime",
                                        "iextrardinary", "pincrease", "prateincrease", "ibeneficial"};

// Rows: index, level, chance, seconds, code, magnitude, pulse chance, beneficial.
const std::vector<std::vector<std::string>> kRows{
    {"10", "1", "1", "10", "91", "0.2", "0", "1"},     {"11", "1", "1", "10", "91", "-0.5", "0", "0"},
    {"12", "1", "1", "10", "91", "-1.5", "0", "0"},    {"13", "1", "1", "10", "91", "0", "0", "0"},
    {"20", "1", "1", "10", "11", "0", "0", "0"},       {"21", "1", "1", "10", "14", "0", "0", "1"},
    {"22", "1", "1", "10", "23", "0", "0.3", "1"},     {"23", "1", "1", "10", "23", "0", "0.6", "1"},
    {"24", "1", "1", "10", "12", "0", "0", "0"},       {"25", "1", "1", "10", "13", "0", "0", "0"},
    {"30", "1", "1", "10", "22", "0.1", "1", "1"},     {"31", "1", "1", "10", "21", "0.05", "1", "0"},
    {"32", "1", "1", "1000", "22", "0.1", "0.5", "1"}, {"40", "1", "1", "0", "12", "0", "0", "0"},
    {"41", "1", "0", "1", "13", "0", "0", "0"},        {"50", "1", "1", "10", "77", "0.2", "0", "0"},
    {"99580001", "1", "1", "10", "91", "0.2", "0", "1"},
    {"6091", "1", "1", "10", "91", "-1.5", "0", "0"},  {"6092", "1", "1", "10", "92", "-1.5", "0", "0"},
    {"6093", "1", "1", "10", "93", "-1.5", "0", "0"},  {"6094", "1", "1", "10", "94", "-1.5", "0", "0"},
    {"6095", "1", "1", "10", "95", "-1.5", "0", "0"},  {"6096", "1", "1", "10", "96", "-1.5", "0", "0"},
    {"6097", "1", "1", "10", "97", "-1.5", "0", "0"},  {"6098", "1", "1", "10", "98", "-1.5", "0", "0"},
    {"70", "x", "1", "10", "91", "0.2", "0", "1"}};

}  // namespace

void BuffFixture::SetUp() {
    engine::platform::Platform::current().setSystemLanguage(10);
    auto& store = shelltest::tableStore(loop);
    // Row 70 has "x" in place of a level: its index exists, yet no buff can be made from it.
    store.xmlData["buffextrardinary"] = shelltest::sheetOf(kColumns, kRows);
    // Texts are stored as fragments. "Attack " keeps its trailing blank because it is joined with
    // "up" to give "Attack up". A Korean fragment without a row here stays Korean in the result.
    store.xmlData["Text In Code"] = shelltest::sheetOf(
        {"stext_kr", "stext_jp", "stext_en"},
        {{"공격력 ", "攻撃力 ", "Attack "}, {"증가", "上昇", "up"}, {"감소", "低下", "down"}, {"스턴", "スタン", "Stun"}});

    // BuffManager::My() can search for the manager again from this root once its cached pointer is
    // empty, so the object names and their nesting matter.
    engine::GameObject* root = loop.create("GameScene");
    engine::GameObject* singletons = loop.create("SingletonObject", root->transform());
    manager = loop.create("BuffManager", singletons->transform())->addComponent<battle::BuffManager>();

    engine::GameObject* poolObject = loop.create("PoolManager");
    engine::GameObject* templates = loop.create("Templates", poolObject->transform());
    templates->setActive(false);
    loop.create("DamageLabel", templates->transform())->addComponent<LabelRecorder>();
    auto* pool = poolObject->addComponent<engine::pool::Pool>();
    pool->setPoolName("PoolManager");
    pool->addTemplate(templates->transform()->find("DamageLabel")->gameObject());
    // Emptied here as well as in TearDown, so shownTexts starts from nothing in each test.
    LabelRecorder::shown().clear();
    loop.step();
}

void BuffFixture::TearDown() {
    engine::platform::Platform::current().setSystemLanguage(std::nullopt);
    LabelRecorder::shown().clear();
}

TestParticipant* BuffFixture::participant(const std::string& name, const std::vector<std::string>& effectObjects) {
    engine::GameObject* g = loop.create(name);
    engine::GameObject* gauge = loop.create("Gauge", g->transform());
    gauge->transform()->setLocalPosition({0, 2, 0});
    engine::GameObject* buff = loop.create("Buff", g->transform());
    // Effect objects start switched off, so whatever shownObjects reports later was switched on by
    // a buff.
    for (const auto& objectName : effectObjects) loop.create(objectName, buff->transform())->setActive(false);
    auto* model = g->addComponent<models::bremto::OvrinChar>();
    model->barGageTra = engine::Ref<engine::Transform>(gauge->transform());
    auto* p = g->addComponent<TestParticipant>();
    // Only base values are set. endAtt stays 0 until a buff triggers the first recompute, and a
    // base of 100 makes a rate of 0.2 worth 20 points.
    p->stats.att = 100;
    p->stats.hp = 1000;
    p->stats.curHp = 1000;
    loop.step();
    return p;
}

std::vector<std::string> BuffFixture::shownObjects(const TestParticipant& p) {
    std::vector<std::string> names;
    engine::Transform* buff = p.transform()->find("Buff");
    // Without a "Buff" child the condition fails at once and the list is empty.
    for (int i = 0; buff && i < buff->childCount(); ++i)
        if (buff->child(i)->gameObject()->activeSelf()) names.push_back(buff->child(i)->gameObject()->name());
    return names;
}

std::vector<std::string> BuffFixture::shownTexts() const {
    std::vector<std::string> texts;
    // The record is cumulative: labels from earlier adds and ends in the same test are still in
    // it.
    for (const auto& m : LabelRecorder::shown()) texts.push_back(m.text);
    return texts;
}

}  // namespace tests
