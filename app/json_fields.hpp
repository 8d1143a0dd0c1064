#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/fields.hpp"

namespace game::app {

// Writes the fields it is shown as the members of one JSON object. Numbers are
// written in their shortest exact form, so the same state always gives the same text.
class JsonFields final : public engine::FieldVisitor {
public:
    explicit JsonFields(std::string& out) : out_(out) {}

    void field(std::string_view name, int value) override;
    void field(std::string_view name, std::int64_t value) override;
    void field(std::string_view name, double value) override;
    void field(std::string_view name, const std::string& value) override;
    void field(std::string_view name, std::span<const int> values) override;
    void field(std::string_view name, std::span<const std::int64_t> values) override;
    void field(std::string_view name, std::span<const double> values) override;
    void table(std::string_view name, std::span<const int> cells, int columns) override;

    static void appendNumber(std::string& out, double value);
    static void appendString(std::string& out, std::string_view text);

private:
    void key(std::string_view name);
    std::string& out_;
    bool first_ = true;
};

}  // namespace game::app
