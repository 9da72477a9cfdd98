#pragma once

class Node;
class Resource;
class UiMainPanel;

/// The pieces of the hub's screen. Each builds its nodes and fills the panel's references to them.
namespace main_screen {

// frame.cpp
void AddCounters(Node& root, UiMainPanel& panel);
void AddSideButtons(Node& home, UiMainPanel& panel);
void AddTabs(Node& root, UiMainPanel& panel);

// stage.cpp
void AddStage(Node& home, UiMainPanel& panel);
void AddCarousel(Node& home, UiMainPanel& panel);
void AddSectionBanner(Node& root, UiMainPanel& panel);
void FillStageResources(Resource& resource);

// guns_page.cpp
void AddGunsPage(Node& home, UiMainPanel& panel);
void FillGunResources(Resource& resource);

// upgrade_pages.cpp
void AddTalentsPage(Node& home, UiMainPanel& panel);
void AddArmourPage(Node& root, UiMainPanel& panel);

}  // namespace main_screen
