#pragma once
// The animator of a model part: named parameters (bool, trigger, int) that the game sets and the
// window (or a test) reads. There is no state machine behind them: a trigger stays set until it is
// reset or consumed by whoever reads it. Parameters are declared by the template or in code; using
// one that is not declared, or as the wrong kind, is a warning and changes nothing.
//   {"type":"Animator","fields":{"parameters":{"IsDie":"bool","Hurt":"trigger","Level":"int"}}}
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/json/record.h"

namespace engine {

enum class AnimatorParameterType { Bool, Trigger, Int };

struct AnimatorParameter {
    std::string name;
    int nameHash = 0;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    bool boolValue = false;  // bools and triggers
    int intValue = 0;
};

// One applied change, for the log: "bool IsDie true", "trigger Hurt", "reset trigger Hurt",
// "int Level 3".
struct AnimatorChange {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    int value = 0;  // bools and triggers: 1 set, 0 reset
    std::string ToString() const;
};

class Animator : public Component {
  public:
    // A stable id for a parameter name (the same in every run; 32-bit FNV-1a).
    static int StringToHash(std::string_view name);

    // Declares a parameter (again: a no-op when the kind matches, a warning when it does not).
    void AddParameter(const std::string& name, AnimatorParameterType type);
    bool HasParameter(std::string_view name) const { return Find(StringToHash(name)) != nullptr; }
    bool HasParameter(int id) const { return Find(id) != nullptr; }
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }

    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value, name); }
    void SetBool(int id, bool value) { SetBool(id, value, {}); }
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int id) const;

    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name), true, name); }
    void SetTrigger(int id) { SetTrigger(id, true, {}); }
    void ResetTrigger(std::string_view name) { SetTrigger(StringToHash(name), false, name); }
    void ResetTrigger(int id) { SetTrigger(id, false, {}); }
    bool GetTrigger(std::string_view name) const { return GetTrigger(StringToHash(name)); }
    bool GetTrigger(int id) const;
    // Reads and clears the trigger, as a state machine taking the transition would.
    bool ConsumeTrigger(std::string_view name) { return ConsumeTrigger(StringToHash(name)); }
    bool ConsumeTrigger(int id);

    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value, name); }
    void SetInteger(int id, int value) { SetInteger(id, value, {}); }
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    int GetInteger(int id) const;

    // The last kMaxChanges applied changes, oldest first (consuming a trigger is not a change).
    static constexpr size_t kMaxChanges = 256;
    const std::deque<AnimatorChange>& changes() const { return changes_; }
    std::vector<std::string> ChangeLog() const;
    void ClearChanges() { changes_.clear(); }

    bool ApplyTemplateFields(const json::Json& fields);

  private:
    AnimatorParameter* Find(int id);
    const AnimatorParameter* Find(int id) const;
    // The parameter of that kind, or none with a warning (naming it when the caller did).
    AnimatorParameter* Expect(int id, AnimatorParameterType type, const char* call, std::string_view name);
    void SetBool(int id, bool value, std::string_view name);
    void SetTrigger(int id, bool value, std::string_view name);
    void SetInteger(int id, int value, std::string_view name);
    void Record(const AnimatorParameter& p, int value);

    std::vector<AnimatorParameter> parameters_;
    std::deque<AnimatorChange> changes_;
};

}  // namespace engine
