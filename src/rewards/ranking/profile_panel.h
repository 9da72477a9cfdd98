#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/panels/ui_basic.h"
#include "platform/ui/controls.h"

/// Asks for the name and the flag that the leaderboard shows. Both ways out lead to the leaderboard.
class UIPlayerDataPanel : public UiBasic {
public:
    /// A flag to choose.
    struct Data {
        std::string statename;
        Ref<Image> choose;  ///< Its frame, which shows on the chosen one.
    };

    /// Writes the save at once. Without a network it only shows a tip.
    void SaveOk();

    Ref<Button> okButton, UICloseButton;
    Ref<TextField> nameInput;
    /// The flags. Its first child, made from a template, is a frame with the flag's image as its own first child.
    Ref<Node> rect;

private:
    void OnCreate() override;

    void Instance();
    void Choose(const Data& flag);
    void GoToRanking();

    std::vector<Data> stateList;
    std::optional<Data> ImageData;  ///< The chosen flag; none while the saved one is not among them.
};
