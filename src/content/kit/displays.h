#pragma once

#include "content/kit/labels.h"
#include "platform/ui/controls.h"

/// What a price or a counter is in.
enum class Currency { Gold, Diamond, Cash, Stamina, Power };

namespace kit {

std::string_view IconOf(Currency currency);

struct AmountParts {
    Node& node;
    Image& icon;  ///< "Icon"
    Text& label;  ///< "Text"
};
/// An icon as tall as the box and a text after it. The pair keeps to the style's alignment in the box whatever the
/// text becomes, and closes up when either is hidden.
AmountParts Amount(Node& parent, std::string name, Vec2 position, Vec2 size, std::string_view icon, Words words,
                   TextStyle style = kBody);
/// The same, with the icon and the text put straight on `node` inside a box of `size` around `centre`.
AmountParts AddAmountTo(Node& node, Vec2 centre, Vec2 size, std::string_view icon, Words words, TextStyle style);

/// A balance in a capsule, 64 tall, with its icon over the left end.
AmountParts Counter(Node& parent, std::string name, Vec2 position, float width, Currency currency);
/// Puts a green plus over a counter's right end. The whole counter is then the button.
Button& AddPlus(const AmountParts& counter, std::string name = "Add");

struct BarParts {
    Node& node;
    Image& fill;  ///< "Fill": set its `fillAmount`. It starts full.
    Text& label;  ///< "Text", over the bar and empty at first. It needs a bar 36 tall.
};
BarParts Bar(Node& parent, std::string name, Vec2 position, Vec2 size, Color color = kGreen);
/// A second fill over a bar's own, which can then trail behind it to show what was lost.
Image& AddLeadingFill(const BarParts& bar, Color color);
/// A bar bent into a circle. Returns "Fill", which runs clockwise from the top.
Image& Ring(Node& parent, std::string name, Vec2 position, float size, Color color = kAmber);

/// A centred row of `count` stars, named from "1". The row closes up when some are hidden.
Node& Stars(Node& parent, std::string name, Vec2 position, float starSize, int count);

/// Grades and tiers 1 to 4 are green, blue, violet and gold.
Node& Card(Node& parent, std::string name, Vec2 position, Vec2 size, int grade);
/// A square card with a prize on it and the amount along its foot. From 130 across.
AmountParts RewardTile(Node& parent, std::string name, Vec2 position, float size, std::string_view icon, Words amount,
                       int grade = 2);

}  // namespace kit
