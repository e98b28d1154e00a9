/*
 * Keeps an animator's parameters in a list searched by name hash and logs the changes applied to
 * them. The setters go through Expect, which finds the parameter, checks its kind and warns on a
 * mismatch, and then through Record. The getters and ConsumeTrigger use Find directly and answer
 * false or 0, without a warning, when the parameter is undeclared or of another kind. Declarations
 * end in AddParameter, whether they come from code or from the template's map of names to kinds.
 */
#include "engine/anim/animator.h"

#include <map>

#include "engine/core/log.h"
#include "engine/json/record_io.h"

namespace engine {
namespace {

const char* KindName(AnimatorParameterType t) {
    switch (t) {
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Trigger:
            return "trigger";
        case AnimatorParameterType::Int:
            return "int";
    }
    return "?";
}

// The match is exact and case-sensitive. On any other text `out` stays untouched, so read it only
// after a true result.
bool ParseKind(const std::string& s, AnimatorParameterType& out) {
    if (s == "bool")
        out = AnimatorParameterType::Bool;
    else if (s == "trigger")
        out = AnimatorParameterType::Trigger;
    else if (s == "int")
        out = AnimatorParameterType::Int;
    else
        return false;
    return true;
}

// The map is walked in name order, so template parameters are declared alphabetically, whatever
// order the template lists them in.
struct AnimatorFields {
    std::map<std::string, std::string> parameters;
    static constexpr auto Members = json::Members(json::Member("parameters", &AnimatorFields::parameters));
};

}  // namespace

std::string AnimatorChange::ToString() const {
    switch (type) {
        case AnimatorParameterType::Bool:
            return "bool " + name + (value ? " true" : " false");
        case AnimatorParameterType::Trigger:
            return (value ? "trigger " : "reset trigger ") + name;
        case AnimatorParameterType::Int:
            return "int " + name + " " + std::to_string(value);
    }
    return name;
}

// The arithmetic is unsigned so that it wraps modulo 2^32; the cast at the end means an id can be
// negative. An empty name gives the starting value, -2128831035 as an int.
int Animator::StringToHash(std::string_view name) {
    uint32_t h = 2166136261u;
    // Taken as unsigned, a byte above 127 enters as 128 to 255 on every platform. A signed char
    // would flip the upper bits of h and change the id.
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

// The first declaration wins: declaring the name again keeps the stored kind and the current
// value. Identity is the hash, not the text.
void Animator::AddParameter(const std::string& name, AnimatorParameterType type) {
    const int id = StringToHash(name);
    if (const AnimatorParameter* p = Find(id)) {
        if (p->type != type)
            Log::Warning("Animator on " + gameObject().name() + ": parameter \"" + name + "\" is already a " +
                         KindName(p->type));
        return;
    }
    AnimatorParameter p;
    p.name = name;
    p.nameHash = id;
    p.type = type;
    parameters_.push_back(std::move(p));
}

// The pointer leads into the vector, so it holds only until AddParameter next appends.
AnimatorParameter* Animator::Find(int id) {
    for (auto& p : parameters_)
        if (p.nameHash == id) return &p;
    return nullptr;
}

const AnimatorParameter* Animator::Find(int id) const {
    for (const auto& p : parameters_)
        if (p.nameHash == id) return &p;
    return nullptr;
}

// `name` serves only the warning for an undeclared parameter. It is empty when the caller passed
// an id, and the log then shows the number instead.
AnimatorParameter* Animator::Expect(int id, AnimatorParameterType type, const char* call,
                                    std::string_view name) {
    AnimatorParameter* p = Find(id);
    if (!p) {
        std::string which = name.empty() ? "id " + std::to_string(id) : "\"" + std::string(name) + "\"";
        Log::Warning("Animator on " + gameObject().name() + ": " + call + ": no parameter " + which);
        return nullptr;
    }
    if (p->type != type) {
        Log::Warning("Animator on " + gameObject().name() + ": " + call + ": \"" + p->name + "\" is a " +
                     KindName(p->type));
        return nullptr;
    }
    return p;
}

// The oldest entry goes before the new one comes in, so the log never exceeds kMaxChanges: the
// 257th change pushes out the first.
void Animator::Record(const AnimatorParameter& p, int value) {
    if (changes_.size() >= kMaxChanges) changes_.pop_front();
    changes_.push_back({p.name, p.type, value});
}

// A call that sets the value already held is recorded too, so the log counts calls that were
// accepted, not differences.
void Animator::SetBool(int id, bool value, std::string_view name) {
    if (auto* p = Expect(id, AnimatorParameterType::Bool, "SetBool", name)) {
        p->boolValue = value;
        Record(*p, value ? 1 : 0);
    }
}

bool Animator::GetBool(int id) const {
    const auto* p = Find(id);
    return p && p->type == AnimatorParameterType::Bool && p->boolValue;
}

// Serves both setting and resetting; `value` also picks the call name that a warning shows.
void Animator::SetTrigger(int id, bool value, std::string_view name) {
    if (auto* p = Expect(id, AnimatorParameterType::Trigger, value ? "SetTrigger" : "ResetTrigger", name)) {
        p->boolValue = value;
        Record(*p, value ? 1 : 0);
    }
}

bool Animator::GetTrigger(int id) const {
    const auto* p = Find(id);
    return p && p->type == AnimatorParameterType::Trigger && p->boolValue;
}

// Of several readers in a frame only the first gets true, since it clears the flag. Polling an
// undeclared trigger is silent.
bool Animator::ConsumeTrigger(int id) {
    AnimatorParameter* p = Find(id);
    if (!p || p->type != AnimatorParameterType::Trigger || !p->boolValue) return false;
    p->boolValue = false;
    return true;
}

void Animator::SetInteger(int id, int value, std::string_view name) {
    if (auto* p = Expect(id, AnimatorParameterType::Int, "SetInteger", name)) {
        p->intValue = value;
        Record(*p, value);
    }
}

int Animator::GetInteger(int id) const {
    const auto* p = Find(id);
    return p && p->type == AnimatorParameterType::Int ? p->intValue : 0;
}

std::vector<std::string> Animator::ChangeLog() const {
    std::vector<std::string> out;
    out.reserve(changes_.size());
    for (const auto& c : changes_) out.push_back(c.ToString());
    return out;
}

// Strict reading refuses a record with an unknown field before anything is declared. A bad kind
// stops the loop at that parameter; those before it in name order stay declared.
bool Animator::ApplyTemplateFields(const json::Json& fields) {
    json::Error err;
    json::ReadOptions strict;
    strict.rejectUnknown = true;
    AnimatorFields f;
    if (!json::Read(fields, f, &err, strict)) {
        Log::Error("Animator on " + gameObject().name() + ": " + err.ToString());
        return false;
    }
    for (const auto& [name, kind] : f.parameters) {
        AnimatorParameterType type;
        if (!ParseKind(kind, type)) {
            Log::Error("Animator on " + gameObject().name() + ": parameter \"" + name + "\" has the kind \"" +
                       kind + "\" (bool, trigger or int)");
            return false;
        }
        AddParameter(name, type);
    }
    return true;
}

}  // namespace engine
