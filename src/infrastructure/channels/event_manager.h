#pragma once

#include <functional>
#include <initializer_list>
#include <map>

#include "engine/core/channel.h"
#include "engine/core/named_enum.h"
#include "infrastructure/enums/view_types.h"
#include "infrastructure/singleton.h"

namespace merrodale {

NAMED_ENUM(EEvent, ClickZoneAreaAction, ClickSmallTownAreaAction);

/// A tap on an area of the world.
struct AreaClick {
    int area = 0;  // a MACHINE_TYPE in the factory, a SMALL_TOWN_TYPES in the town
    CAMERA_VIEW_TYPE view = CAMERA_VIEW_TYPE::DEFAULT;
};

/// The bus that carries taps on the world to the managers that open the matching pages. A handler is known by its
/// owner, and goes with it.
class EventManager final : public Singleton<EventManager> {
public:
    using GlobalEventHandler = std::function<void(EEvent event, const AreaClick& click)>;

    explicit EventManager(const Engine& engine) : Singleton(engine) {}

    void AddHandler(const Owner& owner, const GlobalEventHandler& handler, std::initializer_list<EEvent> events);
    void DelHandler(EEvent event, const Owner& owner);
    void ClearHandler(EEvent event);
    /// Shuts the bus for good: nothing can be added or sent afterwards.
    void ClearAllHandler() { eventDict.clear(); }

    void SendEvent(EEvent event, AreaClick click);

private:
    void Init() override;
    Channel<EEvent, AreaClick>* HandlersOf(EEvent event);

    std::map<EEvent, Channel<EEvent, AreaClick>> eventDict;
};

}  // namespace merrodale
