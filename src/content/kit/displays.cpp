/*
 * Builds the pieces that show values: icons with amounts, counters, bars, rings, stars, cards and
 * reward tiles. Most return references to their parts, so that callers can change a text or a fill
 * later without searching the tree. Amounts also carry an `IconAndText`, which re-centres the pair
 * as the text or icon changes; counters and tiles keep fixed places instead. Children are added
 * from back to front.
 */
#include "content/kit/displays.h"

#include <algorithm>

#include "content/kit/buttons.h"
#include "content/kit/lists.h"
#include "content/kit/motion.h"
#include "content/kit/pictures.h"

namespace kit {
namespace {

constexpr float kIconGap = 8;
constexpr float kCounterHeight = 64;
constexpr float kPlusSize = 60;

/// Keeps an icon and the left-aligned text after it together in a box, as the text changes.
class IconAndText : public Component {
public:
    IconAndText(Image& icon, Text& label, Rect box, Align align)
        : icon_(icon), label_(label), box_(box), align_(align) {}

private:
    // Works the layout out afresh each time it runs, so callers may change the text, swap the
    // sprite or hide either part without telling this component.
    void OnAnimate() override {
        Node& iconNode = icon_->GetNode();
        Node& labelNode = label_->GetNode();
        const bool hasIcon = iconNode.ActiveSelf() && icon_->sprite;
        const bool hasText = labelNode.ActiveSelf() && !label_->text.empty();
        // The gap counts only when there is something on both sides of it. An icon alone is
        // centred by its own width, and a text alone gets the whole box.
        const float iconWidth = hasIcon ? iconNode.Size().x + (hasText ? kIconGap : 0) : 0;
        const Vec2 room = box_.Size() - Vec2(iconWidth, 0);
        // Resized before the text is measured below, so that the extent belongs to the room the
        // label has now. The size is written only when it differs.
        if (labelNode.Size() != room) labelNode.SetSize(room);

        // What is left over decides where the pair starts. Take a box 294 wide around 0, an icon
        // of 72 and a text of 100: the room is 214 and the spare 114, so centred content starts at
        // -147 + 57 = -90.
        const float spare = room.x - (hasText ? label_->Layout().extent.x : 0);
        const float left = box_.min.x + (align_ == Align::Left ? 0 : align_ == Align::Centre ? spare / 2 : spare);
        MoveToX(iconNode, left + iconNode.Size().x / 2);
        // The label's node is as wide as the room, not as its text, so its middle is half a room
        // past the icon. In the example that is -90 + 80 + 107 = 97, and the text begins at -10.
        MoveToX(labelNode, left + iconWidth + room.x / 2);
    }

    static void MoveToX(Node& node, float x) {
        const Vec3 position = node.LocalPosition();
        // Skips the write when nothing has moved, since this runs again and again. Y and z are
        // kept as the builder set them.
        if (position.x != x) node.SetLocalPosition({x, position.y, position.z});
    }

