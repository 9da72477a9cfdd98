#pragma once

#include <functional>
#include <string>

class Component;

/// Stands in for the plug-in that knows which link opened the game.
namespace deep_link {

/// In the next frame `receive` gets the setting `deepLink`, empty when there is no link; unless `owner` is gone by
/// then.
void Request(Component& owner, std::function<void(const std::string& uri)> receive);

}  // namespace deep_link
