/*
 * Builds the names of texts, sprites, models and animation clips from enumeration values and table
 * rows, and looks them up in the content of a started game. The helpers do not fail on the spot
 * but add what they cannot find to one list, and each test ends by comparing that list with an
 * empty one, so a single run reports all of its gaps. Some names come from the game's own
 * functions and others from patterns written out here. Such a pattern must change together with
 * the game's, or the census looks for the wrong name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commerce/rewards/box_table.h"
#include "commerce/rewards/reward_art.h"
#include "commerce/rewards/reward_data_so.h"
#include "engine/animation/model_clips.h"
#include "engine/content/text_table.h"
#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "engine/render/model.h"
#include "engine/render/models/model_library.h"
#include "engine/scene/engine.h"
#include "engine/widgets/sprite_library.h"
#include "factory/factory_models.h"
#include "factory/fields/training_data_so.h"
#include "factory/fields/zone_weed_picker_tool_so.h"
#include "factory/guests/normal_guest_so.h"
#include "factory/machines/machine_so.h"
#include "factory/machines/machine_tables.h"
#include "factory/orders/order_generator.h"
#include "factory/orders/order_state_so.h"
#include "infrastructure/common_type/manager_tables.h"
#include "infrastructure/common_type/town_tables.h"
#include "infrastructure/common_type/tuning.h"
#include "infrastructure/config/global_config_data_manager.h"
#include "infrastructure/config/load_table.h"
#include "modes/festival/festival_art.h"
#include "modes/festival/festival_data.h"
#include "modes/festival/festival_order_object.h"
#include "modes/festival/festival_types.h"
#include "modes/small_town/small_town_administrator_data_so.h"
#include "modes/small_town/small_town_names.h"
#include "playtest/driver.h"
#include "progression/managers/manager_art.h"
#include "progression/managers/manager_so.h"
#include "progression/missions/task_system_data_so.h"
#include "progression/pass/pass_data_so.h"
#include "progression/rebuild/rebuild_factory_data.h"
#include "progression/research/strain_art.h"
#include "progression/upgrades/machine_art.h"
#include "scenes/game.h"

namespace merrodale {
namespace {

/// Every text, sprite and model whose name the game builds from a value of an enumeration exists for each value that it
/// can ask for, and not only for those that a played game happens to reach.
class AssetCensus : public testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so each has a game of its own and an empty
    // list. The tests ask for rules and content only after this wait.
    void SetUp() override { driver.Run("until started"); }

    void Text(const std::string& key) {
        if (!engine.Texts().Contains(key)) missing.push_back("text " + key);
    }
    void Sprite(const std::string& name) {
        if (!engine.Service<SpriteLibrary>().Has(name)) missing.push_back("sprite " + name);
    }
    /// The clips of a figure, in both its dresses.
    void Clips(const std::string& figure, const std::vector<std::string>& clips) {
        for (const bool isWestWorld : {false, true}) {
            // The model's name depends on the dress, so a clip can be missing from one dress only.
            // The entry in the list therefore names the model and not the figure.
            const std::string model = FactoryModels(isWestWorld).Figure(figure);
            // The clips are read from a spawned node. It is destroyed after its last clip, or the
            // figures would pile up under the root as the callers loop over looks and guests.
            Node& node = SpawnModel(engine.Root(), model).GetNode();
            for (const std::string& clip : clips) {
                if (!ModelClips(node).Has(clip)) missing.push_back("clip " + clip + " of " + model);
            }
            node.Destroy();
        }
    }
    void Model(const std::string& name) {
        // Cuts off what follows a question mark, so "picker?look=2" would be looked up as
        // "picker". Without one, find gives npos and substr keeps the whole name.
        const std::string bare = name.substr(0, name.find('?'));
        if (!engine.Service<ModelLibrary>().Exists(bare)) missing.push_back("model " + bare);
    }

    playtest::Driver driver;
    // Must stay declared after driver, since members are initialised in the order of their
    // declaration and this one is bound to the driver's engine.
    Engine& engine = driver.session.GetEngine();
    std::vector<std::string> missing;
};

TEST_F(AssetCensus, EveryMachineVehicleAndFieldIsNamedAndDrawn) {
    const FactoryModels models(false);
    for (const MACHINE_TYPE type : EnumValues<MACHINE_TYPE>()) {
        Text(MachineTitleKey(type));
        Sprite(ProductSprite(type));
        // Text keys count the evolutions from 1, icons and models from 0: the first evolution asks
        // for a key ending in _1, but for icon and model 0.
        for (int evolution = 0; evolution < std::ssize(MachineSo::machineEvolveLevels); ++evolution) {
            Text(Format("machine_desc_{0}_{1}", type, evolution + 1));
            Sprite(AtlasIcons(type, evolution));
            // The model goes by the category, so machines of one category share their models, and
            // a missing one is listed once for each of them.
            Model(models.Machine(CommonType::MachineCategory(type), evolution));
        }
    }
    for (const MACHINE_CATEGORY line : EnumValues<MACHINE_CATEGORY>()) {
        // ToInt puts the category's number into the key. Keys that are given the enumerator itself
        // depend on how Format writes it.
        Text(Format("data_center_machine_{0}", ToInt(line)));
        Text(Format("data_center_machines_{0}", ToInt(line)));
    }
    for (const VEHICLE_TYPE type : EnumValues<VEHICLE_TYPE>())
        Text(Format("vehicle_title_{0}", type));
    for (const ZONE_WEED_AREA_TYPE field : EnumValues<ZONE_WEED_AREA_TYPE>()) {
        Text(Format("plantation_title_{0}", field));
        Text(Format("plantation_tip_unlock_area_{0}", field));
    }
    for (const WEED_LEVEL_TYPE strain : EnumValues<WEED_LEVEL_TYPE>()) {
        Text(Format("weed_research_title_{0}", strain));
        Sprite(StrainSprite(ToInt(strain)));
        Sprite(FieldSprite(ToInt(strain)));
        for (int index = 0; index < FactoryModels::kPlantModelCount; ++index)
            Model(models.Plant(index, ToInt(strain)));
    }
    // In the other dress the plants are looked up for strain 0 only.
    for (int index = 0; index < FactoryModels::kPlantModelCount; ++index)
        Model(FactoryModels(true).Plant(index, 0));
    EXPECT_EQ(missing, std::vector<std::string>());
}

TEST_F(AssetCensus, EveryManagerHasANameADutyItsGroupsTextsAndAFigure) {
    const auto& managers = driver.session.GetGame().GetRules().Get<ManagerSo>();
    for (const MANAGER_TYPE type : EnumValues<MANAGER_TYPE>()) {
        Sprite(ManagerPortraitSprite(managers, type));
        Sprite(ManagerFigureSprite(managers, type));
        Text(Format("manager_name_{0}", type));
        Text(Format("manager_title_{0}", type));
        const ManagerGroup group = GroupOf(type);
        // The cast holds only while a production manager has the same number as its machine. A
        // value inserted into one enumeration alone would make this ask for another machine's
        // title. Drivers take the end of their key from a map instead.
        if (group == ManagerGroup::Production) Text(MachineTitleKey(static_cast<MACHINE_TYPE>(type)));
        if (group == ManagerGroup::Driver) Text("machine_title_" + CommonType::MANAGER_TARGET_MAP(type));
        if (group == ManagerGroup::Festival) Text(Format("manager_content_desc_{0}", type));
        if (group == ManagerGroup::Sale) Text(Format("manager_content_desc2_{0}", type));
        if (group == ManagerGroup::Super) {
            Text(Format("manager_skill_name_{0}", type));
            // Counts the super managers from 1: MANAGER_SUPER_1 gives 1 and the next value gives
            // 2.
            Text(Format("manager_tip_super_lock_tip_{0}", ToInt(type) - ToInt(MANAGER_TYPE::MANAGER_SUPER_1) + 1));
        }
    }
    for (const bool isOn : {false, true})
        Text(Format("manager_tip_automate_{0}", isOn));
    EXPECT_EQ(missing, std::vector<std::string>());
}

TEST_F(AssetCensus, EveryFactoryOfTheMoveHasANameAPictureAndARegion) {
    for (const REBUILD_FACTORY_LEVEL level : EnumValues<REBUILD_FACTORY_LEVEL>()) {
        Text(Format("Rebuild_tip_{0}", ToInt(level)));
        // These two values need their tip, but no description and no picture.
        if (level == REBUILD_FACTORY_LEVEL::BASIC || level == REBUILD_FACTORY_LEVEL::COMMING_SOON) continue;
        Text(Format("Rebuild_tip_des_{0}", ToInt(level)));
        // Despite its "model:" prefix this name is looked up in the sprite library, so it has to
        // go through Sprite and not Model.
        Sprite(Format("model:cities/{0}", level));
    }
    for (const REBUILD_FACTORY_MAP region : EnumValues<REBUILD_FACTORY_MAP>()) {
        if (region == REBUILD_FACTORY_MAP::NONE) continue;
        Text(Format("rebuild_region_{0}", region));
        Sprite("map_" + ToLower(EnumName(region)));
    }
    EXPECT_EQ(missing, std::vector<std::string>());
}

/// Only the first seven kinds of festival get blueprints, so only their buildings and administrators ever open.
TEST_F(AssetCensus, EveryFestivalOrderTownBuildingAndAdministratorThatCanOpenIsNamedAndDrawn) {
    // Serves three enumerations by comparing their numbers with the same limit. The limit itself
    // is already shut out, so a limit of 7 lets 0 to 6 through.
    const auto opens = [](auto type) { return ToInt(type) < CommonType::MAX_FESTIVAL; };
    for (const FESTIVAL_ORDER_TYPE type : EnumValues<FESTIVAL_ORDER_TYPE>()) {
        // Comes before the guard, so a festival that cannot open must still have its picture.
        Sprite(FestivalPicture(type));
        if (!opens(type)) continue;
        Text(Format("festival_title_{0}", type));
        Model(FestivalPieceModel(type));
    }
    for (const FESTIVAL_STAGE step : {FESTIVAL_STAGE::STAGE_1, FESTIVAL_STAGE::STAGE_2})
        Text(Format("festival_title_{0}", step));
    for (const SMALL_TOWN_TYPES building : EnumValues<SMALL_TOWN_TYPES>()) {
        Text(BuildingTitleKey(building));
        if (!opens(building)) continue;
        Model(BuildingModel(building));
        // Landmarks are numbered from 1: the building with value 0 asks for landmark_1.
        Model(Format("town_buildings/landmark_{0}", ToInt(building) + 1));
        const SMALL_TOWN_EFFECT_TYPES effect = CommonType::SMALL_TWON_EFFECT_MAP(building);
        // These texts go by the effect and not by the building. Buildings with the same effect ask
        // for the same keys again, which does no harm.
        Text(Format("small_town_build_reward_{0}", effect));
        Text(Format("small_town_next_effect_{0}", effect));
    }
    for (const SMALL_TOWN_ADMINISTRATOR_TYPE type : EnumValues<SMALL_TOWN_ADMINISTRATOR_TYPE>()) {
        Text(AdministratorNameKey(type));
        if (!opens(type)) continue;
        Model(FactoryModels(false).Figure(Format("{0}", type)));
    }
    for (const SMALL_TOWN_ADMINISTRATOR_EFFECT_TYPE effect : EnumValues<SMALL_TOWN_ADMINISTRATOR_EFFECT_TYPE>())
        Text(Format("small_town_administrator_effect_{0}", effect));
    EXPECT_EQ(missing, std::vector<std::string>());
}

TEST_F(AssetCensus, EveryRewardBoxProductToolAndCustomerHasAPicture) {
    const BoxTable boxes(engine.Assets());
    for (const RewardObject& reward : LoadTable<std::vector<RewardObject>>(engine.Assets(), "RewardsConfig")) {
        for (const bool isWestWorld : {false, true}) {
            Sprite(RewardIcon(reward.RewardType, isWestWorld));
            // A reward without a box has an empty BoxId and so no box icon to look for.
            if (!reward.BoxId.empty()) Sprite(BoxIcon(boxes, reward.BoxId, isWestWorld));
        }
    }
    for (int product = 0; product < 3; ++product)
        Sprite(OrderStateSo::orderTypeAtlasAsset(product));
    for (int avatar = 0; avatar < OrderGenerator::kPortraitCount; ++avatar)
        Sprite(OrderStateSo::headAtlas(avatar));
    for (int tool = 0; tool < std::ssize(ZoneWeedPickerToolSo::toolEvolveLevels); ++tool)
        Sprite(ZoneWeedPickerToolSo::AtlasToolIcons(tool));
    for (const FESTIVAL_ORDER_TYPE type : EnumValues<FESTIVAL_ORDER_TYPE>()) {
        for (int slot = 0; slot < FestivalData::kClipSlots; ++slot)
            Sprite(FestivalClipPicture(type, slot));
    }
    // Persons count from 1 and the VIP's number is included, whereas the products, portraits and
    // tools above count from 0 and stop short of their count.
    for (int person = 1; person <= FestivalContentOrderObject::kVipPersonId; ++person)
        Sprite(FestivalClientPortrait(person));
    EXPECT_EQ(missing, std::vector<std::string>());
}

/// The missions and the pass tasks take their texts from their rows' numbers, and festival customers one of six lines.
TEST_F(AssetCensus, EveryMissionPassTaskAndFestivalCustomerHasItsWords) {
    // The two tables differ in their key: a row with Id 12 needs mission12 in the first and
    // westworldmission12 in the second.
    for (const auto& [table, key] :
         {std::pair("TaskSystemConfig", "mission{0}"), std::pair("WestWorldTaskSystemConfig", "westworldmission{0}")}) {
        // The temporary table lives until the loop ends, because the loop binds to a data member
        // of it. Had the rows come from a getter that returns a reference, the table would be gone
        // before the first pass in C++ before C++23.
        for (const TaskSystemDataObject& row : TaskSystemDataSo(engine.Assets(), table).TaskSystemDataObjects)
            Text(Format(key, row.Id));
    }
    for (const auto& row : LoadTable<std::vector<PassTaskSystemDataObject>>(engine.Assets(), "PassTaskSystemConfig"))
        Text(Format("pass_mission_{0}", row.Id));
    // Lines count from 0, and the VIP's line is included as the last.
    for (int chat = 0; chat <= FestivalContentOrderObject::kVipChatId; ++chat)
        Text(Format("festival_order_chat_{0}", chat));
    EXPECT_EQ(missing, std::vector<std::string>());
}

TEST_F(AssetCensus, EveryPickerHasAClipForEachToolAndEveryGuestItsIdlesAndDances) {
    const auto& table = driver.session.GetGame().GetRules().Get<GlobalConfigDataManager>().GetTrainingDataSo();
    std::vector<std::string> pickerClips{"Idle", "Walk", "Work"};
    // Tool 0 works with the plain Work clip, so the numbered clips begin at 1: four tools would
    // add Work1, Work2 and Work3.
    for (int tool = 1; tool < std::ssize(ZoneWeedPickerToolSo::toolEvolveLevels); ++tool)
        pickerClips.push_back(Format("Work{0}", tool));
    // The length of the cost table sets the number of looks: 3 entries ask for looks 0, 1 and 2. A
    // longer table therefore needs further looks with all these clips.
    for (std::size_t look = 0; look < table.CollectionIncrCountCoinCosts.size(); ++look)
        Clips(Format("picker?look={0}", look), pickerClips);
    for (std::size_t look = 0; look < table.PlantationIncrCountCoinCosts.size(); ++look)
        Clips(Format("planter?look={0}", look), {"Idle", "Walk", "Work"});

    const auto& guests = driver.session.GetGame().GetRules().Get<NormalGuestSo>();
    for (int model = 0; model < guests.GetTemplateCount(); ++model) {
        // Clips makes the model's name from the bare figure, so the leading "figures/" is cut off
        // by its length. This relies on each template's name beginning with it.
        Clips(guests.GetNormalOrderTemplate(model).substr(std::string("figures/").size()),
              {"Idle1", "Idle2", "Idle3", "Angry", "Dance1", "Dance2", "Dance3"});
    }
    EXPECT_EQ(missing, std::vector<std::string>());
}

}  // namespace
}  // namespace merrodale
