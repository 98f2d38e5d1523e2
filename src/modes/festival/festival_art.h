#pragma once

// The names of the festival's pictures and models.

#include <string>

#include "modes/festival/festival_types.h"

namespace merrodale {

class Engine;

/// The square poster of a kind of festival, and the ninth of it that is the clip of a slot, counted in rows from 0.
std::string FestivalPicture(FESTIVAL_ORDER_TYPE type);
std::string FestivalClipPicture(FESTIVAL_ORDER_TYPE type, int slot);
/// Teaches the engine's sprite library those two. A kind whose content pack is absent gets a poster of the bare site.
void AddFestivalPictures(Engine& engine);

/// A client of the order page, by FestivalContentOrderObject::GetPersonId.
std::string FestivalClientPortrait(int personId);

/// The model of a kind's themed piece, which takes a `step` from 0 to 4. It comes in the kind's content pack.
std::string FestivalPieceModel(FESTIVAL_ORDER_TYPE type);

}  // namespace merrodale
