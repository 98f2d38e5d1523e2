/*
 * Writes records to JSON text and reads them back, comparing text exactly and checking the message
 * of each refusal. A type lists its fields once in Serialize, which serves both directions. Stall
 * gathers the kinds of field that are hard to carry, with Crate nested inside it, so one round
 * trip covers them together. The last tests use Json alone, for repeated keys and for values that
 * JSON cannot express.
 */
#include "engine/core/archive.h"

#include <gmock/gmock.h>

#include <limits>

namespace merrodale {
namespace {

// PEAR follows as 6, and 4 falls into the gap and is refused. Keys are written as numbers but can
// also be read as names, NULL_ as NULL.
NAMED_ENUM(FRUIT, NULL_, APPLE = 5, PEAR);

struct Crate {
    int Count = 3;
    void Serialize(Archive& archive) {
        ARCHIVE(archive, Count);
        // Comes after ARCHIVE, so that it tests the value just read and not the default.
        archive.Require(Count >= 0, "Count is negative");
    }
};

struct Stall {
    double Takings = std::numeric_limits<double>::max();
    // This value has no exact double, so a number that passed through one would come back changed.
    std::int64_t Until = std::numeric_limits<std::int64_t>::max();
    float Weight = 0.1f;
    LocalTime Opened{2026, 3, 1, 9, 30};
    Vec3 Place{1, 2, 3};
    // The larger key comes first, so the expected text, 6 before 5, shows that insertion order is
    // kept and not sorted.
    OrderedMap<FRUIT, std::shared_ptr<Crate>> Crates{{FRUIT::PEAR, std::make_shared<Crate>()},
                                                     {FRUIT::APPLE, std::make_shared<Crate>()}};
    Nullable<Crate> Spare;
    std::vector<bool> Flags;
    void Serialize(Archive& archive) { ARCHIVE(archive, Takings, Until, Weight, Opened, Place, Crates, Spare, Flags); }
};

TEST(Archive, ARecordSurvivesItsTextExactlyAndInOrder) {
    const std::string text = ToJson(Stall()).Dump();
    EXPECT_EQ(text, R"({"Takings":1.7976931348623157e+308,"Until":9223372036854775807,"Weight":0.1,)"
                    R"("Opened":"2026-03-01T09:30:00","Place":{"x":1,"y":2,"z":3},)"
                    R"("Crates":{"6":{"Count":3},"5":{"Count":3}},"Spare":null,"Flags":[]})");
    // Comparing the second text with the first checks every field without needing equality on the
    // types.
    EXPECT_EQ(ToJson(FromJson<Stall>(Json::Parse(text))).Dump(), text);
}

TEST(Archive, AMissingMemberKeepsItsDefaultAndAMapIsReplaced) {
    // The two default crates vanish because a map is replaced as a whole, while the empty object
    // still yields a crate with its default Count. Later is ignored, as unknown members are
    // refused only on request.
    const auto stall = FromJson<Stall>(Json::Parse(R"({"Crates": {"NULL": {}}, "Later": 1})"));
    EXPECT_EQ(stall.Weight, 0.1f);
    ASSERT_EQ(stall.Crates.size(), 1u);
    EXPECT_EQ(stall.Crates.At(FRUIT::NULL_)->Count, 3);
}

TEST(Archive, DamageNamesItsField) {
    // The path before the colon leads to the damaged value. 1e19 lies above the largest 64-bit
    // integer, about 9.22e18; "5" and "05" are different texts but the same key once read; and the
    // long run of brackets has to meet a depth limit rather than exhaust the stack.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"Takings": "much"})", "Takings: expected a number, found a text"},
        {R"({"Until": 1e19})", "Until: 1e+19 is out of range"},
        {R"({"Crates": {"4": {}}})", "Crates/4: 4 is no FRUIT"},
        {R"({"Crates": {"5": null}})", "Crates/5: expected an object, found null"},
        {R"({"Crates": {"5": {"Count": 1.5}}})", "Crates/5/Count: expected a whole number"},
        {R"({"Spare": {"Count": -1}})", "Spare: Count is negative"},
        {R"({"Opened": "2026-02-30T00:00:00"})", "Opened: expected a date and time"},
        {R"({"Wieght": 1})", "\"Wieght\" is not a known field"},
        {R"({"Crates": {"5": {}, "05": {}}})", "Crates: 5 comes twice"},
        {R"({"Takings": )", "parse error at line 1"},
        {std::string(100000, '['), "nested too deeply"},
    };
    for (const auto& entry : cases) {
        // Parsing happens inside the lambda too, so errors in the syntax are caught in the same
        // way as errors in the fields.
        EXPECT_THAT([&] { FromJson<Stall>(Json::Parse(entry.first), UnknownMembers::Refuse); },
                    testing::ThrowsMessage<JsonError>(testing::HasSubstr(entry.second)));
    }
}

TEST(Json, ARepeatedKeyIsRefusedAndNamedWhereverItIs) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"GAME_DATA": {"RebuildLevel": 9}, "GAME_DATA": {}})", R"("GAME_DATA" comes twice)"},
        {R"({"GAME_DATA": {"RebuildLevel": 9, "Seen": true, "RebuildLevel": 0}})",
         R"(GAME_DATA: "RebuildLevel" comes twice)"},
        {R"({"Orders": [{}, {"Stage": 1, "Stage": 1}]})", R"(Orders/1: "Stage" comes twice)"},
        {R"([[{"a": {"b": 1, "c": 2, "\u0063": 3}}]])", R"(0/0/a: "c" comes twice)"},
        {R"({"x": 1, "y": 2, "x": 3, "y": 4})", R"("x" comes twice)"},
    };
    for (const auto& entry : cases) {
        EXPECT_THAT([&] { Json::Parse(entry.first); }, testing::ThrowsMessage<JsonError>(testing::StrEq(entry.second)))
            << entry.first;
    }
    EXPECT_EQ(Json::Parse(R"({"a": {"b": 1}, "b": {"a": [{"a": 1}, {"a": 2}]}})").Dump(),
              R"({"a":{"b":1},"b":{"a":[{"a":1},{"a":2}]}})")
        << "the same name in different objects is no repeat";
}

TEST(Json, AnythingDumpsAsValidText) {
    // JSON has no infinity and no NaN, and \xFF is not valid UTF-8. They become the largest
    // double, 0 and the replacement character, so the text can still be parsed.
    const Json odd = Json::Array{"a\"\n\xFF", std::numeric_limits<double>::infinity(), std::nan("")};
    EXPECT_EQ(Json::Parse(odd.Dump()), Json(Json::Array{"a\"\n\uFFFD", std::numeric_limits<double>::max(), 0}));
}

}  // namespace
}  // namespace merrodale
