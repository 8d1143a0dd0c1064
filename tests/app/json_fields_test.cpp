/*
 * Checks the JSON writer by reading its output back with an independent parser. Each test passes a
 * callback that writes members; Written wraps them in braces, parses the result and keeps both the
 * raw text and the parsed object. Comparing with the parsed object tests values and shape without
 * fixing the spelling of numbers or the order of members.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "app/json_fields.hpp"

namespace game::test {
namespace {

using Json = nlohmann::json;

// The members written as one object, and that object as a real JSON parser reads it.
struct Written {
    // The writer appends to `text` through a reference and adds no outer braces, so they are put
    // on here. Malformed output makes parse throw, which fails the test that built this.
    explicit Written(const std::function<void(app::JsonFields&)>& write) {
        text = "{";
        app::JsonFields fields(text);
        write(fields);
        text += '}';
        read = Json::parse(text);
    }
    std::string text;
    Json read;
};

TEST(JsonFields, NamesAndTextsComeBackAsTheyWereOnOneLine) {
    // The text with a nul needs its length, 3 + 1 + 6 = 10, because a plain literal would end at
    // the nul.
    const std::string texts[] = {
        "",
        "plain",
        "a \"quoted\" word",
        "back\\slash and \\\" both",
        "line\nbreak, tab\t, return\r",
        std::string("nul\0inside", 10),
        "\x01\x08\x0c\x1f",
        "\x7f and UTF-8: \xc3\xbc \xe2\x9c\x93",
        "</script>",
    };
    for (const std::string& t : texts) {
        SCOPED_TRACE(Json(t).dump());
        // The same text serves as name and value, so escaping is checked in both places.
        const Written w([&](app::JsonFields& f) { f.field(t, t); });
        EXPECT_EQ(w.text.find('\n'), std::string::npos) << "a trace is one object a line";
        // Exactly one member shows that no quote in the text ended the string early and started
        // another.
        ASSERT_EQ(w.read.size(), 1u);
        EXPECT_EQ(w.read.begin().key(), t);
        EXPECT_EQ(w.read.begin().value(), t);
    }
}

TEST(JsonFields, ANumberThatIsNotFiniteIsNullAndAnyOtherComesBackExactly) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double infinity = std::numeric_limits<double>::infinity();
    // JSON has no spelling for these three, so a bare nan or inf would already fail in the parser.
    for (const double v : {nan, infinity, -infinity}) {
        SCOPED_TRACE(v);
        EXPECT_TRUE(Written([&](app::JsonFields& f) { f.field("x", v); }).read.at("x").is_null());
    }
    for (const double v : {0.0, 0.1, -2.5, 1.0 / 3, 60.0, 1e300, -1e-300, std::numeric_limits<double>::denorm_min(),
                           std::numeric_limits<double>::max()}) {
        SCOPED_TRACE(v);
        // Compared with ==, not within a tolerance: the digits written must be enough to give back
        // the same double, down to the smallest denormal.
        EXPECT_EQ(Written([&](app::JsonFields& f) { f.field("x", v); }).read.at("x").get<double>(), v);
    }
    const std::vector<double> list{1.5, nan, -infinity, 2};
    const Written w([&](app::JsonFields& f) { f.field("list", std::span<const double>(list)); });
    // Inside a list a null holds the place of a non-finite number, so the later items keep their
    // positions.
    EXPECT_EQ(w.read.at("list"), Json::parse("[1.5, null, null, 2]"));
}

TEST(JsonFields, WholeNumbersListsAndTablesKeepTheirValuesAndShape) {
    // Both ends of the 64-bit range lie far beyond 2^53, so a writer that went through double
    // would change the maximum.
    const std::vector<std::int64_t> extremes{std::numeric_limits<std::int64_t>::min(),
                                             std::numeric_limits<std::int64_t>::max()};
    const std::vector<int> cells{1, 2, 3, -4, 5, 6};
    const Written w([&](app::JsonFields& f) {
        f.field("int", std::numeric_limits<int>::min());
        f.field("extremes", std::span<const std::int64_t>(extremes));
        f.field("none", std::span<const int>());
        // Six cells at a width of 3 become two rows of three.
        f.table("grid", cells, 3);
    });
    EXPECT_EQ(w.read, Json::parse(R"({"int": -2147483648, "extremes": [-9223372036854775808, 9223372036854775807],
                                      "none": [], "grid": [[1, 2, 3], [-4, 5, 6]]})"));
}

}  // namespace
}  // namespace game::test
