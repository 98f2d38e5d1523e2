#include "services/outside_json.h"

namespace merrodale {

void DropNulls(Json& json) {
    if (json.IsArray()) {
        for (Json& element : json.AsArray()) {
            DropNulls(element);
        }
    } else if (json.IsObject()) {
        std::erase_if(json.AsObject(), [](const auto& member) { return member.second.IsNull(); });
        for (auto& member : json.AsObject()) {
            DropNulls(member.second);
        }
    }
}

}  // namespace merrodale
