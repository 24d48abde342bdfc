/*
 * Covers a level load with a black screen that shows a tip and a spinner. levelLoad finds the
 * screen, fills its labels, then raises the busy sign and the black camera, asks LevelLoader for
 * the level and starts a routine that takes both down after the next frame. The camera's enabled
 * flag is the shared state: the panel copies it, and the spinner routine restarts itself only
 * while it is set.
 */
#include "shell/BlackScreenLoad.h"
#include "engine/Describe.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "shell/AutoXmlParser.h"
#include "shell/LanguageMgr.h"
#include "shell/LevelLoader.h"

namespace shell {

namespace {

using engine::platform::Platform;

constexpr std::string_view kTipSheet = "tootip2";

// The tips of one column; none when the sheet or the column is missing.
const SheetColumn* tips(std::string_view column) {
    const AutoXmlParser* store = AutoXmlParser::Instance.get();
    if (!store) return nullptr;
    auto sheet = store->xmlData.find(kTipSheet);
    if (sheet == store->xmlData.end()) return nullptr;
    auto col = sheet->second.find(column);
    // The pointer leads into the store's own data, so it is good only as long as the store keeps
    // that column.
    return col == sheet->second.end() ? nullptr : &col->second;
}

}  // namespace

engine::Ref<BlackScreenLoad> BlackScreenLoad::my;

void BlackScreenLoad::describe(engine::TypeInfo<BlackScreenLoad>& t) {
    t.base<engine::Behaviour>();
    t.method("levelLoadStart", &BlackScreenLoad::levelLoadStart);
    t.method("startLabelSet", &BlackScreenLoad::startLabelSet);
    t.routine("levelLoading", &BlackScreenLoad::levelLoading);
    t.routine("Ani", &BlackScreenLoad::Ani);
}

// The screen is searched for while `my` is empty and then kept, so a failed search is tried again
// on the next call.
BlackScreenLoad* BlackScreenLoad::My() {
    if (my) return my.get();
    auto* root = engine::GameObject::find("GameScene");
    auto* t = root ? root->transform()->find(kPath) : nullptr;
    if (t) my = t->gameObject()->getComponent<BlackScreenLoad>();
    return my.get();
}

void BlackScreenLoad::levelLoad(const std::string& name) {
    BlackScreenLoad* screen = My();
    if (!screen) {
        ELOG_ERROR("content error: no BlackScreenLoad on \"GameScene/{}\"; scene {} loads without the black screen",
                   kPath, name);
        // A missing screen costs only the cover; the level still loads.
        LevelLoader::My()->LoadLevel(name);
        return;
    }
    // The labels are set first so that the screen does not come up with the text of an earlier
    // load.
    screen->startLabelSet(name);
    screen->levelLoadStart(name);
}

void BlackScreenLoad::levelLoadStart(const std::string& name) {
    auto& platform = Platform::current();
    platform.setBusyStyle(engine::platform::BusyStyle::Small);
    platform.setBusy(true);
    setBlack(true);
    ELOG_INFO("BlackScreenLoad 168 {}", name);
    LevelLoader::My()->LoadLevel(name);
    startRoutine("levelLoading", engine::Value(name));
}

engine::Routine BlackScreenLoad::levelLoading(std::string name) {
    // Without this wait the busy sign and the black screen would be taken down with no frame in
    // between.
    co_await engine::wait::nextFrame();
    Platform::current().setBusy(false);
    setBlack(false);
    (void)name;
}

// Every language other than Japanese and Korean reads the "eng" column.
std::string_view BlackScreenLoad::tipColumn(int language) {
    if (language == Platform::kJapanese) return "loadingtooltipjpn";
    if (language == Platform::kKorean) return "loadingtooltip";
    return "loadingtooltipeng";
}

// n must be above zero, which the caller checks, because of the modulo. A draw of 0.5 with 7 tips
// gives 50000 % 7 = 6.
int BlackScreenLoad::tipIndex(float v, int n) {
    float scaled = v * 100000.0f;  // single precision on purpose: the draw is defined on floats
    return static_cast<int>(scaled) % n;
}

void BlackScreenLoad::startLabelSet(const std::string& /*name*/) {
    int64_t now = world().clock().nowTicks();
    // Within kTipHoldTicks of the last change both labels stay as they are, so loads in quick
    // succession keep one tip. `time` moves only when the labels are set anew.
    if (now < time + kTipHoldTicks) return;
    time = now;
    const SheetColumn* column = tips(tipColumn(LanguageMgr::currentLanguage()));
    int n = column ? static_cast<int>(column->size()) : 0;
    // Stays empty when there are no tips, which clears the second label instead of leaving an old
    // tip there.
    std::string tip;
    if (n > 0) {
        auto& random = engine::Random::stream("loading-tips");
        int index = tipIndex(random.value(), n);
        // Never the same tip twice in a row, which a single tip cannot help.
        while (n > 1 && index == rr) index = tipIndex(random.value(), n);
        rr = index;
        tip = (*column)[static_cast<size_t>(index)];
    }
    setLabel("NotSprite/BlackScreen_Label", LanguageMgr::_Instance().getLabelLanguageString("BlackScreen_Label"));
    setLabel("NotSprite/BlackScreen_Label2", tip);
}

void BlackScreenLoad::setLabel(const char* path, const std::string& text) const {
    auto* t = transform()->find(path);
    auto* label = t ? t->gameObject()->getComponent<engine::ui::Label>() : nullptr;
    if (!label) {
        ELOG_ERROR("content error: the black screen \"{}\" has no label \"{}\"", kPath, path);
        return;
    }
    label->setText(text);
}

// One run shows one picture, waits, and starts the next run if the camera is still on. `i` goes 1,
// 2, 3 and back to 1, giving the sprites "Duguri_01" to "Duguri_03".
engine::Routine BlackScreenLoad::Ani() {
    if (!sprite1)
        if (auto* t = transform()->find("NotSprite/NotSprite1")) sprite1 = t->gameObject()->getComponent<engine::ui::Sprite>();
    if (sprite1) sprite1->setSpriteName("Duguri_0" + std::to_string(i));
    co_await engine::wait::seconds(kSpinnerSeconds);
    i = i % 3 + 1;
    auto* cam = camera();
    if (cam && cam->enabled()) startRoutine("Ani");
    else stopRoutine("Ani");
}

// Looked up on first use and then kept. While the camera is missing, each call searches again and
// logs again.
engine::Camera* BlackScreenLoad::camera() {
    if (!blackCamera) {
        blackCamera = gameObject()->getComponent<engine::Camera>();
        if (!blackCamera) ELOG_ERROR("content error: the black screen \"{}\" has no camera", kPath);
    }
    return blackCamera.get();
}

void BlackScreenLoad::setBlack(bool on) {
    if (auto* cam = camera()) cam->setEnabled(on);
    // Brings the panel in line at once instead of at the next lateUpdate. Switching off needs no
    // stop for the spinner, as Ani sees the disabled camera and ends itself.
    followCamera();
    if (on) {
        // The spinner runs while the black screen shows; one instance at a time.
        stopRoutine("Ani");
        startRoutine("Ani");
    }
}

void BlackScreenLoad::lateUpdate() { followCamera(); }

void BlackScreenLoad::followCamera() {
    // Reads the field and not camera(), since this runs every frame and camera() would log a
    // missing camera each time.
    auto* cam = blackCamera.get();
    if (!cam) return;
    if (auto* panel = gameObject()->getComponent<engine::ui::Panel>()) panel->setEnabled(cam->enabled());
}

}  // namespace shell

ENGINE_DESCRIBED(shell::BlackScreenLoad)
