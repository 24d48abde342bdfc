/*
 * Finds the parameter that a bound parameter refers to by name, first in its state machine's list
 * and then in the global collection. Bind records a pin, which is the position of the match plus
 * the list's revision, address and size, and Resolve uses that pin for as long as it still
 * describes the list. A parameter that was given a machine without Bind is searched for instead,
 * with its last match remembered. The rest covers kind names, optional extras made on demand,
 * copying of the shared fields, and a depth count that stops circular bindings.
 */
#include "statemachine/NamedParameter.h"

#include "statemachine/GlobalParameterCollection.h"
#include "statemachine/GraphArena.h"
#include "statemachine/StateMachine.h"
#include "engine/Describe.h"

#include <fmt/format.h>

#include <array>

namespace StateMachine {

namespace {
// The position in this table is the numeric value of the ParameterKind, so Bool is 0, Color is 6
// and SystemObject is 10. A kind added or moved in the enum needs the same change here.
constexpr std::array<const char*, 11> kKindNames = {"Bool",    "Int",   "Float",  "String",     "Vector2",     "Vector3",
                                                    "Color",   "Object", "GameObject", "List", "SystemObject"};
// Bound parameters that follow another's Value deeper than this are taken to be a loop.
constexpr int kMaxChain = 32;
// One counter for the whole program: it holds the number of ChainGuard objects now alive,
// whichever parameters they were made for.
int g_chainDepth = 0;
}  // namespace

// Indexes the table directly, so k has to be one of the eleven kinds, 0 to 10.
const char* kindName(ParameterKind k) { return kKindNames[static_cast<size_t>(k)]; }

// The match is exact, including case: "GameObject" gives the kind with value 8, while "gameobject"
// gives nullopt.
std::optional<ParameterKind> kindFromName(std::string_view name) {
    for (size_t i = 0; i < kKindNames.size(); ++i)
        if (name == kKindNames[i]) return static_cast<ParameterKind>(i);
    return std::nullopt;
}

// Derived parameter classes inherit this operator, so bytes is the size of the object being
// created. Memory from the arena has to go back through the matching delete below, with its size.
void* NamedParameter::operator new(std::size_t bytes) { return GraphArena::allocate(bytes); }

void NamedParameter::operator delete(void* p, std::size_t bytes) noexcept { GraphArena::deallocate(p, bytes); }

// Returns null for a constant, which refers to nothing. Otherwise a match in the machine wins over
// a global parameter of the same name, and null means that neither place has it.
NamedParameter* NamedParameter::Resolve() const {
    if (isConstant) return nullptr;
    if (pin_.machine) {
        // pinNow clears pin_.machine when stateMachine has become null, which is why the machine
        // is tested again before the pin is used. In that case the search below takes over.
        if (!pinHolds()) pinNow();
        if (pin_.machine) return pin_.found ? pin_.found : pinnedGlobal();
    }
    if (NamedParameter* p = findInMachine()) return p;
    return GlobalParameterCollection::GetParameter(reference);
}

// Call this after changing reference as well: a pin that still holds is not compared with the new
// name.
void NamedParameter::Bind(StateMachine* machine) {
    stateMachine = machine;
    unpin();
    if (!isConstant) pinNow();
}

void NamedParameter::SetName(std::string n) {
    // A pin does not compare names, so a rename has to be reported to the machine for other
    // parameters' pins to be made afresh.
    parameterName = std::move(n);
    if (stateMachine) stateMachine->parametersChanged();
}

// The list is the one the pin was made from when nothing went through the machine's changing
// calls and no entry was inserted, removed or replaced where the pin points.
bool NamedParameter::pinHolds() const {
    const StateMachine* m = pin_.machine;
    if (m != stateMachine || m->parametersRevision() != pin_.revision) return false;
    const auto& list = m->parameters;
    // The size is compared before the entry is read, so foundAt, which was in range when the pin
    // was made, is still in range here. The pinned pointer is only compared, not followed.
    if (list.data() != pin_.listData || list.size() != pin_.listSize) return false;
    return !pin_.found || list[pin_.foundAt].get() == pin_.found;
}

// Starts from an empty pin and forgets the global result too, since the name or the machine may
// have changed. When no entry matches, the pin is still kept with found null, which sends Resolve
// straight to the global collection without searching the list again.
void NamedParameter::pinNow() const {
    pin_ = Pin{};
    globalGeneration_ = 0;
    global_ = nullptr;
    if (!stateMachine) return;
    const auto& list = stateMachine->parameters;
    pin_.machine = stateMachine;
    pin_.revision = stateMachine->parametersRevision();
    pin_.listData = list.data();
    pin_.listSize = static_cast<uint32_t>(list.size());
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i]->parameterName == reference) {
            // The first match wins: with two entries of the same name at 2 and 5, the pin points
            // at 2.
            pin_.found = list[i].get();
            pin_.foundAt = static_cast<uint32_t>(i);
            break;
        }
}

