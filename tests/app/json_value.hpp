#pragma once
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace game::testing {

// A small, strict JSON reader for checking the trace: it throws on anything
// that is not JSON, and gives the value tree for the checks.
struct JsonValue {
    using Object = std::map<std::string, JsonValue>;
    using Array = std::vector<JsonValue>;
    std::variant<std::nullptr_t, bool, double, std::string, Array, Object> value;

    const JsonValue& operator[](const std::string& key) const { return std::get<Object>(value).at(key); }
    const JsonValue& operator[](size_t index) const { return std::get<Array>(value).at(index); }
    double number() const { return std::get<double>(value); }
    const std::string& text() const { return std::get<std::string>(value); }
    const Array& array() const { return std::get<Array>(value); }
    const Object& object() const { return std::get<Object>(value); }
};

JsonValue parseJson(std::string_view text);

}  // namespace game::testing
