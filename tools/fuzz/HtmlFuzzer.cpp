// Whatever a player writes becomes a text of bounded length, made of real characters, with its ranges inside it.

#include "platform/data/Text.h"
#include "platform/display/text/HtmlText.h"
#include "tools/fuzz/Fuzzer.h"

using namespace corvane;

void fuzz(std::string_view input) {
    const RichText shown = parseHtmlText(input);
    expect(shown.characters.size() <= RichText::MAX_LENGTH);
    expect(text::decode(text::encode(shown.characters)) == shown.characters);
    for (const StyledRange& range : shown.ranges)
        expect(range.begin <= range.end && range.end <= shown.characters.size());
}
