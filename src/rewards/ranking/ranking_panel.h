#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "core/panels/ui_basic.h"
#include "core/tables/rank_records.h"
#include "platform/ui/controls.h"

/// The leaderboard by combat power. Every opening asks the rank server again, and the rows drop in one by one.
class UiRankingPanel : public UiBasic {
public:
    /// The parts of a row.
    struct Data {
        explicit Data(Node& row);

        /// The texts are other people's: they are shown as written, cut to fit. `sprite` names a flag.
        void SetText(std::string_view name, std::string_view power, std::string_view sprite, std::string_view rank);
        void SetOwn(bool own);
        /// A separator stands for the places that are left out.
        void SetSeparator(bool separator);

        Ref<Node> obj, Con;
        Ref<Text> name, power, rank;
        Ref<Image> state, badge;
        Ref<Image> MI;         ///< Marks the player's own row.
        Ref<CanvasGroup> bg2;  ///< The separator.
    };

    /// The row at a position, which is made if need be.
    Data& GetObj(int index);
    /// Hides every row.
    void CloseRank() { HideRowsFrom(0); }
    /// Whether the game manager holds a reply.
    bool IsLoad() const;

    Ref<Button> CloseButton;
    Ref<Node> Rect;  ///< The list. Its first child, made from a template, is the first row and the pattern of the rest.
    Ref<Node> load;
    std::array<const Sprite*, 3> badges{};  ///< Behind the numbers of the first places.

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    Routine Instance();
    /// When the server cannot be asked: the player's own row, with no place.
    void ShowPlayerAlone();
    void DropIn(int index, const ClassEnum::PlayerRank& entry, bool own);
    void EndWithOwnEntry(const ClassEnum::mData& own);
    void HideRowsFrom(int first);

    std::vector<Data> datas;
    bool isLoad = false;  ///< Waiting for the server.
};
