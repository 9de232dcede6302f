#include "game/mobile/TitleClip.h"

#include "game/shared/AbridgedText.h"
#include "platform/display/TextField.h"

#include <algorithm>

namespace corvane {

namespace {
constexpr double RULE_GAP = 10;
} // namespace

void TitleClip::construct() {
    Sprite::construct();
    _rule = optionalChild("rule");
    _ruleEnd = _rule ? _rule->bounds().right() : 0;
}

void TitleClip::init(std::string_view title) {
    const auto txtTitle = child<TextField>("txtTitle");
    // A category is the server's text, and may be longer than the line.
    setAbridgedText(*txtTitle, title);
    if (!_rule)
        return;
    _rule->setX(std::min(txtTitle->x() + txtTitle->textWidth() + RULE_GAP, _ruleEnd));
    _rule->setWidth(_ruleEnd - _rule->x());
}

} // namespace corvane
