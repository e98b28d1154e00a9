/*
 * Gives the game a static front for logging, with inline public calls that all end in six private
 * functions, one plain and one formatted for each level. Plain calls pass the text and context
 * straight on. Format calls first pack their arguments into a list, so the templates stay in the
 * header while the formatting and writing are compiled once in the source file.
 */
#pragma once
// The game's logging: info, warning and error, plain or with "{0}" placeholders, with an optional
// context object. The *Editor twins behave the same in the running game.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/text_format.h"

namespace engine {
// A forward declaration is enough because the context is only passed on as a pointer here; code
// that looks into the object needs the engine's full header.
class GameObject;
}

class LogUtility {
  public:
    static void Info(std::string_view message, const engine::GameObject* context = nullptr) {
        Info_Debug(message, context);
    }
    static void Warning(std::string_view message, const engine::GameObject* context = nullptr) {
        Warring_Debug(message, context);
    }
    static void Error(std::string_view message, const engine::GameObject* context = nullptr) {
        Error_Debug(message, context);
    }
    static void InfoEditor(std::string_view message, const engine::GameObject* context = nullptr) {
        Info_Debug(message, context);
    }
    static void WarningEditor(std::string_view message, const engine::GameObject* context = nullptr) {
        Warring_Debug(message, context);
    }
    static void ErrorEditor(std::string_view message, const engine::GameObject* context = nullptr) {
        Error_Debug(message, context);
    }

    // Each argument must be convertible to engine::FormatArg. The braces build a temporary vector
    // that lives until the private call returns, so that function may read it but must not keep a
    // reference to it.
    template <class... A>
    static void InfoFormat(std::string_view format, A&&... args) {
        Info_Debug_Format(nullptr, format, {engine::FormatArg(std::forward<A>(args))...});
    }
    template <class... A>
    static void WarningFormat(std::string_view format, A&&... args) {
        Warring_Debug_Format(nullptr, format, {engine::FormatArg(std::forward<A>(args))...});
    }
    template <class... A>
    static void ErrorFormat(std::string_view format, A&&... args) {
        Error_Debug_Format(nullptr, format, {engine::FormatArg(std::forward<A>(args))...});
    }
    // Overload choice rests on the first argument: an object pointer selects this form, while text
    // selects the one without a context. The private function takes the context first as well.
    template <class... A>
    static void InfoFormat(const engine::GameObject* context, std::string_view format, A&&... args) {
        Info_Debug_Format(context, format, {engine::FormatArg(std::forward<A>(args))...});
    }
    template <class... A>
    static void WarningFormat(const engine::GameObject* context, std::string_view format, A&&... args) {
        Warring_Debug_Format(context, format, {engine::FormatArg(std::forward<A>(args))...});
    }
    template <class... A>
    static void ErrorFormat(const engine::GameObject* context, std::string_view format, A&&... args) {
        Error_Debug_Format(context, format, {engine::FormatArg(std::forward<A>(args))...});
    }
    // Passes text first, so this reaches the overload without a context and logs with a null one.
    template <class... A>
    static void InfoFormatEditor(std::string_view format, A&&... args) {
        InfoFormat(format, std::forward<A>(args)...);
    }
    template <class... A>
    static void WarningFormatEditor(std::string_view format, A&&... args) {
        WarningFormat(format, std::forward<A>(args)...);
    }
    template <class... A>
    static void ErrorFormatEditor(std::string_view format, A&&... args) {
        ErrorFormat(format, std::forward<A>(args)...);
    }

  private:
    // These take no default context: the public wrappers decide whether it is null.
    static void Info_Debug(std::string_view message, const engine::GameObject* context);
    static void Warring_Debug(std::string_view message, const engine::GameObject* context);
    static void Error_Debug(std::string_view message, const engine::GameObject* context);
    static void Info_Debug_Format(const engine::GameObject* context, std::string_view format,
                                  const std::vector<engine::FormatArg>& args);
    static void Warring_Debug_Format(const engine::GameObject* context, std::string_view format,
                                     const std::vector<engine::FormatArg>& args);
    static void Error_Debug_Format(const engine::GameObject* context, std::string_view format,
                                   const std::vector<engine::FormatArg>& args);
};
