#pragma once

#include "factory/figures/manager_posts.h"

namespace merrodale {

/// The posts on the festival site, whose managers stroll about. The workshop's driver rides in his vehicle instead.
class FestivalManagerRoles : public ManagerPosts {
public:
    using ManagerPosts::ManagerPosts;

private:
    void Place(Node& post, MANAGER_TYPE type) override;
};

}  // namespace merrodale
