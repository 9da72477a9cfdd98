#pragma once

class Node;
class UiMainPanel;

void BuildMoneyPanel(Node& root);
void BuildGoldOfferPanel(Node& root);
void BuildNewItemPanel(Node& root);
void BuildThanksPanel(Node& root);
void BuildStaminaPanel(Node& root);
void BuildGunUnlockPanel(Node& root);

/// Puts the cheat console on `node`, if the setting `developerConsole` asks for it.
void BuildDeveloperConsole(Node& node, UiMainPanel& hub);
