/*
 * Shows the player's amount of one resource with thousands separators. Each label adds itself to
 * the shared labelUpdate multicast in start() and leaves it in onDestroy(). Invoking labelUpdate
 * therefore refreshes all registered labels together.
 */
#include "shell/ResLabel.h"

#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Label.h"

namespace shell {

ResLabel::LabelUpdate ResLabel::labelUpdate;

void ResLabel::describe(engine::TypeInfo<ResLabel>& t) {
    t.base<engine::Behaviour>();
    t.field("type", &ResLabel::type);
    t.method("labelSet", &ResLabel::labelSet);
}

std::string ResLabel::figureText(long long value) {
    // The magnitude as unsigned, so the most negative amount is written whole as well.
    unsigned long long magnitude = value < 0 ? 0ULL - static_cast<unsigned long long>(value) : value;
    const std::string digits = std::to_string(magnitude);
    std::string out = value < 0 ? "-" : "";
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits left are a multiple of 3: 1234567 gets one with 6 and
        // one with 3 left, giving 1,234,567. The test on i keeps 123456 from starting with a
        // comma.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

engine::ui::Label* ResLabel::Label() {
    if (!mLabel) mLabel = gameObject()->getComponent<engine::ui::Label>();
    // The flag limits the error to one entry per label, though the lookup is tried again on each
    // call.
    if (!mLabel && !missingLogged_) {
        ELOG_ERROR("content error: the resource label \"{}\" has no label widget", name());
        missingLogged_ = true;
    }
    return mLabel.get();
}

void ResLabel::setLabelText(const std::string& text) {
    if (auto* label = Label()) label->setText(text);
}

void ResLabel::labelSet() {
    const int value = UserData::userInfo ? UserData::userInfo->resourcesGet(type) : 0;
    setLabelText(figureText(value));
}

void ResLabel::start() {
    // The handle, not the pointer: a label destroyed while the multicast runs is passed over.
    labelUpdate += CustomDelegate(
        [self = engine::Ref<ResLabel>(this)] {
            if (self) self->labelSet();
        },
        this);
    labelUpdate();
    isInit = true;
}

// Before start() has run this does nothing; later it brings a label that is shown again up to
// date.
void ResLabel::onEnable() {
    if (isInit) labelSet();
}

// Removes by the same key, this, that start() passed as the delegate's second argument.
void ResLabel::onDestroy() { labelUpdate.remove(this); }

}  // namespace shell

ENGINE_DESCRIBED(shell::ResLabel)
