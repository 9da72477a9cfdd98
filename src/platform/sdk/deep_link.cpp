/*
 * Answers a request through a routine on `owner`, with the setting as it stood when the request
 * was made.
 */
#include "platform/sdk/deep_link.h"

#include "platform/log.h"
#include "platform/scene/component.h"
#include "platform/sdk/late_answer.h"
#include "platform/storage/settings.h"

namespace deep_link {

void Request(Component& owner, std::function<void(const std::string& uri)> receive) {
    logging::Info("deep link: asked");
    owner.Start(AnswerLater(std::move(receive), settings::Get().deepLink));
}

}  // namespace deep_link
