#pragma once
// Our stand-in for the engine's static-call bridge to the Java side of a mobile build. There is
// no Java side here: every class handle, object, call and static read is recorded, so tests can
// see what the game would have asked of the SDK. Nothing is logged (arguments carry secrets).
#include <cstdint>
#include <string>
#include <vector>

class AndroidJavaObject;

// One argument, recorded as text: strings as they are, numbers in decimal, objects by handle.
class JavaArg {
  public:
    JavaArg(const std::string& s) : text(s) {}       // NOLINT
    JavaArg(const char* s) : text(s) {}              // NOLINT
    JavaArg(int32_t v) : text(std::to_string(v)) {}  // NOLINT
    JavaArg(bool v) : text(v ? "true" : "false") {}  // NOLINT
    JavaArg(const AndroidJavaObject& object);        // NOLINT
    std::string text;
};

struct JavaCall {
    std::string kind;       // "class", "new", "call", "callStatic", "getStatic"
    std::string className;  // the Java class of the target
    std::string method;     // the method or field; empty for "class" and "new"
    std::vector<std::string> args;
};

class AndroidJavaObject {
  public:
    // A new object of the class, made with these constructor arguments.
    explicit AndroidJavaObject(std::string className, std::vector<JavaArg> args = {});

    void Call(const std::string& method, std::vector<JavaArg> args = {}) const;
    void CallStatic(const std::string& method, std::vector<JavaArg> args = {}) const;
    AndroidJavaObject CallStaticObject(const std::string& method, std::vector<JavaArg> args = {}) const;
    AndroidJavaObject GetStaticObject(const std::string& field) const;

    const std::string& className() const { return className_; }
    uint64_t handle() const { return handle_; }
    // "<ClassName#handle>", how the object appears among recorded arguments.
    std::string Describe() const;

  protected:
    struct Quiet {};
    AndroidJavaObject(std::string className, Quiet);

  private:
    std::string className_;
    uint64_t handle_ = 0;
};

// A handle to a Java class, for its static calls.
class AndroidJavaClass : public AndroidJavaObject {
  public:
    explicit AndroidJavaClass(std::string className);
};

class JavaBridge {
  public:
    static const std::vector<JavaCall>& Calls();
    // The recorded calls of one method (or field), in order.
    static std::vector<JavaCall> CallsOf(const std::string& method);
    static void Clear();
};
