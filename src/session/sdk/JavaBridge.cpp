/*
 * Keeps one shared list of recorded bridge calls and numbers the Java objects from one counter.
 * Operations on the objects turn their arguments into text and append an entry through Record,
 * while JavaBridge reads, filters or empties the same list. Objects returned by static calls and
 * static reads take a handle but add no entry of their own.
 */
#include "session/sdk/JavaBridge.h"

#include "engine/core/engine.h"

namespace {

struct BridgeState {
    std::vector<JavaCall> calls;
    uint64_t nextHandle = 1;
    bool hooked = false;
};

BridgeState& State() {
    static BridgeState state;
    // An access made before an engine exists still works, and a later one registers the reset.
    if (!state.hooked && engine::Engine::Exists()) {
        state.hooked = true;
        // Assigning a fresh state also clears hooked, so the next engine gets its own reset hook,
        // and handles start again at 1.
        engine::Engine::AtReset([] { State() = BridgeState{}; });
    }
    return state;
}

std::vector<std::string> Texts(const std::vector<JavaArg>& args) {
    std::vector<std::string> out;
    out.reserve(args.size());
    for (const auto& a : args) out.push_back(a.text);
    return out;
}

void Record(std::string kind, const std::string& className, std::string method,
            const std::vector<JavaArg>& args) {
    State().calls.push_back(JavaCall{std::move(kind), className, std::move(method), Texts(args)});
}

}  // namespace

JavaArg::JavaArg(const AndroidJavaObject& object) : text(object.Describe()) {}

AndroidJavaObject::AndroidJavaObject(std::string className, std::vector<JavaArg> args)
    : className_(std::move(className)), handle_(State().nextHandle++) {
    Record("new", className_, {}, args);
}

AndroidJavaObject::AndroidJavaObject(std::string className, Quiet)
    : className_(std::move(className)), handle_(State().nextHandle++) {}

void AndroidJavaObject::Call(const std::string& method, std::vector<JavaArg> args) const {
    Record("call", className_, method, args);
}

void AndroidJavaObject::CallStatic(const std::string& method, std::vector<JavaArg> args) const {
    Record("callStatic", className_, method, args);
}

AndroidJavaObject AndroidJavaObject::CallStaticObject(const std::string& method,
                                                      std::vector<JavaArg> args) const {
    Record("callStatic", className_, method, args);
    // The result carries the target's class name, since the Java return type is not known here.
    return AndroidJavaObject(className_, Quiet{});
}

AndroidJavaObject AndroidJavaObject::GetStaticObject(const std::string& field) const {
    Record("getStatic", className_, field, {});
    // Reading "currentActivity" from "engine.Player" gives an object named
    // "engine.Player.currentActivity".
    return AndroidJavaObject(className_ + "." + field, Quiet{});
}

std::string AndroidJavaObject::Describe() const {
    return "<" + className_ + "#" + std::to_string(handle_) + ">";
}

AndroidJavaClass::AndroidJavaClass(std::string className) : AndroidJavaObject(std::move(className), Quiet{}) {
    // The parameter was moved into the base, so the name is read back from there.
    Record("class", this->className(), {}, {});
}

const std::vector<JavaCall>& JavaBridge::Calls() { return State().calls; }

std::vector<JavaCall> JavaBridge::CallsOf(const std::string& method) {
    std::vector<JavaCall> out;
    for (const auto& c : State().calls)
        if (c.method == method) out.push_back(c);
    return out;
}

// The handle counter runs on, so objects made after a clear do not repeat earlier handles.
void JavaBridge::Clear() { State().calls.clear(); }