    Ref<Image> icon_;
    Ref<Text> label_;
    Rect box_;
    Align align_;
};

Image& BarFill(Node& track, std::string name, Color color) {
    Image& fill = track.AddStretched(std::move(name), {5, 5}).Add<Image>(LoadSprite("kit/bar_fill"), color);
    // The picture keeps its full width and is uncovered from the left, so a low value does not
    // squeeze its rounded ends.
    fill.fill = Image::Fill::FromLeft;
    return fill;
}

}  // namespace

std::string_view IconOf(Currency currency) {
    switch (currency) {
    case Currency::Gold: return "icons/gold";
    case Currency::Diamond: return "icons/diamond";
    case Currency::Cash: return "icons/cash";
    case Currency::Stamina: return "icons/stamina";
    case Currency::Power: return "icons/power";
    }
    return {};
}

AmountParts Amount(Node& parent, std::string name, Vec2 position, Vec2 size, std::string_view icon, Words words,
                   TextStyle style) {
    return AddAmountTo(parent.AddRect(std::move(name), position, size), {0, 0}, size, icon, std::move(words), style);
}

AmountParts AddAmountTo(Node& node, Vec2 centre, Vec2 size, std::string_view icon, Words words, TextStyle style) {
    Image& image = Icon(node, "Icon", centre, size.y, icon);
    // The label itself is always left-aligned, because `IconAndText` places the pair by the text's
    // left edge. The alignment asked for in `style` goes to that component instead.
    Text& label = Label(node, "Text", centre, size, std::move(words), style.Left());
    node.Add<IconAndText>(image, label, Rect::Around(centre, size), style.align);
    return {node, image, label};
}

AmountParts Counter(Node& parent, std::string name, Vec2 position, float width, Currency currency) {
    Node& pill = Plate(parent, std::move(name), position, {width, kCounterHeight}, Surface::Pill);
    // The icon is larger than the 64 of the pill and hangs 12 out of its left end: its middle is
    // 28 in, and half its width is 40.
    return {pill, Icon(pill, "Icon", {28 - width / 2, 0}, 80, IconOf(currency)),
            Label(pill, "Text", {24, 0}, {width - 80, kCounterHeight}, "0")};
}

Button& AddPlus(const AmountParts& counter, std::string name) {
    const float width = counter.node.Size().x;
    Node& label = counter.label.GetNode();
    // Takes 44 off the label's right end; the shift of 22 keeps its left end where it was. A
    // counter 260 wide has its label from -66 to 114, then to 70, and the plus begins at 72. Call
    // this once for a counter, as a second call would shorten the label again.
    label.SetSize(label.Size() - Vec2(44, 0));
    label.SetLocalPosition(label.LocalPosition() - kRight * 22.0f);

    // The whole counter is the button, not just the plus, and it is taller than the pill to give
    // the finger room.
    Button& button = TapArea(counter.node, std::move(name), {0, 0}, {width, kSmallestTapTarget});
    Node& plus = Icon(button.GetNode(), "Plus", {width / 2 - 28, -1}, kPlusSize, "kit/round_confirm").GetNode();
    Icon(plus, "Icon", {0, 2}, 38, "kit/plus");
    button.GetNode().Add<Springy>();
    return button;
}

BarParts Bar(Node& parent, std::string name, Vec2 position, Vec2 size, Color color) {
    Image& track = Stretched(parent, std::move(name), position, size, "kit/bar_track");
    track.borderScale = 1;
    Node& node = track.GetNode();
    // The parts in the braces are made from left to right, so the label comes after the fill and
    // is drawn over it.
    return {node, BarFill(node, "Fill", color), Label(node, "Text", {0, 0}, size, "", kCaption)};
}

Image& AddLeadingFill(const BarParts& bar, Color color) {
    Image& fill = BarFill(bar.node, "LeadingFill", color);
    // The new fill was added last and would cover the words; it should cover only the first fill.
    bar.label.GetNode().MoveToFront();
    return fill;
}

Image& Ring(Node& parent, std::string name, Vec2 position, float size, Color color) {
    Node& track = Picture(parent, std::move(name), position, Vec2(size), "kit/ring", kBackdrop).GetNode();
    // The fill is the same picture as the track in another colour, so the two coincide and the
    // dark ring shows where the fill has not reached.
    Image& fill = track.AddStretched("Fill").Add<Image>(LoadSprite("kit/ring"), color);
    fill.fill = Image::Fill::Clockwise;
    return fill;
}

Node& Stars(Node& parent, std::string name, Vec2 position, float starSize, int count) {
    Node& row = Grid(parent, std::move(name), position, {.cell = Vec2(starSize), .gap = {0, 0}, .columns = kOneRow});
    // The grid sets the places, so the position given here does not matter. The stars are named
    // from "1", and a count of 0 leaves an empty row.
    for (int star = 1; star <= count; ++star) Icon(row, std::to_string(star), {0, 0}, starSize, "kit/star");
    return row;
}

Node& Card(Node& parent, std::string name, Vec2 position, Vec2 size, int grade) {
    // Grades outside 1 to 4 take the nearest card: 0 gives "kit/card_1" and 7 gives "kit/card_4".
    return Stretched(parent, std::move(name), position, size, "kit/card_" + std::to_string(std::clamp(grade, 1, 4)))
        .GetNode();
}

AmountParts RewardTile(Node& parent, std::string name, Vec2 position, float size, std::string_view icon, Words amount,
                       int grade) {
    Node& card = Card(parent, std::move(name), position, Vec2(size), grade);
    // The text grows with the tile but stays at least as large as a caption. A tile of 200 asks
    // for 40, in a label 52 tall at y -60, under an icon of 132 at y 18.
    const float textSize = std::max(kCaption.size, size * 0.2f);
    return {
        card, Icon(card, "Icon", {0, size * 0.09f}, size * 0.66f, icon),
        Label(card, "Text", {0, size * -0.3f}, {size - 20, textSize * 1.3f}, std::move(amount), kBody.Sized(textSize))};
}

}  // namespace kit
