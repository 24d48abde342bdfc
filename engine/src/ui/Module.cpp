/*
 * Registers the pool and ui components under their string names and adds the atlas check to the
 * content checks. A new component type needs its include and its own line here. The string is the
 * name the type is registered under, so changing one renames the type for whatever looks it up by
 * that name.
 */
#include "engine/ui/Module.h"

#include "engine/ContentChecks.h"
#include "engine/pool/Pool.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonMessage.h"
#include "engine/ui/ButtonScale.h"
#include "engine/ui/CenterOnChild.h"
#include "engine/ui/Grid.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Root.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAnimation.h"
#include "engine/ui/Table.h"
#include "engine/ui/Texture.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/TouchArea.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenColor.h"
#include "engine/ui/TweenHeight.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenRotation.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/TweenWidth.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/Widget.h"
#include "engine/Describe.h"
#include "engine/Module.h"
#include "engine/render/Module.h"

namespace engine {

void registerUi() {
    // The libraries this one is built on first, so one call registers all it needs.
    registerCore();
    registerRendering();
    // The pool types are registered here as well, so a program that calls registerUi() needs no
    // separate step for them.
    registerComponent<pool::Pool>("pool.Pool");
    registerComponent<pool::Pooled>("pool.Pooled");
    registerComponent<ui::Button>("ui.Button");
    registerComponent<ui::ButtonMessage>("ui.ButtonMessage");
    registerComponent<ui::ButtonScale>("ui.ButtonScale");
    registerComponent<ui::CenterOnChild>("ui.CenterOnChild");
    // Its code sits beside ScrollView's, which is why it has no include of its own.
    registerComponent<ui::DragScrollView>("ui.DragScrollView");
    registerComponent<ui::Grid>("ui.Grid");
    registerComponent<ui::InputField>("ui.InputField");
    // Label and Sprite name Widget as their base in describe(), yet Widget comes last: the ui list
    // is in alphabetical order, not base first.
    registerComponent<ui::Label>("ui.Label");
    registerComponent<ui::Panel>("ui.Panel");
    registerComponent<ui::ProgressBar>("ui.ProgressBar");
    registerComponent<ui::Root>("ui.Root");
    registerComponent<ui::ScrollView>("ui.ScrollView");
    registerComponent<ui::Slider>("ui.Slider");
    registerComponent<ui::Sprite>("ui.Sprite");
    registerComponent<ui::SpriteAnimation>("ui.SpriteAnimation");
    registerComponent<ui::Table>("ui.Table");
    registerComponent<ui::Texture>("ui.Texture");
    registerComponent<ui::Toggle>("ui.Toggle");
    registerComponent<ui::TouchArea>("ui.TouchArea");
    registerComponent<ui::TweenAlpha>("ui.TweenAlpha");
    registerComponent<ui::TweenColor>("ui.TweenColor");
    registerComponent<ui::TweenHeight>("ui.TweenHeight");
    registerComponent<ui::TweenPosition>("ui.TweenPosition");
    registerComponent<ui::TweenRotation>("ui.TweenRotation");
    registerComponent<ui::TweenScale>("ui.TweenScale");
    registerComponent<ui::TweenWidth>("ui.TweenWidth");
    registerComponent<ui::UICamera>("ui.UICamera");
    registerComponent<ui::Widget>("ui.Widget");
    // Hands over the function itself under a name; it is not called here.
    ContentChecks::instance().add("atlases", ui::checkAtlases);
}

}  // namespace engine
