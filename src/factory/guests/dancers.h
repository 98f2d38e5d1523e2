#pragma once

namespace merrodale {

class Node;
class NormalGuestSo;

/// Puts a random guest in every child of `floor` that is empty, dancing towards the middle.
void FillWithDancers(Node& floor, const NormalGuestSo& normalGuestSo);

}  // namespace merrodale
