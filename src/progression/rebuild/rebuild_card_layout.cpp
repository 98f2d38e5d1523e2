/*
 * Builds the card of one factory level out of its saved status and its row in the reward table.
 * The status decides nearly everything: whether picture, title and income are hidden, whether a
 * check mark appears, and whether the unlocks and the offer to move are added underneath. It is
 * read once, while the card is being built, so a change of status needs a new card. Only the offer
 * to move listens for changes, and only to the balance.
 */
#include "progression/rebuild/rebuild_card_layout.h"

#include "engine/content/text_table.h"
#include "engine/scene/listener.h"
#include "infrastructure/channels/channels.h"
#include "infrastructure/config/global_config_data_manager.h"
#include "infrastructure/rules.h"
#include "infrastructure/save/storage_data_so.h"
#include "modes/festival/festival_art.h"
#include "progression/managers/manager_art.h"
#include "progression/rebuild/rebuild_factory_data_so.h"
#include "progression/rebuild/rebuild_factory_item.h"
#include "progression/research/strain_art.h"
#include "progression/upgrades/machine_art.h"
#include "ui/kit/kit.h"

namespace merrodale {

using namespace kit;
using enum REBUILD_FACTORY_STATUS;

namespace {

// Collects one picture for each thing the level unlocks, in a fixed order: machines, manager,
// strain, chest, festivals. A machine, manager or festival name that matches no enum value adds no
// picture, so unused columns leave no gap.
std::vector<std::string> UnlockSprites(const RebuildFactoryReward& reward, const ManagerSo& managerSo) {
    std::vector<std::string> sprites;
    for (const std::string& name : {reward.Machine1Name, reward.Machine2Name}) {
        if (const auto machine = ParseEnum<MACHINE_TYPE>(name)) sprites.push_back(AtlasIcons(*machine, 0));
    }
    if (const auto manager = ParseEnum<MANAGER_TYPE>(reward.ManagerName))
        sprites.push_back(ManagerPortraitSprite(managerSo, *manager));
    // Only the last character is read, so "Weed2" gives index 1 and "Weed8" gives 7. The name must
    // therefore end in a single digit from 1 up.
    if (!reward.WeedName.empty()) sprites.push_back(StrainSprite(reward.WeedName.back() - '1'));  // "Weed2" to "Weed8"
    if (!reward.BoxRewardName.empty()) sprites.emplace_back("chest");
    for (const std::string& name : {reward.Festival1, reward.Festival2}) {
        if (const auto festival = ParseEnum<FESTIVAL_ORDER_TYPE>(name)) sprites.push_back(FestivalPicture(*festival));
    }
    return sprites;
}

// Those of a level that is still a secret are only shadows.
Element Unlocks(Rules& rules, const RebuildFactoryReward& reward, bool isOpen) {
    Element row = Row().Gap(24);
    for (const std::string& sprite : UnlockSprites(reward, rules.Get<ManagerSo>())) {
        row.Holding(Icon(sprite, 124).Tinted(isOpen ? Color() : Color::Hex(0x000000, 0.4f)));
    }
    return Well(Caption("rebuild_unlocks"), row);
}

Element MoveOffer(Rules& rules) {
    return Column().Named("MoveOffer").Gap(6).Prepared([&rules](Node& node) {
        // The item is added before the widgets because Into stores them in its fields and the
        // button's tap calls it. Listening comes last, when those fields have been filled.
        auto& item = node.Add<RebuildFactoryItem>(rules.Get<RebuildFactorySo>(), rules.Get<StorageDataSo>(),
                                                  rules.Get<GlobalConfigDataManager>());
        Build(node,
              Row(Heading().Into(item.textRebuildCoins), Heading().Into(item.textRebuildBuilds),
                  kit::Button(kGreen, Heading("rebuild_button"))
                      .Named("MoveIn")
                      .Width(340)
                      .Into(item.btnRebuildReward)
                      .OnTap([&item] { item.OnClickRebuild(); }))
                  .Gap(44),
              Caption("rebuild_warning").FontSize(28).Wrapping());
        Listen(rules.Get<Channels>().balanceUpdatedSE, item, &RebuildFactoryItem::OnRefresh);
    });
}

}  // namespace

Element RebuildCard(Rules& rules, REBUILD_FACTORY_LEVEL level) {
    const TextTable& texts = rules.Get<TextTable>();
    const RebuildFactoryDataSo& tables = rules.Get<GlobalConfigDataManager>().GetRebuildFactoryDataSo();
    const REBUILD_FACTORY_STATUS status = rules.Get<StorageDataSo>().RebuildFactoryData->At(level).RebuildFactoryStatus;
    const RebuildFactoryReward& reward = tables.RebuildFactoryRewards.at(ToInt(level));
    // A secret level has a reward, but its name, picture and income factor are withheld.
    const bool isSecret = status == WAIT_REBUILD;

    Element picture =
        Stack(Icon("glow", 300),
              Icon(isSecret || status == COMMING_SOON ? "question" : Format("model:cities/{0}", level), 290))
            .Size(320)
            .Plated(kBlue)
            .Padding({0, 0, 0, 8});
    // The check marks the present factory as well as those already left behind.
    if (status == CURRENT_FACTORY || status == REBUILDED) picture.Holding(Icon("check", 96).Pinned(1, 0, {-20, 20}));

    Element words = Column(Title(isSecret ? "Rebuild_tip_15" : Format("Rebuild_tip_{0}", ToInt(level))))
                        .Gap(8)
                        .Grow()
                        .Content(Align::kAuto, Align::kCenter);
    // Without a reward there is no income line and no unlocks, only a text that tells the starting
    // factory from ones still to come.
    if (!reward.HasReward) {
        words.Holding(Body(status == BASIC ? "rebuild_origin" : "rebuild_future"));
    } else if (isSecret) {
        // The same sentence as for an open level, with question marks in place of the factor.
        words.Holding(Body().Literal("??????"), Highlight().Literal(texts.Translate("Rebuild_tip_17", "???")));
    } else {
        // This table starts one place earlier than the rewards: level 3 uses reward 3 but data
        // object 2. A level numbered 0 would have no entry here, so it must be one without a
        // reward.
        const double factor = tables.RebuildFactoryDataObjects.at(ToInt(level) - 1).IncomeFactor;
        words.Holding(Body(Format("Rebuild_tip_des_{0}", ToInt(level))).FontSize(34),
                      Highlight().Literal(texts.Translate("Rebuild_tip_17", factor)));
    }

    Element card = Card(kWhite, Row(picture, words)).Named(EnumName(level)).Gap(16);
    // A rebuilt level no longer lists its unlocks, while the present factory still does.
    if (reward.HasReward && status != REBUILDED) card.Holding(Unlocks(rules, reward, !isSecret));
    // Added last, so the price and button sit below the unlocks they pay for.
    if (status == CAN_REBUILD) card.Holding(MoveOffer(rules));
    return card;
}

}  // namespace merrodale
