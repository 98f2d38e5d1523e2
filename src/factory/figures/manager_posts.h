#pragma once

#include <set>

#include "engine/scene/component.h"
#include "infrastructure/enums/manager_types.h"

namespace merrodale {

class ManagerFigures;

/// Puts each hired manager's figure on its post. The posts are the children of this node, each named after what its
/// manager looks after (CommonType::MANAGER_TARGET_MAP). A figure is never taken away.
class ManagerPosts : public Component {
public:
    explicit ManagerPosts(const ManagerFigures& figures) : figures(figures) {}

    void OnManagerLevelUp() { CheckAllManager(); }
    void OnStart() override { CheckAllManager(); }

protected:
    virtual void Place(Node& post, MANAGER_TYPE type) = 0;

    const ManagerFigures& figures;

private:
    void CheckAllManager();
    void CheckManager(Node& post);

    std::set<MANAGER_TYPE> managerDic;
};

/// The posts in the office, whose managers stroll about.
class ZoneSuperManager : public ManagerPosts {
public:
    using ManagerPosts::ManagerPosts;

private:
    void Place(Node& post, MANAGER_TYPE type) override;
};

/// The posts in the shop, whose managers stand still.
class OrderManagerRoles : public ManagerPosts {
public:
    using ManagerPosts::ManagerPosts;

private:
    void Place(Node& post, MANAGER_TYPE type) override;
};

}  // namespace merrodale
