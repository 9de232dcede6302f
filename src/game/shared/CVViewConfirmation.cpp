#include "game/shared/CVViewConfirmation.h"

namespace corvane {

void CVViewConfirmation::construct() {
    CVViewMessage::construct();
    if (btnClose)
        btnClose->init("cancel", callback(this, &CVViewConfirmation::cancel));
    if (const auto btnAccept = optionalChild<GenericButton>("btnAccept"))
        btnAccept->init("okay", callback(this, &CVViewConfirmation::accept));
}

void CVViewConfirmation::setConfirmation(std::string_view text, Callback onConfirm, Callback onCancel) {
    setStatus(text);
    _onConfirm = std::move(onConfirm);
    _onCancel = std::move(onCancel);
}

// `answer` is a copy, since whatever closing sets off may ask the next question.
void CVViewConfirmation::closeWith(Callback answer) {
    hideMe();
    answer();
}

} // namespace corvane
