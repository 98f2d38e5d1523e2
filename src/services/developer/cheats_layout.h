#pragma once

namespace merrodale {

class Node;
class Rules;
struct Channels;

/// Each fills a column. A button is named after its handler.
void BuildGameTest(Node& screen, Rules& rules, Channels& channels);
void BuildGameTestSetting(Node& screen, Rules& rules, Channels& channels);

}  // namespace merrodale
