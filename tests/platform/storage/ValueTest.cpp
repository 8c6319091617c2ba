#include "platform/storage/Value.h"

#include <gmock/gmock.h>

#include <string>

#include "platform/core/Error.h"
#include "platform/storage/BoundedRead.h"

namespace platform {
namespace {

using testing::ThrowsMessage;

/// `count` copies of what `part` makes of each index, joined by commas, inside `open` and `close`.
template <class Part>
std::string joined(char open, char close, std::size_t count, Part part) {
    std::string text(1, open);
    for (std::size_t index = 0; index < count; ++index) {
        if (index > 0) text += ',';
        text += part(index);
    }
    return text + close;
}

// Every shape of text that fits into a save is read in time and memory in proportion to its size: the tree of the
// parser underneath would take minutes for each of the first two, looking through what it read before.
TEST(Value, ReadsTextsOfEveryShapeUpToWhatASaveHolds) {
    constexpr std::size_t ELEMENTS = 250'000, NAMES = 250'000;
    const std::string elements =
        joined('[', ']', ELEMENTS, [](std::size_t index) { return R"({"k":)" + std::to_string(index) + "}"; });
    // The first name comes again at the end: it keeps its place, and takes the later value.
    const std::string names = joined('{', '}', NAMES, [](std::size_t index) {
                                  return '"' + std::to_string(index) + R"(":)" + std::to_string(index);
                              }).insert(1, R"("0":-1,)");
    for (const std::string* text : {&elements, &names}) ASSERT_LE(text->size(), files::MOST_SLOT_FILE_BYTES);

    const Value array = Value::fromJson(elements);
    ASSERT_EQ(array.as<Value::Array>()->size(), ELEMENTS);
    for (std::size_t index : {std::size_t{0}, ELEMENTS / 2, ELEMENTS - 1}) {
        EXPECT_EQ(array.as<Value::Array>()->at(index), Value(Value::Object{{"k", static_cast<std::int32_t>(index)}}));
    }
    const Value object = Value::fromJson(names);
    const auto& members = *object.as<Value::Object>();
    ASSERT_EQ(members.size(), NAMES);
    EXPECT_EQ(members.front(), (std::pair<std::string, Value>{"0", 0}));
    EXPECT_EQ(members.back(),
              (std::pair<std::string, Value>{std::to_string(NAMES - 1), static_cast<std::int32_t>(NAMES - 1)}));
    EXPECT_EQ(Value::fromJson(R"({"a":1,"b":2,"a":3})"), Value(Value::Object{{"a", 3}, {"b", 2}})) << "a few names";
}

TEST(Value, ReadsNestingUpToItsLimitAndRefusesDeeperAtOnce) {
    constexpr std::size_t LIMIT = 64, FAR_TOO_DEEP = 1'000'000;
    const auto nested = [](std::size_t depth) {
        std::string text;
        for (std::size_t level = 0; level < depth; ++level) text += R"({"a":[)";
        for (std::size_t level = 0; level < depth; ++level) text += "]}";
        return text;
    };
    const Value read = Value::fromJson(nested(LIMIT / 2));
    const Value* level = &read;
    for (std::size_t depth = 0; depth < LIMIT / 2 - 1; ++depth) level = &level->find("a")->as<Value::Array>()->front();
    EXPECT_EQ(*level, Value(Value::Object{{"a", Value::Array{}}}));
    for (const std::size_t depth : {LIMIT / 2 + 1, FAR_TOO_DEEP}) {
        EXPECT_THAT([&] { Value::fromJson(nested(depth)); }, ThrowsMessage<Error>("the JSON is nested too deeply"));
    }
}

}  // namespace
}  // namespace platform
