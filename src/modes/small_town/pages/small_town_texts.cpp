/*
 * Puts together the translated lines for automatic collection and for an administrator's effect.
 */
#include "modes/small_town/pages/small_town_texts.h"

#include "engine/content/text_table.h"
#include "modes/small_town/small_town_administrator_so.h"

namespace merrodale {

std::string AutoCollectLine(const TextTable& texts, bool isOn) {
    const std::string state = texts.Translate(isOn ? "notice_tip_5" : "notice_tip_6");
    // The state is translated first and then passed into the outer text as an argument, so the
    // colour covers the state alone.
    return texts.Translate("machine_tip_14", Format("<color={0}> {1} </color>", isOn ? "#04E814" : "#EA0048", state));
}

std::string AdministratorEffectLine(const TextTable& texts, const SmallTownAdministratorSo& administrators,
                                    SMALL_TOWN_ADMINISTRATOR_TYPE type) {
    // The key ends in the effect type, so each type needs its own entry in the text table.
    const std::string key =
        Format("small_town_administrator_effect_{0}", SmallTownAdministratorSo::GetAdministratorEffectType(type));
    return Format("{0}:x{1}", texts.Translate(key), administrators.GetSmallTownAdministratorDataObject(type).Effect);
}

}  // namespace merrodale
