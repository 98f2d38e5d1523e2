#pragma once

namespace merrodale {

/// One drawn item of a small-town box. `Type` is an administrator's number, or a clip id: festival type * 1000 + slot.
struct RandomData {
    int Type = 0;
    int Count = 0;
};

}  // namespace merrodale
