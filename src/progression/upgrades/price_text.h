#pragma once

namespace merrodale {

class Text;
struct BaseAmount;

/// Writes an icon and a price, in red while the balance is short of it. A price of nothing hides the text.
void ShowPrice(Text& text, int icon, double price, const BaseAmount& balance);

}  // namespace merrodale
