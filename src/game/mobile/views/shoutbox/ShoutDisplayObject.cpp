/*
 * Fills a message row from one shout record, keeping the sender's and the shout's ids as integers
 * beside the texts and portrait it shows.
 */
#include "game/mobile/views/shoutbox/ShoutDisplayObject.h"

#include "platform/display/TextField.h"

namespace corvane {

void ShoutDisplayObject::init(const Value& shout, const Ref<ImageLoader>& loader, int index) {
    shouterID = shout["userid"].toInt32();
    shoutID = shout["id"].toInt32();
    setHeading(shout["name"].toText(), shout["date"].toText());
    txtMessage->setText(shout["message"].toText());
    addBackground(index);
    avatar = addPortrait(loader, shout);
}

} // namespace corvane
