#pragma once

#include "platform/display/Sprite.h"

namespace corvane {

/// A heading inside a list: `createWithSymbol<TitleClip>("CrimeTitle")`.
/// The skin brings `txtTitle`, and may bring a `rule` that runs from the text to its own right end.
class TitleClip : public Sprite {
public:
    void init(std::string_view title);

protected:
    void construct() override;

private:
    Ref<Sprite> _rule;
    double _ruleEnd = 0;
};

} // namespace corvane
