/*
 * Declares the panel builders that FillDailyRewards registers by type.
 */
#pragma once

class Node;

void BuildWheelPanel(Node& root);
void BuildSignInPanel(Node& root);
void BuildTaskPanel(Node& root);
void BuildOnlineAwardPanel(Node& root);
void BuildOfflineEarningsPanel(Node& root);
