#include "engine/core/json_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/ordered_map.h"

namespace merrodale {
namespace {

constexpr std::size_t kMaxDepth = 64;

/// What the parser can say it expected; anything else after "expected" in its message is text that it read.
constexpr std::string_view kExpectable[] = {
    "true literal", "false literal", "null literal", "string literal", "number literal",        "'['", "'{'", "']'",
    "'}'",          "':'",           "','",          "end of input",   "'[', '{', or a literal"};

/// "line 3, column 7" of the byte at `offset`, counted as the parser counts them.
std::string LineAndColumn(std::string_view text, std::size_t offset) {
    const std::string_view before = text.substr(0, std::min(offset, text.size()));
    const std::size_t lineStart = before.rfind('\n');
    const std::size_t column = lineStart == std::string_view::npos ? before.size() : before.size() - lineStart - 1;
    return fmt::format("line {}, column {}", std::ranges::count(before, '\n') + 1, column);
}

/// The parser's message without the text that it quotes, which may be a secret of the file being read (a password in
/// the settings, say): where the fault is, what was wrong and what was expected.
std::string WithoutQuotedText(std::string_view message, std::string_view text, std::size_t offset) {
    if (message.starts_with("number overflow"))
        return "parse error at " + LineAndColumn(text, offset) + ": number overflow";
    const std::size_t quote = message.find("; last read: '");
    if (quote == std::string_view::npos) return std::string(message);
    std::string kept(message.substr(0, quote));
    constexpr std::string_view kExpected = "'; expected ";
    const std::size_t expected = message.rfind(kExpected);
    if (expected != std::string_view::npos && expected > quote) {
        const std::string_view what = message.substr(expected + kExpected.size());
        if (std::ranges::find(kExpectable, what) != std::end(kExpectable)) kept.append("; expected ").append(what);
    }
    return kept;
}

/// Builds a `Json` from the parser's events, with no tree in between.
class Builder final : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit Builder(std::string_view text) : text(text) {}

    Json root;

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(number_integer_t value) override { return Add(value); }
    bool number_unsigned(number_unsigned_t value) override {
        return std::in_range<std::int64_t>(value) ? Add(value) : Add(static_cast<double>(value));
    }
    bool number_float(number_float_t value, const string_t&) override { return Add(value); }
    bool string(string_t& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Json::Object()); }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Json::Array()); }
    bool end_array() override { return Close(); }

    bool key(string_t& name) override {
        pendingKey = std::move(name);
        return true;
    }

    bool parse_error(std::size_t offset, const std::string&, const nlohmann::json::exception& error) override {
        const std::string_view message = error.what();
        throw JsonError(WithoutQuotedText(message.substr(message.find(']') + 2), text, offset));
    }

private:
    /// An object or a list still being read, and where it stands in the one around it.
    struct Container {
        Json* value;
        std::string step;
    };

    Json& Place(Json value) {
        if (open.empty()) return root = std::move(value);
        Json& parent = *open.back().value;
        if (parent.IsArray()) return parent.AsArray().emplace_back(std::move(value));
        // Added without a search, which would make an object of n members cost n²; repeats are looked for once it is
        // complete.
        return parent.AsObject().emplace_back(std::move(pendingKey), std::move(value)).second;
    }

    bool Add(Json value) {
        Place(std::move(value));
        return true;
    }

    bool Open(Json container) {
        if (open.size() == kMaxDepth) throw JsonError("nested too deeply");
        std::string step = StepToNext();
        open.push_back({&Place(std::move(container)), std::move(step)});
        return true;
    }

    bool Close() {
        if (open.back().value->IsObject()) RefuseRepeatedKeys(open.back().value->AsObject());
        open.pop_back();
        return true;
    }

    /// The game never writes a name twice in one object, so a repeat is damage, not a value to choose.
    void RefuseRepeatedKeys(const Json::Object& members) const {
        const auto* repeated = FindRepeatedKey(members);
        if (repeated == nullptr) return;
        std::string name;
        AppendJsonString(name, repeated->first);
        JsonError error(name + " comes twice");
        for (auto container = open.rbegin(); container != open.rend(); ++container) {
            if (!container->step.empty()) error.PrependPath(container->step);
        }
        throw error;
    }

    /// The name or index that the value about to be placed will have; empty for the root.
    std::string StepToNext() const {
        if (open.empty()) return "";
        const Json& parent = *open.back().value;
        return parent.IsArray() ? std::to_string(parent.AsArray().size()) : pendingKey;
    }

    std::string_view text;
    std::vector<Container> open;
    std::string pendingKey;
};

}  // namespace

Json ParseJsonText(std::string_view text) {
    Builder builder(text);
    constexpr bool kStrict = true;
    constexpr bool kAllowComments = true;
    nlohmann::json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, kStrict, kAllowComments);
    return std::move(builder.root);
}

void AppendJsonString(std::string& out, const std::string& text) {
    const auto isPlain = [](unsigned char byte) { return byte >= ' ' && byte <= '~' && byte != '"' && byte != '\\'; };
    if (std::ranges::all_of(text, isPlain)) {
        out.append(1, '"').append(text).append(1, '"');
    } else {
        out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
}

}  // namespace merrodale
