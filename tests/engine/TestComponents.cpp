/*
 * Defines the journal shared by the test components and the tables that publish their members by
 * name. Each describe first names its base, then ties text names to member pointers; the macros at
 * the end register the four classes. Callbacks and receiver methods append to the journal, which
 * tests empty with clearJournal and can flatten with joined.
 */
#include "TestComponents.h"
#include "engine/Describe.h"

namespace testing_engine {

// Returned by reference to a function-local static, so entries from all components land in one
// list and survive from test to test until cleared.
std::vector<std::string>& journal() {
    static std::vector<std::string> j;
    return j;
}
void clearJournal() { journal().clear(); }
// One space between entries, none at the ends; an empty list gives "".
std::string joined(const std::vector<std::string>& v) {
    std::string out;
    for (auto& s : v) out += (out.empty() ? "" : " ") + s;
    return out;
}

void Recorder::describe(engine::TypeInfo<Recorder>& t) {
    t.base<engine::Behaviour>();
    t.field("tagText", &Recorder::tagText);
    t.field("logUpdates", &Recorder::logUpdates);
}

// A field missing from this table cannot be reached by its name.
void FieldHolder::describe(engine::TypeInfo<FieldHolder>& t) {
    t.base<engine::Behaviour>();
    t.field("count", &FieldHolder::count);
    t.field("speed", &FieldHolder::speed);
    t.field("flag", &FieldHolder::flag);
    t.field("label", &FieldHolder::label);
    t.field("v2", &FieldHolder::v2);
    t.field("v3", &FieldHolder::v3);
    t.field("color", &FieldHolder::color);
    t.field("numbers", &FieldHolder::numbers);
    t.field("names", &FieldHolder::names);
    t.field("target", &FieldHolder::target);
    t.field("recorder", &FieldHolder::recorder);
    t.field("targets", &FieldHolder::targets);
    t.field("resource", &FieldHolder::resource);
}

void Receiver::describe(engine::TypeInfo<Receiver>& t) {
    t.base<engine::Behaviour>();
    t.method("ping", &Receiver::ping);
    t.method("setInt", &Receiver::setInt);
    t.method("setText", &Receiver::setText);
    t.method("takeObject", &Receiver::takeObject);
    t.method("hello", &Receiver::hello);
}

void DerivedReceiver::describe(engine::TypeInfo<DerivedReceiver>& t) {
    t.base<Receiver>();
    t.method("hello", &DerivedReceiver::helloDerived);  // overrides the base's entry
    t.method("extra", &DerivedReceiver::extra);
}

ENGINE_COMPONENT(Recorder)
ENGINE_COMPONENT(FieldHolder)
ENGINE_COMPONENT(Receiver)
ENGINE_COMPONENT(DerivedReceiver)

}  // namespace testing_engine
