#pragma once

class Node;

/// The shop, on the hub's full page.
void BuildShopPage(Node& page);
/// Advertises the first product of the table.
void BuildGiftPackPanel(Node& root);
void BuildPurchasePanel(Node& root);
