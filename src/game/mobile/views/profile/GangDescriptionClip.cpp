/*
 * Strips the tags from a gang's two texts and stacks them, the announcement on a faint backdrop
 * and the description under it.
 */
#include "game/mobile/views/profile/GangDescriptionClip.h"

#include "platform/display/TextField.h"

namespace corvane {
namespace {

constexpr Fill BACKDROP{.color = 0xFFFFFF, .alpha = 0.1};
constexpr double BACKDROP_PADDING = 10;
constexpr double DESCRIPTION_OFFSET = 30;

/// 0 if the text does not begin with a tag.
std::size_t tagLength(std::string_view text) {
    // A second "<" right after the first is caught here, because the search below starts at index
    // 2 to leave room for at least one character inside the tag.
    if (!text.starts_with('<') || text.starts_with("<<"))
        return 0;
    const std::size_t end = text.find_first_of("<>", 2);
    return end != std::string_view::npos && text[end] == '>' ? end + 1 : 0;
}

} // namespace

std::string GangDescriptionClip::withoutTags(std::string_view text) {
    std::string kept;
    while (!text.empty()) {
        const std::size_t tag = tagLength(text);
        if (tag == 0)
            kept += text.front();
        // Each pass takes off one character or one whole tag, so the loop ends. "<<b>x" gives
        // "<x": the first "<" is kept, then "<b>" is dropped.
        text.remove_prefix(tag == 0 ? 1 : tag);
    }
    return kept;
}

void GangDescriptionClip::init(std::string_view announcement, std::string_view description) {
    loadSymbol("GangDescriptionClip");
    const auto txtAnnouncement = child<TextField>("txtAnnouncement");
    const auto txtDescription = child<TextField>("txtDescription");
    txtAnnouncement->setText(withoutTags(announcement));
    // The position must be set before bounds() is read for the backdrop.
    txtAnnouncement->setY(BACKDROP_PADDING);
    graphics().drawRect(txtAnnouncement->bounds().grown(BACKDROP_PADDING), BACKDROP);
    txtDescription->setText(withoutTags(description) + "\n\n\n");
    // An announcement 40 high ends at 50 and its backdrop at 60, so the description starts at 70.
    txtDescription->setY(txtAnnouncement->height() + DESCRIPTION_OFFSET);
}

} // namespace corvane
