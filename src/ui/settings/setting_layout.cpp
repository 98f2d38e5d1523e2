/*
 * Builds the settings page and the how-to-play page out of kit elements. BuildSetting adds the
 * Setting component to the root, then lays out switches tied to stored settings and links that
 * mostly call that component. BuildGameDoc puts lesson cards in a scroll, each finding its texts
 * by a key made from its topic. Work that needs the node itself is handed over as a With callback.
 */
#include "ui/settings/setting_layout.h"

#include "commerce/purchases/iap_so.h"
#include "engine/content/text_table.h"
#include "engine/scene/engine.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "infrastructure/channels/channels.h"
#include "infrastructure/config/global_config_data_manager.h"
#include "infrastructure/helpers/text_icons.h"
#include "infrastructure/rules.h"
#include "services/developer/developer_screens.h"
#include "ui/kit/kit.h"
#include "ui/settings/setting.h"
#include "ui/settings/setting_item.h"

namespace merrodale {
namespace {

using namespace kit;

Element SwitchRow(Rules& rules, SETTING_TYPE type, const char* icon, const char* label) {
    // Captures the storage by reference and the type by value, so the callback depends on no local
    // of this function.
    const auto bind = [&storage = rules.Get<StorageDataSo>(), type](Node& node) {
        // SettingItem keeps a reference to the Toggle, which must therefore already be on this
        // node.
        node.Add<SettingItem>(storage, type, *node.Get<Toggle>());
    };
    return Card(kWhite,
                Row(Icon(icon, 100), Heading(label).Left().Grow(), Switch().Named(EnumName(type)).With(bind)).Gap(28));
}

Element Link(Tone tone, const char* name, const char* icon, const char* label) {
    return kit::Button(tone, Icon(icon, 76), Label(label)).Named(name).Height(132);
}

/// A lesson's text may show the coin of the map that the player is on.
Element Lesson(const std::string& topic, const char* picture, Tone tone, int coin) {
    // Clipping is set on the inner stack alone, so it cuts the picture and not the plated tile
    // around it.
    const auto clipRays = [](Node& node) { Widget::Of(node).clips = true; };
    const Element tile = Stack(Stack(Picture(picture, 230)).With(clipRays)).Size(250).Plated(tone);
    // The body starts empty and is filled through its node, because the translation needs the
    // engine's text table and takes the coin's sprite tag as an argument.
    Element text = Body({}).With([key = "game_doc_" + topic + "_text", coin](Node& node) {
        node.Get<Text>()->SetText(node.GetEngine().Texts().Translate(key, SpriteTag(coin)));
    });
    return Card(kPaper, Row(tile, Column(Heading("game_doc_" + topic).Left(), text.Left())
                                      .Gap(4)
                                      .Content(Align::kAuto, Align::kCenter)
                                      .Grow())
                            .Gap(30));
}

}  // namespace

void BuildSetting(Node& root, Rules& rules, Channels& channels) {
    // Added before the layout, because the Into calls below name its restore and test fields and
    // the tap handlers capture it by reference. Setting::OnCreate uses both fields, so they must
    // be filled by then.
    auto& page = root.Add<Setting>(rules.Get<Platform>(), rules.Get<AppSettings>(), rules.Get<DebugBuild>(),
                                   rules.Get<OrvaneAppInteraction>(), channels.uiShowSE, channels.noticeSE);
    Dialog(root, Header("setting_title").Emblem(Icon("gear"), kPurple),
           SwitchRow(rules, SETTING_TYPE::MUSIC, "music", "setting_music"),
           SwitchRow(rules, SETTING_TYPE::SFX, "sound", "setting_sound"),
           SwitchRow(rules, SETTING_TYPE::VIBRATION, "vibration", "setting_vibration"),
           Link(kGreen, "HowToPlay", "book", "game_doc_title").MaxWidth(900).OnTap([&page] { page.OnOpenGameDoc(); }),
           Grid(2, Link(kGold, "Rate", "heart", "setting_rate").OnTap([&page] { page.OnAppRate(); }),
                Link(kBlue, "Privacy", "shield", "setting_privacy").OnTap([&page] { page.OnPrivacyPolicy(); }),
                Link(kPurple, "Restore", "refresh", "setting_restore")
                    .Into(page.restore)
                    .OnTap([&iap = rules.Get<IAPSo>()] { iap.RestorePurchases(); }),
                Link(kIndigo, "Test", "hammer", "setting_developer").Into(page.test).OnTap([&root] {
                    OpenDeveloperScreens(root.GetEngine());
                })));
}

void BuildGameDoc(Node& root, Rules& rules) {
    // Read once per build and handed to each lesson, so a page that is already built keeps its
    // coin.
    const int coin = rules.Get<GlobalConfigDataManager>().GetCoinIcon();
    // A topic needs two entries in the text table: "away" uses "game_doc_away" for its heading and
    // "game_doc_away_text" for its body.
    FullPage(root, "game_doc_title",
             Scroll(Column(Lesson("grow", "model:figures/picker", kGreen, coin),
                           Lesson("make", "model:machines/TL_BAGGING_1", kOrange, coin),
                           Lesson("haul", "model:vehicles/VEHICLE_A", kBlue, coin),
                           Lesson("sell", "model:vehicles/truck_0", kTeal, coin),
                           Lesson("manage", "model:figures/MANAGER_CLIP_1", kPurple, coin),
                           Lesson("rebuild", "factory", kGold, coin), Lesson("away", "moon", kIndigo, coin))));
}

}  // namespace merrodale
