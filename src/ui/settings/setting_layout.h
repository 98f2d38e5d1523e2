#pragma once

namespace merrodale {

class Node;
class Rules;
struct Channels;

void BuildSetting(Node& root, Rules& rules, Channels& channels);
/// How to play.
void BuildGameDoc(Node& root, Rules& rules);

}  // namespace merrodale
