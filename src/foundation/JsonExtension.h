#pragma once
// Typed JSON reading and deep copies through JSON, on the checked record mapper.
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/parse.h"
#include "engine/json/record.h"

class JsonExtension {
  public:
    // The record read from the text; nothing (logged) when the text does not parse or fit.
    template <class T>
    static std::optional<T> FromJson(std::string_view json) {
        engine::json::ParseOptions opts;
        opts.what = "JsonExtension.FromJson";
        return engine::json::ReadText<T>(json, {}, opts);
    }

    // A deep copy made by writing the record as JSON and reading it back.
    template <class T>
    static T Clone(const T& obj) {
        T copy{};
        engine::json::Error err;
        if (!engine::json::Read(engine::json::Write(obj), copy, &err)) return obj;
        return copy;
    }
};
