/*
 * Makes the two callback receiver objects on demand and writes the wrapper's debug log.
 */
#include "session/sdk/SorvaneMobileBase.h"

#include "engine/core/object.h"
#include "foundation/LogUtility.h"
#include "session/sdk/SorvaneMobileManger.h"

namespace {

template <class T>
void EnsureReceiver(const char* name) {
    // Looking for an existing component first makes InitManager repeatable: a receiver that is
    // found is kept and no second one is made.
    if (engine::GameObject::FindObjectOfType<T>()) return;
    auto object = engine::GameObject::Create(name);
    object->AddComponent<T>();
    object->DontDestroyOnLoad();
}

}  // namespace

void SorvaneMobileBase::InitManager() {
    EnsureReceiver<SorvaneMobileManger>("SorvaneMobile");
    EnsureReceiver<SorvaneMobileServicesManger>("SorvaneMobileServices");
}

void SorvaneMobileBase::SorvaneLog(const std::string& msg) {
    if (isDebug) LogUtility::Info("Sorvane->" + msg);
}