// The collection is asked for at every read, so a new world or a file that appears is seen;
// the name is looked up once per loaded collection.
NamedParameter* NamedParameter::pinnedGlobal() const {
    if (!GlobalParameterCollection::GetCollection()) return nullptr;
    const uint64_t generation = GlobalParameterCollection::generation();
    // A null result is remembered too, so a name missing from this collection is not looked up
    // again until the generation changes. pinNow sets the remembered generation to 0 to force a
    // new lookup.
    if (globalGeneration_ != generation) {
        global_ = GlobalParameterCollection::GetParameter(reference);
        globalGeneration_ = generation;
    }
    return global_;
}

// The remembered parameter is only looked at once the list shows it is still alive.
NamedParameter* NamedParameter::findInMachine() const {
    if (!stateMachine) return nullptr;
    const auto& list = stateMachine->parameters;
    // The order of these tests matters: the index is checked first, then the pointer is compared
    // with the entry, and only then is found_ followed to read its name. Following it earlier
    // could touch a deleted parameter.
    if (foundAt_ < list.size() && list[foundAt_].get() == found_ && found_->parameterName == reference) return found_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i]->parameterName == reference) {
            found_ = list[i].get();
            foundAt_ = i;
            return found_;
        }
    return nullptr;
}

// Builds the text used in error messages, leaving out whatever is not set. A full one reads: Float
// parameter 'speed' bound to 'maxSpeed' in [Enemy].
std::string NamedParameter::describe() const {
    std::string out = fmt::format("{} parameter", kindName(kind()));
    if (!parameterName.empty()) out += fmt::format(" '{}'", parameterName);
    if (!isConstant) out += fmt::format(" bound to '{}'", reference);
    if (stateMachine) out += fmt::format(" in [{}]", stateMachine->name);
    return out;
}

// Reading does not create the extras: without them the caller gets a reference to a shared empty
// string, which lives until the program ends.
const std::string& NamedParameter::Group() const {
    static const std::string none;
    return extras_ ? extras_->group : none;
}

const engine::Value& NamedParameter::Temp() const {
    static const engine::Value none;
    return extras_ ? extras_->temp : none;
}

// Creates the extras on first use, so parameters without a group or temp value don't carry the
// memory for them.
NamedParameter::Extras& NamedParameter::extras() {
    if (!extras_) extras_ = std::make_unique<Extras>();
    return *extras_;
}

// Copies the extras into a separate object, so later changes on one side don't reach the other.
// The pin and the remembered matches are left out, because they describe lookups made by this
// object.
void NamedParameter::copyBaseTo(NamedParameter& dst) const {
    if (extras_) dst.extras_ = std::make_unique<Extras>(*extras_);
    dst.isConstant = isConstant;
    dst.reference = reference;
    dst.parameterName = parameterName;
    dst.stateMachine = stateMachine;
    dst.isNone = isNone;
}

// Does not return: it throws with both the kind that was found and the kind that was wanted.
void NamedParameter::invalidKind(const NamedParameter& found, const char* wanted) const {
    throw ParameterError(
        fmt::format("{} resolved to a {} parameter; it needs a {} parameter", describe(), kindName(found.kind()), wanted));
}

NamedParameter::ChainGuard::ChainGuard(const NamedParameter& p) {
    // With a limit of 32, guards made at depths 0 to 31 pass and the next one throws. The throw
    // comes before the increment, and a constructor that throws gets no destructor call, so the
    // count stays balanced.
    if (g_chainDepth >= kMaxChain)
        throw ParameterError(fmt::format("{}: the binding goes round in a loop", p.describe()));
    ++g_chainDepth;
}

NamedParameter::ChainGuard::~ChainGuard() { --g_chainDepth; }

}  // namespace StateMachine
