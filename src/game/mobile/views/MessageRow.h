#pragma once

#include "platform/data/Value.h"
#include "platform/display/Sprite.h"

namespace corvane {

class CVMiniPortraitDisplay;
class ImageLoader;
class TextField;

/// What the list rows with a player in them share: a portrait, the name with a note beside it, and a text below.
/// A tap on the portrait raises CorvaneAppEvents::EVENT_LOAD_PROFILE.
class MessageRow : public Sprite {
public:
    Ref<TextField> txtName;
    Ref<TextField> txtDate;
    Ref<TextField> txtMessage;

protected:
    static constexpr double MIN_HEIGHT = 81;
    static constexpr double NOTE_GAP = 10;

    /// Brings the art "MessageRow", unless a subclass has loaded its own.
    void construct() override;

    /// The note goes into `txtDate`, `gap` behind the name. Both are cut to end where `txtMessage` does, or `reserved`
    /// before that.
    void setHeading(std::string_view name, std::string_view note, double gap = NOTE_GAP, double reserved = 0);
    /// Makes `bg`, as high as the message needs: set that first.
    void addBackground(int index);
    Ref<CVMiniPortraitDisplay> addPortrait(const Ref<ImageLoader>& loader, const Value& player);
    virtual void avatarClicked();

    Ref<Sprite> bg;
};

} // namespace corvane
