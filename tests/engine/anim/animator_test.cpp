/*
 * Exercises animator parameters on an object built from a JSON template: setting and reading them
 * by name or hashed id, the text log of changes, and the refusal of bad names or kinds. Apart from
 * the last test, each one starts from MakeHeroPart, which declares eight parameters of three
 * kinds, and then compares the change log or the engine log with what its calls should have left
 * there.
 */
#include "engine/anim/animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/anim_components.h"
#include "engine/assets/object_template.h"
#include "engine/core/log.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

class AnimatorTest : public EngineTest {
  protected:
    // Returns a raw pointer into the object; the fixture's hero member holds that object, so the
    // animator outlives this call.
    Animator* MakeHeroPart() {
        RegisterAnimComponents();
        auto t = ObjectTemplate::FromJson("Char1", R"({"name":"Char1","components":[{"type":"Animator",
            "fields":{"parameters":{"IsDie":"bool","EnterGame":"trigger","StartFire":"bool","EndFire":"bool",
                                    "Fire":"trigger","Hurt":"trigger","Idle":"trigger","Level":"int"}}}]})");
        EXPECT_TRUE(t);
        hero = t->Instantiate();
        return hero->GetComponent<Animator>();
    }
    std::shared_ptr<GameObject> hero;
};

TEST_F(AnimatorTest, ParametersByNameAndIdWithAReadableLog) {
    Animator* part = MakeHeroPart();
    ASSERT_TRUE(part);
    static const int kHurt = Animator::StringToHash("Hurt");
    // The name is joined at run time, so equal hashes must come from its characters and not from a
    // shared literal.
    EXPECT_EQ(kHurt, Animator::StringToHash(std::string("Hu") + "rt"));
    EXPECT_NE(kHurt, Animator::StringToHash("Idle"));

    part->SetTrigger(Animator::StringToHash("Idle"));
    part->SetTrigger(kHurt);
    part->SetBool("StartFire", true);
    part->SetBool("EndFire", false);
    part->SetInteger("Level", 3);
    EXPECT_EQ(part->ChangeLog(),
              (std::vector<std::string>{"trigger Idle", "trigger Hurt", "bool StartFire true",
                                        "bool EndFire false", "int Level 3"}));
    EXPECT_TRUE(part->GetBool("StartFire"));
    EXPECT_EQ(part->GetInteger(Animator::StringToHash("Level")), 3);

    // No state machine takes triggers: they stay set across frames until reset or consumed.
    eng().StepFrames(10);
    EXPECT_TRUE(part->GetTrigger("Hurt"));
    // Consuming reports whether the trigger was set and clears it, so the first call gives true
    // and the second false.
    EXPECT_TRUE(part->ConsumeTrigger("Hurt"));
    EXPECT_FALSE(part->GetTrigger(kHurt));
    EXPECT_FALSE(part->ConsumeTrigger("Hurt"));
    part->ResetTrigger("Idle");
    EXPECT_FALSE(part->GetTrigger("Idle"));
    EXPECT_EQ(part->ChangeLog().back(), "reset trigger Idle");
}

TEST_F(AnimatorTest, UndeclaredOrMismatchedParametersChangeNothing) {
    Animator* part = MakeHeroPart();
    // Both logs are emptied so that the checks below see only the four refused calls.
    part->ClearChanges();
    Log::Clear();
    part->SetTrigger("Win");       // not declared
    part->SetBool("Hurt", true);   // a trigger
    part->SetInteger("IsDie", 1);  // a bool
    part->SetTrigger(Animator::StringToHash("Skill"));
    EXPECT_TRUE(part->ChangeLog().empty());
    EXPECT_FALSE(part->GetTrigger("Hurt"));
    EXPECT_FALSE(part->GetBool("IsDie"));
    // One warning for each refused call: two undeclared names, one given as a hash, and two kind
    // mismatches.
    EXPECT_EQ(Log::CountLevel(LogLevel::Warning), 4u);
    EXPECT_TRUE(Log::Contains("\"Win\""));

    part->AddParameter("Win", AnimatorParameterType::Trigger);
    part->SetTrigger("Win");
    EXPECT_EQ(part->ChangeLog(), (std::vector<std::string>{"trigger Win"}));
}

TEST_F(AnimatorTest, TheLogKeepsTheLatestChanges) {
    Animator* part = MakeHeroPart();
    // Writes 0 up to kMaxChanges + 9, ten entries more than the log holds, so values 0 to 9 drop
    // out and 10 becomes the front.
    for (size_t i = 0; i < Animator::kMaxChanges + 10; ++i) part->SetInteger("Level", static_cast<int>(i));
    ASSERT_EQ(part->changes().size(), Animator::kMaxChanges);
    EXPECT_EQ(part->changes().front().value, 10);
    EXPECT_EQ(part->changes().back().value, static_cast<int>(Animator::kMaxChanges + 9));
}

TEST_F(AnimatorTest, ATemplateWithAnUnknownKindIsRefused) {
    RegisterAnimComponents();
    auto t = ObjectTemplate::FromJson("Bad", R"({"name":"Bad","components":[{"type":"Animator",
        "fields":{"parameters":{"Speed":"float"}}}]})");
    // FromJson still yields a template for the unknown kind; the refusal is looked for in the
    // error log after Instantiate.
    ASSERT_TRUE(t);
    t->Instantiate();
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "\"float\""));
    EXPECT_TRUE(Log::Contains("refused its fields"));
}

}  // namespace
