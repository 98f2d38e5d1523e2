#pragma once

#include "engine/scene/component.h"
#include "infrastructure/enums/setting_type.h"

namespace merrodale {

class StorageDataSo;
class Toggle;

/// Ties a switch to one of the player's settings. A change takes effect at once and is saved at the next save point.
class SettingItem : public Component {
public:
    SettingItem(StorageDataSo& storage, SETTING_TYPE type, Toggle& toggle)
        : storage(storage), type(type), toggle(toggle) {}

    void OnCreate() override;

private:
    void OnToggle(bool isOn) const;

    StorageDataSo& storage;
    SETTING_TYPE type;
    Toggle& toggle;
};

}  // namespace merrodale
