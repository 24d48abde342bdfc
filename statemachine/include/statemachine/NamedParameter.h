#pragma once
// A typed value under a name. As an entry of a machine's (or the global collection's) list it
// holds a value that battle code and nodes share; as a node field it either holds its own
// constant or is bound by name to a machine or global parameter.
#include "engine/Value.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace StateMachine {

class StateMachine;

enum class ParameterKind { Bool, Int, Float, String, Vector2, Vector3, Color, Object, GameObject, List, SystemObject };

// "Float", "Int", ... as written in graph files.
const char* kindName(ParameterKind k);
std::optional<ParameterKind> kindFromName(std::string_view name);

// A bound parameter met a parameter it cannot read or write (wrong kind, no number form, a
// binding loop). Raised out of Value reads and writes; the runner logs it and ends the step.
class ParameterError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class NamedParameter {
public:
    virtual ~NamedParameter() = default;
    NamedParameter(const NamedParameter&) = delete;
    NamedParameter& operator=(const NamedParameter&) = delete;
    // Made in the open graph arena while a graph is copied (see GraphArena.h), else on the heap.
    static void* operator new(std::size_t bytes);
    static void operator delete(void* p, std::size_t bytes) noexcept;

    // Fixed by the kind's class; read at every bound access, so not a virtual call.
    ParameterKind kind() const { return kind_; }
    // A deep copy: its own value and binding, the same machine.
    virtual std::unique_ptr<NamedParameter> Clone() const = 0;
    // The value as its `Value` reads it, boxed; what number and text bindings convert.
    virtual engine::Value Boxed() = 0;

    std::string reference;
    std::string parameterName;

private:
    // The editor's texts, which no step reads: made on the first write.
    struct Extras {
        engine::Value temp;
        std::string group;
    };
    std::unique_ptr<Extras> extras_;
    // The remembered lookup of a parameter that was never bound (see Resolve).
    mutable NamedParameter* found_ = nullptr;
    mutable size_t foundAt_ = 0;
    // The global parameter a bound one found, and the collection it was found in.
    mutable uint64_t globalGeneration_ = 0;
    mutable NamedParameter* global_ = nullptr;

public:
    // What every read looks at sits together at the end, next to the kinds' own values.
    StateMachine* stateMachine = nullptr;
    bool isConstant = true;
    bool isNone = false;  // a "Don't Use" field of an action: not given

private:
    ParameterKind kind_;

public:
    const std::string& Name() const { return parameterName; }
    // Renames the parameter; bindings to its machine's parameters look again.
    void SetName(std::string n);
    bool IsConstant() const { return isConstant; }
    void SetIsConstant(bool c) {
        isConstant = c;
        unpin();
    }
    const std::string& Reference() const { return reference; }
    void SetReference(std::string r) {
        reference = std::move(r);
        unpin();
    }
    const std::string& Group() const;
    void SetGroup(std::string g) { extras().group = std::move(g); }
    const engine::Value& Temp() const;
    void SetTemp(engine::Value t) { extras().temp = std::move(t); }

    // The parameter a bound one resolves to: the machine's own of that name first, then the
    // global collection's; none when constant or when neither has the name. Bound with Bind,
    // the lookup is made once (below); otherwise the machine parameter found last is remembered
    // and used again while it is still in the machine's list under that name.
    NamedParameter* Resolve() const;

    // Points the parameter at `machine` and resolves its binding now, once. Until the machine's
    // parameter list changes (AddParameter, DeleteParameters, SetName, entries inserted or
    // removed) or the binding is changed with SetReference or SetIsConstant, reads and writes
    // use the parameter found here without looking names up again.
    void Bind(StateMachine* machine);

    // Error text naming this parameter; used by the kinds.
    std::string describe() const;

protected:
    explicit NamedParameter(ParameterKind k) : kind_(k) {}
    NamedParameter* findInMachine() const;
    void copyBaseTo(NamedParameter& dst) const;
    // Raises the invalid-kind error for a resolved parameter that is not of kind `wanted`.
    [[noreturn]] void invalidKind(const NamedParameter& found, const char* wanted) const;
    // The resolved parameter as P, or the invalid-kind error.
    template <class P>
    P& expect(NamedParameter& found) const {
        if (found.kind() != P::Kind) invalidKind(found, kindName(P::Kind));
        return static_cast<P&>(found);
    }

    // Counts how deep a chain of bound parameters goes, so a loop ends in an error.
    class ChainGuard {
    public:
        explicit ChainGuard(const NamedParameter& p);
        ~ChainGuard();
        ChainGuard(const ChainGuard&) = delete;
        ChainGuard& operator=(const ChainGuard&) = delete;
    };

private:
    // What Bind found, and the state of the machine's list it was found in.
    struct Pin {
        const StateMachine* machine = nullptr;  // none: not pinned
        uint64_t revision = 0;
        const void* listData = nullptr;
        NamedParameter* found = nullptr;  // the machine's parameter, or none
        uint32_t listSize = 0;
        uint32_t foundAt = 0;
    };
    bool pinHolds() const;
    void pinNow() const;
    NamedParameter* pinnedGlobal() const;
    void unpin() { pin_.machine = nullptr; }
    Extras& extras();

    mutable Pin pin_;
};

// The stored-value kinds: a bound one reads and writes the resolved parameter's stored value,
// which must be of the same kind.
template <class Self, class T, ParameterKind K>
class StoredParameter : public NamedParameter {
public:
    static constexpr ParameterKind Kind = K;
    StoredParameter() : NamedParameter(K) {}

    const T& Value() const {
        NamedParameter* r = Resolve();
        return r ? expect<Self>(*r).value_ : value_;
    }
    void SetValue(const T& v) {
        value_ = v;
        if (NamedParameter* r = Resolve()) expect<Self>(*r).value_ = v;
    }
    // The own stored value, whatever the binding.
    const T& Stored() const { return value_; }
    T& Stored() { return value_; }

    std::unique_ptr<NamedParameter> Clone() const override {
        auto c = std::make_unique<Self>();
        copyBaseTo(*c);
        c->value_ = value_;
        static_cast<const Self&>(*this).copyExtrasTo(*c);
        return c;
    }
    engine::Value Boxed() override { return engine::Value(Value()); }

protected:
    void copyExtrasTo(Self&) const {}
    T value_{};
};

}  // namespace StateMachine
