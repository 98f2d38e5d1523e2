#pragma once

namespace merrodale {

class Node;
class Rules;
struct Channels;

/// The store's listener and its busy screen, for the persistent scene.
void AddIAPManager(Node& root, Rules& rules, Channels& channels);

// The pages of the shop and of rewards, for the page catalogue.

void BuildShop(Node& root, Rules& rules, Channels& channels);
void BuildSmallTownShop(Node& root, Rules& rules, Channels& channels);
void BuildShopManagerCardRefresh(Node& root, Rules& rules, Channels& channels);

void BuildVipInfo(Node& root, Rules& rules);
void BuildFactoryManagerInfo(Node& root, Rules& rules);
void BuildMarketExpertInfo(Node& root, Rules& rules);
void BuildSmallTownPackage(Node& root, Rules& rules);
void BuildWestWorldPackage(Node& root, Rules& rules);
void BuildWestWorldPackageCommon(Node& root, Rules& rules);

void BuildBoxReward(Node& root, Rules& rules);
void BuildPackageBoxReward(Node& root, Rules& rules);

}  // namespace merrodale
