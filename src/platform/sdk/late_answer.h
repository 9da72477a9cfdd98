#pragma once

#include <functional>
#include <string>

#include "platform/scene/routine.h"

/// Hands `answer` over in the next frame, as an outside service would: never from inside the call that asked.
inline Routine AnswerLater(std::function<void(const std::string&)> receive, std::string answer) {
    co_await NextFrame{};
    receive(answer);
}
