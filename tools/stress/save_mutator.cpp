/*
 * Turns a sound save into the text of a damaged one, either by breaking the text itself or by
 * changing values and writing them out again. Fields are grouped into kinds by their path, and a
 * kind is drawn before one of its values. One seeded generator serves all the draws, so adding or
 * reordering a draw changes what a seed yields. Field changes that are kept go into the stored
 * records, and so outlast the call.
 */
#include "stress/save_mutator.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <limits>

#include "engine/core/strings.h"

namespace merrodale::stress {
namespace {

constexpr int kFieldsTriedAtOnce = 60;

using FieldsByKind = std::map<std::string, std::vector<Json*>>;

// The entries of a list or a map are all of one kind: "MachineStates/*/Level".
void Collect(Json& value, const std::string& kind, FieldsByKind& fields) {
    // A value is listed before its members, so a whole record is a kind too. The pointers hold
    // only until a container above them is replaced or resized.
    fields[kind].push_back(&value);
    if (value.IsArray()) {
        for (Json& entry : value.AsArray()) {
            Collect(entry, kind + "/*", fields);
        }
    } else if (value.IsObject()) {
        constexpr std::size_t kMostMembersOfARecord = 30;
        const bool isMap = value.AsObject().size() > kMostMembersOfARecord || kind.ends_with("States");
        for (auto& [name, member] : value.AsObject()) {
            Collect(member, kind + "/" + (isMap || ParseInteger(name) ? "*" : name), fields);
        }
    }
}

}  // namespace

SaveMutator::SaveMutator(Json sound, uint64_t seed, Loads loads)
    : records(std::move(sound)), random(seed), loads(std::move(loads)) {
    for (auto& [key, record] : records.AsObject()) {
        FieldsByKind fields;
        Collect(record, key, fields);
        // The key goes in once for each kind, so a record with six kinds is six times as likely to
        // be drawn as one with a single kind, however many values they hold.
        keyOfEachKind.insert(keyOfEachKind.end(), fields.size(), key);
    }
}

MutatedSave SaveMutator::Mutate() {
    const int percent = random.IntBetween(0, 99);
    if (percent < 10) return CutShort();
    if (percent < 25) return FlipBytes();
    if (percent < 30) return NestDeeply();
    return percent < 60 ? SpoilOneField() : SpoilWhatLoads();
}

MutatedSave SaveMutator::CutShort() {
    std::string text = records.Dump();
    // Draws below zero give an empty file: for 9000 bytes, 1001 of the 10000 possible draws do. At
    // least the last byte is always lost.
    text.resize(std::max(0, random.IntBetween(-1000, static_cast<int>(text.size()) - 1)));
    return {text, fmt::format("cut to {} bytes", text.size())};
}

MutatedSave SaveMutator::FlipBytes() {
    std::string text = records.Dump();
    const int count = random.IntBetween(1, 4);
    for (int flip = 0; flip < count; ++flip) {
        char& byte = random.Pick(text);
        // The shift binds tighter than the XOR, so this turns one bit. Two flips may hit the same
        // bit and undo each other.
        byte = static_cast<char>(byte ^ 1 << random.IntBetween(0, 7));
    }
    return {text, fmt::format("{} bits flipped", count)};
}

MutatedSave SaveMutator::NestDeeply() {
    constexpr std::array kDepths{20, 60, 200, 5000, 300000};
    const int depth = random.Pick(kDepths);
    const std::string key = random.IntBetween(0, 1) == 0 ? random.Pick(keyOfEachKind) : "UNKNOWN";
    // Taken out first, so that the key does not stand twice in the text.
    records.Erase(key);
    std::string text = records.Dump();
    // Drops the closing brace to append one more member as text, which needs no Json value of that
    // depth. The format's final "}}" writes the brace back.
    text.pop_back();
    text += fmt::format(",\"{}\":{}{}}}", key, std::string(depth, '['), std::string(depth, ']'));
    return {text, fmt::format("{} nested {} deep", key, depth)};
}

MutatedSave SaveMutator::SpoilOneField() {
    const std::string key = random.Pick(keyOfEachKind);
    std::string description = Spoil(key, *records.Find(key));
    return {records.Dump(), std::move(description)};
}

// Most spoilt values are refused at the door. Those that get in are the dangerous ones, so many go in together.
MutatedSave SaveMutator::SpoilWhatLoads() {
    std::string description = "loadable:";
    for (int tries = 0; tries < kFieldsTriedAtOnce; ++tries) {
        const std::string key = random.Pick(keyOfEachKind);
        // A copy, which replaces the record only if it loads. It includes the changes accepted
        // earlier, so they are tested together.
        Json record = records.At(key);
        const std::string change = Spoil(key, record);
        if (!loads(Json::Object{{key, record}})) continue;
        records.Set(key, std::move(record));
        description += "\n    " + change;
    }
    return {records.Dump(), description};
}

std::string SaveMutator::Spoil(const std::string& key, Json& record) {
    FieldsByKind fields;
    Collect(record, key, fields);
    // Spoiling a whole record mostly just empties it.
    if (random.IntBetween(0, 3) > 0 && fields.size() > 1) {
        std::erase_if(fields, [](const auto& field) { return field.second.front()->IsObject(); });
    }
    // If each kind was an object, the filter left nothing to pick from, so the kinds are gathered
    // again.
    if (fields.empty()) Collect(record, key, fields);
    auto& [kind, values] = random.Pick(fields);
    Json& spoilt = *random.Pick(values);
    // This may replace a container, which leaves the pointers of deeper kinds stale; from here on
    // only the chosen kind is used.
    SpoilValue(spoilt);
    const bool isEverywhere = values.size() > 1 && random.IntBetween(0, 1) == 0;
    for (Json* value : values) {
        if (isEverywhere) *value = spoilt;
    }
    return fmt::format("{}{} = {:.80}", isEverywhere ? "every " : "", kind, spoilt.Dump());
}

void SaveMutator::SpoilValue(Json& value) {
    const int percent = random.IntBetween(0, 99);
    if (percent < 15) {
        const Json otherTypes[] = {nullptr, true, 7, 0.5, "text", Json::Array{}, Json::Array{1}, Json::Object{}};
        value = random.Pick(otherTypes);
    } else if (value.IsNumber()) {
        value = OddNumber();
    } else if (value.IsBool()) {
        value = !value.AsBool();
    } else if (value.IsString()) {
        constexpr std::array kTexts{"", "{0}%s<b>", "0001-01-01T00:00:00", "9999-12-31T23:59:59",
                                    "2026-02-30T25:61:61"};
        value = random.Pick(kTexts);
    } else if (value.IsArray() && !value.AsArray().empty()) {
        constexpr std::array kLengths{0, 1, 2, 4, 12, 60};
        // Copied before the resize, which may move or destroy the entry. A list of 3 resized to 12
        // gains nine copies of it.
        const Json entry = random.Pick(value.AsArray());
        value.AsArray().resize(random.Pick(kLengths), entry);
    } else if (value.IsObject() && !value.AsObject().empty()) {
        const auto [name, member] = random.Pick(value.AsObject());
        value.Erase(name);
        // The percent is at least 15 here, so 15 to 59 puts the member back under an odd number as
        // its name, and 60 to 99 leaves it out.
        if (percent < 60) value.Set(OddNumber().Dump(), member);
    } else {
        // Empty containers and null end here; null becomes an object with one member.
        value = value.IsArray() ? Json(Json::Array{OddNumber()}) : Json(Json::Object{{OddNumber().Dump(), 1}});
    }
}

Json SaveMutator::OddNumber() {
    using Narrow = std::numeric_limits<int>;
    using Wide = std::numeric_limits<int64_t>;
    if (random.IntBetween(0, 2) == 0) return random.IntBetween(-2, 16);
    // Some fit their type but not the next step: 3e38 is finite as a float, and its double is not.
    const Json numbers[] = {-1,         0,     99,      1000,          -1000,         99999,       10000000,
                            1000000000, 1e11,  1e15,    Narrow::max(), Narrow::min(), Wide::max(), Wide::min(),
                            3e38,       -3e38, 1.7e308, -1.7e308,      1e-320,        0.5};
    return random.Pick(numbers);
}

}  // namespace merrodale::stress
