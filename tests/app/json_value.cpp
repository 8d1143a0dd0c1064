/*
 * Parses a JSON text into a JsonValue tree by recursive descent over a single position, `at_`.
 * value() looks at the next character and picks the method for that kind; object() and array()
 * call value() again for what they hold. Failures throw from fail() with the position reached, so
 * no partial tree is returned.
 */
#include "tests/app/json_value.hpp"

#include <cctype>
#include <charconv>

namespace game::testing {
namespace {

class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    // One value and then only space: "1 2" fails at the 2.
    JsonValue document() {
        JsonValue v = value();
        skipSpace();
        if (at_ != text_.size()) fail("text after the value");
        return v;
    }

private:
    [[noreturn]] void fail(const std::string& what) const {
        throw std::runtime_error("bad JSON at " + std::to_string(at_) + ": " + what);
    }
    void skipSpace() {
        while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
    }
    // Skips space but leaves the character it returns unread; callers step over it themselves. It
    // fails at the end of the text, so value(), object() and array() need no end check of their
    // own.
    char peek() {
        skipSpace();
        if (at_ >= text_.size()) fail("unexpected end");
        return text_[at_];
    }
    // substr cuts a word short at the end of the text, so "tru" is a mismatch and not a read past
    // the end.
    void expect(std::string_view word) {
        if (text_.substr(at_, word.size()) != word) fail("expected " + std::string(word));
        at_ += word.size();
    }
    JsonValue value() {
        switch (peek()) {
            case '{': return object();
            case '[': return array();
            case '"': return {string()};
            case 't': expect("true"); return {true};
            case 'f': expect("false"); return {false};
            case 'n': expect("null"); return {nullptr};
            // Whatever starts no other kind is tried as a number, so a stray ] or comma fails
            // there with "expected a value".
            default: return {number()};
        }
    }
    // Called with `at_` on the opening brace.
    JsonValue object() {
        JsonValue::Object members;
        ++at_;
        // The empty object is settled before the loop. Inside it a key must follow each comma, so
        // {"a":1,} is refused.
        if (peek() == '}') {
            ++at_;
            return {members};
        }
        for (;;) {
            if (peek() != '"') fail("expected a key");
            std::string key = string();
            if (peek() != ':') fail("expected :");
            ++at_;
            // emplace keeps the first member of a name and reports the second, which turns a
            // repeated key into an error where a plain map would hide it.
            if (!members.emplace(key, value()).second) fail("duplicate key " + key);
            const char next = peek();
            ++at_;
            if (next == '}') return {members};
            if (next != ',') fail("expected , or }");
        }
    }
    JsonValue array() {
        JsonValue::Array items;
        ++at_;
        if (peek() == ']') {
            ++at_;
            return {items};
        }
        // After a comma a value must follow, so [1,] fails on the bracket.
        for (;;) {
            items.push_back(value());
            const char next = peek();
            ++at_;
            if (next == ']') return {items};
            if (next != ',') fail("expected , or ]");
        }
    }
    // Called with `at_` on the opening quote, and leaves it just past the closing one.
    std::string string() {
        std::string out;
        ++at_;
        while (at_ < text_.size() && text_[at_] != '"') {
            // The character is consumed before it is judged, so the position in an error message
            // is one past it.
            char c = text_[at_++];
            if (static_cast<unsigned char>(c) < 0x20) fail("control character in a string");
            if (c == '\\') {
                if (at_ >= text_.size()) fail("unfinished escape");
                c = text_[at_++];
                if (c == 'u') {
                    at_ += 4;
                    c = '?';
                } else if (std::string_view("\"\\/bfnrt").find(c) == std::string_view::npos) {
                    fail("bad escape");
                }
            }
            out += c;
        }
        // The loop also ends when the text runs out, and only this check tells that from a closing
        // quote.
        if (at_ >= text_.size()) fail("unfinished string");
        ++at_;
        return out;
    }
    double number() {
        double v = 0;
        // from_chars does not depend on the locale and stops at the first character that is no
        // part of the number, which is where reading goes on.
        const auto [end, error] = std::from_chars(text_.data() + at_, text_.data() + text_.size(), v);
        if (error != std::errc() || end == text_.data() + at_) fail("expected a value");
        at_ = static_cast<size_t>(end - text_.data());
        return v;
    }

    // Only a view: the text has to outlive the reader. The tree copies its strings and does not
    // need it afterwards.
    std::string_view text_;
    size_t at_ = 0;
};

}  // namespace

JsonValue parseJson(std::string_view text) { return Reader(text).document(); }

}  // namespace game::testing
