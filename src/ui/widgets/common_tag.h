#pragma once

#include "engine/core/named_enum.h"
#include "engine/scene/component.h"

namespace merrodale {

NAMED_ENUM(COMMON_TAG, MACHINE_CLIP_1, MACHINE_CLIP_2, MACHINE_BAGGING_1, MACHINE_BAGGING_2, MACHINE_BAGGING_3,
           MACHINE_BOTTLING_1, MACHINE_BOTTLING_2, MACHINE_BOTTLING_3, MACHINE_CIGARETTE_1, MACHINE_CIGARETTE_2,
           MACHINE_CIGARETTE_3, SMALL_TOWN_FESTIVAL_1, SMALL_TOWN_FESTIVAL_2, SMALL_TOWN_FESTIVAL_3,
           SMALL_TOWN_FESTIVAL_4, SMALL_TOWN_FESTIVAL_5, SMALL_TOWN_FESTIVAL_6, SMALL_TOWN_FESTIVAL_7,
           SMALL_TOWN_FESTIVAL_8, SMALL_TOWN_FESTIVAL_9, SMALL_TOWN_FESTIVAL_10);

/// Says which machine or building a tap area of the world stands for.
class CommonTag : public Component {
public:
    explicit CommonTag(COMMON_TAG tag) : Tag(tag) {}

    COMMON_TAG Tag;
};

}  // namespace merrodale
