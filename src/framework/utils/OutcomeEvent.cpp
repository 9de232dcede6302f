#include "framework/utils/OutcomeEvent.h"

namespace corvane {

void OutcomeEvent::setErrors(const Value& texts) {
    errors.clear();
    errorString.clear();
    // A server that sends one bare text still means an error.
    for (const Value& text : texts.isText() && texts.truthy() ? Value::List{texts} : texts.items()) {
        errors.push_back(text.toText());
        errorString += errors.back() + " ";
    }
}

} // namespace corvane
