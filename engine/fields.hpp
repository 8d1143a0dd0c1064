#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// Lists the named fields of an object or of the game's shared state. Each object
// lists its fields once; the trace and any other reader walk that one list.
class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;
    virtual void field(std::string_view name, int value) = 0;
    virtual void field(std::string_view name, std::int64_t value) = 0;
    virtual void field(std::string_view name, double value) = 0;
    virtual void field(std::string_view name, const std::string& value) = 0;
    virtual void field(std::string_view name, std::span<const int> values) = 0;
    virtual void field(std::string_view name, std::span<const std::int64_t> values) = 0;
    virtual void field(std::string_view name, std::span<const double> values) = 0;
    // A table of rows, each a span of the same width (the board).
    virtual void table(std::string_view name, std::span<const int> cells, int columns) = 0;
};

}  // namespace engine
