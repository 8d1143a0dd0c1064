/*
 * Appends JSON text straight to a string the caller owns, one member per call. key() writes the
 * separating comma and the escaped name, then the overload adds its value. The braces around the
 * members are the caller's to write, which lets one string hold nested objects, each filled by its
 * own JsonFields.
 */
#include "app/json_fields.hpp"

#include <charconv>
#include <cmath>

namespace game::app {

void JsonFields::appendNumber(std::string& out, double value) {
    if (!std::isfinite(value)) {  // JSON has no NaN or infinity
        out += "null";
        return;
    }
    char buffer[32];
    // Gives the shortest text that reads back as the same double, whatever the locale: 3.0 becomes
    // 3. The longest takes 24 characters, so the buffer is large enough.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void JsonFields::appendString(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            const auto result = std::to_chars(escaped, escaped + sizeof escaped, static_cast<int>(c), 16);
            out += "\\u00";
            if (result.ptr - escaped < 2) out += '0';
            out.append(escaped, result.ptr);
        } else {
            out += c;
        }
    }
    out += '"';
}

void JsonFields::key(std::string_view name) {
    if (!first_) out_ += ',';
    first_ = false;
    appendString(out_, name);
    out_ += ':';
}

void JsonFields::field(std::string_view name, int value) {
    key(name);
    out_ += std::to_string(value);
}

void JsonFields::field(std::string_view name, std::int64_t value) {
    key(name);
    out_ += std::to_string(value);
}

void JsonFields::field(std::string_view name, double value) {
    key(name);
    appendNumber(out_, value);
}

void JsonFields::field(std::string_view name, const std::string& value) {
    key(name);
    appendString(out_, value);
}

namespace {

template <class T>
void appendArray(std::string& out, std::span<const T> values) {
    out += '[';
    for (size_t n = 0; n < values.size(); ++n) {
        if (n) out += ',';
        // std::to_string would cut a double to six decimals.
        if constexpr (std::is_floating_point_v<T>) JsonFields::appendNumber(out, values[n]);
        else out += std::to_string(values[n]);
    }
    out += ']';
}

}  // namespace

void JsonFields::field(std::string_view name, std::span<const int> values) {
    key(name);
    appendArray(out_, values);
}

void JsonFields::field(std::string_view name, std::span<const std::int64_t> values) {
    key(name);
    appendArray(out_, values);
}

void JsonFields::field(std::string_view name, std::span<const double> values) {
    key(name);
    appendArray(out_, values);
}

// Writes an array of rows: six cells in 3 columns become two arrays of three. columns must be
// above 0 and divide the number of cells, since each subspan takes a full row.
void JsonFields::table(std::string_view name, std::span<const int> cells, int columns) {
    key(name);
    out_ += '[';
    for (size_t start = 0; start < cells.size(); start += static_cast<size_t>(columns)) {
        if (start) out_ += ',';
        appendArray(out_, cells.subspan(start, static_cast<size_t>(columns)));
    }
    out_ += ']';
}

}  // namespace game::app
